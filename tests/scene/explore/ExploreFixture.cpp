/*
 * Writes a save, boots the game on it and plays explore levels through scripted taps, then reads
 * the outcome from the running game or the settings file. BootReturning fills the save folder and
 * hands over to BootOnSave, which waits for the island before it puts the doubles in place, so the
 * level steps must come after a boot. Those steps stop at the first failure and return it.
 * Entering a level ends with Settle, which lets callers look at a map whose entities have arrived.
 */
#include "ExploreFixture.h"

#include "board/grid/MapGrid.h"
#include "board/grid/MapInfo.h"
#include "board/pieces/BoxInfo.h"
#include "engine/core/Files.h"
#include "engine/core/LocalDateTime.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/SettingFileCodec.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/player/UserData.h"
#include "frame/kits/UIExtension.h"
#include "frame/player/UserInfo.h"
#include "progression/IGuideManager.h"
#include "tov/platform/SettingComponent.h"
#include "tov/ui/EntityManager.h"
#include "frame/startup/Mossvale.h"

// The doubles are members of this class and would be destroyed before the base's members, so the
// runner and the game are released here by hand.
ExploreFixture::~ExploreFixture() {
    // The game holds the doubles: it goes before they do.
    runner.reset();
    app.reset();
    // Static, because UserInfo is global and keeps using the component after this fixture has
    // gone.
    static TovFramework::SettingComponent nothing;
    Mossvale::UserInfo::Init(nothing);
}

void ExploreFixture::BootReturning(const Seed& seed, Engine::AssetPaths assets) {
    Mossvale::TovSettingHelper disk(root / "save");
    Mossvale::UserData user;
    user.GuideStep = Mossvale::IGuideManager::DoneStep;
    user.Level = 11;
    user.Energy = seed.energy;
    user.Diamond = seed.diamonds;
    Mossvale::MapInfo map;
    map.WitchHp = 10;  // the first stage's witch, unhurt
    map.UnlockTile = seed.openAreas;
    // The view is put on cell (17, 7), close to the three huts placed below.
    const Engine::Vec3 at = Mossvale::MapGrid(71, 30, -19.0f, -19.25f).GetPos(17, 7);
    map.CameraX = at.x;
    map.CameraY = at.y;
    Mossvale::BoxInfo boxes;
    boxes.Boxs = {{16, 6, 1301, 0, 0, 0}, {17, 6, 1301, 0, 0, 0}, {18, 9, 1301, 0, 0, 0}};
    disk.SetObject(Mossvale::SaveKeys::User, user);
    disk.SetObject(Mossvale::SaveKeys::MapInfo, map);
    disk.SetObject(Mossvale::SaveKeys::BoxInfo, boxes);
    // A slot without a seed is not written at all, so the game starts with no record for it.
    if (seed.normal) disk.SetObject(Mossvale::SaveKeys::ExploreMap, *seed.normal);
    if (seed.event) disk.SetObject(Mossvale::SaveKeys::EventMap, *seed.event);
    ASSERT_TRUE(disk.Save());
    const auto clockMs = Engine::ParseLocalDateTime(seed.date);
    ASSERT_TRUE(clockMs) << seed.date;
    BootOnSave(std::move(assets), *clockMs);
}

void ExploreFixture::BootOnSave(Engine::AssetPaths assets, std::int64_t clockMs) {
    Boot(std::move(assets), clockMs);
    BeforeGate();
    PassGate();
    // The doubles come in only after this wait, so nothing asked for during the start is counted.
    ASSERT_TRUE(Script("wait-until procedure == ProcedureMain within 10\nwait-until touch-on within 2\nwait 0.1"));
    Mossvale::ExploreManager& explore = Explore();
    // The links are read, changed in one place and set again, which keeps the others as the game
    // made them.
    auto links = explore.GetLinks();
    links.networkManager = &account;
    explore.SetLinks(links);
    explore.SetShopManager(&shop);
}

Mossvale::ExploreManager& ExploreFixture::Explore() const { return *Mossvale::Mossvale::Explore; }

int ExploreFixture::Counted(int id) const {
    // A task the loaded map lacks counts as 0, and one without a mark counts from 0. With a value
    // of 7 and a mark of 5 the result is 2.
    const Mossvale::ExploreTask* task = Explore().Task().Find(id);
    if (!task) return 0;
    auto from = countedFrom.find(id);
    return task->GetData().x - (from == countedFrom.end() ? 0 : from->second);
}

void ExploreFixture::RestartCounts() {
    // Marks of an earlier map must go, or they would be subtracted from tasks with the same id.
    countedFrom.clear();
    for (const auto& task : Explore().Task().AllTasks()) countedFrom[task->Info().Id] = task->GetData().x;
}

std::string ExploreFixture::ListOf(int level) { return level >= 100 ? ExploreScene::EventForm : ExploreScene::ChoiceForm; }

std::string ExploreFixture::Row(int level) {
    // Event levels start at 100 but their rows are numbered from the bottom up: 102 is Level2 in
    // the event list.
    const int row = level >= 100 ? level - 100 : level;
    return ListOf(level) + "/Panel/Bg/Levels/Level" + std::to_string(row);
}

::testing::AssertionResult ExploreFixture::TapGo(int level) {
    return Script("tap ui \"" + Row(level) + "/GoBtn\"");
}

::testing::AssertionResult ExploreFixture::Enter(int level) {
    const std::string form = level >= 100 ? "159" : "151";
    auto opened = Script("open-form " + form + "\nwait-until form-open " + form + " within 1\nwait 0.4");
    if (!opened) return opened;
    auto tapped = TapGo(level);
    if (!tapped) return tapped;
    // Reaching the procedure is not enough, as form 104 can still be open then; both must be over
    // before the entities are watched.
    auto entered = Script("wait-until procedure == ProcedureExplore within 6\nwait-until form-open 104 == false within 3");
    if (!entered) return entered;
    Settle();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ExploreFixture::EndTalk() {
    // The form is checked before each tap, so a closed dialogue is not tapped again. Six rounds
    // allow five taps at most; a dialogue still open at the sixth check ends in failure.
    for (int line = 0; line < 6; ++line) {
        auto* ui = TovFramework::Game::UI;
        if (!ui || !Mossvale::UIExtension::HasUIForm(*ui, Mossvale::UIFormId::TalkForm)) {
            return ::testing::AssertionSuccess();
        }
        auto tapped = Script("tap screen 270 480\nwait 0.6");
        if (!tapped) return tapped;
    }
    return ::testing::AssertionFailure() << "the dialogue does not end";
}

::testing::AssertionResult ExploreFixture::Leave() {
    // The dialogue has to be gone before the back button is tapped; with none open this returns at
    // once.
    auto ended = EndTalk();
    if (!ended) return ended;
    return Script("tap ui \"" + std::string(ExploreScene::Screen) +
                  "/MainBtnTrans\"\nwait-until procedure == ProcedureMain within 6\nwait-until touch-on within 2\n"
                  "wait-until form-open 104 == false within 3");
}

void ExploreFixture::Settle() {
    auto* entities = TovFramework::Game::Entity;
    size_t shown = 0;
    int still = 0;
    // Ends once the number of loaded entities has repeated for three frames: 5, 9, 9, 9, 9 stops
    // after the fifth. Only the number is compared, and after 600 frames it gives up without
    // reporting a failure.
    for (int frame = 0; frame < 600 && still < 3; ++frame) {
        Frames(1);
        const size_t now = entities ? entities->GetAllLoadedEntities().size() : 0;
        still = now == shown ? still + 1 : 0;
        shown = now;
    }
}

namespace {

// The record under `key` in the settings file of the data folder `root`.
template <class Record>
std::optional<Record> ReadOnDisk(const std::filesystem::path& root, const char* key) {
    // The file is decoded anew on each call, past the game's memory. A missing file, a missing key
    // and a text that does not parse all give an empty result.
    auto bytes = Engine::Files::ReadAll(root / "save" / "TovFrameworkSetting.dat");
    if (!bytes) return std::nullopt;
    Mossvale::SettingMap settings;
    Mossvale::SettingFileCodec().Decode(*bytes, settings);
    if (!settings.contains(key)) return std::nullopt;
    Record record;
    if (!TovFramework::FromJsonText(settings.at(key), record)) return std::nullopt;
    return record;
}

}  // namespace

std::optional<Mossvale::MapData> ExploreFixture::OnDisk(const char* key) const {
    return ReadOnDisk<Mossvale::MapData>(root, key);
}

std::optional<Mossvale::UserData> ExploreFixture::UserOnDisk() const {
    return ReadOnDisk<Mossvale::UserData>(root, Mossvale::SaveKeys::User);
}
