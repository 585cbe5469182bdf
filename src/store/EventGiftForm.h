// The window that sells the explore gift pack (form 160): the pack's name,
// store price, discount and two rewards with their pictures. It opens with
// the pack record (a GiftBagInfo) and closes at once with anything else. A
// purchase that succeeds records the pack on the map, grants both rewards
// with their flights and closes; one that fails grants nothing and the
// window stays.
#pragma once
#include <any>
#include <optional>
#include <string>

#include "frame/kits/UGuiForm.h"
#include "store/GiftBagInfo.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Mossvale {

class EventGiftForm : public UGuiForm {
public:
    // The page view report is the pack's ID plus this.
    static constexpr int PageView = 24;
    static constexpr const char* GoldPicture = "UI_pic_Gold_7";
    static constexpr const char* DiamondPicture = "UI_pic_Diamonds_7";
    static constexpr const char* EnergyPicture = "UI_icon_power3";

    // The picture of a reward kind or board piece id.
    static std::string RewardSprite(int kindOrId);

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void BuyBtnClick();
    void CloseBtnClick();

    const std::optional<GiftBagInfo>& Info() const { return info; }
    std::string GiftShown() const { return TextOf(GiftText); }
    std::string PriceShown() const { return TextOf(PriceText); }
    std::string PriceOffShown() const { return TextOf(PriceOffText); }
    std::string RewardOneShown() const { return TextOf(RewardNumOne); }
    std::string RewardTwoShown() const { return TextOf(RewardNumTwo); }
    std::string RewardOnePicture() const;
    std::string RewardTwoPicture() const;

private:
    static std::string TextOf(const Engine::Text* text);
    static bool HasPieces(const GiftBagInfo& pack);
    static void ShowReward(Engine::Image* image, Engine::Text* count, const GiftBagInfo::Reward& reward);

    std::optional<GiftBagInfo> info;
    // Counts the openings, so a late purchase answer closes only the opening that asked.
    int opening = 0;
    // This opening's purchase went through; its board pieces leave with the window.
    bool bought = false;

    Engine::Text* GiftText = nullptr;
    Engine::Text* DesText = nullptr;
    Engine::Text* PriceText = nullptr;
    Engine::Text* PriceOffText = nullptr;
    Engine::Text* RewardNumOne = nullptr;
    Engine::Text* RewardNumTwo = nullptr;
    Engine::Image* RewardOneImage = nullptr;
    Engine::Image* RewardTwoImage = nullptr;
};

}  // namespace Mossvale
