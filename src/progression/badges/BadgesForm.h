// The badge form (form 128): a row for each of the six badges with its
// progress and, while it can be claimed, the button that pays its diamonds
// and raises its level. The close button or a tap beside the panel closes it.
#pragma once
#include <vector>

#include "frame/kits/UGuiForm.h"

namespace Engine {
class Image;
}

namespace Mossvale {

class BadgeItem;

class BadgesForm : public UGuiForm {
public:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    bool ClickBgClose() const override { return true; }
    void CloseBtnClick();

    const std::vector<BadgeItem*>& Items() const { return badgeItems; }

private:
    std::vector<BadgeItem*> badgeItems;
    Engine::Image* HeadImage = nullptr;
};

}  // namespace Mossvale
