#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/sdl/video_module.h"

namespace pavo {

/// Under the leak checker the module stays mapped once loaded: what FFmpeg's libraries keep
/// for the life of the process would otherwise be counted as leaked when they go.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kStaysLoaded = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kStaysLoaded = true;
#else
inline constexpr bool kStaysLoaded = false;
#endif
#else
inline constexpr bool kStaysLoaded = false;
#endif

/// The video decoder module, opened from beside the program (the build tree) or from the
/// installed library folder; closing it unloads FFmpeg.
class VideoModule {
public:
    /// The module found from `programDir`, the program's own folder; none, with the reason
    /// in `why`, when it is missing or is not one.
    static std::unique_ptr<VideoModule> open(const std::string& programDir, std::string& why);
    ~VideoModule();
    VideoModule(const VideoModule&) = delete;
    VideoModule& operator=(const VideoModule&) = delete;

    const VideoModuleEntry& entry() const { return *entry_; }

private:
    VideoModule(void* handle, const VideoModuleEntry* entry) : handle_(handle), entry_(entry) {}
    void* handle_;
    const VideoModuleEntry* entry_;
};

/// The window's video player: it loads the decoder module when a video starts and lets it
/// go as soon as the video has ended or is stopped.
class OnDemandVideoPlayer : public WindowVideoPlayer {
public:
    OnDemandVideoPlayer(SDL_Window* window, std::string programDir);
    ~OnDemandVideoPlayer() override;
    OnDemandVideoPlayer(const OnDemandVideoPlayer&) = delete;
    OnDemandVideoPlayer& operator=(const OnDemandVideoPlayer&) = delete;

    bool play(const std::string& path) override;
    bool playing() const override;
    void stop() override;
    bool present() override;
    /// Whether the decoder module is loaded now.
    bool loaded() const { return module_ != nullptr; }

private:
    SDL_Window* window_;
    std::string programDir_;
    std::unique_ptr<VideoModule> module_;
    std::unique_ptr<WindowVideoPlayer> player_; ///< made by the module: goes before it
};

/// Decodes the whole file without a window, through the module loaded for the call; none,
/// with a log line, when it cannot.
std::optional<VideoProbe> probeVideo(const std::string& path, const std::string& programDir);
/// The number of frames in the file, or -1 when it cannot be decoded.
int countVideoFrames(const std::string& path, const std::string& programDir);

} // namespace pavo
