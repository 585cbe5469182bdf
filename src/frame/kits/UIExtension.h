// The one way the game opens a form (by form id, through its "UIForm" row),
// the shared pop-ups built on it (toasts, the merge hint, pointing arrows,
// the explore drop flight), the targets the reward flight flies to, the
// season skins, and the fades and centre sums the forms share.
#pragma once
#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Liveness.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "frame/kits/ArrowTipType.h"
#include "frame/kits/DataTimeType.h"
#include "frame/kits/UIFormId.h"
#include "explore/ObsType.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
class Slider;
}  // namespace Engine
namespace TovFramework { class UIManager; }

namespace Mossvale {

class AtlasComponent;
class DRUIForm;
class IArrowButtons;
class IBoardArrows;
class IExploreArrows;
class MapGrid;
class UGuiForm;

// What the pointing arrows point through; an empty link finds nothing.
struct ArrowLinks {
    MapGrid* grid = nullptr;  // the main board's tiles and their scans
    IBoardArrows* board = nullptr;
    IArrowButtons* buttons = nullptr;
    IExploreArrows* explore = nullptr;
};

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
    // Where explore drop flights land: the target's position, the zero point when none is set.
    static Engine::Vec3 GetExploreDropPos();

    // Points at a main-screen button (through the arrow form) or at a piece
    // (camera glide of 1 s, world arrow for 3 s). False for a kind outside
    // 0..12 or when there is nothing to point at.
    static bool OpenArrowTip(TovFramework::UIManager& ui, const ArrowLinks& links, ArrowTipType kind, int boxId);
    // A world arrow with no time limit over the still-grey palace of that id.
    static bool OpenGrayPalaceArrowTip(const ArrowLinks& links, int boxId);
    // A world arrow for `seconds` over a piece of that id; the camera stays.
    static bool OpenArrowTip(const ArrowLinks& links, int boxId, float seconds);
    // Explore arrows: the explore camera glides there in 1 s first.
    static bool OpenArrowObs(const ArrowLinks& links, int obstacleId, float seconds);
    static bool OpenArrowObs(const ArrowLinks& links, ObsType type, float seconds);
    static bool OpenArrowObsUnlock(const ArrowLinks& links, ObsType type, int index, float seconds);
    static void OpenArrowPosition(const ArrowLinks& links, Engine::Vec3 position, float seconds);

    // The season's banner and bottom bar from the interface atlas; without
    // arguments, the registry's atlas and the wallet's season (none while
    // the atlas is not there).
    static std::optional<std::string> GetHeadSprite(const AtlasComponent& atlas, DataTimeType season);
    static std::optional<std::string> GetBottomSprite(const AtlasComponent& atlas, DataTimeType season);
    static std::optional<std::string> GetHeadSprite();
    static std::optional<std::string> GetBottomSprite();

    // The explore drop flight of a drop's picture to the explore drop target
    // (the zero point when none is set); none when the drop has no picture.
    static std::optional<int> OpenExploreDropForm(TovFramework::UIManager& ui, const ArrowLinks& links,
                                                  const AtlasComponent& atlas, int dropId, int count,
                                                  Engine::Vec3 position, bool world, std::function<void()> endAction);
    static std::optional<int> OpenDropEffectForm(TovFramework::UIManager& ui, const std::string& sprite, int count,
                                                 Engine::Vec3 position, Engine::Vec3 endPosition, bool world,
                                                 std::function<void()> endAction);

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
