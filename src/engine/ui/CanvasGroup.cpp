/*
 * Combines the alpha groups on an object and above it into one answer. A shared walk climbs from
 * the object through its parents and hands each enabled group to a visitor, which gathers a
 * product or looks for a refusal and can end the walk early.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"

namespace Engine {
namespace {

template <class F>
void ForGroups(const GameObject& object, F visit) {
    for (const GameObject* o = &object; o; o = o->Parent()) {
        const auto* group = o->GetComponent<CanvasGroup>();
        if (group && group->Enabled()) {
            if (!visit(*group)) return;
            // The ignoring group has already been counted here. With alpha 0.5 on it and 0.4
            // above, the result is 0.5, not 0.2.
            if (group->IgnoreParentGroups()) return;
        }
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float a = 1;
    ForGroups(object, [&](const CanvasGroup& g) {
        a *= g.Alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allows = true;
    ForGroups(object, [&](const CanvasGroup& g) {
        if (!g.BlocksRaycasts()) allows = false;
        return allows;
    });
    return allows;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allows = true;
    ForGroups(object, [&](const CanvasGroup& g) {
        if (!g.Interactable()) allows = false;
        return allows;
    });
    return allows;
}

void CanvasGroup::Configure(const nlohmann::json& fields) {
    using namespace JsonFields;
    // The setter keeps the alpha within 0..1.
    SetAlpha(ReadFloat(fields, "alpha", alpha));
    interactable = ReadBool(fields, "interactable", interactable);
    blocksRaycasts = ReadBool(fields, "blocksRaycasts", blocksRaycasts);
    ignoreParentGroups = ReadBool(fields, "ignoreParentGroups", ignoreParentGroups);
}

}  // namespace Engine
