// Guards the layer whose children show and hide in one step: they keep their parent's
// coordinates, the layer takes the mouse only where they stand (elsewhere the widget beneath
// gets it), and a step leaves each child as it set it, the layer as it was.

#include "ui/cabinet/shown_together.h"

#include <QtTest>

using namespace zorbix;

namespace {

// Sets up a parent with one widget that fills it and, above that, a ShownTogether layer holding
// two children; the tests then ask which widget a point hits and what is visible after apply().
// The order of construction matters. The layer is created after the widget beneath and so stacks
// over it, and fitChildren() runs once both children have their geometry. The parent is declared
// first because the other members are built on it, and its destruction deletes them.
struct Machine {
    QWidget parent;
    QWidget* beneath = new QWidget(&parent);
    ShownTogether* layer = new ShownTogether(QStringLiteral("Layer"), &parent);
    QWidget* a = new QWidget(layer);
    QWidget* b = new QWidget(layer);

    Machine() {
        parent.resize(100, 100);
        beneath->setGeometry(0, 0, 100, 100);
        a->setGeometry(60, 10, 20, 30);
        b->setGeometry(50, 50, 10, 40);
        layer->fitChildren();
    }
};

}  // namespace

class ShownTogetherTest : public QObject {
    Q_OBJECT
private slots:
    void theChildrenKeepTheirPlacesAndTheLayerTakesOnlyTheirArea_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("hit");  // "a", "b" or "beneath"
        QTest::newRow("in a") << QPoint(65, 15) << "a";
        QTest::newRow("in b") << QPoint(55, 85) << "b";
        // The children together span x 50 to 79 and y 10 to 89. The point (70, 70) lies inside
        // that box, but below a, which ends at y 39, and right of b, which ends at x 59.
        QTest::newRow("between them, in the layer's bounds") << QPoint(70, 70) << "beneath";
        QTest::newRow("above and left of them") << QPoint(5, 5) << "beneath";
    }
    void theChildrenKeepTheirPlacesAndTheLayerTakesOnlyTheirArea() {
        QFETCH(QPoint, point);
        QFETCH(QString, hit);
        Machine m;
        QCOMPARE(m.a->geometry(), QRect(60, 10, 20, 30));
        // Geometry is relative to the layer and mapTo gives the place in the parent. That both are
        // (60, 10) means the layer's origin coincides with the parent's.
        QCOMPARE(m.a->mapTo(&m.parent, QPoint(0, 0)), QPoint(60, 10));
        QCOMPARE(m.b->mapTo(&m.parent, QPoint(0, 0)), QPoint(50, 50));
        const QHash<QString, QWidget*> widgets{{"a", m.a}, {"b", m.b}, {"beneath", m.beneath}};
        QCOMPARE(m.parent.childAt(point), widgets[hit]);
    }

    void aStepLeavesEachChildAsItSetIt_data() {
        QTest::addColumn<bool>("parentShown");
        QTest::addColumn<bool>("layerHidden");
        QTest::newRow("on screen") << true << false;
        QTest::newRow("not yet shown") << false << false;
        QTest::newRow("layer hidden") << true << true;
    }
    void aStepLeavesEachChildAsItSetIt() {
        QFETCH(bool, parentShown);
        QFETCH(bool, layerHidden);
        Machine m;
        m.b->hide();
        if (layerHidden) m.layer->hide();
        if (parentShown) m.parent.show();
        // With a shown and b hidden at the start, the steps swap them, swap them back, repeat the
        // same state and swap again, so a step that changes nothing is covered too.
        for (bool aShown : {false, true, true, false}) {
            m.layer->apply([&] {
                m.a->setVisible(aShown);
                m.b->setVisible(!aShown);
            });
            // isHidden reads a widget's own flag, while isVisible also needs its ancestors to be
            // shown. The flags must therefore follow the step in each row, but visibility only in
            // the "on screen" row.
            QCOMPARE(m.a->isHidden(), !aShown);
            QCOMPARE(m.b->isHidden(), aShown);
            QCOMPARE(m.layer->isHidden(), layerHidden);
            QCOMPARE(m.a->isVisible(), parentShown && !layerHidden && aShown);
            QCOMPARE(m.b->isVisible(), parentShown && !layerHidden && !aShown);
        }
    }
};

QTEST_MAIN(ShownTogetherTest)
#include "shown_together_test.moc"
