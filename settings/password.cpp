/*
 * Checks a typed password against a stored text and turns a clear-text password into an Argon2
 * hash string. The stored text is empty, clear or a hash, told apart by its prefix and parsed
 * afresh whenever its parameters are needed. matches() asks fault() first, so a malformed or
 * overly costly hash is refused before libsodium spends memory or time on it. Hashing, matching
 * and the rehash test also depend on sodiumReady().
 */
#include "settings/password.h"

#include <sodium.h>

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <optional>

namespace zorbix {

namespace {

// The texts of this part, one translator context.
struct PasswordText {
    Q_DECLARE_TR_FUNCTIONS(Password)
};

// Initialises libsodium at the first call and keeps the outcome for the whole run; a failure is
// not retried. sodium_init returns 1 when it was already initialised, hence >= 0.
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

// The parameters of "$argon2id$v=19$m=65536,t=2,p=1$<salt>$<hash>", libsodium's form.
struct HashParameters {
    unsigned long long version = 0, memoryKiB = 0, passes = 0, lanes = 0;
};

// Padding with '=' is refused, since libsodium writes salt and hash unpadded.
bool isBase64(QByteArrayView text) {
    if (text.isEmpty()) return false;
    for (char c : text)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '+' || c == '/'))
            return false;
    return true;
}

// Reads "<key>=<digits>" at the front of `text` and drops it; ten digits at most, so no
// value can overflow.
bool takeNumber(QByteArrayView& text, char key, unsigned long long& out) {
    if (text.size() < 3 || text[0] != key || text[1] != '=') return false;
    qsizetype i = 2;
    out = 0;
    // Index 12 is the two characters of "m=" plus ten digits. "m=65536,t=2" stops at index 7 with
    // 65536 and leaves ",t=2".
    while (i < text.size() && i < 12 && text[i] >= '0' && text[i] <= '9')
        out = out * 10 + unsigned(text[i++] - '0');
    // An eleventh digit fails the whole field instead of being left for the next step.
    if (i == 2 || (i < text.size() && text[i] >= '0' && text[i] <= '9')) return false;
    text = text.sliced(i);
    return true;
}

bool takeChar(QByteArrayView& text, char c) {
    if (text.isEmpty() || text[0] != c) return false;
    text = text.sliced(1);
    return true;
}

std::optional<HashParameters> parametersOf(const QString& stored) {
    // STRBYTES counts the terminating null, so a text of that length cannot be a libsodium hash.
    if (stored.size() >= qsizetype(crypto_pwhash_STRBYTES)) return std::nullopt;
    const QByteArray bytes = stored.toLatin1();
    QByteArrayView rest(bytes);
    // The two variants libsodium checks.
    if (rest.startsWith(StoredPassword::kHashPrefix))
        rest = rest.sliced(qsizetype(sizeof StoredPassword::kHashPrefix) - 1);
    else if (rest.startsWith(StoredPassword::kArgon2iPrefix))
        rest = rest.sliced(qsizetype(sizeof StoredPassword::kArgon2iPrefix) - 1);
    else
        return std::nullopt;
    HashParameters p;
    if (!takeNumber(rest, 'v', p.version) || !takeChar(rest, '$') ||
        !takeNumber(rest, 'm', p.memoryKiB) || !takeChar(rest, ',') ||
        !takeNumber(rest, 't', p.passes) || !takeChar(rest, ',') ||
        !takeNumber(rest, 'p', p.lanes) || !takeChar(rest, '$'))
        return std::nullopt;
    // Salt before the '$', hash after it; a further '$' fails the base64 test of the second part.
    const qsizetype split = rest.indexOf('$');
    if (split < 0 || !isBase64(rest.first(split)) || !isBase64(rest.sliced(split + 1)))
        return std::nullopt;
    // Argon2's own rules: at least one pass and one lane, eight blocks of memory per lane.
    if (p.passes < 1 || p.lanes < 1 || p.memoryKiB < 8 * p.lanes) return std::nullopt;
    return p;
}

constexpr unsigned long long kMiB = 1024 * 1024;
constexpr unsigned long long kMaxMemoryBytes = crypto_pwhash_MEMLIMIT_MODERATE;
// 256 MiB times 3 passes gives 768, so 64 MiB may take 12 passes but not 13.
constexpr unsigned long long kMaxWork =
    crypto_pwhash_MEMLIMIT_MODERATE / kMiB * crypto_pwhash_OPSLIMIT_MODERATE;  // MiB times passes

}  // namespace

PasswordCost PasswordCost::interactive() {
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

PasswordCost PasswordCost::minimum() {
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

// Nothing is checked here; a bad hash shows up in fault() and never matches.
StoredPassword StoredPassword::fromStoredText(QString text) {
    return StoredPassword(std::move(text));
}

// Each call draws a new salt, so equal passwords give different texts. Empty when libsodium cannot
// start or cannot get the memory.
std::optional<StoredPassword> StoredPassword::hash(const QString& plain, PasswordCost cost) {
    if (!sodiumReady()) return std::nullopt;
    const QByteArray bytes = plain.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, bytes.constData(), std::size_t(bytes.size()), cost.opsLimit,
                          cost.memLimit) != 0)
        return std::nullopt;
    return StoredPassword(QString::fromLatin1(out));
}

bool StoredPassword::isHashed() const { return m_text.startsWith(QLatin1String(kArgon2Prefix)); }

// Empty means no fault, which is also the answer for clear text and for no password at all.
QString StoredPassword::fault() const {
    if (!isHashed()) return {};
    const std::optional<HashParameters> p = parametersOf(m_text);
    if (!p) return PasswordText::tr("is not an Argon2id hash in libsodium's form");
    // Whole MiB, rounded up, so a figure just over a limit never reads as the limit itself.
    const unsigned long long mib = (p->memoryKiB + 1023) / 1024;
    if (p->memoryKiB * 1024 > kMaxMemoryBytes)
        return PasswordText::tr("asks for %1 MiB of memory per check, more than the %2 MiB allowed")
            .arg(mib)
            .arg(kMaxMemoryBytes / kMiB);
    // Uses the rounded figure: 65537 KiB counts as 65 MiB, so 12 passes make 780 and are refused.
    if (mib * p->passes > kMaxWork)
        return PasswordText::tr(
                   "asks for %1 passes over %2 MiB per check, more work than the %3 "
                   "passes over %4 MiB allowed")
            .arg(p->passes)
            .arg(mib)
            .arg(crypto_pwhash_OPSLIMIT_MODERATE)
            .arg(kMaxMemoryBytes / kMiB);
    return {};
}

bool StoredPassword::isWeakerThan(PasswordCost cost) const {
    if (m_text.isEmpty()) return false;
    if (!isHashed()) return true;
    const std::optional<HashParameters> p = parametersOf(m_text);
    // A hash that cannot be parsed does not count as weaker.
    if (!p || !sodiumReady()) return false;
    const QByteArray hash = m_text.toLatin1();
    if (crypto_pwhash_str_needs_rehash(hash.constData(), cost.opsLimit, cost.memLimit) != 1)
        return false;
    // libsodium asks for a rehash on any difference, even for a stronger hash; only one that
    // exceeds the cost in neither memory nor passes is weaker.
    return p->memoryKiB * 1024 <= cost.memLimit && p->passes <= cost.opsLimit;
}

bool StoredPassword::matches(const QString& plain) const {
    // An empty stored text matches nothing, not even an empty entry.
    if (!sodiumReady() || m_text.isEmpty() || !fault().isEmpty()) return false;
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
