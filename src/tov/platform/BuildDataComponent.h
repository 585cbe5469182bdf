// The build information and the built-in dictionary, two text assets named
// on the scene component ("buildInfo", "defaultDictionary"). The built-in
// dictionary holds the texts start-up shows before the "Default" dictionary
// has loaded, in the current language only.
#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/AssetPaths.h"
#include "engine/core/Component.h"
#include "tov/platform/BuildInfo.h"

namespace TovFramework {

class LocalizationManager;

class BuildDataComponent : public Engine::Component {
public:
    explicit BuildDataComponent(Engine::AssetPaths assets) : assets(std::move(assets)) {}

    void Configure(const nlohmann::json& fields) override;
    const TovFramework::BuildInfo& BuildInfo() const { return m_BuildInfo; }

    void InitBuildInfo();
    void InitDefaultDictionary(LocalizationManager& localization);

private:
    std::string ReadText(const std::string& assetPath) const;

    Engine::AssetPaths assets;
    std::string m_BuildInfoTextAsset;
    std::string m_DefaultDictionaryTextAsset;
    TovFramework::BuildInfo m_BuildInfo;
};

}  // namespace TovFramework
