// Renders the README's pictures headless: `tesmaryn_shots <folder>`.
// Each shot prepares a screen as a user would and grabs it; add a row to
// kShots for a new one.

#include "app/startup.h"
#include "app/tform1.h"
#include "screens/nervous/tform2.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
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
    tes::TForm2 &form = s.form2();
    form.BitBtn1Click();
    auto *group = form.findChild<QTabWidget *>("PageControl1");
    group->setCurrentWidget(form.findChild<QWidget *>("TabSheet3"));
    const int picks[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 10; ++i)
        form.findChild<QComboBox *>(QStringLiteral("ComboBox%1").arg(i + 1))->setCurrentIndex(picks[i]);
    form.findChild<QPushButton *>("BitBtn5")->click();
    return &form;
}

struct Shot {
    const char *file;
    std::function<QWidget *(Screens &)> prepare;
};
const Shot kShots[] = {
    {"main-menu.png", mainMenu},
    {"csf-page.png", csfAfterCalculate},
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
