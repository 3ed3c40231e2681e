/*
 * Answers the scene's device calls without a real device, noting them as text in one shared
 * ServiceLog under the current frame number. Results come from settings made beforehand, such as a
 * refused video, a share outcome or a queued clock reading. Share answers go through the
 * main-thread queue, so `done` never runs inside the call itself.
 */
#include "platform/desktop/recording_services.h"

#include "platform/desktop/desktop_services.h"
#include "platform/engine/log.h"

namespace pavo {

void ServiceLog::record(std::string service, std::vector<std::string> arguments) {
    calls_.push_back({frame_, std::move(service), std::move(arguments)});
}

// Returns copies, so the result stays valid after `clear` or further records.
std::vector<ServiceCall> ServiceLog::callsTo(const std::string& service) const {
    std::vector<ServiceCall> found;
    for (const ServiceCall& call : calls_)
        if (call.service == service) found.push_back(call);
    return found;
}

// A refusal serves one call and is then used up. Without `waitForEnd` a played video returns true
// here while `playing()` is already false.
bool RecordingVideoPlayer::play(const std::string& path) {
    log_.record("VideoPlayer.play", {path});
    const bool played = !refuse_;
    refuse_ = false;
    playing_ = played && wait_;
    return played;
}

void RecordingVideoPlayer::stop() {
    log_.record("VideoPlayer.stop", {});
    playing_ = false;
}

// Queued readings come first and each call uses one up, so two calls in a frame take two. With
// none queued the clock is computed: `set` at 30 s elapsed, read at 42.5 s, gives the set time
// plus 12.5 s.
LocalTime FixedCalendar::now() const {
    if (readings_.empty()) return later(start_, elapsed_ - base_);
    LocalTime reading = readings_.front();
    readings_.pop_front();
    return reading;
}

std::optional<std::string> RecordingGallerySaver::saveJpeg(const std::string& album,
                                                           const std::string& fileName,
                                                           const std::vector<unsigned char>& rgb,
                                                           int w, int h) {
    // With no pictures folder the names are still checked, and the path returned is just
    // "album/fileName".
    std::optional<std::string> path;
    if (!pictures_.empty())
        path = writeGalleryJpeg(pictures_, album, fileName, rgb, w, h);
    else if (isPlainFileName(album) && isPlainFileName(fileName))
        path = album + "/" + fileName;
    else
        Log::warning("gallery: refused \"" + album + "/" + fileName + "\": not plain names");
    log_.record(
        "GallerySaver.saveJpeg",
        {album, fileName, std::to_string(w) + "x" + std::to_string(h), path ? "saved" : "refused"});
    return path;
}

void RecordingGallerySaver::removeLeftovers(const std::string& album) {
    if (!pictures_.empty()) removeGalleryLeftovers(pictures_, album);
}

void RecordingShareSheet::share(const std::string& file, const std::string& subject,
                                const std::string& text, Done done) {
    log_.record("ShareSheet.share", {file, subject, text, shareOutcomeName(outcome_), app_});
    // Outcome and app are copied now, so a `setResult` made before the queue runs does not change
    // this answer.
    if (done) queue_.post([done, outcome = outcome_, app = app_] { done(outcome, app); });
}

void RecordingShareSheet::email(const std::string& file, const std::string& subject,
                                const std::string& text, const std::string& to, Done done) {
    log_.record("ShareSheet.email", {file, subject, text, to, shareOutcomeName(outcome_), app_});
    if (done) queue_.post([done, outcome = outcome_, app = app_] { done(outcome, app); });
}

bool RecordingAndroidBridge::startActivity(const Intent& intent) {
    // Headless runs read like desktop runs: the same line when there is no runtime.
    if (!available_)
        Log::info("android: no Android runtime on this device; intent \"" + intent.action +
                  "\" not started");
    // An intent with one extra is logged as five strings: action, type, name, value, "started" or
    // "unavailable".
    std::vector<std::string> args = {intent.action, intent.type};
    for (const auto& [name, value] : intent.extras) {
        args.push_back(name);
        args.push_back(value);
    }
    args.push_back(available_ ? "started" : "unavailable");
    log_.record("AndroidBridge.startActivity", std::move(args));
    return available_;
}

bool RecordingUrlOpener::open(const std::string& address) {
    const bool accepted = isOpenableAddress(address);
    if (accepted)
        opened_.push_back(address);
    else
        Log::warning("url: refused \"" + address + "\": only https addresses are opened");
    log_.record("UrlOpener.open", {address, accepted ? "opened" : "refused"});
    return accepted;
}

void RecordingQuitter::quit() {
    log_.record("Quitter.quit", {});
    requested_ = true;
}

void RecordingKeyboard::open(const std::string& text) {
    log_.record("Keyboard.open", {text});
    text_ = text;
    open_ = true;
}

// The text stays readable after closing, until the next `open` replaces it. Typing and erasing are
// not logged; this entry shows their result.
void RecordingKeyboard::close() {
    log_.record("Keyboard.close", {text_});
    open_ = false;
}

void RecordingKeyboard::type(const std::string& text) {
    if (open_) text_ += accepted(text);
}

void RecordingKeyboard::erase() {
    if (!open_) return;
    text_ = sansDernierCaractere(text_);
}

// Members are built in declaration order: the log and queue come before the services that refer to
// them, and `gallery_` copies `pictures` before `folders_` moves it away.
RecordingServices::RecordingServices(std::string data, std::string cache, std::string pictures,
                                     std::string language, int year)
    : video_(log_), gallery_(log_, pictures), share_(log_, mainThread_), android_(log_), url_(log_),
      quitter_(log_), folders_(std::move(data), std::move(cache), std::move(pictures)),
      language_(std::move(language)), keyboard_(log_), calendar_(year) {}

// The pointers are matched by position, so their order must follow that of DeviceServices.
DeviceServices RecordingServices::services() {
    return {&video_,   &gallery_,  &share_,    &android_,  &url_,       &quitter_,
            &folders_, &language_, &keyboard_, &calendar_, &mainThread_};
}

} // namespace pavo
