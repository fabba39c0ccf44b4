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
constexpr std::uint32_t kWithinGreen = 0x006000;
constexpr std::uint32_t kOutsideRed = 0x0000C0;

QLabel* label(const QString& text, QWidget* parent, Qt::Alignment align = Qt::AlignCenter) {
    auto* l = new QLabel(text, parent);
    l->setFont(sansFont(kPoints));
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

QString rangeText(const ConfidenceInterval& i) {
    return percentText(std::max(0.0, i.low)) + QStringLiteral(" to ") + percentText(i.high);
}

constexpr const char* kHeadings[ObservedPanel::kColumns] = {"Observed", "As designed",
                                                            "Expected range (95%)", ""};
constexpr const char* kRowCaptions[ObservedPanel::kRows] = {"Return from the lines:",
                                                            "Hit frequency:"};
// What a screen reader calls a figure: its row and its column ("Hit frequency as designed").
constexpr const char* kSpokenColumns[ObservedPanel::kColumns] = {
    "observed", "as designed", "expected range (95%)", "against the range"};

QString spokenFigure(int row, int column) {
    return QString::fromLatin1(kRowCaptions[row]).chopped(1) + QLatin1Char(' ') +
           QString::fromLatin1(kSpokenColumns[column]);
}

QString markText(const Comparison& c) {
    return c.asDesigned() ? QStringLiteral("within") : QStringLiteral("outside");
}

}  // namespace

ObservedPanel::ObservedPanel(QWidget* parent) : QFrame(parent) {
    setObjectName("ObservedPanel");
    setAccessibleName("Observed against the design");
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

    for (int c = 0; c < kColumns; ++c) grid->addWidget(label(kHeadings[c], this), 1, c + 1);
    const char* names[kRows] = {"ObservedReturn", "ObservedHits"};
    const char* columns[kColumns] = {"Observed", "Designed", "Range", "Mark"};
    for (int r = 0; r < kRows; ++r) {
        grid->addWidget(label(kRowCaptions[r], this, Qt::AlignLeft), r + 2, 0);
        for (int c = 0; c < kColumns; ++c) {
            QLabel* value = label(QString(), this);
            value->setObjectName(QStringLiteral("%1%2").arg(names[r], columns[c]));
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
    auto* note = label(QStringLiteral("On a machine that pays as designed, 95 sessions in 100 land "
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
    showComputing();
}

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
    m_heading->setText(QStringLiteral("Observed against the design"));
    clearFigures();
    setVerdict(QStringLiteral("Computing..."), bgr::kBlack);
}

void ObservedPanel::showFailure(const QString& why) {
    clearFigures();
    setVerdict(QStringLiteral("The exact odds could not be computed: ") + why, bgr::kBlack);
}

void ObservedPanel::showComparison(const std::optional<ObservedAgainstExact>& comparison,
                                   const std::string& period) {
    const QString when = QString::fromStdString(period);
    const std::uint64_t spins = comparison ? comparison->spins : 0;
    m_heading->setText(QStringLiteral("Observed against the design, %1: %2 %3")
                           .arg(when, QLocale(QLocale::English).toString(qulonglong(spins)),
                                spins == 1 ? QStringLiteral("spin") : QStringLiteral("spins")));
    clearFigures();
    if (!comparison) {
        setVerdict(QStringLiteral("No spins %1 yet").arg(when), bgr::kBlack);
        return;
    }
    const DesignVerdict verdict = judgeReturn(comparison);
    // Too few spins: the figures, but no word on them yet.
    const bool judged = verdict == DesignVerdict::Within || verdict == DesignVerdict::Outside;
    const auto fill = [this, judged](Row row, const Comparison& c, bool rangeHolds) {
        setFigure(row, Observed, percentText(c.observed));
        setFigure(row, Designed, percentText(c.exact));
        setFigure(row, Range, rangeHolds ? rangeText(c.interval) : QStringLiteral("too few spins"));
        if (judged) setFigure(row, Mark, markText(c));
    };
    // A normal range of the return over a few spins would reach returns no session can have.
    fill(ReturnRow, comparison->lineReturn, spins >= kSpinsToJudge);
    if (comparison->hitFrequency) fill(HitRow, *comparison->hitFrequency, true);

    switch (verdict) {
        case DesignVerdict::NoSpins:
            setVerdict(QStringLiteral("No spins %1 yet").arg(when), bgr::kBlack);
            break;
        case DesignVerdict::TooFewSpins:
            setVerdict(QStringLiteral("Too few spins to judge yet: %1 of %2")
                           .arg(spins)
                           .arg(kSpinsToJudge),
                       bgr::kBlack);
            break;
        case DesignVerdict::Within:
            setVerdict(QStringLiteral("Within the expected range"), kWithinGreen);
            break;
        case DesignVerdict::Outside:
            setVerdict(QStringLiteral("Outside the expected range"), kOutsideRed);
            break;
    }
}

QString ObservedPanel::verdict() const { return m_verdict->text(); }

QString ObservedPanel::figure(Row row, Column column) const {
    return m_figures[row][column]->text();
}

}  // namespace zorbix
