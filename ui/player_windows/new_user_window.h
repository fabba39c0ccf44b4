#pragma once
// `NewUser`: adds a player to a position (drawing its access code) or changes an existing one
// and takes a payment against the debt. Any close other than OK counts as Cancel.

#include <memory>

#include "ui/player_windows/player_window.h"

namespace zorbix {

class NewUserForm;
class PlayerHost;

class NewUserWindow : public PlayerWindow {
    Q_OBJECT
public:
    // Opens for the position and mode the administration window left in the player-mode state.
    NewUserWindow(PlayerHost& host, QWidget* parent = nullptr);
    ~NewUserWindow() override;

signals:
    // OK stored the entries: the administration grid refreshes this row.
    void positionChanged(int position);

private:
    void ok();
    void cancelRequested() override;

    PlayerHost& m_host;
    std::unique_ptr<NewUserForm> m_form;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_limit = nullptr;
    QLineEdit* m_payment = nullptr;
};

}  // namespace zorbix
