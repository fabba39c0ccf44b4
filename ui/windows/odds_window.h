#pragma once
// "Odds and Return": for every bet level the lines it plays, the return from the lines and
// with the jackpot at its current value, the hit frequency, the chance of a win below the bet
// and the jackpot odds; for the selected bet, each pattern's chance on a line and its pay,
// drawn with the current design's symbols. The figures are the exact table's (odds/), which
// is computed in the background: until it is there the window says "Computing...".

#include <QDialog>
#include <QImage>
#include <vector>

#include "engine/bet_levels.h"
#include "odds/exact_odds.h"

class QLabel;
class QStackedWidget;
class QTableWidget;

namespace zorbix {

class OddsWindow : public QDialog {
    Q_OBJECT
public:
    // Table columns, in order.
    enum Column { Bet, Lines, Return, WithJackpot, HitFrequency, BelowBet, JackpotOdds };
    enum PatternColumn { Shows, Chance, Pays };

    explicit OddsWindow(QWidget* parent = nullptr);

    // `table` is the exact table in button order, or null while it is being computed;
    // `strip` is the block of the strip sheet of `design` (1..12), the one on show; the
    // patterns are listed in the pay table's order and named with that design's symbols.
    void showFigures(const std::vector<LevelOdds>* table, const BetLevel& selected, Money jackpot,
                     const QImage& strip, int design);
    // The table could not be computed.
    void showFailure(const QString& why);
    // Whether the window still waits for the table.
    bool computing() const;

private:
    void fillLevels(const std::vector<LevelOdds>& table, const BetLevel& selected, Money jackpot);
    void fillPatterns(const LevelOdds& odds, const QImage& strip, int design);

    QStackedWidget* m_pages = nullptr;
    QLabel* m_waiting = nullptr;
    QLabel* m_jackpotNote = nullptr;
    QLabel* m_patternHeading = nullptr;
    QLabel* m_anyNote = nullptr;  // what ANY means in the design on show
    QTableWidget* m_levels = nullptr;
    QTableWidget* m_patterns = nullptr;
};

}  // namespace zorbix
