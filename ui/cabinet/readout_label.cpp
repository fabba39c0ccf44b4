/*
 * Renders a text into a pixmap ahead of time and copies that pixmap when the label is painted.
 * prepare() files each picture under its text and a snapshot of the label's look; paintEvent()
 * searches for the current pair and falls back to QLabel without a match. A changed look needs no
 * invalidation: older pictures stop matching and are pushed out by later ones.
 */
#include "ui/cabinet/readout_label.h"

#include <QPainter>
#include <cmath>

#include "ui/widgets/zoom_frame.h"

namespace zorbix {

ReadoutLabel::Look ReadoutLabel::look() const {
    return Look{size(),
                surfaceRatio(this),
                isEnabled(),
                palette().cacheKey(),
                int(palette().currentColorGroup()),
                font().key()};
}

// The pointer leads into m_prepared, so it holds only until prepare() next changes the list.
const ReadoutLabel::Prepared* ReadoutLabel::find(const QString& text) const {
    const Look now = look();
    for (const Prepared& p : m_prepared)
        if (p.text == text && p.look == now) return &p;
    return nullptr;
}

void ReadoutLabel::prepare(const QString& text) {
    // At a fractional scale the label's glyphs fall on other sub-pixel places in the window
    // than in a picture of its own: there it is always drawn in place.
    const Look now = look();
    if (!autoFillBackground() || now.size.isEmpty() || now.ratio != std::floor(now.ratio) ||
        find(text))
        return;
    // A twin with the same look, outside the window, draws the text the way this label will.
    QLabel twin;
    twin.setAttribute(Qt::WA_DontShowOnScreen);
    QPalette colours = palette();
    // The twin is in no active window and could pick another colour group, so the label's current
    // brushes go into all three.
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = QPalette::ColorRole(role);
        const QBrush shown = colours.brush(colours.currentColorGroup(), r);
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            colours.setBrush(group, r, shown);
    }
    twin.setPalette(colours);
    twin.setFont(font());
    twin.setAutoFillBackground(autoFillBackground());
    twin.setFrameStyle(frameStyle());
    twin.setLineWidth(lineWidth());
    twin.setMidLineWidth(midLineWidth());
    twin.setAlignment(alignment());
    twin.setIndent(indent());
    twin.setMargin(margin());
    twin.setContentsMargins(contentsMargins());
    twin.setTextFormat(textFormat());
    twin.setWordWrap(wordWrap());
    twin.setEnabled(isEnabled());
    twin.resize(now.size);
    twin.setText(text);
    // Sized in device pixels: a 100 by 20 label at ratio 2 gets 200 by 40.
    QPixmap picture(now.size * now.ratio);
    picture.setDevicePixelRatio(now.ratio);
    picture.fill(Qt::transparent);
    twin.render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    if (m_prepared.size() >= kKept) m_prepared.removeFirst();
    m_prepared.append(Prepared{text, now, picture});
}

bool ReadoutLabel::showsPrepared() const { return find(text()) != nullptr; }

void ReadoutLabel::paintEvent(QPaintEvent* event) {
    const Prepared* prepared = find(text());
    if (!prepared) return QLabel::paintEvent(event);
    QPainter p(this);
    // Replaces the pixels beneath instead of blending with them.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawPixmap(QPoint(0, 0), prepared->picture);
}

}  // namespace zorbix
