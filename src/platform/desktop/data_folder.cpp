/*
 * Chooses the folder where the program keeps its data and brings over what an earlier folder
 * holds. Both folder names are built on the same XDG base, so they differ only in the part added
 * to it. An empty string stands for "no such folder" throughout, and appDataFolder turns it into a
 * folder relative to the working one. The move reports its outcome through the log and its result,
 * and does not overwrite entries already in the new folder.
 */
#include "platform/desktop/data_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/desktop/instance_lock.h"
#include "platform/engine/log.h"

namespace pavo {

namespace fs = std::filesystem;

namespace {

// Its presence in the new folder is what stops a move.
constexpr const char* kStoreFile = "prefs.sqlite";

// An unset variable and an empty one look the same to the callers.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string xdgBase(const std::string& xdgHome, const std::string& home,
                    const std::string& fallback) {
    // The XDG rules ignore a relative value: it would depend on where the app was started.
    if (!xdgHome.empty() && fs::path(xdgHome).is_absolute()) return xdgHome;
    if (!home.empty()) return (fs::path(home) / fallback).string();
    return {};
}

// Renames `from` to `to`, or copies it there and removes it when they lie on two disks.
bool moveEntry(const fs::path& from, const fs::path& to, std::error_code& ec) {
    // Any failure of the rename leads to the copy, not just a second disk. The source is removed
    // only after the copy succeeded, so a failed copy leaves it whole; a failed removal also
    // returns false, though the copy is then in place.
    fs::rename(from, to, ec);
    if (!ec) return true;
    ec.clear();
    fs::copy(from, to, fs::copy_options::recursive, ec);
    if (ec) return false;
    fs::remove_all(from, ec);
    return !ec;
}

void removeIfEmpty(const fs::path& folder) {
    std::error_code ec;
    if (fs::is_directory(folder, ec) && fs::is_empty(folder, ec)) fs::remove(folder, ec);
}

} // namespace

// With xdgHome "data" (relative), home "/home/u" and fallback ".local/share", this gives
// "/home/u/.local/share/pavo".
std::string xdgAppFolder(const std::string& xdgHome, const std::string& home,
                         const std::string& fallback) {
    std::string base = xdgBase(xdgHome, home, fallback);
    return base.empty() ? base : (fs::path(base) / "pavo").string();
}

std::string oldDataFolder(const std::string& xdgHome, const std::string& home) {
    std::string base = xdgBase(xdgHome, home, ".local/share");
    return base.empty() ? base : (fs::path(base) / "Pavo" / "Pavo").string();
}

bool moveOldDataFolder(const std::string& oldFolder, const std::string& folder) {
    std::error_code ec;
    if (oldFolder.empty() || !fs::is_directory(oldFolder, ec)) return false;
    // Tests for the store and not for the folder, because the folder may already exist, with the
    // running program's lock in it, when the move begins.
    if (fs::exists(fs::path(folder) / kStoreFile, ec)) {
        Log::warning("folders: an older store stays in " + oldFolder + ": " + folder +
                     " has one already");
        return false;
    }
    fs::create_directories(folder, ec);
    int moved = 0, left = 0;
    for (const auto& entry : fs::directory_iterator(oldFolder, ec)) {
        const fs::path to = fs::path(folder) / entry.path().filename();
        std::error_code moveError;
        // A lock file only matters while its holder runs, and the new folder has its own.
        if (entry.path().filename() == InstanceLock::kFileName)
            fs::remove(entry.path(), moveError);
        else if (fs::exists(to, moveError) || !moveEntry(entry.path(), to, moveError))
            ++left;
        else
            ++moved;
    }
    // The inner folder goes first: its parent can only be empty once it is gone. A folder still
    // holding something stays.
    removeIfEmpty(oldFolder);
    removeIfEmpty(fs::path(oldFolder).parent_path());
    if (ec || left > 0) {
        Log::error("folders: could not move everything from " + oldFolder + " to " + folder +
                   (ec ? ": " + ec.message() : ": " + std::to_string(left) + " entries left"));
        // A partial move counts as a move: 3 entries moved and 1 left logs the error and returns
        // true.
        return moved > 0;
    }
    if (moved == 0) return false;
    Log::info("folders: moved the store of an earlier version from " + oldFolder + " to " + folder);
    return true;
}

std::string appDataFolder(const std::string& dataDir) {
    // A folder given by the caller is used as it stands, with no "pavo" added.
    if (!dataDir.empty()) return dataDir;
    const std::string folder =
        xdgAppFolder(environment("XDG_DATA_HOME"), environment("HOME"), ".local/share");
    if (!folder.empty()) return folder;
    // The program asks twice (for its lock, then for its folders); once is news enough.
    static bool said = false;
    if (!said)
        Log::error("folders: neither XDG_DATA_HOME nor HOME is set; using \"pavo-data\" in the "
                   "working folder");
    said = true;
    return "pavo-data";
}

bool moveEarlierDataFolder(const std::string& folder) {
    // With neither variable usable the old name is empty, and moveOldDataFolder returns false
    // without touching the disk.
    return moveOldDataFolder(oldDataFolder(environment("XDG_DATA_HOME"), environment("HOME")),
                             folder);
}

} // namespace pavo
