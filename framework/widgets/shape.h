#pragma once
// A filled rounded rectangle behind other controls (a banner, a frame).

#include <QColor>
#include <QWidget>

namespace tes {

class Shape : public QWidget {
    Q_OBJECT
public:
    Shape(const QString &objectName, const QColor &colour, QWidget *parent = nullptr);

    QColor colour() const { return colour_; }
    void setColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor colour_;
};

} // namespace tes
