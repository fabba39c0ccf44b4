// Generates every picture and sound of the game into the folder given on the command line.
#include <QDir>
#include <QGuiApplication>
#include <QSvgGenerator>
#include <cstdio>

#include "canvas.h"
#include "contact_sheet.h"
#include "designs.h"
#include "engine/design_choice.h"
#include "pictures.h"
#include "product/product.h"
#include "sheets.h"
#include "sounds.h"

using namespace zorbix;

namespace {

bool writePictures(const QString& dir) {
    struct Job {
        const char* name;
        void (*paint)(QPainter&);
    };
    // The name serves twice, as the file name and as the key designSize() looks up, so the two
    // must agree.
    const Job jobs[] = {
        {"lever_rest", paintLeverRest},
        {"lever_pulled", paintLeverPulled},
        {"knob", paintKnob},
        {"marker_right", paintMarkerRight},
        {"marker_down", paintMarkerDown},
        {"buy_cashin", paintBuyCashIn},
        {"about", paintAbout},
        {"crosses", paintCrosses},
    };
    // Results are joined with &=, which doesn't stop at the first failure: the remaining files are
    // still attempted and the failure is kept.
    bool ok = true;
    for (const Job& job : jobs)
        ok &= savePicturePair(dir, job.name, designSize(job.name), job.paint);
    // The cabinet lies on the window's black background; its rounded corners show it.
    ok &= savePicturePair(dir, "cabinet", designSize("cabinet"), paintCabinet, Qt::black);
    for (int scale : {1, 2}) {
        const QString suffix = scale == 2 ? "@2x.png" : ".png";
        // The blocks are cut from the sheets as stored, so they are the very pixels the game
        // would cut from the sheet files.
        const QImage strips = storedForm(symbolSheet(scale));
        const QImage paytables = storedForm(paytableSheet(scale));
        ok &= savePicture(strips, dir + "/strips" + suffix);
        ok &= savePicture(paytables, dir + "/paytables" + suffix);
        for (int d = 1; d <= kDesignCount; ++d) {
            // Designs are stacked from top to bottom in a sheet, one block each. Design 3 at scale
            // 2 starts at row 2 * height * 2. Sizes are given at scale 1 and multiplied here,
            // while the file keeps the suffix of its scale.
            auto block = [&](const QImage& sheet, const char* name, int width, int height) {
                const QString file = QString::fromStdString(art::designBlockName(name, d));
                return savePicture(
                    sheet.copy(0, (d - 1) * height * scale, width * scale, height * scale),
                    dir + "/" + file + suffix);
            };
            ok &= block(strips, "strips", art::kStripBlockWidth, art::kStripBlockHeight);
            ok &= block(paytables, "paytables", art::kPayBlockWidth, art::kPayBlockHeight);
        }
    }
    return ok;
}

bool writeIcons(const QString& dir) {
    bool ok = true;
    for (int side : {48, 128, 256}) {
        const QImage icon =
            paintImage(QSize(side, side), 1, [side](QPainter& p) { paintIcon(p, side); });
        ok &= icon.save(QString("%1/zorbix-slots-%2.png").arg(dir).arg(side));
    }
    QSvgGenerator svg;
    // File name, size and view box have to be set before begin(), since the generator can't change
    // them while a painter is active on it.
    svg.setFileName(dir + "/zorbix-slots.svg");
    svg.setSize(QSize(256, 256));
    svg.setViewBox(QRect(0, 0, 256, 256));
    svg.setTitle(QString::fromLatin1(product::kTitle));
    QPainter p;
    ok &= p.begin(&svg);
    if (ok) {
        p.setRenderHint(QPainter::Antialiasing);
        paintIcon(p, 256);
        // Ending the painter completes the SVG document, so it has to happen while the generator
        // still exists.
        p.end();
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before the emoji check and the painting, as Qt's fonts need the application
    // object. It also takes Qt's own options out of argc and argv, so the count below sees just
    // what is left.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    for (const QString& e : emojiInUse()) {
        // A missing glyph is a warning and doesn't change the exit code.
        if (!emojiAvailable(e)) std::fprintf(stderr, "warning: no glyph for %s\n", qPrintable(e));
    }
    const QDir root(out);
    // mkpath() creates missing parents too, so the output folder needn't exist beforehand, and an
    // existing folder is fine.
    for (const char* sub : {"pictures", "icons", "sounds"}) root.mkpath(sub);
    bool ok = writePictures(out + "/pictures");
    ok &= writeIcons(out + "/icons");
    ok &= writeSounds(out + "/sounds");
    // Has to follow writePictures(), because the sheet is laid out from the picture files on disk.
    ok &= writeContactSheet(out + "/pictures", out + "/contact-sheet.png");
    if (!ok) std::fprintf(stderr, "error: could not write every file into %s\n", argv[1]);
    // Exit code 1 means that something could not be written; 2, above, means wrong arguments.
    return ok ? 0 : 1;
}
