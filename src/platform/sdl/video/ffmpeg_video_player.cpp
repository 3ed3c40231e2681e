#include "platform/sdl/video/ffmpeg_video_player.h"

#include <SDL.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstdint>

namespace pavo {

namespace {

void (*videoWarning)(const std::string&) = nullptr;

void warn(const std::string& line) {
    if (videoWarning) videoWarning(line);
}

constexpr int kMaxSide = 8192; // pixels; larger videos are refused
constexpr int kMinSide = 16;   // pixels; smaller ones are no picture worth showing
// The scaler writes its rows in whole blocks of up to this many bytes, so a row of exactly
// w·4 bytes, and a buffer of exactly w·h·4, are overrun on small pictures.
constexpr int kScalerAlign = 64;
constexpr double kFallbackRate = 25.0; // frames per second when the file does not say

std::string errorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// Keeps the reason of a failure for the caller's log line.
bool fail(std::string& why, std::string reason) {
    why = std::move(reason);
    return false;
}

// Reads one video stream frame by frame, each converted to RGBA.
class Decoder {
public:
    Decoder() = default;
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    /// Opens `path`; on failure `why` says what went wrong.
    bool open(const std::string& path, std::string& why);
    /// Decodes the next frame; false at the end, or on an error (then `why` is set).
    bool next(std::string& why);

    int width() const { return codec_->width; }
    int height() const { return codec_->height; }
    double framesPerSecond() const { return rate_; }
    /// When the current frame is due, in seconds from the start.
    double seconds() const { return seconds_; }
    /// The current picture's RGBA rows, `stride()` bytes apart.
    const unsigned char* rgba() const { return rgba_.data(); }
    int stride() const { return stride_; }
    /// The current picture's rows packed, width × 4 bytes each.
    std::vector<unsigned char> packedRgba() const;

private:
    bool openCodec(std::string& why);
    bool feed(std::string& why);
    bool convert(std::string& why);

    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVPacket* packet_ = nullptr;
    AVFrame* frame_ = nullptr;
    SwsContext* sws_ = nullptr;
    int stream_ = -1;
    bool draining_ = false;
    double rate_ = kFallbackRate;
    double seconds_ = -1;
    std::int64_t startPts_ = 0;
    std::vector<unsigned char> rgba_;
    int stride_ = 0;
};

Decoder::~Decoder() {
    sws_freeContext(sws_);
    av_frame_free(&frame_);
    av_packet_free(&packet_);
    avcodec_free_context(&codec_);
    avformat_close_input(&format_);
}

bool Decoder::open(const std::string& path, std::string& why) {
    // Our own log line says why a file cannot play; FFmpeg's notes would only repeat it.
    av_log_set_level(AV_LOG_FATAL);
    // Local files only: a name FFmpeg would read as an address ("http:", "subfile,...:"),
    // or a playlist inside a file that points to one, is refused rather than fetched.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    int r = avformat_open_input(&format_, path.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (r < 0) return fail(why, errorText(r));
    if ((r = avformat_find_stream_info(format_, nullptr)) < 0) return fail(why, errorText(r));
    stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (stream_ < 0) return fail(why, "no video stream");
    return openCodec(why);
}

bool Decoder::openCodec(std::string& why) {
    AVStream* stream = format_->streams[stream_];
    const AVCodec* decoder = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!decoder) return fail(why, "no decoder for its codec");
    codec_ = avcodec_alloc_context3(decoder);
    packet_ = av_packet_alloc();
    frame_ = av_frame_alloc();
    if (!codec_ || !packet_ || !frame_) return fail(why, "out of memory");
    int r = avcodec_parameters_to_context(codec_, stream->codecpar);
    if (r >= 0) r = avcodec_open2(codec_, decoder, nullptr);
    if (r < 0) return fail(why, errorText(r));
    if (codec_->width <= 0 || codec_->height <= 0 || codec_->width > kMaxSide ||
        codec_->height > kMaxSide)
        return fail(why, "impossible picture size");
    if (codec_->width < kMinSide || codec_->height < kMinSide)
        return fail(why, "picture too small (" + std::to_string(codec_->width) + "x" +
                             std::to_string(codec_->height) + ")");
    AVRational rate = av_guess_frame_rate(format_, stream, nullptr);
    if (rate.num > 0 && rate.den > 0) rate_ = av_q2d(rate);
    if (stream->start_time != AV_NOPTS_VALUE) startPts_ = stream->start_time;
    return true;
}

// Hands the decoder its next packet of our stream, or the end-of-stream marker.
bool Decoder::feed(std::string& why) {
    int r = av_read_frame(format_, packet_);
    if (r < 0) {
        draining_ = true;
        avcodec_send_packet(codec_, nullptr);
        return true;
    }
    if (packet_->stream_index == stream_) r = avcodec_send_packet(codec_, packet_);
    av_packet_unref(packet_);
    // A damaged packet costs one picture, not the rest of the video.
    if (r < 0 && r != AVERROR_INVALIDDATA) return fail(why, errorText(r));
    return true;
}

bool Decoder::next(std::string& why) {
    for (;;) {
        int r = avcodec_receive_frame(codec_, frame_);
        if (r == 0) return convert(why);
        if (r == AVERROR_EOF || (r == AVERROR(EAGAIN) && draining_)) return false;
        if (r != AVERROR(EAGAIN)) return fail(why, errorText(r));
        if (!feed(why)) return false;
    }
}

bool Decoder::convert(std::string& why) {
    const int w = frame_->width, h = frame_->height;
    if (w != codec_->width || h != codec_->height) return fail(why, "picture size changes");
    sws_ = sws_getCachedContext(sws_, w, h, AVPixelFormat(frame_->format), w, h, AV_PIX_FMT_RGBA,
                                SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!sws_) return fail(why, "cannot convert its pixel format");
    // Rows as long as the scaler's blocks, and one block to spare after the last.
    stride_ = FFALIGN(w * 4, kScalerAlign);
    rgba_.resize(std::size_t(stride_) * std::size_t(h) + kScalerAlign);
    std::uint8_t* planes[4] = {rgba_.data(), nullptr, nullptr, nullptr};
    int strides[4] = {stride_, 0, 0, 0};
    sws_scale(sws_, frame_->data, frame_->linesize, 0, h, planes, strides);
    const std::int64_t pts = frame_->best_effort_timestamp;
    const AVRational base = format_->streams[stream_]->time_base;
    // Frames without a time stamp follow the previous one at the file's rate.
    seconds_ =
        pts == AV_NOPTS_VALUE ? seconds_ + 1.0 / rate_ : double(pts - startPts_) * av_q2d(base);
    av_frame_unref(frame_);
    return true;
}

std::vector<unsigned char> Decoder::packedRgba() const {
    const std::size_t row = std::size_t(width()) * 4;
    std::vector<unsigned char> out(row * std::size_t(height()));
    for (int y = 0; y < height(); ++y)
        std::copy_n(rgba_.data() + std::size_t(y) * std::size_t(stride_), row,
                    out.data() + row * std::size_t(y));
    return out;
}

// The window's renderer, switched to drawing straight onto the window for each picture and
// put back as it was right after, since the scene draws with the same renderer (into an
// off-screen target) between two pictures.
class Screen {
public:
    explicit Screen(SDL_Window* window);
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    /// Takes an RGBA picture, rows `stride` bytes apart, as the one to show.
    bool upload(const unsigned char* rgba, int w, int h, int stride);
    /// Shows the picture taken last (white before the first) letterboxed over white.
    void draw();

private:
    SDL_Rect letterbox() const;

    SDL_Renderer* renderer_ = nullptr;
    bool ownRenderer_ = false;
    SDL_Texture* picture_ = nullptr;
    int pictureW_ = 0, pictureH_ = 0;
};

Screen::Screen(SDL_Window* window) {
    renderer_ = SDL_GetRenderer(window);
    if (!renderer_) {
        renderer_ = SDL_CreateRenderer(window, -1, 0);
        ownRenderer_ = renderer_ != nullptr;
    }
}

Screen::~Screen() {
    if (picture_) SDL_DestroyTexture(picture_);
    if (ownRenderer_) SDL_DestroyRenderer(renderer_);
}

SDL_Rect Screen::letterbox() const {
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    const double scale = std::min(double(outW) / pictureW_, double(outH) / pictureH_);
    const int drawnW = int(pictureW_ * scale + 0.5), drawnH = int(pictureH_ * scale + 0.5);
    return {(outW - drawnW) / 2, (outH - drawnH) / 2, drawnW, drawnH};
}

bool Screen::upload(const unsigned char* rgba, int w, int h, int stride) {
    if (!picture_) {
        picture_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
        pictureW_ = w;
        pictureH_ = h;
    }
    return picture_ && SDL_UpdateTexture(picture_, nullptr, rgba, stride) == 0;
}

void Screen::draw() {
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    int logicalW = 0, logicalH = 0;
    SDL_RenderGetLogicalSize(renderer_, &logicalW, &logicalH);
    Uint8 colour[4] = {};
    SDL_GetRenderDrawColor(renderer_, &colour[0], &colour[1], &colour[2], &colour[3]);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
    SDL_RenderClear(renderer_);
    if (picture_) {
        const SDL_Rect place = letterbox();
        SDL_RenderCopy(renderer_, picture_, nullptr, &place);
    }
    SDL_RenderPresent(renderer_);
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetLogicalSize(renderer_, logicalW, logicalH);
    SDL_SetRenderDrawColor(renderer_, colour[0], colour[1], colour[2], colour[3]);
}

bool refuse(const std::string& path, const std::string& why) {
    warn("video: cannot play \"" + path + "\": " + why);
    return false;
}

} // namespace

// The video being played: its decoder, holding the next picture until it is due, and the
// screen it goes to.
struct FfmpegVideoPlayer::Playback {
    explicit Playback(SDL_Window* window) : screen(window) {}
    Decoder decoder;
    Screen screen;
    std::string path;
    Uint64 start = 0;     ///< SDL ticks at the first picture
    bool waiting = false; ///< the decoder holds a picture not shown yet
    double endsAt = -1;   ///< seconds: when the last picture has had its time; -1 till known
};

FfmpegVideoPlayer::FfmpegVideoPlayer(SDL_Window* window) : window_(window) {}

FfmpegVideoPlayer::~FfmpegVideoPlayer() = default;

bool FfmpegVideoPlayer::play(const std::string& path) {
    stop();
    if (!window_) return refuse(path, "no window");
    auto p = std::make_unique<Playback>(window_);
    std::string why;
    if (!p->decoder.open(path, why)) return refuse(path, why);
    if (!p->screen.ok()) return refuse(path, SDL_GetError());
    if (!p->decoder.next(why)) return refuse(path, why.empty() ? "no picture in it" : why);
    p->path = path;
    p->waiting = true;
    p->start = SDL_GetTicks64();
    playback_ = std::move(p);
    return true;
}

double FfmpegVideoPlayer::elapsed() const {
    return playback_ ? double(SDL_GetTicks64() - playback_->start) / 1000.0 : 0;
}

bool FfmpegVideoPlayer::playing() const {
    return playback_ && (playback_->endsAt < 0 || elapsed() < playback_->endsAt);
}

void FfmpegVideoPlayer::stop() {
    playback_.reset();
}

bool FfmpegVideoPlayer::present() {
    if (!playback_) return false;
    Playback& p = *playback_;
    const double now = elapsed();
    std::string why;
    // Every picture due by now goes up, so a slow frame skips pictures rather than letting
    // the video fall behind its clock; only the last of them is seen.
    while (p.waiting && p.decoder.seconds() <= now) {
        if (!p.screen.upload(p.decoder.rgba(), p.decoder.width(), p.decoder.height(),
                             p.decoder.stride())) {
            refuse(p.path, SDL_GetError());
            stop();
            return false;
        }
        const double shown = p.decoder.seconds();
        p.waiting = p.decoder.next(why);
        if (p.waiting) continue;
        if (!why.empty()) warn("video: \"" + p.path + "\" stopped early: " + why);
        // The last picture stays up for its own duration.
        p.endsAt = shown + 1.0 / p.decoder.framesPerSecond();
    }
    if (!playing()) {
        stop();
        return false;
    }
    p.screen.draw();
    return true;
}

std::optional<VideoProbe> FfmpegVideoPlayer::probe(const std::string& path) {
    Decoder decoder;
    std::string why;
    if (!decoder.open(path, why)) {
        refuse(path, why);
        return std::nullopt;
    }
    VideoProbe result;
    result.width = decoder.width();
    result.height = decoder.height();
    result.framesPerSecond = decoder.framesPerSecond();
    while (decoder.next(why))
        if (result.frames++ == 0) result.firstFrame = decoder.packedRgba();
    if (result.frames > 0) return result;
    refuse(path, why.empty() ? "no picture in it" : why);
    return std::nullopt;
}

void setVideoWarning(void (*sink)(const std::string& line)) {
    videoWarning = sink;
}

} // namespace pavo
