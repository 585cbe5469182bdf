/*
 * Connects a tab button to its group and passes taps on to it. For a tab made by a layout,
 * Configure has to run before Awake, which looks up the group and registers. A tap then goes to
 * the group's ClickTab, which calls Selected back on the tabs that change.
 */
#include "tov/ui/UITab.h"

#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tov/ui/UITabManager.h"

namespace TovFramework {

UITabManager* FindTabManager(Engine::GameObject& from, const std::string& path) {
    if (!path.empty()) {
        // Each level is tried by its own name first and then by a search from it, so the closest
        // match wins. An object that matches but carries no UITabManager does not end the search.
        for (Engine::GameObject* o = &from; o; o = o->Parent()) {
            if (o->Name() == path) {
                if (auto* m = o->GetComponent<UITabManager>()) return m;
            }
            if (auto* target = o->Find(path)) {
                if (auto* m = target->GetComponent<UITabManager>()) return m;
            }
        }
        if (auto* target = from.GetWorld().Find(path)) {
            if (auto* m = target->GetComponent<UITabManager>()) return m;
        }
        Engine::Log::Warning(from.Path() + ": no tab group at '" + path + "'; using the nearest one above");
    }
    return from.GetComponentInParent<UITabManager>();
}

void UITab::Register(UITabManager& manager, int index) {
    // A set TabManager also keeps a later Awake from registering again.
    TabManager = &manager;
    Index = index;
    manager.AddTab(index, this);
}

void UITab::Awake() {
    // Only layout-made ones join by themselves; code calls Register.
    if (TabManager || !configured) return;
    if (auto* manager = FindTabManager(GetGameObject(), tabManagerPath)) Register(*manager, Index);
}

void UITab::OnPointerClick(Engine::PointerEventData&) { OnPointerClick(); }

void UITab::OnPointerClick() {
    if (TabManager) TabManager->ClickTab(Index);
}

void UITab::Configure(const nlohmann::json& fields) {
    configured = true;
    Index = Engine::JsonFields::ReadInt(fields, "Index", Index);
    tabManagerPath = Engine::JsonFields::ReadString(fields, "TabManager", tabManagerPath);
}

}  // namespace TovFramework
