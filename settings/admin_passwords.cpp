/*
 * Checks, sets and strengthens the administrator's and the master password in the structures the
 * caller passes in. Both kinds go through the same two helpers, and a stored password is replaced
 * only once a new hash exists, so a failure leaves the old one in force. The one difference is an
 * empty new password: it is refused for the administrator but clears the master password.
 */
#include "settings/admin_passwords.h"

#include <QCoreApplication>

#include "players/storable_text.h"

namespace zorbix {

namespace {

// The texts of this part, one translator context.
struct AdminPasswordsText {
    Q_DECLARE_TR_FUNCTIONS(AdminPasswords)
};

// Writes `status` only on failure, so callers must start it as success. An empty result always
// comes with a failure status.
std::optional<StoredPassword> hashChecked(const QString& plain, PasswordCost cost, Status& status) {
    if (!isStorableText(plain)) {
        status = Status::failure(QString::fromLatin1(kPasswordNotStorableText));
        return std::nullopt;
    }
    auto hashed = StoredPassword::hash(plain, cost);
    if (!hashed)
        status = Status::failure(AdminPasswordsText::tr("The password could not be hashed."));
    return hashed;
}

// Only ever replaces a password with a stronger hash of the same password.
bool strengthen(StoredPassword& stored, const QString& entry, PasswordCost cost) {
    // The match is essential: without it a wrong entry would be hashed and become the password. A
    // password already at `cost` or above is left alone without looking at the entry.
    if (!stored.isWeakerThan(cost) || !stored.matches(entry)) return false;
    auto hashed = StoredPassword::hash(entry, cost);
    if (!hashed) return false;
    stored = *hashed;
    return true;
}

}  // namespace

bool verifyAdminPassword(const PlayerFile& file, const QString& entry) {
    return !entry.isEmpty() && file.adminPassword.matches(entry);
}

Status setAdminPassword(PlayerFile& file, const QString& plain, PasswordCost cost) {
    if (plain.isEmpty())
        return Status::failure(AdminPasswordsText::tr("A password cannot be empty."));
    Status status = Status::success();
    if (auto hashed = hashChecked(plain, cost, status)) file.adminPassword = *hashed;
    return status;
}

bool verifyMasterPassword(const GameConfig& config, const QString& entry) {
    return !entry.isEmpty() && config.masterPassword.matches(entry);
}

Status setMasterPassword(GameConfig& config, const QString& plain, PasswordCost cost) {
    if (plain.isEmpty()) {
        // A default StoredPassword takes the place of the hash, with no storable-text check or
        // hashing on this path.
        config.masterPassword = StoredPassword();
        return Status::success();
    }
    Status status = Status::success();
    if (auto hashed = hashChecked(plain, cost, status)) config.masterPassword = *hashed;
    return status;
}

bool strengthenAdminPassword(PlayerFile& file, const QString& entry, PasswordCost cost) {
    return strengthen(file.adminPassword, entry, cost);
}

bool strengthenMasterPassword(GameConfig& config, const QString& entry, PasswordCost cost) {
    return strengthen(config.masterPassword, entry, cost);
}

}  // namespace zorbix
