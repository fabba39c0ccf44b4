// Guards the texts and win lines drawn ahead of the tick that shows them: what the screen then
// gets is what drawing them in place gives, pixel for pixel, and a drawing made for another
// look of the label is never used.

#include <QPalette>
#include <QtTest>

#include "game_rig.h"
#include "ui/cabinet/readout_label.h"
#include "ui/cabinet/win_lines.h"
#include "ui/cabinet/win_show.h"

using namespace zorbix;
using namespace zorbix::test;

namespace {

QImage picture(QWidget* w) { return w->grab().toImage(); }

// What the overlay draws, on a transparent picture.
QImage overlay(WinLines& lines) {
    QImage img(lines.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    lines.render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
    return img;
}

}  // namespace

class DrawnAheadTest : public QObject {
    Q_OBJECT
private slots:
    void aReadoutShowsItsTextAsDrawnInPlace_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::newRow("loss message") << "Label3d1"
                                      << "SORRY";
        QTest::newRow("jackpot message") << "Label3d1"
                                         << "WINNER! $4480.00";
        QTest::newRow("bank in debt") << "Label3d3"
                                      << "($6.70) ";
        QTest::newRow("jackpot") << "Label2"
                                 << "$4,000.60";
        QTest::newRow("line amount, sunken frame") << "LineWins"
                                                   << "Line 4: $40.00";
    }
    void aReadoutShowsItsTextAsDrawnInPlace() {
        QFETCH(QString, label);
        QFETCH(QString, text);
        GameRig rig;
        QVERIFY(rig.start());
        rig.window.show();
        auto* readout = rig.widget<ReadoutLabel>(label);
        readout->show();
        readout->setText(text);
        QVERIFY(!readout->showsPrepared());
        const QImage inPlace = picture(readout);

        readout->setText(QString());
        readout->prepare(text);
        readout->setText(text);
        QVERIFY(readout->showsPrepared());
        QCOMPARE(picture(readout), inPlace);
    }

    void aDrawingForAnotherLookIsNotUsed() {
        GameRig rig;
        QVERIFY(rig.start());
        auto* message = rig.widget<ReadoutLabel>("Label3d1");
        message->prepare("SORRY");
        QPalette yellow = message->palette();
        yellow.setColor(QPalette::WindowText, Qt::yellow);
        message->setPalette(yellow);
        message->setText("SORRY");
        QVERIFY(!message->showsPrepared());
        const QImage drawn = picture(message);
        message->prepare("SORRY");
        QVERIFY(message->showsPrepared());
        QCOMPARE(picture(message), drawn);  // the new colour, drawn ahead or not
        message->setText("SORRY!");
        QVERIFY(!message->showsPrepared());  // another text is drawn in place
    }

    void winLinesShowAsDrawnInPlace_data() {
        QTest::addColumn<QList<int>>("lines");
        QTest::newRow("one line") << QList<int>{1};
        QTest::newRow("lines across each other") << QList<int>{2, 6, 7};
        QTest::newRow("all eight") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
    }
    void winLinesShowAsDrawnInPlace() {
        QFETCH(QList<int>, lines);
        GameRig rig;
        QVERIFY(rig.start());
        rig.window.show();  // the markers get their pictures
        WinLines& drawn = rig.window.winShow().lines();
        drawn.setLines(lines);
        QList<QImage> inPlace;
        for (bool lit : {false, true}) {
            drawn.setMarksLit(lit);
            inPlace << overlay(drawn);
        }
        drawn.setLines({});
        drawn.prepare(lines);
        drawn.setLines(lines);
        for (bool lit : {false, true}) {
            drawn.setMarksLit(lit);
            QCOMPARE(overlay(drawn), inPlace[lit ? 1 : 0]);
        }
        drawn.setLines({lines.first()});  // not the prepared lines: drawn in place
        drawn.setMarksLit(true);
        const QImage one = overlay(drawn);
        drawn.setLines({});
        drawn.prepare({lines.first()});
        drawn.setLines({lines.first()});
        QCOMPARE(overlay(drawn), one);
    }
};

QTEST_MAIN(DrawnAheadTest)
#include "drawn_ahead_test.moc"
