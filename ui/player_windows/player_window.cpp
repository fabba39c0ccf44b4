/*
 * Builds the shared window frame and the widgets placed in it from layout data, and settles how a
 * window may close. A derived window's constructor calls the add functions, which convert twips to
 * pixels and make each widget a child of the window, and calls place() once everything is in.
 * Button, Escape and window-manager close all lead to cancelRequested(); the window goes away only
 * after finish() has set m_finishing. The flags m_finishing and m_inOutsideClose carry that
 * decision between finish() and closeEvent().
 */
#include "ui/player_windows/player_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/platform/frames.h"
#include "ui/platform/title_width.h"
#include "ui/platform/window_routines.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/mnemonics.h"

namespace zorbix {

namespace {

// Changes just the two given roles on a copy of the widget's palette, so its other colours stay as
// they were.
void setColours(QWidget* w, QPalette::ColorRole textRole, std::uint32_t text,
                QPalette::ColorRole backRole, std::uint32_t back) {
    QPalette pal = w->palette();
    pal.setColor(textRole, fromBgr(text));
    pal.setColor(backRole, fromBgr(back));
    w->setPalette(pal);
}

}  // namespace

// Password mode does the masking; the style sheet only swaps the mask character, 42 being the
// character code of "*".
void showAsterisks(QLineEdit* edit) {
    edit->setEchoMode(QLineEdit::Password);
    edit->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
}

PlayerWindow::PlayerWindow(const char* name, const QString& caption, int widthTwips,
                           int heightTwips, QWidget* parent, bool closeBox)
    : QWidget(parent, Qt::Window) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    // No minimise or maximise button; the title bar stays so the window can be moved.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // CustomizeWindowHint switches off the default title-bar buttons, so a close button appears
    // only when asked for here.
    if (closeBox) flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    // The window deletes itself once a close is accepted, so whoever opened it must not keep a
    // plain pointer to it beyond that.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(toPixels(widthTwips, heightTwips));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, fromBgr(bgr::kLightGrey));
    setPalette(pal);
    setAutoFillBackground(true);
}

QLabel* PlayerWindow::addLabel(const layout::Widget& w, double points) {
    auto* label = new QLabel(playerModeText(w.text), this);
    label->setObjectName(QString::fromLatin1(w.name));
    label->setGeometry(toPixels(w.rect));
    if (points > 0) label->setFont(sansFont(points));
    label->setAlignment(Qt::AlignCenter);
    // Names and codes from the player file are shown as typed, never as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLineEdit* PlayerWindow::addTextBox(const layout::Widget& w, const QString& name, bool masked,
                                    int maxLength) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(w.name));
    edit->setAccessibleName(name);
    edit->setGeometry(toPixels(w.rect));
    edit->setFont(sansFont(layout::kTextBoxPoints));
    setColours(edit, QPalette::Text, bgr::kBlue, QPalette::Base, bgr::kWhite);
    if (masked) showAsterisks(edit);
    // A maxLength of 0 leaves QLineEdit's own limit in place.
    if (maxLength > 0) edit->setMaxLength(maxLength);
    return edit;
}

QPushButton* PlayerWindow::addButton(const layout::Widget& w) {
    auto* button = new QPushButton(playerModeText(w.text), this);
    button->setObjectName(QString::fromLatin1(w.name));
    button->setGeometry(toPixels(w.rect));
    button->setAutoDefault(false);
    return button;
}

void PlayerWindow::addLine(const layout::Line& line) {
    // A filled strip centred on the design's line, so the line has a name like every widget.
    const QRect from =
        toPixels(TwipsRect{std::min(line.x1, line.x2), std::min(line.y1, line.y2),
                           std::abs(line.x2 - line.x1), std::abs(line.y2 - line.y1)});
    // Half the thickness goes before the line: with a 2-pixel divider half is 1, and a line at y
    // 40 fills pixel rows 39 and 40.
    const int half = layout::kDividerPixels / 2;
    QRect strip =
        from.height() == 0
            ? QRect(from.left(), from.top() - half, from.width(), layout::kDividerPixels)
            : QRect(from.left() - half, from.top(), layout::kDividerPixels, from.height());
    auto* divider = new QWidget(this);
    divider->setObjectName(QString::fromLatin1(line.name));
    divider->setGeometry(strip);
    QPalette pal = divider->palette();
    pal.setColor(QPalette::Window, fromBgr(layout::kDividerBgr));
    divider->setPalette(pal);
    // A plain child widget paints no background by itself; without auto fill the strip would be
    // invisible.
    divider->setAutoFillBackground(true);
}

// Each pass makes one column: caption and value share the same left edge and size and differ in
// their top. The labels belong to the window; the array only points at them.
std::array<QLabel*, 4> PlayerWindow::addSummaryFields(int captionTop, int valueTop) {
    using namespace layout::summary;
    std::array<QLabel*, 4> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        QLabel* caption = addLabel(
            {kCaptionNames[i], {kLefts[i], captionTop, kFieldWidth, kFieldHeight}, kCaptions[i]},
            kPoints);
        setColours(caption, QPalette::WindowText, bgr::kBlue, QPalette::Window, bgr::kLightGrey);
        DrawRaisedFrame(caption);
        // The design text until the window fills in the player's values.
        QLabel* value = addLabel(
            {kValueNames[i], {kLefts[i], valueTop, kFieldWidth, kFieldHeight}, kValueNames[i]},
            kPoints);
        setColours(value, QPalette::WindowText, kValueBgr, QPalette::Window, bgr::kBlack);
        // Labels are transparent unless filled. The caption above needs no fill because its grey
        // is the window's own.
        value->setAutoFillBackground(true);
        DrawSunkenFrame(value);
        values[i] = value;
    }
    return values;
}

void PlayerWindow::place() {
    addButtonMnemonics(this);
    fitTitle(this);
    CenterWindow(this);
    SetTopmost(this, kTopmost);
}

// Sets m_finishing first, so the closeEvent() that close() triggers accepts at once instead of
// asking cancelRequested() again.
void PlayerWindow::finish() {
    m_finishing = true;
    // Inside a window-manager close the pending close event itself is accepted instead.
    if (!m_inOutsideClose) close();
}

// A close from outside first runs cancelRequested(). If that calls finish(), m_finishing is now
// set and this same event is accepted; if it does not, the event is ignored and the window stays
// open.
void PlayerWindow::closeEvent(QCloseEvent* event) {
    if (!m_finishing) {
        m_inOutsideClose = true;
        cancelRequested();
        m_inOutsideClose = false;
    }
    if (!m_finishing) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// The focused child sees a key first, so only an Escape it leaves unhandled arrives here and
// cancels the window.
void PlayerWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        cancelRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace zorbix
