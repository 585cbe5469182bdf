// A named set of sound channels sharing a mute and a volume ("Music",
// "Sound", "UISound"). It holds a fixed number of agents; a new sound takes a
// free agent or replaces a playing one of lower priority.
#pragma once
#include <string>

namespace TovFramework {

struct SoundGroupSettings {
    int agentCount = 1;
    // A sound of the same priority does not push a playing one out.
    bool avoidBeingReplacedBySamePriority = false;
    bool mute = false;
    float volume = 1;
};

struct PlaySoundParams {
    int priority = 0;  // playback priority; the higher one keeps its agent
    bool loop = false;
    float volumeInSoundGroup = 1;
    float fadeInSeconds = 0;
    float spatialBlend = 0;
};

}  // namespace TovFramework
