#pragma once
// A label or image that reports a click (press and release inside it while enabled).

#include <QLabel>

namespace zorbix {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& name, QWidget* parent = nullptr) : QLabel(parent) {
        setObjectName(name);
    }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

}  // namespace zorbix
