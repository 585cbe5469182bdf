// Row of the "UISound" table: an interface sound by id.
#pragma once
#include <cstdint>
#include <string>

#include "tov/data/DataRowBase.h"

namespace Mossvale {

// Carries fewer settings than DRSound: there is no loop flag, spatial blend or distance.
class DRUISound final : public TovFramework::DataRowBase {
public:
    const std::string& AssetName() const { return m_AssetName; }
    std::int32_t Priority() const { return m_Priority; }
    float Volume() const { return m_Volume; }

protected:
    // Volume is the third column here but the fourth in DRSound, so the two row layouts are not
    // interchangeable.
    void VisitFields(TovFramework::DataRowFields& fields) override {
        fields.String(m_AssetName);
        fields.Int(m_Priority);
        fields.Float(m_Volume);
    }

private:
    std::string m_AssetName;
    std::int32_t m_Priority = 0;
    float m_Volume = 0;
};

}  // namespace Mossvale
