#pragma once
// The game's pictures and Qt's own standard icons are PNG files. Read with their format named
// and Qt's guessing turned off, none of the image-format plugins (SVG, GIF, ICO and JPEG, with
// the SVG and JPEG libraries) is loaded just to be asked whether it reads them: at start-up that
// is a millisecond and some 400 KiB the first frame does not need.

#include <QImage>
#include <QString>

class QStyle;

namespace zorbix {

// The PNG at `path`, or a null image when it is missing or no PNG.
QImage readPng(const QString& path);

// The desktop's own style, unchanged, except that the standard icons Qt widgets ask for while
// they are built (the menu bar's extension button) are read as the PNGs they are.
QStyle* makeApplicationStyle();

}  // namespace zorbix
