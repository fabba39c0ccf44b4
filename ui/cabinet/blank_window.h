#pragma once
// The cover window `blank`: plain black, shown maximised behind the game in player mode so the
// desktop stays out of reach.

#include <QWidget>

namespace zorbix {

class BlankWindow : public QWidget {
    Q_OBJECT
public:
    explicit BlankWindow(QWidget* parent = nullptr);
};

}  // namespace zorbix
