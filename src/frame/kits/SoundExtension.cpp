/*
 * Turns table ids into playing sounds and saves the mute and volume of sound groups. Each play
 * call finds the id's row, fills the play parameters from it or from constants, and hands them to
 * the sound manager, giving back a serial id or none. Music alone leaves state behind: its serial
 * id stays in a static that PlayMusic sets and StopMusic uses and clears. Group changes go to the
 * sound manager first and then, through Store, to the settings.
 */
#include "frame/kits/SoundExtension.h"

#include "engine/core/Log.h"
#include "frame/tables/DRMusic.h"
#include "frame/tables/DRSound.h"
#include "frame/tables/DRUISound.h"
#include "tov/core/Game.h"
#include "tov/data/AssetUtility.h"
#include "tov/data/DataTableManager.h"
#include "tov/platform/SettingComponent.h"
#include "tov/platform/SoundManager.h"

namespace Mossvale {

using TovFramework::AssetUtility;
using TovFramework::Game;

namespace {

// A missing data table service, table or row all end in the same warning and null, so callers need
// only one check.
template <class Row>
const Row* FindRow(int id, const char* table) {
    const auto* rows = Game::DataTable ? Game::DataTable->GetDataTable<Row>() : nullptr;
    const Row* row = rows ? rows->GetDataRow(id) : nullptr;
    if (!row) Engine::Log::Warning(std::string("Sound ") + std::to_string(id) + " not played: no " + table + " row.");
    return row;
}

// Serial id 0 stands for a sound that was not started; it becomes none here so that callers can't
// take it for a real id.
std::optional<int> Played(int serialId) {
    if (serialId == 0) return std::nullopt;
    return serialId;
}

// Applies `write` to the settings and saves at once. Without a settings store only a warning is
// logged, and the sound group keeps the change already made to it.
void Store(const std::string& key, auto write) {
    auto* setting = Game::Setting;
    if (!setting) {
        Engine::Log::Warning("Setting '" + key + "' not stored: no settings store.");
        return;
    }
    write(*setting);
    setting->Save();
}

}  // namespace

std::optional<int> SoundExtension::PlayMusic(TovFramework::SoundManager& sound, int musicId, std::any userData) {
    // This must come before the new serial id overwrites the old one, or the old loop could no
    // longer be stopped. It also means that asking for the current music again restarts it.
    StopMusic(sound);
    const auto* row = FindRow<DRMusic>(musicId, "Music");
    if (!row) return std::nullopt;
    TovFramework::PlaySoundParams params;
    params.priority = MusicPlaybackPriority;
    params.loop = true;
    params.volumeInSoundGroup = 1;
    params.fadeInSeconds = FadeVolumeDuration;
    params.spatialBlend = 0;
    s_MusicSerialId = Played(sound.PlaySound(AssetUtility::GetMusicAsset(row->AssetName()), "Music",
                                             MusicAssetPriority, params, std::move(userData)));
    return s_MusicSerialId;
}

void SoundExtension::StopMusic(TovFramework::SoundManager& sound) {
    if (!s_MusicSerialId) return;
    sound.StopSound(*s_MusicSerialId, FadeVolumeDuration);
    s_MusicSerialId.reset();
}

std::optional<int> SoundExtension::PlaySound(TovFramework::SoundManager& sound, int soundId, const Entity*,
                                             std::any userData) {
    const auto* row = FindRow<DRSound>(soundId, "Sound");
    if (!row) return std::nullopt;
    TovFramework::PlaySoundParams params;
    params.priority = row->Priority();
    params.loop = row->Loop();
    params.volumeInSoundGroup = row->Volume();
    params.spatialBlend = row->SpatialBlend();
    return Played(sound.PlaySound(AssetUtility::GetSoundAsset(row->AssetName()), "Sound", SoundAssetPriority, params,
                                  std::move(userData)));
}

std::optional<int> SoundExtension::PlayUISound(TovFramework::SoundManager& sound, int uiSoundId, std::any userData) {
    const auto* row = FindRow<DRUISound>(uiSoundId, "UISound");
    if (!row) return std::nullopt;
    TovFramework::PlaySoundParams params;
    params.priority = row->Priority();
    // Fixed here, as is the spatial blend below, where PlaySound reads both from the row.
    params.loop = false;
    params.volumeInSoundGroup = row->Volume();
    params.spatialBlend = 0;
    return Played(sound.PlaySound(AssetUtility::GetUISoundAsset(row->AssetName()), "UISound", SoundAssetPriority,
                                  params, std::move(userData)));
}

bool SoundExtension::IsMuted(const TovFramework::SoundManager& sound, const std::string& soundGroupName) {
    if (soundGroupName.empty() || !sound.HasSoundGroup(soundGroupName)) return true;
    return sound.IsMuted(soundGroupName);
}

void SoundExtension::Mute(TovFramework::SoundManager& sound, const std::string& soundGroupName, bool mute, bool save) {
    if (soundGroupName.empty() || !sound.HasSoundGroup(soundGroupName)) return;
    sound.SetMute(soundGroupName, mute);
    if (!save) return;
    // For the group "Music" the key is "Setting.MusicMuted".
    const std::string key = "Setting." + soundGroupName + "Muted";
    Store(key, [&](TovFramework::SettingComponent& setting) { setting.SetBool(key, mute); });
}

float SoundExtension::GetVolume(const TovFramework::SoundManager& sound, const std::string& soundGroupName) {
    if (soundGroupName.empty() || !sound.HasSoundGroup(soundGroupName)) return 0;
    return sound.GetVolume(soundGroupName);
}

void SoundExtension::SetVolume(TovFramework::SoundManager& sound, const std::string& soundGroupName, float volume) {
    if (soundGroupName.empty() || !sound.HasSoundGroup(soundGroupName)) return;
    // The value is passed on and stored as given, with no clamping here.
    sound.SetVolume(soundGroupName, volume);
    const std::string key = "Setting." + soundGroupName + "Volume";
    Store(key, [&](TovFramework::SettingComponent& setting) { setting.SetFloat(key, volume); });
}

}  // namespace Mossvale
