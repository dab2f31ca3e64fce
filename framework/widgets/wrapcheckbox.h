#pragma once
// A check box whose text wraps onto several lines. Its text stays exactly as
// given; a run of three or more spaces, which a caption uses to push the
// next phrase onto a new line, starts a new line, and a phrase longer than
// the box wraps at its words. Clicking the text toggles the box, as on a
// plain check box.

#include <QCheckBox>

namespace tes {

class WrapCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit WrapCheckBox(const QString &text, QWidget *parent = nullptr);

    // The width of text the box asks for before it wraps.
    static constexpr int kPreferredTextWidth = 360;

    // The lines the box shows, before word wrapping.
    static QString shownText(const QString &text);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    int textOffset() const;
    QRect textRect(int width) const;
};

} // namespace tes
