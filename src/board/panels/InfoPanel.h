// The icon bubble over a piece: it bounces, may turn its icon, and a tap on
// it acts on the piece (in the tutorial only where the current lesson says).
// Its parts are the template's children "BgTrans" (a button) and
// "BgTrans/InfoImage". Its endless tweens end with it, as every tween of a
// destroyed object does.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "board/panels/BaseWuiPanel.h"
#include "engine/core/Liveness.h"

namespace Engine {
class Image;
class Sequence;
class Transform;
}  // namespace Engine

namespace Mossvale {

class BoxEntity;

class InfoPanel : public BaseWuiPanel {
public:
    // The tutorial steps at which a bubble answers a tap.
    static constexpr int ClickPlantStep = 16;
    static constexpr int CreateOrderStep = 18;
    static constexpr int CutDoneStep = 28;

    // Shows `image` for `box`; animType 1 turns the icon.
    void SetImage(BoxEntity& box, const std::string& image, int animType);
    void SetAnim(const std::string& image, int animType);
    void Click();
    // Shows `image` for an explore obstacle; a tap runs `tap` while the obstacle is there.
    void SetExplore(Engine::Component& owner, const std::string& image, int animType, std::function<void()> tap);
    // The bubble is free again and acts on nobody.
    void ClearOwner() {
        boxEntity = {};
        exploreOwner = {};
        exploreTap = nullptr;
    }
    Engine::Component* ExploreOwner() const { return exploreOwner.Get(); }

    BoxEntity* Owner() const { return boxEntity.Get(); }
    std::string ImageShown() const;
    bool Turning() const;

protected:
    void Awake() override;

private:
    Engine::Image* InfoImage = nullptr;
    Engine::Transform* BgTrans = nullptr;
    std::shared_ptr<Engine::Sequence> sequence;
    Engine::WeakRef<BoxEntity> boxEntity;
    Engine::WeakRef<Engine::Component> exploreOwner;
    std::function<void()> exploreTap;
};

}  // namespace Mossvale
