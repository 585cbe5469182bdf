// The speech bubble of the dialogue form and the tutorial overlay: the
// speaker's head, name and line. Its parts are the children "HeadImage",
// "NameText" and "TipText" of the object it is on.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Mossvale {

class TipItem : public Engine::Component {
public:
    // The head of `picture` (a piece's picture name), the localised name of
    // `nameKey` and the line of `textKey`; the Raw forms take the line as it is.
    void Show(const std::string& picture, const std::string& nameKey, const std::string& textKey);
    void ShowRaw(const std::string& picture, const std::string& nameKey, const std::string& text);
    void ShowTip(const std::string& textKey);
    void ShowTipRaw(const std::string& text);

    Engine::RectTransform* Rect() const { return rect; }
    std::string HeadShown() const;
    std::string NameShown() const;
    std::string TipShown() const;

protected:
    void Awake() override;

private:
    Engine::Image* HeadImage = nullptr;
    Engine::Text* NameText = nullptr;
    Engine::Text* TipText = nullptr;
    Engine::RectTransform* rect = nullptr;
};

}  // namespace Mossvale
