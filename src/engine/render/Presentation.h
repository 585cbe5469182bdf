// The presentation hub of one application: a component on the first root
// object "[Presentation]", so it runs before the game's objects each frame.
// Each frame it lays out the canvases, brings the fingers up to date, routes
// pointers to the UI and then reports the fingers to the gesture layer's
// subscribers; its draw pass turns cameras, sprites and
// canvases into the frame's draw list. Scene code reaches it through its
// world (Presentation::Of).
#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/SceneIndex.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FingerEvents.h"
#include "engine/ui/Fingers.h"
#include "engine/ui/UiScene.h"

namespace Engine {

class Application;
class Input;
struct DrawList;
class ScriptRunner;
class TypeRegistry;
class World;

class Presentation final : public Component {
public:
    static constexpr const char* RootName = "[Presentation]";

    // Registers the component types, creates the hub and adds its draw pass.
    // Call once, before any scene object exists. The hub stays when the game
    // restarts; every tween is killed then.
    static Presentation& Install(Application& app);
    static Presentation* Of(const World& world);
    // The type names templates use: "Camera", "SpriteRenderer", "Canvas", ...
    static void RegisterTypes(TypeRegistry& types);
    // Locators "ui Path/To/Object" (the centre of a UI object) and "world X Y"
    // (a world point through the main camera); probes "text PATH", "sprite
    // PATH" and "position PATH" (world x,y to two decimals).
    static void AddLocators(ScriptRunner& runner, Application& app);

    Application& App() const { return *app; }
    Vec2 ScreenSize() const;
    Rect SafeArea() const;
    SortingLayers& Layers() { return layers; }
    EventSystem& Events() { return events; }
    const Fingers& GetFingers() const { return fingers; }
    // The per-finger events, reported each frame after the UI has had the pointers.
    FingerEvents& Gestures() { return gestures; }
    const ArtLibrary& Art() const { return art; }
    ArtLibrary& Art() { return art; }
    // This frame's canvases; Refresh lays them out again (after changes outside the frame loop).
    const UiScene& Ui() const { return ui; }
    void RefreshUi();
    // The cameras, renderers and colliders of the world, as of its current hierarchy.
    const SceneIndex& Scene();

    void BuildFrame(DrawList& out);

protected:
    void Update() override;

private:
    // Typing, Backspace and Return go to the focused text entry.
    void EditText(const Input& input);

    Application* app = nullptr;
    SortingLayers layers;
    EventSystem events;
    Fingers fingers;
    FingerEvents gestures;
    ArtLibrary art;
    SceneIndex scene;
    FrameBuilder builder;
    UiScene ui;
};

}  // namespace Engine
