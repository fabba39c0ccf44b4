// SlotsWindow's operations: what the game logic changes on the machine.

#include <QAbstractButton>
#include <QAccessible>
#include <QButtonGroup>
#include <QLabel>
#include <QTimer>

#include "engine/design_choice.h"
#include "engine/reel_strips.h"
#include "layout/pictures.h"
#include "ui/cabinet/readout_label.h"
#include "ui/cabinet/reel_animator.h"
#include "ui/cabinet/shown_together.h"
#include "ui/cabinet/slots_window.h"
#include "ui/cabinet/win_show.h"
#include "ui/platform/background_work.h"
#include "ui/widgets/accessible_names.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/picture_box.h"

namespace zorbix {

namespace L = slots_layout;

static bool validWindow(int window) { return window >= 1 && window <= 9; }

void SlotsWindow::setMessage(const QString& text) {
    m_message->setText(text);
    m_message->repaint();
    // The new name is announced: a screen reader hears "WINNER! ..." or "SORRY" as it shows.
    nameReadout(m_message, tr("Message"), text);
}

void SlotsWindow::clearWinShow() {
    m_winShow->clear();
    repaintStrips();
    setMessage(QString());
}

void SlotsWindow::setBankText(const QString& text) {
    m_bank->setText(text);
    nameReadout(m_bank, tr("Bank"), text);
    // A bank counting up to another amount gives way to the new one at once.
    if (m_winShow) m_winShow->refresh();  // not yet there while the read-outs are built
}

void SlotsWindow::setJackpotText(const QString& text) {
    m_jackpot->setText(text);
    nameReadout(m_jackpot, tr("Jackpot"), text);
}

void SlotsWindow::nameWindow(int window, int position) {
    m_windowSymbols[std::size_t(window - 1)] = position;
    m_strips[std::size_t(window - 1)]->setAccessibleName(
        //: A wheel window as a screen reader names it: its number, then what it shows.
        position ? tr("Window %1: %2").arg(window).arg(symbolWords(m_design, position))
                 : tr("Window %1: turning").arg(window));
}

void SlotsWindow::setReelsTurning() {
    for (int w = 1; w <= 9; ++w) nameWindow(w, 0);
}

void SlotsWindow::nameWindows(const std::array<int, 9>& positions) {
    for (int w = 1; w <= 9; ++w) nameWindow(w, positions[std::size_t(w - 1)]);
}

void SlotsWindow::announceResult() {
    // One alert per settled spin; the name changes of the read-outs are not announcements.
    QAccessibleEvent alert(m_message, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    emit resultAnnounced(m_message->text());
}

void SlotsWindow::setPayLabels(const std::array<QString, 11>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        m_payLabels[i]->setText(texts[i]);
        nameReadout(m_payLabels[i], payRowName(int(i) + 1), texts[i]);
    }
}

void SlotsWindow::setActiveLines(int n) {
    for (int i = 0; i < 8; ++i) m_markers[std::size_t(i)]->setVisible(i < n);
}

void SlotsWindow::setStripTop(int window, int twips) {
    if (!validWindow(window)) return;
    PictureBox* strip = m_strips[std::size_t(window - 1)];
    strip->move(strip->x(), twipsToPixels(twips));
    m_reels->place(window, twipsToPixels(twips));
    // Outside a spin (start-up, a recalled game) a strip stands on a whole cell: its symbol.
    if (m_animation && !m_animation->isActive())
        if (const int position = ReelStrips::positionAt(twips)) nameWindow(window, position);
}

int SlotsWindow::stripTop(int window) const {
    if (!validWindow(window)) return 0;
    return pixelsToTwips(m_strips[std::size_t(window - 1)]->y());
}

void SlotsWindow::repaintStrips() {
    for (PictureBox* strip : m_strips) strip->repaintBox();
}

void SlotsWindow::invertWindow(int window) {
    if (!validWindow(window)) return;
    m_strips[std::size_t(window - 1)]->invertRect(QRect(0, 0, L::kInvertWidth, L::kInvertHeight));
}

struct SlotsWindow::Sheet {
    const char* name;
    int width;
    int height;
    std::shared_future<QImage>& decoded;
};

void SlotsWindow::prefetchDesigns() const {
    if (m_stripSheet.valid()) return;
    // The threads hold their own copy of the folder.
    auto decode = [pictures = m_pictures](const char* name) {
        return std::async(std::launch::async,
                          [pictures, name] {
                              giveWayToTheWindow();
                              return pictures.image(QString::fromLatin1(name));
                          })
            .share();
    };
    m_stripSheet = decode("strips");
    m_payTableSheet = decode("paytables");
}

const QImage& SlotsWindow::stripSheet() const {
    prefetchDesigns();
    return m_stripSheet.get();
}

QImage SlotsWindow::designBlock(const Sheet& sheet, int design) const {
    const bool decoded = sheet.decoded.valid() && sheet.decoded.wait_for(std::chrono::seconds(0)) ==
                                                      std::future_status::ready;
    if (!decoded) {
        QImage own = m_pictures.imageIfPresent(
            QString::fromStdString(art::designBlockName(sheet.name, design)));
        if (!own.isNull()) return own;
        prefetchDesigns();
    }
    const QImage& whole = sheet.decoded.get();
    const qreal ratio = whole.devicePixelRatio();
    QImage block = whole.copy(QRect(0, qRound((design - 1) * sheet.height * ratio),
                                    qRound(sheet.width * ratio), qRound(sheet.height * ratio)));
    block.setDevicePixelRatio(ratio);
    return block;
}

void SlotsWindow::prepareDesign(int design) {
    if (design < 1 || design > kDesignCount || m_preparedBlocks.valid()) return;
    m_preparedDesign = design;
    m_preparedBlocks = std::async(std::launch::async, [pictures = m_pictures, design] {
        useEveryCore();
        auto block = [&](const char* sheet) {
            return pictures.imageIfPresent(
                QString::fromStdString(art::designBlockName(sheet, design)));
        };
        return DesignBlocks{block("strips"), block("paytables")};
    });
}

void SlotsWindow::applyDesignPictures(int design) {
    if (design < 1 || design > kDesignCount) return;
    DesignBlocks blocks;
    if (m_preparedBlocks.valid()) {
        // Taken once, by the design it was made for; a block without a file of its own comes
        // from the sheet below.
        DesignBlocks prepared = m_preparedBlocks.get();
        if (design == m_preparedDesign) blocks = std::move(prepared);
    }
    if (blocks.strip.isNull())
        blocks.strip = designBlock(
            {"strips", art::kStripBlockWidth, art::kStripBlockHeight, m_stripSheet}, design);
    if (blocks.payTable.isNull())
        blocks.payTable = designBlock(
            {"paytables", art::kPayBlockWidth, art::kPayBlockHeight, m_payTableSheet}, design);
    for (PictureBox* box : m_strips) box->copyPicture(blocks.strip);
    m_payTable->copyPicture(blocks.payTable);
    m_cabinet->repaint();
    repaintStrips();
    m_payTable->repaintBox();
    // The same rows and windows now show this design's pictures: their names follow.
    m_design = design;
    for (std::size_t i = 0; i < m_payLabels.size(); ++i)
        nameReadout(m_payLabels[i], payRowName(int(i) + 1), m_payLabels[i]->text());
    for (int w = 1; w <= 9; ++w) nameWindow(w, m_windowSymbols[std::size_t(w - 1)]);
}

void SlotsWindow::RepaintMachine() {
    m_cabinet->repaint();
    repaintStrips();
}

void SlotsWindow::setLeverDown(bool down) {
    m_lever->apply([this, down] {
        m_leverDown->setVisible(down);
        m_leverRest->setVisible(!down);
    });
}

void SlotsWindow::setKnobVisible(bool visible) { m_knob->setVisible(visible); }

void SlotsWindow::setLeverPulled(bool pulled) {
    m_lever->apply([this, pulled] {
        m_knob->setVisible(!pulled);
        m_leverDown->setVisible(pulled);
        m_leverRest->setVisible(!pulled);
    });
}

void SlotsWindow::setKnobEnabled(bool enabled) { m_knob->setEnabled(enabled); }

void SlotsWindow::setBusyCursor(bool busy) {
    // The hourglass says a spin is running; idle, the lever shows the pointing hand of a thing
    // to click (a four-headed arrow would offer to move it).
    const Qt::CursorShape lever = busy ? Qt::WaitCursor : Qt::PointingHandCursor;
    m_knob->setCursor(lever);
    m_leverRest->setCursor(lever);
    if (busy) {
        setCursor(Qt::WaitCursor);
    } else {
        unsetCursor();
    }
}

int SlotsWindow::selectedBet() const { return m_bets->checkedId(); }

void SlotsWindow::selectBet(int dollars) {
    if (QAbstractButton* button = m_bets->button(dollars)) button->setChecked(true);
}

void SlotsWindow::setBuyPanelVisible(bool visible) { m_buyPanel->setVisible(visible); }

void SlotsWindow::setAnimationRunning(bool running) {
    if (running == m_animation->isActive()) return;  // a running timer keeps its phase
    if (running) {
        m_animation->start();
    } else {
        m_animation->stop();
    }
}

bool SlotsWindow::animationRunning() const { return m_animation->isActive(); }

void SlotsWindow::setAutoSpinInterval(int ms) {
    m_autoSpin->setInterval(ms > 0 ? ms : 0);
    if (ms > 0) {
        m_autoSpin->start();
    } else {
        m_autoSpin->stop();
    }
}

int SlotsWindow::autoSpinInterval() const {
    return m_autoSpin->isActive() ? m_autoSpin->interval() : 0;
}

}  // namespace zorbix
