// Row of the "Sign" table: one day of the sign-in calendar with up to three
// rewards (a reward kind or a box id above 10; 0 or less for none).
#pragma once
#include <cstdint>

#include "frame/tables/NumberedColumns.h"
#include "tov/data/DataRowBase.h"

namespace Mossvale {

class DRSign final : public TovFramework::DataRowBase {
public:
    std::int32_t Reward1() const { return m_Reward1; }
    std::int32_t Reward1_Num() const { return m_Reward1_Num; }
    std::int32_t Reward2() const { return m_Reward2; }
    std::int32_t Reward2_Num() const { return m_Reward2_Num; }
    std::int32_t Reward3() const { return m_Reward3; }
    std::int32_t Reward3_Num() const { return m_Reward3_Num; }

    int RewardCount() const { return m_Reward.Count(); }
    std::int32_t GetReward(int id) const { return m_Reward.Get(id, "GetReward"); }
    std::int32_t GetRewardAt(int index) const { return m_Reward.GetAt(index, "GetRewardAt"); }

protected:
    void VisitFields(TovFramework::DataRowFields& fields) override {
        fields.Int(m_Reward1);
        fields.Int(m_Reward1_Num);
        fields.Int(m_Reward2);
        fields.Int(m_Reward2_Num);
        fields.Int(m_Reward3);
        fields.Int(m_Reward3_Num);
    }
    void AfterParse() override { m_Reward.Set({{1, m_Reward1}, {2, m_Reward2}, {3, m_Reward3}}); }

private:
    std::int32_t m_Reward1 = 0;
    std::int32_t m_Reward1_Num = 0;
    std::int32_t m_Reward2 = 0;
    std::int32_t m_Reward2_Num = 0;
    std::int32_t m_Reward3 = 0;
    std::int32_t m_Reward3_Num = 0;
    NumberedColumns<std::int32_t> m_Reward;
};

}  // namespace Mossvale
