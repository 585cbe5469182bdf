/*
 * Takes each procedure through init, enter, update, leave and destroy. Every such call goes
 * through Step, so one that throws is logged and the state machine carries on. Initialize has to
 * come before a start, because Change finds its target by concrete type among the registered
 * procedures.
 */
#include "tov/core/ProcedureManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tov/core/SafeCall.h"

namespace TovFramework {
namespace {

template <class F>
void Step(const ProcedureBase& procedure, const char* step, F&& call) {
    SafeCall(std::string("Procedure ") + typeid(procedure).name() + " " + step, call);
}

}  // namespace

ProcedureManager::~ProcedureManager() = default;

void ProcedureManager::Initialize(std::vector<std::unique_ptr<ProcedureBase>> list) {
    for (auto& procedure : list) {
        if (!procedure) continue;
        const std::type_index type(typeid(*procedure));
        if (procedures.contains(type)) {
            Engine::Log::Warning(std::string("Procedure added twice, keeping the first: ") + type.name());
            continue;
        }
        order.push_back(procedure.get());
        procedures.emplace(type, std::move(procedure));
    }
    // A separate pass after registration, so OnInit can already look up any other procedure.
    for (auto* procedure : order) Step(*procedure, "OnInit", [&] { procedure->OnInit(*this); });
}

bool ProcedureManager::GetBool(const std::string& name, bool fallback) const {
    auto found = bools.find(name);
    return found == bools.end() ? fallback : found->second;
}

int ProcedureManager::GetInt(const std::string& name, int fallback) const {
    auto found = ints.find(name);
    return found == ints.end() ? fallback : found->second;
}

// A name can hold a bool and an int at once; both go.
void ProcedureManager::RemoveData(const std::string& name) {
    bools.erase(name);
    ints.erase(name);
}

void ProcedureManager::Start(std::type_index type) {
    if (current) {
        Engine::Log::Warning("Procedures already started; ignoring a second start");
        return;
    }
    Change(type);
}

void ProcedureManager::Change(std::type_index type) {
    auto found = procedures.find(type);
    if (found == procedures.end()) {
        Engine::Log::Error(std::string("No such procedure, staying in the current one: ") + type.name());
        return;
    }
    // The old procedure is still current during OnLeave. When OnUpdate asks for a change, the new
    // OnEnter runs inside that call and the rest of the old OnUpdate follows it.
    if (current) Step(*current, "OnLeave", [&] { current->OnLeave(*this, false); });
    current = found->second.get();
    // Reset before OnEnter, so the new procedure reads zero there.
    currentTime = 0;
    Step(*current, "OnEnter", [&] { current->OnEnter(*this); });
}

void ProcedureManager::Tick(float elapseSeconds, float realElapseSeconds) {
    if (!current) return;
    currentTime += realElapseSeconds;
    Step(*current, "OnUpdate", [&] { current->OnUpdate(*this, elapseSeconds, realElapseSeconds); });
}

void ProcedureManager::Update() {
    const auto& time = GetWorld().GetTime();
    Tick(time.DeltaTime(), time.UnscaledDeltaTime());
}

void ProcedureManager::Shutdown() {
    if (current) Step(*current, "OnLeave", [&] { current->OnLeave(*this, true); });
    current = nullptr;
    // All OnDestroy calls finish before any procedure is deleted, so one can still reach another.
    // By now none is current.
    for (auto* procedure : order) Step(*procedure, "OnDestroy", [&] { procedure->OnDestroy(*this); });
    order.clear();
    procedures.clear();
}

}  // namespace TovFramework
