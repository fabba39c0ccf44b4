#pragma once
// Outcome of a file or password operation: empty error text means success. The text is meant
// for the user as it stands (file name and reason), so callers can put it in a message box.

#include <QString>
#include <utility>

namespace zorbix {

struct [[nodiscard]] Status {
    QString error;

    static Status success() { return {}; }
    static Status failure(QString text) { return {std::move(text)}; }
    bool ok() const { return error.isEmpty(); }
};

}  // namespace zorbix
