/*
 * Lays out a grid of observed, designed and expected figures with a verdict below, and refills it
 * as results arrive. The panel starts in the computing state; showComparison() and showFailure()
 * replace that, and each of the three first clears the figures, so nothing from an earlier state
 * stays on show. Figure text goes through setFigure(), which keeps the spoken name in step, and
 * verdict text through setVerdict(), which sets its colour as well. The numbers themselves come
 * ready-made in the comparison; here they are only formatted and marked.
 */
#include "ui/windows/observed_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLocale>

#include "ui/widgets/accessible_names.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/fonts.h"
#include "ui/windows/fair_play_text.h"

namespace zorbix {

namespace {

constexpr qreal kPoints = 10;
// Colours in blue, green, red order from the high byte down, as fromBgr() takes them: 0x0000C0 is
// a red of 192, not a blue.
constexpr std::uint32_t kWithinGreen = 0x006000;
constexpr std::uint32_t kOutsideRed = 0x0000C0;

QLabel* label(const QString& text, QWidget* parent, Qt::Alignment align = Qt::AlignCenter) {
    auto* l = new QLabel(text, parent);
    l->setFont(sansFont(kPoints));
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

// The low end is cut at zero, since a normal approximation can reach below it: an interval from
// -0.04 to 1.10 is shown starting from 0. The high end is left alone, as a return may well exceed
// the stakes.
QString rangeText(const ConfidenceInterval& i) {
    //: A range of percentages: "91.2% to 98.7%".
    return ObservedPanel::tr("%1 to %2")
        .arg(percentText(std::max(0.0, i.low)), percentText(i.high));
}

// QT_TRANSLATE_NOOP only marks these texts for translation; tr() looks them up when the labels are
// made. The context given here must stay the class's full name, or the lookup finds nothing.
constexpr const char* kHeadings[ObservedPanel::kColumns] = {
    QT_TRANSLATE_NOOP("zorbix::ObservedPanel", "Observed"),
    QT_TRANSLATE_NOOP("zorbix::ObservedPanel", "As designed"),
    QT_TRANSLATE_NOOP("zorbix::ObservedPanel", "Expected range (95%)"), ""};
constexpr const char* kRowCaptions[ObservedPanel::kRows] = {
    QT_TRANSLATE_NOOP("zorbix::ObservedPanel", "Return from the lines:"),
    QT_TRANSLATE_NOOP("zorbix::ObservedPanel", "Hit frequency:")};
// What a screen reader calls a figure: its row and its column ("Hit frequency as designed").
constexpr const char* kSpokenColumns[ObservedPanel::kColumns] = {
    QT_TRANSLATE_NOOP("zorbix::ObservedPanel", "observed"),
    QT_TRANSLATE_NOOP("zorbix::ObservedPanel", "as designed"),
    QT_TRANSLATE_NOOP("zorbix::ObservedPanel", "expected range (95%)"),
    QT_TRANSLATE_NOOP("zorbix::ObservedPanel", "against the range")};

// Drops the colon and any spaces around it from the end of the translated caption, then adds the
// column: "Hit frequency:" with Designed gives "Hit frequency as designed". The loop also copes
// with translations that put a space before the colon.
QString spokenFigure(int row, int column) {
    QString caption = ObservedPanel::tr(kRowCaptions[row]);
    while (!caption.isEmpty() && (caption.back() == u':' || caption.back().isSpace()))
        caption.chop(1);
    //: A figure as a screen reader names it: its row, then its column ("Hit frequency observed").
    return ObservedPanel::tr("%1 %2").arg(caption, ObservedPanel::tr(kSpokenColumns[column]));
}

// The second argument of tr() tells translators which sense is meant; it is not shown.
QString markText(const Comparison& c) {
    return c.asDesigned() ? ObservedPanel::tr("within", "the expected range")
                          : ObservedPanel::tr("outside", "the expected range");
}

}  // namespace

// Grid rows: 0 the heading, 1 the column headings, 2 and 3 the figures, 4 the verdict, 5 the note.
// Column 0 holds the row captions, so figure column c sits in grid column c + 1 and the full-width
// labels span kColumns + 1.
ObservedPanel::ObservedPanel(QWidget* parent) : QFrame(parent) {
    setObjectName("ObservedPanel");
    setAccessibleName(tr("Observed against the design"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, fromBgr(bgr::kLightGrey));
    pal.setColor(QPalette::WindowText, fromBgr(bgr::kBlack));
    setPalette(pal);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setVerticalSpacing(2);
    m_heading = label(QString(), this, Qt::AlignLeft);
    m_heading->setObjectName("ObservedHeading");
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);
    grid->addWidget(m_heading, 0, 0, 1, kColumns + 1);

    for (int c = 0; c < kColumns; ++c) grid->addWidget(label(tr(kHeadings[c]), this), 1, c + 1);
    const char* names[kRows] = {"ObservedReturn", "ObservedHits"};
    const char* columns[kColumns] = {"Observed", "Designed", "Range", "Mark"};
    for (int r = 0; r < kRows; ++r) {
        grid->addWidget(label(tr(kRowCaptions[r]), this, Qt::AlignLeft), r + 2, 0);
        for (int c = 0; c < kColumns; ++c) {
            QLabel* value = label(QString(), this);
            // The name joins row and column: row 1, column 2 is "ObservedHitsRange".
            value->setObjectName(QStringLiteral("%1%2").arg(names[r], columns[c]));
            // The mark is a word about the figures rather than a figure, so it goes without the
            // white sunken box.
            if (c != Mark) {
                value->setAutoFillBackground(true);
                QPalette white = value->palette();
                white.setColor(QPalette::Window, fromBgr(bgr::kWhite));
                value->setPalette(white);
                value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            }
            grid->addWidget(value, r + 2, c + 1);
            m_figures[r][c] = value;
        }
    }
    m_verdict = label(QString(), this);
    m_verdict->setObjectName("ObservedVerdict");
    QFont big = sansFont(12);
    big.setBold(true);
    m_verdict->setFont(big);
    m_verdict->setWordWrap(true);
    grid->addWidget(m_verdict, kRows + 2, 0, 1, kColumns + 1);
    auto* note = label(tr("On a machine that pays as designed, 95 sessions in 100 land "
                          "in the range. Jackpots are left out on both sides. The "
                          "return's range is a normal approximation, shown from %1 "
                          "spins on; the hit frequency's is exact binomial.")
                           .arg(kSpinsToJudge),
                       this);
    note->setObjectName("ObservedNote");
    note->setWordWrap(true);
    grid->addWidget(note, kRows + 3, 0, 1, kColumns + 1);
    grid->setColumnStretch(0, 3);
    for (int c = 1; c <= kColumns; ++c) grid->setColumnStretch(c, c == kColumns ? 2 : 3);
    // Comes last because it writes to the heading, the verdict and every figure label, which must
    // exist by then.
    showComputing();
}

// Sets the colour on every call, so a red or green verdict cannot tint the message that follows
// it.
void ObservedPanel::setVerdict(const QString& text, std::uint32_t bgr) {
    m_verdict->setText(text);
    QPalette pal = m_verdict->palette();
    pal.setColor(QPalette::WindowText, fromBgr(bgr));
    m_verdict->setPalette(pal);
}

void ObservedPanel::setFigure(Row row, Column column, const QString& text) {
    QLabel* figure = m_figures[row][column];
    figure->setText(text);
    nameReadout(figure, spokenFigure(row, column), text);
}

void ObservedPanel::clearFigures() {
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) setFigure(Row(r), Column(c), QString());
}

void ObservedPanel::showComputing() {
    m_heading->setText(tr("Observed against the design"));
    clearFigures();
    setVerdict(tr("Computing..."), bgr::kBlack);
}

// Leaves the heading as the previous call set it.
void ObservedPanel::showFailure(const QString& why) {
    clearFigures();
    setVerdict(tr("The exact odds could not be computed: %1").arg(why), bgr::kBlack);
}

void ObservedPanel::showComparison(const std::optional<ObservedAgainstExact>& comparison,
                                   const std::string& period) {
    const QString when = QString::fromStdString(period);
    const std::uint64_t spins = comparison ? comparison->spins : 0;
    // The English locale groups the digits, so 12345 spins read "12,345" whatever the desktop's
    // locale.
    const QString count = QLocale(QLocale::English).toString(qulonglong(spins));
    //: %1 the period ("since the last reset"), %2 the number of spins.
    m_heading->setText((spins == 1 ? tr("Observed against the design, %1: %2 spin")
                                   : tr("Observed against the design, %1: %2 spins"))
                           .arg(when, count));
    // Needed because the code below may skip cells: the marks when there is no judgement yet, and
    // the whole hit row when the comparison has no hit frequency. Without it those cells would
    // keep the last period's text.
    clearFigures();
    if (!comparison) {
        setVerdict(tr("No spins %1 yet").arg(when), bgr::kBlack);
        return;
    }
    const DesignVerdict verdict = judgeReturn(comparison);
    // Too few spins: the figures, but no word on them yet.
    const bool judged = verdict == DesignVerdict::Within || verdict == DesignVerdict::Outside;
    // Each mark comes from its own row's comparison, while the verdict comes from judgeReturn(),
    // which also decides whether either row is marked at all.
    const auto fill = [this, judged](Row row, const Comparison& c, bool rangeHolds) {
        setFigure(row, Observed, percentText(c.observed));
        setFigure(row, Designed, percentText(c.exact));
        setFigure(row, Range, rangeHolds ? rangeText(c.interval) : tr("too few spins"));
        if (judged) setFigure(row, Mark, markText(c));
    };
    // A normal range of the return over a few spins would reach returns no session can have.
    fill(ReturnRow, comparison->lineReturn, spins >= kSpinsToJudge);
    // The exact binomial range holds for any number of spins, hence no minimum here.
    if (comparison->hitFrequency) fill(HitRow, *comparison->hitFrequency, true);

    switch (verdict) {
        case DesignVerdict::NoSpins:
            setVerdict(tr("No spins %1 yet").arg(when), bgr::kBlack);
            break;
        case DesignVerdict::TooFewSpins:
            setVerdict(tr("Too few spins to judge yet: %1 of %2").arg(spins).arg(kSpinsToJudge),
                       bgr::kBlack);
            break;
        case DesignVerdict::Within:
            setVerdict(tr("Within the expected range"), kWithinGreen);
            break;
        case DesignVerdict::Outside:
            setVerdict(tr("Outside the expected range"), kOutsideRed);
            break;
    }
}

QString ObservedPanel::verdict() const { return m_verdict->text(); }

QString ObservedPanel::figure(Row row, Column column) const {
    return m_figures[row][column]->text();
}

}  // namespace zorbix
