// Row of the "Sound" table: a board or world sound by sound id.
#pragma once
#include <cstdint>
#include <string>

#include "tov/data/DataRowBase.h"

namespace Mossvale {

// A plain record of one sound's play settings; the getters return the numbers as read, without
// clamping volume or blend to a range.
class DRSound final : public TovFramework::DataRowBase {
public:
    const std::string& AssetName() const { return m_AssetName; }
    std::int32_t Priority() const { return m_Priority; }
    bool Loop() const { return m_Loop; }
    float Volume() const { return m_Volume; }
    float SpatialBlend() const { return m_SpatialBlend; }
    float MaxDistance() const { return m_MaxDistance; }

protected:
    // The calls follow the table's column order. Loop sits between Priority and Volume, so leaving
    // it out would shift each later value by one column.
    void VisitFields(TovFramework::DataRowFields& fields) override {
        fields.String(m_AssetName);
        fields.Int(m_Priority);
        fields.Bool(m_Loop);
        fields.Float(m_Volume);
        fields.Float(m_SpatialBlend);
        fields.Float(m_MaxDistance);
    }

private:
    std::string m_AssetName;
    std::int32_t m_Priority = 0;
    bool m_Loop = false;
    // Zero until the row has been parsed.
    float m_Volume = 0;
    float m_SpatialBlend = 0;
    float m_MaxDistance = 0;
};

}  // namespace Mossvale
