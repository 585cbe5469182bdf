// Events of the UI-form manager, fired into the event pool.
#pragma once
#include <any>
#include <string>

#include "tov/core/GameEventArgs.h"

namespace TovFramework {

class UIFormLogic;

// Fired at the end of UIManager::Place, for a newly loaded form and for a reused one alike.
class OpenUIFormSuccessEventArgs final : public EventArgsOf<OpenUIFormSuccessEventArgs> {
public:
    void Clear() override { UIForm = nullptr; SerialId = 0; Duration = 0; UserData.reset(); }
    UIFormLogic* UIForm = nullptr;  // may be closed again before delivery: check with HasUIForm(SerialId)
    int SerialId = 0;
    // The duration the load callback reported, or 0 when a closed instance was reused.
    float Duration = 0;
    std::any UserData;
};

// Covers a failed load and a template without form logic on its root. An open refused with id 0,
// or cancelled while loading, fires no event.
class OpenUIFormFailureEventArgs final : public EventArgsOf<OpenUIFormFailureEventArgs> {
public:
    void Clear() override {
        SerialId = 0; UIFormAssetName.clear(); UIGroupName.clear(); ErrorMessage.clear(); UserData.reset();
    }
    int SerialId = 0;
    std::string UIFormAssetName;
    std::string UIGroupName;
    std::string ErrorMessage;
    std::any UserData;
};

// Carries the id and names but no form pointer, as the instance is on its way to the pool.
class CloseUIFormCompleteEventArgs final : public EventArgsOf<CloseUIFormCompleteEventArgs> {
public:
    void Clear() override { SerialId = 0; UIFormAssetName.clear(); UIGroupName.clear(); UserData.reset(); }
    int SerialId = 0;
    std::string UIFormAssetName;
    std::string UIGroupName;
    std::any UserData;
};

}  // namespace TovFramework
