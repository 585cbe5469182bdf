// The shipped scenarios' text for tests that play part of them: a whole
// scenario, or the first-island tutorial's lines between the lines that mark
// its steps ("# -> N ...").
#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline std::string ScenarioText(const std::string& name) {
    std::ifstream file(std::filesystem::path(__FILE__).parent_path() / "scenarios" / (name + ".script"));
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The tutorial from the mark of step `from` (or from the splash when it is
// negative) to the mark of step `to` (or to the end when it is negative),
// checking that step at its mark. Empty when a mark is missing.
inline std::string TutorialScript(int from, int to) {
    std::istringstream lines(ScenarioText("first_island_tutorial"));
    auto mark = [](int step) { return "# -> " + std::to_string(step) + " "; };
    bool playing = from < 0;
    std::string text;
    for (std::string line; std::getline(lines, line);) {
        if (!playing) {
            playing = line.rfind(mark(from), 0) == 0;
            continue;
        }
        if (to >= 0 && line.rfind(mark(to), 0) == 0) return text + "expect guide-step == " + std::to_string(to) + "\n";
        text += line + "\n";
    }
    return playing && to < 0 ? text : std::string();
}

inline std::string TutorialScriptTo(int step) { return TutorialScript(-1, step); }
