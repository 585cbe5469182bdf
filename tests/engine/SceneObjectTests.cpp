/*
 * Tests scene objects, their components and the JSON templates that build them, inside a running
 * application. HookLog writes its lifecycle hooks into a list owned by the fixture, and the tests
 * compare that list with the expected order after stepping frames. Destruction is looked at twice,
 * right after the call and again after a frame, because lookups change at once and the teardown
 * comes later. Template tests parse text first and instantiate the result into the world, where
 * they inspect the tree.
 */
#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "engine/core/ObjectTemplate.h"

namespace {

// Logs its hooks into a shared list, so order can be checked.
class HookLog : public Engine::Component {
public:
    // Static because the engine creates the components itself, from a type or a registered name,
    // and gives a test no chance to pass a list in. While it is null the hooks run without
    // logging.
    static inline std::vector<std::string>* log = nullptr;
    std::string label = "?";
    // A template without a "label" field leaves the current label as it is, which is "?" on a new
    // component.
    void Configure(const nlohmann::json& fields) override { label = fields.value("label", label); }

protected:
    void Awake() override { Add("awake"); }
    void OnEnable() override { Add("enable"); }
    void Start() override { Add("start"); }
    void Update() override { Add("update"); }
    void OnDisable() override { Add("disable"); }
    void OnDestroy() override { Add("destroy"); }

private:
    void Add(const std::string& what) {
        if (log) log->push_back(label + ":" + what);
    }
};

class SceneObjectTest : public EngineFixture {
protected:
    // The base comes first because it provides the app. Registering the type under a name is what
    // lets templates and AddComponentByName create a HookLog.
    void SetUp() override {
        EngineFixture::SetUp();
        HookLog::log = &log;
        app->Types().Register<HookLog>("HookLog");
    }
    void TearDown() override {
        // The base is torn down while the list is still connected, so hooks that run during that
        // step have somewhere to write. Clearing the pointer afterwards keeps it from outliving
        // the list, which dies with the fixture.
        EngineFixture::TearDown();
        HookLog::log = nullptr;
    }
    std::vector<std::string> log;
};

TEST_F(SceneObjectTest, HooksRunInLifecycleOrder) {
    auto* object = World().CreateObject("a");
    object->AddComponent<HookLog>()->label = "a";
    log.clear();  // Awake and OnEnable ran inside AddComponent, before the label was set
    Frames(1);
    // Start and the first Update fall in the same frame, in that order.
    EXPECT_EQ(log, (std::vector<std::string>{"a:start", "a:update"}));
    log.clear();
    object->SetActive(false);
    // This frame passes while the object is off and adds no update to the list. Switching it back
    // on logs enable alone, without a second awake or start.
    Frames(1);
    object->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"a:disable", "a:enable"}));
}

TEST_F(SceneObjectTest, DestructionWaitsForTheEndOfTheFrame) {
    auto* root = World().CreateObject("Root");
    auto* child = root->CreateChild("Child");
    auto* hook = child->AddComponent<HookLog>();
    hook->label = "c";
    Frames(1);
    log.clear();
    // Destroying the root takes the child with it, and the child's pointer stays usable until the
    // next frame runs.
    World().Destroy(root);
    EXPECT_EQ(World().Find("Root"), nullptr);  // hidden from lookups at once
    EXPECT_TRUE(log.empty());                  // but still alive
    EXPECT_EQ(child->Name(), "Child");
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"c:disable", "c:destroy"}));
    EXPECT_TRUE(World().Roots().empty());
    EXPECT_EQ(World().ComponentCount(), 0u);
}

TEST_F(SceneObjectTest, FindsByPathAndReparentsKeepingWorldPosition) {
    auto* splash = World().CreateObject("Splash");
    auto* progress = splash->CreateChild("ImageProgress");
    auto* image = progress->CreateChild("Image");
    EXPECT_EQ(World().Find("Splash/ImageProgress/Image"), image);
    EXPECT_EQ(splash->Find("ImageProgress/Image"), image);
    EXPECT_EQ(World().Find("Splash/Missing"), nullptr);
    EXPECT_EQ(image->Path(), "Splash/ImageProgress/Image");

    splash->GetTransform().SetLocalPosition({10, 0, 0});
    splash->GetTransform().SetLocalScale({2, 2, 1});
    image->GetTransform().SetLocalPosition({1, 1, 0});
    // The parent's scale applies before its position is added: 10 + 2 * 1 = 12 across and 0 + 2 *
    // 1 = 2 up. ImageProgress keeps its default transform and adds nothing.
    EXPECT_EQ(image->GetTransform().Position(), (Engine::Vec3{12, 2, 0}));
    // The second argument asks to keep the world position, so the image stays at (12, 2) although
    // the parent's offset and scale no longer apply to it.
    image->SetParent(nullptr, true);
    EXPECT_EQ(image->GetTransform().Position(), (Engine::Vec3{12, 2, 0}));
    EXPECT_EQ(World().Find("Image"), image);
    // Splash now hangs under the image, so the next call would make the image its own ancestor. It
    // leaves the tree as it was, with the image still a root.
    splash->SetParent(image);
    image->SetParent(splash);  // would be a cycle: refused
    EXPECT_EQ(image->Parent(), nullptr);
}

TEST_F(SceneObjectTest, TemplatesBuildTheTreeAndConfigureComponentsBeforeTheyWake) {
    const char* text = R"({"name": "Form", "tag": "UI", "layer": 5, "position": [1, 2],
        "components": [{"type": "HookLog", "label": "form"}],
        "children": [{"name": "Panel", "active": false,
                      "children": [{"name": "Bg", "components": [{"type": "HookLog", "label": "bg"}]}]}]})";
    auto parsed = Engine::ObjectTemplate::Parse(text, "Form.json");
    ASSERT_TRUE(parsed);
    auto* form = parsed->Instantiate(World());
    EXPECT_EQ(form->Tag(), "UI");
    EXPECT_EQ(form->Layer(), 5);
    // A position of two numbers leaves z at 0.
    EXPECT_EQ(form->GetTransform().LocalPosition(), (Engine::Vec3{1, 2, 0}));
    auto* bg = form->Find("Panel/Bg");
    ASSERT_NE(bg, nullptr);
    EXPECT_FALSE(bg->ActiveInHierarchy());
    // The label already shows in the awake entry, so the fields were applied before Awake. With a
    // plain AddComponent the label can be set only after that hook has run.
    EXPECT_EQ(log, (std::vector<std::string>{"form:awake", "form:enable"}));  // "bg" sleeps under an inactive panel
    form->Find("Panel")->SetActive(true);
    EXPECT_EQ(log.back(), "bg:enable");
}

TEST_F(SceneObjectTest, BadTemplatesFailWithoutCrashing) {
    struct Case {
        const char* text;
    } cases[] = {{"{\"name\": "}, {"[1, 2]"}, {R"({"name": "A", "components": [{"label": "no type"}]})"}};
    // The three texts are JSON that breaks off, an array where an object is needed, and a
    // component without a type. Parse reports each through an empty result.
    for (const auto& c : cases) EXPECT_FALSE(Engine::ObjectTemplate::Parse(c.text, "bad.json")) << c.text;
    EXPECT_FALSE(Engine::ObjectTemplate::Load((folder / "missing.json").string()));
}

TEST_F(SceneObjectTest, UnknownComponentTypesAreSkipped) {
    auto parsed = Engine::ObjectTemplate::Parse(R"({"name": "A", "components": [{"type": "Nope"}]})", "a.json");
    // A type name that nobody registered passes Parse, unlike a missing one; the component is left
    // out when the object is built.
    ASSERT_TRUE(parsed);
    auto* a = parsed->Instantiate(World());
    EXPECT_TRUE(a->Components().empty());
    EXPECT_NE(a->AddComponentByName("HookLog"), nullptr);
    EXPECT_EQ(a->AddComponentByName("Nope"), nullptr);
}

TEST_F(SceneObjectTest, UnloadingASceneDestroysOnlyItsRoots) {
    auto parsed = Engine::ObjectTemplate::Parse(R"({"name": "Island"})", "island.json");
    ASSERT_TRUE(parsed);
    // Both roots come from one template and share the name Island, so the scene id in the last
    // argument is the one thing that tells them apart.
    parsed->Instantiate(World(), nullptr, 1);
    parsed->Instantiate(World(), nullptr, 6);
    World().UnloadScene(1);
    Frames(1);
    ASSERT_EQ(World().Roots().size(), 1u);
    EXPECT_EQ(World().Roots()[0]->SceneId(), 6);
}

}  // namespace

namespace {

TEST_F(SceneObjectTest, SiblingOrderMovesWithinTheParentAndAmongRoots) {
    auto* panel = World().CreateObject("Panel");
    auto* a = panel->CreateChild("A");
    auto* b = panel->CreateChild("B");
    auto* c = panel->CreateChild("C");
    // The order goes from A, B, C to B, C, A here, then to C, B, A once C is put first.
    a->SetAsLastSibling();
    EXPECT_EQ(a->GetSiblingIndex(), 2);
    EXPECT_EQ(b->GetSiblingIndex(), 0);
    c->SetAsFirstSibling();
    EXPECT_EQ(panel->Children()[0].get(), c);
    // An index past the end means the last place: 99 among three children puts B at 2, giving C,
    // A, B.
    b->SetSiblingIndex(99);
    EXPECT_EQ(panel->Children()[2].get(), b);
    auto* other = World().CreateObject("Other");
    panel->SetAsLastSibling();
    EXPECT_EQ(World().Roots().back().get(), panel);
    EXPECT_EQ(other->GetSiblingIndex(), 0);
}

}  // namespace

namespace {

TEST_F(SceneObjectTest, RootComponentLookupsForgetDestroyedServices) {
    // Asking before a HookLog exists makes sure that an empty answer is not remembered: the lookup
    // after the objects are made must find the first.
    EXPECT_EQ(World().FindRootComponent<HookLog>(), nullptr);
    auto* first = World().CreateObject("First")->AddComponent<HookLog>();
    // This one sits below a root, so it must not be returned by a lookup meant for roots.
    World().CreateObject("Child", World().Find("First"))->AddComponent<HookLog>();
    auto* second = World().CreateObject("Second")->AddComponent<HookLog>();
    EXPECT_EQ(World().FindRootComponent<HookLog>(), first);
    World().Destroy(&first->GetGameObject());
    EXPECT_EQ(World().FindRootComponent<HookLog>(), second);  // at once, before the end of the frame
    Frames(1);
    // Here the component goes and its object stays, while above the whole object went. Both drop
    // out of the lookup without waiting for a frame.
    World().Destroy(second);
    EXPECT_EQ(World().FindRootComponent<HookLog>(), nullptr);
}

}  // namespace
