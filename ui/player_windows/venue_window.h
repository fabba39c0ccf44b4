#pragma once
// The machine's venue as the administrator sets it: the server's connection string (or service
// name) and the machine's name, stored in zorbix.conf's [Venue] section. No password is
// taken: libpq reads it from ~/.pgpass or the service file, so it is never in the game's files.

#include <QDialog>
#include <QPointer>

class QLineEdit;

namespace zorbix {

class PlayerHost;
class VenueBooksWindow;

class VenueWindow : public QDialog {
    Q_OBJECT
public:
    VenueWindow(PlayerHost& host, QWidget* parent = nullptr);

    QLineEdit* serverField() const { return m_server; }
    QLineEdit* machineField() const { return m_machine; }
    // Stores the fields and closes; a refusal is told and the window stays.
    void save();
    // The venue's books through the reporting login; without one, how to set it up.
    void openBooks();
    VenueBooksWindow* booksWindow() const;

signals:
    void saved();

private:
    PlayerHost& m_host;
    QLineEdit* m_server = nullptr;
    QLineEdit* m_machine = nullptr;
    QPointer<VenueBooksWindow> m_books;
};

}  // namespace zorbix
