#pragma once
// Where a symbol strip is drawn between two animation ticks. The tick alone decides where each
// strip stands; this only fills the time between: a strip glides from where the previous tick
// put it to where the last tick put it, reaching that place as the next tick is due, so every
// picture at a tick instant is the tick's own. A strip that has come to rest overshoots by a
// few pixels and swings back over the next two ticks, and a fast strip is drawn with a light
// blur. Both vanish at every tick instant, and reduced motion leaves them out.
//
// Tops are in logical pixels (0, -18, ... -252 for the eight cells of 36 pixels); strips only
// ever move up, so a step from the last cell back to the first is drawn as the step up that it
// is on the circular strip.

#include <QtGlobal>
#include <array>

namespace zorbix {

class ReelMotion {
public:
    static constexpr int kStrips = 9;
    static constexpr double kOvershoot = 4.0;  // pixels past the rest, then back
    static constexpr double kSwingBack = 1.5;  // pixels before the rest on the second tick

    struct Frame {
        double top = 0;   // in (-period, 0]: the strip repeats every period pixels
        double blur = 0;  // 0 sharp .. 1 the lightest blur a full-speed strip gets
    };

    // `period`: the strip's height of eight cells; `step`: what a strip moves in one tick at
    // full speed (half a cell).
    ReelMotion(double period, double step) : m_period(period), m_step(step) {}

    void setTickInterval(int ms) { m_tickMs = ms > 0 ? ms : 1; }
    int tickInterval() const { return m_tickMs; }
    void setReducedMotion(bool on) { m_reduced = on; }
    bool reducedMotion() const { return m_reduced; }

    // A tick begins at `now`: each strip starts from where the last tick put it.
    void beginTick(qint64 now);
    // Where strip 0..8 stands after the current tick. `snap` places it there at once, for a
    // placement that is no animation step (start-up).
    void place(int strip, int top, bool snap);

    Frame frame(int strip, qint64 now) const;
    // True while some strip still glides or settles; false once every picture is the tick's.
    bool active() const;

private:
    struct Strip {
        int from = 0;
        int to = 0;
        // Ticks begun since the strip came to rest; kSettled: at rest and settled.
        int restTicks = kSettled;
    };
    static constexpr int kSettled = 2;

    double forward(const Strip& s) const;
    double wrap(double top) const;

    double m_period;
    double m_step;
    int m_tickMs = 60;
    bool m_reduced = false;
    qint64 m_tickAt = 0;
    std::array<Strip, kStrips> m_strips{};
};

}  // namespace zorbix
