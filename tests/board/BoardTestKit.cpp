/*
 * Points the engine log at a scratch file while a LogCapture lives; an old file is deleted before
 * opening, so lines of an earlier capture cannot be read back as new.
 */
#include "BoardTestKit.h"

#include <fstream>

#include "engine/core/Log.h"
#include "TestFolder.h"

namespace BoardTest {

LogCapture::LogCapture() {
    file = TestFolder("mossvale-board-log");
    std::filesystem::remove(file);
    Engine::Log::OpenFile(file.string());
}

LogCapture::~LogCapture() {
    Engine::Log::CloseFile();
    std::filesystem::remove(file);
}

std::vector<std::string> LogCapture::Lines() const {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace BoardTest
