// The behaviour of a form: a component on the root of the form's template,
// called by the UI-form manager. Forms derive from it and override the steps
// they need; the manager itself shows and hides the form's object around
// OnOpen and OnClose.
#pragma once
#include <any>
#include <string>

#include "engine/core/Component.h"

namespace TovFramework {

class UIGroup;

class UIFormLogic : public Engine::Component {
public:
    int SerialId() const { return serialId; }
    const std::string& UIFormAssetName() const { return assetName; }
    UIGroup* Group() const { return group; }
    int DepthInUIGroup() const { return depthInGroup; }
    bool PauseCoveredUIForm() const { return pauseCovered; }
    bool Available() const { return available; }
    bool Paused() const { return paused; }
    bool Covered() const { return covered; }

    // Once per loaded instance, before its first open.
    virtual void OnInit(const std::any& /*userData*/) {}
    // The instance goes back to the pool after a close.
    virtual void OnRecycle() {}
    virtual void OnOpen(const std::any& /*userData*/) {}
    virtual void OnClose(bool /*isShutdown*/, const std::any& /*userData*/) {}
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnCover() {}
    virtual void OnReveal() {}
    virtual void OnRefocus(const std::any& /*userData*/) {}
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnDepthChanged(int /*uiGroupDepth*/, int /*depthInUIGroup*/) {}

private:
    friend class UIManager;
    friend class UIGroup;

    int serialId = 0;
    std::string assetName;
    UIGroup* group = nullptr;
    int depthInGroup = 0;
    bool pauseCovered = false;
    bool available = false;
    bool paused = true;
    bool covered = true;
};

}  // namespace TovFramework
