#pragma once
// Passwords as the game keeps them: an Argon2id hash string, or, from a file written by an
// older version, the password itself in clear, which is still accepted until it is rehashed.
// An Argon2i hash in libsodium's form (another tool's) is checked as well; text that starts
// like any Argon2 hash is never taken for a password in clear.

#include <QString>
#include <cstddef>
#include <optional>
#include <utility>

namespace zorbix {

// How hard each hash is to compute. Production uses the interactive limits; tests may use the
// minimum so a suite of hashes stays fast (verification reads the cost from the hash itself).
struct PasswordCost {
    unsigned long long opsLimit;
    std::size_t memLimit;

    static PasswordCost interactive();
    static PasswordCost minimum();
};

class StoredPassword {
public:
    static constexpr char kHashPrefix[] = "$argon2id$";
    static constexpr char kArgon2iPrefix[] = "$argon2i$";
    // What every Argon2 variant's hash starts with.
    static constexpr char kArgon2Prefix[] = "$argon2";

    StoredPassword() = default;  // no password: nothing matches
    // Takes the text as found in a file: a hash when it starts like an Argon2 hash, otherwise
    // a clear-text password from an older file.
    static StoredPassword fromStoredText(QString text);
    // Empty when hashing fails (out of memory) or libsodium cannot start.
    static std::optional<StoredPassword> hash(const QString& plain, PasswordCost cost);

    bool isHashed() const;
    bool isEmpty() const { return m_text.isEmpty(); }
    // Why a stored hash is refused, as a phrase after "the ... password hash": not in
    // libsodium's Argon2id (or Argon2i) form, or costlier to check than libsodium's moderate limits
    // allow (256 MiB, and memory times passes of 256 MiB times 3), so a damaged or crafted file
    // cannot make a check take seconds or gigabytes. Empty when acceptable; clear text is.
    QString fault() const;
    // True when a check should make the hash again at `cost`: clear text, or a hash below
    // `cost` in memory or passes and above it in neither.
    bool isWeakerThan(PasswordCost cost) const;
    // What goes into the file: the hash, or the clear text until it has been rehashed.
    const QString& storedText() const { return m_text; }

    // Exact, case-sensitive. Clear text is compared in constant time, so neither form leaks
    // how much of a guess was right. A hash with a fault never matches and is never computed.
    bool matches(const QString& plain) const;

    bool operator==(const StoredPassword&) const = default;

private:
    explicit StoredPassword(QString text) : m_text(std::move(text)) {}
    QString m_text;
};

}  // namespace zorbix
