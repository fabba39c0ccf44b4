#pragma once
// The add/modify player window without its widgets. In add mode the access code is drawn and
// stored in the position as soon as the window opens; Cancel (and closing the window any other
// way) takes it back. OK writes name, limit and payment into the table, never into the file.

#include <QString>

#include "engine/random.h"
#include "player_mode/notice.h"
#include "player_mode/player_context.h"

namespace zorbix {

inline constexpr char kNameRequiredText[] =
    QT_TRANSLATE_NOOP("PlayerMode", "Name must be filled-in");
inline constexpr char kLimitTooLowText[] =
    QT_TRANSLATE_NOOP("PlayerMode", "Credit limit must be greater than 0");
inline constexpr char kInvalidEntryText[] =
    QT_TRANSLATE_NOOP("PlayerMode", "Error occurred....invalid entry");
inline constexpr char kNameNotStorableText[] = QT_TRANSLATE_NOOP(
    "PlayerMode", "A name cannot contain a double quote, a line break or a control character.");

enum class FormClose { StayOpen, Close };

class NewUserForm {
public:
    // Opens for `ctx.state().currentPosition` in the mode `ctx.state().modifyMode` names.
    NewUserForm(PlayerContext& ctx, RandomSource& random);
    // A window closed by any other path than OK counts as Cancel, so a drawn code never stays
    // behind in an unused position and the next Add does not open in modify mode.
    ~NewUserForm() { cancel(); }
    NewUserForm(const NewUserForm&) = delete;
    NewUserForm& operator=(const NewUserForm&) = delete;

    int position() const { return m_position; }
    // "Add New User - Position 7" or "Modify User Info - Position 7".
    QString caption() const;
    // What the code label shows: the code drawn just now, or the position's own.
    QString accessCode() const;
    // Initial texts of the name and credit-limit boxes; the payment box starts empty.
    QString initialName() const;
    QString initialLimit() const;
    // The payment row is shown and enabled only when changing an existing player.
    bool showsPayment() const { return m_modify; }

    // The payment the box text stands for: rounded to cents, half away from zero. Empty text
    // is no payment; empty optional when the text is no amount.
    static std::optional<Money> paymentOf(const QString& text);

    // OK with the texts the boxes show now. On Close the window refreshes grid row position()
    // from gridCellText. An empty or unstorable name and a limit below 1
    // keep the window open with nothing changed. An unreadable limit or payment shows the
    // invalid-entry message and the rest is still stored (the limit then stays as it was).
    FormClose ok(const QString& name, const QString& limitText, const QString& paymentText,
                 Dialogs& dialogs);
    // Cancel, and also the window's own close command.
    void cancel();

private:
    PlayerContext& m_ctx;
    int m_position;
    bool m_modify;
    QString m_code;  // drawn in add mode
    bool m_done = false;
};

}  // namespace zorbix
