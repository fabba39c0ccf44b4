#include "ui/windows/history_window.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QVBoxLayout>

#include "journal/games_csv.h"
#include "journal/journal.h"
#include "player_mode/dialogs.h"
#include "player_mode/money_text.h"
#include "product/product.h"
#include "settings/own_files.h"
#include "ui/cabinet/game_symbols.h"
#include "ui/platform/window_routines.h"

namespace zorbix {

namespace {

const QString kTitle = QString::fromLatin1(product::kTitle);

// The notes a game can carry; the note column has room for the longest on any page.
constexpr const char* kNotes[] = {QT_TRANSLATE_NOOP("zorbix::HistoryWindow", "finished at restart"),
                                  QT_TRANSLATE_NOOP("zorbix::HistoryWindow", "still turning")};
QString finishedAtRestart() { return HistoryWindow::tr(kNotes[0]); }
QString stillTurning() { return HistoryWindow::tr(kNotes[1]); }

std::vector<LineWin> lineWins(const Event& pull) {
    std::vector<LineWin> wins;
    for (const LineWinRecord& w : pull.wins) wins.push_back({w.line, w.pattern, w.amount});
    return wins;
}

QPushButton* button(const char* name, const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

}  // namespace

HistoryWindow::HistoryWindow(std::unique_ptr<JournalReader> reader, QImage stripSheet,
                             Dialogs& dialogs, HistorySetup setup, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_reader(std::move(reader)),
      m_sheet(std::move(stripSheet)),
      m_dialogs(dialogs),
      m_setup(std::move(setup)) {
    setObjectName("GameHistory");
    setWindowTitle(tr("Game History"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* layout = new QVBoxLayout(this);
    if (m_setup.players) {
        auto* row = new QHBoxLayout;
        auto* caption = new QLabel(tr("Player:"), this);
        m_filter = new QComboBox(this);
        m_filter->setObjectName("PlayerFilter");
        m_filter->setAccessibleName(tr("Show the games of"));
        caption->setBuddy(m_filter);
        m_filter->addItem(tr("All players"), kAnyPlayer);
        for (int p : m_setup.positions) m_filter->addItem(playerText(p), p);
        connect(m_filter, &QComboBox::activated, this,
                [this](int index) { filterBy(m_filter->itemData(index).toInt()); });
        row->addWidget(caption);
        row->addWidget(m_filter);
        row->addStretch();
        layout->addLayout(row);
    }

    m_table = new QTableWidget(0, m_setup.players ? ColumnCount : ColumnCount - 1, this);
    m_table->setObjectName("Games");
    m_table->setAccessibleName(tr("Games, newest first"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setWordWrap(false);
    // Tab moves on to the commands; the arrows move between the games.
    m_table->setTabKeyNavigation(false);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The note takes the room left over. As a stretched last section it would keep at least
    // the default section size, more than the window keeps for it.
    m_table->horizontalHeader()->setSectionResizeMode(columnOf(Note), QHeaderView::Stretch);
    QStringList headers{tr("Time"),       tr("Player"),    tr("Design"),  tr("Bet"),
                        tr("Symbols"),    tr("Line Wins"), tr("Jackpot"), tr("Bank Before"),
                        tr("Bank After"), tr("Note")};
    if (!m_setup.players) headers.removeAt(Player);
    m_table->setHorizontalHeaderLabels(headers);
    layout->addWidget(m_table, 1);

    auto* controls = new QHBoxLayout;
    m_shown = new QLabel(this);
    m_shown->setObjectName("GamesShown");
    m_newer = button("NewerGames", tr("< &Newer"), this);
    m_older = button("OlderGames", tr("&Older >"), this);
    m_export = button("ExportGames", tr("&Export CSV..."), this);
    QPushButton* close = button("CloseHistory", tr("&Close"), this);
    connect(m_newer, &QPushButton::clicked, this, &HistoryWindow::showNewer);
    connect(m_older, &QPushButton::clicked, this, &HistoryWindow::showOlder);
    connect(m_export, &QPushButton::clicked, this, &HistoryWindow::exportCsv);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes it, as it closes the game's dialogs.
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this,
            &QWidget::close);
    controls->addWidget(m_shown, 1);
    for (QPushButton* b : {m_newer, m_older, m_export, close}) controls->addWidget(b);
    layout->addLayout(controls);

    reload();
    fitTable();
    CenterWindow(this);
    // Above the main window and the administration window, which are topmost in player mode.
    SetTopmost(this, kTopmost);
}

HistoryWindow::~HistoryWindow() = default;

void HistoryWindow::fitTable() {
    // Wide enough for every column, the note's for the longest note whatever the first page
    // holds, and tall enough for a whole page, as far as the screen allows; a page with longer
    // cells scrolls.
    m_table->resizeColumnsToContents();
    m_table->resizeRowsToContents();
    const int frame = 2 * m_table->frameWidth();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_table);
    int width = frame + scrollBar + noteWidth();
    for (int c = 0; c < m_table->columnCount(); ++c)
        if (c != columnOf(Note)) width += m_table->columnWidth(c);
    const int row = std::max(m_table->rowCount() > 0 ? m_table->rowHeight(0) : 0,
                             gameSymbolsSize().height() + 6);
    int height = frame + m_table->horizontalHeader()->sizeHint().height() + kPageSize * row;
    if (const QScreen* screen = this->screen())
        height = std::min(height, screen->availableGeometry().height() * 3 / 4);
    m_table->setMinimumWidth(width);
    m_table->setMinimumHeight(height);
    adjustSize();
    // The table may shrink again when the player makes the window smaller.
    m_table->setMinimumHeight(row * 3);
}

int HistoryWindow::noteWidth() const {
    // What the table's own item delegate asks for a cell of that text, and the grid line.
    QStyleOptionViewItem cell;
    cell.initFrom(m_table);
    cell.font = m_table->font();
    cell.fontMetrics = m_table->fontMetrics();
    cell.features = QStyleOptionViewItem::HasDisplay;
    cell.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    int widest = m_table->horizontalHeader()->sectionSizeHint(columnOf(Note));
    for (const char* note : kNotes) {
        cell.text = tr(note);
        widest = std::max(
            widest, m_table->style()
                            ->sizeFromContents(QStyle::CT_ItemViewItem, &cell, QSize(), m_table)
                            .width() +
                        (m_table->showGrid() ? 1 : 0));
    }
    return widest;
}

int HistoryWindow::columnOf(Column column) const {
    return !m_setup.players && column > Player ? column - 1 : column;
}

QString HistoryWindow::playerText(int position) const {
    if (position == 0) return QString();
    const QString name = m_setup.playerName ? m_setup.playerName(position) : QString();
    return name.isEmpty() ? QString::number(position)
                          //: A player's number, two blanks, then the name.
                          : tr("%1  %2").arg(position).arg(name);
}

void HistoryWindow::reload() {
    // The newest row now: later games wait until the window is opened again, so the pages
    // do not shift under the player's eyes.
    m_anchor = 0;
    m_offset = 0;
    auto tail = m_reader->rows().tail();
    auto count = countGames(m_reader->rows(), m_player);
    if (!tail.ok() || !count.ok()) {
        m_dialogs.message(kTitle, (!tail.ok() ? tail.status : count.status).error,
                          MessageIcon::Exclamation, MessageButtons::Ok);
    } else {
        m_anchor = tail.value.first + 1;
        m_total = count.value;
    }
    load();
}

void HistoryWindow::load(std::int64_t olderThan, std::int64_t newerThan) {
    // By the ids of the games around the page: a page deep in years of play costs as much as
    // the first one.
    HistoryQuery query;
    query.limit = kPageSize;
    query.beforeId = olderThan > 0 ? olderThan : m_anchor;
    query.afterId = newerThan;
    query.player = m_player;
    auto page = lastGames(m_reader->rows(), query);
    if (!page.ok()) {
        m_dialogs.message(kTitle, page.status.error, MessageIcon::Exclamation, MessageButtons::Ok);
        m_page = {};
    } else {
        m_page = std::move(page.value);
        // Paged back towards the newest: the page left behind is older.
        if (newerThan > 0) m_page.more = true;
    }
    fill();
}

void HistoryWindow::fill() {
    m_table->clearContents();
    m_table->setRowCount(int(m_page.games.size()));
    for (int r = 0; r < int(m_page.games.size()); ++r) {
        const GameRecord& g = m_page.games[std::size_t(r)];
        const Event& pull = g.pull;
        const auto put = [&](Column c, const QString& text, Qt::Alignment align) {
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(align | Qt::AlignVCenter);
            // An empty cell is still read out, by its column.
            if (text.isEmpty())
                item->setData(Qt::AccessibleTextRole,
                              tr("%1: none", "an empty cell read out by its column")
                                  .arg(m_table->horizontalHeaderItem(columnOf(c))->text()));
            m_table->setItem(r, columnOf(c), item);
        };
        const Qt::Alignment right = Qt::AlignRight, left = Qt::AlignLeft;
        put(Time,
            QDateTime::fromMSecsSinceEpoch(pull.timeMs)
                //: The time of a game as QDateTime writes it; two blanks after the date.
                .toString(tr("yyyy-MM-dd  hh:mm:ss")),
            left);
        if (m_setup.players) put(Player, playerText(pull.player), left);
        const QString design = m_setup.designName ? m_setup.designName(pull.design) : QString();
        put(Design, design.isEmpty() ? QString::number(pull.design) : design, left);
        put(Bet, moneyText(pull.bet), right);

        auto* symbols = new QLabel;
        symbols->setObjectName(QStringLiteral("Symbols(%1)").arg(r + 1));
        symbols->setAlignment(Qt::AlignCenter);
        symbols->setContentsMargins(4, 2, 4, 2);
        symbols->setPixmap(
            QPixmap::fromImage(gameSymbols(m_sheet, pull.design, pull.positions, lineWins(pull))));
        QStringList shown;
        for (int w = 1; w <= kWindowCount; ++w) shown << QString::number(at(pull.positions, w));
        symbols->setAccessibleName(tr("Symbols %1").arg(shown.join(' ')));
        m_table->setCellWidget(r, columnOf(Symbols), symbols);
        // The cell under the picture speaks for it when a screen reader walks the table.
        auto* spoken = new QTableWidgetItem;
        spoken->setData(Qt::AccessibleTextRole, symbols->accessibleName());
        m_table->setItem(r, columnOf(Symbols), spoken);

        QStringList wins;
        for (const LineWinRecord& w : pull.wins)
            wins << tr("Line %1: %2").arg(w.line).arg(moneyText(w.amount));
        put(LineWins, wins.isEmpty() ? tr("none", "no line won") : wins.join('\n'), left);
        put(Jackpot,
            pull.jackpotWon ? tr("WON %1").arg(moneyText(g.jackpotWonAmount()))
                            : moneyText(g.jackpotAfter()),
            right);
        put(BankBefore, moneyText(g.bankBefore()), right);
        put(BankAfter, moneyText(g.bankAfter()), right);
        put(Note,
            g.settledByRecovery() ? finishedAtRestart()
            : g.settlement        ? QString()
                                  : stillTurning(),
            left);
    }
    const std::int64_t first = m_offset + 1, last = m_offset + std::int64_t(m_page.games.size());
    m_shown->setText(m_page.games.empty() ? tr("No games yet.")
                                          : tr("Games %1 to %2 of %3, newest first")
                                                .arg(first)
                                                .arg(last)
                                                .arg(std::max(m_total, last)));
    m_newer->setEnabled(m_offset > 0);
    m_older->setEnabled(m_page.more);
    m_export->setEnabled(!m_page.games.empty());
}

void HistoryWindow::showNewer() {
    if (m_offset == 0) return;
    m_offset = std::max<std::int64_t>(0, m_offset - kPageSize);
    // Back at the top the page is the newest one, whatever was shown before.
    load(0, m_offset > 0 && !m_page.games.empty() ? m_page.games.front().pull.id : 0);
}

void HistoryWindow::showOlder() {
    if (!m_page.more || m_page.games.empty()) return;
    m_offset += kPageSize;
    load(m_page.games.back().pull.id, 0);
}

void HistoryWindow::filterBy(int player) {
    m_player = player;
    if (m_filter) m_filter->setCurrentIndex(std::max(0, m_filter->findData(player)));
    reload();
}

void HistoryWindow::exportCsv() {
    if (m_page.games.empty()) return;
    const std::optional<QString> path = m_dialogs.getSaveFileName(
        tr("Export Games"),
        m_csvName.isEmpty() ? exportFolder(m_setup.dataDir).filePath(QStringLiteral("games.csv"))
                            : m_csvName,
        tr("CSV File (*.csv)"));
    if (!path || path->isEmpty()) return;
    QString file = *path;
    // The dialog lists *.csv files: a name typed without a suffix gets ".csv", as Save Game adds
    // ".gam"; the dialog asked about the name as typed, so replacing this one asks again.
    if (QFileInfo(file).suffix().isEmpty()) {
        file += QStringLiteral(".csv");
        if (QFileInfo::exists(file)) {
            m_dialogs.beep();
            if (!m_dialogs.askYesNo(
                    kTitle,
                    //: %1 the file; the odd LF CR between the sentences is the game's own.
                    tr("%1 already exists.\n\rDo you want to replace it?")
                        .arg(QDir::toNativeSeparators(file)),
                    MessageIcon::Exclamation, MessageAnswer::No))
                return;
        }
    }
    m_csvName = file;
    // Numbered as the window counts them ("Games 11 to 20 of 31"), newest first.
    const std::string csv = gamesCsv(
        m_page.games,
        [this](int position) {
            return m_setup.playerName ? m_setup.playerName(position).toStdString() : std::string();
        },
        m_offset + 1);
    const Status written =
        writeChosenFile(file, QByteArray::fromStdString(csv), OwnFiles(m_setup.dataDir),
                        kExportWords, NewFileAccess::OwnerOnly);
    if (!written.ok()) {
        m_dialogs.beep();
        m_dialogs.message(kTitle, written.error, MessageIcon::Exclamation, MessageButtons::Ok);
        return;
    }
    m_dialogs.message(kTitle,
                      tr("The %1 games shown were saved to %2.")
                          .arg(m_page.games.size())
                          .arg(QDir::toNativeSeparators(file)),
                      MessageIcon::Information, MessageButtons::Ok);
}

QString HistoryWindow::cellText(int row, Column column) const {
    const QTableWidgetItem* item = m_table->item(row, columnOf(column));
    return item ? item->text() : QString();
}

QImage HistoryWindow::symbolsPicture(int row) const {
    const auto* label = qobject_cast<const QLabel*>(m_table->cellWidget(row, columnOf(Symbols)));
    return label ? label->pixmap().toImage() : QImage();
}

}  // namespace zorbix
