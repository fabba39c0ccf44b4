#pragma once
// A report's pages as the printer lays them out: white sheets with each text item at its inch
// position in the default font, scaled to the width of the view, one sheet under the other.
// Instead of pages it can show a message (the report is being built, a period refused, a
// journal that cannot be read).

#include <QScrollArea>

#include "player_mode/report.h"

namespace zorbix {

class ReportView : public QScrollArea {
    Q_OBJECT
public:
    explicit ReportView(QWidget* parent = nullptr);

    void setReport(const Report& report);
    void setMessage(const QString& text);

    const Report& report() const { return m_report; }
    const QString& message() const { return m_message; }
    // The items' texts, line by line, as a screen reader reads the view.
    QString plainText() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Sheets;
    void relayout();

    Sheets* m_sheets;
    Report m_report;
    QString m_message;
};

}  // namespace zorbix
