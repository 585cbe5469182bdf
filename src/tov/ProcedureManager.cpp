/*
 * Runs one procedure at a time as a state machine, keyed by the procedure's type. Initialize
 * registers them, Start enters the first, Change moves between them, and Update feeds the current
 * one each frame until Shutdown. Named bools and ints live in the manager, so they outlast a
 * change of procedure.
 */
#include "tov/ProcedureManager.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace TovFramework {

ProcedureManager::~ProcedureManager() = default;

void ProcedureManager::Initialize(std::vector<std::unique_ptr<ProcedureBase>> list) {
    for (auto& procedure : list) {
        if (!procedure) continue;
        // The key is the object's actual class, not ProcedureBase, so each class can be registered
        // once.
        const std::type_index type(typeid(*procedure));
        if (procedures.contains(type)) {
            Engine::Log::Warning(std::string("Procedure added twice, keeping the first: ") + type.name());
            continue;
        }
        order.push_back(procedure.get());
        procedures.emplace(type, std::move(procedure));
    }
    // A second pass, so that every procedure is registered before the first OnInit runs.
    for (auto* procedure : order) procedure->OnInit(*this);
}

bool ProcedureManager::GetBool(const std::string& name, bool fallback) const {
    auto found = bools.find(name);
    return found == bools.end() ? fallback : found->second;
}

int ProcedureManager::GetInt(const std::string& name, int fallback) const {
    auto found = ints.find(name);
    return found == ints.end() ? fallback : found->second;
}

void ProcedureManager::RemoveData(const std::string& name) {
    // A bool and an int may share a name; both go.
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
    // Checked before OnLeave, so an unknown type leaves the current procedure running untouched.
    if (found == procedures.end()) {
        Engine::Log::Error(std::string("No such procedure, staying in the current one: ") + type.name());
        return;
    }
    if (current) current->OnLeave(*this, false);
    current = found->second.get();
    currentTime = 0;
    // Comes last, so OnEnter already sees itself as current with its time at zero, and may call
    // Change again.
    current->OnEnter(*this);
}

void ProcedureManager::Tick(float elapseSeconds, float realElapseSeconds) {
    if (!current) return;
    // Counts real time, so game speed does not alter it.
    currentTime += realElapseSeconds;
    current->OnUpdate(*this, elapseSeconds, realElapseSeconds);
}

void ProcedureManager::Update() {
    const auto& time = GetWorld().GetTime();
    Tick(time.DeltaTime(), time.UnscaledDeltaTime());
}

void ProcedureManager::Shutdown() {
    if (current) current->OnLeave(*this, true);
    current = nullptr;
    // Runs in the order of registration, while all procedures still exist; they are freed only
    // afterwards.
    for (auto* procedure : order) procedure->OnDestroy(*this);
    order.clear();
    procedures.clear();
}

}  // namespace TovFramework
