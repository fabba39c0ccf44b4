#pragma once
// Tamper evidence: each row's hash is BLAKE2b (libsodium's crypto_generichash) over the row's
// own values and the previous row's hash, so a row edited, deleted or inserted outside the
// game breaks the chain at that row. The hash is unkeyed: it shows a change made by hand or
// with a database tool, not one made by someone who recomputes every later hash.

#include <cstdint>
#include <string>

#include "journal/row.h"

namespace zorbix {

// The "previous hash" of row 1.
inline constexpr RowHash kChainStart{};

RowHash chainHash(const Row& row, const RowHash& previous);

enum class ChainVerdict {
    Intact,
    Altered,  // a row's hash does not fit its values and the previous hash
    Missing,  // rows are missing before this one
    Unreadable,
};

struct ChainCheck {
    ChainVerdict verdict = ChainVerdict::Intact;
    std::int64_t firstBadId = 0;  // the first row that does not fit the chain; 0 when intact
    std::int64_t checked = 0;     // rows that fit, before the first that did not
    std::string detail;           // in words, for the reports

    bool intact() const { return verdict == ChainVerdict::Intact; }
};

// Walks rows in id order and stops at the first one that does not fit.
class ChainVerifier {
public:
    // Starts after row `previousId` whose stored hash is `previousHash` (0 and kChainStart
    // for the first row).
    ChainVerifier(std::int64_t previousId, const RowHash& previousHash)
        : m_expectedId(previousId + 1), m_previous(previousHash) {}

    // False once a row did not fit; result() then tells which.
    bool feed(const Row& row, const RowHash& stored);
    void fail(ChainVerdict verdict, std::int64_t id, std::string detail);
    const ChainCheck& result() const { return m_result; }

private:
    std::int64_t m_expectedId;
    RowHash m_previous;
    ChainCheck m_result;
};

}  // namespace zorbix
