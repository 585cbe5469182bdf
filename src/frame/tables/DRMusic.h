// Row of the "Music" table: a music asset by music id.
#pragma once
#include <cstdint>
#include <string>

#include "tov/data/DataRowBase.h"

namespace Mossvale {

class DRMusic final : public TovFramework::DataRowBase {
public:
    const std::string& AssetName() const { return m_AssetName; }

protected:
    void VisitFields(TovFramework::DataRowFields& fields) override {
        fields.String(m_AssetName);
    }

private:
    std::string m_AssetName;
};

}  // namespace Mossvale
