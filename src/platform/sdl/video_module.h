#pragma once

// What the video decoder module and the program share. The decoder, FFmpeg and the
// hundred libraries it brings, lives in a module of its own that a window loads while a
// video plays and lets go of after: they would otherwise stay resident all day, long after
// the intro has ended.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/services.h"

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

/// A video player drawing into a window. It reads no events: while it plays the main loop
/// goes on reading input and running the scene's frames, and calls `present` once a frame
/// in place of the scene's drawing.
class WindowVideoPlayer : public VideoPlayer {
public:
    /// Shows the picture due now, letterboxed over white, and presents the window. The
    /// video ends here once its last picture has had its time; false, with nothing drawn,
    /// when no video plays.
    virtual bool present() = 0;
};

/// What the module gives the program.
struct VideoModuleEntry {
    /// A player drawing into `window` with its renderer (making one when it has none); the
    /// window must outlive the player, and the player the module.
    std::unique_ptr<WindowVideoPlayer> (*makePlayer)(SDL_Window* window);
    /// Decodes the whole file without a window; none, with a log line, when it cannot.
    std::optional<VideoProbe> (*probe)(const std::string& path);
};

/// The module's one exported function: its entry, given where its log lines go.
using VideoModuleMain = const VideoModuleEntry* (*)(void (*warn)(const std::string& line));
inline constexpr const char* kVideoModuleMain = "pavo_video_module";
inline constexpr const char* kVideoModuleFile = "pavo_video.so";

} // namespace pavo
