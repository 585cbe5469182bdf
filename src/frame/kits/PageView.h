// Turns a horizontal scroll area into pages that snap into place after a
// drag, with a row of page-indicator toggles (one child of toggleList per
// page). Lives on the scroll area's object; its drags are the scroll area's.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Liveness.h"

namespace Engine {
class RectTransform;
class ScrollRect;
class Transform;
class TypeRegistry;
}  // namespace Engine

namespace Mossvale {

class PageView : public Engine::Component {
public:
    std::function<void(int page)> OnPageChanged;

    // Once only: sizes the content to one view per page and places the pages.
    void Init();
    int MaxPage() const { return static_cast<int>(posList.size()); }
    int CurrentPage() const { return currentPageIndex; }
    bool CanDrag = false;

    void pageTo(int index);
    void NextPage() { pageTo(currentPageIndex + 1); }
    void PrevPage() { pageTo(currentPageIndex - 1); }
    void SetPageIndex(int index);

    // Called when the scroll area's drag begins and ends.
    void OnBeginDrag();
    void OnEndDrag();
    bool IsSettled() const { return stopMove; }
    const std::vector<float>& PagePositions() const { return posList; }

    // Layout fields; code can set them before Init.
    void SetContent(Engine::RectTransform* rect) { content = rect; }
    void SetToggleList(Engine::GameObject* list) { toggleList = list; }
    void SetSensitivity(float value) { sensitivity = value; }
    void Configure(const nlohmann::json& fields) override;

    static void RegisterTypes(Engine::TypeRegistry& types);

protected:
    void Start() override { Init(); }
    void Update() override;

private:
    float Position() const;
    void SwitchToggle(int index);
    // The page whose position is nearest; the lower index on a tie.
    int NearestPage(float position) const;

    Engine::WeakRef<Engine::ScrollRect> rect;
    float targethorizontal = 0;
    bool isDrag = false;
    std::vector<float> posList;
    int currentPageIndex = 0;
    Engine::WeakRef<Engine::RectTransform> content;
    bool stopMove = true;
    float smooting = 4;
    float sensitivity = 0;
    float startTime = 0;
    float startDragHorizontal = 0;
    Engine::GameObject* toggleList = nullptr;
    bool isInited = false;
    bool sawDrag = false;  // the scroll area's drag state at the last frame
    std::string contentPath;
    std::string toggleListPath;
};

}  // namespace Mossvale
