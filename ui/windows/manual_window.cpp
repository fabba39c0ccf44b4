/*
 * Shows a Markdown file in a read-only text browser, or a plain message naming the path when the
 * file cannot be read. The constructor does all the work: it tests the path, loads the text, adds
 * the Close button and sizes the window before centring it. manualPath() builds the path under the
 * assets folder without checking that anything is there.
 */
#include "ui/windows/manual_window.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/platform/window_routines.h"
#include "ui/widgets/mnemonics.h"

namespace zorbix {

QString manualPath(const QString& assets) {
    return QDir(assets).filePath(QStringLiteral("manual/MANUAL.md"));
}

ManualWindow::ManualWindow(const QString& path, QWidget* parent) : QDialog(parent) {
    setObjectName("ManualWindow");
    setWindowTitle(tr("Operator's Manual"));
    setAccessibleName(tr("Operator's Manual"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Qt deletes the window once it closes, so it must be created with new, and a plain pointer
    // kept to it dangles from then on.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    m_text = new QTextBrowser(this);
    m_text->setObjectName("ManualText");
    m_text->setAccessibleName(tr("Operator's Manual"));
    m_text->setOpenExternalLinks(true);
    layout->addWidget(m_text);
    // Markdown through Qt's own reader: its pictures and links resolve beside the file.
    if (QFileInfo(path).isReadable()) {
        // Set ahead of setSource(), which loads the document at once and may already look for its
        // pictures in this folder.
        m_text->setSearchPaths({QFileInfo(path).absolutePath()});
        m_text->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()),
                          QTextDocument::MarkdownResource);
    } else {
        m_text->setPlainText(
            //: %1 the file looked for, on a line of its own.
            tr("The operator's manual is not installed where the game looks for it:\n%1")
                .arg(QDir::toNativeSeparators(path)));
    }
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName("ManualClose");
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignRight);
    addButtonMnemonics(this);
    resize(760, 640);
    CenterWindow(this);
}

QString ManualWindow::shownText() const { return m_text->toPlainText(); }

}  // namespace zorbix
