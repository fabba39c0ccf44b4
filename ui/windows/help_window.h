#pragma once
// The help window `Help`: the read-only help text, green on black, and a Cancel button.

#include <QDialog>

namespace zorbix {

// The help text as one string, paragraphs separated by CR LF.
const QString& helpText();

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace zorbix
