/*
 * Runs the scenario in stretches: its lines up to a step's mark are joined into one script, and
 * the index of that mark is kept for the next call to go on from. StartAndPlayTo resets the index
 * and boots, so it comes before the other play calls.
 */
#include "tutorial/TutorialFixture.h"

#include <sstream>

#include "TutorialScript.h"
#include "board/grid/MapManager.h"
#include "board/pieces/BoxData.h"
#include "frame/kits/UIExtension.h"
#include "progression/GuideManager.h"
#include "progression/NewbieForm.h"
#include "tov/core/Game.h"
#include "tov/ui/UIManager.h"
#include "frame/startup/Mossvale.h"

namespace {

const char* const Scenario = "first_island_tutorial";

// The space after the number keeps step 1 from matching the mark of step 12.
bool Marks(const std::string& line, int step) { return line.rfind("# -> " + std::to_string(step) + " ", 0) == 0; }

}  // namespace

std::vector<std::string> TutorialFixture::Lines() {
    std::vector<std::string> lines;
    std::istringstream text(ScenarioText(Scenario));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

::testing::AssertionResult TutorialFixture::StartAndPlayTo(int step) {
    played = 0;
    Boot();
    return PlayTo(step);
}

::testing::AssertionResult TutorialFixture::PlayTo(int step) {
    const std::vector<std::string> lines = Lines();
    if (lines.empty()) return ::testing::AssertionFailure() << "no scenario " << Scenario;
    std::string text;
    std::size_t at = played;
    for (; at < lines.size() && !Marks(lines[at], step); ++at) text += lines[at] + "\n";
    // A negative step needs no mark: the rest is played and the guide step is then compared with
    // that number.
    if (at == lines.size() && step >= 0) return ::testing::AssertionFailure() << "the scenario marks no step " << step;
    played = at;
    if (auto ran = Script(text); !ran) return ran;
    return Script("expect guide-step == " + std::to_string(step));
}

::testing::AssertionResult TutorialFixture::PlayToEnd() {
    const std::vector<std::string> lines = Lines();
    std::string text;
    for (std::size_t at = played; at < lines.size(); ++at) text += lines[at] + "\n";
    played = lines.size();
    return Script(text);
}

::testing::AssertionResult TutorialFixture::Restart() {
    Quit();
    Boot();
    PassGate();
    return Script("wait-until procedure == ProcedureMain within 5");
}

Mossvale::GuideManager& TutorialFixture::Guide() { return *Mossvale::Mossvale::GuideManager; }

Mossvale::NewbieForm* TutorialFixture::Overlay() {
    auto* ui = TovFramework::Game::UI;
    // Null if there is no UI, the form is not open or it has another type.
    return ui ? dynamic_cast<Mossvale::NewbieForm*>(Mossvale::UIExtension::GetUIForm(*ui, Mossvale::UIFormId::NewbieForm))
              : nullptr;
}

std::string TutorialFixture::Part(const std::string& path) {
    // Quoted because the path contains spaces.
    return "\"UI Form Instances/UI Group - Guide/NewbieForm/" + path + "\"";
}

int TutorialFixture::Count(int boxId) {
    int count = 0;
    for (const auto& data : Mossvale::Mossvale::MapManager->BoxDatas()) count += data->BoxId() == boxId ? 1 : 0;
    return count;
}
