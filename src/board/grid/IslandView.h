// What the board camera sees of the main island below its pieces: the sea
// with ripples, shallows and a sandy shore round the coast, the diamond
// ground tile of every area, and one cloud over each locked tile. The clouds
// register here by area so the island can tint or lift them later.
#pragma once
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {
class GameObject;
class Random;
class World;
}  // namespace Engine
namespace TovFramework {
class EntityManager;
}

namespace Mossvale {

class CloudEntity;
class MapManager;

class IslandView final : public Engine::Component {
public:
    static constexpr const char* ObjectName = "Island";
    // Everything of the ground draws behind the pieces, in this order.
    static constexpr const char* GroundLayer = "Background";
    enum GroundOrder { RippleOrder = -3, ShallowOrder = -2, ShoreOrder = -1, TileOrder = 0 };
    static constexpr std::array<const char*, 3> CloudSprites{"Cloud_1", "Cloud_2", "Cloud_3"};

    // Builds the view of a built board on a new root object "Island" and
    // shows the board's clouds; without an entity manager no cloud is shown.
    static IslandView& Show(Engine::World& world, MapManager& board, TovFramework::EntityManager* entities);

    // The ground sprite of a land tile: each area has its own shade of
    // grass ("Ground_Grass_<area>_Light"), the special lands are sand; rows
    // alternate light and dark, which in a staggered grid makes a
    // checkerboard of neighbours.
    static std::string GroundSprite(int tileType, int row);

    // One of the three cloud sprites, chosen uniformly at random.
    std::string RandomCloud();
    void SetCloudEntity(CloudEntity& cloud);
    void RemoveCloudEntity(const CloudEntity& cloud);
    // The shown clouds of an area number, in the order they registered.
    const std::vector<CloudEntity*>& CloudsOf(int area) const;

protected:
    void OnDestroy() override;

private:
    void BuildGround(const MapManager& board);
    void ShowClouds(const MapManager& board, TovFramework::EntityManager& entities);
    void AddSprite(const std::string& name, const std::string& sprite, Engine::Vec3 pos, int order,
                   std::optional<Engine::Vec2> size);

    Engine::Random* random = nullptr;
    MapManager* board = nullptr;  // told when the view goes, so it stops reaching the clouds
    std::map<int, std::vector<CloudEntity*>> cloudEntity;
};

}  // namespace Mossvale
