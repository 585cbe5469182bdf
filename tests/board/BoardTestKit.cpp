#include "BoardTestKit.h"

#include <fstream>

#include "engine/core/Log.h"

namespace BoardTest {

LogCapture::LogCapture() {
    file = std::filesystem::temp_directory_path() /
           ("mossvale-board-log-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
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
