/*
 * Collects an access code and an amount and hands both as typed to buyCredit, which decides
 * whether credit is bought and whether the window closes. The resulting bank and message texts
 * reach the main window through the host. Closing by OK or by Cancel ends the same way: finish(),
 * then a repaint of the machine.
 */
#include "ui/player_windows/buy_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "player_mode/buy_credit.h"
#include "ui/platform/frames.h"
#include "ui/player_windows/player_host.h"

namespace zorbix {

BuyWindow::BuyWindow(PlayerHost& host, QWidget* parent)
    : PlayerWindow("Buy", QCoreApplication::translate("PlayerMode", "Buy"), layout::buy::kWidth,
                   layout::buy::kHeight, parent),
      m_host(host) {
    using namespace layout::buy;
    DrawRaisedFrame(addLabel(kLabel1));
    DrawRaisedFrame(addLabel(kLabel2));
    m_code = addTextBox(kText1, playerModeText(kLabel1.text), true, kBuyEntryMaxLength);
    m_amount = addTextBox(kText2, playerModeText(kLabel2.text), false, kBuyEntryMaxLength);
    DrawSunkenFrame(m_code);
    DrawSunkenFrame(m_amount);
    for (const layout::Line& line : kLines) addLine(line);
    QPushButton* okButton = addButton(kOk);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &BuyWindow::ok);
    connect(addButton(kCancel), &QPushButton::clicked, this, &BuyWindow::cancelRequested);
    // Enter in either box is OK, as the default button of the design.
    connect(m_code, &QLineEdit::returnPressed, this, &BuyWindow::ok);
    connect(m_amount, &QLineEdit::returnPressed, this, &BuyWindow::ok);
    place();
}

void BuyWindow::ok() {
    const BuyResult result =
        buyCredit(m_host.context(), m_code->text(), m_amount->text(), m_host.dialogs());
    if (result.bought) {
        // The bank goes first: a new bank clears the last spin's message, and in the other order
        // it could take the purchase's message with it.
        m_host.setBankDisplay(result.bankDisplay);
        m_host.setMessageLine(result.messageLine);
    }
    // Tested apart from bought: unless closeWindow is set, the window stays up with both entries
    // as typed.
    if (!result.closeWindow) return;
    finish();
    m_host.RepaintMachine();
}

void BuyWindow::cancelRequested() {
    finish();
    m_host.RepaintMachine();
}

}  // namespace zorbix
