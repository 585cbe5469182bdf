// The dictionary keys that the game's code names outright: toasts, labels,
// task and badge texts, the witch's and the animals' lines.
#include "DataCheck.h"
#include "frame/tables/GameConstant.h"

namespace Mossvale {

namespace {

// Passes a fixed set of dictionary keys to NeedKey, each with a short note of who uses it. Some
// are listed whole in an array; AddPartKeys builds the others from a prefix and a number, or from
// an animal's name and a suffix. Nothing here reads the game's sources, so the lists must be
// changed by hand when a key there is added or renamed.
const char* const kCodeKeys[] = {
    // Toasts and messages.
    "NoSpace", "Magic wand is not enough!", "Energy is not enough!", "Diamond is not enough!", "Gold is not enough!",
    "Unlock at level", "AdsPlayFail", "AdsIsNotReady", "Coming soon", "Redeem code is incorrect",
    "Unable to connect to the server.", "This resource cannot be removed.",
    "Are you sure you want to remove it permanently?", "You are signed in with Google.", "Need golden ticket",
    "Unlocked on December 18", "SceneLoadFail", "SaveUnreadable",
    // Labels.
    "Free", "Find", "Claim", "Claimed", "Collect", "Collected", "Ok", "No", "Finish", "Sell", "Remove", "Build",
    "Harvest now", "Locked", "Invite", "Offer", "Reward", "Decorate", "Key", "Gold", "Diamond", "Energy", "Candy",
    "ID:", "Version:", "Remaining Time:", "Reset after", "Save animal", "Enter redeem code", "language", "DayNum",
    "Witch", "Kitty", "Magic Island Des", "AnimalDes_{0}",
    // Offers and notifications.
    "PriceOff", "33%Off", "SubDes", "WeekGiftDec1", "WeekGiftDec2", "New island gift", "Enjoy new island!",
    "Gift for Novice", "Gift for Energy", "Adventure Gift", "Animal Gift", "Currency gift", "Free with purchase",
    "Only one time, enjoy your magic journey", "One time only, currency promotion!", "Happy New Year",
    "Sleeping Castle", "Game.Name", "LuckyNotification", "RerunGameContext", "Rescue new partner with less time",
    "Candy Pack", "Gingerbread Man Pack", "Decoration Pack", "Gingerbread Man", "Sweets from heaven, Double the happiness!",
    "The gingerbread man wishes you a Merry Christmas!", "Sweet gift, Sweet home!", "ClubNum1", "ClubNum2", "ClubNum3",
    // Daily tasks, main tasks and badges.
    "OpenGame", "MakeAnyMerges", "MergeFiveObjects", "UseMagicStick", "CollectFoods", "CompleteOrder", "OpenChests",
    "CollectGolds", "SpendGold", "BuyEnergy", "WatchAds", "SpendDiamond", "Make new bulidings", "Get magic props",
    "Get one crop", "Feeding animals", "Attack the witch", "Use wands", "Open chests", "Merge 5 objects",
    "Collect food", "Collect gold", "Merge objects", "Discover new items", "Defeat the witch",
    // Explore star tasks.
    "Clear weeds", "Clean stones", "Cut down trees", "Complete order", "Collect miracle energy", "Attack Monster",
    "Collect something", "Get something",
};

// These are stems, to which AddPartKeys adds _1 and _2, so spelling and capitals must fit the
// dictionary. Their order has no meaning here.
const char* const kAnimalNames[] = {"Alpaca", "Sloth", "Parrot", "Squirrel", "Ostrich", "Panda",
                                    "Penguin", "Elk", "Dinosaur", "Butterfly", "Unicorn"};

}  // namespace

void DataCheck::AddPartKeys() {
    // Each entry goes in exactly as written: the {0} in "AnimalDes_{0}" is part of the key and is
    // not filled in.
    for (const char* key : kCodeKeys) NeedKey(key, "the game's code");
    // Runs from witch_dialog_1 to witch_dialog_18 without padding; a nineteenth line would go
    // unchecked until the bound is raised.
    for (int n = 1; n <= 18; ++n) NeedKey("witch_dialog_" + std::to_string(n), "the witch's lines");
    NeedKey("Animal_dialog", "a caged animal's lines");
    for (const char* name : kAnimalNames) {
        // Alpaca gives Alpaca_1 and Alpaca_2, so the eleven names make 22 keys.
        NeedKey(std::string(name) + "_1", "a caged animal's lines");
        NeedKey(std::string(name) + "_2", "a caged animal's lines");
    }
}

}  // namespace Mossvale
