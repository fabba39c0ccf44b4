#pragma once
// The player mode's messages and prompts, recorded as the Notices and TextPrompts they show and
// answered from a script.

#include <QString>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "player_mode/notice.h"
#include "test_fault.h"

namespace zorbix::test {

// Records each box as the Notice it shows (a beep just before it is the notice's beep) and
// each prompt as its TextPrompt.
class FakeNoticeDialogs : public Dialogs {
public:
    bool askYesNo(const QString& title, const QString& text, MessageIcon icon,
                  MessageAnswer defaultAnswer) override {
        return record({text, icon, title, MessageButtons::YesNo, takeBeep(),
                       defaultAnswer == MessageAnswer::No});
    }
    bool askOkCancel(const QString& title, const QString& text, MessageIcon icon,
                     MessageAnswer defaultAnswer) override {
        return record({text, icon, title, MessageButtons::OkCancel, takeBeep(),
                       defaultAnswer == MessageAnswer::Cancel});
    }
    bool askChoice(const QString&, const QString&, MessageIcon, const QString&,
                   const QString&) override {
        reportFault("the player mode asks no question with buttons of its own");
        return false;
    }
    MessageAnswer message(const QString& title, const QString& text, MessageIcon icon,
                          MessageButtons buttons) override {
        const bool yes = record({text, icon, title, buttons, takeBeep()});
        if (buttons == MessageButtons::YesNo) return yes ? MessageAnswer::Yes : MessageAnswer::No;
        return yes ? MessageAnswer::Ok : MessageAnswer::Cancel;
    }
    std::optional<QString> getText(const QString& title, const QString& prompt, const QString&,
                                   bool password) override {
        prompts.push_back({prompt, title, takeBeep(), password});
        if (texts.empty()) return std::nullopt;
        QString t = texts.front();
        texts.pop_front();
        return t;
    }
    std::optional<QString> getSaveFileName(const QString&, const QString&, const QString&,
                                           bool) override {
        reportFault("the player mode asks for no file");
        return std::nullopt;
    }
    std::optional<QString> getOpenFileName(const QString&, const QString&,
                                           const QString&) override {
        reportFault("the player mode asks for no file");
        return std::nullopt;
    }
    void beep() override { m_beep = true; }

    std::vector<QString> shownTexts() const {
        std::vector<QString> out;
        for (const Notice& n : shown) out.push_back(n.text);
        return out;
    }

    std::vector<Notice> shown;
    std::vector<TextPrompt> prompts;
    std::deque<bool> answers;   // for the boxes; true (OK / Yes) once the script runs out
    std::deque<QString> texts;  // for the prompts; cancelled once the script runs out

private:
    bool record(const Notice& notice) {
        shown.push_back(notice);
        if (answers.empty()) return true;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    bool takeBeep() { return std::exchange(m_beep, false); }
    bool m_beep = false;
};

}  // namespace zorbix::test
