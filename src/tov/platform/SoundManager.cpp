/*
 * Takes a sound from request to end under one serial id. PlaySound files the request in loading,
 * the load callback moves it to Start, and Start gives it an agent in its group, pushing out a
 * weaker one if the group is full. Update then advances the fades and drops stopped agents. An id
 * is in loading or held by an agent, not both, and each volume change goes through Apply.
 */
#include "tov/platform/SoundManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Backend.h"
#include "tov/data/ResourceManager.h"

namespace TovFramework {

SoundManager::SoundManager(ResourceManager& resources_, Engine::AudioDevice& device_, const Engine::Time& time_)
    : resources(resources_), device(device_), time(time_) {}

bool SoundManager::AddSoundGroup(const std::string& name, SoundGroupSettings settings) {
    // A duplicate name is refused and leaves the existing group's settings and agents as they are.
    if (name.empty() || groups.contains(name)) return false;
    // At least one agent is required: with a count of 0, Start would look for the weakest agent in
    // an empty list.
    settings.agentCount = std::max(1, settings.agentCount);
    settings.volume = std::clamp(settings.volume, 0.0f, 1.0f);
    groups.emplace(name, Group{settings, {}});
    return true;
}

std::vector<std::string> SoundManager::GetSoundGroupNames() const {
    std::vector<std::string> names;
    for (const auto& [name, group] : groups) names.push_back(name);
    return names;
}

bool SoundManager::IsMuted(const std::string& groupName) const {
    auto found = groups.find(groupName);
    return found == groups.end() || found->second.settings.mute;
}

void SoundManager::SetMute(const std::string& groupName, bool mute) {
    auto found = groups.find(groupName);
    if (found == groups.end()) return;
    found->second.settings.mute = mute;
    // Applied at once to the running sounds, as Update touches only agents that are fading.
    for (auto& agent : found->second.agents) Apply(found->second, agent);
}

float SoundManager::GetVolume(const std::string& groupName) const {
    auto found = groups.find(groupName);
    return found == groups.end() ? 0.0f : found->second.settings.volume;
}

void SoundManager::SetVolume(const std::string& groupName, float volume) {
    auto found = groups.find(groupName);
    if (found == groups.end()) return;
    found->second.settings.volume = std::clamp(volume, 0.0f, 1.0f);
    for (auto& agent : found->second.agents) Apply(found->second, agent);
}

int SoundManager::PlaySound(const std::string& assetName, const std::string& groupName, int assetPriority,
                            PlaySoundParams params, std::any userData) {
    if (!HasSoundGroup(groupName)) {
        Engine::Log::Warning("Sound '" + assetName + "' not played: no sound group '" + groupName + "'.");
        return 0;
    }
    // Incremented before use, so the first id is 1 and 0 stays free to mean refused.
    const int serialId = ++serial;
    // Filed before LoadAsset is called, so the callbacks find the request however soon they run.
    loading.emplace(serialId, Loading{groupName, params, false});
    LoadAssetCallbacks callbacks;
    callbacks.success = [this, serialId](const std::string& path, const AssetHandle&, float, const std::any&) {
        auto found = loading.find(serialId);
        if (found == loading.end()) return;
        // Copied because the erase destroys the entry. Erasing comes before Start so that the id
        // has left loading when an agent takes it.
        Loading request = found->second;
        loading.erase(found);
        // A request cancelled while loading ends here: its entry is gone and no sound starts.
        if (!request.cancelled) Start(serialId, path, request);
    };
    callbacks.failure = [this, serialId](const std::string&, LoadResourceStatus, const std::string& error,
                                         const std::any&) {
        loading.erase(serialId);
        Engine::Log::Warning(error);
    };
    resources.LoadAsset(assetName, AssetType::Sound, assetPriority, std::move(callbacks), std::move(userData));
    return serialId;
}

void SoundManager::Start(int serialId, const std::string& assetName, const Loading& request) {
    // PlaySound checked the group, and groups are not removed, so at() finds it.
    Group& group = groups.at(request.groupName);
    auto& agents = group.agents;
    // Sounds that ended by themselves are cleared out first, otherwise they would fill the group
    // and block or replace others needlessly. Agents still fading out count as busy.
    agents.erase(std::remove_if(agents.begin(), agents.end(), [&](const Agent& a) { return !device.IsPlaying(a.handle); }),
                 agents.end());
    if (static_cast<int>(agents.size()) >= group.settings.agentCount) {
        // Among equal priorities min_element picks the first, which is the oldest since new agents
        // are appended. With priorities 3, 1, 1 in a full group of three, a new sound of priority
        // 2 replaces the second agent; one of priority 1 does so only if
        // avoidBeingReplacedBySamePriority is off.
        auto weakest = std::min_element(agents.begin(), agents.end(),
                                        [](const Agent& a, const Agent& b) { return a.priority < b.priority; });
        const bool replaces = weakest->priority < request.params.priority ||
                              (weakest->priority == request.params.priority &&
                               !group.settings.avoidBeingReplacedBySamePriority);
        if (!replaces) {
            Engine::Log::Info("Sound '" + assetName + "' not played: group '" + request.groupName +
                              "' is busy with sounds of higher priority.");
            return;
        }
        StopAgent(*weakest);
        agents.erase(weakest);
    }
    Agent agent;
    agent.serialId = serialId;
    agent.priority = request.params.priority;
    agent.volumeInGroup = std::clamp(request.params.volumeInSoundGroup, 0.0f, 1.0f);
    // Without a fade-in the agent keeps its default fade of 1 and is at full level from the start.
    if (request.params.fadeInSeconds > 0) {
        agent.fade = 0;
        agent.fadeFrom = 0;
        agent.fadeTo = 1;
        agent.fadeSeconds = request.params.fadeInSeconds;
    }
    agent.handle = device.Play(assetName, 0, request.params.loop);
    // Has to follow Play, because Apply ignores an agent whose handle is still 0.
    Apply(group, agent);
    agents.push_back(agent);
}

void SoundManager::Apply(const Group& group, Agent& agent) {
    if (agent.handle == 0) return;
    // The factors multiply: group volume 0.5, agent volume 0.8 and a half-done fade of 0.5 give
    // 0.2. Mute overrides the product without altering the stored volume.
    const float volume = group.settings.mute ? 0.0f : group.settings.volume * agent.volumeInGroup * agent.fade;
    device.SetVolume(agent.handle, volume);
}

void SoundManager::StopAgent(Agent& agent) {
    if (agent.handle != 0) device.Stop(agent.handle);
    // Handle 0 marks the agent as stopped: Apply then skips it and Update removes it.
    agent.handle = 0;
}

SoundManager::Agent* SoundManager::FindAgent(int serialId) {
    for (auto& [name, group] : groups) {
        for (auto& agent : group.agents) {
            if (agent.serialId == serialId) return &agent;
        }
    }
    return nullptr;
}

const SoundManager::Agent* SoundManager::FindAgent(int serialId) const {
    // The other overload only searches, so casting const away modifies nothing.
    return const_cast<SoundManager*>(this)->FindAgent(serialId);
}

bool SoundManager::IsLoadingSound(int serialId) const {
    auto found = loading.find(serialId);
    return found != loading.end() && !found->second.cancelled;
}

bool SoundManager::IsPlaying(int serialId) const {
    const Agent* agent = FindAgent(serialId);
    // A sound fading out towards its stop already reads as not playing.
    return agent && agent->handle != 0 && !agent->stopAfterFade;
}

bool SoundManager::StopSound(int serialId, float fadeOutSeconds) {
    if (auto found = loading.find(serialId); found != loading.end()) {
        // Only marked: the entry stays until the load answers, and its callback removes it.
        found->second.cancelled = true;
        return true;
    }
    for (auto& [name, group] : groups) {
        auto& agents = group.agents;
        auto it = std::find_if(agents.begin(), agents.end(), [&](const Agent& a) { return a.serialId == serialId; });
        if (it == agents.end()) continue;
        if (fadeOutSeconds > 0 && it->handle != 0) {
            // Starts from the present level so that stopping during a fade-in makes no jump.
            // Stopped at 0.5 with a fade of 1 second, the level is 0.375 after 0.25 seconds.
            it->fadeFrom = it->fade;
            it->fadeTo = 0;
            it->fadeSeconds = fadeOutSeconds;
            it->fadeElapsed = 0;
            it->stopAfterFade = true;
        } else {
            StopAgent(*it);
            agents.erase(it);
        }
        return true;
    }
    return false;
}

void SoundManager::StopAllLoadedSounds(float fadeOutSeconds) {
    // The ids are collected first because StopSound may erase from the very lists being walked.
    std::vector<int> ids;
    for (const auto& [name, group] : groups) {
        for (const auto& agent : group.agents) ids.push_back(agent.serialId);
    }
    for (int id : ids) StopSound(id, fadeOutSeconds);
}

void SoundManager::StopAllLoadingSounds() {
    for (auto& [id, request] : loading) request.cancelled = true;
}

void SoundManager::Update() {
    const float delta = time.UnscaledDeltaTime();
    for (auto& [name, group] : groups) {
        for (auto& agent : group.agents) {
            if (agent.fadeSeconds <= 0) continue;
            agent.fadeElapsed += delta;
            const float t = std::min(1.0f, agent.fadeElapsed / agent.fadeSeconds);
            agent.fade = agent.fadeFrom + (agent.fadeTo - agent.fadeFrom) * t;
            // Zero seconds means no fade is running, so later updates skip the agent and it keeps
            // fadeTo.
            if (t >= 1) agent.fadeSeconds = 0;
            Apply(group, agent);
            if (t >= 1 && agent.stopAfterFade) StopAgent(agent);
        }
        auto& agents = group.agents;
        // Stopped agents are removed after the loop, since erasing inside it would invalidate the
        // iteration.
        agents.erase(std::remove_if(agents.begin(), agents.end(), [](const Agent& a) { return a.handle == 0; }),
                     agents.end());
    }
}

}  // namespace TovFramework
