// Pointing arrows at buttons, pieces, palaces and explore obstacles, the
// reward-flight targets, the season skins and the explore drop flight.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "FormKitFixture.h"
#include "board/BoardTestKit.h"
#include "board/grid/IBoardArrows.h"
#include "explore/DropEffectArgs.h"
#include "explore/IExploreArrows.h"
#include "frame/kits/AtlasComponent.h"
#include "frame/kits/SoundID.h"
#include "frame/kits/UIExtension.h"
#include "progression/ArrowTipArgs.h"
#include "progression/IArrowButtons.h"
#include "frame/startup/Mossvale.h"

using namespace Mossvale;
using BoardTest::GridKit;

namespace {

// Keeps every camera glide and arrow the board was asked for.
class RecordingBoard final : public IBoardArrows {
public:
    // Keeps the piece by address, so the tests check that the arrow points at that very piece and
    // not at another with the same id.
    struct Arrow {
        const BoxEntity* box;
        Engine::Vec3 offset;
        float seconds;
    };
    void CameraMoveTo(Engine::Vec3 pos, float seconds) override { moves.push_back({pos, seconds}); }
    void ShowArrowPanel(BoxEntity& box, Engine::Vec3 offset, float seconds) override {
        arrows.push_back({&box, offset, seconds});
    }
    // Position and offset are stored as their sum, which is where the arrow ends up: {4, 5, 0}
    // raised by {0, 1, 0} is kept as {4, 6, 0}.
    void ShowArrowExplore(Engine::Vec3 boxPos, Engine::Vec3 offset, float seconds) override {
        exploreArrows.push_back({boxPos + offset, seconds});
    }
    // Answers for one id, and with null until a test has set the piece, so an unknown id and a
    // missing palace look alike to the caller.
    BoxEntity* GetGrayPalace(int id) const override { return id == 1701 ? palace : nullptr; }
    BoxEntity* GetAnimalEntity(int id) const override { return id == 1101 ? animal : nullptr; }

    std::vector<std::pair<Engine::Vec3, float>> moves;
    std::vector<Arrow> arrows;
    std::vector<std::pair<Engine::Vec3, float>> exploreArrows;
    BoxEntity* palace = nullptr;
    BoxEntity* animal = nullptr;
};

// Places the shop and energy buttons and no others, so that a kind such as Order has nothing to
// point at.
class Buttons final : public IArrowButtons {
public:
    std::optional<Engine::Vec3> ShopBtnPos() const override { return Engine::Vec3{100, 50, 0}; }
    std::optional<Engine::Vec3> AddEnergyBtnPos() const override { return Engine::Vec3{300, 900, 0}; }
};

class Explore final : public IExploreArrows {
public:
    void MoveCamera(Engine::Vec3 position, float seconds) override { moves.push_back({position, seconds}); }
    std::optional<Engine::Vec3> GetOneObsEntity(int id) const override {
        return id == 1001 ? std::optional(Engine::Vec3{4, 5, 0}) : std::nullopt;
    }
    std::optional<Engine::Vec3> GetTypeObsEntityUnlock(ObsType type) const override {
        return type == ObsType::Thorn ? std::optional(Engine::Vec3{1, 1, 0}) : std::nullopt;
    }
    // Ignores the type, so success hangs on the index alone.
    std::optional<Engine::Vec3> GetTypeObsEntityUnlockIndex(ObsType, int index) const override {
        return index == 3 ? std::optional(Engine::Vec3{3, 3, 0}) : std::nullopt;
    }
    std::optional<std::string> ObsDropImage(int dropId) const override {
        return dropId == 90101 ? std::optional<std::string>("Drop_Wood") : std::nullopt;
    }
    std::vector<std::pair<Engine::Vec3, float>> moves;
};

// Remembers what each open was given.
std::vector<std::any>* openedWith = nullptr;
// The form kit creates this form by its type name, so a test cannot hand it a list. It writes
// through the openedWith pointer instead, and stays silent while that is null.
class ArgsForm : public UGuiForm {
public:
    void OnOpen(const std::any& userData) override {
        UGuiForm::OnOpen(userData);
        if (openedWith) openedWith->push_back(userData);
    }
};

class ArrowTest : public FormKitFixture {
protected:
    // Both form assets are written with ArgsForm as their type, so opening either one records its
    // arguments in place of showing a real form. The type is registered before anything can open
    // it.
    ArrowTest() {
        openedWith = &opened;
        app->Types().Register<ArgsForm>("ArgsForm");
        Table<DRUIForm>("\t123\t\tArrowTipForm\tPopup\tFalse\tFalse\n\t155\t\tExploreDropForm\tPopup\tTrue\tFalse\n");
        WriteForm("ArrowTipForm", "ArgsForm");
        WriteForm("ExploreDropForm", "ArgsForm");
        // The links point at members of this fixture, which outlive each test body. Tests may
        // therefore change the board, as with its animal and palace, after the links are made.
        links = {&kit.grid, &board, &buttons, &explore};
    }
    // The list dies with the fixture, so the pointer is cleared to keep a later form from writing
    // into it.
    ~ArrowTest() override { openedWith = nullptr; }

    bool Arrow(ArrowTipType kind, int boxId) { return UIExtension::OpenArrowTip(*ui, links, kind, boxId); }

    GridKit kit;
    RecordingBoard board;
    Buttons buttons;
    Explore explore;
    ArrowLinks links;
    std::vector<std::any> opened;
};

TEST_F(ArrowTest, KindsOutsideTheTableAnswerFalseAndDoNothing) {
    // A piece with the asked id stands on the board, so a refusal can only come from the kind.
    kit.Place(10, 10, 4001, BoxType::Resource);
    for (int kind : {13, 20, -1}) {
        EXPECT_FALSE(Arrow(static_cast<ArrowTipType>(kind), 4001)) << kind;
    }
    // A form opens on a later frame, so the empty list below means something only after the loop
    // has turned.
    Frames(2);
    EXPECT_TRUE(board.moves.empty());
    EXPECT_TRUE(board.arrows.empty());
    EXPECT_TRUE(opened.empty());
}

TEST_F(ArrowTest, BoardKindsGlideToTheirPieceAndPointAtItForThreeSeconds) {
    auto* wood = kit.Place(5, 6, 4101, BoxType::Resource);
    auto* chest = kit.Place(7, 7, 20001, BoxType::TreasureBox);
    auto* gold = kit.Place(8, 8, 22001, BoxType::Money);
    auto* house = kit.Place(9, 9, 3102, BoxType::Building);
    auto* corn = kit.Place(11, 4, 2104, BoxType::Plant, 0, 2);
    auto* key = kit.Place(12, 3, 5101, BoxType::Key);
    kit.Place(13, 3, 5102, BoxType::Key, -1);  // still locked under its cloud
    struct Case {
        ArrowTipType kind;
        int boxId;
        const BoxEntity* target;
    };
    // An id of 0 takes a piece that suits the kind. The asked id need not be the piece's own: Res
    // with 4099 or 4100 still finds 4101, while 4098 finds none, and Food with 2501 finds the corn
    // 2104. Key 5102 is on the board but locked, so it gives no arrow.
    const std::vector<Case> cases = {
        {ArrowTipType::Res, 0, wood},          {ArrowTipType::Res, 4099, wood},
        {ArrowTipType::Res, 4100, wood},       {ArrowTipType::Treasure, 0, chest},
        {ArrowTipType::Gold, 0, gold},         {ArrowTipType::Merge, 0, house},
        {ArrowTipType::Food, 2501, corn},      {ArrowTipType::Food, 0, corn},
        {ArrowTipType::Key, 5101, key},        {ArrowTipType::Build, 3102, house},
        {ArrowTipType::Key, 5102, nullptr},    {ArrowTipType::Attack, 0, nullptr},
        {ArrowTipType::Res, 4098, nullptr},    {ArrowTipType::Plant, 9999, nullptr},
    };
    for (const auto& c : cases) {
        // Both lists are emptied for each case, so the sizes below count one request.
        board.moves.clear();
        board.arrows.clear();
        const bool shown = Arrow(c.kind, c.boxId);
        const std::string what = std::to_string(static_cast<int>(c.kind)) + " " + std::to_string(c.boxId);
        EXPECT_EQ(shown, c.target != nullptr) << what;
        // A kind without a target must answer false and leave no arrow behind. Camera moves are
        // not checked for it.
        if (!c.target) {
            EXPECT_TRUE(board.arrows.empty()) << what;
            continue;
        }
        ASSERT_EQ(board.arrows.size(), 1u) << what;
        EXPECT_EQ(board.arrows[0].box, c.target) << what;
        EXPECT_EQ(board.arrows[0].offset, (Engine::Vec3{0, 1, 0})) << what;
        EXPECT_FLOAT_EQ(board.arrows[0].seconds, 3) << what;
        ASSERT_EQ(board.moves.size(), 1u) << what;
        // The glide takes one second, while the arrow stays for three.
        EXPECT_FLOAT_EQ(board.moves[0].second, 1) << what;
    }
}

TEST_F(ArrowTest, TheAnimalArrowFindsTheAnimalItselfAndTheOtherArrowsTheirOwnOffsets) {
    // Both pieces carry the same -1 state that hides the locked key in the test above. They are
    // found all the same, because animals and grey palaces are asked from the board by their own
    // lookups.
    board.animal = kit.Place(20, 10, 1101, BoxType::Animal, -1);
    board.palace = kit.Place(21, 10, 1701, BoxType::Palace, -1);
    EXPECT_TRUE(Arrow(ArrowTipType::Animal, 1101));
    EXPECT_FALSE(Arrow(ArrowTipType::Animal, 1102));
    EXPECT_TRUE(UIExtension::OpenGrayPalaceArrowTip(links, 1701));
    EXPECT_FALSE(UIExtension::OpenGrayPalaceArrowTip(links, 2701));
    auto* key = kit.Place(22, 10, 2501, BoxType::Key);
    const auto movesBefore = board.moves.size();
    // This overload takes no form kit and uses the caller's time, here four seconds.
    EXPECT_TRUE(UIExtension::OpenArrowTip(links, 2501, 4));
    EXPECT_EQ(board.moves.size(), movesBefore) << "this arrow leaves the camera where it is";
    // Six requests give three arrows: 1102 and 2701 find nothing and add none, and the others
    // appear in the order they were asked for, with the animal first, then the palace and the key.
    ASSERT_EQ(board.arrows.size(), 3u);
    EXPECT_EQ(board.arrows[0].box, board.animal);
    EXPECT_EQ(board.arrows[1].box, board.palace);
    EXPECT_EQ(board.arrows[1].offset, (Engine::Vec3{1, 2, 0}));
    EXPECT_LT(board.arrows[1].seconds, 0) << "no time limit";
    EXPECT_EQ(board.arrows[2].box, key);
    EXPECT_FLOAT_EQ(board.arrows[2].seconds, 4);
}

TEST_F(ArrowTest, ButtonKindsOpenTheArrowFormPointingDownOrUpAndHidingByThemselves) {
    EXPECT_TRUE(Arrow(ArrowTipType::Shop, 0));
    Frames(2);
    // The first arrow is closed before the next request, so the energy button gets an opening of
    // its own and leaves a second record.
    UIExtension::GetUIForm(*ui, UIFormId::ArrowTipForm)->Close();
    EXPECT_TRUE(Arrow(ArrowTipType::Energy, 0));
    Frames(2);
    EXPECT_FALSE(Arrow(ArrowTipType::Order, 0)) << "no order button on this screen";
    ASSERT_EQ(opened.size(), 2u);
    // any_cast throws unless the stored type matches exactly, so this also checks that the form is
    // handed an ArrowTipArgs.
    const auto shop = std::any_cast<ArrowTipArgs>(opened[0]);
    EXPECT_EQ(shop.Position, (Engine::Vec3{100, 50, 0}));
    EXPECT_FALSE(shop.IsUp);
    EXPECT_TRUE(shop.AutoHide);
    EXPECT_TRUE(std::any_cast<ArrowTipArgs>(opened[1]).IsUp);
    // Empty links offer no buttons to ask, and the request must answer false without touching
    // them.
    EXPECT_FALSE(UIExtension::OpenArrowTip(*ui, ArrowLinks{}, ArrowTipType::Shop, 0));
}

TEST_F(ArrowTest, ExploreArrowsGlideTheExploreCameraAndPointOnlyAtWhatIsFound) {
    EXPECT_TRUE(UIExtension::OpenArrowObs(links, 1001, 3));
    EXPECT_FALSE(UIExtension::OpenArrowObs(links, 1002, 3));
    EXPECT_FALSE(UIExtension::OpenArrowObs(links, ObsType::Bridge, 3));
    EXPECT_TRUE(UIExtension::OpenArrowObsUnlock(links, ObsType::Thorn, 0, 2));
    EXPECT_TRUE(UIExtension::OpenArrowObsUnlock(links, ObsType::Thorn, 3, 2));
    // An index that finds nothing does not fall back to the type, which would have found a Thorn.
    EXPECT_FALSE(UIExtension::OpenArrowObsUnlock(links, ObsType::Thorn, 4, 2));
    UIExtension::OpenArrowPosition(links, {9, 9, 0}, 5);
    // Four of the seven requests find a place: obstacle 1001, Thorn by type, Thorn by index and
    // the bare position. The failed ones move no camera.
    ASSERT_EQ(explore.moves.size(), 4u);
    EXPECT_EQ(explore.moves[0], (std::pair<Engine::Vec3, float>{{4, 5, 0}, 1}));
    ASSERT_EQ(board.exploreArrows.size(), 4u);
    EXPECT_EQ(board.exploreArrows[0], (std::pair<Engine::Vec3, float>{{4, 6, 0}, 3}));
    // A bare position is pointed at as given, without the lift of one that obstacles get.
    EXPECT_EQ(board.exploreArrows[3], (std::pair<Engine::Vec3, float>{{9, 9, 0}, 5}));
    EXPECT_FALSE(UIExtension::OpenArrowObs(ArrowLinks{}, 1001, 3));
}

TEST_F(ArrowTest, RewardFlightTargetsAreReadByKindAndGoneOnesReadAsZero) {
    // The targets are shared by the whole program, so they are cleared here and again at the end
    // to keep tests from seeing one another's.
    UIExtension::SetGoldEffectPos({});
    EXPECT_EQ(UIExtension::GetGoldEffectPos(1), (Engine::Vec3{}));
    auto* gold = World().CreateObject("GoldTarget");
    gold->GetTransform().SetPosition({10, 20, 0});
    auto* diamond = World().CreateObject("DiamondTarget");
    // The kind is the index into this list: 0 is left null, 1 is gold and 2 is diamonds. A null
    // slot and a kind past the end, such as 7, both read as zero.
    UIExtension::SetGoldEffectPos({nullptr, &gold->GetTransform(), &diamond->GetTransform()});
    EXPECT_EQ(UIExtension::GetGoldEffectPos(1), (Engine::Vec3{10, 20, 0}));
    EXPECT_EQ(UIExtension::GetGoldEffectPos(0), (Engine::Vec3{}));
    EXPECT_EQ(UIExtension::GetGoldEffectPos(7), (Engine::Vec3{}));
    // The frame after Destroy lets the removal take effect. The list still names the old
    // transform, so the lookup must notice that it is gone before reading a position.
    World().Destroy(gold);
    Frame();
    EXPECT_EQ(UIExtension::GetGoldEffectPos(1), (Engine::Vec3{})) << "the screen that owned it is gone";
    UIExtension::SetGoldEffectPos({});
}

TEST_F(ArrowTest, SeasonSkinsComeFromTheInterfaceAtlas) {
    auto* atlas = World().CreateObject("Atlas")->AddComponent<AtlasComponent>();
    atlas->AddAtlas("UISpriteAtlas",
                    *SpriteAtlas::FromJson({{"sprites", {"UI_banner", "UI_banner_christmas", "UI_Bottom"}}}, "t"));
    EXPECT_EQ(UIExtension::GetHeadSprite(*atlas, DataTimeType::Christmas), "UI_banner_christmas");
    EXPECT_EQ(UIExtension::GetHeadSprite(*atlas, DataTimeType::Normal), "UI_banner");
    EXPECT_EQ(UIExtension::GetBottomSprite(*atlas, DataTimeType::Normal), "UI_Bottom");
    // The plain UI_Bottom is in the atlas, yet a season without its own picture gets nothing and
    // does not fall back to it.
    EXPECT_EQ(UIExtension::GetBottomSprite(*atlas, DataTimeType::Saint), std::nullopt) << "missing sprite";

    EXPECT_EQ(UIExtension::GetHeadSprite(), std::nullopt) << "no atlas in the registry";
    // The calls without arguments read the atlas from the registry. It is reset below because this
    // one dies with the test's world.
    Mossvale::Mossvale::Atlas = atlas;
    EXPECT_EQ(UIExtension::GetHeadSprite(), "UI_banner") << "no wallet: the plain season";
    EXPECT_EQ(UIExtension::GetBottomSprite(), "UI_Bottom");
    Mossvale::Mossvale::Atlas = nullptr;
}

TEST_F(ArrowTest, AnExploreDropFliesItsPictureToTheDropTargetOrShowsNothing) {
    auto* atlas = World().CreateObject("Atlas")->AddComponent<AtlasComponent>();
    atlas->AddAtlas("LevelAtlas", *SpriteAtlas::FromJson({{"sprites", {"Drop_Wood"}}}, "t"));
    auto* bag = World().CreateObject("Bag");
    bag->GetTransform().SetPosition({7, 8, 0});
    // The flight's end is not an argument of the call below. It is read from this shared target,
    // which must be cleared before the bag goes away.
    UIExtension::SetExploreDropPos(&bag->GetTransform());
    EXPECT_TRUE(UIExtension::OpenExploreDropForm(*ui, links, *atlas, 90101, 3, {1, 2, 0}, true, {}).has_value());
    testing::internal::CaptureStderr();
    // Drop 90102 has no picture. The call logs one line, returns nothing and opens no form, which
    // is why a single opening is expected below.
    EXPECT_EQ(UIExtension::OpenExploreDropForm(*ui, links, *atlas, 90102, 3, {1, 2, 0}, true, {}), std::nullopt);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    Frames(2);
    ASSERT_EQ(opened.size(), 1u);
    const auto args = std::any_cast<DropEffectArgs>(opened[0]);
    EXPECT_EQ(args.ShowSprite, "Drop_Wood");
    EXPECT_EQ(args.Position, (Engine::Vec3{1, 2, 0}));
    EXPECT_EQ(args.EndPosition, (Engine::Vec3{7, 8, 0}));
    EXPECT_EQ(args.Num, 3);
    // The caller names neither the sound nor the direction. The kit fills them in for explore
    // drops.
    EXPECT_EQ(args.Sound, SoundID::UI_Diamond);
    EXPECT_EQ(args.Dir, DropEffectDir::Up);
    EXPECT_TRUE(args.isWorld);
    UIExtension::SetExploreDropPos(nullptr);
}

}  // namespace
