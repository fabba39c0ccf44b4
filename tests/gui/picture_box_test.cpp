// Guards the picture boxes that share one picture: what each shows is its own, whatever is
// drawn on another box given the same block, and a box that grows keeps its picture; an
// inversion, prepared ahead or not, is the painter's NotDestination fill pixel for pixel.

#include "ui/widgets/picture_box.h"

#include <QPainter>
#include <QtTest>

using namespace zorbix;

namespace {

QImage block(QColor colour, QSize size = QSize(6, 8)) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

// A block of many colours, so that an inversion at the wrong pixels shows.
QImage gradient(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) img.setPixel(x, y, qRgb(x * 20, y * 9, 255 - x * y));
    return img;
}

// What the painter makes of `img` with `rect` filled in NotDestination.
QImage paintedInversion(QImage img, const QRect& rect) {
    QPainter p(&img);
    p.setCompositionMode(QPainter::RasterOp_NotDestination);
    p.fillRect(rect, Qt::black);
    return img;
}

}  // namespace

class PictureBoxTest : public QObject {
    Q_OBJECT
private slots:
    // Boxes taller than the block: the block on top, black below, in every box.
    void boxesGivenOneBlockShowItAlike() {
        PictureBox a(QStringLiteral("a")), b(QStringLiteral("b")), c(QStringLiteral("c"));
        for (PictureBox* box : {&a, &b, &c}) box->resize(6, 10);
        const QImage red = block(Qt::red);
        for (PictureBox* box : {&a, &b, &c}) box->copyPicture(red);
        for (PictureBox* box : {&a, &b, &c}) {
            QCOMPARE(box->surface().pixel(2, 3), QColor(Qt::red).rgb());
            QCOMPARE(box->surface().pixel(2, 9), QColor(Qt::black).rgb());
        }
    }

    // An inversion, a repaint or a new block in one box changes none of the others.
    void drawingOnOneBoxLeavesTheOthers() {
        PictureBox a(QStringLiteral("a")), b(QStringLiteral("b")), c(QStringLiteral("c"));
        for (PictureBox* box : {&a, &b, &c}) box->resize(6, 10);
        const QImage red = block(Qt::red);
        for (PictureBox* box : {&a, &b, &c}) box->copyPicture(red);

        a.invertRect(QRect(0, 0, 6, 10));
        QCOMPARE(a.surface().pixel(2, 3), QColor(Qt::cyan).rgb());
        QCOMPARE(b.surface().pixel(2, 3), QColor(Qt::red).rgb());
        a.repaintBox();
        QCOMPARE(a.surface().pixel(2, 3), QColor(Qt::red).rgb());

        b.copyPicture(block(Qt::blue, QSize(6, 4)));
        QCOMPARE(b.surface().pixel(2, 1), QColor(Qt::blue).rgb());
        QCOMPARE(b.surface().pixel(2, 6), QColor(Qt::red).rgb());  // the rest as it was
        QCOMPARE(c.surface().pixel(2, 1), QColor(Qt::red).rgb());
        QCOMPARE(a.surface().pixel(2, 1), QColor(Qt::red).rgb());

        // The same block again over pictures that now differ: each box keeps its own rest.
        const QImage green = block(Qt::green, QSize(6, 2));
        b.copyPicture(green);
        c.copyPicture(green);
        QCOMPARE(b.surface().pixel(2, 3), QColor(Qt::blue).rgb());
        QCOMPARE(c.surface().pixel(2, 3), QColor(Qt::red).rgb());
    }

    void anInversionIsThePaintersNotDestinationFill_data() {
        QTest::addColumn<QList<QRect>>("rects");
        QTest::addColumn<bool>("prepared");
        for (bool prepared : {false, true}) {
            const char* how = prepared ? " (prepared)" : "";
            QTest::addRow("a symbol window%s", how) << QList<QRect>{QRect(0, 0, 6, 4)} << prepared;
            QTest::addRow("inside%s", how) << QList<QRect>{QRect(1, 2, 3, 5)} << prepared;
            QTest::addRow("reaching past the edges%s", how)
                << QList<QRect>{QRect(-2, 7, 20, 9)} << prepared;
            QTest::addRow("outside%s", how) << QList<QRect>{QRect(8, 0, 4, 4)} << prepared;
            QTest::addRow("empty%s", how) << QList<QRect>{QRect(2, 2, 0, 3)} << prepared;
            QTest::addRow("overlapping twice%s", how)
                << QList<QRect>{QRect(0, 0, 4, 6), QRect(2, 3, 4, 6)} << prepared;
        }
    }
    void anInversionIsThePaintersNotDestinationFill() {
        QFETCH(QList<QRect>, rects);
        QFETCH(bool, prepared);
        PictureBox a(QStringLiteral("a")), b(QStringLiteral("b"));
        for (PictureBox* box : {&a, &b}) box->resize(6, 10);
        const QImage picture = gradient(QSize(6, 10));
        for (PictureBox* box : {&a, &b}) box->copyPicture(picture);
        const QImage before = a.surface();

        if (prepared) a.prepareInversion();
        QCOMPARE(a.surface(), before);  // readying it shows nothing new
        QImage expected = before;
        for (const QRect& rect : rects) {
            a.invertRect(rect);
            expected = paintedInversion(expected, rect);
        }
        QCOMPARE(a.surface(), expected);
        QCOMPARE(b.surface(), before);  // the box sharing the picture keeps it
        a.repaintBox();
        QCOMPARE(a.surface(), before);
    }

    void aBoxThatGrowsKeepsItsPictureInTheCorner() {
        PictureBox a(QStringLiteral("a")), b(QStringLiteral("b"));
        for (PictureBox* box : {&a, &b}) box->resize(6, 10);
        const QImage red = block(Qt::red);
        a.copyPicture(red);
        b.copyPicture(red);
        a.resize(8, 12);
        QCoreApplication::sendPostedEvents();
        QResizeEvent grown(QSize(8, 12), QSize(6, 10));
        QCoreApplication::sendEvent(&a, &grown);
        QCOMPARE(a.surface().size(), QSize(8, 12));
        QCOMPARE(a.surface().pixel(2, 3), QColor(Qt::red).rgb());
        QCOMPARE(a.surface().pixel(7, 3), QColor(Qt::black).rgb());
        QCOMPARE(b.surface().size(), QSize(6, 10));
    }
};

QTEST_MAIN(PictureBoxTest)
#include "picture_box_test.moc"
