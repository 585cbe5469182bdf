// Row of the "Scene" table: a scene asset and the music played while it is shown.
#pragma once
#include <cstdint>
#include <string>

#include "tov/data/DataRowBase.h"

namespace Mossvale {

class DRScene final : public TovFramework::DataRowBase {
public:
    const std::string& Name() const { return m_Name; }
    std::int32_t BgMusicId() const { return m_BgMusicId; }

protected:
    void VisitFields(TovFramework::DataRowFields& fields) override {
        fields.String(m_Name);
        fields.Int(m_BgMusicId);
    }

private:
    std::string m_Name;
    std::int32_t m_BgMusicId = 0;
};

}  // namespace Mossvale
