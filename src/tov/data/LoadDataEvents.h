// Events of the configuration and localisation managers' loads, fired into
// the event pool. The asset name is the one given to ReadData.
#pragma once
#include <any>
#include <string>

#include "tov/core/GameEventArgs.h"

namespace TovFramework {

// Carries the outcome of a load that was accepted, so it has a duration and no error text.
class LoadConfigSuccessEventArgs final : public EventArgsOf<LoadConfigSuccessEventArgs> {
public:
    // Every field goes back to its default, so a cleared object carries nothing from its last use;
    // resetting UserData also releases this object's copy of the caller's value.
    void Clear() override { ConfigAssetName.clear(); Duration = 0; UserData.reset(); }
    std::string ConfigAssetName;
    float Duration = 0;
    std::any UserData;
};

class LoadConfigFailureEventArgs final : public EventArgsOf<LoadConfigFailureEventArgs> {
public:
    void Clear() override { ConfigAssetName.clear(); ErrorMessage.clear(); UserData.reset(); }
    std::string ConfigAssetName;
    std::string ErrorMessage;
    std::any UserData;
};

// Fired only after the parser has accepted the text and the asset has been unloaded.
class LoadDictionarySuccessEventArgs final : public EventArgsOf<LoadDictionarySuccessEventArgs> {
public:
    void Clear() override { DictionaryAssetName.clear(); Duration = 0; UserData.reset(); }
    std::string DictionaryAssetName;
    float Duration = 0;
    std::any UserData;
};

// Covers both an asset that could not be read and a text the parser refused.
class LoadDictionaryFailureEventArgs final : public EventArgsOf<LoadDictionaryFailureEventArgs> {
public:
    void Clear() override { DictionaryAssetName.clear(); ErrorMessage.clear(); UserData.reset(); }
    std::string DictionaryAssetName;
    std::string ErrorMessage;
    std::any UserData;
};

}  // namespace TovFramework
