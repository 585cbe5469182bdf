// The countdown over a working piece, with its finish-now state: free at
// 30 s or less (a button that ends the work), an advert above that up to
// 30 minutes, and diamonds beyond. Its parts are the template's children
// "TimeText", "FreeBtnObject" (a button), "FreeBtnObject/FreeText" and
// "AdsObject".
#pragma once
#include <functional>
#include <string>

#include "board/panels/BaseWuiPanel.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Mossvale {

class CountPanel : public BaseWuiPanel {
public:
    // The free button's action; the piece sets it to finish its work.
    std::function<void()> DoneAction;

    void Init(int time);
    // Shows `num` seconds left and the finish-now state they call for.
    void SetCount(int num);
    void DoneBtnClick();

    bool IsFree() const { return isFree; }
    bool IsAds() const { return isAds; }
    bool IsDiamond() const { return isDiamond; }
    bool FreeShown() const;
    bool AdsShown() const;
    std::string TimeShown() const;

protected:
    void Awake() override;

private:
    void SetState(bool& flag, bool ads, bool free);

    Engine::Text* TimeText = nullptr;
    Engine::Text* FreeText = nullptr;
    Engine::GameObject* FreeBtnObject = nullptr;
    Engine::GameObject* AdsObject = nullptr;
    bool isAds = false;
    bool isFree = false;
    bool isDiamond = false;
};

}  // namespace Mossvale
