/*
 * Shrinks an RGBA picture by area averaging. Each axis first becomes a table of weighted source
 * ranges; every output row then gathers its source rows into one row of float sums. Dividing those
 * by the summed alpha turns them back into plain colours before rounding to bytes.
 */
#include "platform/engine/shrink.h"

#include <algorithm>
#include <cmath>

namespace pavo {

namespace {

// The source pixels one output pixel covers along one side, with how much of each.
struct Span {
    int first = 0;
    std::vector<float> weights; ///< summing to 1
};

// Needs 0 < out <= in. Shrinking 5 to 2 gives a step of 2.5: the first span starts at 0 with
// weights 0.4, 0.4, 0.2, the second at 2 with 0.2, 0.4, 0.4, so both share pixel 2.
std::vector<Span> spans(int in, int out) {
    std::vector<Span> result(std::size_t(std::max(out, 0)));
    const double step = double(in) / out;
    for (int i = 0; i < out; ++i) {
        const double a = i * step, b = std::min(double(in), (i + 1) * step);
        Span& s = result[std::size_t(i)];
        s.first = int(std::floor(a));
        for (int k = s.first; k < in && k < b; ++k) {
            const double cover = std::min(b, k + 1.0) - std::max(a, double(k));
            s.weights.push_back(float(cover / (b - a)));
        }
    }
    return result;
}

} // namespace

std::vector<unsigned char> shrinkRgba(const std::vector<unsigned char>& rgba, int w, int h,
                                      int outW, int outH) {
    // The upper bound is raised to at least 1 because std::clamp is undefined when it lies below
    // the lower one; a zero or negative w then reaches the check below.
    outW = std::clamp(outW, 1, std::max(w, 1));
    outH = std::clamp(outH, 1, std::max(h, 1));
    if (w <= 0 || h <= 0 || rgba.size() != std::size_t(w) * std::size_t(h) * 4) return {};
    if (outW == w && outH == h) return rgba;
    // Premultiplied by alpha; each output row sums the source rows it covers, each made
    // smaller across first, so that only one row of sums is ever held.
    const std::vector<Span> across = spans(w, outW), down = spans(h, outH);
    std::vector<float> sums(std::size_t(outW) * 4);
    std::vector<unsigned char> out(std::size_t(outW) * std::size_t(outH) * 4);
    for (int y = 0; y < outH; ++y) {
        std::fill(sums.begin(), sums.end(), 0.f);
        const Span& rows = down[std::size_t(y)];
        for (std::size_t r = 0; r < rows.weights.size(); ++r) {
            const unsigned char* row = &rgba[(rows.first + r) * std::size_t(w) * 4];
            for (int x = 0; x < outW; ++x) {
                const Span& s = across[std::size_t(x)];
                float* sum = &sums[std::size_t(x) * 4];
                for (std::size_t k = 0; k < s.weights.size(); ++k) {
                    const unsigned char* p = &row[(s.first + k) * 4];
                    // Half an opaque red pixel and half a clear one add a = 127.5 and 0: red comes
                    // back as 255 and alpha rounds to 128.
                    const float a = p[3] * s.weights[k] * rows.weights[r];
                    sum[0] += p[0] * a, sum[1] += p[1] * a, sum[2] += p[2] * a, sum[3] += a;
                }
            }
        }
        for (int x = 0; x < outW; ++x) {
            const float* sum = &sums[std::size_t(x) * 4];
            unsigned char* o = &out[(std::size_t(y) * outW + x) * 4];
            // A zero sum means that only clear pixels were covered; the colour is then set to 0
            // instead of dividing by zero.
            const float alpha = sum[3];
            for (int c = 0; c < 3; ++c)
                o[c] = alpha > 0
                           ? (unsigned char)std::lround(std::clamp(sum[c] / alpha, 0.f, 255.f))
                           : 0;
            o[3] = (unsigned char)std::lround(std::clamp(alpha, 0.f, 255.f));
        }
    }
    return out;
}

} // namespace pavo
