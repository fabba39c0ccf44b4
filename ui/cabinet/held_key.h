#pragma once
// Tells a held key's repeats from fresh presses. Some X servers report part of a key's
// auto-repeat as a release followed by a press with the same timestamp, neither marked as a
// repeat; a fresh press by a person always comes some milliseconds after the release.

#include <QObject>

class QWidget;

namespace zorbix {

class HeldKey : public QObject {
    Q_OBJECT
public:
    // Watches `key` in `window` and its children (through an application event filter, which
    // sees the press before any shortcut of the window acts on it).
    HeldKey(Qt::Key key, QWidget* window);
    ~HeldKey() override;

    // Whether the latest press of the key belongs to a key still held: marked as an
    // auto-repeat, or stamped with the same time as the release before it.
    bool lastPressRepeated() const { return m_repeated; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool inWindow(QObject* watched) const;

    Qt::Key m_key;
    QWidget* m_window;
    // Zero is what a source without timestamps sends: never taken as the same instant.
    quint64 m_releasedAt = 0;
    bool m_repeated = false;
};

}  // namespace zorbix
