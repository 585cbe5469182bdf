// The shown piece: the entity logic on a piece's object. It draws the piece
// from its data, registers it on its tile, moves it when the board or a drag
// asks, and offers the operations through which the board, the input and
// the panels talk to a piece: tap, unlocking, countdowns and rewards.
#pragma once
#include <any>
#include <string>
#include <vector>

#include "board/pieces/BoxData.h"
#include "board/pieces/BoxStatus.h"
#include "board/pieces/BoxType.h"
#include "board/pieces/OwnedEffect.h"
#include "frame/kits/Entity.h"

namespace Engine {
class PolygonCollider2D;
class SpriteRenderer;
}  // namespace Engine

namespace Mossvale {

class ArrowPanel;
class BaseWuiPanel;
class CountDown;
class CountPanel;
class EffectGatherEntity;
class InfoPanel;
class MapManager;
class MapTile;
class MoveEntity;

class BoxEntity : public Entity {
public:
    // The land form, opened by a tap on a piece of a special land.
    static constexpr int LandFormId = 126;
    static constexpr float MoveSeconds = 0.5f;

    // The board the piece registers on; pieces shown without one stand alone.
    void SetBoard(MapManager* value) { board = value; }
    MapManager* Board() const { return board; }

    BoxStatus Status() const { return boxStatus; }
    BoxData* Data() const { return boxData; }
    int BoxId() const { return boxData->BoxId(); }
    Mossvale::BoxType BoxType() const { return boxData->Type(); }
    int Row() const { return boxData->Row(); }
    int Col() const { return boxData->Col(); }
    int RemovePrice() const { return boxData->RemovePrice(); }
    CountDown* GetCountDown() const { return countDown; }
    // The world panel that follows the piece (the panel manager sets it).
    void WuiPanel(BaseWuiPanel* panel) { wuiPanel = panel; }
    BaseWuiPanel* GetWuiPanel() const { return wuiPanel; }
    CountPanel* GetCountPanel() const { return countPanel; }
    InfoPanel* GetInfoPanel() const { return infoPanel; }
    ArrowPanel* GetArrowPanel() const { return arrowPanel; }
    MoveEntity* MoveBg() const { return moveBg; }
    EffectGatherEntity* GatherEntity() const { return gatherEntity.Get(); }

    void OnInit(const std::any& userData) override;
    // The record must be a piece's data; anything else is logged and ignored.
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    // A drag highlight or gather effect attached under the piece is kept
    // until it is detached again (BoxEntityEffects.cpp).
    void OnAttached(TovFramework::EntityLogic& child, Engine::GameObject& parentTransform,
                    const std::any& userData) override;
    void OnDetached(TovFramework::EntityLogic& child, const std::any& userData) override;

    // A piece that stands on a whole 2 x 2 place.
    virtual bool IsFour() const { return false; }
    // Takes the piece's outline and registers the piece on its tile.
    virtual void SetShow();
    // The area opened and the piece can be reached.
    virtual void NewUnlcok();
    // The area opened but the piece cannot be reached yet.
    virtual void UnlockCloud();
    // A locked piece next to a cleared tile.
    virtual void Unlock() { NewUnlcok(); }
    // The world panel shows over the piece again, or hides (BoxEntityPanels.cpp).
    virtual void ShowWui();
    virtual void HideWui();
    virtual void MoveEnd() {}
    // The tap every kind runs first: a locked piece on a special land opens the land form.
    virtual void Click();
    // The ids this piece hands out when it pays its rewards; none in the base.
    virtual void GetReward(std::vector<int>& rewards) { (void)rewards; }
    // An animal hands out its done order (true when it did); other pieces have none.
    virtual bool GetReward() { return false; }
    // The sell button of the remove panel; kinds that can be sold answer it.
    virtual void RemoveAction() {}
    // An animal moves on to its next state (its order); other pieces have none.
    virtual void ChangeState() {}
    // An animal goes back into its cage (the tutorial closes it); other pieces stay.
    virtual void Lock() {}
    // The long press of subscribers: started after 0.3 s, fired after 0.8 s,
    // cancelled when the finger strays or lifts in between. Starting shows
    // the gather effect on an unlocked piece; cancelling takes it away.
    virtual void LongPress() {}
    virtual void LongPressStart();
    virtual void LongPressCancel();
    void HideGatherEffect();
    // The drag highlight under a dragged piece: hidden on release, coloured
    // by whether the tile under the finger can take the piece.
    void HideMoveBg();
    void ShowCan(bool can);
    // The piece was put down; its world panel shows again once it stands still.
    void OnEndShowWui();
    // Palace operations, answered by the palace kind: built by a merge of its
    // island's top buildings, and fed a finished building of its island.
    virtual void UnlockPlace() {}
    virtual void EatBuild(BoxEntity& building) { (void)building; }

    void SetRC(const MapTile& tile);
    // Glides into (r, c) in 0.5 s.
    void MoveToRC(int r, int c);
    // Glides to `tile` in 0.5 s (the drag and the merge).
    void MoveToTile(const MapTile& tile, bool show);
    bool IsMoving() const { return isMoving; }
    // Tap feedback.
    void PunchScale();

    // Timed work and its panels (BoxEntityPanels.cpp).
    virtual void FreeWork();
    void ShowCountPanel(int seconds);
    // The panel manager hands over the count panel; it follows the countdown.
    virtual void SetCountPanel(CountPanel& panel);
    void HideCountPanel();
    // The panel manager's tickets for a count panel or bubble asked for
    // while its template may still load: the latest ticket is wanted until
    // the panel is handed over or taken back (the countdown ended, the
    // bubble was collected), so a late panel finds out it is stale.
    int AskCountPanel() { return countWanted = ++countAsked; }
    bool WantsCountPanel(int ticket) const { return countWanted != 0 && countWanted == ticket; }
    int AskInfoPanel() { return infoWanted = ++infoAsked; }
    bool WantsInfoPanel(int ticket) const { return infoWanted != 0 && infoWanted == ticket; }
    virtual void CountDoneAction();
    // Ends the work without its done action; spent energy is not returned.
    virtual void StopCount();
    // Ends the work now, with its done action.
    virtual void DirctDone();
    // The piece leaves the board: its countdown stops, and work under way
    // gives its worker slot back.
    void EndWork();
    // Whether the running countdown holds a worker slot: timed work with its
    // countdown panel and a resource's cut do.
    virtual bool HoldsWorker() const {
        return countDown && (boxStatus == BoxStatus::CountDown || boxStatus == BoxStatus::CutAnim);
    }
    // A tap on running work: the speed-up form while more than 30 s are left, else done now.
    void CountDownClick();
    // An icon bubble over the piece (1.5 above it unless `pos` says otherwise);
    // the piece takes `status` at once.
    void ShowInfoPanel(const std::string& sprite, int animType, BoxStatus status);
    void ShowInfoPanel(const std::string& sprite, Engine::Vec3 pos, int animType, BoxStatus status);
    virtual void SetInfoPanel(InfoPanel& panel);
    void HideInfoPanel();
    // Offers a work of `time` seconds for `energy`; once while it is offered.
    void ShowPlantCutPanel(int time, int energy);
    void SetPlantCutPanel(BaseWuiPanel& panel) { wuiPanel = &panel; }
    virtual void HideBaseCutPanel() { isShowPlantCut = false; }
    bool IsShowPlantCut() const { return isShowPlantCut; }
    // The offered work starts when a worker slot and the energy are there.
    virtual void StartCutPlant();
    virtual void SetArrowPanel(ArrowPanel& panel) { arrowPanel = &panel; }
    virtual void RemoveArrowPanel();

protected:
    void SetMaterialByTime();
    void Glide(Engine::Vec3 to, bool show, bool landingRing);
    // The ring where a gliding piece lands (BoxEntityEffects.cpp).
    void ShowAperture();

    MapManager* board = nullptr;
    Engine::SpriteRenderer* spriteRenderer = nullptr;
    Engine::PolygonCollider2D* pCollider2D = nullptr;
    BoxData* boxData = nullptr;
    CountDown* countDown = nullptr;
    CountPanel* countPanel = nullptr;
    ArrowPanel* arrowPanel = nullptr;
    InfoPanel* infoPanel = nullptr;
    BaseWuiPanel* wuiPanel = nullptr;
    BoxStatus boxStatus = BoxStatus::Normal;
    int countAsked = 0, countWanted = 0;
    int infoAsked = 0, infoWanted = 0;
    int cutTime = 0;
    bool isShowPlantCut = false;
    int needEnergy = 0;
    MoveEntity* moveBg = nullptr;
    bool endShowWui = false;
    bool isMoving = false;
    OwnedEffect<EffectGatherEntity> gatherEntity;
};

}  // namespace Mossvale
