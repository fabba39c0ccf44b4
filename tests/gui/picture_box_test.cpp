// Guards the picture boxes that share one picture: what each shows is its own, whatever is
// drawn on another box given the same block, and a box that grows keeps its picture.

#include "ui/picture_box.h"

#include <QtTest>

using namespace zorbix;

namespace {

QImage block(QColor colour, QSize size = QSize(6, 8)) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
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
