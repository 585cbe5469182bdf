// The certificate check of the save-server requests: the client's chain and
// host-name checks always, and with a pinned key set the server's key must
// be that key; a malformed setting sends nothing at all.
#include <string>

#include "SaveServerFixture.h"

namespace {

// Logs in against a local TLS server and tells success from failure by the last action reported
// for "connect".
class CertificateTest : public SaveServerFixture {
protected:
    // A login on a device without an account; the last action it reports.
    int LogIn() {
        server->Answer("login", LoginReply("u-7", "new-token", "absent"));
        SignIn("sign-in-token");
        EXPECT_TRUE(Ended("connect"));
        // Action 2 is a login that succeeded and 3 one that failed. Without a reported 2 the login
        // counts as failed.
        return Count("connect", 2) ? 2 : 3;
    }
};

// A pin adds to the chain check and does not replace it: the right key under an unknown authority
// is refused just like a trusted chain with the wrong key.
TEST_F(CertificateTest, OnlyTheServerWithThePinnedKeyUnderATrustedAuthorityIsAnswered) {
    const std::string serverKey = authority->PublicKeyHex("server");
    const std::string spareKey = authority->PublicKeyHex("spare");
    // A key of 270 bytes gives 540 hex characters; a pin of another length would be refused as
    // malformed and never reach the comparison this test is about.
    ASSERT_EQ(serverKey.size(), 540u);
    const struct {
        const char* what;
        const char* certificate;
        std::string pin;
        int action;
    } cases[] = {
        {"no pin, a trusted chain", "localhost", "", 2},
        {"the pinned key", "localhost", serverKey, 2},
        {"a trusted chain with another key", "localhost", spareKey, 3},
        {"the pinned key under an unknown authority", "unknown", serverKey, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        // Each row needs a server with its own certificate, and it has to stand before the boot
        // that connects to it.
        server = std::make_unique<LocalSaveServer>(*authority, c.certificate);
        SeedReturning(10, 100, 5);
        BootWithServer(c.pin);
        EXPECT_EQ(LogIn(), c.action);
        // On a refused connection the request itself is never delivered, so the sign-in token does
        // not reach that server.
        EXPECT_EQ(server->Count("login"), c.action == 2 ? 1 : 0);
        if (c.action == 3) {
            EXPECT_NE(Message("connect", 3), "");
            EXPECT_EQ(DiskPrefs().GetString("UserID"), "");
        }
    }
}

TEST_F(CertificateTest, AMalformedSettingFailsEveryRequestUnsent) {
    const struct {
        const char* what;
        std::string host;
        std::string pin;
        const char* failure;
        const char* logged;
    } cases[] = {
        {"a pin of the wrong length", "", "30820A", "the save server's pinned key is malformed", "Setting PUB_KEY"},
        {"an address without TLS", "http://localhost/", "", "the save server's address is not an HTTPS address",
         "Setting HOST"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        SeedReturning(10, 100, 5);
        SeedAccount("u-7", "tok-1");
        // An empty host in a row stands for the local server's real address, so that only the pin
        // is wrong there.
        BootConfigured(c.host.empty() ? server->Host() : c.host, c.pin);
        PassGate();
        ASSERT_TRUE(UntilMain());
        // The stored account makes the game upload by itself on entering the main procedure, which
        // gives the first of three failing requests.
        EXPECT_EQ(Message("upload_data", 3), c.failure);
        EXPECT_EQ(LogIn(), 3);
        EXPECT_EQ(Message("connect", 3), c.failure);
        std::optional<bool> download;
        Network().LoadGameData([&download](bool success) { download = success; });
        ASSERT_TRUE(Until([&] { return download.has_value(); }));
        EXPECT_EQ(download, false);
        EXPECT_EQ(server->Count("login") + server->Count("save") + server->Count("get"), 0);
        const std::string log = Engine::Files::ReadAll(root / "save" / "mossvale.log").value_or("");
        std::size_t lines = 0;
        for (auto at = log.find(c.logged); at != std::string::npos; at = log.find(c.logged, at + 1)) ++lines;
        // Upload, login and download have all failed by now, yet the faulty setting is logged once
        // and not per request.
        EXPECT_EQ(lines, 1u);
    }
}

}  // namespace
