// One HTTP exchange as the game sees it: what to send, and what came back.
// TLS always verifies the certificate chain and the host name; a request may
// add a public-key pin on top and name an extra trust root.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    // Sent in this order. A header with an empty value is not sent, and
    // keeps the client from adding its own by that name (a body is otherwise
    // sent with a form content type).
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    double timeoutSeconds = 30;
    // "sha256//<base64 of the SHA-256 of the server's public key>"; several
    // joined with ";". Empty: no pin.
    std::string publicKeyPin;
    // A PEM file of trusted authorities used instead of the system's.
    std::string trustedAuthorityFile;
    // A longer answer is cut off and fails, so a broken server cannot fill memory.
    std::size_t maxResponseBytes = 32u << 20;

    void SetHeader(std::string name, std::string value);
    // Sets the body to the JSON text and the content type to match.
    void SetJsonBody(const nlohmann::json& json);
};

struct HttpResponse {
    long status = 0;  // 0 when no answer came
    std::vector<std::pair<std::string, std::string>> headers;  // as received
    std::string body;
    std::string error;  // transport failure; empty when an answer came

    // No transport failure and a 2xx status.
    bool Succeeded() const { return error.empty() && status >= 200 && status < 300; }
    // The first header of that name, compared without regard to case; empty when absent.
    std::string Header(std::string_view name) const;
    bool HasHeader(std::string_view name) const;
};

}  // namespace Engine
