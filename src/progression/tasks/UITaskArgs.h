// The open argument of the task-complete form: the finished main task and the
// one that replaced it in its slot (none when its chain has ended). Pooled:
// Create answers a shared handle that goes back to its pool when the form,
// the last to hold it, lets go.
#pragma once
#include <memory>
#include <optional>

#include "progression/MainTaskInfo.h"
#include "tov/core/IReference.h"
#include "tov/core/ReferencePool.h"

namespace Mossvale {

class UITaskArgs final : public TovFramework::IReference {
public:
    MainTaskInfo TaskInfo;
    std::optional<MainTaskInfo> NextInfo;

    static std::shared_ptr<UITaskArgs> Create(TovFramework::ReferencePool& pool, const MainTaskInfo& info,
                                              std::optional<MainTaskInfo> next) {
        auto args = pool.AcquireShared<UITaskArgs>();
        args->TaskInfo = info;
        args->NextInfo = std::move(next);
        return args;
    }
    static std::shared_ptr<UITaskArgs> Create(const MainTaskInfo& info, std::optional<MainTaskInfo> next) {
        auto args = std::make_shared<UITaskArgs>();
        args->TaskInfo = info;
        args->NextInfo = std::move(next);
        return args;
    }

    void Clear() override {
        TaskInfo = {};
        NextInfo.reset();
    }
};

}  // namespace Mossvale
