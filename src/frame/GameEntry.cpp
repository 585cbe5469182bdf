/*
 * Start writes one log line and uses nothing of the application passed to it.
 */
#include "frame/GameEntry.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/ScriptRunner.h"

namespace Mossvale {

void GameEntry::Start(Engine::Application&) { Engine::Log::Info("Mossvale started"); }

void GameEntry::AddScriptProbes(Engine::Application&, Engine::ScriptRunner&) {}

}  // namespace Mossvale
