// The bundle panel: while a form grants board items it gathers their icons
// flying in (three slots; the third always shows the newest), and when the
// granting form closes it moves to the centre, closes and leaves the bundle
// on the island. Opened by the first grant of a bundle with a ShopBoxArgs.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "board/bundles/ShopBoxArgs.h"
#include "engine/core/Math.h"
#include "frame/kits/UGuiForm.h"

namespace Engine {
class Image;
class RectTransform;
class Transform;
}  // namespace Engine

namespace Mossvale {

class ShopManager;

class ShopBoxForm : public UGuiForm {
public:
    static constexpr Engine::Vec2 DropAdsPos{0, 380};
    static constexpr Engine::Vec2 ShopPos{0, 540};
    static constexpr Engine::Vec2 DailyPos{-255, 490};
    static constexpr float FlySeconds = 0.5f;
    static constexpr int Slots = 3;

    void OnInit(const std::any& userData) override;
    // Opened with a ShopBoxArgs: the first icon of the bundle.
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    // One more icon flies from `position` (world) into the next slot.
    void AddItem(const std::string& image, Engine::Vec3 position);
    // The panel moves to the centre, closes and shows its bundle on the island.
    void MoveToCenter();

    int NextSlot() const { return Num; }
    std::int32_t Map() const { return MapIndex; }
    Engine::Vec2 PanelPosition() const;
    // The sprites of the slots shown ("" for a hidden slot).
    std::vector<std::string> SlotsShown() const;

private:
    ShopManager* Bundles() const;

    std::vector<Engine::Transform*> EndPositions;
    std::vector<Engine::Image*> ItemImages;
    Engine::RectTransform* BgTransform = nullptr;
    int Num = 0;
    std::int32_t MapIndex = ShopBoxArgs::MainMap;
    bool moving = false;
};

}  // namespace Mossvale
