#include "platform/engine/file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/engine/log.h"

namespace pavo {

namespace {

namespace fs = std::filesystem;

bool fail(const std::string& path, const std::string& why) {
    Log::error("cannot write " + path + ": " + why);
    return false;
}

bool writeAll(int fd, const unsigned char* p, std::size_t n) {
    while (n > 0) {
        ssize_t done = ::write(fd, p, n);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) return false;
        p += done;
        n -= std::size_t(done);
    }
    return true;
}

// A FIFO or a device is not ours to replace: what is written goes to whoever reads it.
bool writeInPlace(const std::string& path, const unsigned char* p, std::size_t n) {
    int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return fail(path, std::strerror(errno));
    bool ok = writeAll(fd, p, n);
    int saved = errno;
    if (::close(fd) != 0 && ok) return fail(path, std::strerror(errno));
    return ok || fail(path, std::strerror(saved));
}

bool replace(const std::string& path, const unsigned char* p, std::size_t n) {
    // In the same folder, so that the rename stays on one disk and replaces in one step;
    // hidden and named by the process, so that a leftover after a crash stays out of the
    // way of a gallery or file manager and two writers never share one. Made anew, never
    // through a link someone left under that name.
    const fs::path target(path);
    const std::string part = (target.parent_path() / ("." + target.filename().string() + "." +
                                                      std::to_string(getpid()) + ".part"))
                                 .string();
    ::unlink(part.c_str());
    int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return fail(path, std::strerror(errno));
    bool ok = writeAll(fd, p, n) && ::fsync(fd) == 0;
    int saved = errno;
    if (::close(fd) != 0) ok = false;
    if (ok && std::rename(part.c_str(), path.c_str()) == 0) return true;
    if (ok) saved = errno;
    ::unlink(part.c_str());
    return fail(path, std::strerror(saved));
}

} // namespace

bool writeFileSafely(const std::string& path, const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    struct stat here {};
    if (::lstat(path.c_str(), &here) != 0)
        return errno == ENOENT ? replace(path, p, size) : fail(path, std::strerror(errno));
    struct stat target = here;
    if (S_ISLNK(here.st_mode) && ::stat(path.c_str(), &target) != 0)
        return fail(path, "a link to nothing");
    if (S_ISFIFO(target.st_mode) || S_ISCHR(target.st_mode)) return writeInPlace(path, p, size);
    if (!S_ISREG(target.st_mode)) return fail(path, "not a file that can be written over");
    if (!S_ISLNK(here.st_mode)) return replace(path, p, size);
    // A link to a regular file stays a link: its target is the file replaced.
    std::error_code ec;
    fs::path real = fs::canonical(path, ec);
    return ec ? fail(path, ec.message()) : replace(real.string(), p, size);
}

namespace {

// ".NAME.PID.part", as `replace` names its temporary files.
bool isLeftoverName(const std::string& n) {
    const std::string suffix = ".part";
    if (n.size() < 1 + 1 + 2 + suffix.size() || n[0] != '.') return false;
    if (n.compare(n.size() - suffix.size(), suffix.size(), suffix) != 0) return false;
    const std::string stem = n.substr(1, n.size() - 1 - suffix.size()); // NAME.PID
    const std::size_t dot = stem.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == stem.size()) return false;
    return std::all_of(stem.begin() + long(dot) + 1, stem.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

int removeLeftoverParts(const std::string& folder, std::chrono::seconds olderThan) {
    std::error_code ec;
    const auto before = fs::file_time_type::clock::now() - olderThan;
    int removed = 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (!isLeftoverName(p.filename().string())) continue;
        std::error_code e;
        // Not through a link: only a file of ours is ours to remove.
        if (!fs::is_regular_file(fs::symlink_status(p, e)) || e) continue;
        const auto changed = fs::last_write_time(p, e);
        if (e || changed > before) continue;
        if (fs::remove(p, e) && !e) {
            Log::info("removed the leftover of a write cut short: " + p.string());
            ++removed;
        }
    }
    return removed;
}

} // namespace pavo
