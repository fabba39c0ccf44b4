/*
 * Hashes journal rows and checks that a run of them still links up. chainHash folds a row's values
 * and the previous row's hash into one digest. ChainVerifier::feed recomputes that digest and
 * carries the expected id and the last good hash from call to call, so rows must arrive in
 * ascending id order. The first misfit is recorded through fail, after which feed refuses further
 * rows.
 */
#include "journal/chain.h"

#include <sodium.h>

namespace zorbix {

namespace {

void putInteger(crypto_generichash_state& state, unsigned char tag, std::uint64_t v) {
    unsigned char bytes[9];
    bytes[0] = tag;
    // Shifting puts the low byte first whatever the machine's own byte order, so a journal
    // verifies on another platform: 258 gives 2, 1 and six zeros.
    for (int i = 0; i < 8; ++i) bytes[1 + i] = static_cast<unsigned char>(v >> (8 * i));
    crypto_generichash_update(&state, bytes, sizeof bytes);
}

}  // namespace

RowHash chainHash(const Row& row, const RowHash& previous) {
    // Each value is tagged with its type and texts with their length, so no two different
    // rows serialize to the same bytes.
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, sizeof(RowHash));
    for (const Value& v : row) {
        if (const auto* n = std::get_if<std::int64_t>(&v)) {
            putInteger(state, 'i', std::uint64_t(*n));
        } else {
            const std::string& s = std::get<std::string>(v);
            putInteger(state, 's', s.size());
            crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(s.data()),
                                      s.size());
        }
    }
    crypto_generichash_update(&state, previous.data(), previous.size());
    RowHash out;
    crypto_generichash_final(&state, out.data(), out.size());
    return out;
}

bool ChainVerifier::feed(const Row& row, const RowHash& stored) {
    if (!m_result.intact()) return false;
    const std::int64_t id = std::get<std::int64_t>(row[0]);
    // Tested before the hash, because a row after a gap would fail that too and be reported as
    // altered. Expecting 5 and getting 8 names rows 5 to 7; getting 6 names row 5 alone.
    if (id > m_expectedId) {
        const std::int64_t last = id - 1;
        fail(ChainVerdict::Missing, id,
             last == m_expectedId
                 ? "row " + std::to_string(m_expectedId) + " is missing before row " +
                       std::to_string(id)
                 : "rows " + std::to_string(m_expectedId) + " to " + std::to_string(last) +
                       " are missing before row " + std::to_string(id));
        return false;
    }
    // An id below the expected one is a repeated or backward row, refused without hashing.
    if (id < m_expectedId || chainHash(row, m_previous) != stored) {
        fail(ChainVerdict::Altered, id,
             "row " + std::to_string(id) +
                 " was altered: its contents or its place in the journal changed, or a row was "
                 "inserted there");
        return false;
    }
    m_previous = stored;
    m_expectedId = id + 1;
    ++m_result.checked;
    return true;
}

void ChainVerifier::fail(ChainVerdict verdict, std::int64_t id, std::string detail) {
    m_result.verdict = verdict;
    m_result.firstBadId = id;
    m_result.detail = std::move(detail);
}

}  // namespace zorbix
