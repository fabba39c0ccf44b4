#pragma once
// "Auto-Spin Limits": when a run of auto-spin stops by itself. Each field is checked by the
// session's own rules when OK is pressed; a field it refuses keeps the dialog open with the
// reason under the fields, and nothing changes until every field is accepted.

#include <QDialog>

#include "session/auto_spin_limits.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace zorbix {

class AutoSpinLimitsDialog : public QDialog {
    Q_OBJECT
public:
    explicit AutoSpinLimitsDialog(const AutoSpinLimits& limits, QWidget* parent = nullptr);

    // The limits in force: the ones given, or what OK accepted.
    const AutoSpinLimits& limits() const { return m_limits; }
    // Why the last OK was refused; empty when nothing was refused.
    QString refusal() const;

    void accept() override;

private:
    AutoSpinLimits m_limits;
    QLineEdit* m_spins = nullptr;
    QLineEdit* m_loss = nullptr;
    QLineEdit* m_win = nullptr;
    QCheckBox* m_jackpot = nullptr;
    QLabel* m_refusal = nullptr;
};

}  // namespace zorbix
