/*
 * Writes each message while holding the mutex of one process-wide state, so lines from different
 * threads do not interleave. The open and close calls take the same mutex, so the file cannot be
 * closed halfway through a write.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace Engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    bool quiet = false;
};

// Built on first use, so logging already works while other static objects are being constructed.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Relies on LogLevel being declared in rising severity: quiet drops Debug and Info here, while
    // the file below still receives them.
    if (!state.quiet || level >= LogLevel::Warning) {
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
    }
    if (state.file) {
        std::fprintf(state.file, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
        // Flushed per line so that the last messages reach the file even if the process then
        // crashes.
        std::fflush(state.file);
    }
}

void Log::OpenFile(const std::string& path) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.file) std::fclose(state.file);
    // Appends to what the file already holds. If opening fails, the pointer is null and Write goes
    // on with stderr alone.
    state.file = std::fopen(path.c_str(), "a");
}

void Log::CloseFile() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.file) std::fclose(state.file);
    state.file = nullptr;
}

void Log::SetQuiet(bool quiet) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.quiet = quiet;
}

}  // namespace Engine
