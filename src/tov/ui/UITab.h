// A tab button of a UITabManager group. A tap selects its page; tab kinds
// override Selected to change their look.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace TovFramework {

class UITabManager;

class UITab : public Engine::Component, public Engine::IPointerDownHandler, public Engine::IPointerClickHandler {
public:
    UITabManager* TabManager = nullptr;
    int Index = 0;

    // Joins a group under an index (layouts do this through their fields).
    void Register(UITabManager& manager, int index);
    // A tab takes its own press, so a button further up (a form's tap
    // beside its panel) never swallows the tap.
    void OnPointerDown(Engine::PointerEventData&) override {}
    void OnPointerClick(Engine::PointerEventData& data) override;
    void OnPointerClick();
    virtual void Selected(bool on) { (void)on; }

    void Configure(const nlohmann::json& fields) override;

protected:
    void Awake() override;

private:
    std::string tabManagerPath;
    bool configured = false;
};

// Finds the group a tab or page names in its layout: the object at `path`
// seen from the nearest ancestor that has it (or from the scene root), else
// the nearest group above.
UITabManager* FindTabManager(Engine::GameObject& from, const std::string& path);

}  // namespace TovFramework
