// The dialogue form: plays a chain of rows of the "Talk" table, one line per
// tap, the speakers' bubbles taking turns left and right. When the chain
// ends it closes, lets the game go on as the last row says (a new key or
// build task, the membership form, the first gift pack, or the held-back
// task forms) and runs the opener's end action.
#pragma once
#include "engine/core/Math.h"
#include "frame/kits/UGuiForm.h"
#include "progression/TalkArgs.h"

namespace Engine {
class RectTransform;
}

namespace Mossvale {

class DRTalk;
class ILuckyManager;
class ITaskManager;
class IUIExtension;
class TipItem;

class TalkForm : public UGuiForm {
public:
    enum class Dir { Left = 0, Right = 1 };

    static constexpr Engine::Vec2 leftInitPos{-620, 250};
    static constexpr Engine::Vec2 rightInitPos{620, 250};
    static constexpr float SlideSeconds = 0.3f;
    static constexpr float LeftStop = -40;
    static constexpr float RightStop = 40;
    static constexpr int WitchRole = 1;
    static constexpr int CatRole = 2;
    static constexpr int SubTalk = 38;
    static constexpr int GiftTalk = 35;

    void OnInit(const std::any& userData) override;
    // Opened with a TalkArgs.
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    // A tap anywhere: the next line.
    void ClickForm();

    // What follows a dialogue whose last row was `lastId`.
    static void EndDispatch(int lastId, ITaskManager& tasks, ILuckyManager& lucky, IUIExtension& ui);

    const DRTalk* CurTalk() const { return curTalk; }
    Dir CurDir() const { return curDir; }
    TipItem* Left() const { return LeftTip; }
    TipItem* Right() const { return RightTip; }

private:
    void ShowTalk();
    void NextTalk();
    void Finish(int lastId);
    TipItem* TipOf(Dir dir) const { return dir == Dir::Left ? LeftTip : RightTip; }
    Engine::RectTransform* RectOf(Dir dir) const { return dir == Dir::Left ? leftRect : rightRect; }
    void PutBack(Dir dir);

    TipItem* LeftTip = nullptr;
    TipItem* RightTip = nullptr;
    const DRTalk* curTalk = nullptr;
    Dir curDir = Dir::Left;
    Engine::RectTransform* leftRect = nullptr;
    Engine::RectTransform* rightRect = nullptr;
    TalkArgs args;
};

}  // namespace Mossvale
