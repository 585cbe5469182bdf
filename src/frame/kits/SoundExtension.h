// Plays music, world sounds and interface sounds by their table id, in the
// sound groups "Music", "Sound" and "UISound", and keeps each group's mute
// and volume in the settings ("Setting.{group}Muted", "Setting.{group}Volume").
// At most one music plays: a new one fades the old one out.
#pragma once
#include <any>
#include <optional>
#include <string>

namespace TovFramework { class SoundManager; }

namespace Mossvale {

class Entity;

class SoundExtension {
public:
    static constexpr float FadeVolumeDuration = 1.0f;
    static constexpr int MusicAssetPriority = 20;
    static constexpr int SoundAssetPriority = 30;
    static constexpr int MusicPlaybackPriority = 64;

    // Stops the current music first, even when `musicId` has no row.
    static std::optional<int> PlayMusic(TovFramework::SoundManager& sound, int musicId, std::any userData = {});
    static void StopMusic(TovFramework::SoundManager& sound);
    // `bindingEntity` is where a positional sound would sit; the game's sounds
    // are all flat, so it only names the source.
    static std::optional<int> PlaySound(TovFramework::SoundManager& sound, int soundId,
                                        const Entity* bindingEntity = nullptr, std::any userData = {});
    static std::optional<int> PlayUISound(TovFramework::SoundManager& sound, int uiSoundId, std::any userData = {});

    // An empty or unknown group counts as muted, at volume 0.
    static bool IsMuted(const TovFramework::SoundManager& sound, const std::string& soundGroupName);
    static void Mute(TovFramework::SoundManager& sound, const std::string& soundGroupName, bool mute, bool save);
    static float GetVolume(const TovFramework::SoundManager& sound, const std::string& soundGroupName);
    // Always stored, and the settings file written at once.
    static void SetVolume(TovFramework::SoundManager& sound, const std::string& soundGroupName, float volume);

    static std::optional<int> MusicSerialId() { return s_MusicSerialId; }
    // The run's sound service has gone: its music id means nothing to the next.
    static void ForgetMusic() { s_MusicSerialId.reset(); }

private:
    static inline std::optional<int> s_MusicSerialId;
};

}  // namespace Mossvale
