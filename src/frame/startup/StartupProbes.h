// The probes scripted play asks about start-up: the current procedure, open
// forms, the preload's loads and manager order, the language and sound
// settings, stored values and the reason start-up stopped.
#pragma once
#include <string>

namespace Engine { class Application; class ScriptRunner; }

namespace Mossvale {

class StartupProbes {
public:
    static void Add(Engine::Application& app, Engine::ScriptRunner& runner);
    // "ProcedureLaunch", "ProcedurePreload", "ProcedureMain", ... or "" when none runs.
    static std::string CurrentProcedureName();
    // The preload's stop reason, empty while start-up is sound.
    static std::string Failure();
};

}  // namespace Mossvale
