/*
 * Keeps tabs and pages in two maps under a shared index and moves the selection between them. Show
 * sets the state of the whole group, while ClickTab switches just the old and the new pair. The
 * maps hold weak references, so each use checks that the tab or page is still there.
 */
#include "tov/ui/UITabManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "tov/ui/UITab.h"
#include "tov/ui/UITabContext.h"

namespace TovFramework {

bool UITabManager::AddTab(int index, UITab* tab) {
    if (!tab) return false;
    // An index whose tab is gone reads as free, so a new tab can take it over.
    if (GetTab(index)) {
        Engine::Log::Error("UITabManager " + GetGameObject().Path() + ": tab index " + std::to_string(index) +
                           " is registered twice; keeping the first");
        return false;
    }
    Tabs[index] = tab;
    return true;
}

bool UITabManager::AddContext(int index, UITabContext* page) {
    if (!page) return false;
    if (GetContext(index)) {
        Engine::Log::Error("UITabManager " + GetGameObject().Path() + ": page index " + std::to_string(index) +
                           " is registered twice; keeping the first");
        return false;
    }
    Contexts[index] = page;
    return true;
}

UITab* UITabManager::GetTab(int index) const {
    auto it = Tabs.find(index);
    return it == Tabs.end() ? nullptr : it->second.Get();
}

UITabContext* UITabManager::GetContext(int index) const {
    auto it = Contexts.find(index);
    return it == Contexts.end() ? nullptr : it->second.Get();
}

// Runs even for the current index. This matters at the start: curIndex is 0 before anything is
// selected, so ClickTab(0) does nothing until Show has run.
void UITabManager::Show(int index) {
    if (!GetTab(index) || !GetContext(index)) return;
    curIndex = index;
    for (auto& [i, tab] : Tabs) {
        if (auto* t = tab.Get()) t->Selected(i == index);
    }
    for (auto& [i, page] : Contexts) {
        if (auto* p = page.Get()) p->Selected(i == index);
    }
}

void UITabManager::ClickTab(int index) {
    if (index == curIndex) return;
    auto* tab = GetTab(index);
    auto* page = GetContext(index);
    if (!tab || !page) return;
    // With 0 current and 2 tapped, tab 0 and page 0 are switched off before tab 2 and page 2 go
    // on, so two pages are not active together.
    if (auto* current = GetTab(curIndex)) current->Selected(false);
    if (auto* current = GetContext(curIndex)) current->Selected(false);
    curIndex = index;
    tab->Selected(true);
    page->Selected(true);
}

// Keeps curIndex and the tab's look, so a tap on the same tab does not bring the page back; Show
// does.
void UITabManager::Hide() {
    if (auto* page = GetContext(curIndex)) page->Selected(false);
}

// Reaches all registered pages, not just the selected one, and leaves the selection alone.
void UITabManager::Open() {
    for (auto& [i, page] : Contexts) {
        if (auto* p = page.Get()) p->Open();
    }
}

void UITabManager::Close() {
    for (auto& [i, page] : Contexts) {
        if (auto* p = page.Get()) p->Close();
    }
}

void UITabManager::RegisterTypes(Engine::TypeRegistry& types) {
    types.Register<UITabManager>("UITabManager");
    types.Register<UITab>("UITab");
    types.Register<UITabContext>("UITabContext");
}

}  // namespace TovFramework
