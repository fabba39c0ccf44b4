#pragma once
// The about window `AboutBox`: the product picture on a bevelled grey panel and an OK button.

#include <QDialog>
#include <QPointer>

namespace zorbix {

class Pictures;

class AboutBox : public QDialog {
    Q_OBJECT
public:
    // `mainWindow` is shown again when the box closes, however it is closed.
    AboutBox(const Pictures& pictures, QWidget* mainWindow, QWidget* parent = nullptr);

private:
    void accept() override;
    void reject() override;
    QPointer<QWidget> m_mainWindow;
};

}  // namespace zorbix
