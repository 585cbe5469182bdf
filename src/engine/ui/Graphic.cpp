/*
 * Supplies what graphics share whatever they draw: the canvas they belong to, their rect, and the
 * colour, touch and material fields.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

Canvas* Graphic::GetCanvas() const {
    for (GameObject* o = &GetGameObject(); o; o = o->Parent()) {
        // A disabled canvas is passed over, so the graphic belongs to the next enabled one above,
        // or to none.
        if (auto* c = o->GetComponent<Canvas>(); c && c->Enabled()) return c;
    }
    return nullptr;
}

void Graphic::Awake() { RectTransform::Of(GetGameObject()); }

RectTransform& Graphic::Rect() const { return RectTransform::Of(GetGameObject()); }

void Graphic::Configure(const nlohmann::json& fields) {
    color = JsonFields::ReadColor(fields, "color", color);
    raycastTarget = JsonFields::ReadBool(fields, "raycastTarget", raycastTarget);
    ReadMaterial(fields, material);
}

}  // namespace Engine
