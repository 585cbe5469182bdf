// The SHA-256 digest of a byte string, as the 32 raw bytes: what a TLS
// public-key pin is made of.
#pragma once
#include <string>
#include <string_view>

namespace Engine {

std::string Sha256(std::string_view bytes);

}  // namespace Engine
