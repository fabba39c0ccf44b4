#pragma once
// A printer that keeps every report it was given, and fails with a set reason when asked to.

#include <QString>
#include <vector>

#include "player_mode/report.h"

namespace zorbix::test {

class FakePrinter : public Printer {
public:
    Status print(const Report& report) override {
        printed.push_back(report);
        return failWith.isEmpty() ? Status::success() : Status::failure(failWith);
    }
    double printableHeightInches() const override { return height; }

    std::vector<Report> printed;
    QString failWith;
    double height = kReportPageHeight;
};

}  // namespace zorbix::test
