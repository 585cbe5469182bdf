// The one way the game opens a form (by form id, through its "UIForm" row),
// the shared pop-ups built on it (toasts, the merge hint, pointing arrows,
// the explore drop flight), the targets the reward flight flies to, and the
// fades and centre sums the forms share.
#pragma once
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/Liveness.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "frame/UIFormId.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
class Slider;
}  // namespace Engine
namespace TovFramework { class UIManager; }

namespace Mossvale {

class DRUIForm;
class UGuiForm;

class UIExtension {
public:
    static constexpr int FormAssetPriority = 50;

    // The form's serial id; none when the id has no row (logged) or the form
    // is loading or open and its row does not allow several.
    static std::optional<int> OpenUIForm(TovFramework::UIManager& ui, UIFormId id, std::any userData = {});
    static std::optional<int> OpenUIForm(TovFramework::UIManager& ui, int id, std::any userData = {});
    // In that group when a group name is given; false for an id without a
    // row or a group that does not exist.
    static bool HasUIForm(TovFramework::UIManager& ui, UIFormId id, const std::string& groupName = "");
    static bool HasUIForm(TovFramework::UIManager& ui, int id, const std::string& groupName = "");
    static UGuiForm* GetUIForm(TovFramework::UIManager& ui, UIFormId id, const std::string& groupName = "");
    static UGuiForm* GetUIForm(TovFramework::UIManager& ui, int id, const std::string& groupName = "");
    static void CloseUIForm(TovFramework::UIManager& ui, UGuiForm& form);

    // A toast of the key's text in the player's language.
    static std::optional<int> OpenTipForm(TovFramework::UIManager& ui, const std::string& key);
    static std::optional<int> OpenTipFormRaw(TovFramework::UIManager& ui, const std::string& text);
    static std::optional<int> ShowMergeTip(TovFramework::UIManager& ui, int itemId);

    // The reward flight's targets, indexed by reward kind; each main screen
    // sets its own when it opens.
    static void SetGoldEffectPos(const std::vector<Engine::Transform*>& targets);
    // The zero vector when no list is set or that entry is empty or gone.
    static Engine::Vec3 GetGoldEffectPos(int rewardKind);
    static void SetExploreDropPos(Engine::Transform* target);

    // Resumable routines: a linear blend to the target over `seconds`, one
    // step at the end of each frame, the target exactly at the end.
    static Engine::Routine FadeToAlpha(Engine::CanvasGroup& group, float alpha, float seconds);
    static Engine::Routine SmoothValue(Engine::Slider& slider, float value, float seconds);
    // The local position of a rectangle's centre (z = 0).
    static Engine::Vec3 GetCenterPosition(const Engine::RectTransform& rect);

private:
    static const DRUIForm* FindRow(int id);

    static inline std::vector<Engine::WeakRef<Engine::Transform>> EffectPositions;
    static inline Engine::WeakRef<Engine::Transform> ExploreDropPos;
};

}  // namespace Mossvale
