/*
 * Draws the tutorial's overlay and turns taps on it into tutorial steps. GuideManager holds the
 * current step; the form registers itself there on opening, and the drawing methods show what a
 * step needs. A tap on the dim background or the story page goes through ClickForm, which takes
 * down what is shown and calls the GuideManager method that moves the tutorial on. Board cells are
 * converted to the overlay's local coordinates before the hand or arrow is placed. Parts are
 * looked up once in OnInit and may be null, so OnInit must run before anything else.
 */
#include "progression/NewbieForm.h"

#include "board/grid/MapManager.h"
#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/kits/UIExtension.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/GameManager.h"
#include "frame/tables/DRBox.h"
#include "frame/tables/DRTalk.h"
#include "progression/GuideManager.h"
#include "progression/MainTaskType.h"
#include "progression/TaskManager.h"
#include "progression/TipItem.h"
#include "tov/core/Game.h"
#include "tov/data/DataTableManager.h"
#include "tov/ui/UIManager.h"
// The registry hides the namespace's name, so it comes last.
#include "frame/startup/Mossvale.h"

namespace Mossvale {

namespace {

using Registry = ::Mossvale::Mossvale;

// Talk rows of the three story pages, one per page.
constexpr int StoryTalk1 = 1000000;
constexpr int StoryTalk2 = 1000001;
constexpr int StoryTalk3 = 1000002;
constexpr float StoryPictureSeconds = 0.5f;
// The picture swings between x 280 and x 260 at a constant y of -30, taking half a second each
// way.
constexpr Engine::Vec2 StoryPictureAt{280, -30};
constexpr float StoryPictureTo = 260;
// Resting x of the two bubbles. The witch slides in from x -620 to -40 and the animal from 620 to
// 40, so they enter from opposite sides.
constexpr float WitchStop = -40;
constexpr float AnimalStop = 40;
constexpr float ArrowJump = 20;
constexpr float ArrowJumpSeconds = 1;
constexpr float WandSeconds = 0.5f;
constexpr float WandFlySeconds = 1;
// Local positions where the wands land after the attack. They stay there until ResTask sends them
// off.
constexpr Engine::Vec3 Wand1To{-150, 20, 0};
constexpr Engine::Vec3 Wand2To{-180, -100, 0};
// Where the wands fly when the main screen shows no worker counter.
constexpr Engine::Vec3 WorkFallback{-300, 800, 0};
// Paths inside the order form, not inside this overlay; PointAtButton looks them up there.
const char* const StartButton = "Panel/Bg/OrderView/RewardBg/ButtonStart";
const char* const GetButton = "Panel/Bg/OrderView/RewardBg/ButtonGet";
// The main screen's worker counter, where the wands fly.
const char* const WorkImage = "Top/WorkBar/WorkIcon";

GuideManager* Guide() { return Registry::GuideManager; }

// The opening step may arrive as a GuideStep or as a plain int. any_cast matches the exact type
// only, so any other type, or no data, means First. An int is cast without a range check.
GuideStep StepOf(const std::any& userData) {
    if (const auto* step = std::any_cast<GuideStep>(&userData)) return *step;
    if (const auto* number = std::any_cast<int>(&userData)) return static_cast<GuideStep>(*number);
    return GuideStep::First;
}

// Finds a part of another open form. Gives null when there is no UI manager, when the form is not
// open or when the path is not found, so callers must check.
Engine::GameObject* FormPart(UIFormId form, const std::string& path) {
    auto* ui = TovFramework::Game::UI;
    UGuiForm* open = ui ? UIExtension::GetUIForm(*ui, form) : nullptr;
    return open ? open->GetGameObject().Find(path) : nullptr;
}

}  // namespace

// Collects the parts by path and wires the taps. A missing part is not fatal: the later methods
// check their pointers and skip drawing what is not there.
void NewbieForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    Engine::GameObject& root = GetGameObject();
    WitchTip = WuiParts::Get<TipItem>(root, "WitchTip");
    AnimalTip = WuiParts::Get<TipItem>(root, "AnimalTip");
    HandObject = root.Find("Hand");
    ArrowObject = root.Find("Arrow");
    BgObject = root.Find("Bg");
    rectTransform = root.GetComponent<Engine::RectTransform>();
    Wand1 = root.Find("Wand1");
    Wand2 = root.Find("Wand2");
    Tip_1 = root.Find("Tip_1");
    Tip_2 = root.Find("Tip_2");
    Tip_3 = root.Find("Tip_3");
    Tip_4 = root.Find("Tip_4");
    Tip_5 = root.Find("Tip_5");
    StoryObj = root.Find("Story");
    StoryText = WuiParts::Get<Engine::Text>(root, "Story/StoryText");
    StoryImage = WuiParts::Get<Engine::RectTransform>(root, "Story/StoryImage");
    if (!WitchTip || !AnimalTip || !HandObject || !ArrowObject || !BgObject || !StoryObj || !Tip_1 || !Tip_5) {
        Engine::Log::Warning("Form '" + UIFormAssetName() + "' lacks some of its bubbles, tips, hand, arrow or story page.");
    }
    // The background and the story page share one handler, because ClickForm decides by the
    // tutorial's step and not by what was tapped.
    WuiParts::OnClick(root, "Bg", [this] { ClickForm(); });
    WuiParts::OnClick(root, "Story", [this] { ClickForm(); });
    WuiParts::OnClick(root, "Tip_2", [this] { Tip2Click(); });
    WuiParts::OnClick(root, "Tip_4", [this] { Tip4Click(); });
    WuiParts::OnClick(root, "Tip_5", [this] { Tip5Click(); });
}

void NewbieForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    // Registers first, so that the guide can reach this form as soon as it is open. OnClose undoes
    // it.
    if (GuideManager* guide = Guide()) guide->SetForm(this);
    guideStep = StepOf(userData);
    // Everything starts hidden, since the same form can be opened again and would otherwise still
    // show parts of its last use.
    for (Engine::GameObject* part : {HandObject, ArrowObject, BgObject, Wand1, Wand2, Tip_1, Tip_2, Tip_3, Tip_4, Tip_5,
                                     StoryObj}) {
        SetShown(part, false);
    }
    if (WitchTip) WitchTip->GetGameObject().SetActive(false);
    if (AnimalTip) AnimalTip->GetGameObject().SetActive(false);
    // The later opening has no running steps to draw for it, so the tip and its bubble are put up
    // right here. Other opening steps leave the overlay blank until a drawing method is called.
    if (guideStep == GuideStep::ShowTip5) {
        SetShown(Tip_5, true);
        ShowAnimal(GuideManager::FirstAnimal, GetTalk(PalaceTalk));
    }
}

// Stops every timer and tween that still points at this form, then unregisters it. The follow-up
// task is started last, after the base class has closed the form.
void NewbieForm::OnClose(bool isShutdown, const std::any& userData) {
    CancelInvoke();
    for (Engine::TweenPtr* tween : {&handTween, &arrowTween, &storyTween}) {
        if (*tween) (*tween)->Kill();
        tween->reset();
    }
    // The wands' tweens are not kept in members, so they are killed through their transforms.
    // ResTask's flight carries a callback that uses this form.
    for (Engine::GameObject* wand : {Wand1, Wand2}) {
        if (wand) Engine::Tweens::Kill(wand->GetTransform());
    }
    // Clears the registration only if it is still this form, so a form registered since then is
    // not dropped.
    if (GuideManager* guide = Guide(); guide && guide->Form() == this) guide->SetForm(nullptr);
    UGuiForm::OnClose(isShutdown, userData);
    // Only the ShowTip5 opening leads to a new build task, and not when the game is shutting down.
    // It depends on guideStep from OnOpen, not on the guide's current step.
    if (!isShutdown && guideStep == GuideStep::ShowTip5) {
        if (TaskManager* tasks = Registry::TaskManager) tasks->ShowNewTask(static_cast<int>(MainTaskType::Build));
    }
}

void NewbieForm::SetShown(Engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// ---- Taps ----

void NewbieForm::ClickForm() {
    GuideManager* guide = Guide();
    if (!guide) return;
    // In each case the old page or bubble is hidden before the guide is called, so that anything
    // the guide puts up next is not hidden again. Steps not listed ignore the tap.
    switch (guide->Step()) {
        case GuideStep::Story1: HideStory(); guide->Story2(); break;
        case GuideStep::Story2: HideStory(); guide->Story3(); break;
        case GuideStep::Story3: HideStory(); guide->CloseTheAnimal(); break;
        case GuideStep::UnlockAnimalDone:
            // A tap counts only while the step's bubble is up. In step MoveWitch, for example,
            // taps do nothing until MoveWitchDone has shown the witch's bubble, so a quick tapper
            // cannot skip ahead.
            if (!AnimalTipShown()) return;
            HideAnimalTip();
            guide->MoveWitch();
            break;
        case GuideStep::AnimalThank:
            if (!AnimalTipShown()) return;
            HideAnimalTip();
            guide->WitchTalk();
            break;
        case GuideStep::MergeFood:
            if (!AnimalTipShown()) return;
            HideAnimalTip();
            guide->StartMergeFood();
            break;
        case GuideStep::MoveWitch:
            if (!WitchTipShown()) return;
            HideWitchTip();
            guide->AnimalThank();
            break;
        case GuideStep::WitchTalk:
            if (!WitchTipShown()) return;
            HideWitchTip();
            guide->MergeFood();
            break;
        case GuideStep::AttackDone:
            if (!WitchTipShown()) return;
            HideWitchTip();
            guide->WitchDefeated();
            break;
        case GuideStep::WitchDefeated:
            if (!AnimalTipShown()) return;
            HideAnimalTip();
            // The dim was switched on by AttackDone and is taken off here, before the next task is
            // shown.
            SetBg(false);
            guide->ShowResTask();
            break;
        case GuideStep::HideTip4:
            if (!AnimalTipShown()) return;
            HideAnimalTip();
            SetBg(false);
            guide->ResDone();
            break;
        default: break;
    }
}

void NewbieForm::Tip2Click() {
    SetShown(Tip_2, false);
    if (GuideManager* guide = Guide()) guide->Tip2Click();
}

// Swaps the tip for a bubble. The next background tap in step HideTip4 finds that bubble shown,
// hides it and calls ResDone.
void NewbieForm::Tip4Click() {
    SetShown(Tip_4, false);
    if (GuideManager* guide = Guide()) guide->HideTip4();
    ShowAnimal(GuideManager::FirstAnimal, GetTalk(1000015));
}

// Only closes the form; the task that follows is started by OnClose.
void NewbieForm::Tip5Click() {
    SetShown(Tip_5, false);
    Close();
}

// ---- Story pages ----

void NewbieForm::ShowStory1() {
    SetShown(StoryObj, true);
    if (StoryImage) StoryImage->GetGameObject().SetActive(false);
    if (StoryText) StoryText->SetText(GetTalk(StoryTalk1));
    // The picture follows the text after 2 seconds. The name is the key by which HideStory and the
    // later pages cancel the timer, so it must be the same string everywhere.
    Invoke("ShowStoryIamge", 2, [this] { ShowStoryIamge(); });
}

void NewbieForm::ShowStory2() {
    SetShown(StoryObj, true);
    if (StoryImage) StoryImage->GetGameObject().SetActive(false);
    if (StoryText) StoryText->SetText(GetTalk(StoryTalk2));
    // Drops a timer left from an earlier page, which would bring the picture in before this page's
    // 5 seconds are over.
    CancelInvoke("ShowStoryIamge");
    Invoke("ShowStoryIamge", 5, [this] { ShowStoryIamge(); });
}

void NewbieForm::ShowStory3() {
    SetShown(StoryObj, true);
    if (StoryImage) StoryImage->GetGameObject().SetActive(false);
    if (StoryText) StoryText->SetText(GetTalk(StoryTalk3));
    // HideStory does not touch the dim, so the background stays dark when this last page goes.
    SetBg(true);
    CancelInvoke("ShowStoryIamge");
    Invoke("ShowStoryIamge", 2, [this] { ShowStoryIamge(); });
}

// Puts the picture at its start and swings it back and forth without end. The old tween is killed
// first, since two would fight over the position.
void NewbieForm::ShowStoryIamge() {
    if (!StoryImage) return;
    StoryImage->GetGameObject().SetActive(true);
    StoryImage->SetAnchoredPosition(StoryPictureAt);
    if (storyTween) storyTween->Kill();
    storyTween = Engine::Tweens::AnchorPos(*StoryImage, {StoryPictureTo, StoryPictureAt.y}, StoryPictureSeconds)
                     ->SetLoops(-1, Engine::LoopType::Yoyo);
}

// Cancels the timer as well as the tween; a picture timer that fired later would start the swing
// on a hidden page.
void NewbieForm::HideStory() {
    CancelInvoke("ShowStoryIamge");
    if (storyTween) storyTween->Kill();
    storyTween.reset();
    SetShown(StoryObj, false);
}

// ---- Dim and bubbles ----

void NewbieForm::SetBg(bool enable) { SetShown(BgObject, enable); }

bool NewbieForm::Dimmed() const { return BgObject && BgObject->ActiveSelf(); }

// Slides a bubble in from start to stopX in 0.3 seconds at a fixed height. A slide still running
// on it is killed before the jump to the start, or it would keep moving the bubble towards its old
// goal.
void NewbieForm::Slide(TipItem& tip, Engine::Vec3 start, float stopX) {
    tip.GetGameObject().SetActive(true);
    Engine::RectTransform* rect = tip.Rect();
    if (!rect) return;
    Engine::Tweens::Kill(GetWorld(), rect);
    rect->SetAnchoredPosition({start.x, start.y});
    Engine::Tweens::AnchorPos(*rect, {stopX, start.y}, SlideSeconds);
}

void NewbieForm::ShowWitch(const std::string& text) {
    if (!WitchTip) return;
    WitchTip->ShowRaw("witch", "Witch", text);
    Slide(*WitchTip, leftInitPos, WitchStop);
}

// Takes picture and name from the box table. Without the table or the row both are empty, but the
// bubble still appears with its text, so ClickForm can still move on.
void NewbieForm::ShowAnimal(int boxId, const std::string& text) {
    if (!AnimalTip) return;
    auto* tables = TovFramework::Game::DataTable;
    const auto* boxes = tables ? tables->GetDataTable<DRBox>() : nullptr;
    const DRBox* row = boxes ? boxes->GetDataRow(boxId) : nullptr;
    AnimalTip->ShowRaw(row ? row->Image() : std::string(), row ? row->Name() : std::string(), text);
    Slide(*AnimalTip, rightInitPos, AnimalStop);
}

void NewbieForm::HideAnimalTip() {
    if (AnimalTip) AnimalTip->GetGameObject().SetActive(false);
}

void NewbieForm::HideWitchTip() {
    if (WitchTip) WitchTip->GetGameObject().SetActive(false);
}

// A bubble that was not found counts as not shown.
bool NewbieForm::AnimalTipShown() const { return AnimalTip && AnimalTip->GetGameObject().ActiveSelf(); }
bool NewbieForm::WitchTipShown() const { return WitchTip && WitchTip->GetGameObject().ActiveSelf(); }

// Tips are numbered from 1 to 5, and the range is checked before the array is read. Number 0 or 6
// gives false, as does a missing tip.
bool NewbieForm::TipShown(int number) const {
    const Engine::GameObject* tips[] = {Tip_1, Tip_2, Tip_3, Tip_4, Tip_5};
    return number >= 1 && number <= 5 && tips[number - 1] && tips[number - 1]->ActiveSelf();
}

// A missing table or row is logged and gives an empty string, so the caller shows an empty bubble
// or page.
std::string NewbieForm::GetTalk(int talkId) {
    auto* tables = TovFramework::Game::DataTable;
    const auto* talks = tables ? tables->GetDataTable<DRTalk>() : nullptr;
    const DRTalk* row = talks ? talks->GetDataRow(talkId) : nullptr;
    if (!row) {
        Engine::Log::Error("The Talk table has no row " + std::to_string(talkId) + "; the tutorial shows no line.");
        return {};
    }
    return WuiParts::Localised(row->English());
}

// ---- Positions, arrow and hand ----

Engine::Vec3 NewbieForm::GetUIPos(Engine::Vec3 world) const {
    const Engine::Camera* camera = Engine::Camera::Main(GetWorld());
    const Engine::Canvas* canvas = UICanvas();
    if (!camera || !canvas) return {};
    const Engine::Vec3 screen = camera->WorldToScreenPoint(world);
    const Engine::Vec3 local = GetTransform().InverseTransformPoint(canvas->ScreenToWorld(screen.XY()));
    return {local.x, local.y, 0};
}

// A cell off the board, or no board at all, gives the overlay's origin, the same value as a cell
// that really lies there.
Engine::Vec3 NewbieForm::CellPos(int row, int col) const {
    MapManager* board = Registry::MapManager;
    if (!board || !board->Contains(row, col)) return {};
    return GetUIPos(board->TilePos(row, col));
}

void NewbieForm::ShowArrow(int row, int col) { ShowArrow(row, col, ArrowRaise); }

// The offset is in overlay units: a cell at (100, 200) with the usual raise puts the arrow at
// (100, 300). HideArrow runs first to kill the endless jump of the previous target.
void NewbieForm::ShowArrow(int row, int col, Engine::Vec3 offset) {
    if (!ArrowObject) return;
    HideArrow();
    Engine::Transform& arrow = ArrowObject->GetTransform();
    const Engine::Vec3 at = CellPos(row, col) + offset;
    ArrowObject->SetActive(true);
    arrow.SetLocalPosition(at);
    arrowTween = Engine::Tweens::LocalJump(arrow, at, ArrowJump, 1, ArrowJumpSeconds)->SetLoops(-1);
}

// For targets that already have a world position, such as a button on another form. The world
// position is set first and read back as a local one, because the raise and the jump work in local
// units.
void NewbieForm::ShowArrow(Engine::Vec3 world) {
    if (!ArrowObject) return;
    HideArrow();
    Engine::Transform& arrow = ArrowObject->GetTransform();
    ArrowObject->SetActive(true);
    arrow.SetPosition(world);
    const Engine::Vec3 at = arrow.LocalPosition() + ArrowRaise;
    arrow.SetLocalPosition(at);
    arrowTween = Engine::Tweens::LocalJump(arrow, at, ArrowJump, 1, ArrowJumpSeconds)->SetLoops(-1);
}

void NewbieForm::HideArrow() {
    if (!ArrowObject || !ArrowObject->ActiveSelf()) return;
    if (arrowTween) arrowTween->Kill();
    arrowTween.reset();
    ArrowObject->SetActive(false);
}

bool NewbieForm::ArrowShown() const { return ArrowObject && ArrowObject->ActiveSelf(); }

Engine::Vec3 NewbieForm::ArrowAt() const { return ArrowObject ? ArrowObject->GetTransform().LocalPosition() : Engine::Vec3{}; }

// Both ends are lowered by 50, so a drag from (0, 100) to (80, 100) is drawn from (0, 50) to (80,
// 50). The ends are stored even if the hand is missing.
void NewbieForm::HandPath(Engine::Vec3 from, Engine::Vec3 to) {
    HandStart = from + down;
    HandEnd = to + down;
    ShowHand();
}

// Replays the move from HandStart to HandEnd, 1.3 seconds each time. Calling it again restarts the
// hand from the stored ends, and the old tween must go first.
void NewbieForm::ShowHand() {
    if (!HandObject) return;
    if (handTween) handTween->Kill();
    Engine::Transform& hand = HandObject->GetTransform();
    HandObject->SetActive(true);
    hand.SetLocalPosition(HandStart);
    handTween = Engine::Tweens::LocalMove(hand, HandEnd, HandSeconds)->SetLoops(-1);
}

void NewbieForm::HideHand() {
    if (!HandObject || !HandObject->ActiveSelf()) return;
    if (handTween) handTween->Kill();
    handTween.reset();
    HandObject->SetActive(false);
}

bool NewbieForm::HandShown() const { return HandObject && HandObject->ActiveSelf(); }

// When the order form is closed or lacks the button, the arrow is left as it was.
void NewbieForm::PointAtButton(const std::string& path) {
    if (Engine::GameObject* button = FormPart(UIFormId::OrderForm, path)) ShowArrow(button->GetTransform().Position());
}

// ---- The steps' drawings ----

void NewbieForm::MergeKey() {
    SetBg(false);
    SetShown(Tip_1, true);
    const auto& keys = GuideManager::KeyPos;
    HandPath(CellPos(keys[0].first, keys[0].second), CellPos(keys[1].first, keys[1].second));
}

void NewbieForm::Paddy1() {
    SetBg(false);
    const auto& cells = GuideManager::Paddy1;
    HandPath(CellPos(cells[0].first, cells[0].second), CellPos(cells[1].first, cells[1].second));
}

// The given cell is where the drag starts; the goal is the first fixed cell of this step.
void NewbieForm::Paddy2(int row, int col) {
    const auto& cells = GuideManager::Paddy2;
    HandPath(CellPos(row, col), CellPos(cells[0].first, cells[0].second));
}

// The other way round from Paddy2: the drag starts at the fixed cell and ends at the given one.
void NewbieForm::Paddy3(int row, int col) {
    const auto& cell = GuideManager::Paddy3[0];
    HandPath(CellPos(cell.first, cell.second), CellPos(row, col));
}

void NewbieForm::ShowTip2() {
    SetShown(Tip_1, false);
    SetShown(Tip_2, true);
}

void NewbieForm::ClickKey(int row, int col) {
    SetShown(Tip_3, true);
    ShowArrow(row, col);
}

void NewbieForm::HideTip3() { SetShown(Tip_3, false); }

void NewbieForm::UnlockAnimalDone() {
    SetBg(true);
    ShowAnimal(GuideManager::FirstAnimal, GetTalk(1000003));
}

void NewbieForm::MoveWitchDone() {
    SetBg(true);
    ShowWitch(GetTalk(1000004));
}

void NewbieForm::AnimalThank() { ShowAnimal(GuideManager::FirstAnimal, GetTalk(1000005)); }

void NewbieForm::WitchTalk() { ShowWitch(GetTalk(1000006)); }

void NewbieForm::MergeFood() { ShowAnimal(GuideManager::FirstAnimal, GetTalk(1000007)); }

void NewbieForm::ClickPlant(int row, int col) {
    ShowArrow(row, col);
    ShowAnimal(GuideManager::FirstAnimal, GetTalk(1000008));
}

void NewbieForm::CellectFood(int row, int col) {
    ShowArrow(row, col);
    ShowAnimal(GuideManager::FirstAnimal, GetTalk(1000009));
}

void NewbieForm::StartOrder(int row, int col) {
    ShowArrow(row, col);
    ShowAnimal(GuideManager::FirstAnimal, GetTalk(1000010));
}

// Acts only in step OpenOrder, so calls at other times leave the arrow alone. GetOrderReward
// guards itself in the same way with OrderStart.
void NewbieForm::ClickOrder() {
    GuideManager* guide = Guide();
    if (guide && guide->Step() == GuideStep::OpenOrder) PointAtButton(StartButton);
}

void NewbieForm::GetOrderReward() {
    GuideManager* guide = Guide();
    if (guide && guide->Step() == GuideStep::OrderStart) PointAtButton(GetButton);
}

void NewbieForm::ClickAttack(int row, int col) {
    ShowArrow(row, col);
    ShowAnimal(GuideManager::FirstAnimal, GetTalk(1000011));
}

// The animal's bubble goes before the witch speaks. The two wands then hop to their places, with
// jump heights of 50 and 20, if they exist.
void NewbieForm::AttackDone() {
    HideAnimalTip();
    SetBg(true);
    ShowWitch(GetTalk(1000012));
    if (Wand1) {
        Wand1->SetActive(true);
        Engine::Tweens::LocalJump(Wand1->GetTransform(), Wand1To, 50, 1, WandSeconds);
    }
    if (Wand2) {
        Wand2->SetActive(true);
        Engine::Tweens::LocalJump(Wand2->GetTransform(), Wand2To, 20, 1, WandSeconds);
    }
}

void NewbieForm::WitchDefeated() { ShowAnimal(GuideManager::FirstAnimal, GetTalk(1000013)); }

// Flies the wands to the main screen's worker counter, then credits the workers and adds the
// cutting task.
void NewbieForm::ResTask() {
    Engine::GameObject* work = FormPart(UIFormId::MainForm, WorkImage);
    // Runs once per call, since it changes the wallet and adds a task.
    auto done = [this] {
        SetShown(Wand1, false);
        SetShown(Wand2, false);
        if (GameManager* wallet = Registry::GameManager) wallet->GuideWorkDone();
        if (TaskManager* tasks = Registry::TaskManager) {
            tasks->AddMainTask(static_cast<int>(MainTaskType::CutRes), GuideManager::CutResTask, GuideManager::CutResCount);
        }
    };
    bool flying = false;
    for (Engine::GameObject* wand : {Wand1, Wand2}) {
        if (!wand) continue;
        Engine::Transform& t = wand->GetTransform();
        // Stops a hop from AttackDone that may still be running, which would pull the wand away
        // from its flight.
        Engine::Tweens::Kill(t);
        Engine::TweenPtr move = work ? Engine::Tweens::Move(t, work->GetTransform().Position(), WandFlySeconds)
                                     : Engine::Tweens::LocalMove(t, WorkFallback, WandFlySeconds);
        // Only the first wand found carries the callback. Both flights take 1 second, so one
        // callback serves for both, and with Wand1 missing Wand2 carries it.
        if (!flying) move->OnComplete(done);
        flying = true;
    }
    // With no wand to wait for, the credit and the task must still happen, or the tutorial would
    // stall here.
    if (!flying) done();
}

void NewbieForm::ClickRes(int row, int col) {
    ShowAnimal(GuideManager::FirstAnimal, GetTalk(1000014));
    ShowArrow(row, col);
}

// Raised by 150 instead of the usual 100; CutDone goes back to the usual raise.
void NewbieForm::StartCut(int row, int col) { ShowArrow(row, col, CutArrowRaise); }

void NewbieForm::CutDone(int row, int col) { ShowArrow(row, col); }

void NewbieForm::ShowBuild() {
    HideArrow();
    SetBg(true);
}

void NewbieForm::ShowTip4() { SetShown(Tip_4, true); }

// Takes down the bubble and closes the overlay. Unregistering and stopping the tweens is left to
// OnClose.
void NewbieForm::GuideDone() {
    HideAnimalTip();
    Close();
}

}  // namespace Mossvale
