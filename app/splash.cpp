/*
 * Builds the loading splash: a frameless splash-type label showing the splash picture at a fixed
 * 310 by 148 size, returned unshown.
 */
#include "app/splash.h"

#include "app/app_names.h"
#include "app/icons.h"

namespace tes {

std::unique_ptr<QLabel> makeSplash()
{
    auto splash = std::make_unique<QLabel>();
    splash->setObjectName(names::splash::window);
    splash->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    splash->setWindowTitle("Идет загрузка:");
    splash->setPixmap(splashPicture());
    splash->setFixedSize(310, 148);
    return splash;
}

} // namespace tes
