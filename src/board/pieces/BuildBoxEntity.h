// A building: from level 3 up it arrives unbuilt (grey, with a hint) and
// must be built by a timed work that takes a worker slot but no energy
// before it merges or feeds its palace.
#pragma once
#include <any>

#include "board/pieces/BoxEntity.h"

namespace Mossvale {

class TipPanel;

class BuildBoxEntity : public BoxEntity {
public:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void Click() override;
    void LongPress() override;
    void HideBaseCutPanel() override;
    void CountDoneAction() override;
    void StopCount() override;
    // Counts a restored running work's worker slot again.
    virtual void SetWork();

    // The world-panel manager hands over the hint.
    void SetTipPanel(TipPanel& panel);
    // Built: counted in the collection and the main task, drawn in colour.
    void ToNormal();
    void ShowTipPanel();
    void HideTipPanel();

    TipPanel* GetTipPanel() const { return tipPanel; }
    // A hint was asked for and is still wanted.
    bool IsShowingTip() const { return isShowingTip; }
    bool Built() const { return boxData && boxData->LeftCut() != 1; }

private:
    void SetGray(bool gray);

    TipPanel* tipPanel = nullptr;
    bool isShowingTip = false;
};

}  // namespace Mossvale
