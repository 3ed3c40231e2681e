// The one function the video decoder module exports (see platform/sdl/video_module.h).

#include "platform/sdl/video/ffmpeg_video_player.h"

namespace {

std::unique_ptr<pavo::WindowVideoPlayer> makePlayer(SDL_Window* window) {
    return std::make_unique<pavo::FfmpegVideoPlayer>(window);
}

const pavo::VideoModuleEntry kEntry{&makePlayer, &pavo::FfmpegVideoPlayer::probe};

} // namespace

extern "C" const pavo::VideoModuleEntry* pavo_video_module(void (*warn)(const std::string& line)) {
    pavo::setVideoWarning(warn);
    return &kEntry;
}
