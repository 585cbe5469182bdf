// The animals' orders as the board asks for them: an animal's current order,
// a first order for a newly freed animal and the next order once a reward
// has been taken. The base keeps no orders, so animals simply have none.
#pragma once

namespace Mossvale {

class Order;

class IOrderManager {
public:
    virtual ~IOrderManager() = default;

    // The order of the animal with that box id, or none.
    virtual Order* GetOrder(int animalBoxId) { (void)animalBoxId; return nullptr; }
    // Draws a first order for animal number `animal` (1..11), held back 10 s.
    virtual Order* NewOrder(int animal) { (void)animal; return nullptr; }
    // Draws the next order into `order` after its reward was taken, held back 10 s.
    virtual void ResetOrder(Order& order) { (void)order; }
};

}  // namespace Mossvale
