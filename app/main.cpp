#include "app/icons.h"
#include "app/startup.h"
#include "app/tform1.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    tes::initApplication();

    // The loading splash, on screen while the rest is built.
    QLabel splash;
    splash.setObjectName("Form11");
    splash.setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    splash.setWindowTitle("Идет загрузка:");
    splash.setPixmap(tes::splashPicture());
    splash.setFixedSize(310, 148);
    splash.show();
    splash.repaint();
    QApplication::processEvents();

    auto screens = tes::startUp([&splash] { splash.close(); });
    return QApplication::exec();
}
