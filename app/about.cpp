/*
 * Builds the modal About dialog at a fixed 664 by 360 size: a frame in the palette's highlight
 * colour, a large yellow title centred over it, a note in a scrolling text box coloured like the
 * frame, and an OK button that accepts the dialog. The frame is created first, so the widgets
 * created after it are stacked above it.
 */
#include "app/about.h"
#include "app/app_names.h"

#include "framework/widgets/shape.h"
#include "framework/widgets/style.h"
#include "framework/widgets/textbox.h"

#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tes {

// With CustomizeWindowHint only the listed hints apply, so the title bar asks for no close or
// minimise buttons, which leaves OK (or Esc, which QDialog turns into reject) as the way out.
TForm13::TForm13(QWidget *parent) : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(names::about::window);
    setWindowTitle("О программе:");
    resize(664, 360);
    setModal(true);
    setBackground(this, colour::kNavy);

    auto *frame = new Shape("Shape1", palette().color(QPalette::Highlight), this);
    frame->setGeometry(12, 24, 631, 253);

    QLabel *title = makeLabel(names::about::title, "Tesmaryn 1.0.3", this);
    title->setGeometry(12, 36, 631, 32);
    title->setAlignment(Qt::AlignCenter);
    setTextColour(title, QColor(255, 255, 0));
    setFontStyle(title, 19, true);

    const QStringList note = {
        "  Программа - справочник и калькулятор для врача анестезиолога-реаниматолога.",
        "  В дальнейшем планируется добавить новые расчеты и шкалы, сохранение",
        "  результатов и расчеты для педиатрии.",
        "    Данная программа рассчитана на разрешение экрана:",
        "        1024х768    ",
    };
    QPlainTextEdit *memo = makeTextBox(names::about::note, note, 0, false, this);
    memo->setGeometry(24, 100, 607, 115);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette pal = memo->palette();
    // The text box's base takes the highlight colour so that it blends into the frame drawn behind
    // it.
    pal.setColor(QPalette::Base, pal.color(QPalette::Highlight));
    pal.setColor(QPalette::Text, Qt::white);
    memo->setPalette(pal);
    setFontStyle(memo, 16, true);

    QPushButton *ok = makeButton(names::about::ok, "OK", this);
    ok->setGeometry(292, 300, 80, 36);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace tes
