#pragma once
// `SysAdmin`: the grid of the 100 player positions with Add, Delete, Modify and Print, the
// player-mode switch, the new password, and the three ways out: Accept, Cancel and
// Exit Program; and beyond the design, the reports from the journal.

#include <QPointer>
#include <functional>
#include <optional>

#include "player_mode/admin_grid.h"
#include "ui/player_windows/player_window.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace zorbix {

class NewUserWindow;
class PlayerHost;
class ReportsWindow;
class VenueWindow;

class AdminWindow : public PlayerWindow {
    Q_OBJECT
public:
    AdminWindow(PlayerHost& host, QWidget* parent = nullptr);

    // The grid's rows and columns as the design counts them: row 0 is the heading row (the
    // table's header), rows 1..100 the positions; column 0 the position number.
    int selectedRow() const;
    int selectedColumn() const;
    void selectCell(int row, int column);
    QString cellText(int row, int column) const;
    // The reports window, while open.
    ReportsWindow* reportsWindow() const;
    // The venue's panel as shown, and its settings window while open.
    QString venueText() const;
    VenueWindow* venueWindow() const;
    // True while the full check of the journal runs.
    bool checkingJournal() const;

private:
    void buildGrid();
    // The table the grid shows: the venue's accounts when the machine's players are the
    // venue's, otherwise the one in settings.ini.
    const PlayerTable& shownPlayers() const;
    // The venue's accounts, fetched again when they could not be before; null (and said) while
    // the server cannot be reached.
    PlayerTable* venuePlayersOrSay();
    void venueCommand(const std::function<GridCommand(AccountServer&, PlayerTable&)>& command);
    void refreshRow(int position);
    void follow(const GridCommand& command);
    void openNewUser();
    void accept();
    void print();
    void openReports();
    void openVenue();
    void showVenueState();
    void checkJournal();
    void exitProgram();
    void cancelRequested() override;

    PlayerHost& m_host;
    QTableWidget* m_grid = nullptr;
    QCheckBox* m_playerModeBox = nullptr;
    QLineEdit* m_password = nullptr;
    QPointer<ReportsWindow> m_reports;
    QLabel* m_venueState = nullptr;
    QPointer<VenueWindow> m_venue;
    std::optional<PlayerTable> m_venuePlayers;  // the venue's accounts as last read
    QPushButton* m_checkJournal = nullptr;
};

}  // namespace zorbix
