/*
 * Interpolates strip positions between ticks from two whole-pixel tops per strip and the time
 * since the tick began. beginTick() must come before the tick's place() calls, since it turns the
 * old target into the new start. frame() then changes no state, so it can be asked at any moment.
 */
#include "ui/cabinet/reel_motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorbix {

void ReelMotion::beginTick(qint64 now) {
    m_tickAt = now;
    for (Strip& s : m_strips) {
        const bool moved = s.from != s.to;
        s.from = s.to;
        // A strip that moved last tick counts as resting from 0 (overshoot), then 1 (swing back),
        // then 2 (settled); a new place() overrides this with a glide.
        if (moved) {
            s.restTicks = 0;
        } else if (s.restTicks < kSettled) {
            ++s.restTicks;
        }
    }
}

void ReelMotion::place(int strip, int top, bool snap) {
    if (strip < 0 || strip >= kStrips) return;
    Strip& s = m_strips[std::size_t(strip)];
    s.to = top;
    if (snap) {
        s.from = top;
        s.restTicks = kSettled;
    }
}

// With a period of 288, -252 to 0 gives 252, then -36: one cell up.
double ReelMotion::forward(const Strip& s) const {
    // The way up from `from` to `to` on the circular strip, never a step down.
    double d = double(s.to - s.from);
    while (d > 0) d -= m_period;
    while (d <= -m_period) d += m_period;
    return d;
}

double ReelMotion::wrap(double top) const {
    double t = std::fmod(top, m_period);
    if (t > 0) t -= m_period;
    if (t <= -m_period) t += m_period;
    return t;
}

ReelMotion::Frame ReelMotion::frame(int strip, qint64 now) const {
    Frame f;
    if (strip < 0 || strip >= kStrips) return f;
    const Strip& s = m_strips[std::size_t(strip)];
    // A late tick leaves the strip waiting at its target.
    const double t = std::clamp(double(now - m_tickAt) / double(m_tickMs), 0.0, 1.0);
    // Zero at both tick instants, largest half-way between them.
    const double swell = std::sin(std::numbers::pi * t);
    if (s.from != s.to) {
        const double d = forward(s);
        f.top = wrap(double(s.from) + d * t);
        if (!m_reduced) f.blur = std::clamp(swell * std::abs(d) / m_step, 0.0, 1.0);
        // Sine of pi is not exactly zero in floating point.
        if (f.blur < 1e-3) f.blur = 0;
        return f;
    }
    double offset = 0;
    if (!m_reduced && s.restTicks == 0) offset = -kOvershoot * swell;  // on up, past the rest
    if (!m_reduced && s.restTicks == 1) offset = kSwingBack * swell;   // and a little back
    if (std::abs(offset) < 1e-6) offset = 0;
    f.top = wrap(double(s.to) + offset);
    return f;
}

bool ReelMotion::active() const {
    return std::any_of(m_strips.begin(), m_strips.end(), [this](const Strip& s) {
        return s.from != s.to || (!m_reduced && s.restTicks < kSettled);
    });
}

}  // namespace zorbix
