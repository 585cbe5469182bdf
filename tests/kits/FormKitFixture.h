// The form kit's world: the "UIForm" rows, form groups laid out by the
// game's group helper under a screen canvas, and test forms registered by
// type name.
#pragma once
#include <string>

#include "KitFixture.h"
#include "engine/platform/InputEvent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "frame/kits/UGuiForm.h"
#include "frame/kits/UGuiGroupHelper.h"
#include "frame/tables/DRUIForm.h"
#include "tov/data/LocalizationManager.h"

// Builds on the service fixture to give form tests a working interface. The constructor registers
// the two form types, puts a canvas on the manager's root, installs the group helper and only then
// adds the groups. WriteForm writes a template whose component type must be a registered name, and
// Tap plays a touch through the backend. The localisation manager lives on the shared services
// object and is published through Game until the destructor runs.
class PlainForm : public Mossvale::UGuiForm {};
class BgCloseForm : public Mossvale::UGuiForm {
public:
    // Lets a tap on the background close the form; a template can still hold it open with
    // "canClose": false.
    bool ClickBgClose() const override { return true; }
};

class FormKitFixture : public KitFixture {
protected:
    explicit FormKitFixture(bool shippedData = false) : KitFixture(shippedData) {
        auto& types = app->Types();
        types.Register<PlainForm>("PlainForm");
        types.Register<BgCloseForm>("BgCloseForm");
        auto& uiRoot = ui->InstanceRoot();
        uiRoot.AddComponent<Engine::Canvas>();
        uiRoot.AddComponent<Engine::CanvasScaler>();
        // Set before the groups below are added, so that their helpers come from this factory.
        ui->SetGroupHelperFactory(
            [](Engine::GameObject& object) { return object.AddComponent<Mossvale::UGuiGroupHelper>(); });
        // Depth 1 lies under Popup's depth 2, which puts every Popup form above the Default ones.
        ui->AddUIGroup("Default", 1);
        ui->AddUIGroup("Popup", 2);
        localization = host->AddComponent<TovFramework::LocalizationManager>(*resources, *events);
        TovFramework::Game::Localization = localization;
    }
    // Runs before the base destructor destroys the application, so the global pointer does not
    // outlive the manager.
    ~FormKitFixture() override { TovFramework::Game::Localization = nullptr; }

    // A form template under UI/UIForms with a panel and its face.
    void WriteForm(const std::string& name, const std::string& type, const std::string& settings = "",
                   int sortingOrder = 0) {
        // The settings text is spliced in right after the type's closing quote, so it has to begin
        // with a comma, as in ', "openFade": false'. The badge's canvas gets the form's order plus
        // two: 5 gives 7.
        WriteAsset("UI/UIForms/" + name + ".prefab.json", R"({"name": ")" + name + R"(", "components": [
            {"type": "RectTransform"},
            {"type": "Canvas", "sortingOrder": )" + std::to_string(sortingOrder) + R"(},
            {"type": ")" + type + R"(")" + settings + R"(}],
          "children": [{"name": "Panel", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]}, {"type": "Image", "color": "#00000080"}],
            "children": [{"name": "Bg", "components": [{"type": "RectTransform", "sizeDelta": [400, 400]},
                                                      {"type": "Image"}],
              "children": [{"name": "Title", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "Close"}]},
                           {"name": "Badge", "components": [{"type": "RectTransform"},
                                                           {"type": "Canvas", "sortingOrder": )" +
                                 std::to_string(sortingOrder + 2) + R"(}]}]}]}]})");
    }
    // One touch pressed and released at a screen point.
    void Tap(Engine::Vec2 at) {
        // Press and release are injected in separate frames, so the interface sees a touch begin
        // in one update and end in a later one.
        backend->Inject(Engine::TouchEvent{0, at, Engine::TouchPhase::Began});
        Frame();
        backend->Inject(Engine::TouchEvent{0, at, Engine::TouchPhase::Ended});
        Frame();
    }

    TovFramework::LocalizationManager* localization = nullptr;
};
