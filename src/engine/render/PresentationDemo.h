// A small scene that shows the presentation layer at work: a patch of
// diamond tiles with a few pieces of different chains (drag them with the
// mouse or a finger), a form with a button that counts its clicks, and text
// in Latin, Chinese, Japanese and Korean. The launcher builds it instead of
// the game when MOSSVALE_DEMO is set.
#pragma once

namespace Engine {

class World;

class PresentationDemo {
public:
    static void Build(World& world);
};

}  // namespace Engine
