#pragma once
// A stand-in for the game logic until the engine is wired in: a click on the knob spins the
// strips and stops them reel by reel on random symbols. It scores nothing and moves no money.

#include <QObject>
#include <array>

namespace zorbix {

class SlotsView;
class SoundBank;
class SlotsWindow;

class DemoSpin : public QObject {
    Q_OBJECT
public:
    DemoSpin(SlotsWindow& window, SoundBank& sounds);

private:
    void pull();
    void tick();

    SlotsView& m_view;
    SoundBank& m_sounds;
    std::array<int, 9> m_stops{};
    int m_tick = 0;
    bool m_running = false;
};

}  // namespace zorbix
