// Splitting asset paths and file names: the last path segment, the
// extension, the name without its extension.
#pragma once
#include <optional>
#include <string>

namespace Mossvale {

class PathUtility {
public:
    // After the last "/"; the whole path when there is none or it leads.
    static std::optional<std::string> GetFullName(const std::optional<std::string>& path);
    // ".ext" from the last "." when that "." neither leads nor ends the name; else "".
    static std::string GetExtension(const std::string& name);
    // Before the last "." unless that "." leads; else the whole name.
    static std::optional<std::string> EraseExtension(const std::optional<std::string>& name);
};

}  // namespace Mossvale
