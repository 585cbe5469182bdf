/*
 * Edits and looks up headers kept as an ordered list of pairs, with names compared without regard
 * to case.
 */
#include "engine/platform/HttpRequest.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

bool SameName(std::string_view a, std::string_view b) {
    // The casts matter: std::tolower is undefined for a negative char.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

// Replaces the value of the first match in place, keeping its position and spelling: setting
// "content-type" over "Content-Type" leaves the old name.
void HttpRequest::SetHeader(std::string name, std::string value) {
    for (auto& [key, existing] : headers) {
        if (SameName(key, name)) {
            existing = std::move(value);
            return;
        }
    }
    headers.emplace_back(std::move(name), std::move(value));
}

void HttpRequest::SetJsonBody(const nlohmann::json& json) {
    body = json.dump();
    SetHeader("Content-Type", "application/json");
}

std::string HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (SameName(key, name)) return value;
    }
    return {};
}

// Tells a header received with an empty value from an absent one, which Header cannot.
bool HttpResponse::HasHeader(std::string_view name) const {
    return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return SameName(h.first, name); });
}

}  // namespace Engine
