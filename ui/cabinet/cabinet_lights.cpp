/*
 * Draws rows of chasing lamps as an overlay on the client widget. The caller picks a show with
 * setShow and moves the chase on with setStep; both store the value and ask for a repaint.
 * paintEvent then works out each lamp from the show, the step and its index in its row, so no lamp
 * keeps state.
 */
#include "ui/cabinet/cabinet_lights.h"

#include <QPainter>
#include <QRadialGradient>

#include "layout/slots_layout.h"

namespace zorbix {

namespace L = slots_layout;

namespace {

void paintLamp(QPainter& p, QPointF centre, double radius, QColor colour, bool on) {
    if (!on) {
        // A lamp that is off between lit ones: dimmed, so the chase reads.
        p.setBrush(QColor(0, 0, 0, 120));
        p.drawEllipse(centre, radius + 0.6, radius + 0.6);
        return;
    }
    // The white core ends at a quarter of the reach, 0.9 of the radius: a radius of 2 gives a core
    // of 1.8 and a glow out to 7.2.
    const double reach = radius * 3.6;
    QRadialGradient glow(centre, reach);
    QColor halo = colour;
    halo.setAlpha(200);
    glow.setColorAt(0, Qt::white);
    glow.setColorAt(0.25, Qt::white);
    glow.setColorAt(0.4, halo);
    glow.setColorAt(1, Qt::transparent);
    p.setBrush(glow);
    p.drawEllipse(centre, reach, reach);
}

}  // namespace

CabinetLights::CabinetLights(QWidget* client) : QWidget(client) {
    setObjectName("CabinetLights");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(client->rect());
    hide();
}

bool CabinetLights::lit(LightShow show, int index, int step) {
    // A negative remainder stays negative in C++, so the cycle is added once more: index 1 at step
    // 3 gives -2, then phase 2, a dark lamp.
    const int phase = ((index - step) % kCycle + kCycle) % kCycle;
    switch (show) {
        case LightShow::Off:
            return false;
        case LightShow::BigWin:
            return phase == 0;
        case LightShow::Jackpot:
            return phase < 2;
    }
    return false;
}

void CabinetLights::setShow(LightShow show) {
    m_show = show;
    setVisible(show != LightShow::Off);
    // isHidden reads the widget's own flag, so the overlay is raised even while the client is not
    // on screen yet.
    if (!isHidden()) raise();
    update();
}

void CabinetLights::setStep(int step) {
    if (step == m_step) return;
    m_step = step;
    update();
}

void CabinetLights::paintEvent(QPaintEvent*) {
    if (m_show == LightShow::Off) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const bool jackpot = m_show == LightShow::Jackpot;
    const auto row = [&](const L::LampRow& lamps) {
        for (int i = 0; i < lamps.count; ++i) {
            const QColor colour = jackpot && i % 2 ? QColor(255, 60, 40) : QColor(255, 220, 70);
            paintLamp(p, QPointF(lamps.x + i * lamps.dx, lamps.y + i * lamps.dy), lamps.radius,
                      colour, lit(m_show, i, m_step));
        }
    };
    row(L::kMarqueeLamps);
    row(L::kLeftTrimLamps);
    row(L::kRightTrimLamps);
    if (jackpot) {
        row(L::kSignTopLamps);
        row(L::kSignBottomLamps);
    }
}

}  // namespace zorbix
