#include "game/window_machine_view.h"

#include <QAction>

#include "engine/machine.h"
#include "product/product.h"
#include "ui/platform/dialogs.h"
#include "ui/slots_view.h"

namespace zorbix {

namespace {

QString toQString(const std::string& text) { return QString::fromStdString(text); }

void setMark(const SlotsView& view, const QString& name, bool checked) {
    if (QAction* item = view.menuItem(name)) item->setChecked(checked);
}

QString indexed(const char* base, int i) { return QStringLiteral("%1(%2)").arg(base).arg(i); }

}  // namespace

WindowMachineView::WindowMachineView(SlotsView& view, Dialogs& dialogs)
    : m_view(view), m_dialogs(dialogs) {}

void WindowMachineView::setMessage(const std::string& text) { m_view.setMessage(toQString(text)); }

void WindowMachineView::setBankText(const std::string& text) {
    m_view.setBankText(toQString(text));
}

void WindowMachineView::setJackpotText(const std::string& text) {
    m_view.setJackpotText(toQString(text));
}

void WindowMachineView::setPayLabels(const std::array<std::string, 11>& labels) {
    std::array<QString, 11> texts;
    for (std::size_t i = 0; i < labels.size(); ++i) texts[i] = toQString(labels[i]);
    m_view.setPayLabels(texts);
}

void WindowMachineView::setActiveLines(int count) { m_view.setActiveLines(count); }

void WindowMachineView::setStripTop(int window, int twips) {
    // The animation places every strip on every tick; most of them have not moved.
    if (m_view.stripTop(window) != twips) m_view.setStripTop(window, twips);
}

void WindowMachineView::repaintStrips() { m_view.repaintStrips(); }
void WindowMachineView::invertWindow(int window) { m_view.invertWindow(window); }
void WindowMachineView::repaintMachine() { m_view.RepaintMachine(); }
void WindowMachineView::applyDesignPictures(int design) { m_view.applyDesignPictures(design); }
void WindowMachineView::setLeverDown(bool down) { m_view.setLeverDown(down); }

// The window shows and hides the knob together with the lever pictures (setLeverDown), and the
// machine always pairs the two calls.
void WindowMachineView::setKnobVisible(bool) {}

void WindowMachineView::setKnobEnabled(bool enabled) { m_view.setKnobEnabled(enabled); }
void WindowMachineView::setBusyCursor(bool busy) { m_view.setBusyCursor(busy); }

void WindowMachineView::marksChanged() {
    if (!m_machine) return;
    // Every mark is written from the machine: Qt has already flipped a clicked checkable item,
    // and this puts it where the machine says instead of flipping it a second time.
    const SoundMarks& marks = m_machine->soundMarks();
    for (int i = 1; i <= kWinningItems; ++i)
        setMark(m_view, indexed("WinningSounds", i), marks.winning(i));
    for (int i = 1; i <= kLosingItems; ++i)
        setMark(m_view, indexed("LosingSounds", i), marks.losing(i));
    setMark(m_view, QStringLiteral("JackpotSoundMenu"), marks.jackpot());
    setMark(m_view, QStringLiteral("SlotLeverMenu"), marks.slotLever());
    setMark(m_view, QStringLiteral("WhlStopMenu"), marks.wheelStop());
    const DesignChoice& designs = m_machine->designs();
    for (int i = 1; i <= kRandomizeDesign; ++i)
        setMark(m_view, indexed("WheelChangeMenu", i), designs.checked(i));
}

void WindowMachineView::refuse(const QString& text) {
    m_dialogs.beep();
    m_dialogs.message(QString::fromLatin1(product::kTitle), text, MessageIcon::Stop,
                      MessageButtons::Ok);
    m_view.RepaintMachine();
}

void WindowMachineView::refuseInsufficientFunds() {
    refuse(QStringLiteral(
        "Insufficient Funds.....Lower bet or purchase additional funds to continue"));
}

void WindowMachineView::refuseOutOfRange() {
    refuse(QStringLiteral(
        "This spin could win more than the machine can hold. Cash in or start a new game to "
        "continue."));
}

}  // namespace zorbix
