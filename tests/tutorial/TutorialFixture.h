// A new player playing the first-island tutorial on the shipped game, through
// touches only: the steps are the shipped scenario's, played up to the line
// that marks the step a test wants ("# -> N ...").
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "startup/StartupFixture.h"

namespace Mossvale {
class GuideManager;
class NewbieForm;
}  // namespace Mossvale

class TutorialFixture : public StartupFixture {
protected:
    // Boots a new game and plays the scenario from the splash to step `step`.
    ::testing::AssertionResult StartAndPlayTo(int step);
    // Plays on from where the last call stopped to step `step`.
    ::testing::AssertionResult PlayTo(int step);
    // Plays the rest of the scenario.
    ::testing::AssertionResult PlayToEnd();

    static Mossvale::GuideManager& Guide();
    static Mossvale::NewbieForm* Overlay();
    // A "ui" path below the overlay, quoted for a script line.
    static std::string Part(const std::string& path);
    // How many pieces of that id stand on the main board.
    static int Count(int boxId);
    // A fresh start after the player quit (or the game was killed): boots
    // over the same save folder and waits for the island.
    ::testing::AssertionResult Restart();

private:
    std::vector<std::string> Lines();
    std::size_t played = 0;
};
