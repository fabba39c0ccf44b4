/*
 * Edits the venue's server and machine name and opens the venue's books. The host supplies the
 * fields and the state line when the window is built, and typed text goes back to it only through
 * save, which closes the window once the host accepts. openBooks takes a reader from the host, not
 * from the fields, so unsaved edits are not passed to it.
 */
#include "ui/player_windows/venue_window.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "player_mode/notice.h"
#include "ui/player_windows/player_host.h"
#include "ui/player_windows/venue_books_window.h"

namespace zorbix {

namespace {

// Only marked for translation here; tr() looks the text up when it is shown. The context must stay
// the class's full name, zorbix::VenueWindow, or that lookup finds no translation.
constexpr char kPasswordNote[] = QT_TRANSLATE_NOOP(
    "zorbix::VenueWindow",
    "No password is stored here. On this computer, put it in the file .pgpass in the home "
    "folder of the user the game runs as, mode 0600, one line "
    "host:port:database:machine:password; or name a service of ~/.pg_service.conf as the "
    "server. A server on another computer is reached over TLS (sslmode=verify-full unless the "
    "connection string says otherwise). An empty machine name turns the venue off.");

constexpr char kNoReportLogin[] = QT_TRANSLATE_NOOP(
    "zorbix::VenueWindow",
    "The venue's books are read with a login of their own, since this machine's role reads only "
    "its own rows. On the server, make a role that is a member of zorbix_report (CREATE ROLE "
    "accountant LOGIN IN ROLE zorbix_report), put its password in ~/.pgpass as for the machine, "
    "and add a line Report=host=venue dbname=zorbix user=accountant (or a service name) to the "
    "[Venue] section of zorbix.conf in the game's data folder.");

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
    // Given a caption and a widget, addRow makes the field the label's buddy, so the access letter
    // moves the focus to the field.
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
    auto* books = new QPushButton(tr("Venue &Books..."));
    books->setObjectName(QStringLiteral("VenueBooksButton"));
    // Buttons in a dialog are auto-default, so this one would take Enter while it has the focus;
    // turning that off leaves Enter to the default button.
    books->setAutoDefault(false);
    connect(books, &QPushButton::clicked, this, &VenueWindow::openBooks);
    column->addWidget(books, 0, Qt::AlignLeft);
}

VenueBooksWindow* VenueWindow::booksWindow() const { return m_books; }

void VenueWindow::openBooks() {
    // One books window at a time: a second call brings it to the front and starts no new read.
    if (m_books) {
        m_books->raise();
        m_books->activateWindow();
        return;
    }
    PlayerHost::VenueBooksReader reader = m_host.venueBooksReader();
    if (!reader) {
        showNotice(m_host.dialogs(), {tr(kNoReportLogin), MessageIcon::Information, windowTitle()});
        return;
    }
    m_books = new VenueBooksWindow(m_host, std::move(reader), this);
    // Closing deletes the books window, which clears the QPointer, so the next openBooks makes a
    // new one with a fresh reader.
    m_books->setAttribute(Qt::WA_DeleteOnClose);
    m_books->show();
    m_books->showBooks();
}

void VenueWindow::save() {
    // The host answers with an empty string when it has stored the fields, otherwise with the
    // reason to show. Both values are strings, so swapping server and machine would still compile.
    const QString refused = m_host.saveVenueFields({m_server->text(), m_machine->text()});
    if (!refused.isEmpty()) {
        showNotice(m_host.dialogs(), {refused, MessageIcon::Exclamation, windowTitle()});
        return;
    }
    // Listeners are told before the dialog closes.
    emit saved();
    accept();
}

}  // namespace zorbix
