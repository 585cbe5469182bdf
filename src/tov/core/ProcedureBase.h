// One phase of the game (launch, preload, main, ...). The procedure manager
// creates each procedure once, keeps it for the run and calls these steps as
// the phases change.
#pragma once

namespace TovFramework {

class ProcedureManager;

class ProcedureBase {
public:
    virtual ~ProcedureBase() = default;

    virtual void OnInit(ProcedureManager&) {}
    virtual void OnEnter(ProcedureManager&) {}
    // Every frame while this procedure is current.
    virtual void OnUpdate(ProcedureManager&, float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnLeave(ProcedureManager&, bool /*isShutdown*/) {}
    virtual void OnDestroy(ProcedureManager&) {}
};

}  // namespace TovFramework
