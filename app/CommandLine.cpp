/*
 * Turns the argument list into a CommandLine: it starts from the struct's defaults and overwrites
 * one setting for each option it meets. Options are read left to right, so a repeated one keeps
 * its last value. The first bad option ends the parse with its reason in the caller's error
 * string, and the half-filled result is dropped. Usage lists --help, but Parse has no branch for
 * it because main answers it before parsing.
 */
#include "CommandLine.h"

#include <charconv>

#include "engine/core/LocalDateTime.h"

namespace Mossvale {
namespace {

// Succeeds only if the whole text is one number: from_chars must report no error and stop exactly
// at the end. So "12" passes, while "12x", " 12", "+12" and empty text fail, as does a value too
// large for T. A minus sign is refused when T is unsigned, as it is for the seed.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
}

}  // namespace

const char* CommandLine::Usage() {
    return "usage: mossvale [options]\n"
           "  --headless          run without a window (virtual clock)\n"
           "  --script FILE       play a scripted session and exit with its result\n"
           "  --seconds N         headless run without a script: play N seconds (default 10)\n"
           "  --data-dir DIR      keep the save and preferences in DIR\n"
           "  --screenshot FILE   write the first frame (or the last, headless) as PNG\n"
           "  --date DATE         start the local clock at DATE: YYYY-MM-DD[THH:MM[:SS]]\n"
           "  --seed N            seed of the random source (default 5489)\n"
           "  --platform-helper T the platform helper's type name in place of the shipped one\n"
           "  --size WxH          window or virtual screen size (default 540x960)\n"
           "  --help              this text\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument as the option's value and moves i onto it, so the loop's own ++i
        // then steps past it. Whatever follows is taken, even text that looks like an option. arg
        // stays bound to the option itself.
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = "option " + arg + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--script") {
            auto v = value();
            if (!v) return std::nullopt;
            line.script = *v;
        } else if (arg == "--data-dir") {
            auto v = value();
            if (!v) return std::nullopt;
            line.dataDir = *v;
        } else if (arg == "--screenshot") {
            auto v = value();
            if (!v) return std::nullopt;
            line.screenshot = *v;
        } else if (arg == "--seconds") {
            auto v = value();
            if (!v) return std::nullopt;
            // Zero is accepted, and so are fractions such as 0.5, since the field is a double.
            if (!ParseNumber(*v, line.seconds) || line.seconds < 0) {
                error = "--seconds needs a number of seconds, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (arg == "--date") {
            auto v = value();
            if (!v) return std::nullopt;
            line.startLocalMs = Engine::ParseLocalDateTime(*v);
            if (!line.startLocalMs) {
                error = "--date needs a local date and time as YYYY-MM-DD, YYYY-MM-DDTHH:MM or "
                        "YYYY-MM-DDTHH:MM:SS, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (arg == "--seed") {
            auto v = value();
            if (!v) return std::nullopt;
            if (!ParseNumber(*v, line.seed)) {
                error = "--seed needs a whole number, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (arg == "--platform-helper") {
            auto v = value();
            if (!v) return std::nullopt;
            line.platformHelper = *v;
        } else if (arg == "--size") {
            auto v = value();
            if (!v) return std::nullopt;
            const auto x = v->find('x');
            // "540x960" is cut at the first x into "540" and "960". The missing x is tested first,
            // because npos + 1 wraps to 0 and would hand the whole text on as the height. A second
            // x, as in "540x960x2", fails since "960x2" is not one number. Each side must be at
            // least 64.
            if (x == std::string::npos || !ParseNumber(v->substr(0, x), line.width) ||
                !ParseNumber(v->substr(x + 1), line.height) || line.width < 64 || line.height < 64) {
                error = "--size needs WIDTHxHEIGHT, not '" + *v + "'";
                return std::nullopt;
            }
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    return line;
}

}  // namespace Mossvale
