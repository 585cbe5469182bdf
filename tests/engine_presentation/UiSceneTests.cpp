// The canvases' pass keeps its index of the world between frames, and a
// rebuild copies the subtrees whose shape stayed: after each kind of change
// it collects the same batches as a pass indexed afresh.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "PresentationFixture.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiScene.h"

namespace {

// Everything a pass collects, written out so two passes can be compared.
std::vector<std::string> Read(const Engine::UiScene& scene) {
    std::vector<std::string> out;
    auto write = [&](const char* kind, const std::vector<Engine::UiBatch>& batches) {
        for (const auto& batch : batches) {
            out.push_back(std::string(kind) + " " + batch.canvas->GetGameObject().Name() + " order " +
                          std::to_string(batch.order));
            for (const auto& item : batch.items) {
                out.push_back("  " + item.graphic->GetGameObject().Name() + " at " + std::to_string(item.screen.x) + "," +
                              std::to_string(item.screen.y) + " size " + std::to_string(item.screen.width) + "x" +
                              std::to_string(item.screen.height) + (item.clipped ? " clipped" : ""));
            }
        }
    };
    write("screen", scene.ScreenBatches());
    write("world", scene.WorldBatches());
    return out;
}

class UiSceneTest : public PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        // A root without a canvas, a root canvas with a nested one, and a
        // canvas deep under a root that has none.
        Engine::GameObject* plain = World().CreateObject("Plain");
        for (int i = 0; i < 3; ++i) Picture(*Picture(*plain, "P" + std::to_string(i)), "P" + std::to_string(i) + "x");
        Engine::GameObject* menu = &MakeCanvas("Menu", 2)->GetGameObject();
        for (int i = 0; i < 3; ++i) Picture(*Picture(*menu, "M" + std::to_string(i)), "M" + std::to_string(i) + "x");
        Engine::GameObject* holder = World().CreateObject("Holder");
        Engine::GameObject* deep = holder->CreateChild("Way")->CreateChild("Deep");
        deep->AddComponent<Engine::Canvas>();
        Picture(*deep, "D0");
        Frame();
    }
    // A 40 x 40 picture under `parent`, each one a little further right.
    Engine::GameObject* Picture(Engine::GameObject& parent, const std::string& name) {
        Engine::GameObject* o = parent.CreateChild(name);
        Place(*o, {static_cast<float>(10 * ++made), 5}, {40, 40});
        o->AddComponent<Engine::Image>();
        return o;
    }
    // Collects with the kept pass and checks it against a fresh one.
    void ExpectLikeFresh(const std::string& after) {
        kept.Collect(World(), layers, screen);
        Engine::UiScene fresh;
        fresh.Collect(World(), layers, screen);
        EXPECT_EQ(Read(kept), Read(fresh)) << "after " << after;
    }

    Engine::UiScene kept;
    Engine::SortingLayers layers;
    const Engine::Vec2 screen{540, 960};
    int made = 0;
};

TEST_F(UiSceneTest, AKeptPassCollectsAsAFreshOneAfterEachKindOfChange) {
    ExpectLikeFresh("the first look");
    ASSERT_FALSE(Read(kept).empty());
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"a picture added deep in a canvas", [&] { Picture(*World().Find("Menu/M1/M1x"), "M1y"); }},
        {"a canvas added above pictures", [&] { World().Find("Plain/P1")->AddComponent<Engine::Canvas>(); }},
        {"that canvas destroyed", [&] { World().Destroy(World().Find("Plain/P1")->GetComponent<Engine::Canvas>()); }},
        {"pictures moved into a canvas", [&] { World().Find("Plain/P2")->SetParent(World().Find("Menu/M0")); }},
        {"pictures moved out of it", [&] { World().Find("Menu/M0/P2")->SetParent(World().Find("Plain")); }},
        {"a nested canvas that sorts itself", [&] {
             auto* nested = World().Find("Menu/M2")->AddComponent<Engine::Canvas>();
             nested->SetOverrideSorting(true);
             nested->SetSortingOrder(7);
         }},
        {"siblings reordered", [&] { World().Find("Menu/M2")->SetSiblingIndex(0); }},
        {"roots reordered", [&] { World().Find("Holder")->SetSiblingIndex(0); }},
        {"an object switched off", [&] { World().Find("Menu/M1")->SetActive(false); }},
        {"a picture destroyed", [&] { World().Destroy(World().Find("Menu/M0/M0x")->GetComponent<Engine::Image>()); }},
        {"an object destroyed", [&] { World().Destroy(World().Find("Menu/M0")); }},
        {"the deep canvas's way destroyed", [&] { World().Destroy(World().Find("Holder/Way")); }},
        {"a new root canvas", [&] { Picture(MakeCanvas("Late", 1)->GetGameObject(), "L0"); }},
        {"a picture added at the front", [&] { Picture(*World().Find("Late"), "L9")->SetSiblingIndex(0); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        ExpectLikeFresh(what + " (same frame)");
        Frame();
        ExpectLikeFresh(what);
    }
}

}  // namespace
