// The tutorial overlay (form 103): the opening story's pages, the speech
// bubbles of the first animal and of the witch, the numbered tips, the hand
// that shows a drag, the arrow that shows a tap, the dimming background and
// the two worker wands. Taps on it go to the tutorial by step. Opened once
// more after the tutorial, with ShowTip5, when the first palace is done.
#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Tween.h"
#include "frame/kits/UGuiForm.h"
#include "progression/GuideStep.h"

namespace Engine {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace Engine

namespace Mossvale {

class TipItem;

class NewbieForm : public UGuiForm {
public:
    static constexpr Engine::Vec3 leftInitPos{-620, 250, 0};
    static constexpr Engine::Vec3 rightInitPos{620, 250, 0};
    static constexpr Engine::Vec3 down{0, -50, 0};
    static constexpr Engine::Vec3 ArrowRaise{0, 100, 0};
    static constexpr Engine::Vec3 CutArrowRaise{0, 150, 0};
    static constexpr float SlideSeconds = 0.3f;
    static constexpr float HandSeconds = 1.3f;
    static constexpr int PalaceTalk = 10000;

    void OnInit(const std::any& userData) override;
    // Opened with a GuideStep: First at start-up, ShowTip5 after the first palace.
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    // Taps.
    void ClickForm();
    void Tip2Click();
    void Tip4Click();
    void Tip5Click();

    // Story pages.
    void ShowStory1();
    void ShowStory2();
    void ShowStory3();
    void ShowStoryIamge();
    void HideStory();

    // Dim, bubbles, arrow and hand.
    void SetBg(bool enable);
    void ShowWitch(const std::string& text);
    void ShowAnimal(int boxId, const std::string& text);
    void ShowAnimalRaw(int boxId, const std::string& text) { ShowAnimal(boxId, text); }
    void HideAnimalTip();
    void HideWitchTip();
    void ShowArrow(int row, int col);
    void ShowArrow(int row, int col, Engine::Vec3 offset);
    void ShowArrow(Engine::Vec3 world);
    void HideArrow();
    void ShowHand();
    void HideHand();

    // The steps' drawings.
    void MergeKey();
    void Paddy1();
    void Paddy2(int row, int col);
    void Paddy3(int row, int col);
    void ShowTip2();
    void ClickKey(int row, int col);
    void HideTip3();
    void UnlockAnimalDone();
    void MoveWitchDone();
    void AnimalThank();
    void WitchTalk();
    void MergeFood();
    void ClickPlant(int row, int col);
    void CellectFood(int row, int col);
    void StartOrder(int row, int col);
    void ClickOrder();
    void GetOrderReward();
    void ClickAttack(int row, int col);
    void AttackDone();
    void WitchDefeated();
    void ResTask();
    void ClickRes(int row, int col);
    void StartCut(int row, int col);
    void CutDone(int row, int col);
    void ShowBuild();
    void ShowTip4();
    void GuideDone();

    // The localised line of a talk row; the key itself when the row is missing.
    static std::string GetTalk(int talkId);
    // A world position in the overlay's own coordinates.
    Engine::Vec3 GetUIPos(Engine::Vec3 world) const;

    GuideStep OpenedWith() const { return guideStep; }
    bool Dimmed() const;
    bool HandShown() const;
    bool ArrowShown() const;
    bool AnimalTipShown() const;
    bool WitchTipShown() const;
    bool TipShown(int number) const;
    TipItem* Witch() const { return WitchTip; }
    TipItem* Animal() const { return AnimalTip; }
    Engine::Vec3 ArrowAt() const;
    Engine::Vec3 HandFrom() const { return HandStart; }
    Engine::Vec3 HandTo() const { return HandEnd; }

private:
    Engine::Vec3 CellPos(int row, int col) const;
    void HandPath(Engine::Vec3 from, Engine::Vec3 to);
    void Slide(TipItem& tip, Engine::Vec3 start, float stopX);
    void PointAtButton(const std::string& path);
    void SetShown(Engine::GameObject* object, bool shown);

    TipItem* WitchTip = nullptr;
    TipItem* AnimalTip = nullptr;
    Engine::GameObject* HandObject = nullptr;
    Engine::GameObject* ArrowObject = nullptr;
    Engine::GameObject* BgObject = nullptr;
    Engine::RectTransform* rectTransform = nullptr;
    Engine::GameObject* Wand1 = nullptr;
    Engine::GameObject* Wand2 = nullptr;
    Engine::GameObject* Tip_1 = nullptr;
    Engine::GameObject* Tip_2 = nullptr;
    Engine::GameObject* Tip_3 = nullptr;
    Engine::GameObject* Tip_4 = nullptr;
    Engine::GameObject* Tip_5 = nullptr;
    Engine::GameObject* StoryObj = nullptr;
    Engine::Text* StoryText = nullptr;
    Engine::RectTransform* StoryImage = nullptr;
    GuideStep guideStep = GuideStep::First;
    Engine::Vec3 HandStart{};
    Engine::Vec3 HandEnd{};
    Engine::TweenPtr handTween;
    Engine::TweenPtr arrowTween;
    Engine::TweenPtr storyTween;
};

}  // namespace Mossvale
