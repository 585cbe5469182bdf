// The base of every form: its own canvas sorted by form group and depth,
// 0.3 s fades in and out, texts in the main font and the player's language,
// and, for forms that ask for it, a close on a tap beside the form's panel.
#pragma once
#include <any>
#include <string>

#include "engine/core/Routine.h"
#include "tov/ui/UIFormLogic.h"

namespace Engine {
class Camera;
class Canvas;
class CanvasGroup;
}  // namespace Engine

namespace Mossvale {

class UGuiForm : public TovFramework::UIFormLogic {
public:
    static constexpr int DepthFactor = 100;
    static constexpr float FadeTime = 0.3f;

    // The current sorting order of the form's canvas.
    int Depth() const;
    Engine::Canvas* UICanvas() const { return m_CachedCanvas; }
    Engine::Camera* UICamera() const;
    Engine::CanvasGroup* CanvasGroup() const { return m_CanvasGroup; }
    int OriginalDepth() const { return originalDepth; }

    static const std::string& MainFont() { return s_MainFont; }
    // An empty name is ignored.
    static void SetMainFont(const std::string& font);

    // Closes at once: a plain close never fades.
    void Close() { Close(true); }
    void Close(bool ignoreFade);

    // Forms that close on a tap beside their panel answer true.
    virtual bool ClickBgClose() const { return false; }

    // The other steps are the framework's as they are.
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnResume() override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

    // Template settings: "openFade" and "canClose".
    void Configure(const nlohmann::json& fields) override;

protected:
    bool openFade = true;
    bool canClose = true;

private:
    void FadeIn();
    void LocalizeTexts();
    void StretchPanel();
    void AddBackgroundClose();
    Engine::Routine FadeOutAndClose();

    Engine::Canvas* m_CachedCanvas = nullptr;
    Engine::CanvasGroup* m_CanvasGroup = nullptr;
    int originalDepth = 0;

    static inline std::string s_MainFont;
};

}  // namespace Mossvale
