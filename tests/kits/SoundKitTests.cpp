// Music, sounds and interface sounds by table id, one music at a time, and
// each group's mute and volume in the settings.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "KitFixture.h"
#include "engine/platform/Backend.h"
#include "frame/kits/SoundExtension.h"
#include "frame/kits/SoundID.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/tables/DRMusic.h"
#include "frame/tables/DRSound.h"
#include "frame/tables/DRUISound.h"
#include "tov/platform/SettingComponent.h"
#include "tov/platform/SoundManager.h"

using namespace Mossvale;

namespace {

// Keeps what the game asked the speakers for.
class RecordingAudio final : public Engine::AudioDevice {
public:
    // What one Play call asked for, with later volume changes written over the first. A stopped
    // voice stays in the map with playing set to false.
    struct Voice {
        std::string asset;
        bool loop = false;
        float volume = 0;
        bool playing = true;
    };
    int Play(const std::string& asset, float volume, bool loop) override {
        // Handles start at 1 and only grow, so the map's key order is also the order of the Play
        // calls. Playing() passes that order on, and the tests use it through front() and back().
        voices[++last] = {asset, loop, volume, true};
        return last;
    }
    void Stop(int handle) override { voices[handle].playing = false; }
    void SetVolume(int handle, float volume) override { voices[handle].volume = volume; }
    // A lookup with find keeps this const and adds no voice for an unknown handle. A voice does
    // not end by itself here: it plays until Stop is called.
    bool IsPlaying(int handle) const override {
        auto found = voices.find(handle);
        return found != voices.end() && found->second.playing;
    }
    std::map<int, Voice> voices;
    int last = 0;
};

// Puts a SoundManager on top of RecordingAudio, with one row in each sound table and a matching
// asset file, so a test can start a sound by id and read what reached the device.
class SoundKitTest : public KitFixture {
protected:
    SoundKitTest() {
        // Columns are separated by tabs. The first test expects the 0.8 and 0.6 of the next two
        // rows back as volumes.
        Table<DRMusic>("\t1\t\tBGM_Main\n");
        Table<DRSound>("\t1005\t\tMerge\t10\tFalse\t0.8\t0\t20\n");
        Table<DRUISound>("\t1002\t\tDiamond\t5\t0.6\n");
        // The content need not be real audio, because RecordingAudio keeps only the asset path it
        // is given.
        WriteAsset("Music/BGM_Main.mp3", "tone");
        WriteAsset("Sounds/Merge.wav", "tone");
        WriteAsset("UI/UISounds/Diamond.wav", "tone");
        sound = host->AddComponent<TovFramework::SoundManager>(*resources, audio, Time());
        // These names are also part of the setting keys, as in "Setting.MusicMuted". A group not
        // added here, such as "Voices", counts as unknown.
        for (const char* group : {"Music", "Sound", "UISound"}) sound->AddSoundGroup(group, {.agentCount = 4});
        setting = host->AddComponent<TovFramework::SettingComponent>(
            std::make_unique<TovSettingHelper>(root / "save"));
        TovFramework::Game::Setting = setting;
        // MusicSerialId takes no manager, so the current music is remembered outside this fixture.
        // Stopping it here keeps one test's music from reaching the next.
        SoundExtension::StopMusic(*sound);
    }
    // Game::Setting is a global pointer to a component of this fixture, so it is cleared before
    // that component goes away.
    ~SoundKitTest() override { TovFramework::Game::Setting = nullptr; }

    std::vector<RecordingAudio::Voice> Playing() const {
        std::vector<RecordingAudio::Voice> out;
        for (const auto& [handle, voice] : audio.voices) {
            if (voice.playing) out.push_back(voice);
        }
        return out;
    }
    // What a fresh run would read back from the settings file.
    std::unique_ptr<TovSettingHelper> Reloaded() const {
        // A new helper on the same folder knows only what was written to disk, so a value merely
        // held in memory does not show up.
        auto helper = std::make_unique<TovSettingHelper>(root / "save");
        helper->Load();
        return helper;
    }

    RecordingAudio audio;
    TovFramework::SoundManager* sound = nullptr;
    TovFramework::SettingComponent* setting = nullptr;
};

TEST_F(SoundKitTest, EachPlayTakesItsRowsAssetGroupAndSettings) {
    ASSERT_TRUE(SoundExtension::PlaySound(*sound, SoundID::Merge).has_value());
    ASSERT_TRUE(SoundExtension::PlayUISound(*sound, SoundID::UI_Diamond).has_value());
    ASSERT_TRUE(SoundExtension::PlayMusic(*sound, 1).has_value());
    Frames(2);
    std::map<std::string, RecordingAudio::Voice> byAsset;
    // Voices are matched by asset, so these checks do not depend on the order in which the three
    // sounds started.
    for (const auto& voice : Playing()) byAsset[voice.asset] = voice;
    ASSERT_EQ(byAsset.size(), 3u);
    EXPECT_FLOAT_EQ(byAsset["Assets/GameMain/Sounds/Merge.wav"].volume, 0.8f);
    EXPECT_FALSE(byAsset["Assets/GameMain/Sounds/Merge.wav"].loop);
    EXPECT_FLOAT_EQ(byAsset["Assets/GameMain/UI/UISounds/Diamond.wav"].volume, 0.6f);
    EXPECT_TRUE(byAsset["Assets/GameMain/Music/BGM_Main.mp3"].loop);
    EXPECT_LT(byAsset["Assets/GameMain/Music/BGM_Main.mp3"].volume, 0.2f) << "music fades in over 1 s";
    Frames(70);
    // back() is the voice with the highest handle, here the music. The effects would give 0.8 or
    // 0.6 instead of 1.
    EXPECT_FLOAT_EQ(Playing().back().volume, 1);
}

TEST_F(SoundKitTest, PlayingMusicAgainFadesTheFirstOutAndTheSecondIn) {
    const auto first = SoundExtension::PlayMusic(*sound, 1);
    Frames(70);
    // The same id is not ignored while it is playing: it starts again under a new serial id, which
    // becomes the current one.
    const auto second = SoundExtension::PlayMusic(*sound, 1);
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_EQ(SoundExtension::MusicSerialId(), second);
    Frames(2);
    EXPECT_EQ(Playing().size(), 2u) << "the first still fading out";
    Frames(70);
    ASSERT_EQ(Playing().size(), 1u);
    // Full volume shows that the survivor is the second voice, since the first was fading out.
    EXPECT_FLOAT_EQ(Playing().front().volume, 1);
}

TEST_F(SoundKitTest, AnIdWithoutARowPlaysNothingButUnknownMusicStillStopsTheOld) {
    // Some music has to be running first, or there would be nothing for the unknown id to stop.
    SoundExtension::PlayMusic(*sound, 1);
    Frames(2);
    testing::internal::CaptureStderr();
    EXPECT_EQ(SoundExtension::PlayMusic(*sound, 77), std::nullopt);
    EXPECT_EQ(SoundExtension::PlaySound(*sound, 4242), std::nullopt);
    EXPECT_EQ(SoundExtension::PlayUISound(*sound, 4242), std::nullopt);
    const std::string log = testing::internal::GetCapturedStderr();
    // Each of the three misses logs exactly one line, so the newlines are counted.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3) << log;
    EXPECT_EQ(SoundExtension::MusicSerialId(), std::nullopt);
    Frames(70);
    EXPECT_TRUE(Playing().empty());
}

TEST_F(SoundKitTest, MutesAndVolumesArePerGroupAndStoredWhenAsked) {
    // The last argument decides whether the mute is stored. With false it takes effect at once but
    // leaves no key in the file.
    SoundExtension::Mute(*sound, "Sound", true, false);
    EXPECT_TRUE(SoundExtension::IsMuted(*sound, "Sound"));
    EXPECT_FALSE(SoundExtension::IsMuted(*sound, "Music"));
    EXPECT_FALSE(Reloaded()->HasSetting("Setting.SoundMuted")) << "this run only";

    SoundExtension::Mute(*sound, "Music", true, true);
    EXPECT_TRUE(Reloaded()->GetBool("Setting.MusicMuted", false));

    // SetVolume has no such argument: the new volume is in the settings file right after the call.
    SoundExtension::SetVolume(*sound, "UISound", 0.5f);
    EXPECT_FLOAT_EQ(SoundExtension::GetVolume(*sound, "UISound"), 0.5f);
    EXPECT_FLOAT_EQ(SoundExtension::GetVolume(*sound, "Sound"), 1);
    EXPECT_FLOAT_EQ(Reloaded()->GetFloat("Setting.UISoundVolume", 0), 0.5f);
}

TEST_F(SoundKitTest, EmptyOrUnknownGroupsReadMutedAtZeroAndWriteNothing) {
    for (const char* group : {"", "Voices"}) {
        EXPECT_TRUE(SoundExtension::IsMuted(*sound, group)) << group;
        EXPECT_FLOAT_EQ(SoundExtension::GetVolume(*sound, group), 0) << group;
        // Both calls would normally store a value, so a count of zero afterwards shows that they
        // were ignored for these groups.
        SoundExtension::Mute(*sound, group, false, true);
        SoundExtension::SetVolume(*sound, group, 0.7f);
    }
    EXPECT_EQ(Reloaded()->Count(), 0);
}

}  // namespace
