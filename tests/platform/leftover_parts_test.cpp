// The hidden temporary files a photo write leaves when it is killed: only those of our own
// naming, and only once they are a minute old, are removed; nothing else in the folder is.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/desktop/desktop_services.h"
#include "platform/engine/file_write.h"
#include "platform/engine/log.h"
#include "support/temp_dir.h"

namespace pavo {
namespace {

namespace fs = std::filesystem;

enum class Kind { File, Folder, Link };

struct Entry {
    const char* name;
    Kind kind;
    int minutesOld;
    bool removed;
};

const Entry kEntries[] = {
    {".dessin_Pavo_02-45-31_15-03-24.jpg.4242.part", Kind::File, 2, true},
    {".a.jpg.1.part", Kind::File, 60 * 24, true},
    {".fresh.jpg.4242.part", Kind::File, 0, false}, // a write under way
    {"dessin.jpg.4242.part", Kind::File, 5, false}, // not hidden: not ours
    {".dessin.jpg.42x2.part", Kind::File, 5, false},
    {".dessin.jpg..part", Kind::File, 5, false},
    {"..4242.part", Kind::File, 5, false},
    {".dessin.jpg.4242.partial", Kind::File, 5, false},
    {".dessin.jpg.4242", Kind::File, 5, false},
    {"dessin_Pavo.jpg", Kind::File, 5, false},
    {".hidden", Kind::File, 5, false},
    {".folder.jpg.4242.part", Kind::Folder, 5, false},
    {".link.jpg.4242.part", Kind::Link, 5, false},
};

void make(const fs::path& folder, const Entry& e) {
    const fs::path p = folder / e.name;
    if (e.kind == Kind::Folder)
        fs::create_directory(p);
    else if (e.kind == Kind::Link)
        fs::create_symlink(folder / "dessin_Pavo.jpg", p);
    else
        std::ofstream(p, std::ios::binary) << "jpeg bytes";
    if (e.kind != Kind::Link)
        fs::last_write_time(p,
                            fs::file_time_type::clock::now() - std::chrono::minutes(e.minutesOld));
}

TEST(LeftoverParts, OnlyOurOwnTemporaryFilesAMinuteOldAreRemoved) {
    test::TempDir dir;
    const fs::path album = dir.path() / "Pictures" / "Dessins_Pavo";
    fs::create_directories(album);
    fs::create_directory(album / "sub");
    const Entry below = {".below.jpg.4242.part", Kind::File, 5, false};
    make(album / "sub", below); // the folder is not searched below
    for (const Entry& e : kEntries)
        make(album, e);
    Log::clear();
    EXPECT_EQ(removeLeftoverParts(album.string()), 2);
    for (const Entry& e : kEntries) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(!fs::exists(fs::symlink_status(album / e.name)), e.removed);
    }
    EXPECT_TRUE(fs::exists(album / "sub" / below.name));
    EXPECT_EQ(Log::lines().size(), 2u) << "one line for each file removed";
    EXPECT_EQ(removeLeftoverParts((dir.path() / "missing").string()), 0);
}

// A photo written into the album first clears what earlier kills left there.
TEST(LeftoverParts, APhotoWriteClearsTheLeftoversOfItsAlbumFirst) {
    test::TempDir dir;
    const fs::path album = dir.path() / "Dessins_Pavo";
    fs::create_directories(album);
    make(album, kEntries[0]);
    make(album, kEntries[2]);
    const std::vector<unsigned char> rgb(4 * 2 * 3, 128);
    ASSERT_TRUE(writeGalleryJpeg(dir.str(), "Dessins_Pavo", "photo.jpg", rgb, 4, 2));
    EXPECT_FALSE(fs::exists(album / kEntries[0].name));
    EXPECT_TRUE(fs::exists(album / kEntries[2].name)) << "a write under way is left alone";
    EXPECT_TRUE(fs::exists(album / "photo.jpg"));
}

} // namespace
} // namespace pavo
