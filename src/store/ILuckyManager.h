// The pack offers the wallet asks about at a level-up and the dialogues
// open, and what the main screen shows of the lucky draw and the packs.
// The base has no pack to show and no draw waiting.
#pragma once
#include <any>

namespace Mossvale {

class ILuckyManager {
public:
    virtual ~ILuckyManager() = default;

    // Shows the add-level pack when it may be shown; true when it did.
    virtual bool ShowAddLevelGift() { return false; }
    // Makes timed pack `id` the current one and, with `open`, opens its form.
    virtual void ShowGift(int id, bool open) { (void)id, (void)open; }
    // A new key task names `keyId`: the pack of its animal may be offered.
    virtual void ShowAnimalGift(int keyId) { (void)keyId; }

    // The lucky draw's free spin, or an advert spin, waits (red dot 7).
    virtual bool HasTip() const { return false; }
    // The timed pack on sale (1 to 7), 0 when none.
    virtual int GiftId() const { return 0; }
    // The add-level pack's button may show.
    virtual bool ShowLevelGift() const { return false; }
    // A level-gift step that is reached waits to be taken (red dot 12).
    virtual bool HasLevelGift() const { return false; }
    // The pack chain is offered, and its next step is free (red dot 13).
    virtual bool CanShowTwoGift() const { return false; }
    virtual bool HasFreeTwoGift() const { return false; }
    // The pack records the week-pass and add-level forms open with.
    virtual std::any WeekGift() const { return {}; }
    virtual std::any AddLevelGift() const { return {}; }
};

}  // namespace Mossvale
