// Ray casts from the camera through a screen point: what is hit, in which
// order, and what the mask and the buffer size leave out.
#include <array>

#include "PresentationFixture.h"
#include "engine/render/Collider2D.h"
#include "engine/render/Physics2D.h"
#include "engine/render/SpriteRenderer.h"

using namespace Engine;

namespace {

// Places boxes and outlines in front of a camera and checks which of them a ray through a screen
// point returns, and in what order. Box() makes the usual target, a collider of 2 x 2 units with a
// sprite whose sorting order settles ties in depth. GetRayIntersectionNonAlloc() fills the
// caller's array and returns the number of hits, so only the entries below that count may be read.
// The cameras have size 5, and the point (270, 480) is the middle of their view.
GameObject* Box(World& world, const std::string& name, Vec3 at, const std::string& tag, int layer = 0,
                int sortingOrder = 0, GameObject* parent = nullptr) {
    GameObject* o = world.CreateObject(name, parent);
    o->GetTransform().SetPosition(at);
    o->SetTag(tag);
    o->SetLayer(layer);
    o->AddComponent<BoxCollider2D>()->SetSize({2, 2});
    o->AddComponent<SpriteRenderer>()->SetSortingOrder(sortingOrder);
    return o;
}

}  // namespace

class RaycastTest : public PresentationFixture {};

TEST_F(RaycastTest, HitsComeNearestFirstThenBySortingThenLaterObject) {
    Camera* camera = MakeCamera({0, 0, -10}, 5);
    // The objects are created out of depth order, so the expected list cannot come from the order
    // of creation.
    Box(World(), "Far", {0, 0, 1}, "Water");
    Box(World(), "Near", {0, 0, -1}, "Box");
    Box(World(), "MidLow", {0, 0, 0}, "Drop", 0, 1);
    Box(World(), "MidHigh", {0, 0, 0}, "ShopBox", 0, 5);
    // Equal to MidHigh in depth and sorting order, so only its later creation puts it in front.
    Box(World(), "MidHighLater", {0, 0, 0}, "Fish", 0, 5);
    std::array<RaycastHit2D, 16> hits;
    const int count = Physics2D::GetRayIntersectionNonAlloc(*camera, {270, 480}, hits);
    // Stops the test on a wrong count, because the loop below reads that many entries and their
    // objects.
    ASSERT_EQ(count, 5);
    const char* expected[] = {"Near", "MidHighLater", "MidHigh", "MidLow", "Far"};
    for (int i = 0; i < count; ++i) EXPECT_EQ(hits[i].Object()->Name(), expected[i]) << i;
    EXPECT_EQ(hits[0].Tag(), "Box");
    EXPECT_NEAR(hits[0].point.x, 0, 1e-4);
}

TEST_F(RaycastTest, MaskSkipsLayersAndTheBufferLimitsTheHits) {
    Camera* camera = MakeCamera({0, 0, -10}, 5);
    // Nearest of the four, so it would come first if the mask did not leave out its layer, 2.
    Box(World(), "Ignored", {0, 0, -2}, "Box", 2);
    Box(World(), "A", {0, 0, -1}, "Box");
    Box(World(), "B", {0, 0, 0}, "Water");
    Box(World(), "C", {0, 0, 1}, "Water");
    // Two places for three boxes that pass the mask: A and B, the nearest, are kept and C is
    // dropped.
    std::array<RaycastHit2D, 2> hits;
    // -5 is every bit set except bit 2, the same as ~(1 << 2).
    const int allButLayer2 = -5;
    const int count = Physics2D::GetRayIntersectionNonAlloc(*camera, {270, 480}, hits, allButLayer2);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(hits[0].Object()->Name(), "A");
    EXPECT_EQ(hits[1].Object()->Name(), "B");
}

TEST_F(RaycastTest, PolygonOutlineAndCameraPositionDecideWhatIsUnderThePoint) {
    // Camera and piece are both at x 10, so the piece appears in the middle of the screen. A ray
    // that ignored the camera's position would miss it.
    Camera* camera = MakeCamera({10, 0, -10}, 5);
    GameObject* piece = World().CreateObject("Piece");
    piece->GetTransform().SetPosition({10, 0, 0});
    piece->SetTag("Box");
    // A diamond: the corners of its bounding box are outside it.
    piece->AddComponent<PolygonCollider2D>()->SetPoints({{-1, 0}, {0, 1}, {1, 0}, {0, -1}});
    std::array<RaycastHit2D, 4> hits;
    const float pixelsPerUnit = 960.0f / 10.0f;
    struct Case {
        Vec2 worldOffset;
        int hits;
    } cases[] = {{{0, 0}, 1}, {{0.45f, 0.45f}, 1}, {{0.8f, 0.8f}, 0}, {{-0.99f, 0}, 1}, {{0, -1.2f}, 0}};
    for (const auto& c : cases) {
        // Turns the offset into pixels from the middle of the screen: 0.45 units are 43.2 pixels,
        // which gives (313.2, 523.2).
        const Vec2 screen{270 + c.worldOffset.x * pixelsPerUnit, 480 + c.worldOffset.y * pixelsPerUnit};
        EXPECT_EQ(Physics2D::GetRayIntersectionNonAlloc(*camera, screen, hits), c.hits)
            << c.worldOffset.x << "," << c.worldOffset.y;
    }
}

TEST_F(RaycastTest, TheHitObjectLeadsToAComponentOnAParent) {
    Camera* camera = MakeCamera({0, 0, -10}, 5);
    GameObject* portal = World().CreateObject("Portal");
    // Portal has a sprite but no collider, so the ray can hit only its child Gate.
    auto* marker = portal->AddComponent<SpriteRenderer>();
    Box(World(), "Gate", {0, 0, 0}, "Fish", 0, 0, portal);
    std::array<RaycastHit2D, 4> hits;
    ASSERT_EQ(Physics2D::GetRayIntersectionNonAlloc(*camera, {270, 480}, hits), 1);
    EXPECT_EQ(hits[0].Object()->Parent()->GetComponent<SpriteRenderer>(), marker);
    // The search upwards begins at the object itself. Gate has a sprite of its own, so that one is
    // returned and not Portal's; to reach the parent's, start from Parent().
    EXPECT_EQ(hits[0].Object()->GetComponentInParent<SpriteRenderer>(), hits[0].Object()->GetComponent<SpriteRenderer>());
}

TEST_F(RaycastTest, InactiveObjectsAndDisabledCollidersAreNotHit) {
    Camera* camera = MakeCamera({0, 0, -10}, 5);
    // Two ways to be left out: Hidden is inactive as a whole, while Off stays active with its
    // sprite and has just its collider disabled.
    Box(World(), "Hidden", {0, 0, 0}, "Box")->SetActive(false);
    Box(World(), "Off", {0, 0, 0}, "Box")->GetComponent<BoxCollider2D>()->SetEnabled(false);
    std::array<RaycastHit2D, 4> hits;
    EXPECT_EQ(Physics2D::GetRayIntersectionNonAlloc(*camera, {270, 480}, hits), 0);
}
