#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pavo {

class Audio;
class AudioClip;
class Texture;

/// The read-only resource store on a folder (`resources/`). Paths are given without
/// extension, as the system names them ("Dessin_png/soleil"); the store tries the usual
/// extensions. A missing or malformed resource gives none with one log line naming the
/// path and the reason; no path may leave the folder.
class Resources {
public:
    /// `audio` decodes sounds; it may be null, then no sound loads.
    Resources(std::string root, Audio* audio);

    const std::string& root() const { return root_; }
    /// A text resource (".txt", ".xml" or none), or none.
    std::optional<std::string> text(std::string_view path) const;
    /// An image resource (".png", ".jpg"), or none.
    std::shared_ptr<Texture> texture(std::string_view path) const;
    /// A sound resource (".wav", ".ogg"), or none.
    std::shared_ptr<AudioClip> sound(std::string_view path) const;
    /// The file a resource path names with one of `extensions` (tried in order, "" for the
    /// name as given), or none when no such file lies inside the folder.
    std::optional<std::string> locate(std::string_view path,
                                      std::initializer_list<const char*> extensions) const;

private:
    std::string root_;
    Audio* audio_;
};

} // namespace pavo
