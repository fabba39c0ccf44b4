#pragma once
// The cabinet's lamps chasing round the machine after a big win: one lamp in four lit, the lit
// ones moving on by one lamp every chase step. A jackpot lights the jackpot sign's lamps as
// well, two in four in gold and red. A lamp lights again three steps after it last lit at the
// soonest, so none flashes faster than three times a second.

#include <QWidget>

namespace zorbix {

enum class LightShow { Off, BigWin, Jackpot };

class CabinetLights : public QWidget {
public:
    static constexpr int kStepMs = 120;  // one lamp further every step
    static constexpr int kCycle = 4;     // steps before a lamp lights again

    explicit CabinetLights(QWidget* client);

    // Off hides the overlay.
    void setShow(LightShow show);
    LightShow show() const { return m_show; }
    void setStep(int step);
    int step() const { return m_step; }

    // Whether lamp `index` of its row is lit at chase step `step` of `show`.
    static bool lit(LightShow show, int index, int step);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LightShow m_show = LightShow::Off;
    int m_step = 0;
};

}  // namespace zorbix
