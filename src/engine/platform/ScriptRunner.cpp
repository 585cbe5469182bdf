/*
 * Plays a text script against the application, one command per line, stopping at the first
 * failure. RunText splits each line into words and RunLine picks a built-in command or one
 * registered with AddCommand. Commands that check state go through probes, which answer text, and
 * commands that point at the screen go through locators, which answer a position. Input is
 * injected into the headless backend, and PumpInput then runs a frame so that the application sees
 * it before the script goes on.
 */
#include "engine/platform/ScriptRunner.h"

#include <charconv>
#include <sstream>

#include "engine/core/Files.h"
#include "engine/core/LocalDateTime.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"

namespace Engine {
namespace {

// Splits at spaces and tabs outside quotes; a # outside quotes ends the line. The line tap "Play
// Button" # start gives two words, tap and Play Button. A quote left open runs to the end of the
// line.
std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::string current;
    bool quoted = false, any = false;
    for (char ch : line) {
        if (ch == '"') {
            quoted = !quoted;
            // Makes "" count as an empty word instead of vanishing.
            any = true;
        } else if (!quoted && (ch == ' ' || ch == '\t')) {
            if (any) words.push_back(current);
            current.clear();
            any = false;
        } else if (!quoted && ch == '#') {
            break;
        } else {
            current += ch;
            any = true;
        }
    }
    if (any) words.push_back(current);
    return words;
}

// The whole text must be a number: "2.5" is accepted, "2.5s" and the empty text are not.
std::optional<double> Number(const std::string& text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Compares text, not numbers, so "0" is false but "0.0" is true.
bool Truthy(const std::string& value) { return !value.empty() && value != "false" && value != "0"; }

}  // namespace

// Registers the built-in locator and probes. They answer nullopt when the arguments do not fit,
// which Locate and Check turn into a failure of the script line. The probes capture this, so the
// runner must stay at its address.
ScriptRunner::ScriptRunner(Application& app_, HeadlessBackend& backend_) : app(app_), backend(backend_) {
    AddLocator("screen", [](const std::vector<std::string>& args) -> std::optional<Vec2> {
        if (args.size() != 2) return std::nullopt;
        auto x = Number(args[0]), y = Number(args[1]);
        if (!x || !y) return std::nullopt;
        return Vec2{static_cast<float>(*x), static_cast<float>(*y)};
    });
    AddProbe("object-exists", [this](const std::vector<std::string>& args) -> std::optional<std::string> {
        if (args.size() != 1) return std::nullopt;
        return app.GetWorld().Find(args[0]) ? "true" : "false";
    });
    AddProbe("object-active", [this](const std::vector<std::string>& args) -> std::optional<std::string> {
        if (args.size() != 1) return std::nullopt;
        GameObject* o = app.GetWorld().Find(args[0]);
        // A missing object counts as inactive rather than as an error.
        return (o && o->ActiveInHierarchy()) ? "true" : "false";
    });
    AddProbe("game-time", [this](const std::vector<std::string>&) -> std::optional<std::string> {
        std::ostringstream out;
        out << app.GetTime().GameTime();
        return out.str();
    });
    AddProbe("local-time", [this](const std::vector<std::string>&) -> std::optional<std::string> {
        return FormatLocalDateTime(app.Clock().NowLocalMs());
    });
    AddProbe("local-date", [this](const std::vector<std::string>&) -> std::optional<std::string> {
        return FormatLocalDateTime(app.Clock().NowLocalMs()).substr(0, 10);
    });
}

// Adding a name that is already taken replaces the earlier entry, built-in probes and locators
// included.
void ScriptRunner::AddProbe(const std::string& name, Probe probe) { probes[name] = std::move(probe); }
void ScriptRunner::AddLocator(const std::string& name, Locator locator) { locators[name] = std::move(locator); }
void ScriptRunner::AddCommand(const std::string& name, Command command) { commands[name] = std::move(command); }

bool ScriptRunner::RunFile(const std::string& path, std::string& failure) {
    auto text = Files::ReadAll(path);
    if (!text) {
        failure = path + ": cannot be read";
        return false;
    }
    return RunText(*text, path, failure);
}

// Numbers lines from 1, counting blank and comment lines, so a failure names its place, as in
// "intro.txt:3: unknown command 'jump'  [jump]".
bool ScriptRunner::RunText(const std::string& text, const std::string& source, std::string& failure) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        auto words = SplitWords(line);
        if (words.empty()) continue;
        Outcome outcome = RunLine(words);
        if (!outcome.ok) {
            failure = source + ":" + std::to_string(number) + ": " + outcome.message + "  [" + line + "]";
            return false;
        }
        // A quit request ends the script early and counts as success; the remaining lines do not
        // run.
        if (app.QuitRequested()) break;
    }
    return true;
}

// Expects at least one word, which RunText ensures. The built-in names are tested first, so a
// registered command with one of those names is not reached.
ScriptRunner::Outcome ScriptRunner::RunLine(const std::vector<std::string>& words) {
    const std::string& command = words[0];
    if (command == "wait") return Wait(words);
    if (command == "wait-until") return WaitUntil(words);
    if (command == "expect") return Expect(words);
    if (command == "tap" || command == "touch-down" || command == "touch-move" || command == "touch-up") {
        return Touch(words);
    }
    if (command == "drag") return Drag(words);
    if (command == "pinch") return Pinch(words);
    if (command == "key") return Key(words);
    if (command == "screenshot") return Screenshot(words);
    if (command == "log") {
        std::string text;
        for (size_t i = 1; i < words.size(); ++i) text += (i > 1 ? " " : "") + words[i];
        Log::Info("script: " + text);
        return {};
    }
    if (auto it = commands.find(command); it != commands.end()) {
        // A registered command gets the words after its name and answers nothing on success or the
        // reason for its refusal.
        auto refusal = it->second(std::vector<std::string>(words.begin() + 1, words.end()));
        if (refusal) return {false, *refusal};
        return {};
    }
    return {false, "unknown command '" + command + "'"};
}

ScriptRunner::Outcome ScriptRunner::Wait(const std::vector<std::string>& words) {
    if (words.size() != 2) return {false, "wait takes one number of seconds"};
    auto seconds = Number(words[1]);
    if (!seconds || *seconds < 0) return {false, "wait needs seconds, not '" + words[1] + "'"};
    app.RunFor(*seconds);
    return {};
}

// Runs frames until the check holds, the limit passes or the application wants to quit. For
// "wait-until game-time == 5 within 10" the words checked are game-time, == and 5, and the 10
// seconds are game time. A check that fails because its probe cannot answer yet is retried as
// well.
ScriptRunner::Outcome ScriptRunner::WaitUntil(const std::vector<std::string>& words) {
    // wait-until PROBE ARGS... [== V] within SECONDS
    if (words.size() < 4 || words[words.size() - 2] != "within") return {false, "wait-until needs '... within SECONDS'"};
    auto limit = Number(words.back());
    if (!limit) return {false, "wait-until needs a time limit in seconds"};
    std::vector<std::string> check(words.begin() + 1, words.end() - 2);
    const double end = app.GetTime().GameTime() + *limit;
    // Checked before any frame runs, so a condition that already holds costs no time, and a limit
    // of 0 still checks once.
    Outcome last = Check(check);
    while (!last.ok && app.GetTime().GameTime() < end && !app.QuitRequested()) {
        app.RunFrame(app.FixedFrameSeconds());
        last = Check(check);
    }
    if (!last.ok) last.message = "not reached within " + words.back() + " s: " + last.message;
    return last;
}

ScriptRunner::Outcome ScriptRunner::Expect(const std::vector<std::string>& words) {
    std::vector<std::string> check(words.begin() + 1, words.end());
    if (check.empty()) return {false, "expect needs a probe"};
    return Check(check);
}

// Evaluates a probe, with or without a comparison, for both expect and wait-until. In
// "object-active Menu == true" the operator is at index 2, so the probe gets Menu as its argument
// and its answer is compared with true. Needs at least one word.
ScriptRunner::Outcome ScriptRunner::Check(const std::vector<std::string>& words) {
    size_t op = words.size();
    for (size_t i = 1; i < words.size(); ++i) {
        // The last operator wins, so an earlier == or != is passed to the probe as an argument.
        if (words[i] == "==" || words[i] == "!=") op = i;
    }
    auto it = probes.find(words[0]);
    if (it == probes.end()) return {false, "unknown probe '" + words[0] + "'"};
    std::vector<std::string> args(words.begin() + 1, words.begin() + static_cast<long>(op));
    auto value = it->second(args);
    if (!value) return {false, "probe '" + words[0] + "' cannot answer for these arguments"};
    // Without an operator the answer itself must be truthy.
    if (op == words.size()) {
        if (Truthy(*value)) return {};
        return {false, words[0] + " is " + *value};
    }
    if (op + 2 != words.size()) return {false, "a comparison needs one value after " + words[op]};
    const std::string& expected = words[op + 1];
    bool equal = *value == expected;
    if (!equal) {
        // Texts that differ may still be equal numbers: "2" matches "2.0", and differences below
        // 0.000001 are ignored.
        auto a = Number(*value), b = Number(expected);
        equal = a && b && std::abs(*a - *b) < 1e-6;
    }
    // Covers both operators: == needs equal to be true, != needs it to be false.
    if ((words[op] == "==") == equal) return {};
    return {false, words[0] + " is " + *value + ", expected " + words[op] + " " + expected};
}

// Resolves the words from begin up to but not including end, the first being the locator's name
// and the rest its arguments. The range lets drag and pinch hold a point in the middle of a line.
// When there is no point, error says why.
std::optional<Vec2> ScriptRunner::Locate(const std::vector<std::string>& words, size_t begin, size_t end,
                                         std::string& error) {
    if (begin >= end) {
        error = "a point is missing";
        return std::nullopt;
    }
    auto it = locators.find(words[begin]);
    if (it == locators.end()) {
        error = "unknown locator '" + words[begin] + "'";
        return std::nullopt;
    }
    std::vector<std::string> args(words.begin() + static_cast<long>(begin) + 1, words.begin() + static_cast<long>(end));
    auto point = it->second(args);
    if (!point) error = "locator '" + words[begin] + "' finds nothing for these arguments";
    return point;
}

void ScriptRunner::PumpInput() { app.RunFrame(app.FixedFrameSeconds()); }

// Handles the four single-finger commands, all with finger 0. fingerDown remembers the position
// between script lines, so touch-down, touch-move and touch-up can have other commands between
// them.
ScriptRunner::Outcome ScriptRunner::Touch(const std::vector<std::string>& words) {
    const std::string& command = words[0];
    if (command == "touch-up") {
        if (!fingerDown) return {false, "touch-up without a finger down"};
        // touch-up takes no point; the finger lifts where it last was.
        backend.Inject(TouchEvent{0, *fingerDown, TouchPhase::Ended});
        fingerDown.reset();
        PumpInput();
        return {};
    }
    std::string error;
    auto point = Locate(words, 1, words.size(), error);
    if (!point) return {false, error};
    if (command == "tap") {
        backend.Inject(TouchEvent{0, *point, TouchPhase::Began});
        // Began and Ended get a frame each, so the application sees the finger down before it
        // lifts.
        PumpInput();
        backend.Inject(TouchEvent{0, *point, TouchPhase::Ended});
        PumpInput();
    } else if (command == "touch-down") {
        if (fingerDown) return {false, "touch-down while a finger is down"};
        fingerDown = point;
        backend.Inject(TouchEvent{0, *point, TouchPhase::Began});
        PumpInput();
    } else {
        if (!fingerDown) return {false, "touch-move without a finger down"};
        fingerDown = point;
        backend.Inject(TouchEvent{0, *point, TouchPhase::Moved});
        PumpInput();
    }
    return {};
}

// Presses at the first point, moves in even steps, one per frame, and lifts at the second. In
// "drag screen 0 0 to screen 100 0 over 1", to is word 4 and over word 8, so the points are words
// 1 to 3 and 5 to 7.
ScriptRunner::Outcome ScriptRunner::Drag(const std::vector<std::string>& words) {
    // drag LOCATOR ARGS... to LOCATOR ARGS... [over SECONDS]
    size_t to = 0, over = words.size();
    for (size_t i = 1; i < words.size(); ++i) {
        if (words[i] == "to" && !to) to = i;
        if (words[i] == "over") over = i;
    }
    if (!to) return {false, "drag needs '... to ...'"};
    double seconds = 0.5;
    if (over != words.size()) {
        auto s = over + 1 < words.size() ? Number(words[over + 1]) : std::nullopt;
        if (!s || *s <= 0) return {false, "drag 'over' needs seconds"};
        seconds = *s;
    }
    std::string error;
    auto from = Locate(words, 1, to, error);
    if (!from) return {false, error};
    // Both points are located before the press, so a bad one fails without leaving a finger down.
    auto target = Locate(words, to + 1, over, error);
    if (!target) return {false, error};
    backend.Inject(TouchEvent{0, *from, TouchPhase::Began});
    PumpInput();
    // At 0.125 s per frame the default 0.5 s gives 4 steps, so a drag from x 0 to 100 moves to 25,
    // 50, 75 and 100. A time shorter than a frame still gets one step, which also avoids dividing
    // by zero.
    const int steps = std::max(1, static_cast<int>(seconds / app.FixedFrameSeconds()));
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        backend.Inject(TouchEvent{0, *from + (*target - *from) * t, TouchPhase::Moved});
        PumpInput();
    }
    backend.Inject(TouchEvent{0, *target, TouchPhase::Ended});
    PumpInput();
    return {};
}

// Moves two fingers symmetrically about the located point until their distance is the starting
// spread times the factor. A factor of 2 doubles the distance, and 0.5 halves it.
ScriptRunner::Outcome ScriptRunner::Pinch(const std::vector<std::string>& words) {
    // pinch LOCATOR ARGS... by FACTOR [over SECONDS]
    size_t by = 0, over = words.size();
    for (size_t i = 1; i < words.size(); ++i) {
        if (words[i] == "by" && !by) by = i;
        if (words[i] == "over") over = i;
    }
    // A missing "by" leaves the index 0, which yields no number and so the same error as a bad
    // factor.
    auto factor = by && by + 1 < words.size() ? Number(words[by + 1]) : std::nullopt;
    if (!factor || *factor <= 0) return {false, "pinch needs 'by FACTOR' above 0"};
    double seconds = 0.5;
    if (over != words.size()) {
        auto s = over + 1 < words.size() ? Number(words[over + 1]) : std::nullopt;
        if (!s || *s <= 0) return {false, "pinch 'over' needs seconds"};
        seconds = *s;
    }
    std::string error;
    auto centre = Locate(words, 1, by, error);
    if (!centre) return {false, error};
    // Two fingers side by side, PinchSpread pixels apart at first.
    auto place = [&](float spread, TouchPhase phase) {
        // Both fingers change in the same frame; PollEvents lets this through because their ids
        // differ.
        backend.Inject(TouchEvent{PinchFingers[0], *centre - Vec2{spread / 2, 0}, phase});
        backend.Inject(TouchEvent{PinchFingers[1], *centre + Vec2{spread / 2, 0}, phase});
        PumpInput();
    };
    place(PinchSpread, TouchPhase::Began);
    const int steps = std::max(1, static_cast<int>(seconds / app.FixedFrameSeconds()));
    const float end = PinchSpread * static_cast<float>(*factor);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        place(PinchSpread + (end - PinchSpread) * t, TouchPhase::Moved);
    }
    place(end, TouchPhase::Ended);
    return {};
}

// Presses the key in one frame and releases it in the next, so the press and the release can each
// be observed.
ScriptRunner::Outcome ScriptRunner::Key(const std::vector<std::string>& words) {
    if (words.size() != 2) return {false, "key takes one key name"};
    // The enum needs its Engine:: prefix here, since inside the class Key means this method.
    static const std::map<std::string, Engine::Key> names = {
        {"W", Engine::Key::W}, {"A", Engine::Key::A}, {"S", Engine::Key::S}, {"D", Engine::Key::D}, {"Escape", Engine::Key::Escape}};
    auto it = names.find(words[1]);
    if (it == names.end()) return {false, "unknown key '" + words[1] + "' (W, A, S, D, Escape)"};
    backend.Inject(KeyEvent{it->second, true});
    PumpInput();
    backend.Inject(KeyEvent{it->second, false});
    PumpInput();
    return {};
}

// CaptureNextFrame merely stores the request, and refuses when no frame writer is set. The picture
// is written when the frame run by PumpInput is presented, so the result is read after it.
ScriptRunner::Outcome ScriptRunner::Screenshot(const std::vector<std::string>& words) {
    if (words.size() != 2) return {false, "screenshot takes one file name"};
    if (!backend.CaptureNextFrame(words[1])) return {false, "this build cannot write screenshots"};
    PumpInput();
    if (!backend.LastCaptureWritten()) return {false, "screenshot " + words[1] + " was not written"};
    return {};
}

}  // namespace Engine
