/*
 * Shows one player position for adding or changing and leaves the rules to a NewUserForm, which
 * supplies the caption, the access code, the starting texts and whether a payment is asked for.
 * The widgets are filled once from the form. OK hands the typed texts back to it, and only when it
 * answers Close does positionChanged go out and the window finish. Cancel also goes through the
 * form before the window finishes.
 */
#include "ui/player_windows/new_user_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "player_mode/new_user_form.h"
#include "players/storable_text.h"
#include "ui/platform/frames.h"
#include "ui/player_windows/player_host.h"
#include "ui/widgets/accessible_names.h"
#include "ui/widgets/colors.h"

namespace zorbix {

NewUserWindow::NewUserWindow(PlayerHost& host, QWidget* parent)
    : PlayerWindow("NewUser", QCoreApplication::translate("PlayerMode", "Add New User"),
                   layout::new_user::kWidth, layout::new_user::kHeight, parent, true),
      m_host(host),
      m_form(std::make_unique<NewUserForm>(host.context(), host.random())) {
    using namespace layout::new_user;
    // Replaces the title given to the base class, since the same window serves both adding and
    // changing a player.
    setWindowTitle(m_form->caption());

    DrawRaisedFrame(addLabel(kNameCaption));
    DrawRaisedFrame(addLabel(kCodeCaption));
    DrawRaisedFrame(addLabel(kLimitCaption));
    QLabel* code = addLabel(kCode, layout::kTextBoxPoints);
    code->setText(m_form->accessCode());
    nameReadout(code, playerModeText(kCodeCaption.text), code->text());
    code->setFrameStyle(QFrame::Box | QFrame::Plain);
    code->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette pal = code->palette();
    pal.setColor(QPalette::WindowText, fromBgr(bgr::kBlack));
    pal.setColor(QPalette::Window, fromBgr(kCodeBackBgr));
    code->setPalette(pal);
    // A label does not fill its own background by default, so without this the palette's Window
    // colour would not show. kCodeBackBgr is in blue-green-red order: 0x00FFFF is blue 0, green
    // 255, red 255, hence yellow.
    code->setAutoFillBackground(true);
    DrawSunkenFrame(code);

    // The longest name the player file takes.
    m_name = addTextBox(kName, playerModeText(kNameCaption.text), false, kStorableTextMaxLength);
    m_name->setText(m_form->initialName());
    m_limit = addTextBox(kLimit, playerModeText(kLimitCaption.text));
    m_limit->setText(m_form->initialLimit());
    DrawSunkenFrame(m_name);
    DrawSunkenFrame(m_limit);

    // The payment row belongs to changing an existing player only.
    QLabel* paymentCaption = addLabel(kPaymentCaption);
    // Created even when it stays hidden, because ok() reads its text and the loop below connects
    // it; a null pointer would crash both.
    m_payment = addTextBox(kPayment, playerModeText(kPaymentCaption.text));
    paymentCaption->setVisible(m_form->showsPayment());
    m_payment->setVisible(m_form->showsPayment());
    m_payment->setEnabled(m_form->showsPayment());
    if (m_form->showsPayment()) {
        DrawRaisedFrame(paymentCaption);
        DrawSunkenFrame(m_payment);
    }

    for (const layout::Line& line : kLines) addLine(line);
    QPushButton* okButton = addButton(kOk);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &NewUserWindow::ok);
    connect(addButton(kCancel), &QPushButton::clicked, this, &NewUserWindow::cancelRequested);
    // Enter in any box is OK, as the default button of the design.
    for (QLineEdit* box : {m_name, m_limit, m_payment})
        connect(box, &QLineEdit::returnPressed, this, &NewUserWindow::ok);
    place();
}

// The form's own destructor takes back a code drawn for a window that never saw OK.
NewUserWindow::~NewUserWindow() = default;

void NewUserWindow::ok() {
    // Any answer but Close keeps the window open with its entries, and the grid is not told to
    // refresh.
    if (m_form->ok(m_name->text(), m_limit->text(), m_payment->text(), m_host.dialogs()) !=
        FormClose::Close)
        return;
    emit positionChanged(m_form->position());
    finish();
}

void NewUserWindow::cancelRequested() {
    m_form->cancel();
    finish();
}

}  // namespace zorbix
