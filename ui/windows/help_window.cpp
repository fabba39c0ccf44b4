/*
 * Lays out a fixed-size dialog from measures in twips, loads the shared help string into a text
 * box and then applies the platform's window routines. The dialog deletes itself on closing, so it
 * must be created with new, and a plain pointer to it dangles afterwards.
 */
#include "ui/windows/help_window.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/platform/frames.h"
#include "ui/platform/window_routines.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/mnemonics.h"
#include "ui/widgets/twips.h"

namespace zorbix {

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("Help");
    setWindowTitle(tr("Zorbix Slots - Help"));
    // Fixed single border, no control menu or minimise button; the title bar stays for moving.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(toPixels(8085, 6015));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, fromBgr(bgr::kLightGrey));
    setPalette(pal);
    setAutoFillBackground(true);

    auto* text = new QPlainTextEdit(this);
    text->setObjectName("Text1");
    text->setGeometry(toPixels(TwipsRect{360, 180, 7395, 5115}));
    // Qt's own frame is off because DrawSunkenFrame() supplies the edge at the end.
    text->setFrameStyle(QFrame::NoFrame);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setFont(sansFont(9.75));
    QPalette textPal = text->palette();
    textPal.setColor(QPalette::Base, fromBgr(bgr::kBlack));
    textPal.setColor(QPalette::Text, fromBgr(bgr::kGreen));
    text->setPalette(textPal);
    text->setReadOnly(true);
    text->setAccessibleName(tr("Help"));
    // Qt's text widgets break lines at LF; a CR left in would show as a stray character.
    text->setPlainText(QString(helpText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName("Command1");
    // The text box ends at 180 + 5115 = 5295 twips, so the button clears it by 165 and ends at
    // 5895, inside the height of 6015.
    cancel->setGeometry(toPixels(TwipsRect{3480, 5460, 975, 435}));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    addButtonMnemonics(this);

    MakeTopmost(this);
    CenterWindow(this);
    DrawSunkenFrame(text);
}

// Qt also sends a resize event when the window is first shown, so this runs despite the fixed
// size.
void HelpWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    MakeTopmost(this);
}

}  // namespace zorbix
