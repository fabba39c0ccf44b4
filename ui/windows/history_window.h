#pragma once
// The game history: the journal's last games, newest first, ten to a page with paging back
// through all of them, each with its time, design, bet, the nine symbols as the machine
// showed them (winning windows inverted, winning lines drawn), every line's win, the jackpot
// and the bank before and after; the games shown can be saved as a CSV file. The
// administration's view adds the active player of each game and a filter by player.
//
// The window reads through a journal reader of its own while the game goes on writing; the
// pages stay as they were when it opened (a new game shows when it is opened again).

#include <QDir>
#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "journal/history.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace zorbix {

class Dialogs;
class JournalReader;

struct HistorySetup {
    // The administration's view: a player column and a filter by player.
    bool players = false;
    // A position's name as the player table holds it now (for the column and the CSV file).
    std::function<QString(int position)> playerName;
    // The filter's positions besides "All players".
    std::vector<int> positions;
    // A design's name as the Wheels menu gives it.
    std::function<QString(int design)> designName;
    // The game's data folder: the CSV file is suggested in its reports folder, and may never
    // replace one of its files.
    QDir dataDir;
};

class HistoryWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPageSize = 10;

    // The columns, in order; the player column only in the administration's view.
    enum Column {
        Time,
        Player,
        Design,
        Bet,
        Symbols,
        LineWins,
        Jackpot,
        BankBefore,
        BankAfter,
        Note,
        ColumnCount
    };

    // `stripSheet` as the main window holds it; `dialogs` for the CSV file's save dialog and
    // the messages.
    HistoryWindow(std::unique_ptr<JournalReader> reader, QImage stripSheet, Dialogs& dialogs,
                  HistorySetup setup, QWidget* parent = nullptr);
    ~HistoryWindow() override;

    void showNewer();
    void showOlder();
    // The games on show to a CSV file chosen in the save dialog.
    void exportCsv();
    // One position's games only, or everyone's (kAnyPlayer); back to the newest page.
    void filterBy(int player);

    const std::vector<GameRecord>& shownGames() const { return m_page.games; }
    // The text of a cell; the symbols cell's picture.
    QString cellText(int row, Column column) const;
    QImage symbolsPicture(int row) const;

private:
    void reload();
    // The page of games older than pull `olderThan` (0: below the window's newest row) or,
    // paging back, just newer than pull `newerThan`.
    void load(std::int64_t olderThan = 0, std::int64_t newerThan = 0);
    void fill();
    void fitTable();
    // The note column's width for the longest note.
    int noteWidth() const;
    int columnOf(Column column) const;
    QString playerText(int position) const;

    std::unique_ptr<JournalReader> m_reader;
    QImage m_sheet;
    Dialogs& m_dialogs;
    HistorySetup m_setup;
    std::int64_t m_anchor = 0;  // games before this pull id: the pages as at opening
    std::int64_t m_offset = 0;
    std::int64_t m_total = 0;
    int m_player = kAnyPlayer;
    HistoryPage m_page;
    QString m_csvName;
    QTableWidget* m_table = nullptr;
    QLabel* m_shown = nullptr;
    QPushButton* m_newer = nullptr;
    QPushButton* m_older = nullptr;
    QPushButton* m_export = nullptr;
    QComboBox* m_filter = nullptr;
};

}  // namespace zorbix
