/*
 * Reads and writes whole files and reports failures through return values. WriteAll makes the
 * parent folder, then either streams straight over the target or goes through WriteDurable, whose
 * order matters: write, sync, close, rename, then sync the folder. Copy is ReadAll followed by
 * WriteAll, so the whole content passes through memory.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Engine::Files {
namespace fs = std::filesystem;

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::optional<std::string> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    // An empty file sets failbit on out, not on in, so it still reads as an empty string.
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
}

namespace {

bool WriteFd(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // One write may take just part of the bytes, so the loop moves on by what was taken.
        data += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

bool SyncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which means the current folder.
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir < 0) return false;
    bool ok = ::fsync(dir) == 0;
    ::close(dir);
    return ok;
}

bool WriteDurable(const fs::path& path, std::string_view bytes) {
    fs::path temp = path;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    struct stat old {};
    // The rename replaces the old file along with its mode, so the mode is copied first; otherwise
    // an owner-only file would come back with default permissions.
    if (::stat(path.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
    bool ok = WriteFd(fd, bytes) && ::fsync(fd) == 0;
    // close stands first in the expression so that the descriptor is released even after a failed
    // write.
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

}  // namespace

bool WriteAll(const fs::path& path, std::string_view bytes, bool durable) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    if (durable) return WriteDurable(path, bytes);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool Copy(const fs::path& from, const fs::path& to, bool durable) {
    auto bytes = ReadAll(from);
    return bytes && WriteAll(to, *bytes, durable);
}

bool Rename(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}

bool Remove(const fs::path& path) {
    std::error_code ec;
    // Also false when there was nothing to remove.
    return fs::remove(path, ec);
}

bool MakeOwnerOnly(const fs::path& path) {
    return ::chmod(path.c_str(), S_IRUSR | S_IWUSR) == 0;
}

}  // namespace Engine::Files
