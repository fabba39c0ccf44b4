#include "settings/password.h"

#include <sodium.h>

#include <QByteArray>

namespace zorbix {

namespace {

bool sodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Equal-length digests let sodium_memcmp compare texts of any length in constant time.
QByteArray digest(const QByteArray& bytes) {
    QByteArray out(crypto_generichash_BYTES, '\0');
    crypto_generichash(reinterpret_cast<unsigned char*>(out.data()), std::size_t(out.size()),
                       reinterpret_cast<const unsigned char*>(bytes.constData()),
                       std::size_t(bytes.size()), nullptr, 0);
    return out;
}

}  // namespace

PasswordCost PasswordCost::interactive() {
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

PasswordCost PasswordCost::minimum() {
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

StoredPassword StoredPassword::fromStoredText(QString text) {
    return StoredPassword(std::move(text));
}

std::optional<StoredPassword> StoredPassword::hash(const QString& plain, PasswordCost cost) {
    if (!sodiumReady()) return std::nullopt;
    const QByteArray bytes = plain.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, bytes.constData(), std::size_t(bytes.size()), cost.opsLimit,
                          cost.memLimit) != 0)
        return std::nullopt;
    return StoredPassword(QString::fromLatin1(out));
}

bool StoredPassword::isHashed() const { return m_text.startsWith(QLatin1String(kHashPrefix)); }

bool StoredPassword::matches(const QString& plain) const {
    if (!sodiumReady() || m_text.isEmpty()) return false;
    const QByteArray entry = plain.toUtf8();
    if (isHashed()) {
        const QByteArray hash = m_text.toLatin1();
        return crypto_pwhash_str_verify(hash.constData(), entry.constData(),
                                        std::size_t(entry.size())) == 0;
    }
    const QByteArray a = digest(m_text.toUtf8());
    const QByteArray b = digest(entry);
    return sodium_memcmp(a.constData(), b.constData(), std::size_t(a.size())) == 0;
}

}  // namespace zorbix
