/*
 * Cuts asset paths and file names at their last "/" or "." as plain text, without touching the
 * disk.
 */
#include "frame/kits/PathUtility.h"

namespace Mossvale {

std::optional<std::string> PathUtility::GetFullName(const std::optional<std::string>& path) {
    if (!path) return std::nullopt;
    const auto slash = path->rfind('/');
    if (slash == std::string::npos || slash == 0) return path;
    // "a/b.png" gives "b.png"; a trailing slash, as in "a/", gives an empty string rather than
    // none.
    return path->substr(slash + 1);
}

std::string PathUtility::GetExtension(const std::string& name) {
    const auto dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == name.size()) return {};
    return name.substr(dot);
}

std::optional<std::string> PathUtility::EraseExtension(const std::optional<std::string>& name) {
    if (!name) return std::nullopt;
    const auto dot = name->rfind('.');
    // Unlike in GetExtension, a closing dot counts here: "a." becomes "a".
    if (dot == std::string::npos || dot == 0) return name;
    return name->substr(0, dot);
}

}  // namespace Mossvale
