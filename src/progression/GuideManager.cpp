/*
 * Runs the tutorial as a chain of steps held in curStep, from the opening story through merging,
 * food, an order, the witch, cutting and building. Step methods such as Story2 or MoveWitch return
 * unless the step they follow is current, so a repeated or late call changes nothing. Named timers
 * space the pages out, and the form, board and other services may each be absent. Touches enter
 * through TouchBox, which compares the piece with a fixed cell or with the one last set by Accept.
 * ResDone ends the chain and starts the hints that come after it.
 */
#include "progression/GuideManager.h"

#include <algorithm>

#include "board/grid/InputManager.h"
#include "board/grid/MapManager.h"
#include "board/panels/WuiManager.h"
#include "board/pieces/AnimalBoxEntity.h"
#include "board/pieces/BoxData.h"
#include "board/pieces/BoxEntity.h"
#include "board/witch/WitchEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SkeletonAnimation.h"
#include "frame/kits/CameraUtility.h"
#include "frame/kits/SoundExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIExtension.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/DiamondChangeEventArgs.h"
#include "frame/player/ExpChangeEventArgs.h"
#include "frame/player/GameManager.h"
#include "frame/player/UserInfo.h"
#include "progression/MainTaskType.h"
#include "progression/NewbieForm.h"
#include "progression/TaskManager.h"
#include "progression/orders/OrderManager.h"
#include "services/EventSDKController.h"
#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "tov/platform/SoundManager.h"
#include "tov/ui/UIManager.h"
// The registry hides the namespace's name, so it comes last.
#include "frame/startup/Mossvale.h"

namespace Mossvale {

namespace {

using Registry = ::Mossvale::Mossvale;

MapManager* Board() { return Registry::MapManager; }
GameManager* Wallet() { return Registry::GameManager; }
TaskManager* Tasks() { return Registry::TaskManager; }

void AddMainTask(MainTaskType type, int id, int num) {
    if (TaskManager* tasks = Tasks()) tasks->AddMainTask(static_cast<int>(type), id, num);
}

ArrowLinks BoardArrows() {
    MapManager* board = Board();
    return ArrowLinks{board, board, nullptr, nullptr};
}

}  // namespace

void GuideManager::Init() { curStep = static_cast<GuideStep>(UserInfo::CurUser().GuideStep); }

// Changes the running step and reports it, but does not touch the save; the finished step is
// written to the user record by ResDone.
void GuideManager::SetStep(GuideStep step) {
    curStep = step;
    if (auto* analytics = Registry::EventSDKController) analytics->GuideDone(static_cast<int>(step));
}

void GuideManager::Later(const std::string& name, float seconds, std::function<void()> action) {
    // The name is the handle for CancelInvoke, so a timer that must be stoppable, such as
    // Story2Dim, CutArrow or ShowHand, has to keep the same name in both places.
    Invoke(name, seconds, std::move(action));
}

bool GuideManager::OnCell(const BoxEntity& piece) const {
    // Data is tested before the cell is read, so a piece without data matches no cell.
    return piece.Data() && piece.Row() == curClickRow && piece.Col() == curClickCol;
}

// Sets the one cell that OnCell and ClickRight take as right. It stays in force across steps until
// the next call, so a step that expects another piece must call this before its touch can succeed.
void GuideManager::Accept(int row, int col) {
    curClickRow = row;
    curClickCol = col;
}

// Averages the tile positions of the three plant groups to give the camera one target. A cell
// listed in more than one group weighs once for each listing, and the height is fixed at 0.
Engine::Vec3 GuideManager::LessonCentre(const MapManager& board) {
    Engine::Vec3 sum{};
    int count = 0;
    auto add = [&](const auto& cells) {
        for (const auto& [row, col] : cells) {
            sum = sum + board.TilePos(row, col);
            ++count;
        }
    };
    add(Paddy1);
    add(Paddy2);
    add(Paddy3);
    return {sum.x / count, sum.y / count, 0};
}

bool GuideManager::ClickRight(int row, int col) { return row == curClickRow && col == curClickCol; }

// ---- The fresh start and the opening story ----

void GuideManager::First() {
    MapInfo& map = UserInfo::CurMapInfo();
    map.UnlockAnim = 0;
    map.UnlockTile = 1;
    UserData& user = UserInfo::CurUser();
    user.Energy = 80;
    user.EnergyTime = 0;
    user.Exp = 0;
    user.Gold = 100;
    user.Diamond = 10;
    if (auto* events = TovFramework::Game::Event) {
        events->Fire(this, ExpChangeEventArgs::Create(*events, 0));
        events->Fire(this, DiamondChangeEventArgs::Create(*events, 0));
    }
    user.Level = 1;
    // Drops whatever an earlier food lesson left behind, so no old piece is taken for food when
    // the new run reaches that lesson.
    curBoxDatas.clear();
    foodListReady = false;
    OpenFirst();
}

void GuideManager::PlayStory(const std::string& clip, bool loop) {
    // Does nothing without a skeleton, which lets the story go on with its pages and timers alone.
    if (armatureComponent) armatureComponent->SetAnimation(clip, loop);
}

void GuideManager::OpenFirst() {
    StartObj = GetWorld().Find("Start(Clone)");
    StartBg = StartObj ? StartObj->Find("Bg") : nullptr;
    // Cleared before the search, so that a second start without a skeleton does not keep the
    // pointer from the first.
    armatureComponent = nullptr;
    Engine::Camera* storyCamera = nullptr;
    if (StartObj) {
        std::vector<Engine::SkeletonAnimation*> armatures;
        StartObj->GetComponentsInChildren(armatures);
        if (!armatures.empty()) armatureComponent = armatures.front();
        std::vector<Engine::Camera*> cameras;
        StartObj->GetComponentsInChildren(cameras);
        if (!cameras.empty()) storyCamera = cameras.front();
    }
    if (!StartObj) Engine::Log::Warning("The opening story object 'Start(Clone)' is missing; the story shows its pages only.");
    if (storyCamera) CameraUtility::FixedWidth(*storyCamera, StoryWidth);
    PlayStory("1", false);
    // Story1 becomes the current step only when this timer fires, so a call to Story2 in the first
    // second is ignored.
    Later("Story1", 1, [this] {
        PlayStory("2stand", true);
        SetStep(GuideStep::Story1);
        if (newbieForm) newbieForm->ShowStory1();
    });
}

void GuideManager::Story2() {
    if (!At(GuideStep::Story1)) return;
    PlayStory("3", false);
    SetStep(GuideStep::Story2);
    // Each timer is set only when the one around it fires, so the waits add up: the page comes
    // after 0.5 + 1 = 1.5 s and the dimming after another 4, at 5.5 s.
    Later("Story2", 0.5f, [this] {
        PlayStory("4", false);
        Later("Story2Page", 1, [this] {
            if (newbieForm) newbieForm->ShowStory2();
            if (auto* sound = TovFramework::Game::Sound) {
                SoundExtension::StopMusic(*sound);
                thunderSound = SoundExtension::PlaySound(*sound, SoundID::Thunder);
            }
            PlayStory("5", false);
            Later("Story2Dim", 4, [this] {
                // Needed beside the cancel in Story3: if Story3 starts before this timer has been
                // set, there is nothing to cancel yet, and only this test keeps the page from
                // dimming later.
                if (!At(GuideStep::Story2)) return;
                if (newbieForm) newbieForm->SetBg(true);
                PlayStory("6stand", true);
            });
        });
    });
}

void GuideManager::Story3() {
    if (!At(GuideStep::Story2)) return;
    // Stops a dimming that is already waiting, so its standing clip does not replace the one
    // started next.
    CancelInvoke("Story2Dim");
    PlayStory("7", false);
    SetStep(GuideStep::Story3);
    Later("Story3", 2, [this] {
        PlayStory("8", false);
        if (StartBg) StartBg->SetActive(false);
        if (newbieForm) newbieForm->ShowStory3();
    });
}

void GuideManager::CloseTheAnimal() {
    if (!At(GuideStep::Story3)) return;
    PlayStory("9", false);
    if (auto* sound = TovFramework::Game::Sound) {
        // The handle is empty if the thunder was never started; it is cleared below in either
        // case, so an old sound is not stopped twice.
        if (thunderSound) sound->StopSound(*thunderSound);
        SoundExtension::PlayMusic(*sound, StartMusic);
    }
    thunderSound.reset();
    SetStep(GuideStep::MergeKey);
    // With no board to play the closing scene, the merge lesson is opened here at once. The step
    // has to be set before this, because the lesson's touches are judged by it.
    if (MapManager* board = Board()) board->CloseTheAnimal();
    else FirstDone();
    // The story object stays for 2 s after its last clip starts. Its background and skeleton
    // belong to it, so all three pointers are cleared together; a later PlayStory then does
    // nothing instead of using a destroyed object.
    Later("StoryEnd", 2, [this] {
        if (StartObj) GetWorld().Destroy(StartObj);
        StartObj = nullptr;
        StartBg = nullptr;
        armatureComponent = nullptr;
    });
}

// ---- The main steps ----

void GuideManager::FirstDone() {
    if (GameManager* wallet = Wallet()) wallet->GuideShowLevel();
    if (MapManager* board = Board()) board->ShowMergeKey();
    if (newbieForm) newbieForm->MergeKey();
}

void GuideManager::UnlockAnimal(int row, int col) {
    if (!At(GuideStep::MergeKey)) return;
    SetStep(GuideStep::ShowTip2);
    Later("ShowTip2", 1, [this, row, col] {
        if (newbieForm) newbieForm->ShowTip2();
        // This cell is kept for two steps: Tip2Click hands it to the form, and TouchBox then
        // accepts the click on the key only there.
        Accept(row, col);
    });
}

void GuideManager::Tip2Click() {
    if (!At(GuideStep::ShowTip2)) return;
    SetStep(GuideStep::ClickKey);
    if (newbieForm) newbieForm->ClickKey(curClickRow, curClickCol);
}

void GuideManager::ClickKey(BoxEntity& piece) {
    if (!At(GuideStep::ClickKey)) return;
    piece.Click();
    if (newbieForm) {
        newbieForm->HideArrow();
        newbieForm->HideTip3();
    }
    Later("UnlockAnimalDone", 2, [this] {
        SetStep(GuideStep::UnlockAnimalDone);
        if (newbieForm) newbieForm->UnlockAnimalDone();
    });
}

void GuideManager::MoveWitch() {
    if (!At(GuideStep::UnlockAnimalDone)) return;
    // Set before the board is asked, since WitchMoveDone returns at any other step and is called
    // directly when there is no board.
    SetStep(GuideStep::MoveWitch);
    if (newbieForm) newbieForm->SetBg(false);
    if (MapManager* board = Board()) board->MoveWitch();
    else WitchMoveDone();
}

void GuideManager::WitchMoveDone() {
    // The step is left at MoveWitch here, because that is the step AnimalThank requires.
    if (!At(GuideStep::MoveWitch)) return;
    if (newbieForm) newbieForm->MoveWitchDone();
}

void GuideManager::AnimalThank() {
    if (!At(GuideStep::MoveWitch)) return;
    SetStep(GuideStep::AnimalThank);
    if (newbieForm) newbieForm->AnimalThank();
}

void GuideManager::WitchTalk() {
    if (!At(GuideStep::AnimalThank)) return;
    SetStep(GuideStep::WitchTalk);
    if (newbieForm) newbieForm->WitchTalk();
}

void GuideManager::MergeFood() {
    if (!At(GuideStep::WitchTalk)) return;
    SetStep(GuideStep::MergeFood);
    if (newbieForm) newbieForm->MergeFood();
}

void GuideManager::StartMergeFood() {
    if (!At(GuideStep::MergeFood)) return;
    // The step and the plant task are set at once, while the plants and their page follow after 3
    // s.
    SetStep(GuideStep::MergePaddy1);
    AddMainTask(MainTaskType::MergePlant, MergePlantTask, 1);
    Later("ShowPaddy", 3, [this] {
        if (MapManager* board = Board()) {
            board->ShowPaddy1();
            // The key's flight left the camera on the animal; the plant
            // lesson lies beside it, and the tutorial lets no finger pan.
            board->CameraMoveTo(LessonCentre(*board), 1);
        }
        if (newbieForm) newbieForm->Paddy1();
    });
}

void GuideManager::MergePaddy1(int row, int col) {
    if (!At(GuideStep::MergePaddy1)) return;
    Later("MergePaddy2", 1, [this, row, col] {
        // The step moves on inside the timer, so for one second touches are still judged by the
        // first lesson's cell. Then the cell passed in becomes the only piece that can be dragged
        // in the second.
        SetStep(GuideStep::MergePaddy2);
        Accept(row, col);
        if (newbieForm) newbieForm->Paddy2(row, col);
    });
}

void GuideManager::MergePaddy2(int row, int col) {
    if (!At(GuideStep::MergePaddy2)) return;
    Later("MergePaddy3", 1, [this, row, col] {
        SetStep(GuideStep::MergePaddy3);
        // Unlike the second lesson, the piece to drag is the first cell of Paddy3 and not the one
        // passed in; that one goes only to the form.
        Accept(Paddy3[0].first, Paddy3[0].second);
        if (newbieForm) newbieForm->Paddy3(row, col);
    });
}

void GuideManager::MergePaddy3(int row, int col) {
    if (!At(GuideStep::MergePaddy3)) return;
    SetStep(GuideStep::PlantTaskDone);
    // Remembers the cell for the ClickPlant step, which GuideTaskDone starts once the plant task
    // is reported.
    Accept(row, col);
}

void GuideManager::GuideTaskDone() {
    // One report serves two tasks, and the current step tells them apart: after the plant lesson
    // it leads to clicking the plant, after the order to the attack. At any other step it is
    // ignored.
    if (At(GuideStep::PlantTaskDone)) {
        SetStep(GuideStep::ClickPlant);
        if (newbieForm) newbieForm->ClickPlant(curClickRow, curClickCol);
    } else if (At(GuideStep::OrderTaskDone)) {
        AttackWitch();
    }
}

void GuideManager::ClickPlant(BoxEntity& piece) {
    if (!At(GuideStep::ClickPlant)) return;
    piece.Click();
    if (newbieForm) newbieForm->HideArrow();
    // The step changes now but the food list is read a second later. Until then foodListReady is
    // false and CheckCellectFood turns touches away, so an unfilled list is not mistaken for one
    // that has been emptied.
    SetStep(GuideStep::CellectFood);
    Later("CellectFood", 1, [this] {
        MapManager* board = Board();
        curBoxDatas = board ? board->GetFoodData() : std::vector<std::shared_ptr<BoxData>>{};
        foodListReady = true;
        if (curBoxDatas.empty()) {
            Engine::Log::Warning("The tutorial's plant gave no food; the lesson goes on to the order.");
            // An empty list would leave no piece to touch and the step could not end, so the
            // lesson is closed as if all the food had been taken.
            FoodsCollected();
            return;
        }
        Accept(curBoxDatas.front()->Row(), curBoxDatas.front()->Col());
        if (newbieForm) newbieForm->CellectFood(curClickRow, curClickCol);
    });
}

void GuideManager::CheckCellectFood(BoxEntity& piece) {
    if (!At(GuideStep::CellectFood) || !foodListReady) return;
    // Food is matched by the identity of its data, not by its cell, so the pieces may be taken in
    // any order.
    const auto found = std::find_if(curBoxDatas.begin(), curBoxDatas.end(),
                                    [&piece](const auto& data) { return data.get() == piece.Data(); });
    if (found == curBoxDatas.end()) return;
    // Read, like the erase below, before the click, which may change the piece. With foods A, B
    // and C and the arrow on A, taking B leaves the arrow alone, taking A moves it to C, and
    // taking C ends the lesson.
    const bool arrowed = OnCell(piece);
    curBoxDatas.erase(found);
    piece.Click();
    if (arrowed && newbieForm) newbieForm->HideArrow();
    if (curBoxDatas.empty()) {
        FoodsCollected();
    } else if (arrowed) {
        Accept(curBoxDatas.front()->Row(), curBoxDatas.front()->Col());
        if (newbieForm) newbieForm->ShowArrow(curClickRow, curClickCol);
    }
}

void GuideManager::FoodsCollected() {
    foodListReady = false;
    AddMainTask(MainTaskType::Feed, FeedTask, 1);
    SetStep(GuideStep::CreateOrder);
    if (newbieForm) {
        newbieForm->HideArrow();
        newbieForm->HideAnimalTip();
    }
    if (auto* orders = Registry::OrderManager) orders->AddOrder(FirstAnimalIndex);
    MapManager* board = Board();
    // The cast gives null both when there is no such animal and when the piece is of another kind;
    // in either case no order is created on the board.
    if (auto* animal = board ? dynamic_cast<AnimalBoxEntity*>(board->GetAnimalEntity(FirstAnimal)) : nullptr) {
        animal->CreateOrder();
    }
    Later("StartOrder", 3, [this] {
        MapManager* map = Board();
        // Looked up again rather than captured, because the piece found above may be gone after 3
        // s.
        BoxEntity* animal = map ? map->GetAnimalEntity(FirstAnimal) : nullptr;
        if (!animal || !animal->Data()) return;
        Accept(animal->Row(), animal->Col());
        if (newbieForm) newbieForm->StartOrder(curClickRow, curClickCol);
    });
}

void GuideManager::OpenOrder(BoxEntity& piece) {
    // Until StartOrder has accepted the animal's cell, the accepted cell is still an earlier one,
    // so the animal cannot be opened ahead of its arrow.
    if (!At(GuideStep::CreateOrder) || !OnCell(piece)) return;
    piece.Click();
    SetStep(GuideStep::OpenOrder);
    if (newbieForm) {
        newbieForm->HideArrow();
        newbieForm->HideAnimalTip();
    }
    Later("ClickOrder", 1, [this] {
        if (newbieForm) newbieForm->ClickOrder();
    });
}

void GuideManager::GetOrder() {
    if (!At(GuideStep::OpenOrder)) return;
    SetStep(GuideStep::OrderStart);
    if (newbieForm) newbieForm->HideArrow();
    Later("GetOrderReward", 0.6f, [this] {
        if (newbieForm) newbieForm->GetOrderReward();
    });
}

void GuideManager::OrderTaskDone() {
    if (!At(GuideStep::OrderStart)) return;
    if (newbieForm) {
        newbieForm->HideArrow();
        newbieForm->HideAnimalTip();
    }
    // GuideTaskDone goes on to the attack only from this step, so the order's task must be
    // reported after this has run.
    SetStep(GuideStep::OrderTaskDone);
}

void GuideManager::AttackWitch() {
    SetStep(GuideStep::ClickAttack);
    MapManager* board = Board();
    const auto attack = board ? board->GetAttackData() : nullptr;
    if (!attack) {
        Engine::Log::Warning("The tutorial finds no attack piece on the board; its attack lesson waits for one.");
        return;
    }
    Accept(attack->Row(), attack->Col());
    if (newbieForm) newbieForm->ClickAttack(curClickRow, curClickCol);
}

void GuideManager::ClickMagic(BoxEntity& piece) {
    if (!At(GuideStep::ClickAttack) || !OnCell(piece)) return;
    piece.Click();
    if (newbieForm) newbieForm->HideArrow();
    // Set at once and not in the timer below, because WitchDefeated is dropped at any other step
    // and the defeat could be reported within that second.
    SetStep(GuideStep::AttackDone);
    if (auto* input = Registry::InputManager) input->SetZoom(AttackZoom, 1);
    Later("AttackDone", 1, [this] {
        if (newbieForm) newbieForm->AttackDone();
    });
}

void GuideManager::WitchDefeated() {
    if (!At(GuideStep::AttackDone)) return;
    SetStep(GuideStep::WitchDefeated);
    if (newbieForm) newbieForm->WitchDefeated();
}

void GuideManager::ShowResTask() {
    if (!At(GuideStep::WitchDefeated)) return;
    SetStep(GuideStep::ResTask);
    if (GameManager* wallet = Wallet()) wallet->GuideShowWork();
    if (newbieForm) {
        newbieForm->ResTask();
    } else {
        // Without a form, the work display is finished and the cutting task handed out right here.
        if (GameManager* wallet = Wallet()) wallet->GuideWorkDone();
        AddMainTask(MainTaskType::CutRes, CutResTask, CutResCount);
    }
    Later("CellectRes", 4, [this] { CellectRes(); });
}

void GuideManager::CellectRes() {
    SetStep(GuideStep::ClickRes);
    Accept(ResPos.first, ResPos.second);
    if (newbieForm) newbieForm->ClickRes(curClickRow, curClickCol);
}

void GuideManager::StartCut(BoxEntity& piece) {
    if (!At(GuideStep::ClickRes) || !OnCell(piece)) return;
    piece.Click();
    SetStep(GuideStep::StartCut);
    if (GameManager* wallet = Wallet()) wallet->GuideShowEnergy();
    if (newbieForm) {
        newbieForm->HideArrow();
        newbieForm->HideAnimalTip();
    }
    Later("CutArrow", 0.5f, [this] {
        // The cut may be finished within this half second, so the step is tested again before the
        // arrow is shown.
        if (At(GuideStep::StartCut) && newbieForm) newbieForm->StartCut(curClickRow, curClickCol);
    });
}

void GuideManager::CutDone() {
    if (newbieForm) newbieForm->HideArrow();
    if (!At(GuideStep::StartCut)) return;
    // The step stays at StartCut for 2 s more, so the test inside the timer would still pass; the
    // cancel is what keeps a late arrow from appearing after the cut.
    CancelInvoke("CutArrow");
    Later("CutDone", 2, [this] {
        SetStep(GuideStep::CutDone);
        if (newbieForm) newbieForm->CutDone(curClickRow, curClickCol);
    });
}

void GuideManager::ShowBuild(BoxEntity& piece) {
    if (!At(GuideStep::CutDone) || !OnCell(piece)) return;
    piece.Click();
    SetStep(GuideStep::ShowBuild);
    if (newbieForm) newbieForm->ShowBuild();
    // Building passes through two steps a second apart. HideTip4 is accepted only after the
    // second, and ResDone only after HideTip4, so the tutorial cannot finish before the tip has
    // been shown and dismissed.
    Later("ShowTip4", 1, [this] {
        SetStep(GuideStep::ShowTip4);
        if (newbieForm) newbieForm->ShowTip4();
    });
}

void GuideManager::HideTip4() {
    if (!At(GuideStep::ShowTip4)) return;
    SetStep(GuideStep::HideTip4);
}

// ---- Touches ----

bool GuideManager::TouchBox(BoxEntity& piece) {
    // Answers whether the piece may be dragged. Merge steps allow it for one cell; click steps act
    // on the piece themselves and answer false, as does every step not listed.
    if (!piece.Data()) return false;
    const Cell cell{piece.Row(), piece.Col()};
    bool drag = false;
    switch (curStep) {
        case GuideStep::MergeKey: drag = cell == KeyPos[0]; break;
        case GuideStep::MergePaddy1: drag = cell == Paddy1[0]; break;
        case GuideStep::MergePaddy2:
        case GuideStep::MergePaddy3: drag = ClickRight(cell.first, cell.second); break;
        case GuideStep::ClickKey:
            // ClickKey and ClickPlant do not look at the cell, so it is tested here. The handlers
            // from CheckCellectFood on do their own matching and are called for any piece.
            if (ClickRight(cell.first, cell.second)) ClickKey(piece);
            break;
        case GuideStep::ClickPlant:
            if (ClickRight(cell.first, cell.second)) ClickPlant(piece);
            break;
        case GuideStep::CellectFood: CheckCellectFood(piece); break;
        case GuideStep::CreateOrder: OpenOrder(piece); break;
        case GuideStep::ClickAttack: ClickMagic(piece); break;
        case GuideStep::ClickRes: StartCut(piece); break;
        case GuideStep::CutDone: ShowBuild(piece); break;
        default: break;
    }
    if (drag) HideTip();
    return drag;
}

void GuideManager::HideTip() {
    switch (curStep) {
        case GuideStep::MergeKey:
        case GuideStep::MergePaddy1:
        case GuideStep::MergePaddy2:
        case GuideStep::MergePaddy3:
            // The flag and the timer are cleared together, so a hand that is still waiting cannot
            // appear over a piece already being dragged.
            delayShowHand = false;
            CancelInvoke("ShowHand");
            if (newbieForm) newbieForm->HideHand();
            break;
        default: break;
    }
}

void GuideManager::DelayShowHand() {
    delayShowHand = true;
    // Cancelling first makes repeated calls restart the one-second wait instead of piling up
    // several hands.
    CancelInvoke("ShowHand");
    Later("ShowHand", 1, [this] {
        if (delayShowHand && newbieForm) newbieForm->ShowHand();
    });
}

// ---- The end and the hints after it ----

void GuideManager::ResDone() {
    if (!At(GuideStep::HideTip4)) return;
    // The step is written before anything else: the board already holds every
    // piece the tutorial brought (the witch's first flight wrote the second
    // area's), so a game stopped anywhere below starts as a finished tutorial.
    SetStep(GuideStep::Done);
    UserData& user = UserInfo::CurUser();
    user.GuideStep = DoneStep;
    user.NewPlayer = 1;
    UserInfo::SaveUser();
    if (GameManager* wallet = Wallet()) wallet->GuideDone();
    MapManager* board = Board();
    if (WitchEntity* witch = board ? board->GetWitchEntity() : nullptr) witch->SetCanDialog(true);
    if (auto* wui = Registry::WuiManager) wui->SetAllLocation(true);
    if (newbieForm) newbieForm->GuideDone();
    TovFramework::Game::SetGamePause(false);
    if (board) board->SaveMap();
    AddMainTask(MainTaskType::Build, BuildTask, BuildCount);
    // These flags arm both hints before the timer starts. They are read again when the timers
    // fire, so changing one during the wait still stops its hint.
    delayShowAttck = true;
    noShowOrderGuide = false;
    showAttackGuide = true;
    Later("OrderGuide", OrderGuideSeconds, [this] { OrderGuide(); });
    if (auto* analytics = Registry::EventSDKController) analytics->SpecialEvent("guide_complete");
}

void GuideManager::OrderGuide() {
    // Tested when the timer fires, so an order hint that is no longer wanted is dropped without
    // cancelling the timer.
    if (noShowOrderGuide) return;
    UIExtension::OpenArrowTip(BoardArrows(), FirstAnimal, -1);
}

void GuideManager::ShowAttackTip() {
    if (!showAttackGuide) return;
    // Makes the hint a single one: later calls return above until ResDone arms it again.
    // delayShowAttck can still hold it back during the second that follows.
    showAttackGuide = false;
    Later("AttackGuide", 1, [this] {
        if (delayShowAttck) UIExtension::OpenArrowTip(BoardArrows(), FirstAttack, -1);
    });
}

}  // namespace Mossvale
