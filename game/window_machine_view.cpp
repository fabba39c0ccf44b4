#include "game/window_machine_view.h"

#include <QAction>
#include <QCoreApplication>

#include "engine/machine.h"
#include "player_mode/dialogs.h"
#include "product/product.h"
#include "ui/cabinet/slots_window.h"
#include "ui/widgets/worded.h"

namespace zorbix {

namespace {

// The texts of this part, one translator context.
struct WindowMachineViewText {
    Q_DECLARE_TR_FUNCTIONS(WindowMachineView)
};

QString toQString(const std::string& text) { return QString::fromStdString(text); }

// Items 1..N of a menu array from the machine's mark of each.
template <std::size_t N, typename Mark>
void setMarks(const std::array<QAction*, N>& items, Mark checked) {
    for (std::size_t i = 0; i < N; ++i) items[i]->setChecked(checked(int(i) + 1));
}

}  // namespace

WindowMachineView::WindowMachineView(SlotsWindow& window, Dialogs& dialogs)
    : m_window(window), m_dialogs(dialogs) {}

void WindowMachineView::setMessage(const std::string& text) {
    m_window.setMessage(m_settleMessage ? *m_settleMessage : machineMessage(text));
}

void WindowMachineView::setBankText(const std::string& text) {
    m_window.setBankText(toQString(text));
}

void WindowMachineView::setJackpotText(const std::string& text) {
    m_window.setJackpotText(toQString(text));
}

void WindowMachineView::setPayLabels(const std::array<std::string, 11>& labels) {
    std::array<QString, 11> texts;
    for (std::size_t i = 0; i < labels.size(); ++i) texts[i] = toQString(labels[i]);
    m_window.setPayLabels(texts);
}

void WindowMachineView::setActiveLines(int count) { m_window.setActiveLines(count); }

void WindowMachineView::setStripTop(int window, int twips) {
    // The animation places every strip on every tick; most of them have not moved.
    if (m_window.stripTop(window) != twips) m_window.setStripTop(window, twips);
}

void WindowMachineView::repaintStrips() { m_window.repaintStrips(); }
void WindowMachineView::invertWindow(int window) { m_window.invertWindow(window); }
void WindowMachineView::repaintMachine() { m_window.RepaintMachine(); }
void WindowMachineView::applyDesignPictures(int design) { m_window.applyDesignPictures(design); }
void WindowMachineView::setLeverDown(bool down) { m_window.setLeverDown(down); }

void WindowMachineView::setKnobVisible(bool visible) { m_window.setKnobVisible(visible); }

void WindowMachineView::setLeverPulled(bool pulled) { m_window.setLeverPulled(pulled); }
void WindowMachineView::setKnobEnabled(bool enabled) { m_window.setKnobEnabled(enabled); }
void WindowMachineView::setBusyCursor(bool busy) { m_window.setBusyCursor(busy); }

void WindowMachineView::marksChanged() {
    if (!m_machine) return;
    // Every mark is written from the machine: Qt has already flipped a clicked checkable item,
    // and this puts it where the machine says instead of flipping it a second time.
    const SoundMarks& marks = m_machine->soundMarks();
    const SlotsMenu& menu = m_window.menu();
    setMarks(menu.winningSounds, [&marks](int i) { return marks.winning(i); });
    setMarks(menu.losingSounds, [&marks](int i) { return marks.losing(i); });
    menu.jackpotSoundMenu->setChecked(marks.jackpot());
    menu.slotLeverMenu->setChecked(marks.slotLever());
    menu.whlStopMenu->setChecked(marks.wheelStop());
    const DesignChoice& designs = m_machine->designs();
    setMarks(menu.wheelChangeMenu, [&designs](int i) { return designs.checked(i); });
}

void WindowMachineView::refuse(const QString& text) {
    m_dialogs.beep();
    m_dialogs.message(QString::fromLatin1(product::kTitle), text, MessageIcon::Stop,
                      MessageButtons::Ok);
    m_window.RepaintMachine();
}

void WindowMachineView::refuseInsufficientFunds() {
    refuse(WindowMachineViewText::tr(
        "Insufficient Funds.....Lower bet or purchase additional funds to continue"));
}

void WindowMachineView::refuseOutOfRange() {
    // Open play has no Cash-In: it names the two commands that bring the bank and the jackpot
    // back into range there.
    if (m_machine && m_machine->restrictiveMode()) {
        refuse(WindowMachineViewText::tr(
            "This spin could win more than the machine can hold. Cash in or start a new game "
            "to continue."));
        return;
    }
    refuse(WindowMachineViewText::tr(
        "This spin could win more than the machine can hold. Start a new game or reset the "
        "jackpot to continue."));
}

}  // namespace zorbix
