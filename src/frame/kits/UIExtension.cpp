/*
 * Opens and finds forms by table id, remembers where reward flights should land, and blends alpha
 * and slider values over time. Form lookups turn the id into a UIForm row and the row's name into
 * an asset name, which the form manager works with; the UIFormId overloads and the tip calls end
 * in the int versions. Flight targets are shared statics held by weak reference. FadeToAlpha and
 * SmoothValue give Blend a reader and a writer, and it stops early once the reader returns false.
 */
#include "frame/kits/UIExtension.h"

#include <cstdint>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "frame/kits/UGuiForm.h"
#include "frame/tables/DRUIForm.h"
#include "tov/core/Game.h"
#include "tov/data/AssetUtility.h"
#include "tov/data/DataTableManager.h"
#include "tov/data/LocalizationManager.h"
#include "tov/ui/UIManager.h"

namespace Mossvale {

using TovFramework::Game;

// Null without the data table service, the table or the row. It isn't logged here, because
// HasUIForm and GetUIForm treat it as a plain no.
const DRUIForm* UIExtension::FindRow(int id) {
    const auto* table = Game::DataTable ? Game::DataTable->GetDataTable<DRUIForm>() : nullptr;
    return table ? table->GetDataRow(id) : nullptr;
}

std::optional<int> UIExtension::OpenUIForm(TovFramework::UIManager& ui, UIFormId id, std::any userData) {
    return OpenUIForm(ui, static_cast<int>(id), std::move(userData));
}

std::optional<int> UIExtension::OpenUIForm(TovFramework::UIManager& ui, int id, std::any userData) {
    const DRUIForm* row = FindRow(id);
    if (!row) {
        Engine::Log::Warning("Form " + std::to_string(id) + " not opened: no UIForm row.");
        return std::nullopt;
    }
    const std::string asset = TovFramework::AssetUtility::GetUIFormAsset(row->AssetName());
    // Loading counts as well as open, so a second request made before the first form appears is
    // dropped too, without a log line.
    if (!row->AllowMultiInstance() && (ui.IsLoadingUIForm(asset) || ui.HasUIForm(asset))) return std::nullopt;
    const int serialId =
        ui.OpenUIForm(asset, row->UIGroupName(), FormAssetPriority, row->PauseCoveredUIForm(), std::move(userData));
    if (serialId == 0) return std::nullopt;
    return serialId;
}

bool UIExtension::HasUIForm(TovFramework::UIManager& ui, UIFormId id, const std::string& groupName) {
    return HasUIForm(ui, static_cast<int>(id), groupName);
}

bool UIExtension::HasUIForm(TovFramework::UIManager& ui, int id, const std::string& groupName) {
    return GetUIForm(ui, id, groupName) != nullptr;
}

UGuiForm* UIExtension::GetUIForm(TovFramework::UIManager& ui, UIFormId id, const std::string& groupName) {
    return GetUIForm(ui, static_cast<int>(id), groupName);
}

UGuiForm* UIExtension::GetUIForm(TovFramework::UIManager& ui, int id, const std::string& groupName) {
    const DRUIForm* row = FindRow(id);
    if (!row) return nullptr;
    const std::string asset = TovFramework::AssetUtility::GetUIFormAsset(row->AssetName());
    if (groupName.empty()) return dynamic_cast<UGuiForm*>(ui.GetUIForm(asset));
    const auto* group = ui.GetUIGroup(groupName);
    if (!group) return nullptr;
    for (auto* form : group->Forms()) {
        // The first form of that asset decides: if it isn't a UGuiForm the cast gives null, and
        // HasUIForm answers false.
        if (form->UIFormAssetName() == asset) return dynamic_cast<UGuiForm*>(form);
    }
    return nullptr;
}

void UIExtension::CloseUIForm(TovFramework::UIManager& ui, UGuiForm& form) { ui.CloseUIForm(&form); }

std::optional<int> UIExtension::OpenTipForm(TovFramework::UIManager& ui, const std::string& key) {
    return OpenTipFormRaw(ui, Game::Localization ? Game::Localization->GetString(key) : key);
}

std::optional<int> UIExtension::OpenTipFormRaw(TovFramework::UIManager& ui, const std::string& text) {
    return OpenUIForm(ui, UIFormId::TipForm, text);
}

std::optional<int> UIExtension::ShowMergeTip(TovFramework::UIManager& ui, int itemId) {
    // A std::any gives its value back only as the exact type stored, so the reader must ask for
    // std::int32_t.
    return OpenUIForm(ui, UIFormId::TipMergeForm, static_cast<std::int32_t>(itemId));
}

void UIExtension::SetGoldEffectPos(const std::vector<Engine::Transform*>& targets) {
    EffectPositions.assign(targets.begin(), targets.end());
}

Engine::Vec3 UIExtension::GetGoldEffectPos(int rewardKind) {
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
    if (rewardKind < 0 || rewardKind >= static_cast<int>(EffectPositions.size())) return {};
    const auto* target = EffectPositions[static_cast<size_t>(rewardKind)].Get();
    return target ? target->Position() : Engine::Vec3{};
}

void UIExtension::SetExploreDropPos(Engine::Transform* target) { ExploreDropPos = target; }

Engine::Vec3 UIExtension::GetExploreDropPos() {
    const Engine::Transform* target = ExploreDropPos.Get();
    return target ? target->Position() : Engine::Vec3{};
}

namespace {

// The functions are taken by value so that they live in the coroutine's frame across waits; `time`
// is only a reference and must outlive the routine.
Engine::Routine Blend(const Engine::Time& time, std::function<bool(float&)> read, std::function<void(float)> write,
                      float target, float seconds) {
    float start = 0;
    if (!read(start)) co_return;
    float elapsed = 0;
    while (elapsed < seconds) {
        co_await Engine::WaitForEndOfFrame{};
        elapsed += time.DeltaTime();
        float now = 0;
        // Only checks that the object is still there: the value read is unused, since each step is
        // worked out from the start value. Going from 0 to 1 over 0.3 s, 0.15 s elapsed writes
        // 0.5.
        if (!read(now)) co_return;
        const float t = seconds > 0 ? std::min(elapsed / seconds, 1.0f) : 1.0f;
        write(start + (target - start) * t);
    }
    // This is the whole job when `seconds` is 0 or less: the loop is skipped and the target is
    // written without waiting for a frame.
    float now = 0;
    if (read(now)) write(target);
}

}  // namespace

Engine::Routine UIExtension::FadeToAlpha(Engine::CanvasGroup& group, float alpha, float seconds) {
    // A weak reference, because the group can be destroyed while the fade waits between frames.
    Engine::WeakRef<Engine::CanvasGroup> ref(&group);
    return Blend(
        group.GetWorld().GetTime(),
        [ref](float& value) {
            auto* g = ref.Get();
            if (g) value = g->Alpha();
            return g != nullptr;
        },
        [ref](float value) {
            if (auto* g = ref.Get()) g->SetAlpha(value);
        },
        alpha, seconds);
}

Engine::Routine UIExtension::SmoothValue(Engine::Slider& slider, float value, float seconds) {
    Engine::WeakRef<Engine::Slider> ref(&slider);
    return Blend(
        slider.GetWorld().GetTime(),
        [ref](float& current) {
            auto* s = ref.Get();
            if (s) current = s->Value();
            return s != nullptr;
        },
        [ref](float next) {
            if (auto* s = ref.Get()) s->SetValue(next);
        },
        value, seconds);
}

Engine::Vec3 UIExtension::GetCenterPosition(const Engine::RectTransform& rect) {
    const Engine::Vec3 local = rect.GetTransform().LocalPosition();
    const Engine::Vec2 size = rect.Size();
    const Engine::Vec2 pivot = rect.Pivot();
    // Size 100 by 40, pivot (0, 1) and local position (10, 20) give the centre (60, 0). Rotation
    // and scale aren't counted.
    return {local.x + size.x * (0.5f - pivot.x), local.y + size.y * (0.5f - pivot.y), 0};
}

}  // namespace Mossvale
