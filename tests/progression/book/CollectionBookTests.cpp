// The collection book: the catalogue by chain, the repair of books from
// versions with fewer islands, discovery from hidden to discovered, the
// gold paid once per entry from the book's tabs with their red dots, the
// building the shop offers, and the animal tab's rows drawn with every
// entry's art.
#include <gtest/gtest.h>

#include <functional>

#include "board/grid/MapInfo.h"
#include "board/grid/MapManager.h"
#include "engine/render/ArtLibrary.h"
#include "engine/core/AssetPaths.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/kits/UIExtension.h"
#include "frame/kits/UIFormId.h"
#include "frame/player/UserInfo.h"
#include "frame/tables/DRBox.h"
#include "frame/tables/GameConstant.h"
#include "progression/BadgeType.h"
#include "progression/badges/ProgressFixture.h"
#include "progression/book/ObjectAnimalContext.h"
#include "progression/book/ObjectAnimalItem.h"
#include "progression/book/ObjectForm.h"
#include "progression/book/ObjectLink.h"
#include "progression/book/ObjectLinkItem.h"
#include "progression/book/ObjectTab.h"
#include "tov/core/Game.h"
#include "tov/ui/UITabManager.h"

namespace {

using Mossvale::ObjectAttr;
using Mossvale::ObjectInfo;
using Mossvale::ObjectManager;

// Keeps the order of the list, so comparing two results checks the order of the entries as well as
// their presence.
std::vector<int> Ids(const std::vector<ObjectAttr>& list) {
    std::vector<int> ids;
    for (const ObjectAttr& e : list) ids.push_back(e.Id);
    return ids;
}

// The first `islands` islands of a complete book, every reward taken.
ObjectInfo Islands(int islands) {
    // Only the seven entries of kind 21 go into the money list, where a complete book has 19. The
    // repair test uses that short list to show that money is left alone.
    ObjectInfo info;
    for (int island = 1; island <= islands; ++island) {
        const auto ids = ObjectManager::IslandIds(island);
        for (int id : ids.animals) info.Animals.push_back({id, 3});
        for (int id : ids.builds) info.Builds.push_back({id, 3});
        for (int id : ids.plants) info.Plants.push_back({id, 3});
        for (int id : ids.resources) info.Resources.push_back({id, 3});
    }
    for (int id = 21001; id <= 21007; ++id) info.Moneys.push_back({id, 3});
    return info;
}

class CollectionBook : public ProgressFixture {
protected:
    // The member pointer picks the category's list. An id that is not in the list changes nothing
    // and gives no error, so a mistyped id shows up only in later checks.
    void Set(ObjectInfo& info, std::vector<ObjectAttr> ObjectInfo::*list, int id, int state) {
        for (ObjectAttr& e : info.*list) {
            if (e.Id == id) e.State = state;
        }
    }
    // Null when the form does not open, is not up within two seconds or has another type. The
    // extra half second lets it settle before taps.
    const Mossvale::ObjectForm* OpenBook() {
        if (!Open(static_cast<int>(Mossvale::UIFormId::ObjectForm))) return nullptr;
        if (!Script("wait-until form-open 113 within 2\nwait 0.5")) return nullptr;
        return dynamic_cast<const Mossvale::ObjectForm*>(
            Mossvale::UIExtension::GetUIForm(*TovFramework::Game::UI, Mossvale::UIFormId::ObjectForm));
    }
};

// A new book is built from the piece tables with no saved record. Chains are numbered from 1 and
// list a category's entries in order of progress, ending with the piece the chain leads to: 1501
// and 1502 come before 1101, and 1301 to 1305 before 1701. For money the row stands for a kind, so
// row 3 holds the ids from 23001.
TEST_F(CollectionBook, ANewBookHoldsEveryPieceKindByChain) {
    ASSERT_NO_FATAL_FAILURE(BootProgress(std::nullopt));
    const ObjectInfo& info = Mossvale::UserInfo::CurObjectInfo();
    EXPECT_EQ(info.Animals.size(), 89u);
    EXPECT_EQ(info.Builds.size(), 105u);
    EXPECT_EQ(info.Plants.size(), 55u);
    EXPECT_EQ(info.Moneys.size(), 19u);
    EXPECT_EQ(info.Resources.size(), 33u);
    auto chain = [&](int category, int row) {
        std::vector<int> ids;
        for (const ObjectAttr* e : Book().Chain(category, row)) ids.push_back(e->Id);
        return ids;
    };
    EXPECT_EQ(chain(ObjectManager::Animals, 1), (std::vector<int>{1501, 1502, 1101}));
    EXPECT_EQ(chain(ObjectManager::Animals, 11).size(), 11u);
    EXPECT_EQ(chain(ObjectManager::Builds, 1), (std::vector<int>{1301, 1302, 1303, 1304, 1305, 1701}));
    EXPECT_EQ(chain(ObjectManager::Builds, 11).size(), 12u);
    EXPECT_EQ(chain(ObjectManager::Plants, 4), (std::vector<int>{4201, 4202, 4203, 4204, 4601}));
    EXPECT_EQ(chain(ObjectManager::Resources, 9), (std::vector<int>{9401, 9402, 9403}));
    EXPECT_EQ(chain(ObjectManager::Moneys, 3), (std::vector<int>{23001, 23002, 23003, 23004, 23005}));
    EXPECT_EQ(BookOnDisk()->Animals.size(), 89u) << "the new catalogue is written at once";
}

// The number of animal entries tells how many islands a book covers: 47 is seven islands and 57 is
// eight. The missing islands are appended after the old entries, so what the player had keeps its
// place and state. A count that matches no whole number of islands is not repaired.
TEST_F(CollectionBook, BooksOfSevenToTenIslandsGainTheMissingOnesAndOtherCountsAreLeftAsTheyStand) {
    const ObjectInfo full = AllTaken();
    struct Case {
        int islands;
        size_t animals;  // entries before the repair
    };
    for (const Case c : {Case{7, 47}, Case{8, 57}, Case{9, 67}, Case{10, 78}}) {
        SCOPED_TRACE(std::to_string(c.islands) + " islands");
        ObjectInfo old = Islands(c.islands);
        ASSERT_EQ(old.Animals.size(), c.animals);
        // State 2 is a discovered entry with its reward waiting. It proves that the repair keeps
        // states, and it is the single reward counted below.
        old.Animals[0].State = 2;  // what the player had stays
        ASSERT_NO_FATAL_FAILURE(BootProgress(std::nullopt, old));
        const ObjectInfo& info = Mossvale::UserInfo::CurObjectInfo();
        EXPECT_EQ(Ids(info.Animals), Ids(full.Animals));
        EXPECT_EQ(Ids(info.Builds), Ids(full.Builds));
        EXPECT_EQ(Ids(info.Plants), Ids(full.Plants));
        EXPECT_EQ(Ids(info.Resources), Ids(full.Resources));
        EXPECT_EQ(info.Moneys.size(), 7u) << "the money lists are left alone";
        EXPECT_EQ(info.Animals[0].State, 2);
        // The old size is the index of the first appended entry, for example 47 for a book of
        // seven islands.
        EXPECT_EQ(info.Animals[c.animals].State, 0) << "appended islands start hidden";
        EXPECT_EQ(Book().RewardNumList()[ObjectManager::Animals], 1);
        EXPECT_EQ(Ids(BookOnDisk()->Animals), Ids(full.Animals));
    }
    // Seven islands hold 47 animals, and three more make 50, which lies between 47 and 57. The
    // book has to stay at 50, and reading its half-filled island 8 or its absent island 9 must
    // still work.
    ObjectInfo odd = Islands(7);
    odd.Animals.push_back({8501, 3});
    odd.Animals.push_back({8502, 3});
    odd.Animals.push_back({8503, 3});  // 50: no whole number of islands
    ASSERT_NO_FATAL_FAILURE(BootProgress(std::nullopt, odd));
    EXPECT_EQ(Mossvale::UserInfo::CurObjectInfo().Animals.size(), 50u);
    EXPECT_EQ(Book().Chain(ObjectManager::Animals, 8).size(), 3u) << "a short chain holds what is there";
    EXPECT_TRUE(Book().Chain(ObjectManager::Animals, 9).empty());
    Book().UnlockAnimal(9, 1);  // nothing there to discover: ignored
}

// States run from 0, hidden, over 1, shown but not discovered, and 2, discovered with the reward
// waiting, to 3, reward taken. An unlock lifts an entry to 2 and the one after it from 0 to 1.
TEST_F(CollectionBook, ADiscoveryGoesFromHiddenToDiscoveredOnceAndShowsTheNextEntry) {
    ASSERT_NO_FATAL_FAILURE(BootProgress(NewBadges(), AllTaken()));
    ObjectInfo& info = Mossvale::UserInfo::CurObjectInfo();
    for (int island = 3; island <= 3; ++island) {
        // The whole chain is hidden, not just the entry under test, because the neighbours' states
        // are checked at the end and would otherwise all be 3.
        for (ObjectAttr* e : Book().Chain(ObjectManager::Animals, island)) e->State = 0;
    }
    struct Case {
        const char* what;
        std::function<void()> unlock;
        int category;
        int id;
    };
    // The second argument is the place in the chain, counted from 1, not the end of the id: place
    // 5 among island 3's plants is 3601, after four others. Money takes the kind, 23, where Chain
    // takes row 3.
    const Case cases[] = {
        {"key 2 of island 3", [this] { Book().UnlockAnimal(3, 2); }, ObjectManager::Animals, 3502},
        {"building 1 of island 3", [this] { Book().UnlockBuild(3, 1); }, ObjectManager::Builds, 3301},
        {"food of island 3", [this] { Book().UnlockPlant(3, 5); }, ObjectManager::Plants, 3601},
        {"resource 3 of island 3", [this] { Book().UnlockRes(3, 3); }, ObjectManager::Resources, 3403},
        {"magic ball 5", [this] { Book().UnlockMoney(23, 5); }, ObjectManager::Moneys, 23005},
    };
    for (const Case& c : cases) Book().Find(c.category, c.id)->State = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int objects = Badges().GetAllBadges()[static_cast<int>(Mossvale::BadgeType::Object)].Num;
        // Read before each case and compared as a difference, since the object badge adds up over
        // all five categories.
        const int waiting = Book().RewardNumList()[static_cast<size_t>(c.category)];
        c.unlock();
        c.unlock();  // a second sight changes nothing
        EXPECT_EQ(Book().Find(c.category, c.id)->State, 2);
        EXPECT_EQ(Book().RewardNumList()[static_cast<size_t>(c.category)], waiting + 1);
        EXPECT_EQ(Badges().GetAllBadges()[static_cast<int>(Mossvale::BadgeType::Object)].Num, objects + 1);
    }
    const auto chain = Book().Chain(ObjectManager::Animals, 3);
    EXPECT_EQ(chain[0]->State, 0) << "an entry before the discovered one stays hidden";
    EXPECT_EQ(chain[2]->State, 1) << "the next entry shows";
    EXPECT_EQ(chain[3]->State, 0);
    Frames(2);
    // One event for each of the five discoveries, though the dot was on after the first; the five
    // repeated unlocks must add none.
    EXPECT_EQ(bookDots, std::vector<bool>(5, true));
    const auto disk = BookOnDisk();
    ASSERT_TRUE(disk);
    // 23005 is the last money entry and the last case, so finding it on disk shows that no later
    // flush was needed.
    EXPECT_EQ(disk->Moneys.back(), (ObjectAttr{23005, 2})) << "each discovery is written at once";
    (void)info;
}

// Three rewards wait: two buildings and one plant. A tab's dot goes off with that tab's last
// reward, the book's dot with the last of all, so the claims are made in an order that separates
// the two.
TEST_F(CollectionBook, EachEntryPaysTenGoldOnceFromItsTabAndTheLastRewardOfATabHidesItsDot) {
    ObjectInfo saved = AllTaken();
    Set(saved, &ObjectInfo::Builds, 3301, 2);
    Set(saved, &ObjectInfo::Builds, 3302, 2);
    Set(saved, &ObjectInfo::Plants, 3201, 2);
    ASSERT_NO_FATAL_FAILURE(BootProgress(NewBadges(), saved));
    const auto* form = OpenBook();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->Tabs().size(), 5u);
    EXPECT_EQ(form->TabManager()->CurIndex(), ObjectManager::Builds) << "the first tab with a waiting reward";
    EXPECT_TRUE(form->Tabs()[1]->IsSelected());
    EXPECT_FALSE(form->Tabs()[0]->TipShown());
    EXPECT_TRUE(form->Tabs()[1]->TipShown());
    EXPECT_TRUE(form->Tabs()[2]->TipShown());
    const int gold = Gold();
    // Rows in the form are counted from 1 and items from 0: Row3/Item0 is 3301 and Row3/Item1 is
    // 3302.
    auto building = [](int item) {
        return Form("ObjectForm", "Panel/Bg/Pages/Builds/Scroll/Content/Row3/Items/Item" + std::to_string(item) +
                                      "/RewardObject");
    };

    ASSERT_TRUE(Script("tap ui " + building(0) + "\nwait 0.2"));
    EXPECT_EQ(Gold(), gold + 10);
    EXPECT_EQ(Book().Find(ObjectManager::Builds, 3301)->State, 3);
    EXPECT_TRUE(form->Tabs()[1]->TipShown());
    EXPECT_TRUE(Script("expect form-open 107 == true"));
    EXPECT_TRUE(Script("expect object-active " + building(0) + " == false"));
    // State 3 makes GetReward refuse. The gold is compared again after the next claim, where a
    // second payment for this entry would show as 10 too much.
    EXPECT_FALSE(Book().GetReward(*Book().Find(ObjectManager::Builds, 3301), ObjectManager::Builds))
        << "a reward taken is never paid again";

    ASSERT_TRUE(Script("tap ui " + building(1) + "\nwait 0.2"));
    EXPECT_EQ(Gold(), gold + 20);
    EXPECT_FALSE(form->Tabs()[1]->TipShown());
    EXPECT_TRUE(bookDots.empty()) << "plants still wait";

    ASSERT_TRUE(Script("tap ui " + Form("ObjectForm", "Panel/Bg/Tabs/Tab2") + "\nwait 0.2"));
    EXPECT_EQ(form->TabManager()->CurIndex(), ObjectManager::Plants);
    ASSERT_TRUE(Script("tap ui " + Form("ObjectForm", "Panel/Bg/Pages/Plants/Scroll/Content/Row3/Items/Item0/RewardObject") +
                       "\nwait 0.2"));
    EXPECT_EQ(Gold(), gold + 30);
    EXPECT_FALSE(Book().HasReward());
    EXPECT_EQ(bookDots, std::vector<bool>{false});
    // One event for each tab that ran empty, in the order of the claims. The first building's
    // claim is absent because 3302 was still waiting then.
    EXPECT_EQ(tabDots, (std::vector<std::pair<int, bool>>{{1, false}, {2, false}}));
    // Each island has five plants, so index 10 is the first plant of island 3, 3201.
    EXPECT_EQ(BookOnDisk()->Plants[10].State, 3);
    EXPECT_EQ(Mossvale::UserInfo::CurUser().Gold, gold + 30);
}

// 1305 is merely shown and 1304 hidden, so neither counts as discovered, and 1303 at state 3 is
// the highest that does. The gap above it does not matter.
TEST_F(CollectionBook, TheShopsBuildingIsTheHighestDiscoveredOfTheFirstIslandWithoutItsPalace) {
    ObjectInfo saved = AllTaken();
    Set(saved, &ObjectInfo::Builds, 1305, 1);
    Set(saved, &ObjectInfo::Builds, 1304, 0);
    ASSERT_NO_FATAL_FAILURE(BootProgress(NewBadges(), saved));
    EXPECT_EQ(Book().CurMaxBuild(), 1303);
    // With 1301 to 1303 at state 1 no ordinary building of the island is discovered, and the shop
    // still gets something to offer.
    for (int id = 1301; id <= 1303; ++id) Book().Find(ObjectManager::Builds, id)->State = 1;
    EXPECT_EQ(Book().CurMaxBuild(), 1301) << "none discovered: the first building";

    // Island 1's palace built; island 2's grey palace waits under the clouds of area 5.
    Mossvale::UserInfo::CurMapInfo().UnlockBuild = {1};
    // Listing island 1 in UnlockBuild is what moves the search on: the entry 1701 was at state 3
    // in the book all along and had not done so. With island 2 not available yet the answer is 0,
    // no building.
    EXPECT_EQ(Book().CurMaxBuild(), 0);
}

// Three kinds of row appear together: island 1 complete, island 2 in progress and the rest locked.
// Island 2's five entries cover the states 2, 1 and 0, so each way of drawing an entry is seen.
TEST_F(CollectionBook, TheAnimalTabShowsFreedCurrentAndLockedIslandsWithEveryEntrysArt) {
    ObjectInfo saved = AllTaken();
    for (ObjectAttr& e : saved.Animals) {
        // Integer division takes the island from the id: 2501 / 1000 is 2.
        if (e.Id / 1000 == 2) e.State = 0;
    }
    Set(saved, &ObjectInfo::Animals, 2501, 2);
    Set(saved, &ObjectInfo::Animals, 2502, 1);
    ASSERT_NO_FATAL_FAILURE(BootProgress(NewBadges(), saved));
    const auto* form = OpenBook();
    ASSERT_NE(form, nullptr);
    // The only waiting reward is animal 2501, so the book opens on this tab.
    EXPECT_EQ(form->TabManager()->CurIndex(), ObjectManager::Animals);
    const auto& rows = form->AnimalContext()->Rows();
    ASSERT_EQ(rows.size(), 11u);

    // Island 1, freed with every reward taken: its description instead of the chain.
    EXPECT_FALSE(rows[0]->ChainShown());
    EXPECT_EQ(rows[0]->Description()->GetText(), "Island 1 is complete: every piece found!");
    EXPECT_EQ(rows[0]->Frame()->Sprite(), "UI_picframe_2");
    // Island 2, being worked on: its five entries with three arrows and the marker.
    ASSERT_TRUE(rows[1]->ChainShown());
    EXPECT_TRUE(rows[1]->MarkerShown());
    EXPECT_EQ(rows[1]->Link()->ArrowsShown(), 3);
    const auto& items = rows[1]->Link()->Items();
    const Mossvale::MapManager& board = Board();
    // The row has a fixed set of item objects; those beyond the island's five entries have to be
    // switched off.
    for (size_t j = 0; j < items.size(); ++j) {
        EXPECT_EQ(items[j]->GetGameObject().ActiveSelf(), j < 5) << j;
    }
    EXPECT_EQ(items[0]->Picture()->Sprite(), board.GetPicSprite(2501));
    // Item 0 is at state 2 and drawn in colour with its reward, item 1 at state 1 is greyed but
    // recognisable, and item 2 at state 0 shows a question mark.
    EXPECT_FALSE(items[0]->Grey());
    EXPECT_TRUE(items[0]->RewardShown());
    EXPECT_TRUE(items[1]->Grey());
    EXPECT_FALSE(items[1]->QuestionShown());
    EXPECT_TRUE(items[2]->QuestionShown());
    // Island 3 on: locked.
    EXPECT_FALSE(rows[2]->ChainShown());
    EXPECT_EQ(rows[2]->Frame()->Sprite(), "UI_picframe_3");
    EXPECT_EQ(rows[2]->Description()->GetText(), "Locked");
    // Rows of 155 and 310 with their gaps.
    EXPECT_FLOAT_EQ(form->AnimalContext()->ContentHeight(), 20 + (155 + 20) + (310 + 20) + 9 * (155 + 20));

    // Every entry of the book has a picture of its own among the art files.
    const Engine::ArtLibrary art(Engine::AssetPaths().DataRoot() / "Art");
    // Walks the book through the same chains the form uses, so a new entry without art fails here
    // with its id. Categories count from 0 and chains from 1.
    for (int category = 0; category < ObjectManager::CategoryNum; ++category) {
        for (int row = 1; row <= Book().ChainCount(category); ++row) {
            for (const ObjectAttr* e : Book().Chain(category, row)) {
                const std::string sprite = board.GetPicSprite(e->Id);
                EXPECT_FALSE(sprite.empty()) << e->Id;
                EXPECT_TRUE(art.ArtFile(sprite)) << e->Id << " " << sprite;
            }
        }
    }
}

}  // namespace
