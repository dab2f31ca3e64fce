// Looks: a control with a role shows its role's colours and type, and no
// control of a screen's pages has colours or type of its own without a role.

#include "framework/widgets/hoverlist.h"
#include "framework/widgets/looks.h"
#include "screens/calculators/rules/infusion_rates.h"
#include "screens/digestive/digestive_names.h"
#include "screens/scales/scales_names.h"
#include "tests/ui/ui_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

namespace tes::test {
namespace {

// The screens the two sweeping tests walk; the main menu is not among them.
constexpr Screen kScreens[] = {Screen::nervous,        Screen::respiratory, Screen::pneumonia, Screen::ventilation,
                               Screen::cardiovascular, Screen::infusion,    Screen::urinary,   Screen::digestive,
                               Screen::scales,         Screen::calculators};

// What is wrong with how `w` shows its role (empty: nothing).
QString mismatch(const QWidget *w)
{
    // The role property names a look row. An unknown name is itself a fault, and only the first
    // difference found is returned.
    const QString role = w->property(kRoleProperty).toString();
    const LookRow *row = lookNamed(role);
    if (!row)
        return "no look named " + role;
    const QPalette &pal = w->palette();
    // Both text roles must carry the colour, so labels (WindowText) and edit fields (Text) alike
    // show it.
    if (row->text.isValid() && (pal.color(QPalette::WindowText) != row->text || pal.color(QPalette::Text) != row->text))
        return "text colour " + pal.color(QPalette::WindowText).name();
    // A background needs both Window and Base set, and autoFillBackground on, since without it the
    // palette background is not painted.
    if (row->background.isValid() && (pal.color(QPalette::Window) != row->background ||
                                      pal.color(QPalette::Base) != row->background || !w->autoFillBackground()))
        return "background " + pal.color(QPalette::Window).name();
    // Pixel size, weight and alignment are checked only where the row sets them; alignment applies
    // to labels alone.
    if (row->pixelSize > 0 && w->font().pixelSize() != row->pixelSize)
        return QStringLiteral("pixel size %1").arg(w->font().pixelSize());
    if (row->weight != Weight::keep && w->font().bold() != (row->weight == Weight::bold))
        return "weight";
    const auto *label = qobject_cast<const QLabel *>(w);
    if (row->alignment != Qt::Alignment() && label && label->alignment() != row->alignment)
        return "alignment";
    return {};
}

// The controls of a screen, but for its side panel (the framework's).
QList<QWidget *> pageControls(QDialog *form)
{
    // Everything under the form except the direct child "Panel1" and all its descendants.
    QList<QWidget *> controls = form->findChildren<QWidget *>();
    if (auto *panel = form->findChild<QWidget *>(QStringLiteral("Panel1"), Qt::FindDirectChildrenOnly)) {
        controls.removeOne(panel);
        for (QWidget *w : panel->findChildren<QWidget *>())
            controls.removeOne(w);
    }
    return controls;
}

struct Case {
    Screen screen;
    QString control;
    Look look;
};

TEST(Looks, DeclaredControlsShowTheirRole)
{
    namespace sn = scales::names;
    namespace gn = gi::names;
    // Controls whose looks are declared by name; each must carry that look's role and show it.
    const Case cases[] = {
        {Screen::scales, sn::modsTotal, Look::verdictTotalOnBlack},
        {Screen::scales, sn::modsIcuDays, Look::resultOnBlack},
        {Screen::scales, sn::parResult, Look::resultOnBlack},
        {Screen::scales, sn::lodTotal, Look::totalOnNavy},
        {Screen::scales, sn::lodMortality, Look::resultOnNavy},
        {Screen::scales, sn::odinDeath, Look::verdictOnBlack},
        {Screen::scales, sn::sepsisStage, Look::stageOnBlack},
        {Screen::digestive, gn::alcoholVerdict, Look::conclusion},
        {Screen::digestive, gn::alcoholScore, Look::scoreFigure},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.control.toStdString());
        QDialog *form = screens().form(c.screen);
        auto *control = find<QWidget>(form, c.control);
        ASSERT_NE(control, nullptr);
        // The role stored on the control must be the row name of the expected look.
        EXPECT_EQ(control->property(kRoleProperty).toString(), QLatin1String(lookRow(c.look).name));
        EXPECT_EQ(mismatch(control).toStdString(), "");
    }
}

TEST(Looks, EveryControlWithARoleShowsIt)
{
    for (Screen screen : kScreens) {
        for (QWidget *w : screens().form(screen)->findChildren<QWidget *>()) {
            // Any control with a role is checked here, side panel included.
            if (w->property(kRoleProperty).isValid()) {
                EXPECT_EQ(mismatch(w).toStdString(), "") << w->objectName().toStdString();
            }
        }
    }
}

TEST(Looks, NoPageControlHasColoursOrTypeWithoutARole)
{
    for (Screen screen : kScreens) {
        for (QWidget *w : pageControls(screens().form(screen))) {
            if (qobject_cast<HoverLabel *>(w)) // its colour follows the pointer, as its list says
                continue;
            // Qt sets WA_SetPalette or WA_SetFont when a palette or font is set on the widget
            // itself; such a control must then carry a role.
            const bool ownLook = w->testAttribute(Qt::WA_SetPalette) || w->testAttribute(Qt::WA_SetFont);
            EXPECT_TRUE(!ownLook || w->property(kRoleProperty).isValid())
                << screenKey(screen) << ": " << w->metaObject()->className() << " " << w->objectName().toStdString();
        }
    }
}

// The contrast of two colours as WCAG 2 measures it (1 to 21).
double contrast(const QColor &a, const QColor &b)
{
    // Linearises each sRGB channel and weights it into relative luminance. Black against white
    // gives (1+0.05)/(0+0.05) = 21, and equal colours give 1.
    const auto luminance = [](const QColor &c) {
        const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double x = luminance(a), y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// Typed text as drawn stands out from its ground: its colour has a contrast
// of 4.5:1 at least, and so has the middle of its ink (thin strokes blur
// towards the ground, and a red on navy that blurs reads as dull purple).
TEST(Looks, TheRateConvertersTypedTextStandsOutOnNavy)
{
    // Each input field of each infusion converter is brought onto its page and checked, first by
    // its palette and then by what is drawn.
    QDialog *form = open(Screen::calculators);
    for (const calculators::InfusionConverter &converter : calculators::infusionConverters())
        for (const calculators::InfusionInput &input : converter.inputs) {
            showPageOf(form, input.field);
            auto *field = find<QLineEdit>(form, input.field);
            ASSERT_NE(field, nullptr);
            const QColor text = field->palette().color(QPalette::Text), ground = field->palette().color(QPalette::Base);
            EXPECT_GE(contrast(text, ground), 4.5) << input.field.toStdString();
            const QString was = field->text();
            // Typed text is drawn into an image, then the field's own text is put back before any
            // assertion can stop the test.
            field->setText("1234,5");
            const QImage drawn = field->grab().toImage();
            field->setText(was);
            std::vector<double> ink;
            // A 3-pixel inset leaves out the frame; every pixel that differs from the ground
            // counts as ink, anti-aliased edges included.
            for (int y = 3; y < drawn.height() - 3; ++y)
                for (int x = 3; x < drawn.width() - 3; ++x)
                    if (const QColor c = drawn.pixelColor(x, y); c != ground)
                        ink.push_back(contrast(c, ground));
            ASSERT_FALSE(ink.empty()) << input.field.toStdString();
            // nth_element puts the median at the middle index: with 9 ink pixels, element 4.
            std::nth_element(ink.begin(), ink.begin() + ink.size() / 2, ink.end());
            EXPECT_GE(ink[ink.size() / 2], 4.5) << input.field.toStdString() << ": the ink's middle";
        }
}

} // namespace
} // namespace tes::test
