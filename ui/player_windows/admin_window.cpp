/*
 * Runs the administration window: a grid of players, the buttons that act on its selected cell,
 * and the password and mode settings applied on accept. Button handlers pass the selection to a
 * command function, and follow() carries out the GridCommand that comes back. With an account
 * server in the host's context, the grid shows m_venuePlayers and commands use venue variants;
 * otherwise both work on the context's own players. Positions count from 1 with 0 for the heading,
 * while table rows count from 0.
 */
#include "ui/player_windows/admin_window.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QFutureWatcher>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "player_mode/admin_commands.h"
#include "player_mode/notice.h"
#include "player_mode/venue_admin.h"
#include "players/storable_text.h"
#include "ui/platform/frames.h"
#include "ui/player_windows/new_user_window.h"
#include "ui/player_windows/player_host.h"
#include "ui/player_windows/reports_window.h"
#include "ui/player_windows/venue_window.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/fonts.h"

namespace zorbix {

// The add, delete and modify handlers look for the account server at each click, while the release
// button is created only if there is a server now.
AdminWindow::AdminWindow(PlayerHost& host, QWidget* parent)
    : PlayerWindow("SysAdmin", playerModeText(kAdminTitle), layout::admin::kWidth,
                   layout::admin::kHeight, parent),
      m_host(host) {
    using namespace layout::admin;
    // Must come before buildGrid(), which fills its cells from shownPlayers(). If the list cannot
    // be had, the grid starts from a default table and venuePlayersOrSay() tries again at the next
    // command that needs it.
    if (AccountServer* server = m_host.context().accountServer())
        m_venuePlayers = venuePlayers(*server);
    buildGrid();

    QLabel* hint = addLabel({kHint.name, kHint.rect, kGridHintText}, 0);
    QPalette pal = hint->palette();
    pal.setColor(QPalette::WindowText, fromBgr(bgr::kBlue));
    hint->setPalette(pal);

    // In a venue this goes straight to the command without venueCommand(), so adding does not wait
    // for the venue's list to be loaded. Only the local variant takes the column into account.
    connect(addButton(kAdd), &QPushButton::clicked, this, [this] {
        if (m_host.context().accountServer())
            follow(venueAddAtRow(m_host.context(), selectedRow(), m_host.dialogs()));
        else
            follow(addAtCell(m_host.context(), selectedRow(), selectedColumn(), m_host.dialogs()));
    });
    // The venue variant gets m_venuePlayers by reference through venueCommand(), so that follow()
    // can redraw the row from the same table afterwards.
    connect(addButton(kDelete), &QPushButton::clicked, this, [this] {
        if (m_host.context().accountServer())
            venueCommand([this](AccountServer& server, PlayerTable& shown) {
                return venueDeleteAtRow(m_host.context(), server, shown, selectedRow(),
                                        m_host.dialogs());
            });
        else
            follow(deleteAtRow(m_host.context(), selectedRow(), m_host.dialogs()));
    });
    // With an account server this button runs venuePayAtRow() instead of opening the local
    // modification.
    connect(addButton(kModify), &QPushButton::clicked, this, [this] {
        if (m_host.context().accountServer())
            venueCommand([this](AccountServer& server, PlayerTable& shown) {
                return venuePayAtRow(m_host.context(), server, shown, selectedRow(),
                                     m_host.dialogs());
            });
        else
            follow(modifyAtRow(m_host.context(), selectedRow(), m_host.dialogs()));
    });
    connect(addButton(kPrint), &QPushButton::clicked, this, &AdminWindow::print);
    connect(addButton(kHistory), &QPushButton::clicked, this, [this] { m_host.showGameHistory(); });

    // Ticked only when the stored value is exactly 1. Changing the tick does nothing by itself;
    // accept() reads it.
    m_playerModeBox = new QCheckBox(playerModeText(kRestrictive.text), this);
    m_playerModeBox->setObjectName(QString::fromLatin1(kRestrictive.name));
    m_playerModeBox->setGeometry(toPixels(kRestrictive.rect));
    m_playerModeBox->setChecked(m_host.context().file().restrictiveMode == 1);

    QLabel* caption = addLabel(kPasswordCaption);
    DrawRaisedFrame(caption);
    m_password = new QLineEdit(this);
    m_password->setObjectName(QString::fromLatin1(kPassword.name));
    m_password->setAccessibleName(playerModeText(kPasswordCaption.text));
    m_password->setGeometry(toPixels(kPassword.rect));
    showAsterisks(m_password);
    // Typing stops at the longest text that can be stored, instead of a longer one being cut
    // later.
    m_password->setMaxLength(kStorableTextMaxLength);
    DrawSunkenFrame(m_password);

    for (const layout::Line& line : kLines) addLine(line);
    connect(addButton(kAccept), &QPushButton::clicked, this, &AdminWindow::accept);
    connect(addButton(kCancel), &QPushButton::clicked, this, &AdminWindow::cancelRequested);
    connect(addButton(kExit), &QPushButton::clicked, this, &AdminWindow::exitProgram);
    connect(addButton(kReports), &QPushButton::clicked, this, &AdminWindow::openReports);

    m_venueState = new QLabel(this);
    m_venueState->setObjectName(QString::fromLatin1(kVenueState.name));
    m_venueState->setGeometry(toPixels(kVenueState.rect));
    m_venueState->setFont(sansFont(kVenueStatePoints));
    m_venueState->setAccessibleName(tr("Venue connection"));
    m_venueState->setWordWrap(true);
    m_venueState->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_venueState->setTextInteractionFlags(Qt::TextSelectableByMouse);
    connect(addButton(kVenue), &QPushButton::clicked, this, &AdminWindow::openVenue);
    // The link changes on its own thread; a look each second is enough for the operator.
    auto* refresh = new QTimer(this);
    connect(refresh, &QTimer::timeout, this, &AdminWindow::showVenueState);
    refresh->start(1000);
    // Fills the label at once, since the timer first fires after a full second. The label must
    // exist by now.
    showVenueState();
    if (m_host.context().accountServer())
        connect(addButton(kRelease), &QPushButton::clicked, this, [this] {
            venueCommand([this](AccountServer& server, PlayerTable& shown) {
                return venueReleaseAtRow(m_host.context(), server, shown, selectedRow(),
                                         m_host.dialogs());
            });
        });
    // Kept as a member because its enabled state also tells whether a check is running.
    m_checkJournal = addButton(kCheckJournal);
    connect(m_checkJournal, &QPushButton::clicked, this, &AdminWindow::checkJournal);
    place();
}

void AdminWindow::buildGrid() {
    using namespace layout::admin;
    // kGridRows counts the heading, which is the horizontal header here and not a table row, hence
    // one row less.
    m_grid = new QTableWidget(kGridRows - 1, kGridColumns, this);
    m_grid->setObjectName(QString::fromLatin1(kGrid.name));
    m_grid->setAccessibleName(tr("Players"));
    m_grid->setGeometry(toPixels(kGrid.rect));
    m_grid->setFont(monoFont(kGridPoints));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grid->verticalHeader()->hide();
    // Rows as high as the text needs, so the grid shows several positions at once.
    m_grid->verticalHeader()->setMinimumSectionSize(1);
    m_grid->verticalHeader()->setDefaultSectionSize(QFontMetrics(m_grid->font()).height() + 4);
    // Single clicks on the heading select nothing, but double clicks are still reported and
    // handled below.
    m_grid->horizontalHeader()->setSectionsClickable(false);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    QStringList headers;
    for (const char* h : kGridHeaders) headers << playerModeText(h);
    m_grid->setHorizontalHeaderLabels(headers);
    for (int c = 0; c < kGridColumns; ++c)
        m_grid->setColumnWidth(c, twipsToPixels(kGridColumnWidthsTwips[std::size_t(c)]));

    const QBrush fixed(fromBgr(bgr::kLightGrey));
    for (int p = PlayerTable::kFirstPosition; p <= PlayerTable::kLastPosition; ++p) {
        // The position column is fixed, like the heading row: shown, never selected.
        auto* number = new QTableWidgetItem;
        number->setFlags(Qt::ItemIsEnabled);
        number->setBackground(fixed);
        m_grid->setItem(p - 1, 0, number);
        for (int c = 1; c < kGridColumns; ++c) m_grid->setItem(p - 1, c, new QTableWidgetItem);
        // The row's items must be in place first, because refreshRow() skips cells that have none.
        refreshRow(p);
    }
    // item() is used without a null check, so the positions above must have filled all kGridRows -
    // 1 rows.
    for (int r = 0; r < m_grid->rowCount(); ++r)
        for (int c = 0; c < kGridColumns; ++c)
            m_grid->item(r, c)->setTextAlignment(Qt::AlignCenter);
    // Position 1 in the first selectable column, as column 0 is fixed. The buttons therefore have
    // a valid selection from the start.
    selectCell(1, 1);
    DrawSunkenFrame(m_grid);

    // The table reports rows from 0, so r + 1 is the position: a double click on the third row
    // arrives as 2 and acts on position 3.
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this](int r, int c) {
        if (m_host.context().accountServer())
            follow(venueAddAtRow(m_host.context(), r + 1, m_host.dialogs()));
        else
            follow(doubleClickCell(m_host.context(), r + 1, c, m_host.dialogs()));
    });
    // Row 0 stands for the heading, as in cellText().
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int c) { follow(doubleClickCell(m_host.context(), 0, c, m_host.dialogs())); });
}

// Qt gives -1 when no cell is current, which becomes 0 here, the heading's number and no player's
// position.
int AdminWindow::selectedRow() const { return m_grid->currentRow() + 1; }
int AdminWindow::selectedColumn() const { return m_grid->currentColumn(); }

// Row 0 is ignored because the heading is not part of the table and cannot be the current cell.
void AdminWindow::selectCell(int row, int column) {
    if (row >= 1) m_grid->setCurrentCell(row - 1, column);
}

// Takes the same numbering as the commands: row 0 reads the header, row 1 the first table row. A
// cell without an item gives an empty string.
QString AdminWindow::cellText(int row, int column) const {
    if (row == 0) {
        const QTableWidgetItem* h = m_grid->horizontalHeaderItem(column);
        return h ? h->text() : QString();
    }
    const QTableWidgetItem* item = m_grid->item(row - 1, column);
    return item ? item->text() : QString();
}

// In a venue without a loaded list this returns the static default table and never the local
// players, which belong to another set of accounts. Being static, it outlives the call, so the
// returned reference stays valid.
const PlayerTable& AdminWindow::shownPlayers() const {
    static const PlayerTable kNone;
    if (m_host.context().accountServer()) return m_venuePlayers ? *m_venuePlayers : kNone;
    return m_host.context().players();
}

// Loads the venue's list if the constructor could not. Returns null silently without an account
// server, and null after a notice when the server cannot be reached. After a late load every row
// is redrawn, since the grid was filled from the default table until then. A list already loaded
// is returned as it is, without asking the server again.
PlayerTable* AdminWindow::venuePlayersOrSay() {
    AccountServer* server = m_host.context().accountServer();
    if (!server) return nullptr;
    if (!m_venuePlayers) {
        m_venuePlayers = venuePlayers(*server);
        if (!m_venuePlayers) {
            showNotice(m_host.dialogs(), errorNotice(playerModeText(kServerUnreachableText)));
            return nullptr;
        }
        for (int p = PlayerTable::kFirstPosition; p <= PlayerTable::kLastPosition; ++p)
            refreshRow(p);
    }
    return &*m_venuePlayers;
}

void AdminWindow::venueCommand(
    const std::function<GridCommand(AccountServer&, PlayerTable&)>& command) {
    // A non-null table also proves that there is an account server, so dereferencing it here is
    // valid. Without a table the command does not run, and the operator has already been told.
    if (PlayerTable* shown = venuePlayersOrSay())
        follow(command(*m_host.context().accountServer(), *shown));
}

// Redraws one position from shownPlayers(), so the table must be changed before this is called.
void AdminWindow::refreshRow(int position) {
    const PlayerTable& players = shownPlayers();
    for (int c = 0; c < kGridColumns; ++c)
        if (QTableWidgetItem* item = m_grid->item(position - 1, c))
            item->setText(gridCellText(players, position, c));
}

void AdminWindow::follow(const GridCommand& command) {
    // The selection moves before the action is carried out. A negative column means the command
    // leaves it alone.
    if (command.selectColumn >= 0) selectCell(command.position, command.selectColumn);
    switch (command.action) {
        // Adding and modifying open the same form; neither the action nor the position is handed
        // to it here.
        case GridAction::OpenAdd:
        case GridAction::OpenModify:
            openNewUser();
            break;
        case GridAction::Deleted:
        case GridAction::Changed:
            refreshRow(command.position);
            break;
        case GridAction::Nothing:
        case GridAction::Refused:
            break;
    }
}

void AdminWindow::openNewUser() {
    // A child window: closing the administration window closes it too, which counts as its
    // Cancel and takes back a code drawn for it.
    auto* form = new NewUserWindow(m_host, this);
    // Only the row of the position the form reports is redrawn, while the form is still open or as
    // it closes.
    connect(form, &NewUserWindow::positionChanged, this, &AdminWindow::refreshRow);
    form->show();
}

// A refused acceptance leaves the window open with its entries untouched. Otherwise the settings
// reach the host before the window finishes, and the machine is repainted last. m_host is still
// read after finish(), so finish() must not destroy this object on the spot.
void AdminWindow::accept() {
    const AcceptResult result = acceptAdministration(
        m_host.context(), m_password->text(), m_playerModeBox->isChecked(), m_host.dialogs());
    if (!result.accepted) return;
    // An empty text means that the bank display stays as it is.
    if (!result.bankDisplay.isEmpty()) m_host.setBankDisplay(result.bankDisplay);
    m_host.ApplyRestrictiveMode();
    finish();
    m_host.RepaintMachine();
}

// Without the venue's list it stops after the notice, so the default table is never printed as if
// it were the venue's players.
void AdminWindow::print() {
    // In a venue the list is the venue's, as the grid shows it.
    if (m_host.context().accountServer() && !venuePlayersOrSay()) return;
    printPlayerList(shownPlayers(), m_host.clock(), m_host.printer(ReportKind::PlayerList),
                    m_host.dialogs());
}

ReportsWindow* AdminWindow::reportsWindow() const { return m_reports; }

// Pressing the button again brings the open window forward instead of creating a second one. A new
// one is given the selected position before it is shown.
void AdminWindow::openReports() {
    if (m_reports) {
        m_reports->raise();
        m_reports->activateWindow();
        return;
    }
    // A child window, like the add/modify window: it closes with the administration.
    m_reports = new ReportsWindow(m_host, this);
    m_reports->setPosition(selectedRow());
    m_reports->show();
}

QString AdminWindow::venueText() const { return m_venueState->text(); }
VenueWindow* AdminWindow::venueWindow() const { return m_venue; }

// The label has room for the short form only; the full line goes to the tooltip and to screen
// readers. Besides the timer, saving in the venue window calls this, so a change shows without
// waiting for the next second.
void AdminWindow::showVenueState() {
    const QString line = m_host.venueLine();
    m_venueState->setText(m_host.venueBrief());
    m_venueState->setToolTip(line);
    m_venueState->setAccessibleDescription(line);
}

void AdminWindow::openVenue() {
    if (m_venue) {
        m_venue->raise();
        m_venue->activateWindow();
        return;
    }
    m_venue = new VenueWindow(m_host, this);
    // Closing destroys the window, and the test of m_venue above relies on the pointer being null
    // after that.
    m_venue->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_venue, &VenueWindow::saved, this, &AdminWindow::showVenueState);
    m_venue->open();
}

// The button is disabled exactly while a check runs, so nothing else may disable it without making
// this answer wrong.
bool AdminWindow::checkingJournal() const { return !m_checkJournal->isEnabled(); }

void AdminWindow::checkJournal() {
    // Reading every row takes seconds on years of play: the window stays live meanwhile, and
    // one check at a time is enough.
    m_checkJournal->setEnabled(false);
    // The watcher belongs to this window: if the window is destroyed first, the watcher goes with
    // it and no result is shown.
    auto* watcher = new QFutureWatcher<FullCheckWords>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        const FullCheckWords words = watcher->result();
        // Deleted later and not at once, because this code runs inside the watcher's own signal.
        watcher->deleteLater();
        // Enabled before the notice, so the check already counts as over while the operator reads
        // the result.
        m_checkJournal->setEnabled(true);
        showNotice(m_host.dialogs(),
                   {words.text, words.intact ? MessageIcon::Information : MessageIcon::Exclamation,
                    QString::fromLatin1(kGameTitle), MessageButtons::Ok, !words.intact});
    });
    // Set only after the connection is made, so that even a check that finishes immediately is
    // reported.
    watcher->setFuture(m_host.checkWholeJournal());
}

// Declining the confirmation leaves the window as it was. The window finishes before the host is
// told to exit.
void AdminWindow::exitProgram() {
    if (!confirmExitProgram(m_host.dialogs())) return;
    finish();
    m_host.ExitProgram();
}

// The typed password and a changed tick are dropped, because only accept() reads them.
void AdminWindow::cancelRequested() { finish(); }

}  // namespace zorbix
