// The program on the desktop: the command line, the icon and application id,
// where windows open and what a screen reader says for each input.

#include "app/app_names.h"
#include "app/commandline.h"
#include "app/desktop.h"
#include "app/main_menu.h"
#include "app/splash.h"
#include "framework/widgets/accessibility.h"
#include "screens/calculators/calc_names.h"
#include "screens/nervous/nervous_names.h"
#include "screens/scales/live_names.h"
#include "tests/ui/ui_fixture.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace tes::test {
namespace {

// ---- command line ----------------------------------------------------------

TEST(CommandLine, VersionAndHelpAnswerWithoutStarting)
{
    // The version printed is the one the main menu shows in its caption.
    const QString caption = screens().form1->windowTitle();
    // The version is the second space-separated word of the caption, e.g. "Tesmaryn X" gives "X";
    // the assert checks that the caption is exactly the name plus that word.
    const QString version = caption.section(u' ', 1);
    ASSERT_EQ(caption, "Tesmaryn " + version);

    // A set answer means the command line was answered without starting the program; the long and
    // short spellings must both print the same single line on stdout, with exit code 0 and nothing
    // on stderr.
    for (const QString option : {"--version", "-v"}) {
        const auto answer = answerCommandLine({"tesmaryn", option});
        ASSERT_TRUE(answer) << option.toStdString();
        EXPECT_EQ(answer->exitCode, 0);
        EXPECT_EQ(answer->out, "tesmaryn " + version + "\n");
        EXPECT_EQ(answer->err, "");
    }
    for (const QString option : {"--help", "-h"}) {
        // Here argv[0] is a full path, yet the usage line must still say "tesmaryn".
        const auto answer = answerCommandLine({"/usr/bin/tesmaryn", option});
        ASSERT_TRUE(answer) << option.toStdString();
        EXPECT_EQ(answer->exitCode, 0);
        const QStringList lines = answer->out.split(u'\n');
        // Two lines at least, so reading lines[1] stays in range.
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines[0], "Использование: tesmaryn [параметры]");
        EXPECT_EQ(lines[1], "Справочник и калькулятор врача анестезиолога-реаниматолога.");
        EXPECT_TRUE(answer->out.contains("-v, --version"));
        EXPECT_EQ(answer->err, "");
    }
}

TEST(CommandLine, QtOptionsStartTheProgram)
{
    // Qt's own options, with one or two dashes, with "=" or a separate value, and any mix of them,
    // must leave the answer empty so that the program starts.
    const std::vector<QStringList> started = {
        {"tesmaryn"},
        {"tesmaryn", "-platform", "offscreen"},
        {"tesmaryn", "--platform", "xcb", "-style=fusion"},
        {"tesmaryn", "-style", "fusion", "-reverse", "-qwindowgeometry", "800x600+0+0"},
        {"tesmaryn", "-stylesheet=a.qss", "-widgetcount", "-display", ":1", "-session", "x1"},
    };
    for (const QStringList &arguments : started)
        EXPECT_FALSE(answerCommandLine(arguments)) << arguments.join(' ').toStdString();
}

TEST(CommandLine, AnythingElsePrintsTheUsageAndFails)
{
    // Each refused line is paired with the text stderr must begin with; the last one is
    // "-platform" left without its value.
    const std::vector<std::pair<QStringList, QString>> refused = {
        {{"tesmaryn", "--no-such-option"}, "tesmaryn: неизвестный параметр «--no-such-option»"},
        {{"tesmaryn", "-x"}, "tesmaryn: неизвестный параметр «-x»"},
        {{"tesmaryn", "-platform", "offscreen", "--colour=red"}, "tesmaryn: неизвестный параметр «--colour=red»"},
        {{"tesmaryn", "patient.txt"}, "tesmaryn: лишний аргумент «patient.txt»"},
        {{"tesmaryn", "-platform"}, "tesmaryn: неверно заданы параметры"},
    };
    for (const auto &[arguments, first] : refused) {
        const auto answer = answerCommandLine(arguments);
        ASSERT_TRUE(answer) << arguments.join(' ').toStdString();
        // Refusals exit with 2, print nothing on stdout and follow the error with the usage on
        // stderr.
        EXPECT_EQ(answer->exitCode, 2);
        EXPECT_EQ(answer->out, "");
        EXPECT_TRUE(answer->err.startsWith(first)) << answer->err.toStdString();
        EXPECT_TRUE(answer->err.contains("Использование: tesmaryn [параметры]"));
    }
}

// ---- icon, id, placement ---------------------------------------------------

class Desktop : public ::testing::Test {
protected:
    void SetUp() override { setUpDesktop(); }

    // The window with its frame stands centred on its screen's free area;
    // one larger than the area keeps its left or top edge on it.
    static void expectCentred(const QWidget *w)
    {
        // The available geometry leaves out the desktop's panels, and frameGeometry includes the
        // window frame. A 2000-wide window on a 1920-wide area must keep its left edge at the
        // area's left; the tolerance of 1 absorbs the half pixel of an odd difference.
        const QRect area = w->screen()->availableGeometry();
        const QRect at = w->frameGeometry();
        const std::string name = w->objectName().toStdString();
        if (at.width() <= area.width())
            EXPECT_NEAR(at.center().x(), area.center().x(), 1) << name;
        else
            EXPECT_EQ(at.left(), area.left()) << name;
        if (at.height() <= area.height())
            EXPECT_NEAR(at.center().y(), area.center().y(), 1) << name;
        else
            EXPECT_EQ(at.top(), area.top()) << name;
    }
};

TEST_F(Desktop, ApplicationIdAndIconOnEveryWindow)
{
    // The desktop file name must be the application id on every run.
    EXPECT_EQ(QGuiApplication::desktopFileName(), QString(kAppId));
    std::vector<QWidget *> windows = builtWindows();
    // The splash is built here and added to the built windows so that it is checked as well; the
    // unique_ptr owns it for the test.
    const std::unique_ptr<QLabel> splash = makeSplash();
    windows.push_back(splash.get());
    for (const QWidget *w : windows) {
        const QIcon icon = w->windowIcon();
        // An equal cache key means each window carries the application's own icon.
        EXPECT_EQ(icon.cacheKey(), QApplication::windowIcon().cacheKey()) << w->objectName().toStdString();
        for (int size : {16, 48, 256}) {
            // Each size must be provided as such, not only scaled from another. At 48, for
            // example, the samples are (24,12) for white and (12,12) for the blue channel.
            EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
            // The 16-point picture is the blue tile with the white cross.
            const QImage picture = icon.pixmap(QSize(size, size)).toImage();
            EXPECT_EQ(picture.size(), QSize(size, size));
            EXPECT_EQ(picture.pixelColor(size / 2, size / 4), QColor(Qt::white)) << size;
            EXPECT_EQ(picture.pixelColor(size / 4, size / 4).blue(), 0xc8) << size;
        }
    }
}

TEST_F(Desktop, EveryWindowOpensCentred)
{
    const std::unique_ptr<QLabel> splash = makeSplash();
    std::vector<QWidget *> windows = builtWindows();
    windows.push_back(splash.get());
    for (QWidget *w : windows) {
        // Moving to the corner first means a window already centred cannot pass by chance.
        w->move(0, 0); // wherever it was, showing places it
        w->show();
        // Waiting for exposure lets the window manager add the frame before the geometry is read.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        expectCentred(w);
        w->hide();
    }
}

TEST_F(Desktop, ScreenOpenedFromTheMenuIsCentred)
{
    TForm1 *menu = screens().form1.get();
    menu->show();
    QDialog *about = screens().form(Screen::about);
    QRect seen;
    // The check is queued on the event loop that opening the screen runs; accept() ends that loop
    // so that press returns. If the screen opened without a loop of its own, seen would stay null
    // and the check below fails.
    QTimer::singleShot(0, about, [about, &seen] {
        seen = about->geometry();
        expectCentred(about);
        about->accept();
    });
    press(menu, names::menu::about);
    EXPECT_FALSE(seen.isNull());
    menu->hide();
}

// ---- screen reader names ---------------------------------------------------

bool isInput(const QWidget *w)
{
    // The editor inside a combo box or spin box is not counted separately; otherwise only combo
    // boxes, line edits, check boxes, radio buttons, list widgets and spin boxes are inputs.
    const QWidget *parent = w->parentWidget();
    if (qobject_cast<const QComboBox *>(parent) || qobject_cast<const QAbstractSpinBox *>(parent))
        return false; // the editor inside a selector is part of it
    return qobject_cast<const QComboBox *>(w) || qobject_cast<const QLineEdit *>(w) ||
           qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w) ||
           qobject_cast<const QListWidget *>(w) || qobject_cast<const QAbstractSpinBox *>(w);
}

TEST(ScreenReader, EveryInputOfEveryScreenHasAName)
{
    // The count guards against a scan that finds no inputs and so passes on nothing.
    int inputs = 0;
    for (QWidget *window : builtWindows())
        for (const QWidget *w : window->findChildren<QWidget *>())
            if (isInput(w)) {
                ++inputs;
                // Trimming means a name of blanks counts as missing.
                EXPECT_FALSE(w->accessibleName().trimmed().isEmpty()) << nameOf(w);
            }
    EXPECT_GT(inputs, 0);
}

TEST(ScreenReader, NamesAreWhatTheUserSeesBesideTheInput)
{
    struct Case {
        Screen screen;
        QString control;
        const char *name;
    };
    // The trailing note of each case gives the rule that names it. The buddy label keeps its
    // backslashes in the spoken name, while a copied result writes units with "/".
    const Case cases[] = {
        {Screen::nervous, nervous::names::csfColour, "Цвет и прозрачность:"},               // its prompt
        {Screen::scales, scales::names::sofa::glasgow, "Оценка сознания по шкале Глазго:"}, // blank prompt: its group
        {Screen::calculators, calculators::names::weight, "Вес:"},                          // the caption to its left
        {Screen::calculators, calculators::names::redCells,
         "Эритроциты (без множителя)"},                                      // read without the trailing space
        {Screen::calculators, calculators::names::sex + "Item1", "Женский"}, // its own text
        {Screen::calculators, calculators::names::mcgKgMinRate,
         "Скорость инфузии в мкг\\кг\\мин:"}, // the label it is buddy of
    };
    for (const Case &c : cases) {
        const auto *w = find<QWidget>(screens().form(c.screen), c.control);
        ASSERT_NE(w, nullptr);
        // fromUtf8 because the expected names are stored as UTF-8 C strings.
        EXPECT_EQ(w->accessibleName(), QString::fromUtf8(c.name)) << nameOf(w);
    }
}

TEST(ScreenReader, NameRules)
{
    // Every widget below is parented through the layouts to root, which frees them at the end of
    // the test.
    QWidget root;
    auto *grid = new QGridLayout(&root);
    const auto label = [grid](const char *text, int row, int column) {
        auto *l = new QLabel(QString::fromUtf8(text));
        grid->addWidget(l, row, column);
        return l;
    };
    const auto edit = [grid](int row, int column) {
        auto *e = new QLineEdit;
        grid->addWidget(e, row, column);
        return e;
    };
    auto *group = new QGroupBox("Давление:");
    auto *inGroup = new QVBoxLayout(group);
    auto *blank = new QComboBox;
    blank->setEditable(true);
    auto *prompted = new QComboBox;
    prompted->setEditable(true);
    // Leading and doubled spaces in the prompt are collapsed in the name, as the expectation below
    // shows, and the combo box and its line edit get the same name.
    prompted->setEditText("  Цвет  ликвора:");
    auto *groupEdit = new QLineEdit;
    inGroup->addWidget(blank);
    inGroup->addWidget(prompted);
    inGroup->addWidget(groupEdit);
    grid->addWidget(group, 0, 0, 1, 3);

    label("Вес, кг:", 1, 0);
    QLineEdit *weight = edit(1, 1);
    label("Рост:", 2, 0);
    QLineEdit *height = edit(3, 0); // under its caption
    // The mnemonic "&" is dropped from the name, and the buddy link wins over the "мм" label that
    // stands nearer.
    QLabel *pulse = label("&Пульс:", 4, 0);
    label("мм", 4, 1);
    QLineEdit *pulseEdit = edit(4, 2);
    pulse->setBuddy(pulseEdit);
    label("Возраст:", 5, 0);
    edit(5, 1);
    // Because another field lies between this one and "Возраст:", it gets no name at all.
    QLineEdit *second = edit(5, 2); // another field stands between it and the caption
    auto *check = new QCheckBox("&Курит");
    grid->addWidget(check, 6, 0);
    QLineEdit *named = edit(6, 1);
    // A name set beforehand must survive nameInputs.
    named->setAccessibleName("Своё имя");

    // Names are given in one pass, after the whole tree is built.
    nameInputs(&root);
    EXPECT_EQ(blank->accessibleName(), "Давление:");
    EXPECT_EQ(prompted->accessibleName(), "Цвет ликвора:");
    EXPECT_EQ(prompted->lineEdit()->accessibleName(), "Цвет ликвора:");
    EXPECT_EQ(groupEdit->accessibleName(), "Давление:");
    EXPECT_EQ(weight->accessibleName(), "Вес, кг:");
    EXPECT_EQ(height->accessibleName(), "Рост:");
    EXPECT_EQ(pulseEdit->accessibleName(), "Пульс:");
    EXPECT_EQ(second->accessibleName(), "");
    EXPECT_EQ(check->accessibleName(), "Курит");
    EXPECT_EQ(named->accessibleName(), "Своё имя");
}

} // namespace
} // namespace tes::test
