#pragma once
// A check box whose text wraps onto several lines. Its text stays exactly as
// given; a run of three or more spaces, which a caption uses to push the
// next phrase onto a new line, starts a new line, and a phrase longer than
// the box wraps at its words. Clicking the text toggles the box, as on a
// plain check box.

#include <QCheckBox>
#include <utility>
#include <vector>

namespace tes {

class WrapCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit WrapCheckBox(const QString &text, QWidget *parent = nullptr);

    // The lines the box shows, before word wrapping.
    static QString shownText(const QString &text);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
    void changeEvent(QEvent *event) override;

private:
    int textOffset() const;
    QRect textRect(int width) const;
    const QString &shown() const;

    // Wrapping a text measures it anew, and layouts ask every box for its
    // height at the same few widths again and again: the shown text and its
    // heights by text width are kept until the text, font or style changes.
    mutable QString measured_; // the text they are for
    mutable QString shown_;
    mutable std::vector<std::pair<int, int>> heights_;
};

} // namespace tes
