// The extra worker offer (form 125), opened by the wallet while no extra
// slot runs: a slot for 15 minutes for an advert or 15 diamonds, for a day
// for 100 diamonds, or for good for the store product "quill_one_work".
// Which of the advert button and the free button shows is the template's.
#pragma once
#include <any>
#include <string>

#include "engine/core/Liveness.h"
#include "frame/kits/UGuiForm.h"

namespace Engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine

namespace Mossvale {

class PurchaseGrants;

class AddWorkForm : public UGuiForm {
public:
    static constexpr int Price = 15;
    static constexpr int OnePrice = 100;
    static constexpr int SlotSeconds = 900;
    static constexpr int PageView = 12;
    static constexpr int AddWorkOffer = 2;
    static constexpr int AddWorkSpend = 7;

    // The permanent slot's grant in the product-grant table, so a purchase
    // delivered after the run that asked for it still gives the slot.
    static void RegisterGrant(PurchaseGrants& grants);

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    bool ClickBgClose() const override { return true; }

    void AdsBtnClick();
    void FreeBtnClick();
    void DiamondBtnClick();
    void OneDayBtnClick();
    void AllDayBtnClick();
    void CloseBtnClick();

    std::string DiamondShown() const { return TextOf(TextDiamond); }
    std::string OneDayShown() const { return TextOf(TextDiamondOne); }
    std::string PriceShown() const { return TextOf(TextPrice); }
    std::string AddOneShown() const { return TextOf(TextAddOne); }
    std::string AddTwoShown() const { return TextOf(TextAddTwo); }
    bool AdsBtnShown() const;
    bool FreeBtnShown() const;

private:
    static std::string TextOf(const Engine::Text* text);
    // Counts the openings, so a late advert or purchase answer closes only
    // the opening that asked.
    int opening = 0;

    Engine::GameObject* AdsBtnObj = nullptr;
    Engine::GameObject* FreeBtnObj = nullptr;
    Engine::Text* TextDiamond = nullptr;
    Engine::GameObject* OneDayObj = nullptr;
    Engine::GameObject* AllDayObj = nullptr;
    Engine::RectTransform* BgTransform = nullptr;
    Engine::Text* TextAddOne = nullptr;
    Engine::Text* TextAddTwo = nullptr;
    Engine::Text* TextDiamondOne = nullptr;
    Engine::Text* TextPrice = nullptr;
};

}  // namespace Mossvale
