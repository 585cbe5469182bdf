// The main screen's fourteen red dots by slot (0 daily tasks, 1 orders, 2
// collection, 3 shop, 4 free energy, 5 sign-in, 6 badges, 7 lucky draw, 8
// subscription gift, 9 login, 12 level gift, 13 pack chain; 10 and 11 are
// spare), each set from its owner when the screen opens and then by the
// red-dot event.
#pragma once

namespace Mossvale {

struct MainFormParts;

class MainTips {
public:
    static constexpr int Daily = 0, Orders = 1, Collection = 2, Shop = 3, FreeEnergy = 4, Sign = 5, Badges = 6,
                         Lucky = 7, Vip = 8, Login = 9, LevelGift = 12, TwoGift = 13;

    explicit MainTips(MainFormParts& parts) : parts(parts) {}

    // Dots 0 to 6 from their owners.
    void InitTips();
    // Slot 9 from the save-server account.
    void InitLoginTip();
    void SetTip(int index, bool show);
    bool IsShown(int index) const;

private:
    MainFormParts& parts;
};

}  // namespace Mossvale
