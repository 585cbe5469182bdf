// A page of a UITabManager group: shown while its tab is selected. Page
// kinds extend Show and Hide to fill and clear the page, Open and Close to
// follow the owning form.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace TovFramework {

class UITabManager;

class UITabContext : public Engine::Component {
public:
    UITabManager* TabManager = nullptr;
    int Index = 0;

    void Register(UITabManager& manager, int index);
    // Active when on, then Show; when off, Hide only if the page was shown.
    virtual void Selected(bool on);
    virtual void Show() { isShow = true; }
    virtual void Hide() { isShow = false; }
    virtual void Open() {}
    virtual void Close() {}
    bool IsShow() const { return isShow; }

    void Configure(const nlohmann::json& fields) override;

protected:
    void Awake() override;
    bool isShow = false;

private:
    std::string tabManagerPath;
    bool configured = false;
};

}  // namespace TovFramework
