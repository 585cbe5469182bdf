/*
 * Draws one task as an icon, a progress text and an arrow that wags when the number changes. Init
 * and InitView fill the row, from a task or from another row, and ChangeNum then updates the count
 * against the stored maximum. Index decides whether a click does anything: a negative one marks a
 * row that is only for show. The methods that fill the row bind its parts first, so they may run
 * before Awake.
 */
#include "progression/tasks/TaskView.h"

#include "board/grid/MapManager.h"
#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/kits/ISoundExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIExtension.h"
#include "frame/kits/UIFormId.h"
#include "progression/IGuideManager.h"
#include "progression/GuideManager.h"
#include "progression/MainTaskType.h"
#include "tov/core/Game.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

namespace {

constexpr int PieceIds = 100;  // a task id above this names a piece

}  // namespace

void TaskView::Awake() {
    Bind();
    // Added in Awake and not in Bind, so a row filled earlier reacts to clicks only once it has
    // awoken.
    if (auto* button = GetGameObject().GetComponent<Engine::Button>()) button->OnClick().AddListener([this] { Click(); });
}

void TaskView::Bind() {
    if (bound) return;
    bound = true;
    const Engine::GameObject& root = GetGameObject();
    IconImage = WuiParts::Get<Engine::Image>(root, "IconImage");
    NumText = WuiParts::Get<Engine::Text>(root, "NumText");
    if (Engine::GameObject* arrow = root.Find("ArrowTrans")) ArrowTrans = &arrow->GetTransform();
}

void TaskView::SetIcon(const std::string& sprite) {
    if (!IconImage) return;
    IconImage->SetSprite(sprite);
    IconImage->SetNativeSize();
}

void TaskView::Init(const MainTaskInfo& task, int index) {
    Bind();
    info = task;
    Index = index;
    std::string sprite;
    // An id of 1701 takes its picture from the board; ids up to and including 100 name no piece,
    // and the type picks a fixed icon instead. Types without one leave the name empty.
    if (task.Id > PieceIds) {
        if (const MapManager* board = Mossvale::Mossvale::MapManager) sprite = board->GetPicSprite(task.Id);
    } else if (task.Type == static_cast<int>(MainTaskType::AttackWitch)) {
        sprite = "UI_pic_witch";
    } else if (task.Type == static_cast<int>(MainTaskType::SuperMerge)) {
        sprite = "UI_icon_merge2";
    } else if (task.Type == static_cast<int>(MainTaskType::GetGold)) {
        sprite = "UI_icon_gold";
    }
    SetIcon(sprite);
    // Set before ChangeNum, which writes the text from it: 2 of 5 becomes "2/5".
    numMax = task.Max;
    ChangeNum(task.Num);
    // ChangeNum has just shown the arrow, but a freshly filled row has made no progress to point
    // out.
    if (ArrowTrans) ArrowTrans->GetGameObject().SetActive(false);
}

void TaskView::ChangeNum(int num) {
    Bind();
    if (NumText) NumText->SetText(std::to_string(num) + "/" + std::to_string(numMax));
    if (!ArrowTrans) return;
    ArrowTrans->GetGameObject().SetActive(true);
    // A change during a wag stops the old tween and goes back to the start position, so that
    // repeated changes do not shift the arrow step by step.
    Engine::Tweens::Kill(*ArrowTrans);
    ArrowTrans->SetLocalPosition(posStart);
    Engine::Transform* arrow = ArrowTrans;
    Engine::Tweens::LocalMoveX(*arrow, ArrowWagX, ArrowWagSeconds)
        ->SetLoops(ArrowWags, Engine::LoopType::Yoyo)
        ->OnComplete([arrow] { arrow->GetGameObject().SetActive(false); });
}

void TaskView::ChangeNumNoNum() {
    Bind();
    if (NumText) NumText->SetText("x" + std::to_string(numMax));
}

void TaskView::InitView(const TaskView& other) {
    Bind();
    info = other.info;
    SetIcon(other.Icon());
    numMax = other.numMax;
    ChangeNum(other.info.Num);
    if (ArrowTrans) {
        // The copy is a still picture of the other row, so the wag that ChangeNum began is stopped
        // and the arrow hidden.
        Engine::Tweens::Kill(*ArrowTrans);
        ArrowTrans->GetGameObject().SetActive(false);
    }
    // Makes the copy deaf to clicks, apart from the sound.
    Index = -1;
}

void TaskView::Click() {
    ISoundExtension().PlayUISound(SoundID::UI_Tab);
    const GuideManager* guide = Mossvale::Mossvale::GuideManager;
    // The sound has already played by now; only the opening of the task list is held back, for
    // display rows and while a guide is running.
    if (Index < 0 || (guide ? guide->IsGuide() : IGuideManager().IsGuide())) return;
    if (auto* ui = TovFramework::Game::UI) UIExtension::OpenUIForm(*ui, UIFormId::MainTaskForm);
}

// These readers give an empty string or false when the part is missing.
std::string TaskView::Icon() const { return IconImage ? IconImage->Sprite() : std::string(); }
std::string TaskView::NumShown() const { return NumText ? NumText->GetText() : std::string(); }
bool TaskView::ArrowShown() const { return ArrowTrans && ArrowTrans->GetGameObject().ActiveSelf(); }

}  // namespace Mossvale
