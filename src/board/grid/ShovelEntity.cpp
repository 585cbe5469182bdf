/*
 * Runs the shovel while it is on show and takes the pieces it digs out off their board. A request
 * to RemoveAnim queues the piece's id together with a dig clip; the end of that clip comes back
 * through ClipDone, which takes the oldest id and removes its piece. Ids and dig clips are queued
 * in the same order, so a finished dig belongs to the id at the front.
 */
#include "board/grid/ShovelEntity.h"

#include <string>

#include "board/grid/DropManager.h"
#include "board/grid/InputManager.h"
#include "board/grid/MapManager.h"
#include "board/pieces/BoxEntity.h"
#include "engine/core/GameObject.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/Tweens.h"
#include "frame/startup/Mossvale.h"
#include "tov/core/Game.h"
#include "tov/ui/EntityManager.h"

namespace Mossvale {

void ShovelEntity::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    shovelSA = GetGameObject().GetComponent<Engine::SkeletonAnimation>();
    if (shovelSA) completeListener = shovelSA->OnComplete().AddListener([this](const std::string& clip) { ClipDone(clip); });
}

void ShovelEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    // The entity can be shown again after it was hidden, so ids left from before must not be
    // matched with the new clips.
    removeBox.clear();
    if (shovelSA) shovelSA->SetAnimation(IdleClip, true);
    if (DropManager* drops = Mossvale::DropManager) drops->SetShovel(this);
    const InputManager* input = Mossvale::InputManager;
    const Engine::Vec3 c = input ? input->CameraPos() : GetTransform().Position();
    Engine::Tweens::Move(GetTransform(), {c.x, c.y, ShovelZ}, GlideSeconds);
}

void ShovelEntity::OnHide(bool isShutdown, const std::any& userData) {
    Entity::OnHide(isShutdown, userData);
    Engine::Tweens::Kill(GetTransform());
    removeBox.clear();
    if (DropManager* drops = Mossvale::DropManager) drops->ForgetShovel(this);
}

void ShovelEntity::RemoveAnim(BoxEntity& box) {
    removeBox.push_back(box.Id());
    // Without an animation no clip would ever end, so the dig counts as finished at once.
    if (!shovelSA) {
        ClipDone(DigClip);
        return;
    }
    shovelSA->AddAnimation(DigClip, false);
    shovelSA->AddAnimation(IdleClip, true);
}

void ShovelEntity::ClipDone(const std::string& clip) {
    // The idle loop's ends arrive here too; only the end of a dig may take an id.
    if (clip != DigClip || removeBox.empty()) return;
    const int id = removeBox.front();
    removeBox.pop_front();
    auto* entities = TovFramework::Game::Entity;
    auto* piece = entities ? dynamic_cast<BoxEntity*>(entities->GetEntity(id)) : nullptr;
    MapManager* board = piece ? piece->Board() : nullptr;
    if (!board) return;
    // The piece and the board that no longer holds it are written together.
    board->SaveWithBoard([&] { board->RemoveBox(piece); });
}

}  // namespace Mossvale
