// The real game over a returning player's island with three areas open (or
// as many as a test asks), on the shipped data and the virtual clock: the
// fly-over pickups on the shipped timing, the shovel put out as the main
// screen's button would, and an advert network a test may make ready.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "frame/player/GameManager.h"  // before the registry: its season type is named in full

#include "board/grid/DropEntity.h"
#include "board/grid/DropManager.h"
#include "board/grid/ShovelEntity.h"
#include "board/pieces/BoxEntity.h"
#include "engine/render/Camera.h"
#include "frame/player/UserInfo.h"
#include "startup/IslandSaveFixture.h"
#include "tov/core/EventPool.h"
#include "tov/platform/AdsComponent.h"
#include "tov/ui/UIFormEvents.h"

// An advert network with an advert always ready.
class ReadyAdverts final : public TovFramework::AdsComponent {
public:
    bool IsReady(const std::string&, TovFramework::AdsType) const override { return true; }
};

class PickupsFixture : public IslandSaveFixture {
protected:
    explicit PickupsFixture(int openAreas = 3) : IslandSaveFixture(openAreas) {
        user.LoginTime = StartClockMs;  // today: the day's count stands
        LookAt(AreaRow, AreaCol);
    }
    ~PickupsFixture() override {
        if (shippedAds) TovFramework::Game::Ads = shippedAds;
    }

    // A tile of area 3 and its free neighbourhood, where the camera looks.
    static constexpr int AreaRow = 33, AreaCol = 7;

    void Boot() {
        ASSERT_NO_FATAL_FAILURE(BootSaved());
        formFailures = TovFramework::Game::Event->Subscribe<TovFramework::OpenUIFormFailureEventArgs>(
            [this](const void*, TovFramework::OpenUIFormFailureEventArgs& e) {
                unbuiltForms.push_back({e.UIFormAssetName, e.UserData});
            });
    }
    void MakeAdvertsReady() {
        auto* ready = app->GetWorld().CreateObject("ReadyAdverts")->AddComponent<ReadyAdverts>();
        shippedAds = TovFramework::Game::Ads;
        TovFramework::Game::Ads = ready;
    }

    Mossvale::DropManager& Drops() const { return *Mossvale::Mossvale::DropManager; }
    std::vector<Mossvale::DropEntity*> Puffs() const { return Drops().Drops(); }
    // Runs until a group of puffs is on the island, for at most `seconds`.
    ::testing::AssertionResult WaitForGroup(double seconds) {
        return Script("wait-until drops != 0 within " + std::to_string(seconds));
    }
    // Waits for the group and then until one of its plain puffs drifts over
    // the middle of the view; its 1-based number among the shown ones, or 0.
    int PuffInView(bool ads = false) {
        const Engine::Camera* camera = Engine::Camera::Main(app->GetWorld());
        for (int frame = 0; frame < 60 * 200; ++frame) {
            const auto puffs = Puffs();
            for (size_t i = 0; i < puffs.size(); ++i) {
                if (puffs[i]->HasAds() != ads) continue;
                const Engine::Vec3 at = camera->WorldToScreenPoint(puffs[i]->GetTransform().Position());
                const Engine::Vec2 size = backend->ScreenSize();
                if (at.x > size.x * 0.25f && at.x < size.x * 0.75f && at.y > size.y * 0.3f && at.y < size.y * 0.7f) {
                    return static_cast<int>(i + 1);
                }
            }
            Frames(1);
        }
        return 0;
    }
    // The ids standing on the island now, by id.
    int OnIsland(int id) const {
        int n = 0;
        for (int r = 0; r < Board().Rows(); ++r) {
            for (int c = 0; c < Board().Cols(); ++c) {
                const auto* piece = Board().TileByRC(r, c)->Box;
                n += piece && piece->Data() && piece->BoxId() == id;
            }
        }
        return n;
    }
    // The shovel comes out and settles; its blade is then let go so that it
    // picks tile (row, col).
    ::testing::AssertionResult ShovelOver(int row, int col) {
        const Engine::Vec3 at = Board().TileByRC(row, col)->Pos;
        const float x = at.x - Mossvale::DropManager::ShovelTip.x, y = at.y - Mossvale::DropManager::ShovelTip.y;
        return Script((Drops().Shovel() ? "" : "shovel\nwait 0.7\n") + std::string("drag shovel to world ") +
                      std::to_string(x) + " " + std::to_string(y) + " over 0.3\nwait 0.3");
    }
    // The forms without a template asked for so far, by asset name.
    int Asked(const std::string& form) const {
        int n = 0;
        for (const auto& [asset, data] : unbuiltForms) n += asset.find("/" + form + ".") != std::string::npos;
        return n;
    }

    struct Unbuilt {
        std::string asset;
        std::any userData;
    };
    std::vector<Unbuilt> unbuiltForms;
    TovFramework::EventSubscription formFailures = 0;
    TovFramework::AdsComponent* shippedAds = nullptr;
};
