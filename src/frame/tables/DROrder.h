// Row of the "Order" table: one animal order (Id = animal chain index x 1000
// + order number) with up to three foods asked for and three rewards.
#pragma once
#include <cstdint>

#include "frame/tables/NumberedColumns.h"
#include "tov/data/DataRowBase.h"

namespace Mossvale {

// An order's foods and rewards are pairs of a kind and an amount, tied by the number in their
// names. By the id rule above, order 2005 is order number 5 of animal chain index 2.
class DROrder final : public TovFramework::DataRowBase {
public:
    std::int32_t Level() const { return m_Level; }
    std::int32_t Food1() const { return m_Food1; }
    std::int32_t Food1_Num() const { return m_Food1_Num; }
    std::int32_t Food2() const { return m_Food2; }
    std::int32_t Food2_Num() const { return m_Food2_Num; }
    std::int32_t Food3() const { return m_Food3; }
    std::int32_t Food3_Num() const { return m_Food3_Num; }
    std::int32_t Time() const { return m_Time; }
    std::int32_t Reward1() const { return m_Reward1; }
    std::int32_t Reward1_Num() const { return m_Reward1_Num; }
    std::int32_t Reward2() const { return m_Reward2; }
    std::int32_t Reward2_Num() const { return m_Reward2_Num; }
    std::int32_t Reward3() const { return m_Reward3; }
    std::int32_t Reward3_Num() const { return m_Reward3_Num; }

    // AfterParse hands over all three food columns whatever they hold, so check the values
    // themselves to learn whether a slot is used.
    int FoodCount() const { return m_Food.Count(); }
    // Takes the column number, 1 to 3: GetFood(3) gives the Food3 value. The amount is not in the
    // lookup and has to come from Food3_Num.
    std::int32_t GetFood(int id) const { return m_Food.Get(id, "GetFood"); }
    std::int32_t GetFoodAt(int index) const { return m_Food.GetAt(index, "GetFoodAt"); }
    int RewardCount() const { return m_Reward.Count(); }
    // Works as GetFood does, with Reward1_Num to Reward3_Num holding the amounts.
    std::int32_t GetReward(int id) const { return m_Reward.Get(id, "GetReward"); }
    std::int32_t GetRewardAt(int index) const { return m_Reward.GetAt(index, "GetRewardAt"); }

protected:
    void VisitFields(TovFramework::DataRowFields& fields) override;
    void AfterParse() override;

private:
    std::int32_t m_Level = 0;
    std::int32_t m_Food1 = 0;
    std::int32_t m_Food1_Num = 0;
    std::int32_t m_Food2 = 0;
    std::int32_t m_Food2_Num = 0;
    std::int32_t m_Food3 = 0;
    std::int32_t m_Food3_Num = 0;
    std::int32_t m_Time = 0;
    std::int32_t m_Reward1 = 0;
    std::int32_t m_Reward1_Num = 0;
    std::int32_t m_Reward2 = 0;
    std::int32_t m_Reward2_Num = 0;
    std::int32_t m_Reward3 = 0;
    std::int32_t m_Reward3_Num = 0;
    // Both lookups repeat values from the fields above and are filled only in AfterParse, so a
    // change to a field alone would not reach them.
    NumberedColumns<std::int32_t> m_Food;
    NumberedColumns<std::int32_t> m_Reward;
};

}  // namespace Mossvale
