/*
 * Answers terminal-only options before any QApplication exists, then sets up the application,
 * shows the splash, and starts the screens, which close the splash through their callback.
 */
#include "app/commandline.h"
#include "app/desktop.h"
#include "app/main_menu.h"
#include "app/splash.h"
#include "app/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const std::optional<int> answered = tes::answerOnTerminal(argc, argv))
        return *answered;
    QApplication app(argc, argv);
    tes::initApplication();
    tes::setUpDesktop();

    const std::unique_ptr<QLabel> splash = tes::makeSplash();
    splash->show();
    splash->repaint();
    // The forced repaint and event pass put the splash on screen before startUp's work begins.
    QApplication::processEvents();

    auto screens = tes::startUp([&splash] { splash->close(); });
    return QApplication::exec();
}
