#pragma once

#include <cmath>

#include "platform/engine/math.h"

namespace pavo {

// Easing curves: each maps the time fraction t in [0, 1] to the progress fraction, 0 at
// t = 0 and exactly 1 at t = 1, so that a tween's last frame lands on its target.

/// Constant speed.
inline float easeLinear(float t) {
    return t;
}
/// Slow start, quadratic.
inline float easeInQuad(float t) {
    return t * t;
}
/// Slow end, quadratic.
inline float easeOutQuad(float t) {
    return 1 - (1 - t) * (1 - t);
}
/// Slow start and end, quadratic.
inline float easeInOutQuad(float t) {
    return t < 0.5f ? 2 * t * t : 1 - (-2 * t + 2) * (-2 * t + 2) / 2;
}
/// Slow start, cubic.
inline float easeInCubic(float t) {
    return t * t * t;
}
/// Slow end, cubic.
inline float easeOutCubic(float t) {
    return 1 - std::pow(1 - t, 3.f);
}
/// Slow start and end, cubic.
inline float easeInOutCubic(float t) {
    return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
}
/// Slow start along a quarter sine.
inline float easeInSine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
/// Slow end along a quarter sine.
inline float easeOutSine(float t) {
    return std::sin(t * kPi / 2);
}
/// Slow start and end along a half sine.
inline float easeInOutSine(float t) {
    return -(std::cos(kPi * t) - 1) / 2;
}
/// Very slow start, exponential.
inline float easeInExpo(float t) {
    return t <= 0 ? 0 : std::pow(2.f, 10 * t - 10);
}
/// Fast start, long soft landing: the tweens' default.
inline float easeOutExpo(float t) {
    return t >= 1 ? 1 : 1 - std::pow(2.f, -10 * t);
}
/// Very slow start and end, exponential.
inline float easeInOutExpo(float t) {
    return t <= 0     ? 0
           : t >= 1   ? 1
           : t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2
                      : (2 - std::pow(2.f, -20 * t + 10)) / 2;
}
/// Overshoots by about 10 % and settles back.
inline float easeOutBack(float t) {
    return 1 + 2.70158f * std::pow(t - 1, 3.f) + 1.70158f * std::pow(t - 1, 2.f);
}
/// Overshoots and wobbles around the target with a decaying amplitude.
inline float easeOutElastic(float t) {
    return t <= 0   ? 0
           : t >= 1 ? 1
                    : std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * 2 * kPi / 3) + 1;
}
/// Lands with three shrinking bounces.
inline float easeOutBounce(float t) {
    return t < 1 / 2.75f      ? 7.5625f * t * t
           : t < 2 / 2.75f    ? 7.5625f * (t - 1.5f / 2.75f) * (t - 1.5f / 2.75f) + 0.75f
           : t < 2.5f / 2.75f ? 7.5625f * (t - 2.25f / 2.75f) * (t - 2.25f / 2.75f) + 0.9375f
                              : 7.5625f * (t - 2.625f / 2.75f) * (t - 2.625f / 2.75f) + 0.984375f;
}
/// A springy arrival: overshoots a few times, the swings shrinking to nothing at t = 1.
inline float easeSpring(float t) {
    return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) *
           (1 + 1.2f * (1 - t));
}

/// The easing curves a tween can name.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    OutBack,
    OutElastic,
    OutBounce,
    Spring,
};

/// The progress fraction of curve `e` at time fraction `t`, t clamped to [0, 1].
inline float ease(Ease e, float t) {
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    switch (e) {
    case Ease::Linear:
        return easeLinear(t);
    case Ease::InQuad:
        return easeInQuad(t);
    case Ease::OutQuad:
        return easeOutQuad(t);
    case Ease::InOutQuad:
        return easeInOutQuad(t);
    case Ease::InCubic:
        return easeInCubic(t);
    case Ease::OutCubic:
        return easeOutCubic(t);
    case Ease::InOutCubic:
        return easeInOutCubic(t);
    case Ease::InSine:
        return easeInSine(t);
    case Ease::OutSine:
        return easeOutSine(t);
    case Ease::InOutSine:
        return easeInOutSine(t);
    case Ease::InExpo:
        return easeInExpo(t);
    case Ease::OutExpo:
        return easeOutExpo(t);
    case Ease::InOutExpo:
        return easeInOutExpo(t);
    case Ease::OutBack:
        return easeOutBack(t);
    case Ease::OutElastic:
        return easeOutElastic(t);
    case Ease::OutBounce:
        return easeOutBounce(t);
    case Ease::Spring:
        return easeSpring(t);
    }
    return t;
}

} // namespace pavo
