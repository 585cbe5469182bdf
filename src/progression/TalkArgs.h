// What the dialogue form plays: the first row of the "Talk" table and what
// runs once the dialogue has ended (nothing when empty).
#pragma once
#include <functional>
#include <utility>

namespace Mossvale {

struct TalkArgs {
    int TalkId = 0;
    std::function<void()> Callback;

    static TalkArgs Create(int id, std::function<void()> action) { return {id, std::move(action)}; }
    void Clear() {
        TalkId = 0;
        Callback = nullptr;
    }
};

}  // namespace Mossvale
