#pragma once
// A label that lays out its text once and keeps the layout between paints.
//
// QLabel shapes and lays out a plain text anew at every paint, which is most
// of what opening a screen of labels costs. TextLabel keeps the laid-out
// lines while the text, font, rectangle and flags stay the same, and draws
// them where QLabel's own painting would: the same lines, positions, pen and
// clipping, so the pixels are the same. Anything else a label can show (rich
// text, selectable text, a mnemonic, tab stops, justified or right-to-left
// text, a disabled label, a style of its own) is painted by QLabel itself.

#include <QLabel>
#include <memory>

namespace tes {

class TextLabel : public QLabel {
    Q_OBJECT
public:
    explicit TextLabel(const QString &text = {}, QWidget *parent = nullptr);
    ~TextLabel() override;

    // Whether the last paint drew from the kept layout (for tests).
    bool paintedFromLayout() const { return fromLayout_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool drawsItself() const;

    struct Laid;
    std::unique_ptr<Laid> laid_;
    bool fromLayout_ = false;
};

} // namespace tes
