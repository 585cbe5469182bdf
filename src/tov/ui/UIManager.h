// Opens forms (object templates whose root carries a UIFormLogic) in named
// groups. Opening answers a serial id at once and the form arrives once its
// template has loaded. The steps a form sees:
//   open:    OnInit (first open of an instance only), OnOpen, then the group's
//            refresh: OnDepthChanged, OnResume, OnReveal (or OnCover when it
//            is not on top), and the open-success event;
//   close:   OnCover, OnPause, OnClose, the group's refresh of the others, the
//            close-complete event, and OnRecycle at the next update;
//   refocus: moved to the top, the group's refresh, OnRefocus.
// Closed instances are kept and reused by the next open of the same asset.
#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "tov/ui/UIGroup.h"

namespace Engine { class ObjectTemplate; class Time; class World; }

namespace TovFramework {

class EventPool;
class ResourceManager;
class UIFormLogic;
class UIGroupHelper;

class UIManager : public Engine::Component {
public:
    UIManager(ResourceManager& resources, EventPool& events, Engine::World& world, const Engine::Time& time);
    ~UIManager() override;

    // Makes the helper component of a new group on the group's object; the
    // default adds a plain UIGroupHelper.
    using GroupHelperFactory = std::function<UIGroupHelper*(Engine::GameObject& groupObject)>;
    void SetGroupHelperFactory(GroupHelperFactory factory) { helperFactory = std::move(factory); }
    Engine::GameObject& InstanceRoot() const { return *root; }

    bool AddUIGroup(const std::string& name, int depth);
    bool HasUIGroup(const std::string& name) const { return groups.contains(name); }
    UIGroup* GetUIGroup(const std::string& name) const;
    std::vector<UIGroup*> GetAllUIGroups() const;

    // 0 when refused (empty asset name, unknown group).
    int OpenUIForm(const std::string& assetName, const std::string& groupName, int priority = 0,
                   bool pauseCoveredUIForm = false, std::any userData = {});
    bool IsLoadingUIForm(int serialId) const { return loading.contains(serialId); }
    bool IsLoadingUIForm(const std::string& assetName) const;
    bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
    bool HasUIForm(const std::string& assetName) const { return GetUIForm(assetName) != nullptr; }
    UIFormLogic* GetUIForm(int serialId) const;
    UIFormLogic* GetUIForm(const std::string& assetName) const;
    std::vector<UIFormLogic*> GetUIForms(const std::string& assetName) const;
    std::vector<UIFormLogic*> GetAllLoadedUIForms() const;
    bool IsValidUIForm(const UIFormLogic* form) const;

    // Closing a form still loading drops it when it arrives. False when unknown.
    bool CloseUIForm(int serialId, std::any userData = {});
    bool CloseUIForm(UIFormLogic* form, std::any userData = {});
    void CloseAllLoadedUIForms(std::any userData = {});
    void CloseAllLoadingUIForms();
    void RefocusUIForm(UIFormLogic* form, std::any userData = {});

    void Update() override;
    // Closes every open form as a shutdown.
    void Shutdown();

private:
    struct Loading {
        std::string assetName;
        std::string groupName;
        bool pauseCovered = false;
        bool cancelled = false;
        std::any userData;
    };
    struct Entry {
        std::unique_ptr<UIGroup> group;
        Engine::GameObject* object;
    };

    void Arrive(int serialId, const Engine::ObjectTemplate& formTemplate, float duration);
    void Fail(int serialId, const Loading& request, const std::string& error);
    void Place(UIFormLogic& form, int serialId, const Loading& request, bool isNew, float duration);
    void Close(UIFormLogic& form, bool isShutdown, const std::any& userData);

    ResourceManager& resources;
    EventPool& events;
    Engine::World& world;
    const Engine::Time& time;
    Engine::GameObject* root;
    Engine::GameObject* poolRoot;
    GroupHelperFactory helperFactory;
    std::map<std::string, Entry> groups;
    std::map<int, Loading> loading;
    std::multimap<std::string, UIFormLogic*> pool;  // closed instances by asset
    std::vector<UIFormLogic*> recycleQueue;
    int serial = 0;
    bool shuttingDown = false;
};

}  // namespace TovFramework
