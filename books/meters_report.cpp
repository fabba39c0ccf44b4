/*
 * Sets the machine's counted play against the exact odds and writes the result as pages and CSV
 * side by side. The totals come first; with no games the report ends there with a note. Otherwise
 * observed() sorts the games by bet button for compareWithExact, and a table per bet closes the
 * report. That table is written even when the comparison is not possible. levelOf ties a bet to
 * its button for both the comparison and the table.
 */
#include "books/meters_report.h"

#include <QCoreApplication>
#include <optional>

#include "books/report_parts.h"
#include "odds/observed_return.h"

namespace zorbix {

namespace {

// The texts of this part, one translator context.
struct MetersReportText {
    Q_DECLARE_TR_FUNCTIONS(MetersReport)
};

// The per-bet table's columns.
constexpr double kBetX = 0.5, kGamesX = 1.4, kStakeX = 2.4, kWonX = 3.7, kReturnX = 5.0,
                 kExactX = 6.3;
// The comparison's columns.
constexpr double kActualX = kValueX, kModelX = 3.5, kIntervalX = 4.8;

// The index returned serves both play.spins and the odds table, so the table must hold one entry
// per bet level, in the order of BetLevels(). Only an exactly equal amount matches.
std::optional<std::size_t> levelOf(Money bet) {
    const auto levels = BetLevels();
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i].bet() == bet) return i;
    return std::nullopt;
}

// `whole` must not be zero; callers check that the bet or stake is above zero first.
double share(Money part, Money whole) { return double(part.units()) / double(whole.units()); }

// Spins per level in button order; empty when a bet is no button's.
std::optional<ObservedPlay> observed(const MachineMeters& m) {
    ObservedPlay play;
    for (const BetLevelGames& b : m.perBet) {
        const auto level = levelOf(b.bet);
        // One unknown bet gives up the whole comparison, since leaving its games out would set the
        // totals against too few spins. A negative count must stop here as well: the unsigned cast
        // below would turn -1 into a huge number of spins.
        if (!level || b.games < 0) return std::nullopt;
        // Adds rather than assigns, so two entries with the same bet are counted together.
        play.spins[*level] += std::uint64_t(b.games);
    }
    play.totalBet = m.totalBet;
    play.totalWon = m.totalWon;
    play.jackpotsWon = m.jackpotAmount;
    return play;
}

QString intervalText(const Comparison& c) {
    // A return cannot be below zero, so a negative lower bound is cut off on paper. The CSV keeps
    // the computed bound: -0.0312 prints as "0.00%" but is exported as "-3.1200".
    return MetersReportText::tr("%1 to %2")
        .arg(reportPercent(std::max(0.0, c.interval.low)), reportPercent(c.interval.high));
}

QString verdict(const Comparison& c) {
    return c.asDesigned() ? QStringLiteral("within") : QStringLiteral("OUTSIDE");
}

}  // namespace

BookReport metersReport(const MachineMeters& m, const std::vector<LevelOdds>& table,
                        const ReportHead& head) {
    BookReport r;
    r.title = QString::fromLatin1(kMetersTitle);
    r.empty = m.empty();
    r.intact = head.check.intact();
    PageWriter pages(head.pageHeight);
    writeHead(pages, r.title, head);
    std::string csv = csvHead(r.title, head);
    csv += csvLine({"Games played", std::to_string(m.games)});
    csv += csvLine({"Total bet", csvMoney(m.totalBet)});
    csv += csvLine({"Total won", csvMoney(m.totalWon)});
    csv += csvLine({"Jackpots won", std::to_string(m.jackpots)});
    csv += csvLine({"Jackpot amount", csvMoney(m.jackpotAmount)});
    csv += csvLine({"Hold", csvMoney(m.hold())});

    // Writes to the pages only; the CSV line for each figure is added separately, so a new figure
    // needs both.
    auto row = [&pages](const char* caption, const QString& value) {
        pages.line({{kCaptionX, QString::fromLatin1(caption)}, {kActualX, value}});
    };
    row("Games played", QString::number(m.games));
    row("Total bet (coin in)", reportMoney(m.totalBet));
    row("Total won (coin out)", reportMoney(m.totalWon));
    row("Jackpots won",
        m.jackpots == 0
            ? QStringLiteral("none")
            : MetersReportText::tr("%1 for %2").arg(m.jackpots).arg(reportMoney(m.jackpotAmount)));
    row("Hold (bet - won)", reportMoney(m.hold()));
    // Leaves before the comparison and the per-bet table. The pages must be finished and the CSV
    // stored here too, as the end of the method is not reached.
    if (r.empty) {
        pages.blank();
        pages.line({{kCaptionX, QString::fromLatin1(kNoGamesText)}});
        r.pages = pages.finish();
        r.csv = csv + csvLine({"Note", kNoGamesText});
        return r;
    }
    // Guards the division in share(): when nothing was bet, the return line is left out of both
    // forms.
    if (m.totalBet > Money()) {
        const double actual = share(m.totalWon, m.totalBet);
        row("Return (won / bet)", reportPercent(actual));
        csv += csvLine({"Return (%)", csvPercent(actual)});
    }

    const auto play = observed(m);
    const auto compared = play ? compareWithExact(table, *play) : std::nullopt;
    pages.blank();
    // Two cases end here: observed() found a bet it could not place, so compareWithExact was not
    // called, or the comparison came back empty or with stakes that do not match. The order of the
    // tests matters, as stakeMatches can only be read from a result that exists.
    if (!compared || !compared->stakeMatches) {
        pages.paragraph(
            kCaptionX,
            MetersReportText::tr("The bets in the journal do not match the bet buttons, so "
                                 "they cannot be compared with the exact odds."),
            kTextWidth);
        csv += csvLine({"Exact comparison", "not possible: the bets match no bet button"});
    } else {
        pages.line({{kCaptionX, MetersReportText::tr("Return")},
                    {kActualX, MetersReportText::tr("Actual")},
                    {kModelX, MetersReportText::tr("Exact")},
                    {kIntervalX, MetersReportText::tr("95% interval")}});
        // Writes one comparison as a single page line but as four CSV lines, each named after the
        // caption, such as "Lines alone actual (%)".
        auto compare = [&](const char* caption, const Comparison& c) {
            pages.line({{kCaptionX, QString::fromLatin1(caption)},
                        {kActualX, reportPercent(c.observed)},
                        {kModelX, reportPercent(c.exact)},
                        {kIntervalX, intervalText(c) + QStringLiteral(": ") + verdict(c)}});
            const std::string name = caption;
            csv += csvLine({name + " actual (%)", csvPercent(c.observed)});
            csv += csvLine({name + " exact (%)", csvPercent(c.exact)});
            csv += csvLine({name + " 95% low (%)", csvPercent(c.interval.low)});
            csv += csvLine({name + " 95% high (%)", csvPercent(c.interval.high)});
        };
        compare("Lines alone", compared->lineReturn);
        compare("With jackpots", compared->totalReturn);
        pages.blank();
        pages.paragraph(kCaptionX,
                        MetersReportText::tr(
                            "The lines alone tell whether the machine pays as designed: an actual "
                            "return within the interval is a deviation that chance explains. A "
                            "jackpot is too rare for any interval to judge; the exact figure "
                            "with jackpots counts the jackpot at %1.")
                            .arg(reportMoney(kJackpotFloor)),
                        kTextWidth);
    }

    pages.blank();
    pages.line({{kBetX, MetersReportText::tr("Bet")},
                {kGamesX, MetersReportText::tr("Games")},
                {kStakeX, MetersReportText::tr("Total bet")},
                {kWonX, MetersReportText::tr("Won")},
                {kReturnX, MetersReportText::tr("Return")},
                {kExactX, MetersReportText::tr("Exact return")}});
    csv += csvLine({});
    csv += csvLine({"Bet", "Games", "Total bet", "Won", "Return (%)", "Exact return (%)"});
    for (const BetLevelGames& b : m.perBet) {
        // The stake is worked out as bet times games, not read from the meters. If the product
        // does not fit, the stake and return cells stay blank and the rest of the row is still
        // written. A bet of 2 over 50 games gives a stake of 100; with 95 won, the return is
        // "95.00%" on paper and "95.0000" in the CSV.
        const auto stake = b.bet.checkedMul(b.games);
        const auto level = levelOf(b.bet);
        const QString actual =
            stake && *stake > Money() ? reportPercent(share(b.won, *stake)) : QString();
        // A bet that belongs to no button has no entry in the odds table, so its exact return
        // stays blank.
        const QString exact = level ? reportPercent(table[*level].totalReturn()) : QString();
        pages.line({{kBetX, reportMoney(b.bet)},
                    {kGamesX, QString::number(b.games)},
                    {kStakeX, stake ? reportMoney(*stake) : QString()},
                    {kWonX, reportMoney(b.won)},
                    {kReturnX, actual},
                    {kExactX, exact}});
        // Repeats the conditions of the page row, so a cell that is blank on paper is blank here
        // and the columns stay in step with the headings.
        csv += csvLine({csvMoney(b.bet), std::to_string(b.games), stake ? csvMoney(*stake) : "",
                        csvMoney(b.won),
                        stake && *stake > Money() ? csvPercent(share(b.won, *stake)) : "",
                        level ? csvPercent(table[*level].totalReturn()) : ""});
    }
    r.pages = pages.finish();
    r.csv = std::move(csv);
    return r;
}

}  // namespace zorbix
