/*
 * Dresses a cloud from its record and keeps it entered with its island while it is shown. OnShow
 * resets the colour and calls SetShow, which picks the sprite, the mirroring and the tint; OnHide
 * takes the cloud off the island again. Without an island the cloud keeps its sprite.
 */
#include "board/witch/CloudEntity.h"

#include <string>

#include "board/grid/IslandView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace Mossvale {

void CloudEntity::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    spriteRenderer = GetGameObject().GetComponent<Engine::SpriteRenderer>();
}

void CloudEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    cloudData = dynamic_cast<CloudData*>(m_EntityData.get());
    if (!cloudData) {
        Engine::Log::Error("Cloud entity " + std::to_string(Id()) + " shown without cloud data; it stays blank.");
        return;
    }
    // A pooled cloud may come back from a tinted life.
    if (spriteRenderer) spriteRenderer->SetColor(Engine::Color::White());
    SetShow();
}

void CloudEntity::OnHide(bool isShutdown, const std::any& userData) {
    // Undoes the SetCloudEntity call made in SetShow.
    if (island) island->RemoveCloudEntity(*this);
    Entity::OnHide(isShutdown, userData);
}

// Needs cloudData, which OnShow has checked. The mirroring tests the second lowest bit of row * 3
// + col * 5: row 0, column 2 gives 10 (binary 1010) and is mirrored, while row 1, column 1 gives 8
// and is not.
void CloudEntity::SetShow() {
    if (island && spriteRenderer) spriteRenderer->SetSprite(island->RandomCloud());
    // Mirroring every other cloud in a fixed pattern keeps the cover from
    // looking like rows of one stamp.
    if (spriteRenderer) spriteRenderer->SetFlipX(((cloudData->Row() * 3 + cloudData->Col() * 5) & 2) != 0);
    if (island) island->SetCloudEntity(*this);
    // Lower areas keep the plain white set in OnShow, whatever their state says.
    if (cloudData->Level() < FirstTintedLevel) return;
    if (cloudData->State() == CloudData::NextArea) Tou();
    else if (cloudData->State() == CloudData::LandForSale) Purple();
}

void CloudEntity::Tou() {
    if (spriteRenderer) spriteRenderer->SetColor({1, 1, 1, 0.7f});
}

void CloudEntity::Purple() {
    if (spriteRenderer) spriteRenderer->SetColor({0.85f, 0.4f, 1, 0.7f});
}

}  // namespace Mossvale
