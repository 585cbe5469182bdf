/*
 * Ties the presentation layer to an application and runs its share of each frame. Install puts the
 * hub and the tween manager on one root object and adds a draw pass that ends in BuildFrame.
 * Update lays out the UI first, because fingers and pointer events are then resolved against that
 * layout; text editing follows the events, since it asks which object was pressed, and gestures
 * come last. AddLocators lets a script runner ask for screen points and values, looked up in the
 * world at the time of each call.
 */
#include "engine/render/Presentation.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider2D.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CameraDrag.h"
#include "engine/ui/CameraPinch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Engine {

void Presentation::RegisterTypes(TypeRegistry& types) {
    types.Register<Camera>("Camera");
    types.Register<SpriteRenderer>("SpriteRenderer");
    types.Register<PolygonCollider2D>("PolygonCollider2D");
    types.Register<BoxCollider2D>("BoxCollider2D");
    types.Register<RectTransform>("RectTransform");
    types.Register<Canvas>("Canvas");
    types.Register<CanvasScaler>("CanvasScaler");
    types.Register<CanvasGroup>("CanvasGroup");
    types.Register<GraphicRaycaster>("GraphicRaycaster");
    types.Register<RectMask2D>("RectMask2D");
    // A second name for the same component type, so templates may use either.
    types.Register<RectMask2D>("Mask");
    types.Register<Image>("Image");
    types.Register<Text>("Text");
    types.Register<Button>("Button");
    types.Register<Toggle>("Toggle");
    types.Register<ToggleGroup>("ToggleGroup");
    types.Register<Slider>("Slider");
    types.Register<ScrollRect>("ScrollRect");
    types.Register<InputField>("InputField");
    types.Register<PointerListener>("PointerListener");
    types.Register<SkeletonAnimation>("SkeletonAnimation");
    types.Register<ParticleSystem>("ParticleSystem");
    types.Register<CameraDrag>("CameraDrag");
    types.Register<CameraPinch>("CameraPinch");
}

Presentation& Presentation::Install(Application& app) {
    RegisterTypes(app.Types());
    World& world = app.GetWorld();
    // A late install goes on after the warning, but the earlier objects then update before this
    // frame's fingers and events are ready.
    if (!world.Roots().empty()) Log::Warning("presentation installed after scene objects; they update before it");
    GameObject* root = world.CreateObject(RootName);
    auto* hub = root->AddComponent<Presentation>();
    // Update and App use this pointer unchecked, so it is set straight after creation. ScreenSize
    // and SafeArea do without it and fall back to a 540 by 960 screen.
    hub->app = &app;
    hub->art = ArtLibrary(app.Assets().DataRoot() / "Art");
    auto* tweens = root->AddComponent<TweenManager>();
    // This pass and the restart listener hold plain pointers to the two components, so they rely
    // on the root object staying alive; KeepOnRestart sees to that across a restart.
    app.AddDrawPass([hub](DrawList& out) { hub->BuildFrame(out); });
    // The hub outlives a restart of the game; the old run's tweens do not.
    app.KeepOnRestart(*root);
    app.AddRestartListener([tweens] { tweens->KillAll(); });
    return *hub;
}

Presentation* Presentation::Of(const World& world) { return world.FindRootComponent<Presentation>(); }

Vec2 Presentation::ScreenSize() const { return app ? app->GetBackend().ScreenSize() : Vec2{540, 960}; }
Rect Presentation::SafeArea() const {
    if (app) return app->GetBackend().SafeArea();
    const Vec2 s = ScreenSize();
    return {0, 0, s.x, s.y};
}

// Update, BuildFrame and the "ui" locator each call this, so that they work on a layout that
// includes changes made since the last call.
void Presentation::RefreshUi() { ui.Collect(GetWorld(), layers, ScreenSize()); }

// Cheap to call often: while the world's hierarchy version is unchanged the index returns early.
// The reference is to one shared index that a later call may rebuild, so do not hold nodes across
// hierarchy changes.
const SceneIndex& Presentation::Scene() {
    scene.Refresh(GetWorld());
    return scene;
}

void Presentation::Update() {
    RefreshUi();
    const Input& input = app->GetInput();
    fingers.Update(input, app->GetTime().RealtimeSinceStartup(), ui, ScreenSize());
    events.Process(input, ui);
    EditText(input);
    gestures.Dispatch(fingers.All());
}

// Collects the input fields first and acts on them afterwards, so the walk over the shared scene
// index is over before Type or EndEdit runs.
void Presentation::EditText(const Input& input) {
    bool pressed = false;
    for (const auto& t : input.Touches()) pressed = pressed || t.phase == TouchPhase::Began;
    const bool keys = !input.TypedText().empty() || input.GetKeyDown(Key::Backspace) || input.GetKeyDown(Key::Return);
    // Most of the work is the scene search, so a frame with no new touch and no key ends here.
    if (!pressed && !keys) return;
    std::vector<InputField*> fields;
    Scene().ForEachActive([&](const SceneIndex::Node& node, long) {
        // The object remembers whether it has one, so only those that do are searched.
        if (!node.object->GetComponent<InputField>()) return;
        for (const auto& component : node.object->Components()) {
            if (auto* field = dynamic_cast<InputField*>(component.get()); field && !field->IsDestroyed()) fields.push_back(field);
        }
    });
    for (InputField* field : fields) {
        if (!field->IsFocused()) continue;
        // A press anywhere else ends the edit, as does Return.
        if (pressed && events.PressedObject(0) != &field->GetGameObject()) {
            field->EndEdit();
            continue;
        }
        // Text goes in before the keys are handled, so characters that arrive in the same frame as
        // Return still reach the field before the edit ends.
        field->Type(input.TypedText());
        if (input.GetKeyDown(Key::Backspace)) field->Backspace();
        if (input.GetKeyDown(Key::Return)) field->EndEdit();
    }
}

void Presentation::BuildFrame(DrawList& out) {
    // The hub updates ahead of the game's objects, so what they moved since then needs a new
    // layout before drawing.
    RefreshUi();
    // The draw list gets a pointer, not a copy, so the hub must outlive any use of the list.
    out.art = &art;
    builder.Build(Scene(), layers, ScreenSize(), ui, out);
}

// The callbacks hold the application by reference, so it must outlive the runner. They answer
// nullopt for a wrong number of arguments or a missing object or component.
void Presentation::AddLocators(ScriptRunner& runner, Application& app) {
    runner.AddLocator("ui", [&app](const std::vector<std::string>& args) -> std::optional<Vec2> {
        if (args.size() != 1) return std::nullopt;
        Presentation* hub = Of(app.GetWorld());
        GameObject* object = app.GetWorld().Find(args[0]);
        if (!hub || !object || !object->ActiveInHierarchy()) return std::nullopt;
        // A script may ask after changes made outside the frame loop, so the rectangle is brought
        // up to date before its centre is read.
        hub->RefreshUi();
        auto* rect = object->GetComponent<RectTransform>();
        if (!rect) return std::nullopt;
        Canvas* canvas = nullptr;
        // Climbs from the object itself and stops at the first canvas found, so a nested canvas
        // wins over the one around it.
        for (GameObject* o = object; o && !canvas; o = o->Parent()) canvas = o->GetComponent<Canvas>();
        if (!canvas) return std::nullopt;
        return canvas->WorldToScreen(rect->WorldCenter());
    });
    runner.AddProbe("text", [&app](const std::vector<std::string>& args) -> std::optional<std::string> {
        if (args.size() != 1) return std::nullopt;
        GameObject* object = app.GetWorld().Find(args[0]);
        auto* text = object ? object->GetComponent<Text>() : nullptr;
        if (!text) return std::nullopt;
        return text->GetText();
    });
    runner.AddProbe("sprite", [&app](const std::vector<std::string>& args) -> std::optional<std::string> {
        if (args.size() != 1) return std::nullopt;
        GameObject* object = app.GetWorld().Find(args[0]);
        if (!object) return std::nullopt;
        // An object with both components answers with its image's sprite.
        if (auto* image = object->GetComponent<Image>()) return image->Sprite();
        if (auto* sprite = object->GetComponent<SpriteRenderer>()) return sprite->Sprite();
        return std::nullopt;
    });
    runner.AddProbe("position", [&app](const std::vector<std::string>& args) -> std::optional<std::string> {
        if (args.size() != 1) return std::nullopt;
        GameObject* object = app.GetWorld().Find(args[0]);
        if (!object) return std::nullopt;
        const Vec3 p = object->GetTransform().Position();
        char buffer[64];
        // A position of 1.5, -0.25 reads "1.50,-0.25". Very large values are cut at 63 characters
        // and do not overrun the buffer.
        std::snprintf(buffer, sizeof buffer, "%.2f,%.2f", p.x, p.y);
        return std::string(buffer);
    });
    runner.AddLocator("world", [&app](const std::vector<std::string>& args) -> std::optional<Vec2> {
        if (args.size() != 2) return std::nullopt;
        Camera* camera = Camera::Main(app.GetWorld());
        if (!camera) return std::nullopt;
        // stof throws for text that does not start with a number and for values out of range; both
        // become "no answer". Trailing text is ignored, so "1.5x" reads as 1.5.
        try {
            const Vec3 world{std::stof(args[0]), std::stof(args[1]), 0};
            return camera->WorldToScreenPoint(world).XY();
        } catch (const std::exception&) {
            return std::nullopt;
        }
    });
}

}  // namespace Engine
