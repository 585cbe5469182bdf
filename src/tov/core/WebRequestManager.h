// Web requests for the game over the engine's HTTP client. Every request
// passes the certificate hook (where a public-key pin is added) before it
// leaves; answers come back in this component's Update on the main thread,
// as callbacks or as success / failure events.
#pragma once
#include <any>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/platform/HttpClient.h"

namespace TovFramework {

class EventPool;

class WebRequestManager : public Engine::Component {
public:
    using CertificateHook = std::function<void(Engine::HttpRequest& request)>;

    explicit WebRequestManager(EventPool& events, double timeoutSeconds = 30);

    void SetCertificateHook(CertificateHook hook) { certificateHook = std::move(hook); }
    double Timeout() const { return timeout; }
    void SetTimeout(double seconds) { timeout = seconds; }

    // A GET, or a PUT of the body; the outcome as an event. Answers the serial id.
    int AddWebRequest(const std::string& uri, std::any userData = {});
    int AddWebRequestWithBody(const std::string& uri, const std::string& postData, std::any userData = {});
    // Any request; the callback runs on the main thread. A request without
    // its own time-out takes the service's.
    int Send(Engine::HttpRequest request, Engine::HttpClient::Callback callback);
    // The answer (and its event) never comes.
    bool RemoveWebRequest(int serialId);
    int WaitingCount() const { return static_cast<int>(waiting.size()); }

    void Update() override;

private:
    int Queue(Engine::HttpRequest request, Engine::HttpClient::Callback callback);
    int Report(Engine::HttpRequest request, std::any userData);

    EventPool& events;
    double timeout;
    CertificateHook certificateHook;
    std::map<int, std::uint64_t> waiting;  // serial id -> client id
    int serial = 0;
    Engine::HttpClient client;  // last: its worker stops before the rest goes
};

}  // namespace TovFramework
