/*
 * Provides the main menu buttons' pictures, the quick finder's magnifier and the loading splash
 * picture. menuIcon reads a button's stored premultiplied RGBA pixels from the menu_pictures
 * resource, which is registered on its first call. When that data is absent or the wrong size, it
 * draws the picture with drawnMenuPicture instead. menuPicturePixels gives the drawn picture's
 * bytes in the stored layout, so the stored files can be written from the drawing. kGlyphs pairs
 * each button name with its colour and text, and menuIconNames lists those names plus the
 * finder's.
 */
#include "app/icons.h"
#include "app/app_names.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QResource>

// Resources of a static library are registered by name, outside any namespace.
static void registerMenuPictures() { Q_INIT_RESOURCE(menu_pictures); }

namespace tes {
namespace {
// One menu picture: the button it belongs to, the fill of its rounded square and the text drawn on
// it.
struct Glyph {
    QString button;
    QColor colour;
    const char *text;
};
const Glyph kGlyphs[] = {
    {names::menu::nervous, QColor(120, 60, 170), "ЦНС"},       {names::menu::respiratory, QColor(30, 140, 200), "ДС"},
    {names::menu::cardiovascular, QColor(200, 30, 40), "ССС"}, {names::menu::urinary, QColor(220, 160, 20), "МВС"},
    {names::menu::digestive, QColor(60, 150, 60), "ЖКТ"},      {names::menu::infusion, QColor(20, 160, 160), "ИТ"},
    {names::menu::scales, QColor(90, 90, 200), "Σ"},           {names::menu::calculators, QColor(80, 80, 80), "f(x)"},
    {names::menu::about, QColor(30, 100, 220), "?"},           {names::menu::exit, QColor(180, 20, 20), "Выход"},
};

// The quick finder's magnifier, on the same rounded square as the others.
QPixmap magnifier()
{
    QPixmap pix(48, 48);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(40, 130, 90));
    p.setPen(QPen(Qt::white, 2));
    p.drawRoundedRect(QRectF(2, 2, 44, 44), 10, 10);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(QPointF(20, 20), 9, 9);
    p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(27, 27), QPointF(36, 36));
    return pix;
}
} // namespace

QStringList menuIconNames()
{
    QStringList names;
    for (const Glyph &g : kGlyphs)
        names << g.button;
    return names << names::menu::finder;
}

QIcon menuIcon(const QString &buttonName)
{
    // A static initialiser runs the registration once, on the first call only.
    static const bool registered = (registerMenuPictures(), true);
    Q_UNUSED(registered);
    // Stored as their pixels, premultiplied, in byte order: reading a PNG
    // cost a third of drawing them (the image plugins looked up, each row
    // unfiltered).
    const QByteArray pixels = QResource(QStringLiteral(":/menu/%1.rgba").arg(buttonName)).uncompressedData();
    // A picture must be 48 by 48 by 4 = 9216 bytes; any other length, an empty one for a missing
    // resource included, falls back to drawing.
    if (pixels.size() != kMenuPictureSide * kMenuPictureSide * 4)
        return QIcon(drawnMenuPicture(buttonName));
    // The image only wraps the resource bytes; convertToFormat makes its own copy, so the icon
    // does not depend on `pixels` after the return.
    const QImage image(reinterpret_cast<const uchar *>(pixels.constData()), kMenuPictureSide, kMenuPictureSide,
                       QImage::Format_RGBA8888_Premultiplied);
    return QIcon(QPixmap::fromImage(image.convertToFormat(QImage::Format_ARGB32_Premultiplied)));
}

QByteArray menuPicturePixels(const QString &buttonName)
{
    // Rows of 48 RGBA pixels are 192 bytes with no padding, so the result is exactly the 9216
    // bytes menuIcon checks for.
    const QImage image = drawnMenuPicture(buttonName).toImage().convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    return QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
}

QPixmap drawnMenuPicture(const QString &buttonName)
{
    // The finder's button has no glyph and gets the magnifier.
    if (buttonName == names::menu::finder)
        return magnifier();
    // A name with no glyph gives a fully transparent picture.
    QPixmap pix(48, 48);
    pix.fill(Qt::transparent);
    for (const Glyph &g : kGlyphs) {
        if (buttonName != g.button)
            continue;
        QPainter p(&pix);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(g.colour);
        p.setPen(QPen(Qt::white, 2));
        p.drawRoundedRect(QRectF(2, 2, 44, 44), 10, 10);
        QFont font = p.font();
        const QString text = QString::fromUtf8(g.text);
        font.setBold(true);
        // Longer text is drawn smaller: "Выход" and "f(x)" (more than 3 characters) at 11 pixels,
        // "ССС" at 14, and "ДС" or "?" at 20.
        font.setPixelSize(text.size() > 3 ? 11 : text.size() > 2 ? 14 : 20);
        p.setFont(font);
        p.drawText(QRectF(2, 2, 44, 44), Qt::AlignCenter, text);
    }
    return pix;
}

QPixmap splashPicture()
{
    QPixmap pix(310, 148);
    pix.fill(QColor(192, 220, 192));
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(30);
    p.setFont(font);
    p.setPen(QColor(0, 0, 128));
    p.drawText(QRect(0, 20, 310, 50), Qt::AlignCenter, QStringLiteral("Tesmaryn 1.0.3"));
    font.setPixelSize(16);
    p.setFont(font);
    p.setPen(QColor(128, 0, 0));
    p.drawText(QRect(0, 80, 310, 40), Qt::AlignCenter, QStringLiteral("Идет загрузка..."));
    return pix;
}

} // namespace tes
