// Row of the "ActivityBox" table: an activity-board piece by activity box id.
#pragma once
#include <cstdint>
#include <string>

#include "tov/data/DataRowBase.h"

namespace Mossvale {

// Read-only view of one parsed row: VisitFields fills the members and the getters return them
// unchanged.
class DRActivityBox final : public TovFramework::DataRowBase {
public:
    const std::string& CNName() const { return m_CNName; }
    const std::string& Name() const { return m_Name; }
    const std::string& Image() const { return m_Image; }
    bool CanMove() const { return m_CanMove; }
    std::int32_t Type() const { return m_Type; }
    bool CanMerge() const { return m_CanMerge; }

protected:
    // No column names are passed, so the order and type of these calls alone tie each value to its
    // member. A new table column needs its call at the same position.
    void VisitFields(TovFramework::DataRowFields& fields) override {
        fields.String(m_CNName);
        fields.String(m_Name);
        fields.String(m_Image);
        fields.Bool(m_CanMove);
        fields.Int(m_Type);
        fields.Bool(m_CanMerge);
    }

private:
    std::string m_CNName;
    std::string m_Name;
    std::string m_Image;
    bool m_CanMove = false;
    std::int32_t m_Type = 0;
    bool m_CanMerge = false;
};

}  // namespace Mossvale
