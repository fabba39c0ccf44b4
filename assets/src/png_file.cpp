/*
 * Writes an image as an 8-bit PNG through libpng's C interface and reports success as a plain
 * bool. The image is first converted to the byte layout libpng reads, then its rows are handed
 * over top to bottom, and a failed attempt leaves no partial file behind.
 */
#include "png_file.h"

#include <png.h>

#include <QFile>
#include <cstdio>

namespace zorbix {

namespace {

// libpng reports its errors by longjmp back here; nothing lives across the jump but its own
// structures, which the caller frees.
bool writeRows(png_structp png, png_infop info, FILE* out, const QImage& rows, bool alpha) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, out);
    png_set_IHDR(png, info, png_uint_32(rows.width()), png_uint_32(rows.height()), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    for (int y = 0; y < rows.height(); ++y) png_write_row(png, rows.constScanLine(y));
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

bool writePng(const QImage& img, const QString& path) {
    const bool alpha = img.hasAlphaChannel();
    // Both formats store bytes in R, G, B order with unpremultiplied alpha, as PNG needs, and must
    // agree with the colour type writeRows puts in the header.
    const QImage rows =
        img.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    FILE* out = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!out) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = png && info && writeRows(png, info, out, rows, alpha);
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    // The close comes first in the expression so that it runs even after a failure; a last flush
    // that fails also counts as one.
    ok = std::fclose(out) == 0 && ok;
    if (!ok) QFile::remove(path);
    return ok;
}

}  // namespace zorbix
