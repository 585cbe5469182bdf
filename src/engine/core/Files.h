// Whole-file helpers. Failures answer false / nullopt; the caller decides
// what to log and what to fall back to.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Files {

bool Exists(const std::filesystem::path& path);
std::optional<std::string> ReadAll(const std::filesystem::path& path);
// Writes the whole file. `durable` writes a temporary file in the same folder,
// flushes it to disk and renames it over the target, so a crash leaves either
// the old or the new content, never a torn file.
bool WriteAll(const std::filesystem::path& path, std::string_view bytes, bool durable = false);
bool Copy(const std::filesystem::path& from, const std::filesystem::path& to, bool durable = false);
bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
bool Remove(const std::filesystem::path& path);
// Owner read/write only (files that hold account tokens).
bool MakeOwnerOnly(const std::filesystem::path& path);

}  // namespace Engine::Files
