#pragma once
// Pictures of the main menu buttons and of the loading splash, drawn at start.

#include <QIcon>
#include <QPixmap>

namespace tes {
QIcon menuIcon(const QString &buttonName);
QPixmap splashPicture();
} // namespace tes
