#pragma once
// Scripted dialogs for tests: answers are queued in advance, every call is recorded. An
// unscripted question gets the cautious answer (No / Cancel / nothing) and is flagged.

#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <variant>

#include "player_mode/dialogs.h"

namespace zorbix::test {

class FakeDialogs : public Dialogs {
public:
    struct Call {
        QString kind;  // "askYesNo", "askOkCancel", "askChoice", "getText", ...
        QString title;
        QString text;
        MessageIcon icon = MessageIcon::None;
        MessageButtons buttons = MessageButtons::Ok;
        // The button Return presses in a question, or whether a prompt masks what is typed.
        MessageAnswer defaultAnswer = MessageAnswer::Ok;
        bool masked = false;
    };
    using Answer = std::variant<bool, MessageAnswer, std::optional<QString>>;

    void queue(Answer answer) { m_answers.push_back(std::move(answer)); }

    bool askYesNo(const QString& title, const QString& text, MessageIcon icon,
                  MessageAnswer defaultAnswer = MessageAnswer::Yes) override;
    bool askOkCancel(const QString& title, const QString& text, MessageIcon icon,
                     MessageAnswer defaultAnswer = MessageAnswer::Ok) override;
    // Answered from a queued bool (true: the first button), else the second; the captions are
    // kept in choiceButtons().
    bool askChoice(const QString& title, const QString& text, MessageIcon icon,
                   const QString& first, const QString& second) override;
    std::optional<QString> getText(const QString& title, const QString& prompt,
                                   const QString& initial, bool password) override;
    std::optional<QString> getSaveFileName(const QString& title, const QString& folder,
                                           const QString& filter, bool confirmOverwrite) override;
    std::optional<QString> getOpenFileName(const QString& title, const QString& folder,
                                           const QString& filter) override;
    MessageAnswer message(const QString& title, const QString& text, MessageIcon icon,
                          MessageButtons buttons) override;
    void beep() override {
        m_calls.append({"beep", {}, {}, MessageIcon::None, MessageButtons::Ok});
    }

    const QList<Call>& calls() const { return m_calls; }
    // Whether each file dialog asked before replacing a file, in call order.
    const QList<bool>& overwriteQuestions() const { return m_overwriteQuestions; }
    // The name each file dialog started with, in call order.
    const QStringList& suggestedNames() const { return m_suggestedNames; }
    // The two button captions of each askChoice, in call order.
    const QList<QStringList>& choiceButtons() const { return m_choiceButtons; }
    int unscripted() const { return m_unscripted; }
    bool allAnswersUsed() const { return m_answers.empty(); }

private:
    template <typename T>
    T next(T fallback);
    std::deque<Answer> m_answers;
    QList<Call> m_calls;
    QList<bool> m_overwriteQuestions;
    QStringList m_suggestedNames;
    QList<QStringList> m_choiceButtons;
    int m_unscripted = 0;
};

}  // namespace zorbix::test
