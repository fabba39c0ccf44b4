/*
 * Every dialog call is logged first and then answered from one shared queue, so even an unscripted
 * question shows up in the calls. The front answer is used only if its type fits the dialog: bool
 * for questions and choices, MessageAnswer for message boxes, optional text for prompts and file
 * dialogs. Tests must therefore queue answers in the order the dialogs open.
 */
#include "fake_dialogs.h"

namespace zorbix::test {

template <typename T>
T FakeDialogs::next(T fallback) {
    // A front answer of another type counts as no script and stays queued: with a bool in front,
    // getText returns nothing and raises the unscripted count, and the next askYesNo still takes
    // that bool.
    T* scripted = m_answers.empty() ? nullptr : std::get_if<T>(&m_answers.front());
    if (!scripted) {
        ++m_unscripted;
        return fallback;
    }
    // Moved out before the pop, which destroys the element scripted points to.
    fallback = std::move(*scripted);
    m_answers.pop_front();
    return fallback;
}

bool FakeDialogs::askYesNo(const QString& title, const QString& text, MessageIcon icon,
                           MessageAnswer defaultAnswer) {
    m_calls.append({"askYesNo", title, text, icon, MessageButtons::YesNo, defaultAnswer});
    return next<bool>(false);
}

bool FakeDialogs::askOkCancel(const QString& title, const QString& text, MessageIcon icon,
                              MessageAnswer defaultAnswer) {
    m_calls.append({"askOkCancel", title, text, icon, MessageButtons::OkCancel, defaultAnswer});
    return next<bool>(false);
}

bool FakeDialogs::askChoice(const QString& title, const QString& text, MessageIcon icon,
                            const QString& first, const QString& second) {
    m_calls.append({"askChoice", title, text, icon, MessageButtons::YesNo});
    m_choiceButtons.append({first, second});
    return next<bool>(false);
}

std::optional<QString> FakeDialogs::getText(const QString& title, const QString& prompt,
                                            const QString&, bool password) {
    m_calls.append({"getText", title, prompt, MessageIcon::None, MessageButtons::OkCancel,
                    MessageAnswer::Ok, password});
    // A queued nullopt is a scripted cancel and is not counted as unscripted.
    return next<std::optional<QString>>(std::nullopt);
}

std::optional<QString> FakeDialogs::getSaveFileName(const QString& title, const QString& folder,
                                                    const QString& filter, bool confirmOverwrite) {
    // The filter is kept as the call's text.
    m_calls.append({"getSaveFileName", title, filter, MessageIcon::None, MessageButtons::OkCancel});
    m_overwriteQuestions.append(confirmOverwrite);
    m_suggestedNames.append(folder);
    return next<std::optional<QString>>(std::nullopt);
}

std::optional<QString> FakeDialogs::getOpenFileName(const QString& title, const QString& folder,
                                                    const QString& filter) {
    m_calls.append({"getOpenFileName", title, filter, MessageIcon::None, MessageButtons::OkCancel});
    m_suggestedNames.append(folder);
    return next<std::optional<QString>>(std::nullopt);
}

MessageAnswer FakeDialogs::message(const QString& title, const QString& text, MessageIcon icon,
                                   MessageButtons buttons) {
    m_calls.append({"message", title, text, icon, buttons});
    const MessageAnswer fallback = buttons == MessageButtons::Ok      ? MessageAnswer::Ok
                                   : buttons == MessageButtons::YesNo ? MessageAnswer::No
                                                                      : MessageAnswer::Cancel;
    // A plain OK box needs no script: there is only one answer.
    if (buttons == MessageButtons::Ok &&
        (m_answers.empty() || !std::holds_alternative<MessageAnswer>(m_answers.front())))
        return fallback;
    // An OK box also gets here when a MessageAnswer is in front, and uses it up even if it was
    // queued for a later box.
    return next<MessageAnswer>(fallback);
}

}  // namespace zorbix::test
