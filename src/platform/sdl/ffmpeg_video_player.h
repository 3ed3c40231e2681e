#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services.h"

struct SDL_Window;

namespace pavo {

/// What a video file holds, found by decoding every frame without showing any.
struct VideoProbe {
    int frames = 0;
    int width = 0;  ///< pixels
    int height = 0; ///< pixels
    double framesPerSecond = 0;
    std::vector<unsigned char> firstFrame; ///< RGBA, width × height, top row first
};

/// Plays video files with FFmpeg into an SDL window: letterboxed over white, no controls,
/// at the file's frame rate, holding the caller until the video ends.
class FfmpegVideoPlayer : public VideoPlayer {
  public:
    /// Draws into `window` with its renderer (making one when it has none); the window must
    /// outlive the player.
    explicit FfmpegVideoPlayer(SDL_Window* window);

    /// Blocks while the video plays, keeping the window's events flowing; input events are
    /// dropped, and a quit request stops the video and stays queued for the main loop.
    /// True when played to the end or stopped; false, with a log line, when it cannot play.
    bool play(const std::string& path) override;

    /// Decodes the whole file without a window; none, with a log line, when it cannot.
    static std::optional<VideoProbe> probe(const std::string& path);
    /// The number of frames in the file, or -1 when it cannot be decoded.
    static int countFrames(const std::string& path);

  private:
    SDL_Window* window_;
};

} // namespace pavo
