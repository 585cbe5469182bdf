/*
 * Fills one task row from its task and redraws it after a tap. Show binds the child parts, stores
 * the form, the task and the claim flag, then sets the picture and description once and leaves
 * counts, stars and reward to ReflashView. A tap hands the task to the form for the claim, and the
 * row then asks the task whether another star is waiting. The form and the task are held as plain
 * pointers, so both must outlive the row's use of them.
 */
#include "explore/tasks/ExploreTaskItem.h"

#include "board/panels/WuiParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "explore/ExploreManager.h"
#include "explore/ExploreMapHelper.h"
#include "explore/tasks/ExploreTask.h"
#include "explore/tasks/ExploreTaskForm.h"
#include "explore/tasks/StarItem.h"
#include "frame/startup/Mossvale.h"
#include "frame/tables/DRObstacle.h"
#include "frame/tables/GameConstant.h"
#include "progression/tasks/TaskForms.h"
#include "tov/core/Game.h"
#include "tov/data/LocalizationManager.h"

namespace Mossvale {

namespace {

// The kinds that show an obstacle row or an item instead of their own icon.
constexpr int ResTask = 10;
constexpr int LevelTask = 11;
// Also the lower bound of a range: ids above it name their own entry in the drop table.
constexpr int ResDropTask = 12;

// Translates the name first and puts it into the translated text. With no dictionary loaded, both
// keys are formatted untranslated.
std::string WithName(const std::string& key, const std::string& nameKey) {
    const auto* dictionary = TovFramework::Game::Localization;
    if (!dictionary) return TovFramework::LocalizationManager::Format(key, {nameKey});
    return dictionary->GetString(key, std::vector<std::string>{dictionary->GetString(nameKey)});
}

}  // namespace

void ExploreTaskItem::Awake() {
    Bind();
    if (auto* button = GetGameObject().GetComponent<Engine::Button>()) button->OnClick().AddListener([this] { Click(); });
}

// Runs once, from whichever of Awake and Show comes first, so a row can be filled before it has
// woken.
void ExploreTaskItem::Bind() {
    if (bound) return;
    bound = true;
    const Engine::GameObject& root = GetGameObject();
    TaskImage = WuiParts::Get<Engine::Image>(root, "TaskImage");
    ProImage = WuiParts::Get<Engine::Image>(root, "ProBg/ProImage");
    DesText = WuiParts::Get<Engine::Text>(root, "DesText");
    ProText = WuiParts::Get<Engine::Text>(root, "ProBg/ProText");
    for (size_t k = 0; k < Stars.size(); ++k) Stars[k] = WuiParts::Get<StarItem>(root, "Stars/Star" + std::to_string(k));
    RewardObj = root.Find("RewardObj");
    RewardImage = WuiParts::Get<Engine::Image>(root, "RewardObj/RewardImage");
    RewardText = WuiParts::Get<Engine::Text>(root, "RewardObj/RewardText");
    GetText = WuiParts::Get<Engine::Text>(root, "RewardObj/GetText");
    BgImage = root.GetComponent<Engine::Image>();
}

void ExploreTaskItem::Show(ExploreTaskForm& form, ExploreTask& shown, bool claim) {
    Bind();
    taskForm = &form;
    task = &shown;
    canClaim = claim;
    ShowKind();
    ReflashView();
}

void ExploreTaskItem::ShowKind() {
    ExploreManager* explore = Mossvale::Mossvale::Explore;
    const ExploreTaskInfo& info = task->Info();
    std::string sprite = info.Image;
    std::string description = WuiParts::Localised(info.Des);
    const ExploreLevelInfo* level = explore ? &explore->CurLevelInfo() : nullptr;
    // Without a level, kinds 10 and 11 match neither branch and keep the picture and description
    // of their own table row.
    if (level && (info.Id == ResTask || info.Id == LevelTask)) {
        const DRObstacle* row = explore->GetObsTable(info.Id == ResTask ? level->ThornId : level->LevelRes);
        sprite = row ? explore->PicSprite(GameConstant::PicName(row->Image())) : std::string();
        description = WithName(info.Des, row ? row->Name() : std::string());
    } else if (info.Id >= ResDropTask) {
        // Kind 12 looks up the level's ThornDrop, while a kind such as 15 looks up drop 15. An id
        // not in the table leaves the picture name empty and formats the description with an empty
        // name.
        const int itemId = info.Id == ResDropTask ? (level ? level->ThornDrop : 0) : info.Id;
        const auto& items = ExploreMapHelper::ObsDrops();
        auto item = items.find(itemId);
        const bool known = item != items.end();
        sprite = known && explore ? explore->LevelSprite(item->second.Image) : std::string();
        description = WithName(info.Des, known ? item->second.Name : std::string());
    }
    TaskForms::ShowNative(TaskImage, sprite);
    if (DesText) DesText->SetText(description);
}

void ExploreTaskItem::ReflashView() {
    if (!task) return;
    const Vector3Int data = task->GetData();
    const int need = task->GetNeed();
    if (ProText) ProText->SetText(std::to_string(data.x) + "/" + std::to_string(need));
    // The cast keeps the fraction: 3 of 4 fills 0.75, where integer division would give 0. A need
    // of 0 shows a full bar instead of dividing by zero.
    if (ProImage) ProImage->SetFillAmount(need > 0 ? static_cast<float>(data.x) / static_cast<float>(need) : 1.0f);
    for (int k = 0; k < static_cast<int>(Stars.size()); ++k) {
        StarItem* star = Stars[static_cast<size_t>(k)];
        if (!star) continue;
        // With Star 2 and one star claimed, star 0 gets its mark, star 1 shows without it and star
        // 2 is hidden. SetDone also switches the star on, so a row reused for another task regains
        // stars hidden earlier.
        if (k < task->Info().Star) {
            star->SetDone(k < data.y);
        } else {
            star->GetGameObject().SetActive(false);
        }
    }
    const bool done = task->AllDone();
    if (RewardObj) RewardObj->SetActive(!done);
    if (!done) {
        if (RewardText) RewardText->SetText(std::to_string(task->CurReward()));
        if (GetText) GetText->SetText(WuiParts::Localised(canClaim ? "Claim" : "Reward"));
    }
    if (BgImage) BgImage->SetSprite(canClaim ? ClaimFrame : WaitFrame);
}

void ExploreTaskItem::Click() {
    if (!canClaim || !task || !taskForm) return;
    taskForm->GetScore(*task, RewardImage);
    // The count may already cover the following threshold too, so the flag is asked for again
    // instead of being cleared. It must be set before ReflashView, which picks the frame and the
    // button text from it.
    canClaim = task->CheckClaim();
    ReflashView();
}

bool ExploreTaskItem::RewardShown() const { return RewardObj && RewardObj->ActiveSelf(); }

int ExploreTaskItem::StarsShown() const {
    int shown = 0;
    for (const StarItem* star : Stars) shown += star && star->GetGameObject().ActiveSelf() ? 1 : 0;
    return shown;
}

int ExploreTaskItem::StarsDone() const {
    int done = 0;
    for (const StarItem* star : Stars) done += star && star->Done() ? 1 : 0;
    return done;
}

}  // namespace Mossvale
