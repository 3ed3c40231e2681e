#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/sdl/video_module.h"

namespace pavo {

/// Plays video files with FFmpeg into an SDL window: letterboxed over white, no controls,
/// at the file's frame rate.
class FfmpegVideoPlayer : public WindowVideoPlayer {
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
    bool present() override;

    /// Decodes the whole file without a window; none, with a log line, when it cannot.
    static std::optional<VideoProbe> probe(const std::string& path);

private:
    struct Playback;
    /// Seconds since the first picture of the video playing.
    double elapsed() const;

    SDL_Window* window_;
    std::unique_ptr<Playback> playback_;
};

/// Where the player's log lines go: the program's log, which the module cannot reach by
/// itself. Set by the module's entry; nothing is written before.
void setVideoWarning(void (*sink)(const std::string& line));

} // namespace pavo
