// The first scene's splash: the privacy tick box with its tip, the start
// button, the four policy buttons, the progress bar and, when start-up
// cannot go on, the error line. The preload procedure drives it.
#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"

namespace Engine { class Button; class GameObject; class Image; }

namespace Mossvale {

class SplashView : public Engine::Component {
public:
    static constexpr const char* PrivacyKey = "PrivcySelect";

    void Configure(const nlohmann::json& fields) override;

    Engine::GameObject* SelectImage() const { return Child(selectImagePath); }
    Engine::Button* RealNameBtn() const;
    Engine::GameObject* TipObject() const { return Child(tipObjectPath); }
    bool IsTicked() const;
    bool IsRealName() const { return isRealName; }

    void SetChannel();
    void SetRealName(bool v);
    void SelectBtnClick();
    void ShowTip();
    // The reason start-up stopped, in the player's language when it can be.
    void ShowError(const std::string& detail);
    // The splash's texts are keys of the built-in dictionary.
    void Localize();

    void UserBtnClick();
    void YingBtnClick();
    void ChildBtnClick();
    void AgeBtnClick();

protected:
    void Start() override;

private:
    Engine::GameObject* Child(const std::string& path) const;
    void Bind(const std::string& path, void (SplashView::*action)());

    std::string selectImagePath = "Privacy/SelectBtn/Select";
    std::string selectBtnPath = "Privacy/SelectBtn";
    std::string realNameBtnPath = "RealNameBtn";
    std::string tipObjectPath = "Privacy/Tip";
    std::string errorPath = "Error";
    std::string progressImagePath = "ImageProgress/Image";
    std::string RealNameSprite = "Btn_Green";
    std::string LoginSprite = "UI_Button_1";
    bool isRealName = false;
};

}  // namespace Mossvale
