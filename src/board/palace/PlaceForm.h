// The built palace's form while it produces: the palace with its stars and
// experience, the time left, what a production pays and the attack bonus,
// and two ways to finish now: diamonds (at most 30) or, with half an hour
// or less left, an advert. Opened by a tap on a producing palace; it closes
// by its close button, a tap beside its panel, or when the production ends.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Liveness.h"
#include "frame/kits/UGuiForm.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Mossvale {

class CountDown;
class PalaceBoxEntity;
class PalaceReward;

class PlaceForm : public UGuiForm {
public:
    static constexpr int MaxDiamond = 30;
    static constexpr int SpeedUpSpend = 6;
    static constexpr int SpeedUpOffer = 5;
    static constexpr int BuildingPiece = 302;
    static constexpr Engine::Vec2 BuyAlone{0, -73};
    static constexpr Engine::Vec2 BuyBeside{-120, -73};
    static constexpr Engine::Vec2 AdsBeside{120, -73};

    void OnInit(const std::any& userData) override;
    // Opened with the PalaceBoxEntity* whose production runs.
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    bool ClickBgClose() const override { return true; }

    void SetCount(std::int32_t time);
    void ChangeDiamond(std::int32_t time);
    void ChangeAds();
    void BuyBtnClick();
    void AdsBtnClick();
    void CloseBtnClick();

    int Diamond() const { return diamond; }
    int CurTime() const { return curTime; }
    bool IsAds() const { return isAds; }
    bool AdsShown() const;
    bool BuyShown() const;
    Engine::Vec2 BuyBtnPosition() const;
    Engine::Vec2 AdsBtnPosition() const;
    std::string TextOf(const Engine::Text* text) const;
    const Engine::Text* CountShown() const { return CountText; }
    const Engine::Text* DiamondShown() const { return DiamondText; }
    const Engine::Text* ExpShown() const { return ExpText; }
    const Engine::Text* AttackShown() const { return AttackText; }
    const std::vector<PalaceReward*>& RewardCells() const { return Rewards; }
    const std::vector<Engine::Image*>& Stars() const { return StarImages; }

private:
    PalaceBoxEntity* Palace() const { return boxEntity.Get(); }
    CountDown* Count() const;
    void Unsubscribe();

    Engine::Image* CastleImage = nullptr;
    std::vector<Engine::Image*> StarImages;
    Engine::Image* ResImage = nullptr;
    Engine::Image* ProgressImage = nullptr;
    Engine::Text* ExpText = nullptr;
    Engine::Text* CountText = nullptr;
    Engine::Text* DiamondText = nullptr;
    std::vector<PalaceReward*> Rewards;
    Engine::Text* AttackText = nullptr;
    Engine::RectTransform* BuyBtn = nullptr;
    Engine::RectTransform* AdsBtn = nullptr;
    Engine::WeakRef<PalaceBoxEntity> boxEntity;
    CountDown* subscribed = nullptr;
    std::int32_t curTime = 0;
    bool isAds = false;
    std::int32_t diamond = 0;
};

}  // namespace Mossvale
