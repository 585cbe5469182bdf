// The managers the main screen reads and drives, each from the registry or,
// when it is not there, its interface's base (which shows and opens nothing).
#pragma once
#include <any>

namespace Mossvale {

class GameManager;
class IActivityManager;
class IDropManager;
class IEventSDKController;
class IGuideManager;
class ILuckyManager;
class IShopManager;
class ISoundExtension;
class ISugerManager;
class IUIExtension;

class MainScreenLinks {
public:
    static GameManager* Wallet();
    static ILuckyManager& Lucky();
    static IShopManager& Shop();
    static ISugerManager& Suger();
    static IActivityManager& Activity();
    static IDropManager& Drops();
    static IGuideManager& Guide();
    static IEventSDKController& Analytics();
    static ISoundExtension& Sound();
    // The sound kit the buttons play through in place of the game's own
    // (a recorder); none restores it.
    static void SetSound(ISoundExtension* value);
    static IUIExtension& UI();
    static bool IsGuide();
    static int Level();
    static int UnlockTile();
    // Opens form `formId` through the form kit; a form not built yet is
    // refused there with one log line.
    static void Open(int formId, std::any userData = {});
    // The toast "Unlock at level" with `level`.
    static void LevelToast(int level);
};

}  // namespace Mossvale
