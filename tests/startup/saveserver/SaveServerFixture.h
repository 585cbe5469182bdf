// The real game against a local HTTPS save server started by the test: the
// server answers "login", "get" and "save" as each case scripts them and
// records what arrives; the game's account manager reaches it through the
// framework's web requests and the engine's HTTP client, trusting the test
// authority. The tests' platform helper gives the sign-in; the analytics
// facade's server reports and the NetworkEventArgs the game fires are kept.
#pragma once
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "LocalHttps.h"
#include "TestSDKHelper.h"
#include "engine/core/Files.h"
#include "engine/core/PlayerPrefs.h"
#include "frame/player/SaveKeys.h"
#include "frame/player/SettingFileCodec.h"
#include "frame/player/TovSettingHelper.h"
#include "frame/player/UserData.h"
#include "frame/startup/ProcedureMain.h"
#include "services/AnalyticsLayers.h"
#include "services/EventSDKController.h"
#include "services/NetworkEventArgs.h"
#include "services/NetworkManager.h"
#include "startup/ReturningPlayerFixture.h"
#include "tov/core/EventPool.h"
#include "tov/core/Game.h"
#include "tov/core/ProcedureManager.h"
#include "tov/core/WebRequestManager.h"

// A save server on 127.0.0.1 with a certificate of the test authority.
class LocalSaveServer {
public:
    struct Reply {
        int status = 200;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        int delayMs = 0;
    };
    struct Seen {
        std::string method;
        httplib::Headers headers;
        std::string body;
        std::string Header(const std::string& name) const {
            auto found = headers.find(name);
            return found == headers.end() ? std::string("(none)") : found->second;
        }
    };

    LocalSaveServer(const TestAuthority& ca, const std::string& certificate = "localhost")
        : server(ca.Certificate(certificate).c_str(), ca.CertificateKey(certificate).c_str()) {
        for (const char* name : {"login", "save"}) {
            server.Post(std::string("/") + name, [this, name](const httplib::Request& q, httplib::Response& r) {
                Handle(name, q, r);
            });
        }
        server.Get("/get", [this](const httplib::Request& q, httplib::Response& r) { Handle("get", q, r); });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalSaveServer() {
        server.stop();
        thread.join();
    }

    std::string Host() const { return "https://localhost:" + std::to_string(port) + "/"; }
    void Answer(const std::string& name, Reply reply) {
        std::lock_guard lock(mutex);
        replies[name] = std::move(reply);
    }
    std::vector<Seen> Requests(const std::string& name) const {
        std::lock_guard lock(mutex);
        auto found = seen.find(name);
        return found == seen.end() ? std::vector<Seen>{} : found->second;
    }
    int Count(const std::string& name) const { return static_cast<int>(Requests(name).size()); }

private:
    void Handle(const std::string& name, const httplib::Request& request, httplib::Response& response) {
        Reply reply;
        {
            std::lock_guard lock(mutex);
            seen[name].push_back({request.method, request.headers, request.body});
            if (auto found = replies.find(name); found != replies.end()) reply = found->second;
        }
        if (reply.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
        response.status = reply.status;
        for (const auto& [key, value] : reply.headers) response.set_header(key, value);
        response.set_content(reply.body, "application/octet-stream");
    }

    httplib::SSLServer server;
    int port = 0;
    std::thread thread;
    mutable std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::map<std::string, std::vector<Seen>> seen;
};

// The facade's server reports ("connect", "upload_data", "recover") as
// name and action, with their messages.
struct ServerReports final : Mossvale::ITrackingHook {
    struct Report {
        std::string event;
        int action;
        std::string msg;
    };
    explicit ServerReports(std::vector<Report>& record) : reports(&record) {}
    void Track(const std::string& event, const nlohmann::ordered_json& properties) override {
        if (event != "connect" && event != "upload_data" && event != "recover") return;
        reports->push_back({event, properties.value("action", 0), properties.value("msg", std::string())});
    }
    std::vector<Report>* reports;
};

class SaveServerFixture : public ReturningPlayerFixture {
protected:
    static void SetUpTestSuite() { authority = std::make_unique<TestAuthority>("mossvale-save-server"); }
    static void TearDownTestSuite() { authority.reset(); }
    void SetUp() override {
        if (!authority->ok) GTEST_SKIP() << "openssl is needed to make the test certificates";
        server = std::make_unique<LocalSaveServer>(*authority);
    }
    // The game goes first: its client holds its connections to the server open.
    void TearDown() override { Quit(); }

    // The device's account, as the preferences hold it before the game starts.
    void SeedAccount(const std::string& id, const std::string& token) {
        Engine::PlayerPrefs prefs(root / "save" / "PlayerPrefs.json");
        prefs.Load();
        prefs.SetString("UserID", id);
        prefs.SetString("UserToken", token);
        ASSERT_TRUE(prefs.Save());
    }
    // A new device: the game closed, an empty save folder, a new server.
    void Fresh() {
        Quit();
        std::filesystem::remove_all(root / "save");
        std::filesystem::create_directories(root / "save");
        reports.clear();
        events.clear();
        server = std::make_unique<LocalSaveServer>(*authority);
    }
    // Boots the game with the test helper and the local server; `pubKey` is
    // the account manager's pinned key setting (its scene record's).
    void BootWithServer(const std::string& pubKey = {}, bool passGate = true) {
        BootConfigured(server->Host(), pubKey);
        if (passGate) {
            PassGate();
            ASSERT_TRUE(UntilMain());
        }
    }
    // The island is reached; a download at start-up may take real time.
    bool UntilMain() {
        return Until([] {
            auto* procedures = TovFramework::Game::Procedure;
            return procedures && procedures->IsCurrent<Mossvale::ProcedureMain>();
        });
    }
    void BootConfigured(const std::string& host, const std::string& pubKey) {
        Boot();
        TestSDKHelper::Register(app->Types());
        Gateway().SetSDKHelperTypeName(TestSDKHelper::TypeName);
        SceneNetwork().Configure({{"HOST", host}, {"PUB_KEY", pubKey}});
        TrustTestAuthority();
        Frames(1);
        Listen();
    }
    Mossvale::NetworkManager& SceneNetwork() {
        return *app->GetWorld().Find("GameManagers")->GetComponent<Mossvale::NetworkManager>();
    }
    void TrustTestAuthority() {
        auto* web = app->GetWorld().Find("GameFramework")->GetComponent<TovFramework::WebRequestManager>();
        web->SetCertificateHook([file = authority->Certificate("trusted")](Engine::HttpRequest& request) {
            request.trustedAuthorityFile = file;
        });
    }
    // Keeps the reports and the network events of the run now going.
    void Listen() {
        Mossvale::EventSDKController::Layers layers;
        layers.hook = std::make_unique<ServerReports>(reports);
        Mossvale::Mossvale::EventSDKController->SetLayers(std::move(layers));
        TovFramework::Game::Event->Subscribe<Mossvale::NetworkEventArgs>(
            [this](const void*, Mossvale::NetworkEventArgs& e) { events.emplace_back(e.Suc, e.Reward); });
    }
    Mossvale::NetworkManager& Network() { return *Mossvale::Mossvale::NetworkManager; }

    // A platform sign-in on request, answered with `token`.
    void SignIn(const std::string& token) {
        auto* helper = TestSDKHelper::Running();
        helper->loginSucceeds = true;
        helper->token = token;
        TovFramework::Game::SDK->Login();
    }
    // Turns the loop, letting real time pass for the server, until `done`.
    template <class Done>
    bool Until(Done done, double seconds = 15) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // The last report of `event` with the action 2, 3 or 4 has arrived.
    bool Ended(const std::string& event) {
        return Until([&] { return Count(event, 2) + Count(event, 3) + Count(event, 4) > 0; });
    }
    int Count(const std::string& event, int action) const {
        int count = 0;
        for (const auto& r : reports) count += r.event == event && r.action == action;
        return count;
    }
    std::string Message(const std::string& event, int action) const {
        for (const auto& r : reports) {
            if (r.event == event && r.action == action) return r.msg;
        }
        return "(no report)";
    }
    // A few frames with real time for a server that might still answer.
    void Settle() { Until([] { return false; }, 0.3); }

    // A settings file of a player past the tutorial at `level`.
    static std::string SaveAt(int level) {
        const auto folder = std::filesystem::temp_directory_path() / ("mossvale-server-save-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        Mossvale::TovSettingHelper remote(folder);
        Mossvale::UserData user;
        user.GuideStep = Mossvale::IGuideManager::DoneStep;
        user.Level = level;
        remote.SetObject(Mossvale::SaveKeys::User, user);
        remote.Save();
        auto bytes = Engine::Files::ReadAll(remote.FilePath());
        std::filesystem::remove_all(folder);
        return bytes.value_or(std::string());
    }
    std::string DiskSave() const {
        return Engine::Files::ReadAll(root / "save" / "TovFrameworkSetting.dat").value_or("(none)");
    }
    // The player record of the settings file on disk; a default one when it does not read.
    Mossvale::UserData DiskUser() const {
        Mossvale::SettingMap settings;
        Mossvale::SettingFileCodec().Decode(DiskSave(), settings);
        auto found = settings.find(Mossvale::SaveKeys::User);
        if (found == settings.end()) return {};
        return TovFramework::ReadRecord<Mossvale::UserData>(found->second).value;
    }
    Engine::PlayerPrefs DiskPrefs() const {
        Engine::PlayerPrefs prefs(root / "save" / "PlayerPrefs.json");
        prefs.Load();
        return prefs;
    }
    static LocalSaveServer::Reply LoginReply(const std::string& id, const std::string& token,
                                             const std::string& exp, std::string body = {}) {
        LocalSaveServer::Reply reply;
        reply.headers = {{"errorno", "0"}, {"u-id", id}, {"u-token", token}};
        if (exp != "absent") reply.headers.emplace_back("u-exp", exp);
        reply.body = std::move(body);
        return reply;
    }

    static inline std::unique_ptr<TestAuthority> authority;
    std::unique_ptr<LocalSaveServer> server;
    std::vector<ServerReports::Report> reports;
    std::vector<std::pair<bool, bool>> events;
};
