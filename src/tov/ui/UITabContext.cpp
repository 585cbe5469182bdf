/*
 * Joins a page to its tab group and switches its object on and off with the selection. Configure
 * has to come before Awake, or the page waits for a call to Register.
 */
#include "tov/ui/UITabContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "tov/ui/UITab.h"
#include "tov/ui/UITabManager.h"

namespace TovFramework {

void UITabContext::Register(UITabManager& manager, int index) {
    TabManager = &manager;
    Index = index;
    manager.AddContext(index, this);
}

void UITabContext::Awake() {
    // Only layout-made ones join by themselves; code calls Register.
    if (TabManager || !configured) return;
    if (auto* manager = FindTabManager(GetGameObject(), tabManagerPath)) Register(*manager, Index);
}

void UITabContext::Selected(bool on) {
    // The object is already active when Show fills the page, and already inactive when Hide clears
    // it. Selecting a shown page runs Show again.
    GetGameObject().SetActive(on);
    if (on) {
        Show();
    } else if (isShow) {
        Hide();
    }
}

void UITabContext::Configure(const nlohmann::json& fields) {
    configured = true;
    Index = Engine::JsonFields::ReadInt(fields, "Index", Index);
    tabManagerPath = Engine::JsonFields::ReadString(fields, "TabManager", tabManagerPath);
}

}  // namespace TovFramework
