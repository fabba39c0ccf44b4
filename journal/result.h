#pragma once
// A value read from the journal, or why it could not be read.

#include <utility>

#include "settings/status.h"

namespace zorbix {

template <typename T>
struct [[nodiscard]] Result {
    T value{};
    Status status;

    bool ok() const { return status.ok(); }
    static Result failure(Status s) { return Result{T{}, std::move(s)}; }
};

}  // namespace zorbix
