// Sound groups over a recording audio device; JSON records in declared field
// order with defaults for missing members; pool handles that notice stale use.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "TovFixture.h"
#include "engine/platform/Backend.h"
#include "tov/data/RecordJson.h"
#include "tov/core/ObjectPool.h"
#include "tov/core/ObjectPoolManager.h"
#include "tov/data/ResourceManager.h"
#include "tov/platform/SoundManager.h"

using namespace TovFramework;

namespace {

// Keeps each sound from Play until Stop removes it, so nothing here ends on its own, not even a
// sound that does not loop. Tests can therefore read the map at leisure and know that a missing
// entry was stopped or never started.
class RecordingDevice final : public Engine::AudioDevice {
public:
    int Play(const std::string& asset, float volume, bool loop) override {
        // The counter is raised before use, so the first handle is 1 and none is given out twice;
        // a late Stop cannot hit a newer sound.
        const int handle = ++next;
        playing[handle] = {asset, volume, loop};
        return handle;
    }
    void Stop(int handle) override { playing.erase(handle); }
    void SetVolume(int handle, float volume) override {
        // Without this check, operator[] would add an entry for a stopped handle, which would then
        // count as playing.
        if (playing.contains(handle)) playing[handle].volume = volume;
    }
    bool IsPlaying(int handle) const override { return playing.contains(handle); }

    struct Sound { std::string asset; float volume; bool loop; };
    std::map<int, Sound> playing;
    int next = 0;
};

class SoundTest : public TovFixture {
protected:
    // Frame() runs the updates in the order they are added, resources before sound, and the tests
    // rely on one frame being enough to load a requested sound and start it.
    SoundTest() : resources(Assets(), time), sound(resources, device, time) {
        updates.push_back([this] { resources.Update(); });
        updates.push_back([this] { sound.Update(); });
        WriteAsset("Music/Main.ogg", "OggS");  // the others are made by the engine from their names
        sound.AddSoundGroup("Music", {1, false, false, 0.3f});
        // Room for two sounds at once; the first true makes the group refuse a newcomer whose
        // priority only equals the lowest one playing.
        sound.AddSoundGroup("Sound", {2, true, false, 1.0f});
    }
    // Gives -1, which no test uses as a volume, when the asset is not playing. If it plays twice,
    // the lower handle, that is the older sound, answers.
    float VolumeOf(const std::string& asset) const {
        for (const auto& [handle, s] : device.playing) {
            if (s.asset == asset) return s.volume;
        }
        return -1;
    }
    // Members are built in this order, and the sound manager is handed the other two, so it has to
    // stay last.
    RecordingDevice device;
    ResourceManager resources;
    SoundManager sound;
};

const std::string kMusic = "Assets/GameMain/Music/Main.ogg";
const std::string kMerge = "Assets/GameMain/Sounds/Merge.wav";
const std::string kClick = "Assets/GameMain/Sounds/Click.wav";

}  // namespace

TEST_F(SoundTest, MuteAndVolumeActPerGroup) {
    // An unknown group reads as muted and silent, setting its mute does nothing harmful, and
    // playing in it answers 0, the id of a refused sound.
    EXPECT_TRUE(sound.IsMuted("NoGroup"));
    EXPECT_EQ(sound.GetVolume(""), 0.0f);
    sound.SetMute("NoGroup", false);
    EXPECT_EQ(sound.PlaySound(kMerge, "NoGroup"), 0);

    // What the device gets is the group volume times the sound's own: 0.3 * 1 = 0.3 for the music
    // and 1.0 * 0.5 = 0.5 for the merge.
    const int music = sound.PlaySound(kMusic, "Music", 20, {64, true, 1, 0, 0});
    const int merge = sound.PlaySound(kMerge, "Sound", 30, {0, false, 0.5f, 0, 0});
    EXPECT_GT(merge, music);
    EXPECT_TRUE(sound.IsLoadingSound(music));
    EXPECT_TRUE(device.playing.empty());
    Frame();
    EXPECT_TRUE(sound.IsPlaying(music));
    EXPECT_FLOAT_EQ(VolumeOf(kMusic), 0.3f);
    EXPECT_FLOAT_EQ(VolumeOf(kMerge), 0.5f);

    // Muting turns a playing sound down to 0 but leaves it on the device, so lifting the mute can
    // bring back 0.5. Both reach the device at once, without a frame.
    sound.SetMute("Sound", true);
    EXPECT_TRUE(sound.IsMuted("Sound"));
    EXPECT_FLOAT_EQ(VolumeOf(kMerge), 0.0f);
    EXPECT_FLOAT_EQ(VolumeOf(kMusic), 0.3f);
    sound.SetVolume("Music", 0.8f);
    EXPECT_FLOAT_EQ(VolumeOf(kMusic), 0.8f);
    sound.SetMute("Sound", false);
    EXPECT_FLOAT_EQ(VolumeOf(kMerge), 0.5f);
}

TEST_F(SoundTest, FadesInAndOutOnRealTime) {
    const int music = sound.PlaySound(kMusic, "Music", 20, {64, true, 1, 1.0f, 0});
    Frame();
    // One frame is 1/60 of the one-second fade, so the volume should be near 0.3 / 60 = 0.005,
    // well under the limit of 0.03.
    EXPECT_LT(VolumeOf(kMusic), 0.3f * 0.1f);
    Frames(60);
    EXPECT_FLOAT_EQ(VolumeOf(kMusic), 0.3f);
    EXPECT_TRUE(sound.StopSound(music, 0.5f));
    // A sound that is fading out no longer counts as playing for the manager, although the device
    // still holds it.
    EXPECT_FALSE(sound.IsPlaying(music));
    // Ten frames are about 0.17 of the 0.5 seconds, so something is still heard; thirty more make
    // about 0.67 and the sound must be gone.
    Frames(10);
    EXPECT_GT(VolumeOf(kMusic), 0.0f);
    Frames(30);
    EXPECT_TRUE(device.playing.empty());
    EXPECT_FALSE(sound.StopSound(music));
}

TEST_F(SoundTest, FullGroupsKeepTheHigherPriority) {
    // Priorities 5 and 3 fill both places. The next 3 ties with the lowest and is turned away,
    // while the 9 after it pushes out the 3, so two sounds remain.
    sound.PlaySound(kMerge, "Sound", 30, {5, false, 1, 0, 0});
    sound.PlaySound(kMerge, "Sound", 30, {3, false, 1, 0, 0});
    Frame();
    ASSERT_EQ(device.playing.size(), 2u);
    const int sameAsLowest = sound.PlaySound(kClick, "Sound", 30, {3, false, 1, 0, 0});
    Frame();
    EXPECT_FALSE(sound.IsPlaying(sameAsLowest));  // this group avoids same-priority replacement
    const int louder = sound.PlaySound(kClick, "Sound", 30, {9, false, 1, 0, 0});
    Frame();
    EXPECT_TRUE(sound.IsPlaying(louder));
    EXPECT_EQ(device.playing.size(), 2u);

    // Only 5 and 9 are playing now, so this 9 would have displaced the 5. That it stays silent is
    // due to the stop during loading, not to its priority.
    const int cancelled = sound.PlaySound(kClick, "Sound", 30, {9, false, 1, 0, 0});
    EXPECT_TRUE(sound.StopSound(cancelled));
    Frame();
    EXPECT_FALSE(sound.IsPlaying(cancelled));
}

namespace JsonRecords {

struct Slot {
    int Id = 0;
    std::string Name = "none";
    // Pairs each JSON key with the member it fills; the order of the tuple is the order of the
    // written text.
    static constexpr auto Fields() {
        using TovFramework::MakeField;
        return std::tuple{MakeField("Id", &Slot::Id), MakeField("Name", &Slot::Name)};
    }
};

// Zeta comes before Alpha, so a writer that sorted its keys would fail the order test. Main nests
// a second record with a field list of its own.
struct Record {
    int Zeta = 1;
    std::string Alpha = "a";
    std::vector<int> Gots;
    Slot Main;
    long long Time = -1;
    static constexpr auto Fields() {
        using TovFramework::MakeField;
        return std::tuple{MakeField("Zeta", &Record::Zeta), MakeField("Alpha", &Record::Alpha),
                          MakeField("Gots", &Record::Gots), MakeField("Main", &Record::Main),
                          MakeField("Time", &Record::Time)};
    }
};

}  // namespace JsonRecords

TEST(RecordJson, WritesFieldsInDeclaredOrder) {
    JsonRecords::Record record;
    // Members left untouched are written as well, with their defaults: Zeta 1, Name "none" and
    // Time -1.
    record.Gots = {3, 4};
    record.Main.Id = 7;
    EXPECT_EQ(TovFramework::ToJsonText(record),
              R"({"Zeta":1,"Alpha":"a","Gots":[3,4],"Main":{"Id":7,"Name":"none"},"Time":-1})");
}

TEST(RecordJson, MissingMembersKeepDefaultsAndWrongShapesAreRefused) {
    struct Case { const char* text; int zeta; const char* alpha; size_t gots; int mainId; long long time; };
    // The rows cover an empty object, an unknown member that is skipped, a time too large for 32
    // bits, and a nested object that gives only its Id and so keeps the default Name.
    const Case cases[] = {
        {R"({})", 1, "a", 0, 0, -1},
        {R"({"Alpha":"b","Extra":5})", 1, "b", 0, 0, -1},
        {R"({"Gots":[1,2,3],"Time":1700000000000})", 1, "a", 3, 0, 1700000000000},
        {R"({"Main":{"Id":4}})", 1, "a", 0, 4, -1},
    };
    for (const auto& c : cases) {
        // A new record for each row, so that values read from one text cannot pass for defaults in
        // the next.
        JsonRecords::Record record;
        ASSERT_TRUE(TovFramework::FromJsonText(c.text, record)) << c.text;
        EXPECT_EQ(record.Zeta, c.zeta) << c.text;
        EXPECT_EQ(record.Alpha, c.alpha) << c.text;
        EXPECT_EQ(record.Gots.size(), c.gots) << c.text;
        EXPECT_EQ(record.Main.Id, c.mainId) << c.text;
        EXPECT_EQ(record.Main.Name, "none") << c.text;
        EXPECT_EQ(record.Time, c.time) << c.text;
    }
    // A record of the wrong shape is damage, so the save falls back to its backup copy.
    for (const char* bad : {"", "[1,2]", "{\"Zeta\":", "42", R"({"Zeta":"not a number"})", R"({"Gots":"wrong"})"}) {
        JsonRecords::Record record;
        EXPECT_FALSE(TovFramework::FromJsonText(bad, record)) << bad;
    }
}

TEST(ObjectPool, ReusesObjectsAndStaleHandlesReadEmpty) {
    int made = 0;
    std::vector<std::string> hooks;
    // The last hook overwrites the text on return, so reading "cleared" after the next spawn
    // proves that the same object came back.
    ObjectPool<std::string> pool([&] { ++made; return std::make_unique<std::string>("panel"); },
                                 [&](std::string& s) { hooks.push_back("spawn " + s); },
                                 [&](std::string& s) { hooks.push_back("unspawn " + s); s = "cleared"; });
    PoolHandle first = pool.Spawn();
    ASSERT_NE(pool.Get(first), nullptr);
    EXPECT_TRUE(pool.Unspawn(first));
    // Returning a handle twice is refused and runs no hook, which is why the list at the end holds
    // a single unspawn.
    EXPECT_FALSE(pool.Unspawn(first));
    EXPECT_EQ(pool.Get(first), nullptr);

    PoolHandle second = pool.Spawn();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(*pool.Get(second), "cleared");
    EXPECT_EQ(pool.Get(first), nullptr);  // same slot, newer generation
    EXPECT_EQ(pool.Get(PoolHandle{}), nullptr);
    EXPECT_EQ(pool.LiveCount(), 1u);
    EXPECT_EQ(hooks, (std::vector<std::string>{"spawn panel", "unspawn panel", "spawn cleared"}));
}

TEST(ObjectPoolManager, PoolsByNameAndType) {
    ObjectPoolManager pools;
    auto* panels = pools.CreatePool<std::string>("CountPanel", [] { return std::make_unique<std::string>(); });
    ASSERT_NE(panels, nullptr);
    // A taken name is refused with null and the first pool stays in place, as the next lookup
    // shows.
    EXPECT_EQ(pools.CreatePool<std::string>("CountPanel", [] { return std::make_unique<std::string>(); }), nullptr);
    EXPECT_EQ(pools.GetPool<std::string>("CountPanel"), panels);
    // Asking for the right name with the wrong type gives null instead of a pool cast to a type it
    // does not hold.
    EXPECT_EQ(pools.GetPool<int>("CountPanel"), nullptr);
    EXPECT_EQ(pools.GetPool<std::string>("Other"), nullptr);
    EXPECT_TRUE(pools.DestroyPool("CountPanel"));
    EXPECT_FALSE(pools.HasPool("CountPanel"));
}
