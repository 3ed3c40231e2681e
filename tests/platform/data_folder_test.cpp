/*
 * Checks where the program keeps its data, how an older folder's content is moved there, and that
 * two holders cannot share a folder. The paths are computed from strings passed in, so no
 * environment variable is touched. The move is tried on real files in a temporary folder, and the
 * tests look at both sides and at the log afterwards. The store in the new folder decides whether
 * a move happens at all; for other files a clash of names is settled one by one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/desktop/data_folder.h"
#include "platform/desktop/instance_lock.h"
#include "platform/engine/log.h"
#include "support/temp_dir.h"

namespace pavo {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// A file that cannot be opened gives an empty string, so comparing with a text also checks that
// the file exists.
std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(DataFolder, TheDesktopsFoldersAreUsedWhenAbsolute) {
    struct Case {
        const char *xdg, *home, *folder, *old;
    };
    // A relative first path counts as unset and the home folder is used instead. With neither, the
    // result is empty and not a path at the root.
    const std::vector<Case> cases = {
        {"/x/data", "/h", "/x/data/pavo", "/x/data/Pavo/Pavo"},
        {"", "/h", "/h/.local/share/pavo", "/h/.local/share/Pavo/Pavo"},
        {"relative/data", "/h", "/h/.local/share/pavo", "/h/.local/share/Pavo/Pavo"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(xdgAppFolder(c.xdg, c.home, ".local/share"), c.folder) << c.xdg << c.home;
        EXPECT_EQ(oldDataFolder(c.xdg, c.home), c.old) << c.xdg << c.home;
    }
    EXPECT_EQ(xdgAppFolder("", "/h", ".cache"), "/h/.cache/pavo");
}

struct OldFolder : ::testing::Test {
    TempDir dir;
    // Built from dir, which must therefore be declared before them. The old folder is two levels
    // deep, and its outer name differs from the new one only in its capital letter.
    fs::path old = dir.path() / "Pavo" / "Pavo", folder = dir.path() / "pavo";
    void SetUp() override {
        dir.write("Pavo/Pavo/prefs.sqlite", "the store");
        dir.write("Pavo/Pavo/save-2024.png", "a capture");
        dir.write("Pavo/Pavo/Pictures/Dessins_Pavo/photo.jpg", "a photo");
        dir.write("Pavo/Pavo/.lock", ""); // left by a copy that ran there
        Log::clear();
    }
};

TEST_F(OldFolder, IsMovedWholeWhenThereIsNoNewStore) {
    // The new folder may exist already: the lock is taken in it first.
    dir.write("pavo/.lock", "");
    ASSERT_TRUE(moveOldDataFolder(old.string(), folder.string()));
    EXPECT_EQ(contentOf(folder / "prefs.sqlite"), "the store");
    EXPECT_EQ(contentOf(folder / "save-2024.png"), "a capture");
    EXPECT_EQ(contentOf(folder / "Pictures/Dessins_Pavo/photo.jpg"), "a photo");
    // Both levels must go, so the old .lock may not keep its folder from being removed.
    EXPECT_FALSE(fs::exists(dir.path() / "Pavo")) << "the emptied old folders go";
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_NE(Log::lines()[0].text.find("moved"), std::string::npos);
    // Once moved there is nothing left to move.
    EXPECT_FALSE(moveOldDataFolder(old.string(), folder.string()));
}

TEST_F(OldFolder, StaysWhenTheNewFolderHasAStore) {
    dir.write("pavo/prefs.sqlite", "the new store");
    // A store on both sides means no file is moved; the refusal is told in one log line.
    EXPECT_FALSE(moveOldDataFolder(old.string(), folder.string()));
    EXPECT_EQ(contentOf(folder / "prefs.sqlite"), "the new store");
    EXPECT_EQ(contentOf(old / "prefs.sqlite"), "the store");
    EXPECT_EQ(Log::lines().size(), 1u);
}

TEST_F(OldFolder, KeepsWhatTheNewFolderHasUnderTheSameName) {
    dir.write("pavo/save-2024.png", "a newer capture");
    // A file that stays behind does not make the move a failure: the store has moved, and that is
    // enough for true.
    EXPECT_TRUE(moveOldDataFolder(old.string(), folder.string()));
    EXPECT_EQ(contentOf(folder / "prefs.sqlite"), "the store");
    EXPECT_EQ(contentOf(folder / "save-2024.png"), "a newer capture");
    EXPECT_EQ(contentOf(old / "save-2024.png"), "a capture") << "nothing is lost";
    EXPECT_FALSE(fs::exists(old / "prefs.sqlite"));
}

TEST(DataFolder, AMissingOldFolderMovesNothing) {
    TempDir dir;
    Log::clear();
    EXPECT_FALSE(moveOldDataFolder((dir.path() / "none").string(), dir.str() + "/pavo"));
    // An empty path is what oldDataFolder gives when it has no base folder. Like a missing folder,
    // it must be passed over without a log line.
    EXPECT_FALSE(moveOldDataFolder("", dir.str() + "/pavo"));
    EXPECT_TRUE(Log::lines().empty());
}

TEST(InstanceLocks, OneCopyAtATimeHoldsAFolder) {
    TempDir dir;
    const std::string folder = (dir.path() / "data").string();
    {
        // The folder does not exist yet, so taking the lock has to create it.
        InstanceLock first(folder);
        EXPECT_TRUE(first.held());
        // Both locks are in one process, so the second must be refused even there; POSIX fcntl
        // record locks would let it through.
        InstanceLock second(folder);
        EXPECT_FALSE(second.held());
        InstanceLock elsewhere((dir.path() / "other").string());
        EXPECT_TRUE(elsewhere.held());
    }
    // The first holder went at the end of the block. Whatever it left in the folder must not count
    // as a lock.
    InstanceLock again(folder);
    EXPECT_TRUE(again.held()) << "the lock goes with its holder";
}

} // namespace
} // namespace pavo
