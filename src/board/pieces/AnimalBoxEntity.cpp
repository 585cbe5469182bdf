/*
 * Runs an animal piece from cage to orders. LeftCut decides the mode: at 1 the animal is caged,
 * speaks at intervals and opens the caged-animal form, and UnlockAnim sets it to 0, after which
 * taps go by the order's state. OnShow builds the model first, then the order, then the cage,
 * because the later steps use the model's animation. ChangeState redraws bubble and clip from the
 * order, while OnUpdate drives the idle variants and the speech timer. The cage is a separate
 * entity that attaches some time after it is asked for, so it is tracked by id and by pointer.
 */
#include "board/pieces/AnimalBoxEntity.h"

#include <memory>

#include "board/grid/MapManager.h"
#include "board/panels/AnimalPanel.h"
#include "board/pieces/SealCageEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/render/Presentation.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/kits/EntityExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/GameManager.h"
#include "frame/player/UserInfo.h"
#include "frame/tables/GameConstant.h"
#include "board/pieces/EffectData.h"
#include "board/pieces/EffectEntity.h"
#include "progression/BadgeType.h"
#include "progression/MainTaskType.h"
#include "progression/orders/Order.h"
#include "store/GoldEffectArgs.h"
#include "tov/core/Game.h"
#include "tov/platform/SDKComponent.h"
#include "tov/ui/EntityManager.h"

namespace Mossvale {

namespace {

constexpr const char* GrayScale = "_GrayScale";
constexpr const char* StandClip = "stand1";
constexpr const char* VariantClip = "stand2";
constexpr const char* EatClip = "eatfood";
constexpr const char* Hourglass = "UI_state_hourglass";

}  // namespace

// Both ends are included: RandomInt(1, 3) asks for Range(1, 4), which can give 1, 2 or 3. Without
// a presentation hub the result is minValue.
int AnimalBoxEntity::RandomInt(int minValue, int maxValue) {
    auto* hub = Engine::Presentation::Of(GetWorld());
    return hub ? hub->App().GetRandom().Range(minValue, maxValue + 1) : minValue;
}

float AnimalBoxEntity::RandomFloat(float minValue, float maxValue) {
    auto* hub = Engine::Presentation::Of(GetWorld());
    return hub ? hub->App().GetRandom().Range(minValue, maxValue) : minValue;
}

void AnimalBoxEntity::OnShow(const std::any& userData) {
    // The state of an earlier showing is cleared before the base class runs, so nothing old is
    // left when the early return below is taken.
    order = nullptr;
    cageEntity = nullptr;
    cageId = 0;
    isEatting = false;
    isShowedDialog = false;
    isHideWui = false;
    canShowDialog = false;
    BoxEntity::OnShow(userData);
    if (!boxData) return;
    // The model has to exist before CreateOrder, which sets a clip on it, and before ShowCage,
    // whose cage takes over its sorting order.
    ShowModel();
    CreateOrder();
    if (boxData->LeftCut() == 1) {
        ShowCage(SealCageData::ShowAtOnce, boxData->Cloud());
        canShowDialog = true;
        SetDialogTime();
    }
    // This comes after the cage block on purpose: an animal under a cloud is caged too, and its
    // speech, just allowed above, is turned off again until UnlockCloud.
    if (boxData->Cloud()) {
        SetGrayScale(1);
        canShowDialog = false;
    } else {
        SetGrayScale(0);
    }
}

void AnimalBoxEntity::ShowModel() {
    // The model replaces the piece's own picture; OnHide turns the renderer back on.
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
    const Engine::ObjectTemplate* made = board ? board->GetAnimalData(boxData->Index()) : nullptr;
    if (!made) return;  // the board logged the missing template; the animal stands without a model
    model = made->Instantiate(GetWorld(), &GetGameObject());
    model->GetTransform().SetLocalPosition({0, 0, 0});
    armature = model->GetComponent<Engine::SkeletonAnimation>();
    if (Engine::GameObject* point = model->Find("Point")) {
        eatEffect = &point->GetTransform();
        point->SetActive(false);
    }
    if (!armature) {
        Engine::Log::Error("Animal model of " + std::to_string(BoxId()) + " has no skeletal animation; it stands still.");
        return;
    }
    armature->SetSortingOrder(ModelSortingOrder);
    // Counts down the variant plays queued by UpdateAnim. Other clips also report completion,
    // hence the check of the name.
    armature->OnComplete().AddListener([this](const std::string& clip) {
        if (clip == VariantClip && stand2Left > 0) --stand2Left;
    });
    Stand();
}

void AnimalBoxEntity::OnHide(bool isShutdown, const std::any& userData) {
    HideAnimalPanel();
    BoxEntity::OnHide(isShutdown, userData);
    if (spriteRenderer) spriteRenderer->SetEnabled(true);
    // armature and eatEffect point into the model, so they are cleared together with it.
    if (model) GetWorld().Destroy(model);
    model = nullptr;
    armature = nullptr;
    eatEffect = nullptr;
    cageEntity = nullptr;
    cageId = 0;
    order = nullptr;
}

void AnimalBoxEntity::OnAttached(TovFramework::EntityLogic& child, Engine::GameObject& parentTransform,
                                 const std::any& userData) {
    BoxEntity::OnAttached(child, parentTransform, userData);
    // Other children can be attached too; the cast picks out the cage requested by ShowCage.
    auto* cage = dynamic_cast<SealCageEntity*>(&child);
    if (!cage) return;
    cageEntity = cage;
    // The bars stand in front of the animal's model, at its sorting order.
    cage->SetOrder(armature ? armature->SortingOrder() : ModelSortingOrder);
}

void AnimalBoxEntity::OnDetached(TovFramework::EntityLogic& child, const std::any& userData) {
    BoxEntity::OnDetached(child, userData);
    if (&child == cageEntity) cageEntity = nullptr;
}

// Tints only the model's material, so an animal without an armature keeps its look.
void AnimalBoxEntity::SetGrayScale(float value) {
    if (armature) armature->GetMaterial().SetFloat(GrayScale, value);
}

void AnimalBoxEntity::CreateOrder() {
    order = board ? board->Orders().GetOrder(BoxId()) : nullptr;
    ChangeState();
}

// The old bubble goes first, so each state starts without one. A missing order counts as ReCreate:
// no bubble, and the animal just stands.
void AnimalBoxEntity::ChangeState() {
    HideInfoPanel();
    isEatting = false;
    if (!boxData || !board) return;
    const auto& heights = GameConstant::AnimalInfoY;
    const size_t index = static_cast<size_t>(boxData->Index());
    // An index beyond the table takes the last height. A negative index does too, as the cast to
    // size_t makes it huge.
    const Engine::Vec3 at{0, index < heights.size() ? heights[index] : heights.back(), 0};
    switch (order ? order->State() : OrderState::ReCreate) {
        case OrderState::CanStart:
            ShowInfoPanel(board->GetPicSprite(order->Food1()), at, BounceAnim, BoxStatus::ShowInfo);
            Stand();
            break;
        case OrderState::Doing:
            ShowInfoPanel(Hourglass, at, HourglassAnim, BoxStatus::ShowInfo);
            // Keeps UpdateAnim from replacing the eating clip with an idle variant; EatFood does
            // not set this flag itself.
            isEatting = true;
            EatFood();
            break;
        case OrderState::Done:
            ShowInfoPanel(board->GetPicSprite(order->Reward1()), at, BounceAnim, BoxStatus::ShowInfo);
            Stand();
            break;
        case OrderState::ReCreate: Stand(); break;
    }
}

void AnimalBoxEntity::Click() {
    BoxEntity::Click();
    if (!boxData || !board || boxData->Cloud()) return;
    board->Sound().PlaySound(SoundID::TileClick);
    if (boxData->LeftCut() == 1) {
        // AnimalForm reads its argument as exactly std::shared_ptr<BoxData>, so the pointer is
        // cast to that type before it is handed over.
        board->UI().OpenUIForm(static_cast<int>(UIFormId::AnimalForm), std::static_pointer_cast<BoxData>(m_EntityData));
        return;
    }
    if (!order) return;
    switch (order->State()) {
        case OrderState::CanStart:
        case OrderState::Doing:
            RemoveArrowPanel();
            board->UI().OpenUIForm(static_cast<int>(UIFormId::OrderForm), order);
            break;
        case OrderState::Done: GetReward(); break;
        case OrderState::ReCreate: break;
    }
}

// Lists the rewards flat, one entry per piece: a reward of Num 3 adds its FoodId three times. Once
// all tiles are unlocked, ids 23000 to 23999 are left out.
void AnimalBoxEntity::GetReward(std::vector<int>& rewards) {
    BoxEntity::GetReward(rewards);
    if (!order || !board) return;
    const bool allOpen = board->UnlockAllTile();
    for (const OrderNum& reward : order->Rewards()) {
        if (allOpen && reward.FoodId >= 23000 && reward.FoodId <= 23999) continue;
        // A negative Num must be raised to 0 before the cast, which would otherwise turn it into
        // an enormous count.
        rewards.insert(rewards.end(), static_cast<size_t>(std::max(0, reward.Num)), reward.FoodId);
    }
}

// Everything the reward changes (the pieces landed, the experience, the
// next order) reaches the disk with the board, in one write.
bool AnimalBoxEntity::GetReward() {
    if (!boxData || !board || !order || order->State() != OrderState::Done) return false;
    GameManager* wallet = board->Wallet();
    if (!wallet) {
        // Taking the order with nowhere to pay its experience would lose it.
        Engine::Log::Warning("Animal " + std::to_string(BoxId()) + " has a done order but no wallet; it waits.");
        return false;
    }
    std::vector<int> rewards;
    GetReward(rewards);
    bool handedOut = false;
    // The lambda works on locals by reference and handedOut is returned straight afterwards, so
    // SaveWithBoard has to run it before returning.
    board->SaveWithBoard([&] {
        // An order whose only rewards are left out (magic balls once every
        // area is open) has nothing to place and is still taken.
        if (!rewards.empty() && !board->ShowRewards(*this)) return;
        handedOut = true;
        HideInfoPanel();
        // The last three digits of the order id set the amount: id 2007 gives 7 * 5 = 35. It is
        // worked out before ResetOrder moves the order on.
        const int exp = (order->OrderId() % 1000) * ExpPerOrderRow;
        wallet->AddExp(exp, false);
        FlyExp(exp);
        board->Orders().ResetOrder(*order);
        board->Tasks().MainTaskDone(static_cast<int>(MainTaskType::Feed), BoxId(), 1);
        board->Badges().BadgeDone(static_cast<int>(BadgeType::Order), 1);
    });
    return handedOut;
}

// Only the visual part: the wallet has been paid by the time this runs, so leaving early costs the
// player no experience.
void AnimalBoxEntity::FlyExp(int exp) {
    auto* events = TovFramework::Game::Event;
    if (!events) return;
    std::shared_ptr<GoldEffectArgs> args =
        GoldEffectArgs::Create(events->References(), EffectType::Exp, GetTransform().Position(), exp, exp, true, false);
    board->UI().OpenUIForm(static_cast<int>(UIFormId::GoldEffectForm), args);
}

void AnimalBoxEntity::UnlockAnim() {
    if (!boxData || !board) return;
    // A top key of an island whose animal is already free frees nothing:
    // drawing anew would throw away the order it has.
    if (boxData->LeftCut() == 0) return;
    const int index = boxData->Index();
    // From here on a tap leads to the order instead of the caged-animal form, and a second call of
    // UnlockAnim stops at the check above.
    boxData->SetLeftCut(0);
    Unlock();
    canShowDialog = false;
    HideAnimalPanel();
    UserInfo::AddAnimNum(index);
    // The first animal's first order comes from the tutorial; freed after
    // it, the first animal is drawn for like the others.
    if (index > 1 || !board->Guide().IsGuide()) {
        order = board->Orders().NewOrder(index);
        ChangeState();
    }
    // Islands count from 1 and the table from 0. Island 2 reads entry 1, and if that holds 9,
    // level 10 is passed on.
    if (index >= 1 && index <= static_cast<int>(GameConstant::KeyMaxLevel.size())) {
        board->Progress().UnlockAnimal(index, GameConstant::KeyMaxLevel[static_cast<size_t>(index - 1)] + 1);
    }
    board->Tasks().MainTaskDone(static_cast<int>(MainTaskType::Key), BoxId(), 1);
    board->Sound().PlaySound(SoundID::AnimalUnlock);
    if (auto* sdk = TovFramework::Game::SDK) sdk->EventLabel("Unlock_Animal", std::to_string(index));
    if (auto* entities = TovFramework::Game::Entity; entities && Id() != 0) {
        EntityExtension::ShowEffectUp(*entities,
                                      std::make_shared<EffectUpData>(EntityExtension::GenerateSerialId(), EntityTypeId::EffectUp, Id()));
    }
    // The cage entity is removed only now, after the order, progress and effect have been dealt
    // with; the upload follows once these changes are made.
    HideCage();
    board->Network().UploadData();
}

void AnimalBoxEntity::NewUnlcok() {
    boxData->NewUnlcok();
    SetGrayScale(0);
    if (cageEntity) cageEntity->Unlock();
}

void AnimalBoxEntity::UnlockCloud() {
    // Starts a fresh wait, so the first line comes 15 to 39 seconds after the cloud has gone
    // rather than at once.
    SetDialogTime();
    canShowDialog = true;
    boxData->CloudUnlock();
    SetGrayScale(0);
    if (cageEntity) cageEntity->Unlock();
}

void AnimalBoxEntity::Unlock() { boxData->NewUnlcok(); }

void AnimalBoxEntity::Lock() {
    canShowDialog = false;
    HideAnimalPanel();
    ShowCage(SealCageData::ShowAtOnce, false);
}

void AnimalBoxEntity::ShowCage(int type, bool isLock) {
    auto* entities = TovFramework::Game::Entity;
    if (!entities || Id() == 0) return;
    // One cage at a time: a cage shown or still loading stays.
    if (cageEntity || (cageId != 0 && entities->IsLoadingEntity(cageId))) return;
    auto data = std::make_shared<SealCageData>(EntityExtension::GenerateSerialId(), EntityTypeId::SealCage, Id(), type,
                                               isLock);
    Engine::Vec3 at = GetTransform().Position();
    // A dropping cage starts one unit above the animal; the other types start at its position.
    if (type == SealCageData::DropIn) at.y += 1;
    data->SetPosition(at);
    // The id has to be read before data is moved away in the next call. Until OnAttached runs, it
    // is the only hold on the cage.
    cageId = data->Id();
    EntityExtension::ShowSealCage(*entities, std::move(data));
}

void AnimalBoxEntity::HideCage() {
    if (auto* entities = TovFramework::Game::Entity) {
        // A cage still loading has no entity pointer yet and is cancelled by its id; otherwise it
        // would turn up around an animal already freed.
        if (cageEntity) entities->HideEntity(cageEntity->Id());
        else if (cageId != 0 && entities->IsLoadingEntity(cageId)) entities->HideEntity(cageId);
    }
    cageEntity = nullptr;
    cageId = 0;
}

void AnimalBoxEntity::ShowWui() {
    BoxEntity::ShowWui();
    isHideWui = false;
}

void AnimalBoxEntity::HideWui() {
    BoxEntity::HideWui();
    // Blocks new speech only. The timer in UpdateDialog keeps running and draws new waits
    // meanwhile.
    isHideWui = true;
    HideAnimalPanel();
}

void AnimalBoxEntity::OnUpdate(float elapseSeconds, float /*realElapseSeconds*/) {
    if (!boxData) return;
    UpdateAnim(elapseSeconds);
    if (canShowDialog && !boxData->Cloud() && boxData->LeftCut() == 1) UpdateDialog(elapseSeconds);
}

// Alternates between standing and a short run of variants. Once the wait is over, one to three
// plays are queued: with 3, one is set and two are added, the completion listener counts 3 down to
// 0, and Stand then begins the next wait.
void AnimalBoxEntity::UpdateAnim(float elapseSeconds) {
    if (isEatting || !armature) return;
    if (!isStand2) {
        time += elapseSeconds;
        if (time <= randomDelay) return;
        const int plays = RandomInt(1, 3);
        armature->SetAnimation(VariantClip, false);
        for (int i = 1; i < plays; ++i) armature->AddAnimation(VariantClip, false);
        stand2Left = plays;
        isStand2 = true;
    } else if (stand2Left <= 0) {
        Stand();
    }
}

void AnimalBoxEntity::UpdateDialog(float elapseSeconds) {
    dialogTime += elapseSeconds;
    if (dialogTime > static_cast<float>(nextDialogTime)) {
        if (!isHideWui && board) {
            // Closing the previous bubble also clears isShowedDialog, so the flag is set after
            // this call.
            HideAnimalPanel();
            isShowedDialog = true;
            board->Wui().ShowAnimalPanel(*this, RandomDialog());
        }
        // Resetting dialogTime makes it measure the bubble's age as well. With a wait of 20, a
        // line appears just after 20 seconds, closes 5 seconds later, and the next is due 15 to 39
        // seconds after the first. The shortest wait exceeds the 5 seconds, so a bubble closes
        // before the next is due.
        SetDialogTime();
    }
    if (isShowedDialog && dialogTime > DialogShowSeconds) HideAnimalPanel();
}

// Also ends eating: the effect is switched off and the idle wait starts over.
void AnimalBoxEntity::Stand() {
    if (armature) armature->SetAnimation(StandClip, true);
    if (eatEffect) eatEffect->GetGameObject().SetActive(false);
    ResetTime();
}

void AnimalBoxEntity::EatFood() {
    if (armature) armature->SetAnimation(EatClip, true);
    if (eatEffect) eatEffect->GetGameObject().SetActive(true);
}

// A pick of 0 gives the line shared by all animals; 1 and 2 give the animal's own, its name
// followed by "_1" or "_2". An index outside the name table falls back to the shared line.
std::string AnimalBoxEntity::RandomDialog() {
    const int pick = RandomInt(0, 2);
    const int index = boxData ? boxData->Index() : 0;
    if (pick == 0 || index < 1 || index > static_cast<int>(GameConstant::AnimalNames.size())) return "Animal_dialog";
    return std::string(GameConstant::AnimalNames[static_cast<size_t>(index - 1)]) + "_" + std::to_string(pick);
}

// May be called with no bubble up. The pointer is dropped in each case, so a panel is not handed
// back twice.
void AnimalBoxEntity::HideAnimalPanel() {
    isShowedDialog = false;
    if (animalPanel && board) board->Wui().HideAnimalPanel(*animalPanel);
    animalPanel = nullptr;
}

void AnimalBoxEntity::SetAnimalPanel(AnimalPanel& panel) { animalPanel = &panel; }

void AnimalBoxEntity::SetDialogTime() {
    dialogTime = 0;
    nextDialogTime = RandomInt(MinDialogSeconds, MaxDialogSeconds);
}

// Draws a new wait of 10 to 30 seconds and forgets variant plays still counted, since the standing
// clip has replaced them.
void AnimalBoxEntity::ResetTime() {
    time = 0;
    randomDelay = RandomFloat(MinIdle, MaxIdle);
    isStand2 = false;
    stand2Left = 0;
}

}  // namespace Mossvale
