// Daily, main and weekly tasks. Until they are built the base ignores every
// report; Init takes the saved task record as it stands.
#pragma once
#include "engine/core/Component.h"
#include "progression/ITaskManager.h"

namespace Mossvale {

class TaskManager : public Engine::Component, public ITaskManager {
public:
    void Init() {}
};

}  // namespace Mossvale
