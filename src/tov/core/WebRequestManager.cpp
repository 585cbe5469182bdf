/*
 * Sends requests through the HTTP client and delivers each outcome as a callback or an event when
 * Update pumps the client. All requests pass through Queue, which assigns the serial id and
 * records it in waiting until the answer or a removal. Report builds on Queue with a callback that
 * fires the events.
 */
#include "tov/core/WebRequestManager.h"

#include "engine/core/Log.h"
#include "tov/core/EventPool.h"
#include "tov/core/SafeCall.h"
#include "tov/core/WebRequestEvents.h"

namespace TovFramework {

WebRequestManager::WebRequestManager(EventPool& events_, double timeoutSeconds)
    : events(events_), timeout(timeoutSeconds) {}

int WebRequestManager::Queue(Engine::HttpRequest request, Engine::HttpClient::Callback callback) {
    // With a default of 30, a request asking for 0 gets 30 and one asking for 5 keeps 5. The hook
    // runs afterwards and sees the final value.
    if (request.timeoutSeconds <= 0) request.timeoutSeconds = timeout;
    if (certificateHook) certificateHook(request);
    const int serialId = ++serial;
    const auto id = client.Send(std::move(request), [this, serialId, callback = std::move(callback)](
                                                        const Engine::HttpResponse& response) {
        // Erased before the handler runs, so inside it this request no longer counts as waiting
        // and cannot be removed.
        waiting.erase(serialId);
        SafeCall("Answer handler of web request " + std::to_string(serialId), [&] { callback(response); });
    });
    // Relies on the answer arriving after Send returns; an earlier one would find nothing to erase
    // and leave this entry behind.
    waiting.emplace(serialId, id);
    return serialId;
}

int WebRequestManager::Send(Engine::HttpRequest request, Engine::HttpClient::Callback callback) {
    // Calling an empty std::function throws, which would log a failure for each answer nobody
    // wanted.
    if (!callback) callback = [](const Engine::HttpResponse&) {};
    return Queue(std::move(request), std::move(callback));
}

int WebRequestManager::AddWebRequest(const std::string& uri, std::any userData) {
    Engine::HttpRequest request;
    request.url = uri;
    return Report(std::move(request), std::move(userData));
}

int WebRequestManager::AddWebRequestWithBody(const std::string& uri, const std::string& postData, std::any userData) {
    Engine::HttpRequest request;
    request.method = "PUT";
    request.url = uri;
    request.body = postData;
    return Report(std::move(request), std::move(userData));
}

int WebRequestManager::Report(Engine::HttpRequest request, std::any userData) {
    request.timeoutSeconds = 0;
    // Holds only while nothing else is queued before Queue increments serial, so the certificate
    // hook must not send requests itself.
    const int serialId = serial + 1;  // the id Queue hands out next
    // Copied now because the request is moved away below, while the callback still needs the
    // address.
    const std::string uri = request.url;
    return Queue(std::move(request), [this, serialId, uri, userData = std::move(userData)](const Engine::HttpResponse& r) {
        if (r.Succeeded()) {
            auto args = events.Acquire<WebRequestSuccessEventArgs>();
            args->SerialId = serialId;
            args->WebRequestUri = uri;
            args->Status = r.status;
            args->ResponseBytes = r.body;
            args->UserData = userData;
            events.Fire(this, std::move(args));
            return;
        }
        const std::string error = r.error.empty() ? "HTTP status " + std::to_string(r.status) : r.error;
        Engine::Log::Warning("Web request to '" + uri + "' failed: " + error);
        auto args = events.Acquire<WebRequestFailureEventArgs>();
        args->SerialId = serialId;
        args->WebRequestUri = uri;
        args->Status = r.status;
        args->ErrorMessage = error;
        args->UserData = userData;
        events.Fire(this, std::move(args));
    });
}

// False for an id that is unknown, already answered or already removed.
bool WebRequestManager::RemoveWebRequest(int serialId) {
    auto found = waiting.find(serialId);
    if (found == waiting.end()) return false;
    client.Cancel(found->second);
    waiting.erase(found);
    return true;
}

void WebRequestManager::Update() { client.Pump(); }

}  // namespace TovFramework
