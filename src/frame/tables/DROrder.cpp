/*
 * Reads the order's columns in table order, where each kind is followed directly by its amount,
 * then groups the kinds for lookup by number.
 */
#include "frame/tables/DROrder.h"

namespace Mossvale {

void DROrder::VisitFields(TovFramework::DataRowFields& fields) {
    fields.Int(m_Level);
    fields.Int(m_Food1);
    fields.Int(m_Food1_Num);
    fields.Int(m_Food2);
    fields.Int(m_Food2_Num);
    fields.Int(m_Food3);
    fields.Int(m_Food3_Num);
    fields.Int(m_Time);
    fields.Int(m_Reward1);
    fields.Int(m_Reward1_Num);
    fields.Int(m_Reward2);
    fields.Int(m_Reward2_Num);
    fields.Int(m_Reward3);
    fields.Int(m_Reward3_Num);
}

// Only the kinds are copied; amounts stay in their own fields.
void DROrder::AfterParse() {
    m_Food.Set({{1, m_Food1}, {2, m_Food2}, {3, m_Food3}});
    m_Reward.Set({{1, m_Reward1}, {2, m_Reward2}, {3, m_Reward3}});
}

}  // namespace Mossvale
