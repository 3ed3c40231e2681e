#pragma once

#include <memory>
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
/// at the file's frame rate. It reads no events: while it plays the main loop goes on
/// reading input and running the scene's frames, and calls `present` once a frame in
/// place of the scene's drawing.
class FfmpegVideoPlayer : public VideoPlayer {
public:
    /// Draws into `window` with its renderer (making one when it has none); the window must
    /// outlive the player.
    explicit FfmpegVideoPlayer(SDL_Window* window);
    ~FfmpegVideoPlayer() override;
    FfmpegVideoPlayer(const FfmpegVideoPlayer&) = delete;
    FfmpegVideoPlayer& operator=(const FfmpegVideoPlayer&) = delete;

    /// Opens the file and decodes its first picture; the clock of the video starts here.
    /// False, with a log line, when it cannot play. A video already playing is stopped.
    bool play(const std::string& path) override;
    bool playing() const override;
    void stop() override;
    /// Shows the picture due now, letterboxed over white, and presents the window. The
    /// video ends here once its last picture has had its time; false, with nothing drawn,
    /// when no video plays.
    bool present();

    /// Decodes the whole file without a window; none, with a log line, when it cannot.
    static std::optional<VideoProbe> probe(const std::string& path);
    /// The number of frames in the file, or -1 when it cannot be decoded.
    static int countFrames(const std::string& path);

private:
    struct Playback;
    /// Seconds since the first picture of the video playing.
    double elapsed() const;

    SDL_Window* window_;
    std::unique_ptr<Playback> playback_;
};

} // namespace pavo
