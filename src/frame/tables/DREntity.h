// Row of the "Entity" table: an entity asset by entity type id.
#pragma once
#include <cstdint>
#include <string>

#include "tov/data/DataRowBase.h"

namespace Mossvale {

class DREntity final : public TovFramework::DataRowBase {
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
