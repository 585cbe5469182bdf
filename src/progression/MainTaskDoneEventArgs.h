// A main task advanced: TaskType is the reported MainTaskType, Num the
// progress of its slot's task after the report (its Max once finished). The
// main screen's task column shows it.
#pragma once
#include <memory>
#include <utility>

#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "tov/core/GameEventArgs.h"

namespace Mossvale {

class MainTaskDoneEventArgs final : public TovFramework::EventArgsOf<MainTaskDoneEventArgs> {
public:
    // From the given pool, or from the game's event pool.
    static std::unique_ptr<MainTaskDoneEventArgs> Create(TovFramework::EventPool& pool, int taskType, int num) {
        return Fill(pool.Acquire<MainTaskDoneEventArgs>(), taskType, num);
    }
    static std::unique_ptr<MainTaskDoneEventArgs> Create(int taskType, int num) {
        auto args = TovFramework::Game::Event ? TovFramework::Game::Event->Acquire<MainTaskDoneEventArgs>()
                                              : std::make_unique<MainTaskDoneEventArgs>();
        return Fill(std::move(args), taskType, num);
    }
    // Create sets every value again, so nothing needs resetting.
    void Clear() override {}

    int TaskType = 0;
    int Num = 0;

private:
    static std::unique_ptr<MainTaskDoneEventArgs> Fill(std::unique_ptr<MainTaskDoneEventArgs> args, int taskType,
                                                       int num) {
        args->TaskType = taskType;
        args->Num = num;
        return args;
    }
};

}  // namespace Mossvale
