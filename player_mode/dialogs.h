#pragma once
// Every message box, prompt, file dialog and beep of the game goes through this interface, so
// tests can answer modal dialogs from a script instead of a person. It is headless (QString
// only) and lives with the player-mode operations, the lowest layer that asks the user
// anything; the windows implement it over QMessageBox, QInputDialog and QFileDialog.

#include <QString>
#include <optional>

namespace zorbix {

enum class MessageIcon { None, Information, Exclamation, Question, Stop };
enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageAnswer { Ok, Cancel, Yes, No };

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Yes/No question; true for Yes. `defaultAnswer` is the button Return presses: a question
    // before something that destroys data defaults to No, so a second Return never destroys it.
    virtual bool askYesNo(const QString& title, const QString& text, MessageIcon icon,
                          MessageAnswer defaultAnswer = MessageAnswer::Yes) = 0;
    // OK/Cancel question; true for OK. The default button as for askYesNo (OK or Cancel).
    virtual bool askOkCancel(const QString& title, const QString& text, MessageIcon icon,
                             MessageAnswer defaultAnswer = MessageAnswer::Ok) = 0;
    // A question with two buttons of its own ("Continue", "Stop playing"); true for the first.
    // Closing the box without a button counts as the second.
    virtual bool askChoice(const QString& title, const QString& text, MessageIcon icon,
                           const QString& first, const QString& second) = 0;
    // Modal one-line prompt; empty when cancelled. `password` hides what is typed.
    virtual std::optional<QString> getText(const QString& title, const QString& prompt,
                                           const QString& initial = {}, bool password = false) = 0;
    // The file-save dialog; empty when cancelled. `filter` is in Qt's "Games (*.gam)" form.
    // Saving asks before an existing file is replaced; recalling uses the same form without
    // that question.
    virtual std::optional<QString> getSaveFileName(const QString& title, const QString& folder,
                                                   const QString& filter,
                                                   bool confirmOverwrite = true) = 0;
    // The file-open dialog for an existing file; empty when cancelled. Same filter form.
    virtual std::optional<QString> getOpenFileName(const QString& title, const QString& folder,
                                                   const QString& filter) = 0;
    virtual MessageAnswer message(const QString& title, const QString& text, MessageIcon icon,
                                  MessageButtons buttons = MessageButtons::Ok) = 0;
    virtual void beep() = 0;
};

}  // namespace zorbix
