#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pavo {

class Audio;
class AudioClip;
class Texture;

/// What the resource store holds now and how often it decoded, for tests and benchmarks.
struct ResourceStats {
    long pictureDecodes = 0;      ///< pictures decoded since the store was made
    long soundDecodes = 0;        ///< sounds decoded since the store was made
    std::size_t picturesHeld = 0; ///< pictures some user still holds
    std::size_t soundsHeld = 0;   ///< sounds some user still holds
    std::size_t pictureBytes = 0; ///< pixels of held pictures not yet handed to a renderer
    std::size_t soundBytes = 0;   ///< samples of held sounds, in the output's format
};

/// The read-only resource store on a folder (`resources/`). Paths are given without
/// extension, as the system names them ("Dessin_png/soleil"); the store tries the usual
/// extensions. A missing or malformed resource gives none with one log line naming the
/// path and the reason; no path may leave the folder.
///
/// Pictures and sounds are decoded once and shared: every user of a path gets the same
/// object while any of them holds it, and the store keeps none itself, so a picture no one
/// shows is freed and decoded again when it is next asked for.
class Resources {
public:
    /// `audio` decodes sounds; it may be null, then no sound loads.
    Resources(std::string root, Audio* audio);

    const std::string& root() const { return root_; }
    /// A text resource (".txt", ".xml" or none), or none.
    std::optional<std::string> text(std::string_view path) const;
    /// An image resource (".png", ".jpg"), or none; the one already held when there is one.
    /// Its pixels are read again from the file if they are wanted after an upload.
    std::shared_ptr<Texture> texture(std::string_view path) const;
    /// A sound resource (".wav", ".ogg"), or none; the one already held when there is one.
    std::shared_ptr<AudioClip> sound(std::string_view path) const;
    /// The width and height in pixels of an image resource, from the picture already held
    /// or a PNG file's header, without decoding; none when only a decode would tell.
    std::optional<std::pair<int, int>> pictureSize(std::string_view path) const;
    /// What is held now and the decodes so far.
    ResourceStats stats() const;
    /// The file a resource path names with one of `extensions` (tried in order, "" for the
    /// name as given), or none when no such file lies inside the folder.
    std::optional<std::string> locate(std::string_view path,
                                      std::initializer_list<const char*> extensions) const;

private:
    static std::vector<unsigned char> reread(const std::string& root, const std::string& path);
    std::shared_ptr<Texture> decodeTexture(std::string_view path) const;
    std::shared_ptr<AudioClip> decodeSound(std::string_view path) const;

    std::string root_;
    Audio* audio_;
    // The cache: what was decoded, by the path it was asked by, for as long as a user holds
    // it. It changes behind const because it only ever saves work.
    mutable std::unordered_map<std::string, std::weak_ptr<Texture>> textures_;
    mutable std::unordered_map<std::string, std::weak_ptr<AudioClip>> sounds_;
    mutable long pictureDecodes_ = 0;
    mutable long soundDecodes_ = 0;
};

} // namespace pavo
