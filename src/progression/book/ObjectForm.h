// The collection book (form 113): five tabs (animals, buildings, plants,
// money, resources) over their pages, each tab with the red dot of its
// waiting rewards. It opens on the first tab with a waiting reward, else on
// the animals. The close button or a tap beside the panel closes it.
#pragma once
#include <vector>

#include "frame/kits/UGuiForm.h"
#include "tov/core/EventPool.h"

namespace Engine {
class Image;
}
namespace TovFramework {
class UITabManager;
}

namespace Mossvale {

class ObjectAnimalContext;
class ObjectTab;

class ObjectForm : public UGuiForm {
public:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    bool ClickBgClose() const override { return true; }
    void CloseBtnClick();

    TovFramework::UITabManager* TabManager() const { return tabManager; }
    const std::vector<ObjectTab*>& Tabs() const { return tabs; }
    ObjectAnimalContext* AnimalContext() const { return animalContext; }

private:
    TovFramework::UITabManager* tabManager = nullptr;
    ObjectAnimalContext* animalContext = nullptr;
    std::vector<ObjectTab*> tabs;
    Engine::Image* HeadImage = nullptr;
    TovFramework::EventSubscription tipSub = 0;
};

}  // namespace Mossvale
