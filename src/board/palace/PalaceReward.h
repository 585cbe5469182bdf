// One reward cell of the palace forms (and the reward-claim form): its
// picture and its amount. Its parts are the children "RewardImage" and
// "RewardText".
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Mossvale {

class PalaceReward : public Engine::Component {
public:
    // The cells after the fourth show their amount as "x{0}".
    static constexpr int PlainCells = 3;

    // The picture-atlas sprite of a picture name ("UI_pic_" + name).
    void SetImage(const std::string& imageName);
    // That sprite as it is, at its native size.
    void SetSprite(const std::string& sprite);
    void SetNum(int index, int num);

    std::string ImageShown() const;
    std::string NumShown() const;

protected:
    void Awake() override;

private:
    Engine::Image* RewardImage = nullptr;
    Engine::Text* RewardText = nullptr;
};

}  // namespace Mossvale
