#include "app/startup.h"

#include "app/tform1.h"
#include "app/tform13.h"
#include "framework/widgets/accessibility.h"
#include "framework/widgets/errordisplay.h"
#include "screens/calculators/tform12.h"
#include "screens/nervous/tform2.h"
#include "screens/scales/tform10.h"

#include <QApplication>
#include <QTimer>
#include <clocale>

namespace tes {

Screens::Screens() = default;
Screens::~Screens()
{
    forms.clear();
    form1.reset();
}

TForm2 &Screens::form2() const { return static_cast<TForm2 &>(*forms.at(2)); }
TForm10 &Screens::form10() const { return static_cast<TForm10 &>(*forms.at(10)); }
TForm12 &Screens::form12() const { return static_cast<TForm12 &>(*forms.at(12)); }

namespace {
// Screens whose pages are still to come: their window and caption.
std::unique_ptr<QDialog> plainScreen(int number, const char *caption)
{
    return std::make_unique<SectionScreen>(QStringLiteral("Form%1").arg(number), QString::fromUtf8(caption),
                                           QSize(1016, 700), false);
}
} // namespace

void initApplication()
{
    QApplication::setApplicationName(kAppTitle);
    QApplication::setApplicationDisplayName(kAppTitle);
    // Number texts are the program's own; keep the C library's at "C".
    std::setlocale(LC_NUMERIC, "C");
}

namespace {
void buildSectionScreens(Screens *s)
{
    s->forms[2] = std::make_unique<TForm2>();
    s->forms[3] = plainScreen(3, "Дыхательная система:");
    s->forms[4] = plainScreen(4, "Пневмонии:");
    s->forms[5] = plainScreen(5, "ИВЛ");
    s->forms[6] = plainScreen(6, "Сердечно-сосудистая система:");
    s->forms[7] = plainScreen(7, "Инфузионная терапия:");
    s->forms[8] = plainScreen(8, "Мочевыделительная система:");
    s->forms[9] = plainScreen(9, "Желудочно-кишечный тракт:");
    s->forms[10] = std::make_unique<TForm10>();
    s->forms[12] = std::make_unique<TForm12>();
    s->forms[13] = std::make_unique<TForm13>();

    const std::pair<const char *, int> opens[] = {{"BitBtn7", 2},  {"BitBtn1", 3},  {"BitBtn2", 6},
                                                  {"BitBtn4", 8},  {"BitBtn5", 9},  {"BitBtn3", 7},
                                                  {"BitBtn6", 10}, {"BitBtn8", 12}, {"BitBtn9", 13}};
    for (const auto &[button, number] : opens)
        s->form1->setScreen(button, s->form(number));

    // A screen reader names every input after its caption; Tab follows each
    // page's layout.
    for (const auto &[number, form] : s->forms) {
        nameInputs(form.get());
        orderTabsOfPages(form.get());
    }
}
} // namespace

std::unique_ptr<Screens> buildScreens()
{
    auto s = std::make_unique<Screens>();
    s->form1 = std::make_unique<TForm1>();
    buildSectionScreens(s.get());
    return s;
}

std::unique_ptr<Screens> startUp(std::function<void()> menuShown, std::function<void()> ready)
{
    auto s = std::make_unique<Screens>();
    s->form1 = std::make_unique<TForm1>();
    s->form1->show();
    QApplication::processEvents();
    if (menuShown)
        menuShown();
    QTimer::singleShot(0, s->form1.get(), [raw = s.get(), ready = std::move(ready)] {
        buildSectionScreens(raw);
        if (ready)
            ready();
    });
    return s;
}

} // namespace tes
