// The engine log: one line per message, to stderr and to a file in the
// data folder once one is opened.
#pragma once
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    static void Write(LogLevel level, std::string_view message);
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    // Also append to this file from now on (the data folder's "mossvale.log").
    static void OpenFile(const std::string& path);
    static void CloseFile();
    // Quiet keeps Info off stderr (tests and scripted runs); the file gets everything.
    static void SetQuiet(bool quiet);
};

}  // namespace Engine
