#pragma once
// `Reports`: the operator's books from the journal for a period (today, this week or chosen
// days): the machine meters, a player's statement and any past cash-in report reprinted as it
// was printed. Each is shown as its printed pages, printed through the report printer (which
// keeps a PDF copy) and exported as CSV. The journal is read on a worker thread, so a long
// period never freezes the game; the window only shows what the books library built.

#include <QPointer>
#include <array>
#include <optional>
#include <vector>

#include "books/book_job.h"
#include "ui/player_windows/player_window.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QSpinBox;
class QTabWidget;
class QTableWidget;

namespace zorbix {

class AccountServer;
class PlayerHost;
class ReportView;

class ReportsWindow : public PlayerWindow {
    Q_OBJECT
public:
    enum Tab { MetersTab, StatementTab, ReprintTab };

    ReportsWindow(PlayerHost& host, QWidget* parent = nullptr);
    ~ReportsWindow() override;

    // The position the statement is for.
    void setPosition(int position);
    // True while the journal is being read for any view.
    bool busy() const { return m_running > 0; }
    ReportView* preview(Tab tab) const { return m_previews[tab]; }
    // What Print prints and Export writes on the tab shown, when there is one.
    const BookReport* shownReport() const;

private:
    void buildPeriodRow();
    QWidget* buildStatementPage();
    QWidget* buildReprintPage();
    void showPositionName(int position);
    void periodChanged();
    void build(Tab tab);
    void start(Tab tab, BookJob job);
    // In a venue: the statement across machines, from the venue server.
    void buildVenueStatement(AccountServer& server);
    void finished(Tab tab, int generation, int periodGeneration, const BookResult& result);
    void showCashIns(const std::vector<Event>& cashIns);
    void cashInChosen();
    // Tells why there is nothing to print or export on the tab shown; false when there is.
    bool refuse(bool forExport);
    void print();
    void exportCsv();
    void cancelRequested() override;

    PlayerHost& m_host;
    QComboBox* m_period = nullptr;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    QTabWidget* m_tabs = nullptr;
    std::array<ReportView*, 3> m_previews{};
    QSpinBox* m_position = nullptr;
    QLabel* m_positionName = nullptr;
    QTableWidget* m_cashIns = nullptr;

    std::optional<Period> m_bookPeriod;
    QString m_refusal;                  // the period refused, and why
    std::optional<BooksCheck> m_check;  // the period's chain, once checked
    std::array<std::optional<BookReport>, 3> m_shown;
    std::array<QString, 3> m_problems;  // a view that could not be built, and why
    std::optional<BookReport> m_cashInList;
    std::vector<Event> m_cashInRows;
    std::array<int, 3> m_generation{};  // of the newest request per tab
    std::array<bool, 3> m_building{};   // the newest request per tab is still out
    int m_periodGeneration = 0;
    int m_running = 0;
};

}  // namespace zorbix
