// The speed-up offer (form 120), opened with a piece whose timer runs: the
// time left and its price, and finishing now for diamonds or, with half an
// hour or less left, for an advert; a piece other than a growing plant may
// also stop its work. The form holds the piece by a handle and closes by
// itself when the piece leaves the board or its timer ends, so nothing is
// paid or stopped for work that is already over.
#pragma once
#include <any>
#include <cstdint>
#include <string>

#include "engine/core/Liveness.h"
#include "engine/core/Math.h"
#include "frame/kits/UGuiForm.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Mossvale {

class BoxEntity;
class CountDown;

class SpeedForm : public UGuiForm {
public:
    static constexpr int PlantMaxDiamond = 50;
    static constexpr int SpeedUpSpend = 6;
    static constexpr int SpeedUpOffer = 5;
    static constexpr float ButtonY = -85;
    // Longest wait shown as minutes and seconds.
    static constexpr int MinutesOnly = 3600;

    void OnInit(const std::any& userData) override;
    // Opened with the piece as a BoxEntity*; without one, or without a
    // running timer, it closes.
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    bool ClickBgClose() const override { return true; }

    // The piece's countdown reached `time` seconds left.
    void CountDown(std::int32_t time);
    void StopBtnClick();
    void AdsBtnClick();
    void DiamondBtnClick();
    void CloseBtnClick();

    int Diamond() const { return mDiamond; }
    std::string TimeShown() const;
    std::string DiamondShown() const;
    std::string AdsShown() const;
    bool StopBtnShown() const { return Shown(StopBtn); }
    bool DiamondBtnShown() const { return Shown(DiamondBtn); }
    bool AdsBtnShown() const { return Shown(AdsBtn); }
    Engine::Vec2 StopBtnPosition() const { return Position(StopBtn); }
    Engine::Vec2 DiamondBtnPosition() const { return Position(DiamondBtn); }
    Engine::Vec2 AdsBtnPosition() const { return Position(AdsBtn); }

private:
    // The piece the form was opened for, while it is on the board with the
    // same timer running.
    BoxEntity* RunningPiece() const;
    void ShowButtons(bool plantWithCuts, std::int32_t left);
    void Unsubscribe();
    static bool Shown(const Engine::RectTransform* button);
    static Engine::Vec2 Position(const Engine::RectTransform* button);

    Engine::WeakRef<BoxEntity> boxEntity;
    int boxEntityId = 0;
    ::Mossvale::CountDown* subscribed = nullptr;
    bool plant = false;
    // Counts the openings, so an advert that answers after the form closed
    // pays nothing to a later opening.
    int opening = 0;

    Engine::Text* DiamondText = nullptr;
    Engine::Text* TimeText = nullptr;
    Engine::Text* AdsText = nullptr;
    std::int32_t mDiamond = 0;
    Engine::RectTransform* DiamondBtn = nullptr;
    Engine::RectTransform* AdsBtn = nullptr;
    Engine::RectTransform* StopBtn = nullptr;
    Engine::Image* HeadImage = nullptr;
};

}  // namespace Mossvale
