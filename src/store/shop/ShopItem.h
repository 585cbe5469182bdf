// One offer cell of a shop page: a picture, a name, an amount and one
// button by kind that shows the price, "Free", an advert or a wait. Its page
// fills it through an Init... operation and a tap on the button runs the
// page's handler (BtnClick). The main, explore and activity shops share it.
// The energy cells keep their state in the price: Free 1 takeable, -1 used
// up; Ads 0 ready, -1 used up, above 0 seconds to wait.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "store/shop/ShopItemType.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Mossvale {

class ShopItem : public Engine::Component {
public:
    using Action = std::function<void()>;
    static constexpr int FlightIcons = 8;
    static constexpr int Kinds = 5;

    void Init(ShopItemType type, int id, int price, ShopItemIndex index, int eventId);
    void InitFreeBox(ShopItemType type, int id, int time, Action callback);
    void InitEnergy(ShopItemType type, int num, int price, Action callback);
    void InitGold(int num, int price);
    void InitDiamond(int index, const std::string& price);
    void InitActivityEnergy(int num, int price, Action callback);
    void InitActivityRes(int id, int price);

    // The wait text of a Time button; a page hands it to a countdown.
    void ChangeTime(int time);
    void SetAdsTime(int time);
    void SetAdsEnergy();
    void SetBtnGrey(bool enable);
    void BtnClick();

    ShopItemType CurType() const { return curType; }
    ShopItemIndex TabIndex() const { return tabIndex; }
    int ItemId() const { return itemId; }
    int ItemPrice() const { return itemPrice; }
    int ItemNum() const { return itemNum; }
    int EventId() const { return eventId; }
    // What a person reads on the cell.
    std::string Name() const;
    std::string Num() const;
    std::string BtnText(ShopItemType type) const;
    std::string Picture() const;
    // The button shown (by kind), and whether it wears the grey look.
    bool BtnShown(ShopItemType type) const;
    bool BtnGrey(ShopItemType type) const;
    // Where rewards fly from: the picture's world position.
    Engine::Vec3 PicturePosition() const;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Bind();
    void SetFields(ShopItemType type, int id, int price, ShopItemIndex index, int num);
    void initById(int id);
    void SetName(const std::string& name);
    void SetNum();
    void SetBtnState();
    void SetText(ShopItemType type, const std::string& text);
    void StopAds();
    Engine::Routine IETime(int leftTime);

    // The taps by page (ShopItemTaps.cpp).
    void ResClick();
    void FoodClick();
    void EnergyClick();
    void GoldClick();
    void DiamondClick();
    void ActivityResClick();
    void ActivityEnergyClick();
    bool BuyWithGold();
    bool BuyWithDiamond();
    void ToBundle();
    void GrantEnergy();
    void RunCallback();

    Engine::Text* NameText = nullptr;
    Engine::Text* NumText = nullptr;
    Engine::Image* Image = nullptr;
    std::array<Engine::Image*, Kinds> BtnObjs{};
    std::array<Engine::Text*, Kinds> BtnTexts{};

    ShopItemType curType = ShopItemType::Free;
    int itemId = 0;
    int itemPrice = 0;
    ShopItemIndex tabIndex = ShopItemIndex::Res;
    int itemNum = 0;
    int eventId = 0;
    Action BuyCallback;
    Engine::RoutineHandle adsCoroutine{};
    bool bound = false;
};

}  // namespace Mossvale
