// Row of the "Castle" table: one palace star (Id = palace index x 100 + star): progress, collection pay and cool-down.
#pragma once
#include <cstdint>

#include "tov/data/DataRowBase.h"

namespace Mossvale {

// By the id rule above, row 203 is star 3 of palace index 2. The row holds plain numbers and works
// nothing out from them.
class DRCastle final : public TovFramework::DataRowBase {
public:
    std::int32_t Xp() const { return m_Xp; }
    std::int32_t Gold() const { return m_Gold; }
    std::int32_t Diamond() const { return m_Diamond; }
    std::int32_t Plant() const { return m_Plant; }
    std::int32_t PlantNum() const { return m_PlantNum; }
    std::int32_t CoolTime() const { return m_CoolTime; }
    std::int32_t NewDiamond() const { return m_NewDiamond; }

protected:
    // All seven columns are integers, so two swapped calls would still compile and would put, say,
    // gold into m_Xp. Keep this order equal to the table's, with m_NewDiamond last, well apart
    // from m_Diamond.
    void VisitFields(TovFramework::DataRowFields& fields) override {
        fields.Int(m_Xp);
        fields.Int(m_Gold);
        fields.Int(m_Diamond);
        fields.Int(m_Plant);
        fields.Int(m_PlantNum);
        fields.Int(m_CoolTime);
        fields.Int(m_NewDiamond);
    }

private:
    std::int32_t m_Xp = 0;
    std::int32_t m_Gold = 0;
    std::int32_t m_Diamond = 0;
    std::int32_t m_Plant = 0;
    std::int32_t m_PlantNum = 0;
    std::int32_t m_CoolTime = 0;
    std::int32_t m_NewDiamond = 0;
};

}  // namespace Mossvale
