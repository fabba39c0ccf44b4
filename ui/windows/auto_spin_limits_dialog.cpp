/*
 * Turns typed text into a set of auto-spin limits. The constructor copies the limits it is given
 * and fills the fields from them; OK runs accept(), which parses the text fields into a second
 * copy and either shows one refusal or stores that copy and closes. `m_limits` therefore changes
 * in one step, and a caller can read limits() after OK and Cancel alike.
 */
#include "ui/windows/auto_spin_limits_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "session/limit_entry.h"
#include "ui/widgets/accessible_names.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/worded.h"

namespace zorbix {

namespace {

QString refusalCaption() { return AutoSpinLimitsDialog::tr("Why the limits were not accepted"); }

// Made without a parent: the dialog takes ownership when the form holding the field is added to
// its layout.
QLineEdit* field(const QString& name, const QString& accessible, const QString& text) {
    auto* edit = new QLineEdit(text);
    edit->setObjectName(name);
    edit->setAccessibleName(accessible);
    edit->setPlaceholderText(AutoSpinLimitsDialog::tr("no limit"));
    edit->setClearButtonEnabled(true);
    return edit;
}

QString amountField(const std::optional<Money>& limit) {
    return limit ? QString::fromStdString(formatPlain(*limit)) : QString();
}

}  // namespace

AutoSpinLimitsDialog::AutoSpinLimitsDialog(const AutoSpinLimits& limits, QWidget* parent)
    : QDialog(parent), m_limits(limits) {
    setObjectName("AutoSpinLimits");
    setWindowTitle(tr("Auto-Spin Limits"));
    setAccessibleName(tr("Auto-Spin Limits"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    // The dialog keeps to the layout's size hint, so it grows when the refusal label is shown,
    // shrinks when it is hidden, and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* intro = new QLabel(
        tr("Auto-spin stops by itself when a spin ends at one of these limits. Leave a field empty "
           "for no limit."));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* form = new QFormLayout;
    m_spins = field("LimitSpins", tr("Stop after this many spins"),
                    limits.spins ? QString::number(*limits.spins) : QString());
    m_loss = field("LimitLoss", tr("Stop when the session's loss reaches, in dollars"),
                   amountField(limits.sessionLoss));
    m_win = field("LimitWin", tr("Stop on a single win above, in dollars"),
                  amountField(limits.singleWinAbove));
    // The form makes each label the buddy of its field, so Alt with the underlined letter moves
    // the focus there; S, L, W and the check box's J must stay distinct.
    form->addRow(tr("Stop after this many &spins:"), m_spins);
    form->addRow(tr("Stop when the session's &loss reaches $:"), m_loss);
    form->addRow(tr("Stop on a single &win above $:"), m_win);
    layout->addLayout(form);
    m_jackpot = new QCheckBox(tr("Stop on a &jackpot"));
    m_jackpot->setObjectName("LimitJackpot");
    m_jackpot->setChecked(limits.stopOnJackpot);
    layout->addWidget(m_jackpot);

    m_refusal = new QLabel;
    m_refusal->setObjectName("LimitRefusal");
    m_refusal->setWordWrap(true);
    nameReadout(m_refusal, refusalCaption(), QString());
    QPalette red = m_refusal->palette();
    red.setColor(QPalette::WindowText, fromBgr(0x0000C0));
    m_refusal->setPalette(red);
    m_refusal->hide();
    layout->addWidget(m_refusal);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("LimitsOk");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("LimitsCancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &AutoSpinLimitsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setMinimumWidth(fontMetrics().averageCharWidth() * 60);
}

// The label holds the only copy of the reason, so this works while it is hidden and starts out
// empty.
QString AutoSpinLimitsDialog::refusal() const { return m_refusal->text(); }

void AutoSpinLimitsDialog::accept() {
    AutoSpinLimits next = m_limits;
    const auto spins = parseSpinLimit(m_spins->text().toStdString());
    const auto loss = parseLossLimit(m_loss->text().toStdString());
    const auto win = parseWinLimit(m_win->text().toStdString());
    // Applied before the refusals are checked; a refusal returns below and drops `next` with
    // whatever it holds.
    applyLimitEntry(next.spins, spins);
    applyLimitEntry(next.sessionLoss, loss);
    applyLimitEntry(next.singleWinAbove, win);
    // Top to bottom as on screen: if the spins and the win are both refused, only the spins reason
    // shows and the other waits for the next OK. The references point into the parse results
    // above, which outlive the array.
    const struct {
        QLineEdit* edit;
        const Wording& refused;
    } checks[] = {{m_spins, spins.why}, {m_loss, loss.why}, {m_win, win.why}};
    for (const auto& c : checks) {
        if (c.refused.empty()) continue;
        // Refused in place: the reason under the fields, the field ready to be typed over.
        m_refusal->setText(worded(c.refused));
        nameReadout(m_refusal, refusalCaption(), m_refusal->text());
        m_refusal->show();
        c.edit->setFocus();
        c.edit->selectAll();
        return;
    }
    next.stopOnJackpot = m_jackpot->isChecked();
    m_refusal->clear();
    nameReadout(m_refusal, refusalCaption(), QString());
    m_refusal->hide();
    m_limits = next;
    // Qualified, since a plain accept() would call this override again without end.
    QDialog::accept();
}

}  // namespace zorbix
