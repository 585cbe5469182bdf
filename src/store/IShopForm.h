// What the shop's state asks of the open shop window: to show one of its tabs.
#pragma once

namespace Mossvale {

class IShopForm {
public:
    virtual ~IShopForm() = default;
    virtual void ChangeIndex(int index) = 0;
};

}  // namespace Mossvale
