#pragma once
// The venue's books in the game: meters per machine and the venue's totals against the exact
// return of the bets played, each machine's backlog and last contact, and the alarms, for a
// period, as `zorbix-venue report` gives them. They are read from the server on a worker with
// the reporting login of [Venue] (Report=), so a slow or absent server never holds the window
// up; Print sends them to the game's printer.

#include <QDialog>
#include <memory>

#include "player_mode/venue_books.h"
#include "ui/player_windows/player_host.h"

class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zorbix {

class VenueBooksWindow : public QDialog {
    Q_OBJECT
public:
    VenueBooksWindow(PlayerHost& host, PlayerHost::VenueBooksReader reader,
                     QWidget* parent = nullptr);

    // Reads the period's books on a worker; the text shows them when they arrive.
    void showBooks();
    void print();
    bool reading() const { return m_reading; }

signals:
    // A read has ended, with the books or with why not.
    void booksShown();

private:
    void showRead(const VenueBooksView& read);

    PlayerHost& m_host;
    PlayerHost::VenueBooksReader m_reader;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    QPushButton* m_show = nullptr;
    QPushButton* m_print = nullptr;
    QLabel* m_state = nullptr;
    QPlainTextEdit* m_text = nullptr;
    Report m_pages;
    bool m_reading = false;
};

}  // namespace zorbix
