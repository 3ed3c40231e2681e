#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pavo {

/// Pixels in memory: width × height, `channels` bytes a pixel (3: RGB, 4: RGBA), top row
/// first, rows packed.
struct Image {
    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<unsigned char> pixels;
};

/// Decoding PNG and JPEG into pixels and encoding pixels as PNG or JPEG. Every failure
/// gives none with one log line naming the image and the reason.
class ImageIo {
public:
    /// Decodes PNG or JPEG bytes to RGBA; `name` only names the image in the log.
    static std::optional<Image> decode(const unsigned char* data, std::size_t size,
                                       std::string_view name);
    static std::optional<Image> decode(const std::vector<unsigned char>& bytes,
                                       std::string_view name);
    /// Reads and decodes a PNG or JPEG file.
    static std::optional<Image> load(const std::string& path);

    /// The image as a PNG file's bytes (lossless).
    static std::optional<std::vector<unsigned char>> encodePng(const Image& image);
    /// The image as a JPEG file's bytes; `quality` 1..100 (clamped). Alpha is dropped.
    static std::optional<std::vector<unsigned char>> encodeJpeg(const Image& image,
                                                                int quality = 90);

    /// Writes `bytes` to `path` as `writeFileSafely` does: a regular file through a temporary
    /// file renamed over it, a FIFO or a device in place; false with a log line on failure.
    static bool writeFile(const std::string& path, const std::vector<unsigned char>& bytes);
    /// Encodes and writes a PNG; false with a log line on failure.
    static bool savePng(const std::string& path, const Image& image);
    /// Encodes and writes a JPEG; false with a log line on failure.
    static bool saveJpeg(const std::string& path, const Image& image, int quality = 90);
};

} // namespace pavo
