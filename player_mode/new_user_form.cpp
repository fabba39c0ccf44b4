#include "player_mode/new_user_form.h"

#include <QCoreApplication>
#include <stdexcept>

#include "player_mode/access_code.h"
#include "players/storable_text.h"

namespace zorbix {

namespace {

MoneyParse parse(const QString& text) { return parseMoney(text.toStdString()); }

// Among some 10^12 codes a hundred players' meet about once in 10^9 tables; a thousand taken
// codes in a row come only from a broken random source.
constexpr int kMaxCodeDraws = 1000;

}  // namespace

NewUserForm::NewUserForm(PlayerContext& ctx, RandomSource& random)
    : m_ctx(ctx), m_position(ctx.state().currentPosition), m_modify(ctx.state().modifyMode == 1) {
    if (m_position < PlayerTable::kFirstPosition || m_position > PlayerTable::kLastPosition)
        throw std::out_of_range("the add/modify window needs a position 1..100");
    if (m_modify) return;
    // The code belongs to the position from this moment, before OK. A code another position
    // holds (or was just drawn for another add window) is drawn again: a purchase with it
    // could not tell the two players apart.
    m_code = GenerateAccessCode(random);
    for (int redrawn = 0; m_ctx.players().accessCodeTaken(m_code, m_position); ++redrawn) {
        if (redrawn == kMaxCodeDraws)
            throw std::runtime_error("the random source keeps drawing access codes in use");
        m_code = GenerateAccessCode(random);
    }
    m_ctx.players().entry(m_position).accessCode = m_code;
}

QString NewUserForm::caption() const {
    return (m_modify ? QCoreApplication::translate("PlayerMode", "Modify User Info - Position %1")
                     : QCoreApplication::translate("PlayerMode", "Add New User - Position %1"))
        .arg(m_position);
}

QString NewUserForm::accessCode() const {
    return m_modify ? m_ctx.players().entry(m_position).accessCode : m_code;
}

QString NewUserForm::initialName() const {
    return m_modify ? m_ctx.players().entry(m_position).name : QString();
}

QString NewUserForm::initialLimit() const {
    if (!m_modify) return {};
    return QString::fromStdString(formatPlain(m_ctx.players().entry(m_position).limit));
}

std::optional<Money> NewUserForm::paymentOf(const QString& text) {
    if (text.trimmed().isEmpty()) return Money();
    MoneyParse p = parse(text);
    // Rounded to cents, decimals beyond the fourth cannot change the payment (the third
    // decides the half cent), so they are dropped rather than refused. Only blanks can
    // surround the digits when this error comes back.
    if (p.error == MoneyError::TooManyDecimals) {
        const QString digits = text.trimmed();
        p = parse(digits.left(digits.indexOf(u'.') + 5));
    }
    if (!p) return std::nullopt;
    // Whole cents, as the box's "0.00" form shows it; empty only at the very edge of the
    // range, where the rounded figure no longer fits.
    return Money::fromUnits(roundToCents(*p.value)).checkedMul(Money::kScale / 100);
}

FormClose NewUserForm::ok(const QString& name, const QString& limitText, const QString& paymentText,
                          Dialogs& dialogs) {
    if (m_done) return FormClose::Close;
    if (name.isEmpty()) {
        showNotice(dialogs, errorNotice(playerModeText(kNameRequiredText)));
        return FormClose::StayOpen;
    }
    // The player file cannot hold these; refusing here keeps its 402 lines in place.
    if (!isStorableText(name)) {
        showNotice(dialogs, errorNotice(playerModeText(kNameNotStorableText)));
        return FormClose::StayOpen;
    }
    const MoneyParse limit = parse(limitText);
    // An unreadable limit or payment is refused like a low one: closing would store a player
    // who can never buy, or an operator would believe a payment was taken that was not.
    if (!limit) {
        showNotice(dialogs, errorNotice(playerModeText(kInvalidEntryText)));
        return FormClose::StayOpen;
    }
    if (*limit.value < Money::dollars(1)) {
        showNotice(dialogs, errorNotice(playerModeText(kLimitTooLowText)));
        return FormClose::StayOpen;
    }
    PlayerEntry& e = m_ctx.players().entry(m_position);
    if (m_modify) {
        const std::optional<Money> payment = paymentOf(paymentText);
        const std::optional<Money> debt = payment ? e.debt.checkedSub(*payment) : std::nullopt;
        if (!debt) {
            showNotice(dialogs, errorNotice(playerModeText(kInvalidEntryText)));
            return FormClose::StayOpen;
        }
        e.debt = *debt;
    }
    m_ctx.state().modifyMode = 0;
    // The code shown is the one stored, even if another add window took the position meanwhile.
    if (!m_modify) e.accessCode = m_code;
    e.name = name;
    e.limit = *limit.value;
    m_done = true;
    return FormClose::Close;
}

void NewUserForm::cancel() {
    if (m_done) return;
    // Only our own code is taken back: a second add window may have drawn a newer one.
    QString& code = m_ctx.players().entry(m_position).accessCode;
    if (!m_modify && code == m_code) code.clear();
    m_ctx.state().modifyMode = 0;
    m_done = true;
}

}  // namespace zorbix
