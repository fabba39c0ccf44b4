#include "ui/player_windows/venue_window.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "player_mode/notice.h"
#include "ui/player_windows/player_host.h"

namespace zorbix {

namespace {

constexpr char kPasswordNote[] = QT_TRANSLATE_NOOP(
    "zorbix::VenueWindow",
    "No password is stored here. On this computer, put it in the file .pgpass in the home "
    "folder of the user the game runs as, mode 0600, one line "
    "host:port:database:machine:password; or name a service of ~/.pg_service.conf as the "
    "server. A server on another computer is reached over TLS (sslmode=verify-full unless the "
    "connection string says otherwise). An empty machine name turns the venue off.");

}  // namespace

VenueWindow::VenueWindow(PlayerHost& host, QWidget* parent) : QDialog(parent), m_host(host) {
    setObjectName(QStringLiteral("VenueSettings"));
    setWindowTitle(tr("Venue"));
    const VenueFields fields = m_host.venueFields();
    m_server = new QLineEdit(fields.server);
    m_server->setObjectName(QStringLiteral("VenueServer"));
    m_server->setPlaceholderText(QStringLiteral("host=venue dbname=zorbix"));
    m_server->setMinimumWidth(m_server->fontMetrics().averageCharWidth() * 48);
    m_machine = new QLineEdit(fields.machine);
    m_machine->setObjectName(QStringLiteral("VenueMachine"));
    m_machine->setMaxLength(63);  // a role name's length on the server

    auto* form = new QFormLayout;
    form->addRow(tr("&Server"), m_server);
    form->addRow(tr("&Machine"), m_machine);
    auto* note = new QLabel(tr(kPasswordNote));
    note->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &VenueWindow::save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* state = new QLabel(m_host.venueLine());
    state->setObjectName(QStringLiteral("VenueLine"));
    state->setWordWrap(true);
    state->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* column = new QVBoxLayout(this);
    column->addWidget(state);
    column->addLayout(form);
    column->addWidget(note);
    column->addWidget(buttons);
}

void VenueWindow::save() {
    const QString refused = m_host.saveVenueFields({m_server->text(), m_machine->text()});
    if (!refused.isEmpty()) {
        showNotice(m_host.dialogs(), {refused, MessageIcon::Exclamation, windowTitle()});
        return;
    }
    emit saved();
    accept();
}

}  // namespace zorbix
