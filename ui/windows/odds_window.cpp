/*
 * Shows two tables of exact odds: one row for each bet, and beside it the chance and pay of each
 * pattern at the selected bet. The dialog is a stack of two pages, a waiting page that also
 * carries the failure message, and the figures. showFigures() drives it: without a table it shows
 * the waiting page, otherwise it fills both tables anew and turns to the figures, centring the
 * window when they first appear. Cells show rounded text but keep the exact value under
 * Qt::UserRole, and each filled table is then fixed at the size of its contents.
 */
#include "ui/windows/odds_window.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/pay_lines.h"
#include "layout/pictures.h"
#include "layout/symbol_names.h"
#include "player_mode/money_text.h"
#include "ui/platform/window_routines.h"
#include "ui/widgets/accessible_names.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/mnemonics.h"
#include "ui/windows/fair_play_text.h"
#include "ui/windows/symbol_cells.h"

namespace zorbix {

namespace {

constexpr int kCellGap = 4;  // pixels between the three symbols of a pattern

// Both scroll bars are off, so the table relies on fitToContents() making it large enough to show
// every cell. It is created without a parent; the layout it is added to gives it one.
QTableWidget* figureTable(const QString& name, const QStringList& headings, int rows) {
    auto* t = new QTableWidget(rows, int(headings.size()));
    t->setObjectName(name);
    t->setHorizontalHeaderLabels(headings);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setFocusPolicy(Qt::TabFocus);
    // Tab moves on to the next table and the arrows go from cell to cell.
    t->setTabKeyNavigation(false);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    t->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    t->setWordWrap(false);
    return t;
}

// `exact` is the unrounded value behind the text. A zero is still a valid QVariant and is stored;
// only a missing argument leaves the role empty.
QTableWidgetItem* cell(const QString& text, const QVariant& exact = {}) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    if (exact.isValid()) item->setData(Qt::UserRole, exact);
    return item;
}

// A pattern as the pay table draws it: the design's symbols, "ANY" in red for a window that
// may show anything but the cherry.
QPixmap patternPicture(const Pattern& p, const QImage& strip) {
    // Drawn just to measure: the cell height comes from one symbol of the strip, in logical
    // pixels.
    const QImage sample = symbolCell(strip, 1);
    const qreal ratio = strip.devicePixelRatio();
    const QSize cellSize(art::kStripBlockWidth, sample.deviceIndependentSize().toSize().height());
    // The pixmap is allocated in device pixels and then told its ratio, so the painter works in
    // logical ones. The logical width is three cells plus 8 pixels for the two gaps; at a ratio of
    // 2 the pixmap holds twice that.
    QPixmap picture(QSize(3 * cellSize.width() + 2 * kCellGap, cellSize.height()) * ratio);
    picture.setDevicePixelRatio(ratio);
    // A new pixmap's contents are undefined, so without this the gaps between the cells could show
    // leftovers.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    for (int i = 0; i < 3; ++i) {
        const WindowRule& rule = p.rules[std::size_t(i)];
        const QRect place(QPoint(i * (cellSize.width() + kCellGap), 0), cellSize);
        painter.fillRect(place, fromBgr(bgr::kBlack));
        // `equal` asks for the symbol at rule.position; any other rule is drawn, and read out by
        // patternWords(), as ANY.
        if (rule.equal) {
            painter.drawImage(place.topLeft(), symbolCell(strip, rule.position));
        } else {
            QFont bold = painter.font();
            bold.setBold(true);
            painter.setFont(bold);
            painter.setPen(fromBgr(bgr::kRed));
            //: Drawn in a window of a pattern that may show any symbol but the cherry; as short as
            //: can be.
            painter.drawText(place, Qt::AlignCenter, OddsWindow::tr("ANY"));
        }
    }
    return picture;
}

// What ANY stands for in the design on show: the picture that pays as the cherry there.
QString anyWords(int design) {
    return OddsWindow::tr("any symbol but the %1").arg(symbolWords(design, kCherry));
}

// What a screen reader says for a pattern's pictures, in the design's own names.
QString patternWords(const Pattern& p, int design) {
    QStringList words;
    for (const WindowRule& rule : p.rules)
        words << (rule.equal ? symbolWords(design, rule.position) : anyWords(design));
    return words.join(OddsWindow::tr(", ", "between the windows of a pattern read out"));
}

// The row of the pay table that shows a pattern, 0..10: the triples highest tier first, then
// the cherry patterns.
int payTableRow(const Pattern& p) {
    // A triple's row is its symbol's place in kPayTableTriples, so that list must hold every
    // triple: one not found would get the row just past the triples, which belongs to a cherry
    // pattern.
    if (p.counter == PatternCounter::Match3) {
        const auto& triples = art::kPayTableTriples;
        return int(std::find(triples.begin(), triples.end(), p.rules[0].position) -
                   triples.begin());
    }
    // The last two pattern numbers follow the triples: number kPatternCount - 2 lands on row
    // kPayTableTriples.size(), and the next number one row below.
    return int(art::kPayTableTriples.size()) + p.number - (kPatternCount - 2);
}

// Adds up the header, the rows or columns and the frame on both sides. It has to run after the
// cells are set, and again after each refill, because new texts or a bold row can change the
// widths.
void fitToContents(QTableWidget* t) {
    t->resizeColumnsToContents();
    t->resizeRowsToContents();
    int height = t->horizontalHeader()->height() + 2 * t->frameWidth();
    for (int r = 0; r < t->rowCount(); ++r) height += t->rowHeight(r);
    int width = 2 * t->frameWidth();
    for (int c = 0; c < t->columnCount(); ++c) width += t->columnWidth(c);
    t->setFixedSize(width, height);
}

}  // namespace

OddsWindow::OddsWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("OddsWindow");
    setWindowTitle(tr("Odds and Return"));
    setAccessibleName(tr("Odds and Return"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* layout = new QVBoxLayout(this);
    // Ties the window to its contents' size, so it cannot be resized by hand and follows the
    // tables when they change.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_pages = new QStackedWidget(this);
    layout->addWidget(m_pages);

    m_waiting = new QLabel(tr("Computing..."));
    m_waiting->setObjectName("OddsComputing");
    m_waiting->setAlignment(Qt::AlignCenter);
    m_waiting->setMinimumSize(320, 120);
    m_waiting->setWordWrap(true);
    // Added first, which makes it page 0 and the one on show from the start; the figures become
    // page 1, the index showFigures() turns to.
    m_pages->addWidget(m_waiting);

    // The bets on the left, the patterns of the selected bet beside them: the window stays
    // within a small screen's height.
    auto* figures = new QWidget;
    auto* grid = new QGridLayout(figures);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    auto* intro = new QLabel(
        tr("What each bet pays back on average, counted exactly over every way the nine windows "
           "can stop. The return is the share of the stakes paid back; the hit frequency is the "
           "share of spins that pay anything. The selected bet is highlighted."));
    intro->setWordWrap(true);
    grid->addWidget(intro, 0, 0);
    m_levels = figureTable("OddsLevels",
                           {tr("Bet"), tr("Lines"), tr("Return"), tr("With jackpot"),
                            tr("Hit frequency"), tr("Pays less than the bet"), tr("Jackpot odds")},
                           int(kBetLevelCount));
    m_levels->setAccessibleName(tr("Odds and return of every bet"));
    grid->addWidget(m_levels, 1, 0, Qt::AlignTop | Qt::AlignLeft);
    m_jackpotNote = new QLabel;
    m_jackpotNote->setObjectName("OddsJackpotNote");
    m_jackpotNote->setWordWrap(true);
    grid->addWidget(m_jackpotNote, 2, 0, Qt::AlignTop);
    // The pattern table spans rows 1 to 3 and may be taller than the bets and their note. The
    // empty row 3 takes up the difference, which keeps the left column packed at the top.
    grid->setRowStretch(3, 1);

    m_patternHeading = new QLabel;
    m_patternHeading->setObjectName("OddsPatternHeading");
    m_patternHeading->setWordWrap(true);
    grid->addWidget(m_patternHeading, 0, 1, Qt::AlignBottom);
    m_patterns = figureTable("OddsPatterns", {tr("Line shows"), tr("Chance per line"), tr("Pays")},
                             kPatternCount);
    m_patterns->setAccessibleName(tr("Chance and pay of each pattern on one line"));
    grid->addWidget(m_patterns, 1, 1, 3, 1, Qt::AlignTop | Qt::AlignLeft);
    m_anyNote = new QLabel;
    m_anyNote->setObjectName("OddsAnyNote");
    m_anyNote->setWordWrap(true);
    grid->addWidget(m_anyNote, 4, 0, 1, 2);
    m_pages->addWidget(figures);

    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName("OddsClose");
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignRight);
    addButtonMnemonics(this);

    SetTopmost(this, kTopmost);
}

// Goes by the page on show, so it is also true while a failure message stands there.
bool OddsWindow::computing() const { return m_pages->currentWidget() == m_waiting; }

void OddsWindow::showFailure(const QString& why) {
    m_waiting->setText(tr("The odds could not be computed: %1").arg(why));
    m_pages->setCurrentWidget(m_waiting);
}

// `selected` must be the very BetLevel object the table's entries point to, not a copy, since
// fillLevels() finds the row by address. The table must also be in levelIndex() order, which picks
// the entry for the patterns.
void OddsWindow::showFigures(const std::vector<LevelOdds>* table, const BetLevel& selected,
                             Money jackpot, const QImage& strip, int design) {
    if (!table) {
        m_pages->setCurrentWidget(m_waiting);
        return;
    }
    // Read before the page is turned, after which it would be false every time. Later refreshes
    // then leave the window where the player has moved it.
    const bool first = computing();
    fillLevels(*table, selected, jackpot);
    fillPatterns((*table)[levelIndex(selected)], strip, design);
    m_pages->setCurrentIndex(1);
    if (first) {
        adjustSize();
        CenterWindow(this);
    }
}

void OddsWindow::fillLevels(const std::vector<LevelOdds>& table, const BetLevel& selected,
                            Money jackpot) {
    const QPalette pal = palette();
    for (int row = 0; row < int(table.size()); ++row) {
        const LevelOdds& o = table[std::size_t(row)];
        // Zero means that the bet cannot win the jackpot; the cell then says so in words.
        const std::uint64_t oneIn = o.jackpotOneIn();
        // In the order of the headings given to figureTable(), because the loop below uses the
        // index as the column.
        QTableWidgetItem* items[] = {
            cell(tr("$%1", "a bet in whole dollars").arg(o.level->dollars), o.level->dollars),
            cell(QString::number(o.activeLines()), o.activeLines()),
            cell(percentText(o.lineReturn()), o.lineReturn()),
            cell(percentText(o.totalReturn(jackpot)), o.totalReturn(jackpot)),
            cell(percentText(o.hitFrequency()), o.hitFrequency()),
            cell(percentText(o.underStakeChance()), o.underStakeChance()),
            cell(oneIn ? oneInText(oneIn) : tr("Not eligible", "for the jackpot"),
                 qulonglong(oneIn)),
        };
        const bool chosen = o.level == &selected;
        for (int c = 0; c < int(std::size(items)); ++c) {
            // The table allows no selection, so the chosen row is painted by hand. Every call
            // makes new items, which start out plain, so the highlight does not linger on the row
            // chosen before.
            if (chosen) {
                items[c]->setBackground(pal.color(QPalette::Highlight));
                items[c]->setForeground(pal.color(QPalette::HighlightedText));
                QFont bold = items[c]->font();
                bold.setBold(true);
                items[c]->setFont(bold);
            }
            // The table takes ownership of the item and deletes the one it replaces.
            m_levels->setItem(row, c, items[c]);
        }
        // Tells a screen reader what the colours and bold type show to the eye.
        if (chosen) items[Bet]->setData(Qt::AccessibleDescriptionRole, tr("selected bet"));
    }
    fitToContents(m_levels);
    m_jackpotNote->setText(
        tr("With jackpot: the return when the jackpot of %1 stands where it is now; it is won "
           "when all nine windows show the same symbol on a bet of $8 or more.")
            .arg(moneyText(jackpot)));
}

void OddsWindow::fillPatterns(const LevelOdds& odds, const QImage& strip, int design) {
    m_anyNote->setText(tr("ANY: %1. Each active line pays the one pattern it shows; a "
                          "spin pays the sum of its lines.")
                           .arg(anyWords(design)));
    m_patternHeading->setText((odds.activeLines() == 1
                                   ? tr("Each pattern on one line at $%1 (%2 line):")
                                   : tr("Each pattern on one line at $%1 (%2 lines):"))
                                  .arg(odds.level->dollars)
                                  .arg(odds.activeLines()));
    // The entries may come in any order, since payTableRow() places each one. The rows do not
    // follow the pattern numbers, so the number is kept with the picture's cell.
    for (const PatternOdds& p : odds.patterns) {
        const Pattern& shape = pattern(p.pattern);
        const int row = payTableRow(shape);
        auto* shows = new QTableWidgetItem;
        const QPixmap picture = patternPicture(shape, strip);
        shows->setData(Qt::DecorationRole, picture);
        shows->setData(Qt::AccessibleTextRole, patternWords(shape, design));
        shows->setData(Qt::UserRole, p.pattern);
        // The logical size, not the pixel count: on a display with a ratio of 2 the pixmap's own
        // size() would be twice as large.
        m_patterns->setIconSize(picture.deviceIndependentSize().toSize());
        m_patterns->setItem(row, Shows, shows);
        m_patterns->setItem(row, Chance, cell(chanceText(p.probability()), p.probability()));
        m_patterns->setItem(row, Pays, cell(moneyText(p.pay), QVariant::fromValue(p.pay.units())));
    }
    fitToContents(m_patterns);
}

}  // namespace zorbix
