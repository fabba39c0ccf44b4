#pragma once
// A master password that exists only in the tests. The game ships none, so no password in
// this repository opens administration on a real machine; the tests that need one set this
// hash (made with the minimum cost, so no test pays for hashing it) and type the password.

#include "settings/game_config.h"

namespace zorbix::test {

inline constexpr char kTestMasterPassword[] = "Kettle-Moth 42";
inline constexpr char kTestMasterPasswordHash[] =
    "$argon2id$v=19$m=8,t=1,p=1$Ebtu1vnL5DkRp4zUd5F61A$dZ2C2dS0+5oqBePYGa7fLa1Q+t+zPDPIm2BpDqYBeBo";

inline StoredPassword testMasterPassword() {
    return StoredPassword::fromStoredText(QString::fromLatin1(kTestMasterPasswordHash));
}

// `config` with the test-only master password turned on.
inline GameConfig withTestMaster(GameConfig config = {}) {
    config.masterPassword = testMasterPassword();
    return config;
}

}  // namespace zorbix::test
