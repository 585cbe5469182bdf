// Plays sounds by asset path in sound groups on the engine's audio device.
// PlaySound answers a serial id at once; the sound starts when its asset has
// loaded (a later frame). A muted group keeps playing at volume 0, so
// unmuting picks the sounds up where they are. Fades run on real time.
#pragma once
#include <any>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "tov/platform/SoundGroup.h"

namespace Engine { class AudioDevice; class Time; }

namespace TovFramework {

class ResourceManager;

class SoundManager : public Engine::Component {
public:
    SoundManager(ResourceManager& resources, Engine::AudioDevice& device, const Engine::Time& time);

    bool AddSoundGroup(const std::string& name, SoundGroupSettings settings = {});
    bool HasSoundGroup(const std::string& name) const { return groups.contains(name); }
    std::vector<std::string> GetSoundGroupNames() const;
    // Unknown groups read as muted and at volume 0, and ignore writes.
    bool IsMuted(const std::string& groupName) const;
    void SetMute(const std::string& groupName, bool mute);
    float GetVolume(const std::string& groupName) const;
    void SetVolume(const std::string& groupName, float volume);

    // 0 when refused (unknown group).
    int PlaySound(const std::string& assetName, const std::string& groupName, int assetPriority = 0,
                  PlaySoundParams params = {}, std::any userData = {});
    bool IsLoadingSound(int serialId) const;
    bool IsPlaying(int serialId) const;
    // Fades out first when asked; false when the id is neither loading nor playing.
    bool StopSound(int serialId, float fadeOutSeconds = 0);
    void StopAllLoadedSounds(float fadeOutSeconds = 0);
    void StopAllLoadingSounds();

    void Update() override;

private:
    struct Agent {
        int serialId = 0;
        int handle = 0;
        int priority = 0;
        float volumeInGroup = 1;
        float fade = 1;       // 0..1 multiplier
        float fadeFrom = 1;
        float fadeTo = 1;
        float fadeSeconds = 0;
        float fadeElapsed = 0;
        bool stopAfterFade = false;
    };
    struct Group {
        SoundGroupSettings settings;
        std::vector<Agent> agents;
    };
    struct Loading {
        std::string groupName;
        PlaySoundParams params;
        bool cancelled = false;
    };

    void Start(int serialId, const std::string& assetName, const Loading& request);
    void Apply(const Group& group, Agent& agent);
    void StopAgent(Agent& agent);
    Agent* FindAgent(int serialId);
    const Agent* FindAgent(int serialId) const;

    ResourceManager& resources;
    Engine::AudioDevice& device;
    const Engine::Time& time;
    std::map<std::string, Group> groups;
    std::map<int, Loading> loading;
    int serial = 0;
};

}  // namespace TovFramework
