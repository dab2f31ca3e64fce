#pragma once
// The main menu as the user meets it: buttons to hover and press, and the
// description the hovered button writes.

#include "app/app_names.h"
#include "app/main_menu.h"
#include "app/menu_text.h"
#include "framework/widgets/textbox.h"
#include "tests/ui/ui_fixture.h"

#include <QApplication>
#include <QPlainTextEdit>

namespace tes::test::pages {

class MainMenu {
public:
    TForm1 *menu = screens().form1.get();

    // Every button, in the order of their names.
    inline static const QStringList buttons = {names::menu::respiratory, names::menu::cardiovascular,
                                               names::menu::infusion,    names::menu::urinary,
                                               names::menu::digestive,   names::menu::scales,
                                               names::menu::nervous,     names::menu::calculators,
                                               names::menu::about,       names::menu::exit};

    // The mouse moves onto a control of the menu.
    void moveOver(const QString &name, QPoint at = {30, 30}) const
    {
        auto *w = find<QWidget>(menu, name);
        QTest::mouseMove(w, at);
        QApplication::processEvents();
    }
    // The mouse moves onto the bare window.
    void moveOverWindow(QPoint at) const
    {
        QTest::mouseMove(menu, at);
        QApplication::processEvents();
    }
    void press(const QString &button) const { tes::test::press(menu, button); }

    // Every line of the description box, and the eight in view.
    QStringList descriptionLines() const { return linesOf(find<QPlainTextEdit>(menu, names::menu::description)); }
    QStringList description() const { return descriptionLines().mid(0, 8); }
    // A button's block of the description store, as the box shows it.
    static QStringList block(int first, int count)
    {
        QStringList out = mainMenuStore().mid(first, count);
        while (out.size() < 8)
            out << QString();
        return out;
    }
};

} // namespace tes::test::pages
