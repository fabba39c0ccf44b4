#pragma once
// The statistics window's panel that tells whether the machine pays as designed: the return
// from the lines and the hit frequency observed on the bets actually played, beside what the
// exact odds give for those bets, with the range that holds 95% of fair sessions, and a
// verdict in words.

#include <QFrame>
#include <optional>
#include <string>

#include "odds/observed_return.h"
#include "session/observed_source.h"

class QGridLayout;
class QLabel;

namespace zorbix {

class ObservedPanel : public QFrame {
    Q_OBJECT
public:
    // The figure rows and columns of the grid.
    enum Row { ReturnRow, HitRow, kRows };
    enum Column { Observed, Designed, Range, Mark, kColumns };

    explicit ObservedPanel(QWidget* parent = nullptr);

    // The comparison for the play of `period` ("this session"); empty when nothing was played.
    void showComparison(const std::optional<ObservedAgainstExact>& comparison,
                        const std::string& period);
    // The exact table is still being computed.
    void showComputing();
    void showFailure(const QString& why);

    QString verdict() const;
    QString figure(Row row, Column column) const;

private:
    void setVerdict(const QString& text, std::uint32_t bgr);
    void setFigure(Row row, Column column, const QString& text);
    void clearFigures();

    QLabel* m_heading = nullptr;
    QLabel* m_verdict = nullptr;
    QLabel* m_figures[kRows][kColumns] = {};
};

}  // namespace zorbix
