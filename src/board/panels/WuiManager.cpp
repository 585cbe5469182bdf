/*
 * Shows panels over board pieces by running a continuation once the panel's template is there, at
 * once if it is already kept and otherwise when the load answers. Since the asker may be gone by
 * then, continuations hold weak references and check them before they touch a panel. Bubbles,
 * countdowns and arrows come from free lists and go back through their Hide methods. The single
 * action panels are reused, with curShowCut and curExploreBase recording which one is open, so an
 * opener closes the old one before it sets up its own.
 */
#include "board/panels/WuiManager.h"

#include "board/panels/AnimalPanel.h"
#include "board/grid/ActivityEnter.h"
#include "board/panels/ArrowPanel.h"
#include "board/pieces/AnimalBoxEntity.h"
#include "board/pieces/BoxEntity.h"
#include "board/panels/CountPanel.h"
#include "board/panels/CutPanel.h"
#include "board/panels/InfoPanel.h"
#include "board/panels/LocationPanel.h"
#include "board/grid/MapManager.h"
#include "board/panels/PlantCutPanel.h"
#include "board/panels/PlantPanel.h"
#include "board/panels/ProgressPanel.h"
#include "board/panels/RemovePanel.h"
#include "board/panels/StarPanel.h"
#include "board/panels/TimePanel.h"
#include "board/panels/TipPanel.h"
#include "board/witch/WitchEntity.h"
#include "board/witch/WitchPanel.h"
#include "board/panels/WuiParts.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Liveness.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "frame/tables/GameConstant.h"
#include "frame/player/UserInfo.h"
#include "tov/data/AssetUtility.h"
#include "tov/core/Game.h"
#include "tov/data/ResourceManager.h"
#include "frame/startup/Mossvale.h"

namespace Mossvale {

namespace {

constexpr Engine::Vec3 PlantCutTop{0, 1.3f, 0};
constexpr Engine::Vec3 RemoveTop{0, 1, 0};

Engine::Vec3 PositionOf(const BoxEntity& box) { return box.GetTransform().Position(); }

}  // namespace

WuiManager::WuiManager() : alive(std::make_shared<bool>(true)) {}

// Load callbacks keep their own share of the flag, so it can still be read after the manager's
// members are gone.
WuiManager::~WuiManager() { *alive = false; }

void WuiManager::Awake() {
    Engine::GameObject* canvasObject = GetGameObject().CreateChild("WCanvas");
    WCanvas = canvasObject->AddComponent<Engine::Canvas>();
    WCanvas->SetRenderMode(Engine::RenderMode::WorldSpace);
    WCanvas->SetSortingLayerName("UI");
    // A panel part 130 canvas units wide comes out 1.3 world units wide, the scale in which the
    // pieces' positions are given.
    canvasObject->GetTransform().SetLocalScale({CanvasUnit, CanvasUnit, 1});
}

// The main camera is looked up once, at this call, so a later change of main camera needs another
// call. Before Awake there is no canvas and the call does nothing.
void WuiManager::SetCamera() {
    if (WCanvas) WCanvas->SetWorldCamera(Engine::Camera::Main(GetWorld()));
}

MapManager* WuiManager::Board() const { return Mossvale::MapManager; }

// Reports every failure as a null handle, so the caller can reset its own state. A handle that is
// not null has a template, which lets callers dereference it unchecked. After the manager has
// gone, done is not called at all.
void WuiManager::Load(const std::string& name, std::function<void(const TovFramework::AssetHandle&)> done) {
    const std::string path = TovFramework::AssetUtility::GetPrefabsAsset(name);
    auto* resources = TovFramework::Game::Resource;
    if (!resources) {
        Engine::Log::Error("World panel '" + path + "' asked for with no resource manager; it is not shown.");
        // Here the answer comes before Load returns, so callers must have their state ready before
        // they call.
        done(nullptr);
        return;
    }
    TovFramework::LoadAssetCallbacks callbacks;
    auto token = alive;
    callbacks.success = [token, done](const std::string& asked, const TovFramework::AssetHandle& asset, float,
                                      const std::any&) {
        // This has to come first: done reaches into the manager or one of its slots, which died
        // with it.
        if (!*token) return;
        if (!asset->Template()) {
            Engine::Log::Error("World panel '" + asked + "' is not an object template; it is not shown.");
            done(nullptr);
            return;
        }
        done(asset);
    };
    callbacks.failure = [token, done](const std::string& asked, TovFramework::LoadResourceStatus,
                                      const std::string& error, const std::any&) {
        if (!*token) return;
        Engine::Log::Error("World panel '" + asked + "' did not load (" + error + "); it is not shown.");
        done(nullptr);
    };
    resources->LoadAsset(path, TovFramework::AssetType::Template, AssetPriority, std::move(callbacks));
}

// The continuation may run inside this call or much later, so it must not keep plain references to
// the caller's objects. If the load fails it is dropped without being called.
void WuiManager::WithTemplate(TemplateSlot& slot, Continue then) {
    if (slot.asset) {
        then(*slot.asset->Template());
        return;
    }
    slot.waiting.push_back(std::move(then));
    // The load under way will serve this request too: three requests during one load make one call
    // to Load and three entries in the queue.
    if (slot.loading) return;
    // Set before Load, which can answer within the call; set afterwards, it would overwrite the
    // callback's false and block every later request for this kind.
    slot.loading = true;
    // The slot is held by reference, so its address must stay fixed while the load runs. Slots are
    // members of the manager or values in a std::map, which does not move them when it grows.
    Load(slot.name, [&slot](const TovFramework::AssetHandle& asset) {
        slot.loading = false;
        slot.asset = asset;
        // The queue is emptied before the null check, so requests from a failed load are dropped
        // and do not turn up with a later one.
        auto waiting = std::move(slot.waiting);
        slot.waiting.clear();
        if (!asset) return;  // a later request tries again
        for (auto& next : waiting) next(*asset->Template());
    });
}

// Nothing is queued or kept here: two requests start two loads, and a failed one simply never
// reaches its continuation.
void WuiManager::LoadEachTime(const std::string& name, Continue then) {
    Load(name, [then = std::move(then)](const TovFramework::AssetHandle& asset) {
        if (asset) then(*asset->Template());
    });
}

template <class T>
T* WuiManager::Make(const Engine::ObjectTemplate& made) {
    // Without the canvas a panel would have no parent, so none is made before Awake.
    if (!WCanvas) return nullptr;
    Engine::GameObject* object = made.Instantiate(GetWorld(), &WCanvas->GetGameObject());
    T* panel = object->GetComponent<T>();
    if (!panel) {
        Engine::Log::Error("World panel template '" + made.Source() + "' has no panel of its kind; it is not shown.");
        // The object was already put under the canvas, so it has to be destroyed or it would stay
        // there with no one holding it.
        GetWorld().Destroy(object);
        return nullptr;
    }
    // With the panel itself at 1, the canvas scale alone sets its size. A kind that wants another
    // size sets it after this call, as the progress bar does.
    object->GetTransform().SetLocalScale({1, 1, 1});
    object->SetActive(true);
    return panel;
}

template <class T>
T* WuiManager::TakeOrMake(PanelPool<T>& pool, const Engine::ObjectTemplate& made) {
    // A recycled panel comes back active but otherwise as its last owner and its Hide method left
    // it, so the caller must set position and contents each time.
    if (T* panel = pool.Take()) {
        panel->GetGameObject().SetActive(true);
        return panel;
    }
    return Make<T>(made);
}

// The working pieces' panels are made in WuiManagerWork.cpp.
template CutPanel* WuiManager::Make<CutPanel>(const Engine::ObjectTemplate&);
// The template bodies are visible only in this source file, so a kind made from another one needs
// its instantiation here, or the program does not link.
template PlantPanel* WuiManager::Make<PlantPanel>(const Engine::ObjectTemplate&);
template StarPanel* WuiManager::Make<StarPanel>(const Engine::ObjectTemplate&);
template TimePanel* WuiManager::Make<TimePanel>(const Engine::ObjectTemplate&);
template BaseWuiPanel* WuiManager::Make<BaseWuiPanel>(const Engine::ObjectTemplate&);
template InfoPanel* WuiManager::TakeOrMake<InfoPanel>(PanelPool<InfoPanel>&, const Engine::ObjectTemplate&);
template ProgressPanel* WuiManager::TakeOrMake<ProgressPanel>(PanelPool<ProgressPanel>&, const Engine::ObjectTemplate&);
template TipPanel* WuiManager::TakeOrMake<TipPanel>(PanelPool<TipPanel>&, const Engine::ObjectTemplate&);

// A panel that arrives for a countdown that has ended, or after a newer
// request, is not handed over.
void WuiManager::ShowCountPanel(BoxEntity& box, int time) {
    // The ticket is drawn now, at the request, and checked when the template arrives. That is how
    // the piece tells this request from a newer one.
    WithTemplate(countObject, [this, owner = Engine::WeakRef<BoxEntity>(&box), time,
                               ticket = box.AskCountPanel()](const Engine::ObjectTemplate& made) {
        BoxEntity* piece = WuiParts::Alive(owner);
        if (!piece || !piece->WantsCountPanel(ticket)) return;
        CountPanel* panel = TakeOrMake(countPanels, made);
        if (!panel) return;
        panel->SetPos(PositionOf(*piece), {0, 0, 0});
        piece->SetCountPanel(*panel);
        panel->Init(time);
    });
}

void WuiManager::HideCountPanel(CountPanel& panel) {
    // The panel will serve another piece next, which must not inherit this one's end-of-count
    // action.
    panel.DoneAction = nullptr;
    panel.GetGameObject().SetActive(false);
    countPanels.Give(panel);
}

// As with the count panel, a bubble collected before its panel arrives gets none.
void WuiManager::ShowInfoPanel(BoxEntity& box, const std::string& image, Engine::Vec3 pos, int animType) {
    WithTemplate(infoObject, [this, owner = Engine::WeakRef<BoxEntity>(&box), image, pos, animType,
                              ticket = box.AskInfoPanel()](const Engine::ObjectTemplate& made) {
        BoxEntity* piece = WuiParts::Alive(owner);
        // Checked before a panel is taken, so a dropped request leaves the free list as it was.
        if (!piece || !piece->WantsInfoPanel(ticket)) return;
        InfoPanel* panel = TakeOrMake(infoPanels, made);
        if (!panel) return;
        panel->SetPos(PositionOf(*piece), pos);
        panel->SetImage(*piece, image, animType);
        piece->SetInfoPanel(*panel);
    });
}

void WuiManager::HideInfoPanel(InfoPanel& panel) {
    // The explore maps' bubbles come back through here as well, so the owner is cleared on the
    // panel itself and no particular kind of piece is assumed.
    panel.ClearOwner();
    panel.GetGameObject().SetActive(false);
    infoPanels.Give(panel);
}

// The arrow's own end goes through its owner while the owner still holds
// it, so the owner forgets it and cannot give it back a second time later.
void WuiManager::ShowArrowPanel(BoxEntity& box, Engine::Vec3 pos, float time) {
    WithTemplate(arrowObject, [this, owner = Engine::WeakRef<BoxEntity>(&box), pos, time](const Engine::ObjectTemplate& made) {
        BoxEntity* piece = WuiParts::Alive(owner);
        if (!piece) return;
        ArrowPanel* panel = TakeOrMake(arrowPanels, made);
        if (!panel) return;
        panel->SetPos(PositionOf(*piece), pos);
        panel->Init(time);
        // The action holds the piece weakly because the arrow can outlast it.
        panel->SetExpire([this, owner, panel] {
            BoxEntity* holder = owner.Get();
            if (holder && holder->GetArrowPanel() == panel) {
                holder->RemoveArrowPanel();
            } else {
                // The piece has gone or holds another arrow by now, so nobody else would return
                // this one.
                HideArrowPanel(*panel);
            }
        });
        piece->SetArrowPanel(*panel);
    });
}

void WuiManager::ShowArrowPanel(ActivityEnter& enter) {
    WithTemplate(arrowObject, [this, owner = Engine::WeakRef<ActivityEnter>(&enter)](const Engine::ObjectTemplate& made) {
        ActivityEnter* portal = owner.Get();
        if (!portal) return;
        ArrowPanel* panel = TakeOrMake(arrowPanels, made);
        if (!panel) return;
        panel->SetPos(portal->GetTransform().Position(), {-0.1f, 1, 0});
        panel->Init(-1);
        // Two requests made during one load both run, and the second finds the first one's arrow
        // here. That arrow goes back to the free list, so the portal keeps just one.
        if (portal->arrowPanel && portal->arrowPanel != panel) HideArrowPanel(*portal->arrowPanel);
        portal->arrowPanel = panel;
    });
}

void WuiManager::HideArrowPanel(ArrowPanel& panel) {
    // An arrow can be given back by its expiry and by its owner. The second call stops here, so
    // the arrow is not listed twice and handed to two owners.
    if (arrowPanels.Holds(panel)) return;
    // The portal's arrows are set up without an expiry action, so one left over from a piece would
    // still run there.
    panel.SetExpire(nullptr);
    panel.GetGameObject().SetActive(false);
    arrowPanels.Give(panel);
}

void WuiManager::ShowPlantCutPanel(BoxEntity& box, int time, int energy) {
    // Closes the open action panel at once, even if the new one still has to load.
    HideBaseCut();
    if (plantCutPanel) {
        plantCutPanel->GetGameObject().SetActive(true);
        SetUpPlantCut(box, time, energy);
        return;
    }
    // A request made while the panel is still loading is shown in its turn:
    // there is only ever one build-or-remove panel.
    WithTemplate(plantCutObject, [this, owner = Engine::WeakRef<BoxEntity>(&box), time,
                                  energy](const Engine::ObjectTemplate& made) {
        // Another piece may have opened its panel during the load, so the open one is closed again
        // before this one is shown.
        HideBaseCut();
        BoxEntity* piece = WuiParts::Alive(owner);
        if (!piece) return;
        // Of several requests that waited for the load, the first makes the panel and the rest
        // move it to their own piece.
        if (!plantCutPanel) plantCutPanel = Make<PlantCutPanel>(made);
        if (!plantCutPanel) return;
        plantCutPanel->GetGameObject().SetActive(true);
        SetUpPlantCut(*piece, time, energy);
    });
}

// Needs plantCutPanel to be made and the former piece to be released by HideBaseCut, since Box and
// CutAction are overwritten here.
void WuiManager::SetUpPlantCut(BoxEntity& box, int time, int energy) {
    PlantCutPanel& panel = *plantCutPanel;
    // From here on HideBaseCut knows which panel to close and, through Box, which piece to tell.
    curShowCut = &panel;
    panel.Box = &box;
    panel.Owner = &box;
    // The panel keeps this action until it is closed, so the piece is held weakly and a tap after
    // it has gone does nothing.
    panel.CutAction = [owner = Engine::WeakRef<BoxEntity>(&box)] {
        if (BoxEntity* piece = owner.Get()) piece->StartCutPlant();
    };
    panel.SetPos(PositionOf(box), PlantCutTop);
    panel.Show(time, energy);
    box.SetPlantCutPanel(panel);
}

void WuiManager::ShowRemovePanel(BoxEntity& box) {
    HideBaseCut();
    if (removePanel) {
        SetUpRemove(box);
        removePanel->GetGameObject().SetActive(true);
        return;
    }
    // As with the build-or-remove panel, a request made while the panel is
    // still loading is shown in its turn: there is only ever one sell panel.
    WithTemplate(removeObject, [this, owner = Engine::WeakRef<BoxEntity>(&box)](const Engine::ObjectTemplate& made) {
        HideBaseCut();
        BoxEntity* piece = WuiParts::Alive(owner);
        if (!piece) return;
        if (!removePanel) removePanel = Make<RemovePanel>(made);
        if (!removePanel) return;
        SetUpRemove(*piece);
        removePanel->GetGameObject().SetActive(true);
    });
}

// Points the shared sell panel at a board piece. It is entered in curShowCut, whereas
// ShowSellPanel enters the same object in curExploreBase.
void WuiManager::SetUpRemove(BoxEntity& box) {
    RemovePanel& panel = *removePanel;
    curShowCut = &panel;
    panel.Box = &box;
    panel.Owner = &box;
    panel.CutAction = [owner = Engine::WeakRef<BoxEntity>(&box)] {
        if (BoxEntity* piece = owner.Get()) piece->RemoveAction();
    };
    panel.SetPos(PositionOf(box), RemoveTop);
    panel.Show(box.RemovePrice());
}

// The island's action panel closes too: the sell panel is the same object.
void WuiManager::ShowSellPanel(Engine::Component& owner, std::function<void(RemovePanel&)> ready) {
    HideExploreBase();
    HideBaseCut();
    // Shared by the direct and the loading path; both must have closed the open panels and made
    // removePanel before calling it.
    auto open = [this, ready](Engine::Component& seller) {
        RemovePanel& panel = *removePanel;
        curExploreBase = &panel;
        panel.Owner = &seller;
        // Drops any action of an earlier owner before ready runs, so ready can set one of its own
        // and have it stay.
        panel.CutAction = nullptr;
        if (ready) ready(panel);
        panel.GetGameObject().SetActive(true);
    };
    if (removePanel) {
        open(owner);
        return;
    }
    WithTemplate(removeObject, [this, open, seller = Engine::WeakRef<Engine::Component>(&owner)](const Engine::ObjectTemplate& made) {
        Engine::Component* box = WuiParts::Alive(seller);
        if (!box) return;
        if (!removePanel) removePanel = Make<RemovePanel>(made);
        if (!removePanel) return;
        // Explore and action panels may both have opened during the load, so both are closed
        // again.
        HideExploreBase();
        HideBaseCut();
        open(*box);
    });
}

void WuiManager::HideSellPanel(const Engine::Component& owner) {
    // All three must hold: the sell panel exists, it is the open explore panel, and this owner has
    // it. A late call from a former seller leaves the next seller's panel open.
    if (removePanel && curExploreBase == removePanel && removePanel->Owner.Get() == &owner) HideExploreBase();
}

void WuiManager::HideExploreBase() {
    if (curExploreBase) {
        curExploreBase->GetGameObject().SetActive(false);
        // An explore panel need not be a cut panel, and only that kind has an owner and an action
        // to clear.
        if (auto* cut = dynamic_cast<BaseCutPanel*>(curExploreBase)) {
            cut->Owner = {};
            cut->CutAction = nullptr;
        }
    }
    curExploreBase = nullptr;
}

// The piece also stops pointing at the panel, which now belongs to nobody:
// it would otherwise hide or move the panel of the next piece when dragged.
void WuiManager::HideBaseCut() {
    if (curShowCut) {
        if (BoxEntity* box = curShowCut->Box.Get()) {
            box->HideBaseCutPanel();
            // Cleared only if the piece still points at this very panel; a different one it has
            // taken since stays.
            if (box->GetWuiPanel() == curShowCut) box->WuiPanel(nullptr);
        }
        curShowCut->GetGameObject().SetActive(false);
        // The panel object lives on for the next piece, so leftover references would tie it to the
        // old one.
        curShowCut->Box = {};
        curShowCut->Owner = {};
        curShowCut->CutAction = nullptr;
    }
    curShowCut = nullptr;
}

void WuiManager::ShowWitchPanel(WitchEntity& witch) {
    LoadEachTime("WitchPanel", [this, owner = Engine::WeakRef<WitchEntity>(&witch)](const Engine::ObjectTemplate& made) {
        WitchEntity* guard = WuiParts::Alive(owner);
        if (!guard) return;
        // If no panel can be made the guard is left as it was; Make has logged the reason.
        if (WitchPanel* panel = Make<WitchPanel>(made)) guard->SetPanel(*panel);
    });
}

// A bubble for an animal that went, or stopped waiting for it, while the
// template loaded goes straight back to the free list.
void WuiManager::ShowAnimalPanel(AnimalBoxEntity& entity, const std::string& text) {
    WithTemplate(animalObject, [this, owner = Engine::WeakRef<AnimalBoxEntity>(&entity), text](const Engine::ObjectTemplate& made) {
        AnimalBoxEntity* animal = WuiParts::Alive(owner);
        // The animal is asked before a bubble is taken, so one that stopped waiting costs nothing
        // from the list.
        if (!animal || !animal->IsShowedDialog()) return;
        AnimalPanel* panel = TakeOrMake(animalPanels, made);
        if (!panel) return;
        panel->GetTransform().SetPosition(PositionOf(*animal));
        panel->ShowDialog(text);
        animal->SetAnimalPanel(*panel);
    });
}

void WuiManager::HideAnimalPanel(AnimalPanel& panel) {
    // A second hide of the same bubble must not list it twice, or two animals would share it.
    if (animalPanels.Holds(panel)) return;
    panel.GetGameObject().SetActive(false);
    animalPanels.Give(panel);
}

void WuiManager::ShowLocationPanel() {
    // With UnlockAnim at 3 the markers start at animal 4, whose area is animalTile[3], 10.
    int next = UserInfo::CurMapInfo().UnlockAnim + 1;
    if (next == GameConstant::AnimalNum) return;
    // The first animal is freed in the tutorial, so its marker is never shown
    // (a damaged count below it is read the same way).
    if (next < 2) next = 2;
    LoadEachTime("LocationPanel", [this, next](const Engine::ObjectTemplate& made) { MakeMarkers(made, next); });
}

// Adds a marker for each animal from next on whose area is neither open nor marked already. With
// next 3 and UnlockTile 9, areas 7 and 10 are skipped, and area 13 gets the first marker, at
// WitchPos(12). A next above 11 makes none.
void WuiManager::MakeMarkers(const Engine::ObjectTemplate& made, int next) {
    MapManager* board = Board();
    if (!board) return;
    const int openUpTo = UserInfo::CurMapInfo().UnlockTile + 1;
    for (int k = next; k <= static_cast<int>(animalTile.size()); ++k) {
        const int t = animalTile[k - 1];
        // Skipping marked areas lets ShowLocationPanel be called again without doubling markers.
        if (t <= openUpTo || animalLocations.contains(t)) continue;
        LocationPanel* marker = Make<LocationPanel>(made);
        // The same template would fail for the remaining areas too, so the loop ends.
        if (!marker) return;
        marker->GetTransform().SetPosition(board->WitchPos(t - 1));
        marker->Init(k, *board);
        // Make switches every panel on, so a marker made while markers are hidden has to be
        // switched off here.
        marker->GetGameObject().SetActive(locationsShown);
        animalLocations[t] = marker;
    }
}

// The key is the area, not the animal: animal 4's marker is found under 10. An area without a
// marker is ignored.
void WuiManager::HideLocationPanel(int pos) {
    auto found = animalLocations.find(pos);
    if (found == animalLocations.end()) return;
    GetWorld().Destroy(&found->second->GetGameObject());
    animalLocations.erase(found);
}

void WuiManager::SetAllLocation(bool enable) {
    locationsShown = enable;
    for (auto& [area, marker] : animalLocations) marker->GetGameObject().SetActive(enable);
}

}  // namespace Mossvale
