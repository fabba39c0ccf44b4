// Fuzzes the Slots.ini reader: any bytes decode, and writing the result back gives exactly the
// bytes the reader looked at (the first 134, zero-padded), which read again to the same values.
#include <cstdint>

#include "fuzz_check.h"
#include "settings/machine_file.h"

using namespace zorbix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView input(data, qsizetype(size));
    const MachineSettings read = decodeMachineFile(input);

    QByteArray seen = input.first(qMin<qsizetype>(input.size(), kMachineFileSize)).toByteArray();
    seen.append(kMachineFileSize - seen.size(), '\0');

    const QByteArray written = encodeMachineFile(read);
    ZORBIX_FUZZ_CHECK(written.size() == kMachineFileSize, "the writer always writes 134 bytes");
    ZORBIX_FUZZ_CHECK(written == seen, "writing back reproduces every byte that was read");
    ZORBIX_FUZZ_CHECK(decodeMachineFile(written) == read, "what was written reads the same");
    return 0;
}
