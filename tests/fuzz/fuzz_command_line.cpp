// Any bytes as the program's command line, split into arguments at each NUL byte: the
// reader answers options or one line naming what it cannot read, and what it lets through
// is what the program can run on.
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/program/options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> words = {"pavo"};
    std::string word;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word += char(data[i]);
        }
    }
    if (size > 0) words.push_back(word);
    std::vector<const char*> argv;
    for (const std::string& w : words)
        argv.push_back(w.c_str());
    argv.push_back(nullptr);
    auto parsed = pavo::parseOptions(int(words.size()), argv.data());
    if (auto* error = std::get_if<std::string>(&parsed)) {
        // One line, never an empty one.
        if (error->empty() || error->find('\n') != std::string::npos) __builtin_trap();
        return 0;
    }
    const pavo::Options& o = std::get<pavo::Options>(parsed);
    if (o.width < 1 || o.width > 16384 || o.height < 1 || o.height > 16384) __builtin_trap();
    if (o.frames < 0 || o.frames > pavo::kMaxFrames) __builtin_trap();
    if (!o.lang.empty() && o.lang != "FRENCH" && o.lang != "ENGLISH") __builtin_trap();
    return 0;
}
