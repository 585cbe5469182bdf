// The hit that beats the witch: the next stage's hit points, the next area
// opened and its clouds burst, and her flight to the next standing point.
#include <algorithm>
#include <memory>

#include "board/grid/MapManager.h"
#include "board/witch/CloudRemoveData.h"
#include "board/witch/CloudRemoveEntity.h"
#include "board/witch/WitchEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Liveness.h"
#include "engine/render/Tweens.h"
#include "frame/kits/EntityExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIExtension.h"
#include "frame/player/UserInfo.h"
#include "frame/tables/DRWitch.h"
#include "progression/BadgeType.h"
#include "progression/IBadgeManager.h"
#include "progression/ITaskManager.h"
#include "progression/MainTaskType.h"
#include "services/INetworkManager.h"
#include "tov/core/Game.h"

namespace Mossvale {

void WitchEntity::Beaten(int damage) {
    HidePanel();
    MapInfo& map = UserInfo::CurMapInfo();
    const int talk = dRWitch ? dRWitch->TalkStart() : 0;
    const int next = map.UnlockTile + 1;
    const int beyond = map.WitchHp - damage;  // zero or less: what the hit had to spare
    dRWitch = WitchRow(next);
    maxHp = dRWitch ? dRWitch->Hp() : 0;
    map.WitchHp = std::max(1, maxHp + beyond);
    if (board) {
        board->UnlockNextMap();
        board->ShowNextMap();
    }
    UserInfo::SaveMap(true);
    if (auto* entities = TovFramework::Game::Entity) {
        auto burst = std::make_shared<CloudRemoveData>(EntityExtension::GenerateSerialId(), EntityTypeId::CloudRemove);
        burst->SetPosition(GetTransform().Position());
        EntityExtension::ShowCloudRemove(*entities, std::move(burst));
    }
    if (board) board->HideCloud(map.UnlockTile);
    PlaySound(SoundID::WitchShock);
    PlaySound(SoundID::WitchDead);
    PlayHit();
    if (!board) return;
    board->Badges().BadgeDone(static_cast<int>(BadgeType::AttackWitch), 1);
    if (next == KeyArea) board->Tasks().AddNewMainTask(static_cast<int>(MainTaskType::Key), KeyTaskBox, KeyTaskCount, true);
    // A second beating hit before she lands sends her straight on from where she is.
    if (flight) StopRoutine(flight);
    Engine::Tweens::Kill(GetTransform());
    flight = StartRoutine(FlyToNext(talk, next));
    board->Network().UploadData();
}

Engine::Routine WitchEntity::FlyToNext(int talk, int next) {
    co_await Engine::WaitForSeconds(HitSeconds);
    if (AttackedEffect) AttackedEffect->SetActive(false);
    Fly();
    if (talk > 0) {
        // The dialogue may outlive the board's witch; its end then points at nothing.
        board->UI().OpenTalkForm(talk, [self = Engine::WeakRef<WitchEntity>(this), next] {
            if (WitchEntity* witch = self.Get()) witch->TalkDone(next);
        });
        board->Tasks().NoShowMainTask();
    }
    Engine::Vec3 to = board->WitchPos(next);
    to.z = WitchZ;
    Engine::Tweens::Move(GetTransform(), to, FlySeconds)->OnComplete([this] { Arrived(); });
    flight = {};
}

void WitchEntity::TalkDone(int next) {
    if (!board) return;
    const ArrowLinks links{board, board, nullptr, nullptr};
    if (next == PalaceArea) UIExtension::OpenGrayPalaceArrowTip(links, GrayPalaceBox);
    if (next == KeyArea) {
        board->Tasks().ShowNewTask(static_cast<int>(MainTaskType::Key));
        UIExtension::OpenArrowTip(links, KeyArrowBox, KeyArrowSeconds);
    }
}

void WitchEntity::Arrived() {
    ShowPanel();
    Stand();
    SetState(WitchState::Stand);
    if (board) board->TouClouds();
}

}  // namespace Mossvale
