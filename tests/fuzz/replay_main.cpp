// Replays a fuzz target's inputs without the fuzzer: every file named, and every file in
// the folders named, in name order. Inputs listed in the waiting list (`--waiting FILE`,
// one path a line relative to that file's folder, `#` comments) are skipped with a line.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fs = std::filesystem;

namespace {

std::set<fs::path> readWaiting(const fs::path& list) {
    std::set<fs::path> waiting;
    std::ifstream in(list);
    for (std::string line; std::getline(in, line);) {
        line = line.substr(0, line.find('#'));
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r'))
            line.pop_back();
        if (!line.empty()) waiting.insert(fs::weakly_canonical(list.parent_path() / line));
    }
    return waiting;
}

std::vector<fs::path> inputsOf(const fs::path& p) {
    std::vector<fs::path> files;
    if (fs::is_directory(p)) {
        for (const auto& e : fs::recursive_directory_iterator(p))
            if (e.is_regular_file()) files.push_back(e.path());
        std::sort(files.begin(), files.end());
    } else {
        files.push_back(p);
    }
    return files;
}

} // namespace

int main(int argc, char** argv) {
    std::set<fs::path> waiting;
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--waiting" && i + 1 < argc) {
            waiting = readWaiting(argv[++i]);
        } else if (!fs::exists(a)) {
            std::fprintf(stderr, "replay: no input %s\n", a.c_str());
            return 2;
        } else {
            for (fs::path& f : inputsOf(a))
                inputs.push_back(std::move(f));
        }
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "replay: no inputs given\n");
        return 2;
    }
    int played = 0, skipped = 0;
    for (const fs::path& f : inputs) {
        if (waiting.count(fs::weakly_canonical(f))) {
            std::printf("replay: waiting for a fix, skipped: %s\n", f.filename().c_str());
            ++skipped;
            continue;
        }
        std::ifstream in(f, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
        static const std::uint8_t kNothing = 0; // an empty input still gets a valid pointer
        LLVMFuzzerTestOneInput(bytes.empty() ? &kNothing : bytes.data(), bytes.size());
        ++played;
    }
    std::printf("replay: %d inputs played, %d skipped\n", played, skipped);
    return 0;
}
