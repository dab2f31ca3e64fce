// A label keeping its laid-out text must paint exactly what QLabel paints.

#include "framework/widgets/textlabel.h"

#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>
#include <type_traits>

namespace tes::test {
namespace {

// One label setup, drawn once by QLabel and once by TextLabel so the two images can be compared;
// no frame, no margin and the application's regular font unless set.
struct Case {
    const char *what;
    QString text;
    Qt::Alignment align;
    bool wrap;
    QSize size;
    int frame = QFrame::NoFrame;
    int margin = 0;
    bool bold = false;
    int pointSize = 0; // 0: the application's
};

// Wider than any label it is given, so it either wraps or runs past the label's edge.
const QString kLong = QStringLiteral(
    "Снижение сократительной способности миокарда левого желудочка с застоем в малом круге кровообращения");

// The 27 crossings of three texts with the nine alignments, plus 12 edge cases: centring and
// trailing spaces, overflow, wrapped text taller than the label, a word wider than a line, frames
// with margin, a bold larger font, carriage return, tab, justify and signs.
std::vector<Case> cases()
{
    std::vector<Case> all;
    const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    for (Qt::Alignment h : horizontal)
        for (Qt::Alignment v : vertical) {
            all.push_back({"one line", QStringLiteral("Сумма баллов: 12"), h | v, false, {160, 40}});
            all.push_back({"wrapped", kLong, h | v, true, {180, 120}});
            all.push_back(
                {"line breaks", QStringLiteral("Первая строка\nвторая\n  третья с отступом"), h | v, false, {220, 70}});
        }
    all.push_back(
        {"centring spaces", QStringLiteral("        Менингит бактериальный   "), Qt::AlignLeft, false, {300, 20}});
    all.push_back({"trailing spaces centred", QStringLiteral("Итог   "), Qt::AlignCenter, false, {120, 20}});
    all.push_back({"wider than the label", kLong, Qt::AlignLeft | Qt::AlignVCenter, false, {150, 20}});
    all.push_back({"wrapped, taller than the label", kLong, Qt::AlignCenter, true, {120, 30}});
    all.push_back({"wrapped, a word wider than the line",
                   QStringLiteral("Ацетилсалициловая кислота"),
                   Qt::AlignLeft,
                   true,
                   {60, 80}});
    all.push_back({"framed, indented",
                   QStringLiteral("Норма: 70-105 мм.рт.ст."),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   false,
                   {200, 30},
                   QFrame::Box | QFrame::Plain});
    all.push_back({"framed, right",
                   QStringLiteral("5,25"),
                   Qt::AlignRight | Qt::AlignTop,
                   false,
                   {80, 30},
                   QFrame::Panel | QFrame::Sunken,
                   2});
    all.push_back(
        {"bold, large", QStringLiteral("Шкала SOFA"), Qt::AlignCenter, false, {200, 40}, QFrame::NoFrame, 0, true, 14});
    all.push_back({"carriage return", QStringLiteral("a\rb"), Qt::AlignLeft, false, {120, 20}});
    // Tab and justified text are the cases the test expects TextLabel to hand to QLabel's painting
    // rather than its kept layout.
    all.push_back({"tab (QLabel's own)", QStringLiteral("a\tb"), Qt::AlignLeft, false, {120, 20}});
    all.push_back({"justified (QLabel's own)", kLong, Qt::AlignJustify, true, {180, 120}});
    all.push_back(
        {"digits and signs", QStringLiteral("+12,5 (-3) 100%"), Qt::AlignRight | Qt::AlignVCenter, false, {140, 20}});
    return all;
}

// Applies every field of the case to a fresh label L, resizes it and grabs it, which paints it;
// only for TextLabel, and only if asked, it also reports whether that paint came from the kept
// layout.
template <class L> QImage drawn(const Case &c, bool enabled = true, bool *fromLayout = nullptr)
{
    L label;
    label.setText(c.text);
    label.setAlignment(c.align);
    label.setWordWrap(c.wrap);
    label.setFrameStyle(c.frame);
    label.setMargin(c.margin);
    if (c.bold || c.pointSize) {
        QFont font = label.font();
        font.setBold(c.bold);
        if (c.pointSize)
            font.setPointSize(c.pointSize);
        label.setFont(font);
    }
    QPalette palette = label.palette();
    // A non-default text colour, so a label that painted with some other colour than the palette's
    // would differ.
    palette.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    label.setPalette(palette);
    label.setEnabled(enabled);
    label.resize(c.size);
    QImage image = label.grab().toImage();
    // Discarded for QLabel, which has no paintedFromLayout, so the template still compiles for
    // both types.
    if constexpr (std::is_same_v<L, TextLabel>) {
        if (fromLayout)
            *fromLayout = label.paintedFromLayout();
    }
    return image;
}

TEST(TextLabel, PaintsWhatQLabelPaints)
{
    for (const Case &c : cases()) {
        SCOPED_TRACE(std::string(c.what) + " / align " + std::to_string(int(c.align)));
        const QImage own = drawn<QLabel>(c);
        bool fromLayout = false;
        const QImage kept = drawn<TextLabel>(c, true, &fromLayout);
        // Pixel-for-pixel equality of the two images, for each of the 39 cases.
        EXPECT_EQ(kept, own);
        // The kept layout must be used in every case except a text with a tab or a justified
        // alignment.
        EXPECT_EQ(fromLayout, !c.text.contains(u'\t') && !(c.align & Qt::AlignJustify));
    }
}

// Each grab forces a paint, after which paintedFromLayout tells which path that paint took.
TEST(TextLabel, KeepsItsLayoutOnlyForAPlainText)
{
    TextLabel label(QStringLiteral("Сумма баллов: 8"));
    label.resize(150, 20);
    label.grab();
    EXPECT_TRUE(label.paintedFromLayout());

    label.setText(QStringLiteral("<b>Сумма</b>"));
    label.grab();
    EXPECT_FALSE(label.paintedFromLayout()) << "rich text is QLabel's";

    label.setText(QStringLiteral("Сумма баллов: 8"));
    label.setTextInteractionFlags(Qt::TextSelectableByMouse);
    label.grab();
    EXPECT_FALSE(label.paintedFromLayout()) << "selectable text is QLabel's";
}

// The kept layout follows what changes: a new text, a new width, a new font.
TEST(TextLabel, FollowsItsTextWidthAndFont)
{
    // Both labels are painted once first, so TextLabel holds a layout before anything changes and
    // each change must replace it.
    TextLabel kept(kLong);
    QLabel own(kLong);
    // The cast gives the braced list one element type.
    for (QLabel *l : {static_cast<QLabel *>(&kept), &own}) {
        l->setWordWrap(true);
        l->resize(200, 100);
        l->grab();
    }
    const auto same = [&] { return kept.grab().toImage() == own.grab().toImage(); };
    for (QLabel *l : {static_cast<QLabel *>(&kept), &own})
        l->setText(QStringLiteral("Другой текст, короче"));
    EXPECT_TRUE(same());
    for (QLabel *l : {static_cast<QLabel *>(&kept), &own})
        l->resize(90, 100);
    EXPECT_TRUE(same());
    QFont bold = own.font();
    bold.setBold(true);
    for (QLabel *l : {static_cast<QLabel *>(&kept), &own})
        l->setFont(bold);
    EXPECT_TRUE(same());
    // After all three changes the paint still comes from the layout, so it was rebuilt rather than
    // dropped.
    EXPECT_TRUE(kept.paintedFromLayout());
}

TEST(TextLabel, ADisabledLabelLooksAsQLabelsDoes)
{
    // Disabled, both labels take the palette's disabled colours; the images must still match.
    const Case c{"disabled", QStringLiteral("Сумма баллов: 12"), Qt::AlignLeft, false, {160, 20}};
    EXPECT_EQ(drawn<TextLabel>(c, false), drawn<QLabel>(c, false));
}

} // namespace
} // namespace tes::test
