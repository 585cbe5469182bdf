/*
 * Shows a reward bundle as a row of piece pictures. OnInit finds the slots once, OnShow takes the
 * bundle's data, draws the slots and may start a glide, and OnHide stops the glide and drops the
 * data. boxData is null outside a valid show, and the getters then answer as for an empty bundle.
 */
#include "board/bundles/ShopBoxEntity.h"

#include <string>

#include "board/grid/MapManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tweens.h"

namespace Mossvale {

namespace {

// Ids() returns a reference, so the empty answer needs a list that outlives the call.
const std::vector<std::int32_t> noIds;

}  // namespace

void ShopBoxEntity::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    sprites.clear();
    for (const char* slot : {"Item1", "Item2", "Item3"}) {
        Engine::GameObject* child = GetGameObject().Find(slot);
        // A missing slot is kept as null, so that the index still matches the slot's place.
        sprites.push_back(child ? child->GetComponent<Engine::SpriteRenderer>() : nullptr);
    }
}

void ShopBoxEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    boxData = dynamic_cast<ShopBoxData*>(m_EntityData.get());
    if (!boxData || !boxData->BoxInfo()) {
        Engine::Log::Error("Bundle entity " + std::to_string(Id()) + " shown without its bundle; it stays empty.");
        // Dropped also when the data came without a record, since Ids() on the data would read
        // through a null pointer.
        boxData = nullptr;
        return;
    }
    ShowSlots();
    if (boxData->Move()) {
        const RewardBoxInfo& place = *boxData->BoxInfo();
        // Glides from wherever the object now stands to the place in the record.
        Engine::Tweens::Move(GetTransform(), {place.PosX, place.PosY, BoxZ}, GlideSeconds);
    }
}

// Up to three ids show each; more show the first, the second and the newest.
void ShopBoxEntity::ShowSlots() {
    if (!boxData) return;
    const auto& ids = boxData->Ids();
    const size_t n = ids.size();
    for (size_t i = 0; i < sprites.size(); ++i) {
        Engine::SpriteRenderer* slot = sprites[i];
        if (!slot) continue;
        const bool shown = i < n;
        slot->GetGameObject().SetActive(shown);
        if (!shown) continue;
        // With ids 5, 7, 9 and 12 the slots show 5, 7 and 12; with 5, 7 and 9 each shows its own.
        const int id = (n > static_cast<size_t>(Slots) && i == sprites.size() - 1) ? ids.back() : ids[i];
        slot->SetSprite(board ? board->GetPicSprite(id) : std::string());
    }
}

void ShopBoxEntity::OnHide(bool isShutdown, const std::any& userData) {
    Entity::OnHide(isShutdown, userData);
    // A glide still running would go on moving the hidden object.
    Engine::Tweens::Kill(GetTransform());
    boxData = nullptr;
}

const std::vector<std::int32_t>& ShopBoxEntity::Ids() const { return boxData ? boxData->Ids() : noIds; }

std::shared_ptr<RewardBoxInfo> ShopBoxEntity::RewardInfo() const { return boxData ? boxData->BoxInfo() : nullptr; }

std::vector<std::string> ShopBoxEntity::SlotsShown() const {
    std::vector<std::string> shown;
    for (const Engine::SpriteRenderer* slot : sprites) {
        shown.push_back(slot && slot->GetGameObject().ActiveSelf() ? slot->Sprite() : std::string());
    }
    return shown;
}

}  // namespace Mossvale
