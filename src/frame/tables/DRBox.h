// Row of the "Box" table: a main-island or activity-animal piece by box id (index Id / 1000, level Id % 100).
#pragma once
#include <cstdint>
#include <string>

#include "tov/data/DataRowBase.h"

namespace Mossvale {

// Adds three reward columns to the six that DRActivityBox reads. By the id rule above, box 20003
// has index 20 (20003 / 1000) and level 3 (20003 % 100).
class DRBox final : public TovFramework::DataRowBase {
public:
    // The string getters return references into this row, so copy the text if it must outlive the
    // row or a second parse.
    const std::string& CNName() const { return m_CNName; }
    const std::string& Name() const { return m_Name; }
    const std::string& Image() const { return m_Image; }
    bool CanMove() const { return m_CanMove; }
    std::int32_t Type() const { return m_Type; }
    bool CanMerge() const { return m_CanMerge; }
    std::int32_t RewardType() const { return m_RewardType; }
    std::int32_t RewardNum() const { return m_RewardNum; }
    std::int32_t RewardExp() const { return m_RewardExp; }

protected:
    // Values are matched to members by call order alone, so this must follow the table's columns,
    // with the reward columns last.
    void VisitFields(TovFramework::DataRowFields& fields) override {
        fields.String(m_CNName);
        fields.String(m_Name);
        fields.String(m_Image);
        fields.Bool(m_CanMove);
        fields.Int(m_Type);
        fields.Bool(m_CanMerge);
        fields.Int(m_RewardType);
        fields.Int(m_RewardNum);
        fields.Int(m_RewardExp);
    }

private:
    std::string m_CNName;
    std::string m_Name;
    std::string m_Image;
    bool m_CanMove = false;
    std::int32_t m_Type = 0;
    bool m_CanMerge = false;
    std::int32_t m_RewardType = 0;
    std::int32_t m_RewardNum = 0;
    std::int32_t m_RewardExp = 0;
};

}  // namespace Mossvale
