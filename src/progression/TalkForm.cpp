/*
 * Plays a dialogue by following Talk rows from one to the next, with curTalk as the current row
 * and curDir as the side that speaks. OnOpen finds the first row and ShowTalk slides its bubble
 * in; each tap then goes through ClickForm and NextTalk. When no row follows, or the first is
 * missing, Finish clears the state, closes the form, starts what the last row id calls for and
 * runs the opener's callback.
 */
#include "progression/TalkForm.h"

#include <string>
#include <utility>

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "frame/kits/IUIExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIFormId.h"
#include "frame/tables/DRBox.h"
#include "frame/tables/DRTalk.h"
#include "progression/MainTaskType.h"
#include "progression/TaskManager.h"
#include "progression/TipItem.h"
#include "store/LuckyManager.h"
#include "tov/core/Game.h"
#include "tov/data/DataTableManager.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

namespace {

// Null when the table manager, the table or the row is absent, so callers handle all three cases
// alike.
const DRTalk* TalkRow(int id) {
    auto* tables = TovFramework::Game::DataTable;
    const auto* table = tables ? tables->GetDataTable<DRTalk>() : nullptr;
    return table ? table->GetDataRow(id) : nullptr;
}

const DRBox* BoxRow(int id) {
    auto* tables = TovFramework::Game::DataTable;
    const auto* table = tables ? tables->GetDataTable<DRBox>() : nullptr;
    return table ? table->GetDataRow(id) : nullptr;
}

}  // namespace

void TalkForm::OnInit(const std::any& userData) {
    UGuiForm::OnInit(userData);
    Engine::GameObject& root = GetGameObject();
    LeftTip = WuiParts::Get<TipItem>(root, "LeftTip");
    RightTip = WuiParts::Get<TipItem>(root, "RightTip");
    if (LeftTip) leftRect = LeftTip->Rect();
    if (RightTip) rightRect = RightTip->Rect();
    // Only a warning, because the other methods check for missing bubbles and taps can still carry
    // the dialogue to its end.
    if (!LeftTip || !RightTip) Engine::Log::Warning("Form '" + UIFormAssetName() + "' lacks its two speech bubbles.");
    WuiParts::OnClick(root, "Bg", [this] { ClickForm(); });
}

void TalkForm::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    // The pointer form of any_cast gives null for other contents instead of throwing. The default
    // arguments then lead to id 0 and an empty callback.
    const auto* given = std::any_cast<TalkArgs>(&userData);
    args = given ? *given : TalkArgs{};
    curTalk = TalkRow(args.TalkId);
    PutBack(Dir::Left);
    PutBack(Dir::Right);
    if (!curTalk) {
        // A dialogue the table lacks is skipped; the game goes on past it.
        Engine::Log::Error("The Talk table has no row " + std::to_string(args.TalkId) + "; the dialogue is skipped.");
        // The requested id serves as the last one, so a missing row 150 still brings up the key
        // task and the callback still runs.
        Finish(args.TalkId);
        return;
    }
    // The role picks only the opening side; after that the sides alternate with each tap, whoever
    // speaks.
    curDir = curTalk->Role() == WitchRole || curTalk->Role() == CatRole ? Dir::Left : Dir::Right;
    ShowTalk();
}

void TalkForm::OnClose(bool isShutdown, const std::any& userData) {
    // Stops slides still running, so none goes on moving a bubble after the form has closed.
    for (Engine::RectTransform* rect : {leftRect, rightRect}) {
        if (rect) Engine::Tweens::Kill(GetWorld(), rect);
    }
    UGuiForm::OnClose(isShutdown, userData);
}

void TalkForm::PutBack(Dir dir) {
    Engine::RectTransform* rect = RectOf(dir);
    if (!rect) return;
    // The slide must stop before the position is set, or its next step would overwrite it.
    Engine::Tweens::Kill(GetWorld(), rect);
    rect->SetAnchoredPosition(dir == Dir::Left ? leftInitPos : rightInitPos);
}

// Expects curTalk to be set. The slide starts from wherever the bubble is, so PutBack must have
// moved it out first; the left one then travels from x -620 to -40 at height 250.
void TalkForm::ShowTalk() {
    TipItem* shown = TipOf(curDir);
    TipItem* other = TipOf(curDir == Dir::Left ? Dir::Right : Dir::Left);
    if (other) other->GetGameObject().SetActive(false);
    if (!shown) return;
    shown->GetGameObject().SetActive(true);
    if (Engine::RectTransform* rect = RectOf(curDir)) {
        const Engine::Vec2 start = curDir == Dir::Left ? leftInitPos : rightInitPos;
        Engine::Tweens::AnchorPos(*rect, {curDir == Dir::Left ? LeftStop : RightStop, start.y}, SlideSeconds);
    }
    std::string picture = "witch", name = "Witch";
    if (curTalk->Role() == CatRole) {
        picture = "Cat";
        name = "Kitty";
    } else if (curTalk->Role() != WitchRole) {
        // Roles other than 1 and 2 are Box ids. An unknown one leaves picture and name empty, but
        // the line is still shown.
        const DRBox* speaker = BoxRow(curTalk->Role());
        if (!speaker) Engine::Log::Warning("Talk row " + std::to_string(curTalk->Id()) + " names speaker " +
                                           std::to_string(curTalk->Role()) + ", which has no Box row.");
        picture = speaker ? speaker->Image() : std::string();
        name = speaker ? speaker->Name() : std::string();
    }
    shown->ShowRaw(picture, name, WuiParts::Localised(curTalk->English()));
}

void TalkForm::ClickForm() {
    // Finish leaves curTalk null, so a late tap stops here before NextTalk would dereference it.
    if (!curTalk) return;
    PutBack(curDir);
    curDir = curDir == Dir::Left ? Dir::Right : Dir::Left;
    NextTalk();
}

void TalkForm::NextTalk() {
    const int lastId = curTalk->Id();
    const DRTalk* next = curTalk->Next() > 0 ? TalkRow(curTalk->Next()) : nullptr;
    // A broken link ends the dialogue like a normal last row, using the id of the row just shown.
    if (curTalk->Next() > 0 && !next) {
        Engine::Log::Error("Talk row " + std::to_string(lastId) + " goes on to row " + std::to_string(curTalk->Next()) +
                           ", which the table lacks; the dialogue ends there.");
    }
    if (next) {
        curTalk = next;
        ShowTalk();
        return;
    }
    Finish(lastId);
}

void TalkForm::Finish(int lastId) {
    // The arguments move to a local because the callback may open this form again, and OnOpen
    // would then overwrite the member while its function is running.
    TalkArgs ended = std::move(args);
    args.Clear();
    curTalk = nullptr;
    Close();
    IUIExtension ui;
    // Plain base objects receive the calls when a manager is not registered, since EndDispatch
    // takes references.
    ITaskManager baseTasks;
    ILuckyManager baseLucky;
    ITaskManager* tasks = Mossvale::Mossvale::TaskManager;
    ILuckyManager* lucky = Mossvale::Mossvale::LuckyManager;
    EndDispatch(lastId, tasks ? *tasks : baseTasks, lucky ? *lucky : baseLucky, ui);
    if (ended.Callback) ended.Callback();
}

// Chosen by the last row, not the first: ending on 2501 shows a key task, on 12001 a build task.
// Ids 35 and 38 lie below both ranges, so the order of the tests does not matter. Other ids, such
// as 0 or 99, release the main task forms.
void TalkForm::EndDispatch(int lastId, ITaskManager& tasks, ILuckyManager& lucky, IUIExtension& ui) {
    if (lastId >= 100 && lastId <= 9999) {
        tasks.ShowNewTask(static_cast<int>(MainTaskType::Key));
    } else if (lastId >= 10000 && lastId <= 999999) {
        tasks.ShowNewTask(static_cast<int>(MainTaskType::Build));
    } else if (lastId == SubTalk) {
        ui.OpenUIForm(static_cast<int>(UIFormId::SubForm), {});
    } else if (lastId == GiftTalk) {
        lucky.ShowGift(1, true);
    } else {
        tasks.SetCanShowMainTask(true);
    }
}

}  // namespace Mossvale
