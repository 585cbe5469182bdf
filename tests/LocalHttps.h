// Certificates for local HTTPS servers, made at run time with openssl: two
// authorities ("trusted" and "stranger"), RSA-2048 keys, and certificates for
// localhost from each authority and for another host name. Tests trust
// "trusted.pem" in place of the system's authorities.
#pragma once
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Files.h"

class TestAuthority {
public:
    // Keys: "server" (the certificates "localhost" and "unknown"), "other"
    // (the certificate "other", for other.example) and "spare" (no
    // certificate). Made once per build folder and shared by the test
    // processes for a day, since RSA keys take a while to make.
    explicit TestAuthority(const std::string& prefix) {
        namespace fs = std::filesystem;
        const fs::path shared = fs::path(MOSSVALE_TEST_BINARY_DIR) / "test-authority";
        if (Fresh(shared)) {
            dir = shared;
            ok = true;
            return;
        }
        dir = fs::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()));
        owned = true;
        fs::remove_all(dir);
        fs::create_directories(dir);
        ok = Make();
        if (!ok) return;
        Engine::Files::WriteAll(dir / "ok", "made\n");
        // Another process may have shared its own meanwhile; a stale one goes.
        std::error_code ec;
        if (!Fresh(shared)) fs::remove_all(shared, ec);
        fs::rename(dir, shared, ec);
        if (!ec || Fresh(shared)) {
            if (ec) fs::remove_all(dir);
            dir = shared;
            owned = false;
        }
    }
    ~TestAuthority() {
        if (owned) std::filesystem::remove_all(dir);
    }
    TestAuthority(const TestAuthority&) = delete;
    TestAuthority& operator=(const TestAuthority&) = delete;

    std::string File(const std::string& name) const { return (dir / name).string(); }
    std::string Certificate(const std::string& name) const { return File(name + ".pem"); }
    // The private key a certificate was made with.
    std::string CertificateKey(const std::string& name) const {
        return File((name == "other" ? std::string("other") : std::string("server")) + ".key");
    }
    // The public half of "server" or "spare" in PKCS#1 DER as upper-case hex.
    std::string PublicKeyHex(const std::string& key) const {
        return Engine::Files::ReadAll(dir / (key + ".hex")).value_or("");
    }
    // The client's pin of the "localhost" certificate's key.
    std::string LocalhostPin() const { return "sha256//" + Engine::Files::ReadAll(dir / "pin.txt").value_or(""); }

    std::filesystem::path dir;
    bool ok = false;

private:
    static bool Shell(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }
    static bool Fresh(const std::filesystem::path& folder) {
        std::error_code ec;
        const auto made = std::filesystem::last_write_time(folder / "ok", ec);
        return !ec && std::filesystem::file_time_type::clock::now() - made < std::chrono::hours(24);
    }
    bool Make() {
        return Shell("openssl version") && MakeKey("trusted") && MakeKey("stranger") && MakeKey("server") &&
               MakeKey("other") && MakeKey("spare") && MakeAuthority("trusted") && MakeAuthority("stranger") &&
               MakeCertificate("localhost", "server", "trusted", "DNS:localhost,IP:127.0.0.1") &&
               MakeCertificate("other", "other", "trusted", "DNS:other.example") &&
               MakeCertificate("unknown", "server", "stranger", "DNS:localhost,IP:127.0.0.1") && WriteHex("server") &&
               WriteHex("spare") && WritePin("localhost");
    }
    bool MakeKey(const std::string& name) {
        return Shell("openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out " + File(name + ".key"));
    }
    bool MakeAuthority(const std::string& name) {
        return Shell("openssl req -x509 -new -key " + File(name + ".key") + " -out " + File(name + ".pem") +
                     " -days 2 -subj '/CN=Mossvale Test " + name + "' -addext basicConstraints=critical,CA:TRUE" +
                     " -addext keyUsage=critical,keyCertSign,cRLSign");
    }
    bool MakeCertificate(const std::string& name, const std::string& key, const std::string& authority,
                         const std::string& names) {
        Engine::Files::WriteAll(dir / (name + ".ext"), "subjectAltName=" + names + "\n");
        return Shell("openssl req -new -key " + File(key + ".key") + " -out " + File(name + ".csr") + " -subj '/CN=" +
                     name + "'") &&
               Shell("openssl x509 -req -in " + File(name + ".csr") + " -CA " + File(authority + ".pem") + " -CAkey " +
                     File(authority + ".key") + " -CAcreateserial -days 2 -out " + File(name + ".pem") + " -extfile " +
                     File(name + ".ext"));
    }
    bool WriteHex(const std::string& key) {
        const std::string der = File(key + ".der");
        if (!Shell("openssl rsa -in " + File(key + ".key") + " -RSAPublicKey_out -outform DER -out " + der)) return false;
        auto bytes = Engine::Files::ReadAll(der);
        if (!bytes) return false;
        static const char digits[] = "0123456789ABCDEF";
        std::string hex;
        for (unsigned char c : *bytes) {
            hex += digits[c >> 4];
            hex += digits[c & 0x0F];
        }
        return Engine::Files::WriteAll(dir / (key + ".hex"), hex);
    }
    bool WritePin(const std::string& certificate) {
        const std::string command = "openssl x509 -in " + Certificate(certificate) +
                                    " -pubkey -noout | openssl pkey -pubin -outform der" +
                                    " | openssl dgst -sha256 -binary | openssl base64 -A > " + File("pin.txt");
        return std::system(command.c_str()) == 0 && !Engine::Files::ReadAll(dir / "pin.txt").value_or("").empty();
    }

    bool owned = false;  // a folder of this process's own, removed at the end
};
