/*
 * Takes a non-blocking exclusive flock on a file in the data folder when constructed and gives it
 * up when destroyed, keeping the outcome for held().
 */
#include "platform/desktop/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/engine/log.h"

namespace pavo {

InstanceLock::InstanceLock(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string file = (std::filesystem::path(folder) / kFileName).string();
    // Close-on-exec keeps the descriptor out of programs this process starts; one that inherited
    // it would keep the lock after this process ends.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        Log::warning("lock: cannot make " + file + ": " + std::strerror(errno));
        held_ = true;
        return;
    }
    held_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
    if (!held_ && errno != EWOULDBLOCK) {
        // A file system without locks (some network ones) cannot tell; play on.
        Log::warning("lock: cannot lock " + file + ": " + std::strerror(errno));
        held_ = true;
    }
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

} // namespace pavo
