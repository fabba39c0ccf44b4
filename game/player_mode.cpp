/*
 * Connects the running game to the player windows: it answers the menu commands and the panel
 * buttons, asks for whatever password or check comes first, then opens or raises the matching
 * window. The windows reach back through the PlayerHost methods here, which pass calls on to the
 * screen, the printers, the venue configuration or the optional callbacks in PlayerModeSetup. The
 * game configuration is shared by reference, and failed attempts and the venue offer are saved
 * from it. Warnings gathered at start-up wait in members until the administration is opened.
 */
#include "game/player_mode.h"

#include "books/start_check.h"
#include "player_mode/admin_access.h"
#include "player_mode/cash_in.h"
#include "player_mode/player_info.h"
#include "player_mode/venue_admin.h"
#include "settings/own_files.h"
#include "ui/cabinet/buy_panel.h"
#include "ui/platform/modules.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/player_windows/admin_window.h"
#include "ui/player_windows/buy_window.h"
#include "ui/player_windows/cash_in_window.h"
#include "ui/player_windows/player_info_window.h"
#include "venue/venue_config.h"
#include "venue/venue_link.h"

namespace zorbix {

namespace {

inline constexpr char kNoVenueModuleText[] =
    QT_TRANSLATE_NOOP("PlayerMode", "The venue's module cannot be loaded: %1");
inline constexpr char kPdfWrittenText[] = QT_TRANSLATE_NOOP(
    "PlayerMode", "No printer is available, so the report was saved as a PDF file:\n\r\n\r%1");

// The print job's name and the start of the PDF copy's file name, per report.
const char* reportFileName(ReportKind kind) {
    // There is no default label, so a compiler can warn when a new ReportKind is not listed. The
    // last return serves a value outside the list.
    switch (kind) {
        case ReportKind::PlayerList:
            return "player-list";
        case ReportKind::CashIn:
            return "cash-in";
        case ReportKind::Meters:
            return "meters";
        case ReportKind::Statement:
            return "statement";
        case ReportKind::CashIns:
            return "cash-ins";
        case ReportKind::Reprint:
            return "cash-in-reprint";
        case ReportKind::VenueBooks:
            return "venue-books";
    }
    return "report";
}

}  // namespace

// Members are initialised in the order the header declares them, not the order written here.
// m_setup must come before m_clock and m_context, which read it after `setup` has been moved from,
// and m_clock before the two delays, which use it.
PlayerMode::PlayerMode(PlayerModeScreen& screen, BankAccess& bank, Dialogs& dialogs,
                       PlayerFile& file, GameConfig& config, RandomSource& random,
                       PlayerModeSetup setup, QObject* parent)
    : QObject(parent),
      m_screen(screen),
      m_config(config),
      m_random(random),
      m_setup(std::move(setup)),
      m_clock(m_setup.clock ? m_setup.clock : &m_systemClock),
      m_dialogs(dialogs, [this] { RepaintMachine(); }),
      m_context(file, m_state, bank, m_setup.dataDir, m_setup.passwordCost,
                m_setup.writeOps ? *m_setup.writeOps : defaultFileWriteOps()),
      m_adminDelay(config.adminPasswordFailures, *m_clock,
                   [this](const FailedAttempts&) { storeFailedAttempts(); }),
      m_accessCodeDelay(config.accessCodeFailures, *m_clock,
                        [this](const FailedAttempts&) { storeFailedAttempts(); }) {
    m_context.setAccessCodeDelay(&m_accessCodeDelay);
    const QDir reports(m_setup.dataDir.filePath(QString::fromLatin1(kReportsFolderName)));
    // The array index is the numeric value of the ReportKind, and printer() looks it up the same
    // way. The kinds must therefore run from 0 to kReportKinds - 1 without gaps.
    for (std::size_t k = 0; k < kReportKinds; ++k) {
        auto& printer = m_printers[k];
        printer = std::make_unique<ModulePrinter>(
            QString::fromLatin1(reportFileName(ReportKind(k))), reports, *m_clock);
        printer->setPdfWritten([this](const QString& path) { tellPdfPath(path); });
        printer->setCopyFailed([this](const QString& message) {
            showNotice(m_dialogs, {message, MessageIcon::Exclamation});
        });
    }
}

// The windows refer to this object; none may outlive it.
PlayerMode::~PlayerMode() {
    // A QPointer turns null when its window is destroyed elsewhere, and deleting null does
    // nothing, so windows already gone need no test.
    delete m_admin;
    delete m_buy;
    delete m_cashIn;
    delete m_info;
}

// Callers name W themselves because it cannot be deduced from a lambda. `make` runs before this
// returns, if at all, so it may capture the caller's locals by reference.
template <typename W>
void PlayerMode::raiseOrOpen(QPointer<W>& slot, std::function<W*()> make) {
    // One window of each kind: a second Buy or administration window would only confuse.
    if (slot) {
        slot->raise();
        slot->activateWindow();
        return;
    }
    slot = make();
    slot->show();
}

// The result replaces the earlier one; an empty text means there is nothing to tell, and
// AdminMenu() skips it.
void PlayerMode::checkBooks() { m_booksWarning = checkBooksAtStart(m_setup.dataDir.path()); }

void PlayerMode::checkBooks(const JournalRows& journal) {
    m_booksWarning = checkBooksAtStart(journal);
}

void PlayerMode::AdminMenu() {
    const PasswordRefresh refresh{m_setup.passwordCost, [this](const GameConfig& config) {
                                      return saveMasterPasswordHash(m_setup.dataDir, config);
                                  }};
    if (!requestAdministration(m_context.file(), m_config, m_dialogs, refresh, &m_adminDelay))
        return;
    // Told at every opening while it holds: the administrator is the one who answers for the
    // books, and a player at the machine should not be alarmed by it.
    const QString linkWarning = m_setup.venueWarning ? m_setup.venueWarning() : QString();
    // With the window already open, the menu only raises it and repeats no warning. Otherwise each
    // text that is not empty gets its own notice, in this order: with only the books' and the
    // link's warnings set, two notices appear.
    if (!m_admin)
        for (const QString* warning : std::initializer_list<const QString*>{
                 &m_booksWarning, &m_startWarning, &m_venueWarning, &linkWarning})
            if (!warning->isEmpty())
                showNotice(m_dialogs, {*warning, MessageIcon::Exclamation,
                                       playerModeText(kAdminTitle), MessageButtons::Ok, true});
    // Once, when the machine's players became the venue's while settings.ini still holds some.
    if (!m_admin && !m_config.venuePlayersOffered)
        if (AccountServer* server = m_context.accountServer())
            if (offerVenueMove(m_context, *server, m_dialogs)) {
                // Set only when offerVenueMove() returns true; after false the question comes
                // again at the next opening. If the save fails, the flag still holds in memory for
                // this run.
                m_config.venuePlayersOffered = true;
                if (Status saved =
                        saveConfigSection(m_setup.dataDir, m_config, ConfigSection::VenueAccounts);
                    !saved.ok())
                    showNotice(m_dialogs, errorNotice(saved.error));
            }
    raiseOrOpen<AdminWindow>(m_admin,
                             [this] { return new AdminWindow(*this, &m_screen.windowParent()); });
}

void PlayerMode::PlayerInfoMenu() {
    const std::optional<PlayerSummary> summary = requestPlayerInfo(m_context, m_dialogs);
    if (!summary) return;
    // Reopened rather than raised: the values are read when the window opens.
    deleteWhenNoBoxIsOpen(m_info);
    // The slot is emptied because the old window may still exist while a box is open. Otherwise
    // raiseOrOpen() would find it and raise the old values instead of making a new window.
    m_info.clear();
    raiseOrOpen<PlayerInfoWindow>(m_info, [this, &summary] {
        return new PlayerInfoWindow(*this, *summary, &m_screen.windowParent());
    });
}

void PlayerMode::panelReleased(int button) {
    // A number that matches no listed button falls through the switch and does nothing.
    switch (PanelButton(button)) {
        case PanelButton::Buy:
            raiseOrOpen<BuyWindow>(
                m_buy, [this] { return new BuyWindow(*this, &m_screen.windowParent()); });
            setMessageLine(playerModeText(kBuyMessageLine));
            break;
        case PanelButton::CashIn:
            // A refusal leaves both the message line and a Cash-In window that is already open as
            // they are.
            if (!cashInPressed(m_context, m_dialogs)) break;
            setMessageLine(playerModeText(kCashInMessageLine));
            // Reopened rather than raised: its figures are those of the moment it opens.
            deleteWhenNoBoxIsOpen(m_cashIn);
            m_cashIn.clear();
            raiseOrOpen<CashInWindow>(
                m_cashIn, [this] { return new CashInWindow(*this, &m_screen.windowParent()); });
            break;
        case PanelButton::None:
            break;
    }
}

AdminWindow* PlayerMode::adminWindow() const { return m_admin; }
BuyWindow* PlayerMode::buyWindow() const { return m_buy; }
CashInWindow* PlayerMode::cashInWindow() const { return m_cashIn; }
PlayerInfoWindow* PlayerMode::playerInfoWindow() const { return m_info; }

Printer& PlayerMode::printer(ReportKind kind) {
    // The override wins for every kind of report. It is not owned here, so it must outlive its
    // use.
    if (m_printerOverride) return *m_printerOverride;
    return *m_printers[std::size_t(kind)];
}

void PlayerMode::storeFailedAttempts() {
    // Not told when it fails: the wait holds in memory for this run all the same, and a box
    // at every wrong guess would only help the one guessing.
    (void)saveFailedAttempts(m_setup.dataDir, m_config);
}

void PlayerMode::tellPdfPath(const QString& path) {
    showNotice(m_dialogs, {playerModeText(kPdfWrittenText).arg(QDir::toNativeSeparators(path)),
                           MessageIcon::Information});
}

void PlayerMode::setMessageLine(const QString& text) { m_screen.setMessageLine(text); }
void PlayerMode::setBankDisplay(const QString& text) { m_screen.setBankDisplay(text); }
void PlayerMode::RepaintMachine() { m_screen.repaint(); }

void PlayerMode::ApplyRestrictiveMode() {
    // Calling an empty std::function throws, so the setup's callbacks are tested first and one
    // left unset makes the command do nothing.
    if (m_setup.applyRestrictiveMode) m_setup.applyRestrictiveMode();
}

void PlayerMode::ExitProgram() {
    if (m_setup.exitProgram) m_setup.exitProgram();
}

void PlayerMode::showGameHistory() {
    if (m_setup.showGameHistory) m_setup.showGameHistory();
}

QFuture<FullCheckWords> PlayerMode::checkWholeJournal() {
    // The base class is named explicitly; an unqualified call would be virtual and come back here
    // without end.
    return m_setup.checkWholeJournal ? m_setup.checkWholeJournal()
                                     : PlayerHost::checkWholeJournal();
}

QString PlayerMode::venueLine() const {
    return m_setup.venueLine ? m_setup.venueLine() : QString();
}

QString PlayerMode::venueBrief() const {
    // Without a brief text the full line is used, which is itself empty when its callback is
    // unset.
    return m_setup.venueBrief ? m_setup.venueBrief() : venueLine();
}

VenueFields PlayerMode::venueFields() const {
    // Read from disk on each call, so the fields show what is stored now.
    const venue::VenueConfigRead read = venue::loadVenueConfig(m_setup.dataDir);
    if (!read.venue) return {};
    return {read.venue->server, read.venue->machine};
}

PlayerHost::VenueBooksReader PlayerMode::venueBooksReader() const {
    const venue::VenueConfigRead read = venue::loadVenueConfig(m_setup.dataDir);
    // An empty function means there are no venue books to read; the caller must test it before
    // calling.
    if (!read.venue || read.venue->report.isEmpty()) return {};
    // The report setting is copied into the lambda because `read` is gone once this returns. The
    // module is looked up only when the books are asked for, and a failure then goes into
    // `out->error`.
    return [report = read.venue->report](qint64 fromMs, qint64 toMs, const QString& period,
                                         VenueBooksView* out) {
        QString why;
        // The cast is unchecked: the module's function must have exactly the signature of
        // VenueBooksEntry.
        const auto books = reinterpret_cast<venue::VenueBooksEntry>(
            moduleEntry(venue::kVenueLinkModule, venue::kVenueBooksEntry, &why));
        if (!books) {
            out->error = playerModeText(kNoVenueModuleText).arg(why);
            return;
        }
        books(report, fromMs, toMs, period, out);
    };
}

// Returns an empty text on success, otherwise the error. A blank machine name, even one of spaces
// only, leaves `setting` without a value, and that is what gets saved.
QString PlayerMode::saveVenueFields(const VenueFields& fields) {
    std::optional<venue::VenueSetting> setting;
    if (!fields.machine.trimmed().isEmpty()) {
        // What the window does not show stays as the file has it.
        const venue::VenueConfigRead read = venue::loadVenueConfig(m_setup.dataDir);
        setting = read.venue.value_or(venue::VenueSetting{});
        setting->server = fields.server.trimmed();
        setting->machine = fields.machine.trimmed();
    }
    const Status saved = venue::saveVenueConfig(m_setup.dataDir, setting);
    if (!saved.ok()) return saved.error;
    // Called only after a successful save, so a listener that reads the file again finds the new
    // values.
    if (m_setup.venueChanged) m_setup.venueChanged();
    return {};
}

}  // namespace zorbix
