/*
 * Keeps a group's forms in a list, top first, and tells them when their depth, pause or cover
 * state changes. Add and Refocus change the list without any callback, and Remove calls back just
 * the form that leaves. Refresh then walks the list and brings the remaining forms in line with
 * their new places, so a change to the list has to be followed by a Refresh.
 */
#include "tov/ui/UIGroup.h"

#include <algorithm>

#include "tov/ui/UIFormLogic.h"
#include "tov/ui/UIGroupHelper.h"
#include "tov/core/SafeCall.h"

namespace TovFramework {
namespace {

template <class F>
void Step(const UIFormLogic& form, const char* step, F&& call) {
    SafeCall("Form '" + form.UIFormAssetName() + "' " + step, call);
}

}  // namespace

UIGroup::UIGroup(std::string name_, int depth_, Engine::GameObject& root_, UIGroupHelper& helper_)
    : name(std::move(name_)), depth(depth_), root(root_), helper(helper_) {
    // SetDepth returns early on an unchanged value, so the helper must be given the starting depth
    // here.
    helper.SetDepth(depth);
}

void UIGroup::SetDepth(int value) {
    if (depth == value) return;
    depth = value;
    helper.SetDepth(depth);
    Refresh();
}

void UIGroup::SetPause(bool value) {
    if (pause == value) return;
    pause = value;
    Refresh();
}

bool UIGroup::HasUIForm(int serialId) const {
    return std::any_of(forms.begin(), forms.end(), [&](auto* f) { return f->SerialId() == serialId; });
}

bool UIGroup::HasUIForm(const std::string& assetName) const {
    return std::any_of(forms.begin(), forms.end(), [&](auto* f) { return f->UIFormAssetName() == assetName; });
}

// Starts as covered and paused without callbacks, so that the next Refresh sees a change and calls
// OnResume and, for the top form, OnReveal.
void UIGroup::Add(UIFormLogic& form) {
    form.covered = true;
    form.paused = true;
    forms.insert(forms.begin(), &form);
}

void UIGroup::Remove(UIFormLogic& form) {
    auto it = std::find(forms.begin(), forms.end(), &form);
    if (it == forms.end()) return;
    if (!form.covered) {
        // The flag is set before the callback, so a Refresh started from inside it does not report
        // the same change again.
        form.covered = true;
        Step(form, "OnCover", [&] { form.OnCover(); });
    }
    if (!form.paused) {
        form.paused = true;
        Step(form, "OnPause", [&] { form.OnPause(); });
    }
    forms.erase(std::find(forms.begin(), forms.end(), &form));
}

void UIGroup::Refocus(UIFormLogic& form) {
    auto it = std::find(forms.begin(), forms.end(), &form);
    if (it == forms.end()) return;
    forms.erase(it);
    forms.insert(forms.begin(), &form);
}

void UIGroup::Refresh() {
    bool pausing = pause;
    bool covering = false;
    // Counts down from the top: of three forms the top one gets 3 and the lowest 1. OnDepthChanged
    // is called even when the number stays the same.
    int depthInGroup = UIFormCount();
    // A callback may close forms: walk a copy and skip those that left.
    const auto snapshot = forms;
    for (UIFormLogic* form : snapshot) {
        if (std::find(forms.begin(), forms.end(), form) == forms.end()) continue;
        form->depthInGroup = depthInGroup;
        Step(*form, "OnDepthChanged", [&] { form->OnDepthChanged(depth, depthInGroup); });
        --depthInGroup;
        if (pausing) {
            if (!form->covered) {
                form->covered = true;
                Step(*form, "OnCover", [&] { form->OnCover(); });
            }
            if (!form->paused) {
                form->paused = true;
                Step(*form, "OnPause", [&] { form->OnPause(); });
            }
            continue;
        }
        if (form->paused) {
            form->paused = false;
            Step(*form, "OnResume", [&] { form->OnResume(); });
        }
        // Set after the form's own resume, so it affects the forms below. If the top one of three
        // pauses covered forms, it is resumed and revealed while the other two are covered and
        // paused.
        if (form->PauseCoveredUIForm()) pausing = true;
        if (covering) {
            if (!form->covered) {
                form->covered = true;
                Step(*form, "OnCover", [&] { form->OnCover(); });
            }
        } else {
            if (form->covered) {
                form->covered = false;
                Step(*form, "OnReveal", [&] { form->OnReveal(); });
            }
            covering = true;
        }
    }
}

}  // namespace TovFramework
