#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/run_program.h"

namespace pavo::test {
namespace {

namespace fs = std::filesystem;

std::string contentOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// What a run writing its dump or screenshot may find at the path: each is written as it
// allows, and none is replaced by a file of ours unless it was a regular file or nothing.
TEST(DumpPath, WritesThroughLinksAndIntoFifosAndDevicesWithoutReplacingThem) {
    TempDir dir;
    fs::path file = dir.write("file.json", "old");
    fs::path link = dir.path() / "link.json";
    fs::create_symlink(file, link);
    fs::path shot = dir.write("shot.png", "old");
    fs::path shotLink = dir.path() / "shot-link.png";
    fs::create_symlink(shot, shotLink);
    fs::path dangling = dir.path() / "dangling.json";
    fs::create_symlink(dir.path() / "nowhere" / "x.json", dangling);
    fs::path folder = dir.path() / "folder";
    fs::create_directory(folder);

    ProgramRun r = runProgram({"--headless", "--data-dir", dir.str() + "/data", "--frames", "2",
                               "--dump", link.string(), "--screenshot", shotLink.string()},
                              dir);
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(fs::is_symlink(link)) << "the link stays a link";
    EXPECT_EQ(contentOf(file).rfind("{", 0), 0u) << "its target holds the dump";
    EXPECT_TRUE(fs::is_symlink(shotLink));
    EXPECT_EQ(contentOf(shot).substr(1, 3), "PNG");

    for (const fs::path& refused : {dangling, folder}) {
        SCOPED_TRACE(refused);
        ProgramRun bad = runProgram({"--headless", "--data-dir", dir.str() + "/data", "--frames",
                                     "1", "--dump", refused.string()},
                                    dir);
        EXPECT_EQ(bad.status, 2);
        EXPECT_NE(bad.output.find("cannot write the dump"), std::string::npos) << bad.output;
    }
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_FALSE(fs::exists(dir.path() / "nowhere"));
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST(DumpPath, AScriptsDumpGoesIntoAFifoThatStaysOne) {
    TempDir dir;
    fs::path fifo = dir.path() / "dump.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The test holds a writer of its own, so that the reader sees the end only once that
    // one is closed, after the run, whether or not the run wrote into the FIFO at all.
    int readEnd = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(readEnd, 0);
    int ownWriter = open(fifo.c_str(), O_WRONLY);
    ASSERT_GE(ownWriter, 0);
    fcntl(readEnd, F_SETFL, fcntl(readEnd, F_GETFL) & ~O_NONBLOCK);
    std::string received;
    std::thread reader([&] {
        char buf[65536];
        for (ssize_t n; (n = read(readEnd, buf, sizeof buf)) > 0;)
            received.append(buf, std::size_t(n));
    });
    HeadlessRun h = runHeadless(dir, "frames 2\ndump " + fifo.string() + "\nframes 1\n");
    close(ownWriter);
    reader.join();
    close(readEnd);
    ASSERT_EQ(h.run.status, 0) << h.run.output;
    struct stat st {};
    ASSERT_EQ(lstat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the FIFO is not replaced by a file";
    std::optional<Json> j = Json::parse(received);
    ASSERT_TRUE(j) << "the reader got the whole dump";
    EXPECT_EQ((*j)["frame"].num(), 2);
}

// Device nodes made for the test (the machine's own are not to be played with): the null
// device swallows the dump, the full one fails it, and both stay devices.
TEST(DumpPath, DevicesAreWrittenInPlaceAndAFullOneFailsTheRun) {
    TempDir dir;
    fs::path null = dir.path() / "null", full = dir.path() / "full";
    if (mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
        mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        GTEST_SKIP() << "making device nodes needs root";
    HeadlessRun ok = runHeadless(dir, "frames 1\ndump " + null.string() + "\n");
    EXPECT_EQ(ok.run.status, 0) << ok.run.output;
    HeadlessRun bad = runHeadless(dir, "frames 1\n\ndump " + full.string() + "\nframes 1\n");
    EXPECT_EQ(bad.run.status, 2);
    EXPECT_NE(bad.run.output.find("script line 3: cannot write " + full.string()),
              std::string::npos)
        << bad.run.output;
    for (const fs::path& p : {null, full}) {
        struct stat st {};
        ASSERT_EQ(lstat(p.c_str(), &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode)) << p << " is still a device";
    }
}

} // namespace
} // namespace pavo::test
