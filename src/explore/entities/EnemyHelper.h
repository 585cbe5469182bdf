// The monster template's looks: one skeleton model per monster (the level's
// `EnemyIndex`), each with the same clips. Set on the template as
// "looks": [{"model": name, "clips": {clip: seconds}}, ...].
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Mossvale {

class EnemyHelper : public Engine::Component {
public:
    struct Look {
        std::string model;
        std::map<std::string, float> clips;
    };

    std::vector<Look> LevelAsset;

    void Configure(const nlohmann::json& fields) override;
};

}  // namespace Mossvale
