/*
 * Reads an obstacle's columns in table order, then copies the three drops and their ranges into
 * numbered lookups.
 */
#include "frame/tables/DRObstacle.h"

namespace Mossvale {

void DRObstacle::VisitFields(TovFramework::DataRowFields& fields) {
    fields.String(m_Name);
    fields.String(m_Image);
    fields.Int(m_Type);
    fields.Int(m_Energy);
    fields.Int(m_Drop1);
    fields.Vector2(m_DropNum1);
    fields.Int(m_Drop2);
    fields.Vector2(m_DropNum2);
    fields.Int(m_Drop3);
    fields.Vector2(m_DropNum3);
}

// Must run after VisitFields, or the lookups would copy the old column values.
void DRObstacle::AfterParse() {
    m_Drop.Set({{1, m_Drop1}, {2, m_Drop2}, {3, m_Drop3}});
    m_DropNum.Set({{1, m_DropNum1}, {2, m_DropNum2}, {3, m_DropNum3}});
}

}  // namespace Mossvale
