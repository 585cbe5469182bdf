// Row of the "Level" table: one player level: experience to leave it and what leaving it pays.
#pragma once
#include <cstdint>

#include "tov/data/DataRowBase.h"

namespace Mossvale {

class DRLevel final : public TovFramework::DataRowBase {
public:
    std::int32_t Exp() const { return m_Exp; }
    std::int32_t RewardType() const { return m_RewardType; }
    std::int32_t RewardNum() const { return m_RewardNum; }
    std::int32_t RewardExp() const { return m_RewardExp; }

protected:
    void VisitFields(TovFramework::DataRowFields& fields) override {
        fields.Int(m_Exp);
        fields.Int(m_RewardType);
        fields.Int(m_RewardNum);
        fields.Int(m_RewardExp);
    }

private:
    std::int32_t m_Exp = 0;
    std::int32_t m_RewardType = 0;
    std::int32_t m_RewardNum = 0;
    std::int32_t m_RewardExp = 0;
};

}  // namespace Mossvale
