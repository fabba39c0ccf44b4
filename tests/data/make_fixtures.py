#!/usr/bin/env python3
"""Builds the byte-exact fixtures from the file layouts by hand, independently of the game's
own encoders, so a test comparing the two catches an offset or format slip on either side."""
import struct
from pathlib import Path

here = Path(__file__).resolve().parent

# Slots.ini: every field at its layout offset, distinct values so a swap shows.
slots = bytearray(134)
def put(offset, fmt, *values):
    struct.pack_into("<" + fmt, slots, offset, *values)
put(0, "q", 41234567)                                  # Jackpot $4,123.4567
put(8, "i", 123456)                                    # SpinCount
put(12, "8i", *[1000 + k for k in range(1, 9)])        # Match3Count(1..8)
put(44, "8h", 7, 0, 1, 2, 3, 4, 5, 32767)              # JackpotCount(1..8)
put(60, "q", 987654321)                                # TotalWinnings $98,765.4321
put(68, "q", -123456789)                               # TotalLosses -$12,345.6789
put(76, "8i", *[200000 + k for k in range(1, 9)])      # OccurCount(1..8)
put(108, "i", 301)                                     # CherryOneCount
put(112, "i", 302)                                     # CherryGapCount
put(116, "i", 303)                                     # CherryPairCount
put(120, "7h", 13, 4, 2, 1, 0, 1, 24)                  # design, win, lose, jackpot/lever/stop, bet
(here / "Slots.ini").write_bytes(bytes(slots))

# settings.ini: 402 CR LF lines; the hash is of "Till-Key 7" at libsodium's minimum cost.
lines = ['"$argon2id$v=19$m=8,t=1,p=1$lw4+ubSLeIxLuV+JFYiqWQ$xAAUw8l31xfBiDXXPkqD83XkhT4aV8uyERf/Vbrg2FE"', "1"]
players = {
    1: ("Ann Lee", "AB3X9QZ", "500", "-12.5"),
    37: ("Zo\u00eb Brandt", "Q7Q7Q7Q", "1000.1234", "0.0001"),
    64: ("O'Neil, Pat", "k2m9p4r", "250.75", "-0.0001"),
    100: ("Last Seat", "ZZZZZZZ", "0", "-3"),
}
for p in range(1, 101):
    name, code, limit, debt = players.get(p, ("", "", "0", "0"))
    lines += [f'"{name}"', f'"{code}"', limit, debt]
assert len(lines) == 402
(here / "settings.ini").write_bytes("".join(l + "\r\n" for l in lines).encode("utf-8"))
