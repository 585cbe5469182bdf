/*
 * Turns an open request into a placed form and a closed form into a reusable instance. OpenUIForm
 * either takes an instance from the pool at once or records a request in loading, which the load
 * callbacks take out again; both successful paths meet in Place. Close removes the form from its
 * group and queues it, and the next Update moves it to the pool. Form callbacks run through
 * SafeCall and may open or close forms themselves, so lists are copied and entries are taken out
 * before such calls.
 */
#include "tov/ui/UIManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tov/core/EventPool.h"
#include "tov/data/ResourceManager.h"
#include "tov/ui/UIFormEvents.h"
#include "tov/ui/UIFormLogic.h"
#include "tov/ui/UIGroupHelper.h"
#include "tov/core/SafeCall.h"

namespace TovFramework {

// The closed forms' parent is a child of root, so root has to be declared before poolRoot in the
// class for this initialisation to work.
UIManager::UIManager(ResourceManager& resources_, EventPool& events_, Engine::World& world_, const Engine::Time& time_)
    : resources(resources_), events(events_), world(world_), time(time_),
      root(world_.CreateObject("UI Form Instances")),
      poolRoot(root->CreateChild("Closed Forms")) {
    poolRoot->SetActive(false);
    helperFactory = [](Engine::GameObject& object) { return object.AddComponent<UIGroupHelper>(); };
}

UIManager::~UIManager() = default;

bool UIManager::AddUIGroup(const std::string& name, int depth) {
    if (name.empty() || groups.contains(name)) return false;
    Engine::GameObject* object = root->CreateChild("UI Group - " + name);
    UIGroupHelper* helper = helperFactory ? helperFactory(*object) : nullptr;
    // UIGroup holds its helper by reference, so a missing factory or one that returns null falls
    // back to the plain helper.
    if (!helper) helper = object->AddComponent<UIGroupHelper>();
    groups.emplace(name, Entry{std::make_unique<UIGroup>(name, depth, *object, *helper), object});
    return true;
}

UIGroup* UIManager::GetUIGroup(const std::string& name) const {
    auto found = groups.find(name);
    return found == groups.end() ? nullptr : found->second.group.get();
}

std::vector<UIGroup*> UIManager::GetAllUIGroups() const {
    std::vector<UIGroup*> all;
    for (const auto& [name, entry] : groups) all.push_back(entry.group.get());
    return all;
}

int UIManager::OpenUIForm(const std::string& assetName, const std::string& groupName, int priority,
                          bool pauseCoveredUIForm, std::any userData) {
    if (assetName.empty()) {
        Engine::Log::Warning("Form not opened: no asset name given.");
        return 0;
    }
    if (!HasUIGroup(groupName)) {
        Engine::Log::Warning("Form '" + assetName + "' not opened: no form group '" + groupName + "'.");
        return 0;
    }
    // Incremented before use, so the first id is 1 and 0 stays free to mean refused.
    const int serialId = ++serial;
    Loading request{assetName, groupName, pauseCoveredUIForm, false, std::move(userData)};
    if (auto found = pool.find(assetName); found != pool.end()) {
        UIFormLogic* form = found->second;
        // Taken out before Place runs callbacks, so an OnOpen that opens the same asset again
        // cannot be handed this very instance. On this path OnOpen has already run when the caller
        // receives the id.
        pool.erase(found);
        Place(*form, serialId, request, false, 0);
        return serialId;
    }
    // Recorded before the load starts, so a callback that comes during LoadAsset still finds its
    // request.
    loading.emplace(serialId, std::move(request));
    LoadAssetCallbacks callbacks;
    callbacks.success = [this, serialId](const std::string&, const AssetHandle& asset, float duration, const std::any&) {
        Arrive(serialId, *asset->Template(), duration);
    };
    callbacks.failure = [this, serialId](const std::string&, LoadResourceStatus, const std::string& error,
                                         const std::any&) {
        auto found = loading.find(serialId);
        if (found == loading.end()) return;
        Loading request = std::move(found->second);
        loading.erase(found);
        // A request cancelled while loading ends silently, with neither a warning nor a failure
        // event.
        if (!request.cancelled) Fail(serialId, request, error);
    };
    resources.LoadAsset(assetName, AssetType::Template, priority, std::move(callbacks));
    return serialId;
}

void UIManager::Arrive(int serialId, const Engine::ObjectTemplate& formTemplate, float duration) {
    auto found = loading.find(serialId);
    if (found == loading.end()) return;
    Loading request = std::move(found->second);
    // The request leaves loading before the form is placed. A CloseUIForm with this id from inside
    // OnOpen therefore closes the form instead of marking a finished request as cancelled.
    loading.erase(found);
    if (request.cancelled) return;
    // OpenUIForm checked the group's name and groups are not removed, so the lookup finds it even
    // after a long load.
    UIGroup* group = GetUIGroup(request.groupName);
    Engine::GameObject* object = formTemplate.Instantiate(world, &group->Root());
    auto* form = object->GetComponent<UIFormLogic>();
    if (!form) {
        world.Destroy(object);
        Fail(serialId, request, "Form '" + request.assetName + "' has no form logic on its root.");
        return;
    }
    Place(*form, serialId, request, true, duration);
}

void UIManager::Fail(int serialId, const Loading& request, const std::string& error) {
    Engine::Log::Warning(error);
    auto args = events.Acquire<OpenUIFormFailureEventArgs>();
    args->SerialId = serialId;
    args->UIFormAssetName = request.assetName;
    args->UIGroupName = request.groupName;
    args->ErrorMessage = error;
    args->UserData = request.userData;
    events.Fire(this, std::move(args));
}

// Common end of both open paths; isNew is false for a pooled instance, which then skips OnInit.
// The id, name and group are set first so that the callbacks can read them.
void UIManager::Place(UIFormLogic& form, int serialId, const Loading& request, bool isNew, float duration) {
    UIGroup& group = *GetUIGroup(request.groupName);
    form.serialId = serialId;
    form.assetName = request.assetName;
    form.group = &group;
    form.pauseCovered = request.pauseCovered;
    form.GetGameObject().SetParent(&group.Root());
    const std::string what = "Form '" + request.assetName + "' ";
    if (isNew) SafeCall(what + "OnInit", [&] { form.OnInit(request.userData); });
    // Added after OnInit and before OnOpen: lookups by id miss the form during OnInit but find it
    // during OnOpen. In OnOpen it still counts as paused and covered, until the Refresh below.
    group.Add(form);
    form.available = true;
    form.GetGameObject().SetActive(true);
    SafeCall(what + "OnOpen", [&] { form.OnOpen(request.userData); });
    group.Refresh();
    auto args = events.Acquire<OpenUIFormSuccessEventArgs>();
    args->UIForm = &form;
    args->SerialId = serialId;
    args->Duration = duration;
    args->UserData = request.userData;
    events.Fire(this, std::move(args));
}

// Leaves out cancelled requests, whereas the overload taking an id still answers true for them
// until their load ends.
bool UIManager::IsLoadingUIForm(const std::string& assetName) const {
    return std::any_of(loading.begin(), loading.end(),
                       [&](const auto& l) { return !l.second.cancelled && l.second.assetName == assetName; });
}

UIFormLogic* UIManager::GetUIForm(int serialId) const {
    for (const auto& [name, entry] : groups) {
        for (auto* form : entry.group->Forms()) {
            if (form->SerialId() == serialId) return form;
        }
    }
    return nullptr;
}

// With several matches the first group in name order wins, and within it the form nearest the top.
// Closed instances are in no group and are not found.
UIFormLogic* UIManager::GetUIForm(const std::string& assetName) const {
    for (const auto& [name, entry] : groups) {
        for (auto* form : entry.group->Forms()) {
            if (form->UIFormAssetName() == assetName) return form;
        }
    }
    return nullptr;
}

std::vector<UIFormLogic*> UIManager::GetUIForms(const std::string& assetName) const {
    std::vector<UIFormLogic*> found;
    for (auto* form : GetAllLoadedUIForms()) {
        if (form->UIFormAssetName() == assetName) found.push_back(form);
    }
    return found;
}

// Returns a copy, so callers can close forms while walking it; they recheck each one with
// IsValidUIForm.
std::vector<UIFormLogic*> UIManager::GetAllLoadedUIForms() const {
    std::vector<UIFormLogic*> all;
    for (const auto& [name, entry] : groups) all.insert(all.end(), entry.group->Forms().begin(), entry.group->Forms().end());
    return all;
}

// Compares addresses without reading the form, so a pointer to a form that has left its group
// simply gives false.
bool UIManager::IsValidUIForm(const UIFormLogic* form) const {
    if (!form) return false;
    const auto all = GetAllLoadedUIForms();
    return std::find(all.begin(), all.end(), form) != all.end();
}

bool UIManager::CloseUIForm(int serialId, std::any userData) {
    if (auto found = loading.find(serialId); found != loading.end()) {
        // The entry stays until its load callback sees the mark and drops it. No close-complete
        // event is fired for it, and closing the id again before then also returns true.
        found->second.cancelled = true;
        return true;
    }
    UIFormLogic* form = GetUIForm(serialId);
    if (!form) return false;
    Close(*form, false, userData);
    return true;
}

bool UIManager::CloseUIForm(UIFormLogic* form, std::any userData) {
    if (!IsValidUIForm(form)) return false;
    Close(*form, false, userData);
    return true;
}

void UIManager::Close(UIFormLogic& form, bool isShutdown, const std::any& userData) {
    UIGroup& group = *form.group;
    const int serialId = form.serialId;
    // The form leaves the group first, so during OnClose it can no longer be found by id or closed
    // a second time.
    group.Remove(form);
    SafeCall("Form '" + form.assetName + "' OnClose", [&] { form.OnClose(isShutdown, userData); });
    form.available = false;
    if (!form.GetGameObject().IsDestroyed()) form.GetGameObject().SetActive(false);
    // Lets the form that is now on top resume and be revealed.
    group.Refresh();
    auto args = events.Acquire<CloseUIFormCompleteEventArgs>();
    args->SerialId = serialId;
    args->UIFormAssetName = form.assetName;
    args->UIGroupName = group.Name();
    args->UserData = userData;
    events.Fire(this, std::move(args));
    // The instance enters the pool at the next Update, so opening the same asset before then loads
    // a new instance.
    recycleQueue.push_back(&form);
}

void UIManager::CloseAllLoadedUIForms(std::any userData) {
    for (auto* form : GetAllLoadedUIForms()) {
        // Closing one form can make its callbacks close others in the copied list, so each is
        // checked again. During Shutdown the flag reaches OnClose as isShutdown.
        if (IsValidUIForm(form)) Close(*form, shuttingDown, userData);
    }
}

void UIManager::CloseAllLoadingUIForms() {
    for (auto& [id, request] : loading) request.cancelled = true;
}

void UIManager::RefocusUIForm(UIFormLogic* form, std::any userData) {
    if (!IsValidUIForm(form)) return;
    // The order matters: the form is moved to the top, Refresh updates its state, and OnRefocus
    // then sees the result.
    form->group->Refocus(*form);
    form->group->Refresh();
    SafeCall("Form '" + form->assetName + "' OnRefocus", [&] { form->OnRefocus(userData); });
}

void UIManager::Update() {
    // The queue is moved out first, so a form closed from an OnRecycle waits for the next update
    // instead of changing the list being walked.
    auto recycled = std::move(recycleQueue);
    recycleQueue.clear();
    for (auto* form : recycled) {
        if (form->GetGameObject().IsDestroyed()) continue;
        SafeCall("Form '" + form->assetName + "' OnRecycle", [&] { form->OnRecycle(); });
        form->GetGameObject().SetParent(poolRoot);
        // A form reopened before its recycle is already placed again.
        if (!form->available) pool.emplace(form->assetName, form);
    }
    const float elapse = time.DeltaTime();
    const float real = time.UnscaledDeltaTime();
    // Paused and covered forms are updated too. A form closed by an earlier OnUpdate in this pass
    // is skipped, and one opened during it gets its first update in the next pass.
    for (auto* form : GetAllLoadedUIForms()) {
        if (!IsValidUIForm(form)) continue;
        SafeCall("Form '" + form->assetName + "' OnUpdate", [&] { form->OnUpdate(elapse, real); });
    }
}

void UIManager::Shutdown() {
    shuttingDown = true;
    // Closing comes before the clearing below because it fills recycleQueue. Forms closed here get
    // OnClose with isShutdown true but no OnRecycle, and later opens load new instances since the
    // pool is emptied.
    CloseAllLoadedUIForms();
    CloseAllLoadingUIForms();
    recycleQueue.clear();
    pool.clear();
    shuttingDown = false;
}

}  // namespace TovFramework
