// The HTTP client and the web-request service against local HTTPS servers
// whose certificates a test authority made at run time: trusted answers
// arrive on the main thread, a wrong host, an unknown authority, a wrong pin,
// a silent server and an overlong answer fail with an error.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <thread>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "LocalHttps.h"
#include "engine/platform/HttpClient.h"
#include "tov/core/EventPool.h"
#include "tov/core/WebRequestEvents.h"
#include "tov/core/WebRequestManager.h"

namespace {

// Runs real HTTPS exchanges over the loopback interface. TestServer answers a few fixed paths on a
// thread of its own, with a certificate from the authority the tests share, and Request builds
// client requests that trust that authority. Answers wait until the test thread pumps, so a test
// sends first, calls Drain until nothing is pending and then checks what its callbacks or event
// handlers collected. A server must outlive the requests sent to it, so the tests declare it ahead
// of the client.
class TestServer {
public:
    TestServer(const TestAuthority& ca, const std::string& name)
        : server(ca.Certificate(name).c_str(), ca.CertificateKey(name).c_str()) {
        server.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
            response.set_header("X-Mossvale-Test", "yes");
            response.set_content("hi", "text/plain");
        });
        server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.status = 201;
            response.set_content(request.body, request.get_header_value("Content-Type").c_str());
        });
        server.Post("/type", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.has_header("Content-Type") ? request.get_header_value("Content-Type") : "none",
                                 "text/plain");
        });
        server.Put("/save", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content("stored " + std::to_string(request.body.size()), "text/plain");
        });
        // Binding on this thread picks a free port before the listener starts, so Url is usable as
        // soon as the constructor returns.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TestServer() {
        // Stopping has to come first: the thread sits in its listening loop, and join would wait
        // for it forever.
        server.stop();
        thread.join();
    }
    // The URL names localhost and not the bound address, because the certificate is checked
    // against the name in the URL.
    std::string Url(const std::string& path) const { return "https://localhost:" + std::to_string(port) + path; }

    httplib::SSLServer server;
    int port = 0;
    std::thread thread;
};

// Accepts connections into its backlog and never says a word.
class SilentServer {
public:
    SilentServer() {
        // Port 0 in the zeroed address asks the system for a free port, and getsockname reads back
        // which one it gave. Without a call to accept, the system still completes the connection,
        // so a client gets through and then waits in the TLS handshake instead of being refused.
        socketFd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::listen(socketFd, 4);
        socklen_t length = sizeof(address);
        ::getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~SilentServer() { ::close(socketFd); }
    int socketFd;
    int port;
};

class HttpTest : public ::testing::Test {
protected:
    // One folder per process: ctest may run these tests side by side.
    static void SetUpTestSuite() { authority = std::make_unique<TestAuthority>("mossvale-tov-http"); }
    static void TearDownTestSuite() { authority.reset(); }
    void SetUp() override {
        // A skip here keeps the test body from running, so the bodies may use authority without a
        // check of their own.
        if (!authority || !authority->ok) GTEST_SKIP() << "openssl is needed to make the test certificates";
    }

    Engine::HttpRequest Request(const std::string& url) const {
        Engine::HttpRequest request;
        request.url = url;
        request.trustedAuthorityFile = authority->File("trusted.pem");
        request.timeoutSeconds = 10;
        return request;
    }
    // Pumps on this (the main) thread until every answer is in.
    template <class PumpFn, class PendingFn>
    static void Drain(PumpFn pump, PendingFn pending) {
        // The deadline turns a lost answer into a failed check after the wait instead of a hang.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (pending() && std::chrono::steady_clock::now() < deadline) {
            pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        pump();
    }

    static inline std::unique_ptr<TestAuthority> authority;
};

}  // namespace

TEST_F(HttpTest, TrustedServerAnswersOnTheMainThread) {
    TestServer server(*authority, "localhost");
    Engine::HttpClient client;
    const auto mainThread = std::this_thread::get_id();
    std::vector<Engine::HttpResponse> answers;
    auto keep = [&](const Engine::HttpResponse& r) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        answers.push_back(r);
    };
    client.Send(Request(server.Url("/hello")), keep);
    auto post = Request(server.Url("/echo"));
    post.method = "POST";
    post.SetJsonBody({{"Id", 7}, {"Name", "Lucky"}});
    client.Send(post, keep);
    auto pinned = Request(server.Url("/hello"));
    pinned.publicKeyPin = authority->LocalhostPin();
    client.Send(pinned, keep);

    // Gives the local answers time to come in, so an empty list points to the missing Pump rather
    // than to a request still under way.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(answers.empty());  // nothing runs until the main thread pumps
    Drain([&] { client.Pump(); }, [&] { return client.PendingCount() > 0; });

    ASSERT_EQ(answers.size(), 3u);
    // Answers come in no fixed order. Sorting by status puts the two 200s first and the 201 at
    // index 2; the two 200s have the same content, so their order does not matter.
    std::sort(answers.begin(), answers.end(), [](auto& a, auto& b) { return a.status < b.status; });
    for (const auto& r : answers) EXPECT_TRUE(r.Succeeded()) << r.error;
    EXPECT_EQ(answers[0].body, "hi");
    EXPECT_EQ(answers[0].Header("x-mossvale-test"), "yes");
    EXPECT_EQ(answers[0].Header("X-MOSSVALE-TEST"), "yes");
    EXPECT_FALSE(answers[0].HasHeader("X-Missing"));
    EXPECT_EQ(answers[2].status, 201);
    EXPECT_EQ(nlohmann::json::parse(answers[2].body)["Name"], "Lucky");
    EXPECT_EQ(answers[2].Header("content-type"), "application/json");
}

TEST_F(HttpTest, UntrustedOrUnansweredRequestsFailWithAnError) {
    TestServer good(*authority, "localhost");
    TestServer other(*authority, "other");
    TestServer unknown(*authority, "unknown");
    SilentServer silent;
    struct Case {
        const char* what;
        Engine::HttpRequest request;
    };
    std::vector<Case> cases = {
        {"certificate for another host", Request(other.Url("/hello"))},
        {"unknown authority", Request(unknown.Url("/hello"))},
        {"system authorities only", Request(good.Url("/hello"))},
        {"wrong public-key pin", Request(good.Url("/hello"))},
        {"time-out", Request("https://127.0.0.1:" + std::to_string(silent.port) + "/hello")},
        {"answer too long", Request(good.Url("/hello"))},
    };
    // These indexes follow the order of the list above, so they must move with it. Cases 2, 3 and
    // 5 change one setting of a request that would otherwise succeed, which leaves a single reason
    // for the failure. With no authority file the system's own list is used, and the test
    // authority is not on it.
    cases[2].request.trustedAuthorityFile.clear();
    cases[3].request.publicKeyPin = "sha256//AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=";
    cases[4].request.timeoutSeconds = 0.3;
    // The body of /hello is two bytes, one more than allowed.
    cases[5].request.maxResponseBytes = 1;

    Engine::HttpClient client;
    std::map<std::string, Engine::HttpResponse> answers;
    for (auto& c : cases) {
        client.Send(c.request, [&answers, what = std::string(c.what)](const Engine::HttpResponse& r) { answers[what] = r; });
    }
    Drain([&] { client.Pump(); }, [&] { return client.PendingCount() > 0; });
    ASSERT_EQ(answers.size(), cases.size());
    for (const auto& c : cases) {
        const auto& r = answers[c.what];
        EXPECT_FALSE(r.Succeeded()) << c.what;
        EXPECT_FALSE(r.error.empty()) << c.what;
        // The status stays 0 even for the overlong answer, though that server did reply.
        EXPECT_EQ(r.status, 0) << c.what;
    }
}

TEST_F(HttpTest, WebRequestsPassTheCertificateHookAndReportEvents) {
    TestServer server(*authority, "localhost");
    TovFramework::EventPool events;
    TovFramework::WebRequestManager web(events, 10);
    int hooked = 0;
    // Runs while a request is being added, once for each, the later removed one included: the
    // count is already 4 before the first Update.
    web.SetCertificateHook([&](Engine::HttpRequest& request) {
        ++hooked;
        request.trustedAuthorityFile = authority->File("trusted.pem");
        request.publicKeyPin = authority->LocalhostPin();
    });
    std::vector<std::string> log;
    events.Subscribe<TovFramework::WebRequestSuccessEventArgs>(
        [&](const void*, TovFramework::WebRequestSuccessEventArgs& e) {
            // any_cast throws unless the user data is exactly a std::string, which is why the
            // requests pass std::string and not a literal.
            log.push_back(std::to_string(e.SerialId) + " " + e.ResponseBytes + " " + std::any_cast<std::string>(e.UserData));
        });
    events.Subscribe<TovFramework::WebRequestFailureEventArgs>(
        [&](const void*, TovFramework::WebRequestFailureEventArgs& e) {
            log.push_back(std::to_string(e.SerialId) + " failed " + std::to_string(e.Status));
        });
    const int get = web.AddWebRequest(server.Url("/hello"), std::string("get"));
    const int put = web.AddWebRequestWithBody(server.Url("/save"), "12345", std::string("put"));
    const int missing = web.AddWebRequest(server.Url("/nothing"), std::string("404"));
    const int dropped = web.AddWebRequest(server.Url("/hello"), std::string("dropped"));
    EXPECT_TRUE(web.RemoveWebRequest(dropped));
    EXPECT_EQ(hooked, 4);
    // web updates first, so the events it fires can go out in the same pass. Having nothing
    // waiting does not yet mean the events were delivered, hence the second condition on the log.
    Drain([&] { web.Update(); events.Update(); }, [&] { return web.WaitingCount() > 0 || log.size() < 3; });
    // Requests may finish in any order. The sort is by text, so the expected order relies on ids
    // that rise as requests are added and have the same number of digits.
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, (std::vector<std::string>{std::to_string(get) + " hi get", std::to_string(put) + " stored 5 put",
                                             std::to_string(missing) + " failed 404"}));
}

// A body goes out as form data unless the request names its content type; an
// empty value sends none at all.
TEST_F(HttpTest, AnEmptyHeaderValueSendsNoSuchHeader) {
    TestServer server(*authority, "localhost");
    Engine::HttpClient client;
    std::map<std::string, std::string> types;
    for (const char* value : {"default", "", "text/plain"}) {
        auto post = Request(server.Url("/type"));
        post.method = "POST";
        post.body = "raw bytes";
        // The word default is a marker for adding no header; an empty string does add one, with an
        // empty value.
        if (std::string(value) != "default") post.headers.emplace_back("Content-Type", value);
        client.Send(post, [&types, value](const Engine::HttpResponse& r) { types[value] = r.body; });
    }
    Drain([&] { client.Pump(); }, [&] { return client.PendingCount() > 0; });
    EXPECT_EQ(types["default"], "application/x-www-form-urlencoded");
    EXPECT_EQ(types[""], "none");
    EXPECT_EQ(types["text/plain"], "text/plain");
}
