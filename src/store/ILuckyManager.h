// The pack offers the wallet asks about at a level-up and the dialogues
// open. The base has no pack to show.
#pragma once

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
};

}  // namespace Mossvale
