#include "platform/engine/resources.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/engine/audio.h"
#include "platform/engine/image_io.h"
#include "platform/engine/log.h"
#include "platform/engine/texture.h"

namespace pavo {

namespace fs = std::filesystem;

namespace {

// No resource of ours comes near this; a larger file is refused before it is read so that a
// stray file cannot exhaust memory.
constexpr std::uintmax_t kMaxFileBytes = 64u * 1024u * 1024u;

using Bytes = std::vector<unsigned char>;

// Keeps the reason of a failure for the caller's log line.
std::nullopt_t fail(std::string& why, std::string reason) {
    why = std::move(reason);
    return std::nullopt;
}

// A canonical path without the empty last element that a trailing separator leaves.
fs::path canonicalOf(const fs::path& p, std::error_code& ec) {
    fs::path c = fs::weakly_canonical(p, ec);
    if (!c.empty() && c.filename().empty()) c = c.parent_path();
    return c;
}

// Whether `path` is `root` or lies below it, element by element: "/res2" is not in "/res".
bool isInside(const fs::path& root, const fs::path& path) {
    auto r = root.begin(), p = path.begin();
    for (; r != root.end(); ++r, ++p)
        if (p == path.end() || *p != *r) return false;
    return true;
}

// The file `path` + one of `extensions` inside `root`; on failure `why` says what went wrong.
std::optional<std::string> find(const std::string& root, std::string_view path,
                                std::initializer_list<const char*> extensions, std::string& why) {
    fs::path given{std::string(path)};
    if (path.empty()) return fail(why, "empty path");
    if (given.has_root_name() || given.has_root_directory())
        return fail(why, "absolute paths are refused");
    std::error_code ec;
    fs::path base = canonicalOf(root, ec);
    if (ec) return fail(why, "resource folder unavailable: " + ec.message());
    why = "not found";
    for (const char* ext : extensions) {
        fs::path file = canonicalOf(base / (std::string(path) + ext), ec);
        if (ec) continue;
        // Symbolic links are resolved by the canonical form, so one that points out is
        // refused here too.
        if (!isInside(base, file)) return fail(why, "path leaves the resource folder");
        if (fs::is_regular_file(file, ec)) return file.string();
    }
    return std::nullopt;
}

std::optional<Bytes> readFile(const std::string& file, std::string& why) {
    std::error_code ec;
    std::uintmax_t size = fs::file_size(file, ec);
    if (ec) return fail(why, ec.message());
    if (size > kMaxFileBytes) return fail(why, "file too large");
    std::ifstream in(file, std::ios::binary);
    Bytes bytes(static_cast<size_t>(size));
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size)))
        return fail(why, "cannot read the file");
    return bytes;
}

void refuse(const char* kind, std::string_view path, const std::string& why) {
    Log::warning(std::string("resources: ") + kind + " \"" + std::string(path) + "\": " + why);
}

} // namespace

Resources::Resources(std::string root, Audio* audio) : root_(std::move(root)), audio_(audio) {}

std::optional<std::string> Resources::locate(std::string_view path,
                                             std::initializer_list<const char*> extensions) const {
    std::string why;
    auto file = find(root_, path, extensions, why);
    if (!file) refuse("file", path, why);
    return file;
}

std::optional<std::string> Resources::text(std::string_view path) const {
    std::string why;
    auto file = find(root_, path, {"", ".txt", ".xml"}, why);
    auto bytes = file ? readFile(*file, why) : std::nullopt;
    if (!bytes) {
        refuse("text", path, why);
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

// The pixels of `path` read again, for a texture whose copy was dropped after its upload.
std::vector<unsigned char> Resources::reread(const std::string& root, const std::string& path) {
    std::string why;
    auto file = find(root, path, {".png", ".jpg", ".jpeg"}, why);
    auto bytes = file ? readFile(*file, why) : std::nullopt;
    if (!bytes) {
        refuse("texture", path, why);
        return {};
    }
    auto image = ImageIo::decode(*bytes, path);
    return image ? std::move(image->pixels) : std::vector<unsigned char>();
}

std::shared_ptr<Texture> Resources::texture(std::string_view path) const {
    std::weak_ptr<Texture>& held = textures_[std::string(path)];
    if (auto t = held.lock()) return t;
    auto t = decodeTexture(path);
    held = t;
    return t;
}

std::shared_ptr<Texture> Resources::decodeTexture(std::string_view path) const {
    std::string why;
    auto file = find(root_, path, {".png", ".jpg", ".jpeg"}, why);
    auto bytes = file ? readFile(*file, why) : std::nullopt;
    if (!bytes) {
        refuse("texture", path, why);
        return nullptr;
    }
    // The decoder writes its own line, naming the path, when the bytes are not a picture.
    ++pictureDecodes_;
    auto image = ImageIo::decode(*bytes, path);
    if (!image) return nullptr;
    auto t = std::make_shared<Texture>(image->width, image->height, std::move(image->pixels),
                                       std::string(path));
    // The root and the path by value: a texture may outlive the store.
    t->setSource([root = root_, p = std::string(path)] { return reread(root, p); });
    return t;
}

std::shared_ptr<AudioClip> Resources::sound(std::string_view path) const {
    std::weak_ptr<AudioClip>& held = sounds_[std::string(path)];
    if (auto c = held.lock()) return c;
    auto c = decodeSound(path);
    held = c;
    return c;
}

std::shared_ptr<AudioClip> Resources::decodeSound(std::string_view path) const {
    if (!audio_) {
        refuse("sound", path, "no audio output to decode it");
        return nullptr;
    }
    std::string why;
    auto file = find(root_, path, {".wav", ".ogg", ".mp3"}, why);
    auto bytes = file ? readFile(*file, why) : std::nullopt;
    if (bytes) ++soundDecodes_;
    auto clip = bytes ? audio_->decode(std::string(path), *bytes) : nullptr;
    if (bytes && !clip) why = "not a sound that can be decoded";
    if (!clip) refuse("sound", path, why);
    return clip;
}

std::optional<std::pair<int, int>> Resources::pictureSize(std::string_view path) const {
    if (auto it = textures_.find(std::string(path)); it != textures_.end())
        if (auto t = it->second.lock()) return std::pair{t->width(), t->height()};
    std::string why;
    auto file = find(root_, path, {".png", ".jpg", ".jpeg"}, why);
    if (!file) return std::nullopt;
    // The signature, then the IHDR chunk: its length, its name, the width and the height.
    unsigned char h[24] = {};
    std::ifstream in(*file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(h), sizeof h) ||
        std::memcmp(h, "\x89PNG\r\n\x1a\n", 8) != 0 || std::memcmp(h + 12, "IHDR", 4) != 0)
        return std::nullopt;
    auto be = [&](int at) {
        return int(h[at]) << 24 | h[at + 1] << 16 | h[at + 2] << 8 | h[at + 3];
    };
    int w = be(16), ht = be(20);
    if (w <= 0 || ht <= 0) return std::nullopt;
    return std::pair{w, ht};
}

ResourceStats Resources::stats() const {
    ResourceStats s;
    s.pictureDecodes = pictureDecodes_;
    s.soundDecodes = soundDecodes_;
    for (auto& [path, weak] : textures_)
        if (auto t = weak.lock()) {
            ++s.picturesHeld;
            s.pictureBytes += t->heldBytes();
        }
    for (auto& [path, weak] : sounds_)
        if (auto c = weak.lock()) {
            ++s.soundsHeld;
            s.soundBytes += c->bytes();
        }
    return s;
}

} // namespace pavo
