#pragma once

#include <string>

namespace pavo {

/// Holds the lock on a data folder for as long as it lives, so that only one copy of the
/// program writes the store there. The lock is the system's (flock on a file in the
/// folder): it goes with the process, however the process ends.
class InstanceLock {
public:
    /// Takes the lock on `folder`, making the folder when missing; never waits.
    explicit InstanceLock(const std::string& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    /// Whether this copy holds the lock. A folder where no lock file can be made (read
    /// only) counts as held: nothing can be written there by anyone.
    bool held() const { return held_; }

    /// The name of the lock file inside the folder.
    static constexpr const char* kFileName = ".lock";

private:
    int fd_ = -1;
    bool held_ = false;
};

} // namespace pavo
