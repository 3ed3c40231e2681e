#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/image_io.h"

namespace pavo {

// The codec the image reader decodes and encodes with. Declared here, below every room that
// reads pictures, and defined once on SDL_image in platform/media/sdl_image_codec.cpp: the
// link joins the two, so no file of the engine includes SDL's room.

/// Decodes bytes already checked to be a `type` image ("PNG" or "JPG") to RGBA through
/// SDL_image; none with SDL_image's reason in `why` when it fails.
std::optional<Image> sdlDecodeImage(const unsigned char* data, std::size_t size, const char* type,
                                    std::string& why);

/// Encodes a well-formed image as PNG bytes through SDL_image; none with the reason in `why`.
std::optional<std::vector<unsigned char>> sdlEncodePng(const Image& image, std::string& why);

/// Encodes a well-formed image as JPEG bytes (`quality` 1..100, alpha dropped) through
/// SDL_image; none with the reason in `why`.
std::optional<std::vector<unsigned char>> sdlEncodeJpeg(const Image& image, int quality,
                                                        std::string& why);

} // namespace pavo
