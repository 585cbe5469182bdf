// The certificate check of every save-server request: the HTTP client's own
// check of the chain and the host name always, and with a pinned key
// configured, the server's public key must be that key as well. The pinned
// key is the setting's form: the server's RSA public key in PKCS#1 DER (270
// bytes for RSA-2048), as 540 hexadecimal characters.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/HttpRequest.h"

namespace Mossvale {

class MyCertificateHandler {
public:
    // The client's pin ("sha256//" and the base64 of the SHA-256 of the key
    // wrapped as subject public-key info); none, with the reason, when the
    // text is not a key of that form. An empty text pins nothing.
    static std::optional<std::string> PinOf(std::string_view pubKeyHex, std::string& error);

    explicit MyCertificateHandler(std::string pin) : pin(std::move(pin)) {}
    void Apply(Engine::HttpRequest& request) const { request.publicKeyPin = pin; }

private:
    std::string pin;
};

}  // namespace Mossvale
