// Sends HTTP requests through libcurl on a worker thread. Answers wait in a
// queue until Pump, which the frame loop calls on the main thread, so every
// callback runs there. Requests still running when the client goes away are
// dropped without a callback.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/platform/HttpRequest.h"

namespace Engine {

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Answers an id for Cancel; callable from any thread.
    std::uint64_t Send(HttpRequest request, Callback callback);
    // The callback of a cancelled request never runs.
    void Cancel(std::uint64_t id);
    // Runs the callbacks of the answers that have arrived; answers how many.
    std::size_t Pump();
    // Sent and not yet delivered by Pump.
    std::size_t PendingCount() const;

private:
    struct Job {
        std::uint64_t id;
        HttpRequest request;
        Callback callback;
    };
    struct Done {
        std::uint64_t id;
        HttpResponse response;
        Callback callback;
    };
    struct Transfer;

    void Run();
    using Running = std::vector<std::unique_ptr<Transfer>>;
    void Begin(void* multi, Job job, Running& running);
    void Finish(void* multi, Transfer* transfer, int code, Running& running);

    mutable std::mutex mutex;
    std::deque<Job> submitted;
    std::deque<Done> answered;
    std::set<std::uint64_t> cancelled;
    std::uint64_t nextId = 1;
    std::size_t pending = 0;
    bool stopping = false;
    void* wakeHandle = nullptr;  // the worker's curl multi handle, for wake-ups
    std::thread worker;
};

}  // namespace Engine
