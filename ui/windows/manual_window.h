#pragma once
// The operator's manual (MANUAL.md with its pictures, installed with the game) in a window of
// its own: read-only, links followed inside it, closed with Escape like every other window.

#include <QDialog>
#include <QString>

class QTextBrowser;

namespace zorbix {

// Where the manual lies in `assets` (assetDir()): manual/MANUAL.md.
QString manualPath(const QString& assets);

class ManualWindow : public QDialog {
    Q_OBJECT
public:
    // `path` is the manual's file; one that cannot be read is said in the window itself.
    explicit ManualWindow(const QString& path, QWidget* parent = nullptr);

    QString shownText() const;

private:
    QTextBrowser* m_text = nullptr;
};

}  // namespace zorbix
