#pragma once
// A read-out of the machine (message, bank, jackpot, line amounts): a QLabel that can draw a
// text it will show soon ahead of time. Laying out and shaping a text is most of what an
// animation tick costs when it changes a read-out, so a text prepared between ticks is only
// copied to the screen when the tick shows it. The copy is what QLabel itself draws; a text
// not prepared, or a label whose look changed since, is drawn by QLabel as usual.

#include <QFont>
#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QString>

namespace zorbix {

class ReadoutLabel : public QLabel {
    Q_OBJECT
public:
    explicit ReadoutLabel(QWidget* parent = nullptr) : QLabel(parent) {}

    // Draws `text` as this label would show it now, for a later setText(text). The last few
    // texts prepared are kept. Only a label that fills its own background can be copied.
    void prepare(const QString& text);
    // A prepared drawing of the label's current text is there and still matches its look.
    bool showsPrepared() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Look {
        QSize size;
        qreal ratio = 1;
        bool enabled = true;
        qint64 palette = 0;
        int colourGroup = 0;  // active or not, as the window is
        QFont font;
        bool operator==(const Look&) const = default;
    };
    struct Prepared {
        QString text;
        Look look;
        QPixmap picture;
    };
    Look look() const;
    const Prepared* find(const QString& text) const;

    static constexpr int kKept = 6;
    QList<Prepared> m_prepared;
};

}  // namespace zorbix
