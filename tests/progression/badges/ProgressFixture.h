// The shipped game for the task tests' returning player, with badge and
// collection-book records the test writes before the boot, the red dots of
// the badges (6) and the book (2) and the book's tab dots recorded, and the
// analytics' named events kept.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "progression/BadgeInfo.h"
#include "progression/BadgeManager.h"
#include "progression/ObjectInfo.h"
#include "progression/ObjectManager.h"
#include "progression/tasks/TaskFixture.h"

class ProgressFixture : public TaskFixture {
protected:
    ~ProgressFixture() override;

    // Boots over the given records (none: the player has none yet).
    void BootProgress(std::optional<Mossvale::BadgeInfo> badges, std::optional<Mossvale::ObjectInfo> book = {});
    // A complete book with every reward taken.
    static Mossvale::ObjectInfo AllTaken();
    // Six badges at level 1 with no count.
    static Mossvale::BadgeInfo NewBadges();

    Mossvale::BadgeManager& Badges() const { return *Mossvale::Mossvale::BadgeManager; }
    Mossvale::ObjectManager& Book() const { return *Mossvale::Mossvale::ObjectManager; }
    std::optional<Mossvale::BadgeInfo> BadgesOnDisk() const;
    std::optional<Mossvale::ObjectInfo> BookOnDisk() const;
    int Gold() const;
    int Diamonds() const;
    static bool Open(int formId);

    std::vector<bool> badgeDots;
    std::vector<bool> bookDots;
    std::vector<std::pair<int, bool>> tabDots;
    std::vector<std::string> named;  // the analytics service's named events

private:
    TovFramework::EventSubscription tipSub = 0;
    TovFramework::EventSubscription tabSub = 0;
};
