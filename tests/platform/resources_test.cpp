/*
 * Builds a small folder tree in a temporary place, opens a Resources store on its res folder, and
 * checks which file a name leads to, what is refused and what the store holds on to. A folder and
 * a file beside res serve as targets for paths that try to leave it. A failed load comes back
 * empty with a warning in Log, whose lines stay until cleared, so a helper checks the one line and
 * clears it before the next expectation. Sounds go through a fake audio output that records what
 * it was asked to decode.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "platform/engine/audio.h"
#include "platform/engine/image_io.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/texture.h"
#include "support/fake_audio.h"
#include "support/temp_dir.h"

namespace pavo {
namespace {

namespace fs = std::filesystem;
using test::FakeAudio;
using test::TempDir;

// A failed encoding gives an empty string. The fixture would then write an empty file, and the
// failure would show up as soleil not loading.
std::string pngOf(const Image& image) {
    auto bytes = ImageIo::encodePng(image);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// The members are built before the constructor's body runs, so the store is opened before the
// files below are written. The tests therefore rely on it looking files up when asked, not when it
// is made.
struct ResourcesTest : ::testing::Test {
    ResourcesTest() {
        dir.write("res/Traductions/FRENCH.txt", "bonjour = Bonjour");
        dir.write("res/Forme/Forme.xml", "<forme/>");
        dir.write("res/Forme/Forme", "bare name wins");
        // Two pixels of four channels, opaque red and half-transparent blue: 2 × 1 × 4 = 8 bytes,
        // the figure the stats are checked against later.
        dir.write("res/Dessin_png/soleil.png", pngOf({2, 1, 4, {255, 0, 0, 255, 0, 0, 255, 128}}));
        // The signature is a true PNG one but no header chunk follows, so the file looks like a
        // PNG and still has neither a size nor pixels to give.
        dir.write("res/Dessin_png/casse.png", "\x89PNG\r\n\x1a\n broken after the signature");
        dir.write("res/Sons/clic.wav", "RIFF....WAVE");
        dir.write("res/Sons/faux.wav", "plain text");
        dir.write("secret.txt", "outside");
        dir.write("res2/voisin.txt", "sibling folder");
        // The link lies inside res while its target lies outside, so a check of the path's text
        // alone would let it through.
        fs::create_symlink(dir.path() / "secret.txt", dir.path() / "res" / "lien.txt");
    }

    // Exactly one warning, and it names the path.
    void expectOneLineNaming(const std::string& path) {
        // ASSERT leaves this helper, not the calling test. On a wrong count the log is not
        // cleared, so later checks in the same test may fail as well.
        ASSERT_EQ(Log::lines().size(), 1u) << path;
        EXPECT_EQ(Log::lines()[0].level, LogLevel::Warning);
        EXPECT_NE(Log::lines()[0].text.find(path), std::string::npos) << Log::lines()[0].text;
        Log::clear();
    }

    // The order matters: resources is made from this folder's path and a pointer to audio, and is
    // destroyed before both.
    TempDir dir;
    FakeAudio audio;
    Resources resources{(dir.path() / "res").string(), &audio};
};

TEST_F(ResourcesTest, TextTriesTheBareNameThenTxtThenXml) {
    EXPECT_EQ(resources.text("Traductions/FRENCH"), "bonjour = Bonjour");
    EXPECT_EQ(resources.text("Forme/Forme"), "bare name wins");
    // With the extension written out, the first try, the name as it stands, already matches.
    EXPECT_EQ(resources.text("Forme/Forme.xml"), "<forme/>");
    // A path with .. is accepted as long as it ends up inside the folder.
    EXPECT_EQ(resources.text("Forme/../Traductions/FRENCH"), "bonjour = Bonjour");
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(ResourcesTest, LocateGivesTheFileInsideTheFolder) {
    // There is no FRENCH.xml, so the search goes on to the second extension. The files are
    // compared with equivalent because two spellings of a path can name the same file.
    auto file = resources.locate("Traductions/FRENCH", {".xml", ".txt"});
    ASSERT_TRUE(file);
    EXPECT_TRUE(fs::equivalent(*file, dir.path() / "res" / "Traductions" / "FRENCH.txt"));
    EXPECT_FALSE(resources.locate("Traductions", {""})); // a folder is not a resource
    expectOneLineNaming("Traductions");
}

TEST_F(ResourcesTest, PathsThatLeaveTheFolderAreRefused) {
    // Absolute, and without its extension: text would reach secret.txt by adding .txt if absolute
    // paths were let through.
    const std::string outside = (dir.path() / "secret").string();
    // The path of res2 begins with the same characters as that of res, so voisin would pass a bare
    // prefix comparison that ignores the separator.
    const std::vector<std::string> paths = {
        "../secret", "Forme/../../secret", "./../secret", outside,
        "lien",      "../res2/voisin",     "/etc/passwd"};
    for (const std::string& path : paths) {
        EXPECT_FALSE(resources.text(path)) << path;
        expectOneLineNaming(path);
        EXPECT_FALSE(resources.locate(path, {"", ".txt"})) << path;
        expectOneLineNaming(path);
    }
}

TEST_F(ResourcesTest, ARootGivenWithATrailingSeparatorStillMatchesItsFiles) {
    Resources slash((dir.path() / "res").string() + "/", &audio);
    EXPECT_EQ(slash.text("Traductions/FRENCH"), "bonjour = Bonjour");
    // The slash at the end of the root must not loosen the check: the sibling folder stays out of
    // reach.
    EXPECT_FALSE(slash.text("../res2/voisin"));
}

TEST_F(ResourcesTest, MissingResourcesGiveNoneWithOneLine) {
    EXPECT_FALSE(resources.text("Traductions/KLINGON"));
    expectOneLineNaming("Traductions/KLINGON");
    EXPECT_FALSE(resources.texture("Dessin_png/lune"));
    expectOneLineNaming("Dessin_png/lune");
    EXPECT_FALSE(resources.sound("Sons/rien"));
    expectOneLineNaming("Sons/rien");
    EXPECT_FALSE(resources.text(""));
    // The helper would prove less here, since an empty name is found in any text; the count is
    // checked directly.
    EXPECT_EQ(Log::lines().size(), 1u);
}

TEST_F(ResourcesTest, TexturesDecodeToRgbaNamedByTheirPath) {
    auto texture = resources.texture("Dessin_png/soleil");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->height(), 1);
    EXPECT_EQ(texture->path(), "Dessin_png/soleil");
    EXPECT_EQ(texture->pixels(), (std::vector<unsigned char>{255, 0, 0, 255, 0, 0, 255, 128}));
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(ResourcesTest, AMalformedPictureGivesNoneWithOneLine) {
    EXPECT_FALSE(resources.texture("Dessin_png/casse"));
    expectOneLineNaming("Dessin_png/casse");
    // Unlike casse, this file has no PNG signature at all, and the outcome is the same: none, with
    // one warning.
    dir.write("res/Dessin_png/texte.png", "just some text");
    EXPECT_FALSE(resources.texture("Dessin_png/texte"));
    expectOneLineNaming("Dessin_png/texte");
}

TEST_F(ResourcesTest, SoundsAreDecodedByTheAudioOutput) {
    auto clip = resources.sound("Sons/clic");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->path(), "Sons/clic");
    EXPECT_FALSE(resources.sound("Sons/faux"));
    expectOneLineNaming("Sons/faux");
    // The output is given the resource's name rather than a file path, and the refused sound was
    // handed to it too.
    EXPECT_EQ(audio.decoded, (std::vector<std::string>{"Sons/clic", "Sons/faux"}));
    // With no audio output there is nothing to decode with, so even a good file gives none and a
    // warning.
    Resources silent((dir.path() / "res").string(), nullptr);
    EXPECT_FALSE(silent.sound("Sons/clic"));
    expectOneLineNaming("Sons/clic");
}

// One decode serves every user while any holds it; once all let go the store keeps nothing,
// and the next user decodes afresh. A failed load is never kept.
TEST_F(ResourcesTest, PicturesAndSoundsAreDecodedOnceWhileHeld) {
    auto a = resources.texture("Dessin_png/soleil");
    auto b = resources.texture("Dessin_png/soleil");
    auto s1 = resources.sound("Sons/clic");
    auto s2 = resources.sound("Sons/clic");
    ASSERT_TRUE(a && s1);
    // Compares pointers: both users share one object, not two equal copies.
    EXPECT_EQ(a, b);
    EXPECT_EQ(s1, s2);
    ResourceStats held = resources.stats();
    EXPECT_EQ(held.pictureDecodes, 1);
    EXPECT_EQ(held.soundDecodes, 1);
    EXPECT_EQ(held.picturesHeld, 1u);
    EXPECT_EQ(held.soundsHeld, 1u);
    EXPECT_EQ(held.pictureBytes, 8u);
    a.reset();
    EXPECT_EQ(resources.stats().picturesHeld, 1u) << "b still holds it";
    b.reset();
    s1.reset();
    s2.reset();
    ResourceStats released = resources.stats();
    // The counts fall to zero with the last user, so the store's own record must not keep a
    // picture or sound alive.
    EXPECT_EQ(released.picturesHeld, 0u);
    EXPECT_EQ(released.soundsHeld, 0u);
    EXPECT_EQ(released.pictureBytes, 0u);
    // The result is dropped at the end of the statement, yet the decode is counted: one before and
    // one now make 2.
    EXPECT_TRUE(resources.texture("Dessin_png/soleil"));
    EXPECT_TRUE(resources.sound("Sons/clic"));
    EXPECT_EQ(resources.stats().pictureDecodes, 2);
    EXPECT_EQ(resources.stats().soundDecodes, 2);
    EXPECT_EQ(audio.decoded, (std::vector<std::string>{"Sons/clic", "Sons/clic"}));
    EXPECT_FALSE(resources.texture("Dessin_png/casse"));
    EXPECT_FALSE(resources.texture("Dessin_png/casse"));
    // Failed attempts count as decodes: 2 good ones before and 2 failed ones make 4.
    EXPECT_EQ(resources.stats().pictureDecodes, 4) << "each failed load is tried again";
    Log::clear();
}

// A picture's pixels may be dropped once a renderer has its own copy; asked for again
// they come back from the file, and a file that changed size gives none.
TEST_F(ResourcesTest, DroppedPixelsAreReadAgainFromTheFile) {
    auto t = resources.texture("Dessin_png/soleil");
    ASSERT_TRUE(t);
    // A copy, so that it can still be compared once the texture has let its pixels go.
    const std::vector<unsigned char> original = t->pixels();
    EXPECT_TRUE(t->dropPixels());
    EXPECT_EQ(t->heldBytes(), 0u);
    EXPECT_EQ(resources.stats().pictureBytes, 0u);
    EXPECT_EQ(t->pixels(), original);
    EXPECT_EQ(resources.stats().pictureDecodes, 1) << "a reread is not a new texture";
    EXPECT_TRUE(t->dropPixels());
    // The texture was made as 2 × 1 and the file is now 1 × 1. The reread gives no pixels rather
    // than a buffer that does not fit the texture's size.
    dir.write("res/Dessin_png/soleil.png", pngOf({1, 1, 4, {1, 2, 3, 4}}));
    EXPECT_TRUE(t->pixels().empty());
    expectOneLineNaming("Dessin_png/soleil");
    Texture made(1, 1, {9, 9, 9, 9});
    EXPECT_FALSE(made.dropPixels()) << "pixels made in memory have nowhere to come back from";
    EXPECT_EQ(made.pixels(), (std::vector<unsigned char>{9, 9, 9, 9}));
}

// Laying out needs a picture's size only: a PNG's header gives it without a decode.
TEST_F(ResourcesTest, APictureSizeComesFromItsHeaderWithoutADecode) {
    EXPECT_EQ(resources.pictureSize("Dessin_png/soleil"), (std::pair{2, 1}));
    EXPECT_EQ(resources.stats().pictureDecodes, 0);
    EXPECT_FALSE(resources.pictureSize("Dessin_png/casse")) << "no header: only a decode tells";
    EXPECT_FALSE(resources.pictureSize("Dessin_png/absent"));
    auto held = resources.texture("Dessin_png/soleil");
    EXPECT_EQ(resources.pictureSize("Dessin_png/soleil"), (std::pair{2, 1}));
    // The single decode comes from the texture call; asking for the size adds none before or after
    // it.
    EXPECT_EQ(resources.stats().pictureDecodes, 1);
    Log::clear();
}

TEST_F(ResourcesTest, AFileTooLargeIsNotRead) {
    // A sparse file: large on paper, nothing on disk.
    fs::path big = dir.write("res/gros.txt", "");
    // 65 × 1024 × 1024 = 68,157,440 bytes, refused by text with the usual single warning.
    fs::resize_file(big, 65ull * 1024 * 1024);
    EXPECT_FALSE(resources.text("gros"));
    expectOneLineNaming("gros");
}

} // namespace
} // namespace pavo
