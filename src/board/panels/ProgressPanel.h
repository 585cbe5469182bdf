// The bar over a resource that waits for its next cut: how many of its
// cuts are left. Its bar is the template's child "ProgreeView".
#pragma once
#include "board/panels/BaseWuiPanel.h"

namespace Mossvale {

class ProgreeView;

class ProgressPanel : public BaseWuiPanel {
public:
    using BaseWuiPanel::Show;
    void Show(int max, int left);

    int MaxShown() const { return maxShown; }
    int LeftShown() const { return leftShown; }

protected:
    void Awake() override;

private:
    ProgreeView* progree = nullptr;
    int maxShown = 0;
    int leftShown = 0;
};

}  // namespace Mossvale
