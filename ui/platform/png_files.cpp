/*
 * Reads PNG files with the format fixed in advance, and wraps the application style so that the
 * two toolbar extension icons go through that same reader. Other standard icons come from the
 * wrapped style.
 */
#include "ui/platform/png_files.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>
#include <array>

namespace zorbix {

QImage readPng(const QString& path) {
    QImageReader reader(path, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

namespace {

class PngIconStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        // The same files, in the same sizes, as the common style's own icons for these two.
        const bool rtl =
            (option ? option->direction : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
        // Stays null for any other icon, which is the sign to hand the request on.
        const char* name = nullptr;
        std::array<int, 3> sizes{};
        if (which == SP_ToolBarHorizontalExtensionButton) {
            name = rtl ? "toolbar-ext-h-rtl-%1.png" : "toolbar-ext-h-%1.png";
            sizes = {8, 16, 32};
        } else if (which == SP_ToolBarVerticalExtensionButton) {
            name = "toolbar-ext-v-%1.png";
            sizes = {5, 10, 20};
        }
        if (!name) return QProxyStyle::standardIcon(which, option, widget);
        QIcon icon;
        for (int size : sizes) {
            // For example, size 16 in a right-to-left layout reads toolbar-ext-h-rtl-16.png.
            const QImage image =
                readPng(QStringLiteral(":/qt-project.org/styles/commonstyle/images/") +
                        QString::fromLatin1(name).arg(size));
            if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
        }
        // A size that cannot be read is skipped, so one good picture is enough; the wrapped style
        // steps in when none was read.
        return icon.isNull() ? QProxyStyle::standardIcon(which, option, widget) : icon;
    }
};

}  // namespace

// With no base style given, QProxyStyle wraps the default one. The caller owns the result until it
// passes it on, as to QApplication::setStyle().
QStyle* makeApplicationStyle() { return new PngIconStyle; }

}  // namespace zorbix
