// The shipped scenarios' text for tests that play part of them: a whole
// scenario, or the first-island tutorial's lines from the splash up to the
// line that marks a step ("# -> N ...").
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

// Empty when the tutorial marks no such step.
inline std::string TutorialScriptTo(int step) {
    std::istringstream lines(ScenarioText("first_island_tutorial"));
    const std::string mark = "# -> " + std::to_string(step) + " ";
    std::string text;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(mark, 0) == 0) return text + "expect guide-step == " + std::to_string(step) + "\n";
        text += line + "\n";
    }
    return {};
}
