// Renders the README's pictures headless: `tesmaryn_shots <folder>`.
// Each shot prepares a screen as a user would and grabs it; add a row to
// kShots for a new one.

#include "app/startup.h"
#include "app/tform1.h"
#include "screens/calculators/calc_names.h"
#include "screens/calculators/tform12.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <cstdio>
#include <functional>

namespace {

using tes::Screens;

QWidget *mainMenu(Screens &s) { return s.form1.get(); }

QWidget *csfAfterCalculate(Screens &s)
{
    QDialog &form = *s.form(2);
    form.findChild<QPushButton *>("BitBtn1")->click();
    auto *group = form.findChild<QTabWidget *>("PageControl1");
    group->setCurrentWidget(form.findChild<QWidget *>("TabSheet3"));
    const int picks[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 10; ++i)
        form.findChild<QComboBox *>(QStringLiteral("ComboBox%1").arg(i + 1))->setCurrentIndex(picks[i]);
    form.findChild<QPushButton *>("BitBtn5")->click();
    return &form;
}

QWidget *sofaPage(Screens &s)
{
    QDialog &form = *s.form(10);
    form.findChild<QTabWidget *>("PageControl1")->setCurrentWidget(form.findChild<QWidget *>("TabSheet1"));
    const std::pair<const char *, int> picks[] = {{"ComboBox1", 2}, {"ComboBox2", 3}, {"ComboBox7", 1},
                                                  {"ComboBox4", 2}, {"ComboBox5", 0}, {"ComboBox6", 1},
                                                  {"ComboBox3", 2}};
    for (const auto &[name, position] : picks)
        form.findChild<QComboBox *>(name)->setCurrentIndex(position);
    return &form;
}

QWidget *bloodVolumePage(Screens &s)
{
    tes::TForm12 &form = s.form12();
    tes::calculators::fillAllInputsForBench(form);
    form.BitBtn1Click();
    auto *inner = form.findChild<QTabWidget *>("PageControl2");
    inner->setCurrentWidget(form.findChild<QWidget *>("TabSheet5"));
    return &form;
}

QWidget *inputPage(Screens &s)
{
    tes::TForm12 &form = s.form12();
    form.findChild<QTabWidget *>("PageControl2")->setCurrentWidget(form.findChild<QWidget *>("TabSheet3"));
    return &form;
}

QWidget *infusionRates(Screens &s)
{
    namespace names = tes::calculators::names;
    tes::TForm12 &form = s.form12();
    form.findChild<QTabWidget *>("PageControl1")->setCurrentWidget(form.findChild<QWidget *>("TabSheet2"));
    const std::pair<const char *, const char *> typed[] = {{names::mcgKgMinRate, "5"},
                                                           {names::mcgKgMinDrugMg, "200"},
                                                           {names::mcgKgMinSolventMl, "50"},
                                                           {names::mcgKgMinWeight, "80"}};
    for (const auto &[name, text] : typed)
        form.findChild<QLineEdit *>(name)->setText(text);
    form.findChild<QPushButton *>(names::mcgKgMinCount)->click();
    return &form;
}

struct Shot {
    const char *file;
    std::function<QWidget *(Screens &)> prepare;
};
const Shot kShots[] = {
    {"main-menu.png", mainMenu},          {"csf-page.png", csfAfterCalculate},
    {"sofa-page.png", sofaPage},          {"calculators-blood-volume.png", bloodVolumePage},
    {"calculators-input.png", inputPage}, {"calculators-infusion-rates.png", infusionRates},
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tes::initApplication();
    QLocale::setDefault(QLocale(QLocale::Russian));
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots");
    QDir().mkpath(folder);

    auto screens = tes::buildScreens();
    int failures = 0;
    for (const Shot &shot : kShots) {
        QWidget *w = shot.prepare(*screens);
        w->show();
        QApplication::processEvents();
        const QString path = folder + u'/' + QString::fromLatin1(shot.file);
        if (!w->grab().save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures;
        }
        w->hide();
    }
    return failures == 0 ? 0 : 1;
}
