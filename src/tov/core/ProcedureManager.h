// The game's phases as a state machine of procedure classes, and the values
// the procedures hand each other ("ProcedurePreload", "ProcedureNextScene").
// A change leaves the current procedure and enters the next one at once.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "tov/core/ProcedureBase.h"

namespace TovFramework {

class ProcedureManager : public Engine::Component {
public:
    ProcedureManager() = default;
    // Runs no procedure code: the services a procedure would touch on its
    // way out may be gone already. Call Shutdown while they still stand.
    ~ProcedureManager() override;

    // Takes the procedures (one per type) and runs their OnInit.
    void Initialize(std::vector<std::unique_ptr<ProcedureBase>> procedures);
    template <class T>
    void StartProcedure() { Start(std::type_index(typeid(T))); }
    template <class T>
    void ChangeState() { Change(std::type_index(typeid(T))); }
    template <class T>
    bool HasProcedure() const { return procedures.contains(std::type_index(typeid(T))); }
    template <class T>
    T* GetProcedure() const {
        auto found = procedures.find(std::type_index(typeid(T)));
        return found == procedures.end() ? nullptr : static_cast<T*>(found->second.get());
    }
    ProcedureBase* CurrentProcedure() const { return current; }
    template <class T>
    bool IsCurrent() const { return current && typeid(*current) == typeid(T); }
    // Real seconds the current procedure has run.
    float CurrentProcedureTime() const { return currentTime; }

    // Procedure data: named values shared by all procedures.
    void SetBool(const std::string& name, bool value) { bools[name] = value; }
    bool GetBool(const std::string& name, bool fallback = false) const;
    void SetInt(const std::string& name, int value) { ints[name] = value; }
    int GetInt(const std::string& name, int fallback = 0) const;
    bool HasData(const std::string& name) const { return bools.contains(name) || ints.contains(name); }
    void RemoveData(const std::string& name);

    // Runs the current procedure's frame step.
    void Tick(float elapseSeconds, float realElapseSeconds);
    void Update() override;
    // Leaves the current procedure as a shutdown and destroys them all.
    void Shutdown();

private:
    void Start(std::type_index type);
    void Change(std::type_index type);

    std::map<std::type_index, std::unique_ptr<ProcedureBase>> procedures;
    std::vector<ProcedureBase*> order;
    ProcedureBase* current = nullptr;
    float currentTime = 0;
    std::map<std::string, bool> bools;
    std::map<std::string, int> ints;
};

}  // namespace TovFramework
