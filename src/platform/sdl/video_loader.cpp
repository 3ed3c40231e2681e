/*
 * Loads the video decoder module with `dlopen` for as long as a video plays or a file is probed,
 * and unloads it after. A play request opens the module, has its entry make a player and forwards
 * calls to that player; stopping, a failed start or the video's end drops both. Probing takes a
 * separate handle for the one call.
 */
#include "platform/sdl/video_loader.h"

#include <dlfcn.h>

#include "platform/engine/log.h"

namespace pavo {

namespace {

void warnInLog(const std::string& line) {
    Log::warning(line);
}

// The installed module lies in the library folder, this far from the program's own.
#ifndef PAVO_VIDEO_MODULE_DIR
#define PAVO_VIDEO_MODULE_DIR "../lib/pavo"
#endif

} // namespace

std::unique_ptr<VideoModule> VideoModule::open(const std::string& programDir, std::string& why) {
    std::string dir = programDir;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    why.clear();
    // With "/opt/bin" this tries "/opt/bin/pavo_video.so", then
    // "/opt/bin/../lib/pavo/pavo_video.so"; the first that yields a complete entry wins.
    for (const std::string& path :
         {dir + kVideoModuleFile, dir + PAVO_VIDEO_MODULE_DIR + "/" + kVideoModuleFile}) {
        void* handle =
            dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | (kStaysLoaded ? RTLD_NODELETE : 0));
        if (!handle) {
            const char* error = dlerror();
            // Keeps the first load error, so a failure at the second path does not replace it.
            if (why.empty() && error) why = error;
            continue;
        }
        auto main = reinterpret_cast<VideoModuleMain>(dlsym(handle, kVideoModuleMain));
        const VideoModuleEntry* entry = main ? main(&warnInLog) : nullptr;
        if (entry && entry->makePlayer && entry->probe)
            return std::unique_ptr<VideoModule>(new VideoModule(handle, entry));
        why = path + " is not the video module";
        dlclose(handle);
    }
    if (why.empty()) why = std::string("no ") + kVideoModuleFile;
    return nullptr;
}

VideoModule::~VideoModule() {
    dlclose(handle_);
}

OnDemandVideoPlayer::OnDemandVideoPlayer(SDL_Window* window, std::string programDir)
    : window_(window), programDir_(std::move(programDir)) {}

OnDemandVideoPlayer::~OnDemandVideoPlayer() {
    stop();
}

bool OnDemandVideoPlayer::play(const std::string& path) {
    stop();
    std::string why;
    module_ = VideoModule::open(programDir_, why);
    if (!module_) {
        Log::warning("video: cannot play \"" + path + "\": no decoder (" + why + ")");
        return false;
    }
    player_ = module_->entry().makePlayer(window_);
    if (player_ && player_->play(path)) return true;
    stop();
    return false;
}

bool OnDemandVideoPlayer::playing() const {
    return player_ && player_->playing();
}

void OnDemandVideoPlayer::stop() {
    // The player's code, its destructor included, lies in the module, so it must be destroyed
    // before the module is unmapped.
    player_.reset();
    module_.reset();
}

bool OnDemandVideoPlayer::present() {
    if (!player_) return false;
    const bool shown = player_->present();
    // The player may end the video inside `present`; `shown` is saved first because `stop`
    // destroys the player.
    if (!player_->playing()) stop();
    return shown;
}

std::optional<VideoProbe> probeVideo(const std::string& path, const std::string& programDir) {
    std::string why;
    std::unique_ptr<VideoModule> module = VideoModule::open(programDir, why);
    if (!module) {
        Log::warning("video: cannot read \"" + path + "\": no decoder (" + why + ")");
        return std::nullopt;
    }
    // The result is built before `module` goes out of scope, so the decoder stays mapped while it
    // runs.
    return module->entry().probe(path);
}

int countVideoFrames(const std::string& path, const std::string& programDir) {
    auto found = probeVideo(path, programDir);
    return found ? found->frames : -1;
}

} // namespace pavo
