// Row of the "UIForm" table: a form's asset, group and open rules by form id.
#pragma once
#include <cstdint>
#include <string>

#include "tov/data/DataRowBase.h"

namespace Mossvale {

class DRUIForm final : public TovFramework::DataRowBase {
public:
    const std::string& AssetName() const { return m_AssetName; }
    const std::string& UIGroupName() const { return m_UIGroupName; }
    bool AllowMultiInstance() const { return m_AllowMultiInstance; }
    bool PauseCoveredUIForm() const { return m_PauseCoveredUIForm; }

protected:
    void VisitFields(TovFramework::DataRowFields& fields) override {
        fields.String(m_AssetName);
        fields.String(m_UIGroupName);
        fields.Bool(m_AllowMultiInstance);
        fields.Bool(m_PauseCoveredUIForm);
    }

private:
    std::string m_AssetName;
    std::string m_UIGroupName;
    bool m_AllowMultiInstance = false;
    bool m_PauseCoveredUIForm = false;
};

}  // namespace Mossvale
