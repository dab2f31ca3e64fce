#pragma once
// Pictures of the main menu buttons and of the loading splash.

#include <QByteArray>
#include <QIcon>
#include <QPixmap>
#include <QStringList>

namespace tes {
inline constexpr int kMenuPictureSide = 48;
// A menu button's picture, as stored with the program (app/menu_pictures/):
// drawing it with text in three bold sizes cost the main menu's first frame
// a sixth of its work.
QIcon menuIcon(const QString &buttonName);
// The same picture drawn, as the stored one was made (`tesmaryn_bench
// --menu-pictures app/menu_pictures` writes them again), and its pixels as
// they are stored.
QPixmap drawnMenuPicture(const QString &buttonName);
QByteArray menuPicturePixels(const QString &buttonName);
// The buttons that have a picture.
QStringList menuIconNames();
QPixmap splashPicture();
} // namespace tes
