#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/engine/log.h"
#include "platform/files/prefs.h"
#include "support/temp_dir.h"

namespace pavo {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

struct PrefsTest : ::testing::Test {
    // Each call makes a separate store on the same folder, which closes when its pointer goes; a
    // store made inside a block is closed before the code after the block reopens the file.
    std::unique_ptr<Prefs> open() { return std::make_unique<Prefs>(folder()); }
    // Only builds the path. The folder itself is made by the first store that opens it for
    // writing.
    std::string folder() const { return (dir.path() / "data").string(); }
    int linesAt(LogLevel level) const {
        int n = 0;
        for (const LogLine& line : Log::lines())
            n += line.level == level;
        return n;
    }
    // Destroyed after the test body has ended, so stores local to a test close before their folder
    // goes.
    TempDir dir;
};

TEST_F(PrefsTest, ValuesSurviveAReopenWithTheirTypes) {
    // Quotes, a semicolon and a comment mark would break or change a statement that had the key
    // pasted into its text; the key must come back as plain data.
    const std::string odd = "l'été \"x\"; DROP TABLE prefs;--";
    {
        auto prefs = open();
        prefs->setInt("nombreDePartie", 4);
        prefs->setInt("negative", -7);
        prefs->setString("language", "FRENCH");
        prefs->setString(odd, "ça « va »");
        prefs->setString("digits", "12"); // text that looks like a number stays text
    }
    auto prefs = open();
    EXPECT_EQ(prefs->getInt("nombreDePartie"), 4);
    EXPECT_EQ(prefs->getInt("negative"), -7);
    EXPECT_EQ(prefs->getString("language"), "FRENCH");
    EXPECT_EQ(prefs->getString(odd), "ça « va »");
    EXPECT_EQ(prefs->getString("digits"), "12");
    // The type is stored with the value, so "12" is not parsed and the fallback is returned.
    EXPECT_EQ(prefs->getInt("digits", -1), -1);
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(PrefsTest, AWriteIsOnDiskWhenTheCallReturns) {
    // The writer stays open to the end, so nothing done on closing can account for what the reader
    // finds.
    auto writer = open();
    writer->setInt("a", 1);
    writer->setString("b", "x");
    auto reader = open(); // a second connection sees only what reached the file
    EXPECT_EQ(reader->getInt("a"), 1);
    EXPECT_EQ(reader->getString("b"), "x");
    // Bytes 18 and 19 of an SQLite file are 1 for a rollback journal, 2 for WAL.
    std::ifstream file(fs::path(folder()) / "prefs.sqlite", std::ios::binary);
    char header[20] = {};
    ASSERT_TRUE(file.read(header, sizeof header));
    EXPECT_EQ(header[18], 1);
    EXPECT_EQ(header[19], 1);
    // Looked for while both stores are open, because SQLite normally deletes the WAL file when the
    // last connection closes.
    EXPECT_FALSE(fs::exists(fs::path(folder()) / "prefs.sqlite-wal"));
}

TEST_F(PrefsTest, MissingKeysAndOtherTypesGiveTheFallback) {
    auto prefs = open();
    prefs->setInt("n", 3);
    prefs->setString("s", "text");
    EXPECT_EQ(prefs->getInt("missing"), 0);
    EXPECT_EQ(prefs->getInt("missing", 9), 9);
    EXPECT_EQ(prefs->getString("missing"), "");
    EXPECT_EQ(prefs->getString("missing", "d"), "d");
    EXPECT_EQ(prefs->getInt("s", 5), 5);
    // No conversion this way either: the stored 3 gives "d", not "3".
    EXPECT_EQ(prefs->getString("n", "d"), "d");
    // A key changes type when written with the other setter.
    prefs->setString("n", "now text");
    EXPECT_EQ(prefs->getInt("n", -2), -2);
    EXPECT_EQ(open()->getString("n"), "now text");
}

// A counter is held within 0..most whatever the file holds, so that adding one never
// overflows; what is not an integer counts nothing.
TEST_F(PrefsTest, ACounterIsHeldWithinItsRange) {
    auto prefs = open();
    struct Count {
        const char* what;
        int stored;
        int read;
    };
    for (const Count& c : {Count{"inside", 42, 42}, Count{"at the bound", 1000, 1000},
                           Count{"past it", 1001, 1000}, Count{"top of an int", INT_MAX, 1000},
                           Count{"below zero", -1, 0}, Count{"bottom of an int", INT_MIN, 0}}) {
        SCOPED_TRACE(c.what);
        prefs->setInt("c", c.stored);
        EXPECT_EQ(prefs->getCount("c", 1000), c.read);
    }
    prefs->setString("c", "12");
    EXPECT_EQ(prefs->getCount("c", 1000), 0);
    EXPECT_EQ(prefs->getCount("missing", 1000), 0);
}

TEST_F(PrefsTest, DeletingAKeyOrEverythingLasts) {
    {
        auto prefs = open();
        prefs->setInt("keep", 1);
        prefs->setInt("drop", 2);
        EXPECT_TRUE(prefs->hasKey("drop"));
        prefs->deleteKey("drop");
        // Deleting a key that does not exist does nothing.
        prefs->deleteKey("never there");
        EXPECT_FALSE(prefs->hasKey("drop"));
    }
    auto prefs = open();
    EXPECT_TRUE(prefs->hasKey("keep"));
    EXPECT_FALSE(prefs->hasKey("drop"));
    prefs->deleteAll();
    EXPECT_FALSE(prefs->hasKey("keep"));
    EXPECT_TRUE(open()->all().empty());
}

TEST_F(PrefsTest, AllListsEveryEntrySortedByKey) {
    auto prefs = open();
    prefs->setString("dessin_2", "b");
    prefs->setInt("dessinEnregistrer", 2);
    prefs->setString("dessin_1", "a");
    prefs->setInt("Z", 0);
    // The order is by character code, not alphabetical: "Z" comes before "d", and in
    // "dessinEnregistrer" the "E" (69) comes before the "_" (95) of "dessin_1". An order that
    // ignored case would put "Z" last.
    std::vector<Prefs::Entry> expected = {
        {"Z", 0LL}, {"dessinEnregistrer", 2LL}, {"dessin_1", "a"}, {"dessin_2", "b"}};
    EXPECT_EQ(prefs->all(), expected);
    EXPECT_EQ(open()->all(), expected);
}

// Opening read-only is what the store falls back to in a folder it cannot write.
TEST_F(PrefsTest, AReadOnlyStoreReadsTheFileAndKeepsWritesInMemory) {
    // This store lives only for the statement, but it has to come first: a read-only store needs a
    // file that already exists.
    open()->setInt("nombreDePartie", 3);
    {
        Prefs prefs(folder(), Prefs::Access::ReadOnly);
        EXPECT_EQ(prefs.getInt("nombreDePartie"), 3);
        prefs.setInt("nombreDePartie", 4);
        prefs.setString("language", "ENGLISH");
        prefs.deleteAll();
        prefs.setInt("x", 1);
        EXPECT_EQ(prefs.getInt("x"), 1);
        // Clearing in memory must also hide what the file still holds, or the old value would show
        // through.
        EXPECT_FALSE(prefs.hasKey("nombreDePartie"));
        // Four changes were made, but only one warning is logged.
        EXPECT_EQ(linesAt(LogLevel::Warning), 1);
    }
    auto prefs = open();
    EXPECT_EQ(prefs->getInt("nombreDePartie"), 3);
    EXPECT_FALSE(prefs->hasKey("x"));
}

TEST_F(PrefsTest, AFolderWithoutWriteAccessStillReads) {
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root: folder permissions do not stop writes (the read-only "
                        "access test covers the fallback)";
    const fs::path file = fs::path(folder()) / "prefs.sqlite";
    open()->setString("language", "FRENCH");
    // With the file itself writable the store opens for writing and fails at the first write.
    for (bool fileWritable : {false, true}) {
        // Both passes share the log, so without this the second would count the first one's
        // warning as well.
        Log::clear();
        // SQLite creates its rollback journal beside the database, so a folder without write
        // permission stops a write even when the file itself allows it.
        fs::permissions(folder(), fs::perms::owner_read | fs::perms::owner_exec);
        fs::permissions(file, fileWritable ? fs::perms::owner_read | fs::perms::owner_write
                                           : fs::perms::owner_read);
        {
            Prefs prefs(folder());
            EXPECT_EQ(prefs.getString("language"), "FRENCH");
            prefs.setString("language", "ENGLISH");
            prefs.setInt("n", 1);
            EXPECT_EQ(prefs.getString("language"), "ENGLISH");
            EXPECT_EQ(linesAt(LogLevel::Warning), 1) << fileWritable;
        }
        // Permissions come back before the reopen below, which needs a normal store, and so that
        // the next pass and the removal of the folder can work.
        fs::permissions(folder(), fs::perms::owner_all);
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(open()->getString("language"), "FRENCH") << fileWritable;
    }
}

TEST_F(PrefsTest, AStoreThatCannotOpenAnswersFromMemoryAndLogsOnce) {
    // A file where the folder should be: neither the folder nor the store can be made.
    std::string blocked = dir.write("blocked", "not a folder").string();
    Prefs prefs(blocked);
    // The one line comes from opening; the writes and reads that follow add none.
    EXPECT_EQ(Log::lines().size(), 1u);
    prefs.setInt("n", 5);
    prefs.setString("s", "v");
    EXPECT_EQ(prefs.getInt("n"), 5);
    EXPECT_EQ(prefs.getString("s"), "v");
    EXPECT_EQ(Log::lines().size(), 1u);
}

TEST_F(PrefsTest, AFileThatIsNotADatabaseIsLeftAloneAndLogged) {
    dir.write("data/prefs.sqlite", "this is not an SQLite file, but somebody's notes");
    {
        Prefs prefs(folder());
        prefs.setInt("n", 1);
        EXPECT_EQ(prefs.getInt("n"), 1);
        // Counted after a write and a read, so opening and using the bad file together log a
        // single line.
        EXPECT_EQ(Log::lines().size(), 1u);
    }
    std::ifstream file(fs::path(folder()) / "prefs.sqlite");
    std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "this is not an SQLite file, but somebody's notes");
}

// The writes of a transaction reach the file together: committed, a second connection sees
// them all; ended without a commit, neither the file nor memory keeps any of them; one
// begun inside another joins it.
TEST_F(PrefsTest, ATransactionWritesAllOrNothing) {
    auto prefs = open();
    prefs->setInt("n", 1);
    {
        Prefs::Transaction t(*prefs);
        prefs->setInt("n", 2);
        prefs->setString("s", "deux");
        prefs->deleteKey("absent");
        EXPECT_EQ(open()->getInt("n"), 1) << "nothing is in the file before the commit";
        EXPECT_TRUE(t.commit());
    }
    EXPECT_EQ(open()->getInt("n"), 2);
    EXPECT_EQ(open()->getString("s"), "deux");
    {
        Prefs::Transaction t(*prefs);
        prefs->setInt("n", 3);
        prefs->deleteKey("s");
        {
            Prefs::Transaction inner(*prefs);
            prefs->setString("t", "trois");
            EXPECT_TRUE(inner.commit());
        }
    }
    EXPECT_EQ(prefs->getInt("n"), 2);
    EXPECT_EQ(prefs->getString("s"), "deux");
    EXPECT_FALSE(prefs->hasKey("t"));
    EXPECT_EQ(open()->getInt("n"), 2);
    EXPECT_FALSE(open()->hasKey("t"));
    EXPECT_FALSE(prefs->hasUnsavedChanges());
}

// A disk that refuses writes (the hook): the store answers from memory, tells which keys
// the file lacks and logs once; a transaction then fails whole. Once the disk takes writes
// again, the next transaction writes what stayed in memory with its own writes, and closing
// the store writes the rest.
TEST_F(PrefsTest, WhatADiskRefusedIsWrittenByTheNextTransactionOrAtClose) {
    auto prefs = open();
    prefs->setInt("dessinEnregistrer", 1);
    prefs->setString("dessin_1", "un");
    bool plein = true;
    prefs->setWriteFault([&](int) { return plein; });
    {
        Prefs::Transaction t(*prefs);
        prefs->setInt("dessinEnregistrer", 2);
        prefs->setString("dessin_2", "deux");
        EXPECT_FALSE(t.commit());
    }
    prefs->setString("language", "FRENCH");
    EXPECT_EQ(prefs->getString("dessin_2"), "deux") << "memory keeps what the disk refused";
    EXPECT_FALSE(prefs->isStored("dessin_2"));
    EXPECT_FALSE(prefs->isStored("language"));
    EXPECT_TRUE(prefs->isStored("dessin_1"));
    EXPECT_TRUE(prefs->hasUnsavedChanges());
    EXPECT_EQ(linesAt(LogLevel::Warning), 1);
    EXPECT_FALSE(open()->hasKey("dessin_2"));

    plein = false;
    {
        Prefs::Transaction t(*prefs);
        prefs->setString("dessin_3", "trois");
        EXPECT_TRUE(t.commit());
    }
    EXPECT_FALSE(prefs->hasUnsavedChanges());
    EXPECT_EQ(open()->getString("dessin_2"), "deux");
    EXPECT_EQ(open()->getString("language"), "FRENCH");
    EXPECT_EQ(open()->getInt("dessinEnregistrer"), 2);

    // Refused again, then freed before the store closes: the close writes it.
    plein = true;
    prefs->setString("dessin_4", "quatre");
    prefs->deleteKey("dessin_1");
    EXPECT_EQ(linesAt(LogLevel::Warning), 2) << "a new failure after a recovery is told";
    plein = false;
    prefs.reset();
    EXPECT_EQ(open()->getString("dessin_4"), "quatre");
    EXPECT_FALSE(open()->hasKey("dessin_1"));
}

// A transaction that must not stay half in memory is undone there too when the disk
// refuses it, and a delete-everything refused is redone whole.
TEST_F(PrefsTest, AnUndoneTransactionAndARefusedWipe) {
    auto prefs = open();
    prefs->setString("dessin_1", "un");
    prefs->setString("dessin_2", "deux");
    prefs->setWriteFault([](int) { return true; });
    {
        Prefs::Transaction t(*prefs);
        prefs->setString("dessin_1", "deux");
        prefs->deleteKey("dessin_2");
        EXPECT_FALSE(t.commit(Prefs::Transaction::Unwritten::Undo));
    }
    EXPECT_EQ(prefs->getString("dessin_1"), "un");
    EXPECT_EQ(prefs->getString("dessin_2"), "deux");
    EXPECT_FALSE(prefs->hasUnsavedChanges());
    prefs->deleteAll();
    prefs->setInt("nombreDePartie", 1);
    EXPECT_FALSE(prefs->isStored("dessin_1")) << "the file still holds it";
    prefs->setWriteFault({});
    EXPECT_TRUE(prefs->retry());
    prefs.reset();
    std::vector<Prefs::Entry> expected = {{"nombreDePartie", 1LL}};
    EXPECT_EQ(open()->all(), expected);
}

TEST_F(PrefsTest, TheFolderIsMadeWhenMissing) {
    // Two levels are missing here, so the parent folder has to be made as well.
    Prefs prefs((dir.path() / "a" / "b").string());
    prefs.setInt("n", 1);
    EXPECT_TRUE(fs::exists(dir.path() / "a" / "b" / "prefs.sqlite"));
}

} // namespace
} // namespace pavo
