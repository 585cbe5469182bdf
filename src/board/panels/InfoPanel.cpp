/*
 * Runs one bubble for either a board piece or an explore owner. SetImage and SetExplore each drop
 * the other kind of owner, then share SetAnim, which restarts the animation. Click tries the
 * explore tap first and otherwise goes to the piece, by way of the tutorial when one is running.
 */
#include "board/panels/InfoPanel.h"

#include "board/pieces/BoxEntity.h"
#include "board/panels/WuiParts.h"
#include "engine/ui/Image.h"
#include "engine/render/Sequence.h"
#include "engine/render/Tweens.h"
#include "progression/GuideManager.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

namespace {

constexpr float BounceHeight = 20;
constexpr float BounceSeconds = 2;
constexpr float TurnSeconds = 1;
constexpr float TurnPause = 1;

}  // namespace

void InfoPanel::Awake() {
    Engine::GameObject& root = GetGameObject();
    InfoImage = WuiParts::Get<Engine::Image>(root, "BgTrans/InfoImage");
    if (Engine::GameObject* bg = root.Find("BgTrans")) BgTrans = &bg->GetTransform();
    WuiParts::OnClick(root, "BgTrans", [this] { Click(); });
}

void InfoPanel::SetImage(BoxEntity& box, const std::string& image, int animType) {
    exploreOwner = {};
    // Click looks at exploreTap first, so a leftover one would swallow the taps meant for this
    // piece.
    exploreTap = nullptr;
    boxEntity = &box;
    SetAnim(image, animType);
}

void InfoPanel::SetExplore(Engine::Component& owner, const std::string& image, int animType, std::function<void()> tap) {
    boxEntity = {};
    exploreOwner = &owner;
    exploreTap = std::move(tap);
    SetAnim(image, animType);
}

void InfoPanel::SetAnim(const std::string& image, int animType) {
    if (BgTrans) {
        // A reused bubble may be stopped in mid-jump, so its position is reset before the new
        // endless jump starts.
        Engine::Tweens::Kill(*BgTrans);
        BgTrans->SetLocalPosition({0, 0, 0});
        Engine::Tweens::LocalJump(*BgTrans, {0, 0, 0}, BounceHeight, 1, BounceSeconds)
            ->SetEase(Engine::Ease::Linear)
            ->SetLoops(-1);
    }
    if (sequence) sequence->Kill();
    sequence.reset();
    if (!InfoImage) return;
    Engine::Transform& icon = InfoImage->GetTransform();
    icon.SetLocalRotation(0);
    InfoImage->SetSprite(image);
    InfoImage->SetNativeSize();
    if (animType != 1) return;
    // Half a turn, a pause, the other half and a pause make a loop of 1 + 1 + 1 + 1 = 4 seconds.
    // It ends at -360, which looks the same as the starting 0, so the repeat shows no jump.
    sequence = Engine::Tweens::NewSequence(GetWorld());
    sequence->Append(Engine::Tweens::LocalRotate(icon, -180, TurnSeconds));
    sequence->AppendInterval(TurnPause);
    sequence->Append(Engine::Tweens::LocalRotate(icon, -360, TurnSeconds));
    sequence->AppendInterval(TurnPause);
    sequence->SetLoops(-1);
}

void InfoPanel::Click() {
    if (exploreTap) {
        if (exploreOwner.Get()) {
            // The tap may clear or reassign this panel's owner, which would destroy exploreTap
            // while it runs; the copy outlives that.
            auto tap = exploreTap;
            tap();
        }
        return;
    }
    BoxEntity* box = boxEntity.Get();
    if (!box) return;
    // A plain IGuideManager stands in when none is set, so the code below needs no null check.
    IGuideManager baseGuide;
    IGuideManager& guide = Mossvale::GuideManager ? *Mossvale::GuideManager : baseGuide;
    if (!guide.IsGuide()) {
        box->Click();
        return;
    }
    // During the tutorial other steps ignore the tap, and the plant step also checks the piece's
    // row and column.
    switch (guide.CurStep()) {
        case CutDoneStep: guide.ShowBuild(*box); break;
        case CreateOrderStep: guide.OpenOrder(*box); break;
        case ClickPlantStep:
            if (guide.ClickRight(box->Row(), box->Col())) guide.ClickPlant(*box);
            break;
        default: break;
    }
}

std::string InfoPanel::ImageShown() const { return InfoImage ? InfoImage->Sprite() : std::string(); }

bool InfoPanel::Turning() const { return sequence && sequence->IsActive(); }

}  // namespace Mossvale
