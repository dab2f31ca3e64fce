// Renders the README's pictures headless: `tesmaryn_shots <folder>`.
// Each shot prepares a screen as a user would and grabs it; add a row to
// kShots for a new one.

#include "app/startup.h"
#include "app/tform1.h"
#include "screens/calculators/calc_names.h"
#include "screens/calculators/calculators_screen.h"
#include "screens/digestive/digestive_names.h"
#include "screens/respiratory/respiratory_names.h"
#include "tools/sample_patient.h"

#include <QApplication>
#include <QCheckBox>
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
    QDialog &form = *s.form(tes::Screen::nervous);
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
    QDialog &form = *s.form(tes::Screen::scales);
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
    tes::TForm12 &form = s.calculators();
    tes::calculators::fillSamplePatient(form);
    form.BitBtn1Click();
    auto *inner = form.findChild<QTabWidget *>("PageControl2");
    inner->setCurrentWidget(form.findChild<QWidget *>("TabSheet5"));
    return &form;
}

QWidget *inputPage(Screens &s)
{
    tes::TForm12 &form = s.calculators();
    form.findChild<QTabWidget *>("PageControl2")->setCurrentWidget(form.findChild<QWidget *>("TabSheet3"));
    return &form;
}

QWidget *infusionRates(Screens &s)
{
    namespace names = tes::calculators::names;
    tes::TForm12 &form = s.calculators();
    form.findChild<QTabWidget *>("PageControl1")->setCurrentWidget(form.findChild<QWidget *>("TabSheet2"));
    const std::pair<QString, const char *> typed[] = {{names::mcgKgMinRate, "5"},
                                                      {names::mcgKgMinDrugMg, "200"},
                                                      {names::mcgKgMinSolventMl, "50"},
                                                      {names::mcgKgMinWeight, "80"}};
    for (const auto &[name, text] : typed)
        form.findChild<QLineEdit *>(name)->setText(text);
    form.findChild<QPushButton *>(names::mcgKgMinCount)->click();
    return &form;
}

// Shows a page of a screen as its tab (and side button) would.
void showPage(QWidget &form, const QString &page)
{
    QWidget *sheet = form.findChild<QWidget *>(page);
    for (QWidget *w = sheet; w && w != &form; w = w->parentWidget()) {
        QWidget *stack = w->parentWidget();
        auto *tabs = qobject_cast<QTabWidget *>(stack ? stack->parentWidget() : nullptr);
        if (!tabs || tabs->indexOf(w) < 0)
            continue;
        tabs->setCurrentWidget(w);
        for (QTabWidget *group : tabs->parentWidget()->findChildren<QTabWidget *>(Qt::FindDirectChildrenOnly))
            group->setVisible(group == tabs);
    }
}

QWidget *lungInjuryPage(Screens &s)
{
    namespace names = tes::respiratory::names::lungInjury;
    QDialog &form = *s.form(tes::Screen::respiratory);
    showPage(form, names::page);
    const std::pair<QString, int> picks[] = {
        {names::radiograph, 2}, {names::hypoxaemia, 3}, {names::peep, 2}, {names::compliance, 2}};
    for (const auto &[name, position] : picks)
        form.findChild<QComboBox *>(name)->setCurrentIndex(position);
    form.findChild<QPushButton *>(names::calculate)->click();
    return &form;
}

QWidget *alcoholPage(Screens &s)
{
    namespace names = tes::gi::names;
    QDialog &form = *s.form(tes::Screen::digestive);
    showPage(form, names::alcoholPage);
    for (const QString &box : {names::tremor, names::facialHyperaemia, names::polyneuropathy})
        form.findChild<QCheckBox *>(box)->setChecked(true);
    form.findChild<QLineEdit *>(names::meanCellVolume)->setText("90,5");
    form.findChild<QPushButton *>(names::alcoholCalc)->click();
    return &form;
}

QWidget *apache3Page(Screens &s)
{
    QDialog &form = *s.form(tes::Screen::scales);
    showPage(form, "TabSheet7");
    return &form;
}

struct Shot {
    const char *file;
    std::function<QWidget *(Screens &)> prepare;
};
const Shot kShots[] = {
    {"main-menu.png", mainMenu},
    {"csf-page.png", csfAfterCalculate},
    {"sofa-page.png", sofaPage},
    {"calculators-blood-volume.png", bloodVolumePage},
    {"calculators-input.png", inputPage},
    {"calculators-infusion-rates.png", infusionRates},
    {"lung-injury-page.png", lungInjuryPage},
    {"alcohol-page.png", alcoholPage},
    {"apache3-page.png", apache3Page},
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
