// What an absent platform layer writes when it is asked for something: one
// log line the first time each kind of call is made, none after.
#pragma once
#include <mutex>
#include <set>
#include <string>

namespace TovFramework {

class NotAvailableLog {
public:
    explicit NotAvailableLog(std::string layer) : layer(std::move(layer)) {}
    // "<layer>: '<kind>' is not available on this computer." once per kind; from any thread.
    void Note(const std::string& kind);

private:
    std::string layer;
    std::mutex mutex;
    std::set<std::string> noted;
};

}  // namespace TovFramework
