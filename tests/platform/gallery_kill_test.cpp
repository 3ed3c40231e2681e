#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>
#include <vector>

#include "platform/desktop/desktop_services.h"
#include "support/temp_dir.h"

namespace pavo {
namespace {

namespace fs = std::filesystem;

constexpr int kSide = 256;

// Noise compresses badly, so each photo is large enough for a kill to land inside a write.
std::vector<unsigned char> noise(unsigned seed) {
    std::mt19937 random(seed);
    std::vector<unsigned char> rgb(kSide * kSide * 3);
    for (unsigned char& byte : rgb)
        byte = static_cast<unsigned char>(random());
    return rgb;
}

std::vector<unsigned char> bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A writer killed at any moment leaves under the real names only photos written whole;
// a temporary file may stay behind, never a broken photo.
TEST(GalleryKill, AWriterKilledAtRandomLeavesOnlyWholePhotos) {
    test::TempDir reference, dir;
    std::vector<std::vector<unsigned char>> pictures, photos;
    for (unsigned seed = 1; seed <= 3; ++seed) {
        pictures.push_back(noise(seed));
        // The bytes of each photo written whole, without any kill.
        auto path = writeGalleryJpeg(reference.str(), "Dessins_Pavo", "whole.jpg", pictures.back(),
                                     kSide, kSide);
        ASSERT_TRUE(path);
        photos.push_back(bytesOf(*path));
    }
    const fs::path album = dir.path() / "Dessins_Pavo";
    std::mt19937 random(11);
    std::uniform_int_distribution<int> delayUs(0, 3000);
    for (int round = 0; round < 200; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            for (unsigned long i = 0;; ++i) {
                const std::string name = "dessin_" + std::to_string(i % 4) + ".jpg";
                if (!writeGalleryJpeg(dir.str(), "Dessins_Pavo", name,
                                      pictures[(i + round) % pictures.size()], kSide, kSide))
                    _exit(1);
                // After its first whole photo the writer tells the parent it may kill.
                if (i == 0 && write(ready[1], "1", 1) != 1) _exit(1);
            }
        }
        close(ready[1]);
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the writer failed before its first photo";
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself in round " << round;
        for (const auto& entry : fs::directory_iterator(album)) {
            if (entry.path().extension() != ".jpg") continue;
            const auto bytes = bytesOf(entry.path());
            EXPECT_NE(std::find(photos.begin(), photos.end(), bytes), photos.end())
                << entry.path().filename() << " is not a whole photo after round " << round;
        }
    }
}

} // namespace
} // namespace pavo
