/*
 * Presents a marked picture to assistive tools as a button. makeLeverButton sets a property on the
 * picture, and when Qt needs an accessible interface it asks the factory, which answers only for
 * click labels carrying that property.
 */
#include "ui/cabinet/lever_accessible.h"

#include <QAccessibleWidget>
#include <QVariant>

#include "ui/widgets/click_label.h"

namespace zorbix {

namespace {

constexpr char kLeverProperty[] = "zorbixLever";

class LeverAccessible : public QAccessibleWidget {
public:
    explicit LeverAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        // A press while the knob cannot be used does nothing, as a click would not.
        if (action == pressAction() && widget()->isEnabled())
            emit static_cast<ClickLabel*>(widget())->clicked();
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        return action == pressAction() ? QStringList{QStringLiteral("Space")} : QStringList{};
    }
};

QAccessibleInterface* leverFactory(const QString& className, QObject* object) {
    // Null lets Qt go on to its other factories, so unmarked click labels keep their usual
    // interface.
    if (className != QLatin1String("zorbix::ClickLabel") || !object ||
        !object->property(kLeverProperty).toBool())
        return nullptr;
    return new LeverAccessible(static_cast<QWidget*>(object));
}

}  // namespace

void makeLeverButton(QWidget* picture) {
    static const bool installed = [] {
        QAccessible::installFactory(leverFactory);
        return true;
    }();
    (void)installed;
    // Qt keeps the first interface made for an object, so the mark must be set before anything
    // asks for one.
    picture->setProperty(kLeverProperty, true);
}

}  // namespace zorbix
