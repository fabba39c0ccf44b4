#pragma once
// The player mode's messages and prompts, recorded and answered from a script.

#include <QString>
#include <deque>
#include <vector>

#include "player_mode/notice.h"

namespace zorbix::test {

class FakeNoticeDialogs : public NoticeDialogs {
public:
    bool show(const Notice& notice) override {
        shown.push_back(notice);
        if (answers.empty()) return true;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    QString getText(const TextPrompt& prompt) override {
        prompts.push_back(prompt);
        if (texts.empty()) return {};
        QString t = texts.front();
        texts.pop_front();
        return t;
    }
    std::vector<QString> shownTexts() const {
        std::vector<QString> out;
        for (const Notice& n : shown) out.push_back(n.text);
        return out;
    }

    std::vector<Notice> shown;
    std::vector<TextPrompt> prompts;
    std::deque<bool> answers;  // for show(); true (OK / Yes) once the script runs out
    std::deque<QString> texts;
};

}  // namespace zorbix::test
