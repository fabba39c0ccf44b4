#pragma once
// `Buy`: a player enters an access code and an amount to buy credit into the bank.

#include "ui/player_windows/player_window.h"

namespace zorbix {

class PlayerHost;

class BuyWindow : public PlayerWindow {
    Q_OBJECT
public:
    BuyWindow(PlayerHost& host, QWidget* parent = nullptr);

private:
    void ok();
    void cancelRequested() override;

    PlayerHost& m_host;
    QLineEdit* m_code = nullptr;
    QLineEdit* m_amount = nullptr;
};

}  // namespace zorbix
