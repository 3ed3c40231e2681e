#include "platform/program/session_recorder.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/engine/log.h"
#include "platform/engine/scene.h"

namespace pavo {

namespace {

// Enough digits that a float read back is the same float.
std::string floatText(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", double(v));
    return buf;
}

// The screen point itself, not a world point: a world float has fewer places than the
// screen's, so only the pixels themselves replay a press on the very point, to the last
// bit, that the session's was.
std::string screenPoint(Vec2 screen) {
    return floatText(screen.x) + " " + floatText(screen.y) + " px";
}

// TEXT in double quotes as the script reader splits it. A line break cannot be written in
// a line, and a text field takes none; control characters are left out.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (static_cast<unsigned char>(c) < 0x20) continue;
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string orientationText(const std::optional<int>& o) {
    return o ? std::to_string(*o) : std::string("flat");
}

} // namespace

std::string localTimeText(const LocalTime& t) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second, t.centisecond);
    return buf;
}

std::unique_ptr<SessionRecorder> SessionRecorder::open(const std::string& path,
                                                       const RecordStart& start) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        Log::error("record: cannot write " + path);
        return nullptr;
    }
    return std::unique_ptr<SessionRecorder>(new SessionRecorder(file, path, start));
}

SessionRecorder::SessionRecorder(std::FILE* file, std::string path, const RecordStart& start)
    : file_(file), path_(std::move(path)), width_(start.width), height_(start.height),
      synced_(std::chrono::steady_clock::now()) {
    writeStart(start);
}

SessionRecorder::~SessionRecorder() {
    finish();
}

bool SessionRecorder::finish() {
    if (!file_) return !failed_;
    check(std::fflush(file_) == 0);
    // A device or a FIFO cannot be synced, and that loses nothing.
    check(fsync(fileno(file_)) == 0 || errno == EINVAL || errno == EROFS);
    check(std::fclose(file_) == 0);
    file_ = nullptr;
    return !failed_;
}

void SessionRecorder::check(bool written) {
    if (written || failed_) return;
    failed_ = true;
    Log::error("record: cannot write " + path_ + ": " + std::strerror(errno));
}

void SessionRecorder::writeStart(const RecordStart& s) {
    writeLine("# A session of Pavo: pavo --headless --script THIS_FILE plays it again.");
    writeLine("seed " + std::to_string(s.seed));
    writeLine("screen " + std::to_string(s.width) + "x" + std::to_string(s.height));
    if (!s.language.empty()) writeLine("lang " + s.language);
    if (s.year > 0) writeLine("year " + std::to_string(s.year));
    if (s.skipIntro) writeLine("skip-intro");
    if (s.videoWaits) writeLine("video wait");
    if (s.smooth) writeLine("smooth");
    if (s.noQuit) writeLine("noquit");
    if (s.developer) writeLine("developer");
}

void SessionRecorder::beginFrame(Scene& scene, float step, const Input& input) {
    if (step != step_) stepLine_ = "step " + floatText(step);
    step_ = step;
    parts_ = std::move(notes_);
    notes_.clear();
    if (scene.screenWidth() != width_ || scene.screenHeight() != height_) {
        width_ = scene.screenWidth();
        height_ = scene.screenHeight();
        parts_.push_back("size " + std::to_string(width_) + "x" + std::to_string(height_));
    }
    pointerParts(input);
    for (const std::string& k : input.keysPressed)
        parts_.push_back("key " + k);
    if (input.orientation != last_.orientation)
        parts_.push_back("orient " + orientationText(input.orientation));
    last_ = input;
}

// The pointer as the script moves it: a press where it went down, a move where it went,
// a release once it is up (the move first when it went up somewhere else).
void SessionRecorder::pointerParts(const Input& input) {
    const bool moved = input.pointer.x != last_.pointer.x || input.pointer.y != last_.pointer.y;
    if (!moved && input.pointerDown == last_.pointerDown) return;
    const std::string at = screenPoint(input.pointer);
    if (input.pointerDown && !last_.pointerDown)
        parts_.push_back("press " + at);
    else if (moved)
        parts_.push_back("move " + at);
    if (!input.pointerDown && last_.pointerDown) parts_.push_back("release");
}

void SessionRecorder::note(std::string command) {
    notes_.push_back(std::move(command));
}

void SessionRecorder::typed(const std::string& before, const std::string& after) {
    std::string kept = before;
    while (after.compare(0, kept.size(), kept) != 0) {
        kept = sansDernierCaractere(kept);
        notes_.push_back("erase");
    }
    if (after.size() > kept.size()) notes_.push_back("type " + quoted(after.substr(kept.size())));
}

void SessionRecorder::clockRead(const LocalTime& reading) {
    device_.push_back("clock " + localTimeText(reading));
}

void SessionRecorder::videoEnded() {
    device_.push_back("video end");
}

void SessionRecorder::videoRefused() {
    device_.push_back("video refuse");
}

void SessionRecorder::endFrame() {
    for (std::string& d : device_)
        parts_.push_back(std::move(d));
    device_.clear();
    if (!stepLine_.empty()) {
        idle_ = 0;
        writeLine(stepLine_);
        stepLine_.clear();
    }
    if (parts_.empty()) {
        writeIdle();
    } else {
        idle_ = 0;
        std::string line;
        for (const std::string& p : parts_)
            line += (line.empty() ? "" : "; ") + p;
        writeLine(line);
        parts_.clear();
    }
    syncEverySecond();
}

void SessionRecorder::quietFrames(long n) {
    if (n <= 0) return;
    writeIdle(n);
    syncEverySecond();
}

void SessionRecorder::writeLine(const std::string& line) {
    if (!file_) return;
    check(std::fputs(line.c_str(), file_) >= 0 && std::fputc('\n', file_) != EOF &&
          std::fflush(file_) == 0);
}

// A run of frames without change is one line, written again in place as it grows (its
// count is padded to a fixed width): the record holds every frame up to the last one run.
void SessionRecorder::writeIdle(long frames) {
    if (!file_) return;
    if (idle_ == 0)
        idleAt_ = std::ftell(file_);
    else
        std::fseek(file_, idleAt_, SEEK_SET);
    idle_ += frames;
    check(std::fprintf(file_, "frames %10ld\n", idle_) > 0 && std::fflush(file_) == 0);
}

void SessionRecorder::syncEverySecond() {
    auto now = std::chrono::steady_clock::now();
    if (now - synced_ < std::chrono::seconds(1)) return;
    synced_ = now;
    if (file_) fsync(fileno(file_));
}

bool RecordedVideoPlayer::play(const std::string& path) {
    const bool played = player_.play(path);
    if (!played) recorder_.videoRefused();
    watching_ = played;
    return played;
}

bool RecordedVideoPlayer::playing() const {
    const bool now = player_.playing();
    if (watching_ && !now) {
        watching_ = false;
        recorder_.videoEnded();
    }
    return now;
}

void RecordedVideoPlayer::stop() {
    watching_ = false;
    player_.stop();
}

LocalTime RecordedCalendar::now() const {
    LocalTime reading = calendar_.now();
    recorder_.clockRead(reading);
    return reading;
}

} // namespace pavo
