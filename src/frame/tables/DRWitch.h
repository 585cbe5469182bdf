// Row of the "Witch" table: the witch who guards the next area while the island is at this unlocked stage.
#pragma once
#include <cstdint>

#include "tov/data/DataRowBase.h"

namespace Mossvale {

class DRWitch final : public TovFramework::DataRowBase {
public:
    std::int32_t Hp() const { return m_Hp; }
    std::int32_t RewardType() const { return m_RewardType; }
    std::int32_t RewardNum() const { return m_RewardNum; }
    std::int32_t RewardExp() const { return m_RewardExp; }
    std::int32_t TalkStart() const { return m_TalkStart; }

protected:
    void VisitFields(TovFramework::DataRowFields& fields) override {
        fields.Int(m_Hp);
        fields.Int(m_RewardType);
        fields.Int(m_RewardNum);
        fields.Int(m_RewardExp);
        fields.Int(m_TalkStart);
    }

private:
    std::int32_t m_Hp = 0;
    std::int32_t m_RewardType = 0;
    std::int32_t m_RewardNum = 0;
    std::int32_t m_RewardExp = 0;
    std::int32_t m_TalkStart = 0;
};

}  // namespace Mossvale
