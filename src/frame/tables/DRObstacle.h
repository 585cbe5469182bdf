// Row of the "Obstacle" table: an explore-map obstacle (index Id / 1000,
// level Id % 100), what clearing it costs and its three drops with count ranges.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "frame/tables/NumberedColumns.h"
#include "tov/data/DataRowBase.h"

namespace Mossvale {

// Each drop can be read in two ways: through its own getter, such as Drop2, or by number through
// the lookups that AfterParse builds. By the id rule above, obstacle 3002 has index 3 and level 2.
class DRObstacle final : public TovFramework::DataRowBase {
public:
    const std::string& Name() const { return m_Name; }
    const std::string& Image() const { return m_Image; }
    std::int32_t Type() const { return m_Type; }
    std::int32_t Energy() const { return m_Energy; }
    std::int32_t Drop1() const { return m_Drop1; }
    // The two components hold the count range for Drop1; DropNum2 and DropNum3 belong to drops 2
    // and 3 in the same way.
    Engine::Vec2 DropNum1() const { return m_DropNum1; }
    std::int32_t Drop2() const { return m_Drop2; }
    Engine::Vec2 DropNum2() const { return m_DropNum2; }
    std::int32_t Drop3() const { return m_Drop3; }
    Engine::Vec2 DropNum3() const { return m_DropNum3; }

    int DropCount() const { return m_Drop.Count(); }
    // The id is the column number, 1 to 3, so GetDrop(2) gives the Drop2 value. Pass the same id
    // to GetDropNum to get the matching range.
    std::int32_t GetDrop(int id) const { return m_Drop.Get(id, "GetDrop"); }
    std::int32_t GetDropAt(int index) const { return m_Drop.GetAt(index, "GetDropAt"); }
    int DropNumCount() const { return m_DropNum.Count(); }
    Engine::Vec2 GetDropNum(int id) const { return m_DropNum.Get(id, "GetDropNum"); }
    Engine::Vec2 GetDropNumAt(int index) const { return m_DropNum.GetAt(index, "GetDropNumAt"); }

protected:
    void VisitFields(TovFramework::DataRowFields& fields) override;
    void AfterParse() override;

private:
    std::string m_Name;
    std::string m_Image;
    std::int32_t m_Type = 0;
    std::int32_t m_Energy = 0;
    std::int32_t m_Drop1 = 0;
    Engine::Vec2 m_DropNum1;
    std::int32_t m_Drop2 = 0;
    Engine::Vec2 m_DropNum2;
    std::int32_t m_Drop3 = 0;
    Engine::Vec2 m_DropNum3;
    // Derived copies with no table column of their own, filled by AfterParse.
    NumberedColumns<std::int32_t> m_Drop;
    NumberedColumns<Engine::Vec2> m_DropNum;
};

}  // namespace Mossvale
