// Guards the stand-in spin: driven by ticks alone, it ends with the knob usable, every strip
// on a whole symbol and the lever and wheel-stop sounds requested.

#include "game/demo_spin.h"

#include <QTemporaryDir>
#include <QtTest>

#include "fake_clock.h"
#include "recording_sound_bank.h"
#include "ui/pictures.h"
#include "ui/slots_window.h"

using namespace zorbix;

class DemoSpinTest : public QObject {
    Q_OBJECT
private slots:
    void spinSettlesAfterFortyFourTicks() {
        QTemporaryDir noPictures;
        FakeClock clock;
        RecordingSoundBank sounds;
        SlotsWindow w(clock, Pictures(noPictures.path(), 1.0));
        new DemoSpin(w, sounds);
        auto* knob = w.findChild<QWidget*>("Image33");

        emit w.knobClicked();
        QVERIFY(!knob->isEnabled());
        QVERIFY(!w.findChild<QWidget*>("Image4(0)")->isHidden());
        for (int t = 1; t <= 44; ++t) emit w.animationTick();

        QVERIFY(knob->isEnabled());
        QVERIFY(w.findChild<QWidget*>("Image4(0)")->isHidden());
        for (int k = 1; k <= 9; ++k) {
            const int top = w.stripTop(k);
            QVERIFY2(top <= 0 && top >= -3780 && top % 540 == 0, qPrintable(QString::number(top)));
        }
        using E = RecordingSoundBank::Event;
        const QList<E> expected = {{E::Play, Sound::SlotLever, 1},
                                   {E::Play, Sound::WheelStop, 1},
                                   {E::Play, Sound::WheelStop, 1},
                                   {E::Play, Sound::WheelStop, 1}};
        QCOMPARE(sounds.events(), expected);

        // Later ticks leave the settled machine alone.
        const int before = w.stripTop(5);
        for (int t = 0; t < 20; ++t) emit w.animationTick();
        QCOMPARE(w.stripTop(5), before);
    }
};

QTEST_MAIN(DemoSpinTest)
#include "demo_spin_test.moc"
