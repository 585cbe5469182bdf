// What the explore benchmarks share: the real game in the largest shipped
// explore map (level 102) with every area open and all of it shown, booted
// once for all of them. A benchmark that changes the map puts it back.
#pragma once
#include <filesystem>
#include <memory>

namespace Engine {
class Application;
class HeadlessBackend;
}  // namespace Engine

namespace Mossvale {
class ExploreManager;
}

namespace BenchExplore {

constexpr int LargestLevel = 102;

struct LateExplore {
    LateExplore();
    ~LateExplore();
    LateExplore(const LateExplore&) = delete;
    LateExplore& operator=(const LateExplore&) = delete;

    // Entities of the map: ground, obstacles, boxes, decorations, clouds and the monster.
    int MapEntities() const;
    // Frames until the entities stop changing.
    void Settle();
    void Frames(int count);

    std::filesystem::path folder;
    std::unique_ptr<Engine::Application> app;
    Engine::HeadlessBackend* backend = nullptr;
    Mossvale::ExploreManager* explore = nullptr;
};

// The one game of the explore benchmarks; its app is none when it did not get there.
LateExplore& Late();

}  // namespace BenchExplore
