// The main screen's views of the store's and the side modes' offers: the
// timed pack, the activity with its time left, the candy event and its
// gift, and the timed event. Each shows or hides its button; `layer` is the
// form's depth, which their effects sort above.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Mossvale {

// The base of the views: its object shown or hidden, the depth kept, and
// an optional text child "Text".
class MainButtonView : public Engine::Component {
public:
    void Hide();
    bool IsShown() const;
    int Layer() const { return layer; }

protected:
    void ShowAt(int layerValue);
    void SetText(const std::string& value);
    Engine::Text* TextPart();

private:
    int layer = 0;
};

class GiftBtnView : public MainButtonView {
public:
    // Pack 1 has the new-player look, the others the animal look.
    void Show(int giftId, int layerValue);
    void ChangeDepth(int layerValue) { ShowDepth(layerValue); }
    int GiftId() const { return giftId; }

private:
    void ShowDepth(int layerValue);
    int giftId = 0;
};

class ActivityBtnView : public MainButtonView {
public:
    // No activity chosen: the plain look; otherwise its time left ("hh:mm:ss"), every second.
    void Show(int layerValue);

protected:
    void Update() override;

private:
    void ShowLeft();
    float sinceTick = 0;
};

class SugerBtnView : public MainButtonView {
public:
    // "Coming soon" before the candy event starts, no text while it runs.
    void Show(int layerValue);
};

class SugerGiftView : public MainButtonView {
public:
    void Show(int layerValue) { ShowAt(layerValue); }
};

class EventBtnView : public MainButtonView {
public:
    // "Coming soon" before the February event starts, else its days and
    // hours left ("1d 6h"); with a layer, its effects draw just above it.
    void Show(int layerValue);
    void ChangeDepth(int layerValue);
};

}  // namespace Mossvale
