// A tab group: one page of a form shown at a time. Tabs (UITab) and pages
// (UITabContext) register under their index; a tab and a page with the same
// index belong together. The owning form calls Show, Open and Close.
#pragma once
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Liveness.h"

namespace Engine {
class TypeRegistry;
}

namespace TovFramework {

class UITab;
class UITabContext;

class UITabManager : public Engine::Component {
public:
    // A second registration of an index is refused (logged; the first stays).
    bool AddTab(int index, UITab* tab);
    bool AddContext(int index, UITabContext* page);

    // Selects the index when it has both a tab and a page.
    void Show(int index);
    // A tap on a tab: nothing for the current index or an incomplete pair.
    void ClickTab(int index);
    void Hide();
    void Open();
    void Close();

    int CurIndex() const { return curIndex; }
    UITab* GetTab(int index) const;
    UITabContext* GetContext(int index) const;

    // The tab types by name, for form layouts.
    static void RegisterTypes(Engine::TypeRegistry& types);

private:
    std::map<int, Engine::WeakRef<UITab>> Tabs;
    std::map<int, Engine::WeakRef<UITabContext>> Contexts;
    int curIndex = 0;
};

}  // namespace TovFramework
