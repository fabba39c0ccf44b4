/*
 * Lets the operator choose a period, see three reports on it, print them and export them as CSV. A
 * change of period empties all tabs and builds the current one; the others are built when first
 * opened. Journal reports go from build() or cashInChosen() through start() to a pool thread and
 * come back in finished(), while a statement from an account server is fetched directly in
 * buildVenueStatement(). Generation counters decide whether a returning result is still wanted.
 * For each tab, m_shown, m_problems and m_building record its state, and refuse() reads the first
 * two before a print or an export.
 */
#include "ui/player_windows/reports_window.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPromise>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QThreadPool>

#include "books/cash_in_reprint.h"
#include "books/venue_statement.h"
#include "player_mode/notice.h"
#include "player_mode/player_context.h"
#include "players/player_table.h"
#include "settings/own_files.h"
#include "ui/player_windows/player_host.h"
#include "ui/player_windows/report_view.h"
#include "ui/player_windows/reports_layout.h"
#include "ui/widgets/accessible_names.h"
#include "ui/widgets/fonts.h"

namespace zorbix {

namespace {

using namespace layout::reports;

// Picks the report kind that selects a printer. `reprintShown` matters only on the reprint tab,
// which shows either the period's list or one chosen cash-in.
ReportKind kindOf(ReportsWindow::Tab tab, bool reprintShown) {
    switch (tab) {
        case ReportsWindow::MetersTab:
            return ReportKind::Meters;
        case ReportsWindow::StatementTab:
            return ReportKind::Statement;
        case ReportsWindow::ReprintTab:
            break;
    }
    return reprintShown ? ReportKind::Reprint : ReportKind::CashIns;
}

// The start of the suggested file name: position 12 on the statement tab gives "statement-12". The
// other tabs ignore the position.
QString csvStem(ReportsWindow::Tab tab, int position) {
    switch (tab) {
        case ReportsWindow::MetersTab:
            return QStringLiteral("meters");
        case ReportsWindow::StatementTab:
            return QStringLiteral("statement-%1").arg(position);
        case ReportsWindow::ReprintTab:
            break;
    }
    return QStringLiteral("cash-ins");
}

}  // namespace

ReportsWindow::ReportsWindow(PlayerHost& host, QWidget* parent)
    : PlayerWindow(kName, playerModeText(kTitle), kWidth, kHeight, parent), m_host(host) {
    buildPeriodRow();
    for (const layout::Line& line : kLines) addLine(line);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QString::fromLatin1(kViews.name));
    m_tabs->setGeometry(toPixels(kViews.rect));
    // Created without a parent, like the pages below; the tab widget or a layout takes ownership
    // when it is added.
    m_previews[MetersTab] = new ReportView;
    m_tabs->addTab(m_previews[MetersTab], playerModeText(kViewTitles[MetersTab]));
    m_tabs->addTab(buildStatementPage(), playerModeText(kViewTitles[StatementTab]));
    m_tabs->addTab(buildReprintPage(), playerModeText(kViewTitles[ReprintTab]));
    // Runs after all pages exist, because the page builders create the statement and reprint
    // previews. The names set here replace the general one from ReportView's constructor.
    for (int t = MetersTab; t <= ReprintTab; ++t) {
        m_previews[std::size_t(t)]->setObjectName(QString::fromLatin1(kPreviewNames[t]));
        //: A report's preview as a screen reader names it; %1 the report ("Machine Meters").
        m_previews[std::size_t(t)]->setAccessibleName(
            tr("%1 preview").arg(playerModeText(kViewTitles[t])));
    }
    // Connected after the tabs are added, so adding the first one starts nothing. A tab is built
    // on opening only if it has no report, no error and no job under way; an error therefore stays
    // until the period, or the position on the statement tab, changes.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int tab) {
        const std::size_t t = std::size_t(tab);
        if (!m_shown[t] && m_problems[t].isEmpty() && !m_building[t]) build(Tab(tab));
    });

    connect(addButton(kPrint), &QPushButton::clicked, this, &ReportsWindow::print);
    connect(addButton(kExport), &QPushButton::clicked, this, &ReportsWindow::exportCsv);
    connect(addButton(kClose), &QPushButton::clicked, this, &ReportsWindow::cancelRequested);
    if (const QString venue = m_host.venueLine(); !venue.isEmpty()) {
        QLabel* line = addLabel({kVenueState.name, kVenueState.rect, ""}, 0);
        // Set directly, without the playerModeText() step that addLabel() applies to design texts.
        // The tooltip repeats the whole line in case the wrapped text does not fit.
        line->setText(venue);
        line->setWordWrap(true);
        line->setFont(sansFont(kVenueStatePoints));
        line->setToolTip(venue);
    }
    place();
    // Must come last: it uses the tabs, previews and table made above, and it starts the first
    // report.
    periodChanged();
}

// The workers read on connections of their own and hand back values only; one still running
// when the window closes finishes unseen.
ReportsWindow::~ReportsWindow() = default;

// Runs before the tabs and the table exist, so no signal may reach periodChanged() from here. Each
// box is connected only after it has its first value.
void ReportsWindow::buildPeriodRow() {
    // The window's default font: these captions sit beside boxes in it.
    QLabel* periodCaption = addLabel(kPeriodCaption, 0);
    m_period = new QComboBox(this);
    periodCaption->setBuddy(m_period);
    m_period->setObjectName(QString::fromLatin1(kPeriod.name));
    m_period->setGeometry(toPixels(kPeriod.rect));
    m_period->setAccessibleName(tr("Period"));
    for (const char* choice : kPeriodChoices) m_period->addItem(playerModeText(choice));

    // The host's clock, not the system's, decides what today is, as it does for the period in
    // periodChanged().
    const QDate today = m_host.clock().now().toLocalTime().date();
    auto dateBox = [this, &today](const layout::Widget& w, const char* accessible) {
        auto* box = new QDateEdit(today, this);
        box->setObjectName(QString::fromLatin1(w.name));
        box->setGeometry(toPixels(w.rect));
        box->setDisplayFormat(reportDateFormat());
        box->setCalendarPopup(true);
        box->setAccessibleName(tr(accessible));
        connect(box, &QDateEdit::dateChanged, this, &ReportsWindow::periodChanged);
        return box;
    };
    QLabel* fromCaption = addLabel(kFromCaption, 0);
    m_from = dateBox(kFrom, QT_TR_NOOP("First day"));
    fromCaption->setBuddy(m_from);
    QLabel* toCaption = addLabel(kToCaption, 0);
    m_to = dateBox(kTo, QT_TR_NOOP("Last day"));
    toCaption->setBuddy(m_to);
    // Connected last, since adding the first choice already changes the index from -1 to 0.
    connect(m_period, &QComboBox::currentIndexChanged, this, &ReportsWindow::periodChanged);
}

// Builds the position row above the statement preview and leaves the preview in m_previews for the
// constructor to name.
QWidget* ReportsWindow::buildStatementPage() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    auto* caption = new QLabel(playerModeText(kPositionCaption));
    m_position = new QSpinBox;
    m_position->setObjectName(QString::fromLatin1(kPositionName));
    m_position->setRange(PlayerTable::kFirstPosition, PlayerTable::kLastPosition);
    m_position->setAccessibleName(tr("Position"));
    caption->setBuddy(m_position);
    m_positionName = new QLabel;
    m_positionName->setObjectName(QString::fromLatin1(kPositionPlayerName));
    m_positionName->setTextFormat(Qt::PlainText);
    row->addWidget(caption);
    row->addWidget(m_position);
    row->addWidget(m_positionName, 1);
    column->addLayout(row);
    m_previews[StatementTab] = new ReportView;
    column->addWidget(m_previews[StatementTab], 1);
    // Connected after setRange(), which may itself move the value. From then on each change of
    // position shows the name and rebuilds the statement, whichever tab is in front.
    connect(m_position, &QSpinBox::valueChanged, this, [this](int p) {
        showPositionName(p);
        build(StatementTab);
    });
    showPositionName(m_position->value());
    return page;
}

// Puts the table of cash-ins above a preview that shows the list first and then the report of the
// chosen row.
QWidget* ReportsWindow::buildReprintPage() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    auto* hint = new QLabel(playerModeText(kReprintHint));
    column->addWidget(hint);
    m_cashIns = new QTableWidget(0, int(std::size(kCashInsHeaders)));
    m_cashIns->setObjectName(QString::fromLatin1(kCashInsName));
    m_cashIns->setAccessibleName(tr("Cash-ins of the period"));
    QStringList headers;
    for (const char* h : kCashInsHeaders) headers << playerModeText(h);
    m_cashIns->setHorizontalHeaderLabels(headers);
    m_cashIns->verticalHeader()->hide();
    // Six pixels more than the font's height: a font 16 pixels high gives rows of 22.
    m_cashIns->verticalHeader()->setDefaultSectionSize(QFontMetrics(m_cashIns->font()).height() +
                                                       6);
    m_cashIns->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_cashIns->setSelectionBehavior(QAbstractItemView::SelectRows);
    // With whole rows and single selection the selected items all lie in one row, so
    // cashInChosen() can take the row from the first of them.
    m_cashIns->setSelectionMode(QAbstractItemView::SingleSelection);
    m_cashIns->setTabKeyNavigation(false);  // the arrows choose, Tab moves on to the preview
    m_cashIns->horizontalHeader()->setStretchLastSection(true);
    // Caps the table at 1650 twips, so the preview with its stretch factor gets the rest of the
    // page.
    m_cashIns->setMaximumHeight(toPixels(0, 1650).height());
    column->addWidget(m_cashIns);
    m_previews[ReprintTab] = new ReportView;
    column->addWidget(m_previews[ReprintTab], 1);
    connect(m_cashIns, &QTableWidget::itemSelectionChanged, this, &ReportsWindow::cashInChosen);
    return page;
}

// Shows the name from the local player table. With an account server, buildVenueStatement()
// replaces it by the server's name for the position.
void ReportsWindow::showPositionName(int position) {
    const QString name = m_host.context().players().entry(position).name;
    m_positionName->setText(name);
    nameReadout(m_positionName, tr("Player"), name);
}

// A position out of range is ignored; the spin box by itself would move it to the nearest limit.
// Setting the value it already has emits no signal and so rebuilds nothing.
void ReportsWindow::setPosition(int position) {
    if (position >= PlayerTable::kFirstPosition && position <= PlayerTable::kLastPosition)
        m_position->setValue(position);
}

// Null while the current tab has no finished report. The pointer leads into m_shown, so it must
// not be kept across a rebuild or a change of period.
const BookReport* ReportsWindow::shownReport() const {
    const auto& shown = m_shown[std::size_t(m_tabs->currentIndex())];
    return shown ? &*shown : nullptr;
}

// Drops everything that belonged to the old period, works out the new one and builds the current
// tab. The date boxes can be edited only when the operator picks the days.
void ReportsWindow::periodChanged() {
    const bool chosen = m_period->currentIndex() == int(PeriodChoice::Dates);
    m_from->setEnabled(chosen);
    m_to->setEnabled(chosen);
    const PeriodRequest request{PeriodChoice(m_period->currentIndex()), m_from->date(),
                                m_to->date(), QLocale().firstDayOfWeek()};
    auto period = bookPeriod(request, m_host.clock().now());
    // Raised even when the new period is refused below, so results still out for the old one are
    // dropped in finished().
    ++m_periodGeneration;
    m_check.reset();
    m_cashInList.reset();
    // Emptied before the table, so that if removing a selected row signals a change,
    // cashInChosen() finds no cash-in to start.
    m_cashInRows.clear();
    m_cashIns->setRowCount(0);
    // With report, error and building flag all cleared, every other tab counts as not yet built
    // and is started when the operator opens it.
    for (std::size_t t = 0; t < m_shown.size(); ++t) {
        m_shown[t].reset();
        m_problems[t].clear();
        m_building[t] = false;
        ++m_generation[t];
    }
    // Without m_bookPeriod, build() and cashInChosen() do nothing, and m_refusal is the reason
    // refuse() gives on any tab.
    if (!period.ok()) {
        m_bookPeriod.reset();
        m_refusal = period.status.error;
        for (ReportView* v : m_previews) v->setMessage(m_refusal);
        return;
    }
    m_refusal.clear();
    m_bookPeriod = period.value;
    if (!chosen) {
        // The boxes show the days that today or this week cover.
        const QSignalBlocker quietFrom(m_from), quietTo(m_to);
        const Period& p = *m_bookPeriod;
        m_from->setDate(QDateTime::fromMSecsSinceEpoch(p.fromMs).date());
        // The end of the period is exclusive: a toMs of midnight at the start of Thursday, less
        // one millisecond, falls on Wednesday, the last day covered.
        m_to->setDate(QDateTime::fromMSecsSinceEpoch(p.toMs - 1).date());
    }
    build(Tab(m_tabs->currentIndex()));
}

// Starts the tab's report for the current period, or does nothing if the period was refused. On
// the reprint tab it builds the list; a single cash-in is started by cashInChosen().
void ReportsWindow::build(Tab tab) {
    if (!m_bookPeriod) return;
    if (tab == StatementTab)
        if (AccountServer* server = m_host.context().accountServer())
            return buildVenueStatement(*server);
    BookJob job;
    // Everything the worker needs is copied into the job here, on the window's thread, so it never
    // reads the host or the widgets.
    job.dataDir = m_host.context().dataDir().path();
    // The page height is that of the printer this kind of report goes to, so the preview breaks
    // its pages where the paper will.
    job.request = {*m_bookPeriod, m_host.clock().now(),
                   m_host.printer(kindOf(tab, false)).printableHeightInches(), m_host.venueLine()};
    // The check an earlier job for this same period brought back; empty until one has, because
    // periodChanged() resets it.
    job.check = m_check;
    switch (tab) {
        case MetersTab:
            job.view = BookView::Meters;
            break;
        case StatementTab:
            job.view = BookView::Statement;
            job.position = m_position->value();
            job.name = m_host.context().players().entry(job.position).name;
            break;
        case ReprintTab:
            job.view = BookView::CashIns;
            break;
    }
    start(tab, std::move(job));
}

// Takes the place of start() when there is an account server: no job and no watcher, and the
// preview is filled before the method returns. It leaves m_shown and m_problems as finished()
// would, so refuse(), print() and exportCsv() need not know the source.
void ReportsWindow::buildVenueStatement(AccountServer& server) {
    const std::size_t t = std::size_t(StatementTab);
    ++m_generation[t];  // a journal statement still out is no longer wanted
    m_building[t] = false;
    m_shown[t].reset();
    m_problems[t].clear();
    m_previews[t]->setMessage(playerModeText(kBuildingText));
    // The server's worker answers within its wait, running the game meanwhile.
    const int position = m_position->value();
    const auto lines = server.statement(position);
    // The accounts are asked for only if the statement came; if either is missing, the tab shows
    // the same message and keeps no report.
    const auto accounts = lines ? server.accounts() : std::nullopt;
    if (!lines || !accounts) {
        m_problems[t] = playerModeText(kServerUnreachableText);
        m_previews[t]->setMessage(m_problems[t]);
        return;
    }
    // Stays empty if the server lists no account for the position.
    QString name;
    for (const VenueAccount& a : *accounts)
        if (a.position == position) name = a.name;
    m_positionName->setText(name);
    nameReadout(m_positionName, tr("Player"), name);
    const ReportHead head{*m_bookPeriod,
                          m_host.clock().now(),
                          {},
                          m_host.printer(ReportKind::Statement).printableHeightInches()};
    m_shown[t] = venueStatementReport(position, name, *lines, head);
    m_previews[t]->setReport(m_shown[t]->pages);
}

// Common path of all journal jobs: clears the tab, shows the waiting text and runs the job on the
// global thread pool. Its result reaches finished() on the window's thread.
void ReportsWindow::start(Tab tab, BookJob job) {
    const std::size_t t = std::size_t(tab);
    m_shown[t].reset();
    m_problems[t].clear();
    m_previews[t]->setMessage(playerModeText(kBuildingText));
    m_building[t] = true;
    // The number travels with the job. If the position goes from 3 to 4 while a statement is being
    // read, the jobs carry, say, 5 and 6; the counter stands at 6, so the result of 5 is dropped.
    const int generation = ++m_generation[t];
    const int periodGeneration = m_periodGeneration;

    // A QPromise cannot be copied, so the task holds it through a shared pointer, which also keeps
    // it alive until the worker is done.
    auto promise = std::make_shared<QPromise<BookResult>>();
    // A child of the window: when the window is destroyed, the watcher and its connection go too,
    // and a late result has nowhere to arrive.
    auto* watcher = new QFutureWatcher<BookResult>(this);
    connect(watcher, &QFutureWatcherBase::finished, this,
            [this, watcher, tab, generation, periodGeneration] {
                --m_running;
                finished(tab, generation, periodGeneration, watcher->result());
                watcher->deleteLater();
            });
    // Set only after the connection above, so that a quick finish is not missed.
    watcher->setFuture(promise->future());
    ++m_running;
    promise->start();
    QThreadPool::globalInstance()->start([promise, job = std::move(job)] {
        promise->addResult(runBookJob(job));
        promise->finish();
    });
}

// Takes a worker's result if it is still wanted. An unwanted one changes neither the preview nor
// the building flag, which then belong to a newer job.
void ReportsWindow::finished(Tab tab, int generation, int periodGeneration,
                             const BookResult& result) {
    if (periodGeneration != m_periodGeneration) return;  // for a period no longer chosen
    // Kept before the tab's own generation is compared: the check belongs to the period, so it is
    // of use even when this tab has moved on.
    if (result.check) m_check = result.check;
    const std::size_t t = std::size_t(tab);
    if (generation != m_generation[t]) return;
    m_building[t] = false;
    if (!result.ok()) {
        m_problems[t] = result.status.error;
        m_previews[t]->setMessage(result.status.error);
        return;
    }
    // List and single reprint arrive on the same tab. The list is asked for while the table is
    // empty, so no selection means this is the list; with a row selected it is that row's report,
    // and table and m_cashInList stay as they are.
    if (tab == ReprintTab && m_cashIns->selectedItems().isEmpty()) {
        // The period's list: the table to choose from, and its printable list meanwhile.
        m_cashInList = result.report;
        showCashIns(result.cashIns);
    }
    m_shown[t] = result.report;
    m_previews[t]->setReport(result.report.pages);
}

// Keeps the events in m_cashInRows in table order, so a table row number is also the index of its
// event.
void ReportsWindow::showCashIns(const std::vector<Event>& cashIns) {
    m_cashInRows = cashIns;
    // Filling the table must not look like a choice by the operator and start a reprint.
    const QSignalBlocker quiet(m_cashIns);
    m_cashIns->setRowCount(int(cashIns.size()));
    for (int r = 0; r < int(cashIns.size()); ++r) {
        const Event& e = cashIns[std::size_t(r)];
        const QString cells[] = {
            QString::number(e.id),       reportDateTime(QDateTime::fromMSecsSinceEpoch(e.timeMs)),
            QString::number(e.position), QString::fromStdString(e.name),
            cashInWayText(e.kind),       reportMoney(e.amount)};
        for (int c = 0; c < int(std::size(cells)); ++c)
            m_cashIns->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    m_cashIns->resizeColumnsToContents();
}

// Starts the reprint of the selected cash-in, which replaces the list in the preview. The list
// itself stays in m_cashInList for the CSV export.
void ReportsWindow::cashInChosen() {
    const QList<QTableWidgetItem*> chosen = m_cashIns->selectedItems();
    if (chosen.isEmpty() || !m_bookPeriod) return;
    const std::size_t r = std::size_t(chosen.front()->row());
    // Guards the index in case the table still has rows when m_cashInRows has already been
    // emptied.
    if (r >= m_cashInRows.size()) return;
    BookJob job;
    job.view = BookView::Reprint;
    job.dataDir = m_host.context().dataDir().path();
    job.request = {*m_bookPeriod, m_host.clock().now(),
                   m_host.printer(ReportKind::Reprint).printableHeightInches(), m_host.venueLine()};
    // The journal's id of the event, not its place in the table: the first row may well carry id
    // 57.
    job.row = m_cashInRows[r].id;
    start(ReprintTab, std::move(job));
}

// Returns true, after telling the operator why, when the current tab has nothing to print or
// export. The reasons are tried from general to particular: a refused period, then the tab's own
// error, then a report not yet there.
bool ReportsWindow::refuse(bool forExport) {
    const std::size_t t = std::size_t(m_tabs->currentIndex());
    // The reprint tab exports the period's list, whichever cash-in is shown.
    if (forExport && t == ReprintTab && m_cashInList) return false;
    const QString why =
        !m_refusal.isEmpty()       ? m_refusal
        : !m_problems[t].isEmpty() ? m_problems[t]
        : !m_shown[t]
            ? tr("The report is still being read from the journal. Try again in a moment.")
            : QString();
    if (why.isEmpty()) return false;
    showNotice(m_host.dialogs(), {why, MessageIcon::Exclamation, QString::fromLatin1(kGameTitle),
                                  MessageButtons::Ok, true});
    return true;
}

// Past refuse(false) the current tab has a report, so m_shown can be dereferenced.
void ReportsWindow::print() {
    if (refuse(false)) return;
    const Tab tab = Tab(m_tabs->currentIndex());
    // A selected row means the preview holds one cash-in's report and not the list, and the two
    // kinds may go to different printers.
    const bool reprint = tab == ReprintTab && !m_cashIns->selectedItems().isEmpty();
    const BookReport& report = *m_shown[std::size_t(tab)];
    if (Status printed = m_host.printer(kindOf(tab, reprint)).print(report.pages); !printed.ok())
        showNotice(
            m_host.dialogs(),
            errorNotice(
                tr("The %1 report could not be printed: %2").arg(report.title, printed.error)));
}

// Saves the report's ready-made CSV text under a name the operator picks. Each refusal or
// cancelled dialog on the way returns before anything is written.
void ReportsWindow::exportCsv() {
    if (refuse(true)) return;
    const Tab tab = Tab(m_tabs->currentIndex());
    // On the reprint tab the file lists the period's cash-ins, whichever is shown.
    const BookReport* report =
        tab == ReprintTab && m_cashInList ? &*m_cashInList : &*m_shown[std::size_t(tab)];
    // Suggests the export folder and a name made of the stem and the current day by the host's
    // clock, not the days of the period.
    const QString suggested =
        exportFolder(m_host.context().dataDir())
            .filePath(QStringLiteral("%1-%2.csv")
                          .arg(csvStem(tab, m_position->value()),
                               m_host.clock().now().toString(QStringLiteral("yyyy-MM-dd"))));
    const std::optional<QString> chosen =
        m_host.dialogs().getSaveFileName(tr("Export CSV"), suggested, tr("CSV files (*.csv)"));
    if (!chosen) return;
    QString path = *chosen;
    // "june" becomes "june.csv", while "june.txt" is kept as typed.
    const bool suffixAdded = QFileInfo(path).suffix().isEmpty();
    if (suffixAdded) path += QStringLiteral(".csv");
    const OwnFiles own(m_host.context().dataDir());
    // Said before any question about replacing it: the answer could not change it.
    if (Status refused = checkChosenFile(path, own, kExportWords); !refused.ok()) {
        showNotice(m_host.dialogs(), {refused.error, MessageIcon::Exclamation,
                                      QString::fromLatin1(kGameTitle), MessageButtons::Ok, true});
        return;
    }
    // The dialog asked about the name without the suffix, not about this file.
    if (suffixAdded && QFileInfo::exists(path) &&
        !showNotice(m_host.dialogs(), {tr("%1 already exists. Do you want to replace it?")
                                           .arg(QDir::toNativeSeparators(path)),
                                       MessageIcon::Exclamation, QString::fromLatin1(kGameTitle),
                                       MessageButtons::YesNo, true, true}))
        return;
    if (Status written = writeChosenFile(path, QByteArray::fromStdString(report->csv), own,
                                         kExportWords, NewFileAccess::OwnerOnly);
        !written.ok())
        showNotice(m_host.dialogs(),
                   errorNotice(tr("The report could not be exported: %1").arg(written.error)));
}

// There is nothing to save or confirm, so the Close button, Escape and a window-manager close all
// end the window at once.
void ReportsWindow::cancelRequested() { finish(); }

}  // namespace zorbix
