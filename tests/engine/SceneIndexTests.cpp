// The draw pass's index of the world is kept between frames, and a rebuild
// copies the subtrees whose shape stayed: after each kind of change it reads
// the same as an index built afresh.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider2D.h"
#include "engine/render/SceneIndex.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Everything the index answers, written out so two indexes can be compared.
std::vector<std::string> Read(const Engine::SceneIndex& index) {
    std::vector<std::string> out;
    // The lines go out in visiting order, so two indexes read the same when they agree on the
    // order of objects as well as on names and counts. The sequence and the end are written as
    // plain numbers: a node carried over from the last build with either one out of date would
    // differ here even if its name and components were right.
    index.ForEachActive([&](const Engine::SceneIndex::Node& node, long sequence) {
        out.push_back(node.object->Name() + "#" + std::to_string(sequence) + " r" +
                      std::to_string(index.RenderersOf(node).size()) + " c" + std::to_string(index.CamerasOf(node).size()) +
                      " p" + std::to_string(index.CollidersOf(node).size()) + " end" + std::to_string(node.end));
    });
    index.ForEachActiveWithColliders([&](const Engine::SceneIndex::Node& node, long order) {
        out.push_back("collider " + node.object->Name() + "@" + std::to_string(order));
    });
    for (const auto& live : index.LiveRenderers()) out.push_back("live " + live.sprite->GetGameObject().Name());
    out.push_back("cameras " + std::to_string(index.Cameras().size()));
    // An index without a main camera reads as "none", so the missing case can be compared too and
    // the null pointer is not followed.
    const Engine::Camera* main = index.MainCamera();
    out.push_back("main " + (main ? main->GetGameObject().Name() : std::string("none")));
    return out;
}

class SceneIndexTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Builds 21 objects: three roots, three children under each and one grandchild under each
        // child, such as A, A/A0 and A/A0/A0x. The 18 below the roots carry sprites, while the
        // camera and the collider sit under different roots.
        for (const char* name : {"A", "B", "C"}) {
            Engine::GameObject* root = World().CreateObject(name);
            for (int i = 0; i < 3; ++i) {
                Engine::GameObject* child = Sprite(root->CreateChild(std::string(name) + std::to_string(i)));
                Sprite(child->CreateChild(child->Name() + "x"));
            }
        }
        World().Find("A")->AddComponent<Engine::Camera>();
        World().Find("B/B1")->AddComponent<Engine::PolygonCollider2D>();
        Frames(1);
    }
    // Hands its argument back, so creating an object and giving it a sprite fit in one expression.
    static Engine::GameObject* Sprite(Engine::GameObject* object) {
        object->AddComponent<Engine::SpriteRenderer>();
        return object;
    }
    // Refreshes the kept index and checks it against a fresh one.
    void ExpectLikeFresh(const std::string& after) {
        // The kept index still holds what it read before the change, while the fresh one starts
        // empty and has nothing to reuse, so a difference points at the reuse.
        kept.Refresh(World());
        Engine::SceneIndex fresh;
        fresh.Refresh(World());
        EXPECT_EQ(Read(kept), Read(fresh)) << "after " << after;
    }

    Engine::SceneIndex kept;
};

TEST_F(SceneIndexTest, AKeptIndexReadsAsAFreshOneAfterEachKindOfChange) {
    ExpectLikeFresh("the first look");
    // The changes add up and run in this order, and their paths rely on it: B/B0 must become a
    // root before it can be found as plain B0, and it goes under A before B is destroyed, so it
    // outlives that root. A path is looked up when its change runs, not when the list is built.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"a child added deep under one root", [&] { Sprite(World().Find("B/B2/B2x")->CreateChild("B2y")); }},
        {"a component added", [&] { World().Find("C/C0")->AddComponent<Engine::PolygonCollider2D>(); }},
        {"a camera added", [&] { World().Find("C/C1/C1x")->AddComponent<Engine::Camera>(); }},
        {"a subtree moved to another root", [&] { World().Find("A/A1")->SetParent(World().Find("C/C2")); }},
        {"a child made a root", [&] { World().Find("B/B0")->SetParent(nullptr); }},
        {"a root put under another", [&] { World().Find("B0")->SetParent(World().Find("A")); }},
        {"siblings reordered", [&] { World().Find("C/C2")->SetSiblingIndex(0); }},
        {"roots reordered", [&] { World().Find("C")->SetSiblingIndex(0); }},
        {"an object switched off", [&] { World().Find("A/A0")->SetActive(false); }},
        {"an object destroyed", [&] { World().Destroy(World().Find("C/C0")); }},
        {"a component destroyed", [&] { World().Destroy(World().Find("B/B1")->GetComponent<Engine::PolygonCollider2D>()); }},
        {"a root destroyed", [&] { World().Destroy(World().Find("B")); }},
        {"a new root", [&] { Sprite(World().CreateObject("D")); }},
        {"a child added at the front", [&] {
             // A new child joins behind its siblings, so moving it to index 0 shifts the ones
             // already there.
             Engine::GameObject* first = Sprite(World().Find("A")->CreateChild("A9"));
             first->SetSiblingIndex(0);
         }},
    };
    for (const auto& [what, change] : changes) {
        change();
        // The first comparison comes before a frame has passed, when a destroyed object is hidden
        // from lookups but still alive; the second comes after the frame that tears it down.
        ExpectLikeFresh(what + " (same frame)");
        Frames(1);
        ExpectLikeFresh(what);
    }
}

}  // namespace
