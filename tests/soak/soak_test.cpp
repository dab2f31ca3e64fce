// The random-event soak: every screen built as start-up builds it, then a
// seeded sequence of random user actions across all of them. After every
// action the screen acted on (an action changes no other screen) is scanned:
// no "nan" or "inf" in any text the program wrote, every progress bar and
// percent value within 0..100, every message a non-empty text of its own.
//
// A failure prints the seed and the shortest list of steps found (a simple
// delta reduction) that still fails, as steps a person can repeat.
//
// TESMARYN_SOAK_ACTIONS: actions per seed; TESMARYN_SOAK_SEED: replay one seed.

#include "app/startup.h"
#include "app/main_menu.h"
#include "framework/widgets/errordisplay.h"
#include "framework/widgets/screendef.h"
#include "tests/common/screen_faults.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <set>

namespace tes::test {
namespace {

// The kinds of user action; next() draws one, apply() performs it and describe() words it, with
// one case for each kind.
enum class Kind { Open, Close, Tab, Press, Pick, Tick, Row, Type, Hover };

// One recorded step, naming its target by screen and object name rather than by pointer, so
// apply() can look the widget up again on the fresh screens replay() builds.
struct Action {
    Kind kind;
    Screen screen;
    QString target; // object name within the screen
    // Tab, item or row number counted from 0, or -1 for a Pick that clears the choice; describe()
    // prints it plus one.
    int index = 0;
    QString text = {};
};

// Words an action as a step a person can repeat, counting from 1: a Tab action with index 2 on
// tabs "pages" reads "click tab 3 of pages".
QString describe(const Action &a)
{
    const QString on = QString::fromLatin1(screenKey(a.screen));
    switch (a.kind) {
    case Kind::Open:
        return QStringLiteral("open %1").arg(on);
    case Kind::Close:
        return QStringLiteral("close %1").arg(on);
    case Kind::Tab:
        return QStringLiteral("%1: click tab %2 of %3").arg(on).arg(a.index + 1).arg(a.target);
    case Kind::Press:
        return QStringLiteral("%1: press %2").arg(on, a.target);
    case Kind::Pick:
        return a.index < 0 ? QStringLiteral("%1: put %2 back to no choice").arg(on, a.target)
                           : QStringLiteral("%1: pick item %2 of %3").arg(on).arg(a.index + 1).arg(a.target);
    case Kind::Tick:
        return QStringLiteral("%1: click %2").arg(on, a.target);
    case Kind::Row:
        return QStringLiteral("%1: click row %2 of %3").arg(on).arg(a.index + 1).arg(a.target);
    case Kind::Type:
        return QStringLiteral("%1: type \"%2\" into %3").arg(on, a.text, a.target);
    case Kind::Hover:
        return QStringLiteral("%1: move the mouse onto %2").arg(on, a.target);
    }
    return {};
}

// Typed one time in three instead of a plausible number: both separators, empty and blank text,
// letters, signs, exponent and hexadecimal notations, a space-grouped number, and numbers too
// large or too small for the usual types.
const QStringList kOddTexts = {"1,5",          "1.5",    "1e308", "99999999999", "-7",   "",      "abc", "Ёж",
                               "inf",          "nan",    "   ",   "0",           "-0,0", "1,",    ",5",  "2147483648",
                               "-99999999999", "1E-320", "0x1p3", "1 000",       "+3",   "12,5e3"};

// A number as a user would type it: a whole part 0..250 and, one time in four, the separator and
// one more digit; draws of 37, 0 and 123 give "37,3" under a comma.
QString plausibleNumber(std::mt19937 &rng, QChar sep)
{
    std::uniform_int_distribution<int> whole(0, 250);
    std::uniform_int_distribution<int> coin(0, 3);
    QString text = QString::number(whole(rng));
    if (coin(rng) == 0)
        text += sep + QString::number(whole(rng) % 10);
    return text;
}

// Named children of a screen that a user can act on (visible or not: a
// hidden page keeps its state, and switching tabs is itself an action).
template <class T> std::vector<T *> named(QWidget *root)
{
    // findChildren searches the whole tree; unnamed widgets and those named "qt_…", which Qt gives
    // its own inner widgets, are skipped, so each one kept can be found again by name in apply().
    std::vector<T *> out;
    for (T *w : root->findChildren<T *>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
            out.push_back(w);
    return out;
}

// Owns one set of screens, draws actions on them, performs them and checks the screen acted on.
// While it lives, the program's screen opener and error sink point into it, so the test ends one
// Soak before replay() makes the next.
class Soak {
public:
    explicit Soak(std::unique_ptr<Screens> s) : screens_(std::move(s))
    {
        screens_->buildAll();
        // next() draws uniformly from these ids, which needs at least one built screen.
        for (const auto &[id, form] : screens_->forms)
            numbers_.push_back(id);
        // A handler that opens another screen shows this set's form for it, so actions keep
        // landing on screens this object checks; the parent argument is ignored.
        setScreenOpener([this](Screen id, QWidget *) {
            if (QDialog *form = screens_->form(id))
                form->show();
        });
        // Messages gather here until fault() hands them to screenFault and empties the list.
        setErrorSink([this](const QString &message) { messages_ << message; });
    }
    ~Soak()
    {
        setErrorSink({});
        for (const auto &[id, form] : screens_->forms)
            form->hide();
    }

    // A random action on the state as it is now.
    Action next(std::mt19937 &rng)
    {
        std::uniform_int_distribution<std::size_t> pickScreen(0, numbers_.size() - 1);
        const Screen n = numbers_[pickScreen(rng)];
        QDialog *form = screens_->form(n);
        // k picks the kind by bands: 0-2 open, 3-4 close, 5-14 tab, 15-32 press, 33-54 pick, 55-64
        // tick, 65-67 row, 68-91 type, 92-99 hover. A band with no target falls to the next: k =
        // 10 on a screen with no tab widget reaches the press test, since 10 < 33.
        std::uniform_int_distribution<int> kind(0, 99);
        const int k = kind(rng);
        auto any = [&rng](const auto &v) {
            return v[std::uniform_int_distribution<std::size_t>(0, v.size() - 1)(rng)];
        };
        if (k < 3)
            return {Kind::Open, n, {}};
        if (k < 5)
            return {Kind::Close, n, {}};
        if (k < 15) {
            const auto tabs = named<QTabWidget>(form);
            if (!tabs.empty()) {
                QTabWidget *t = any(tabs);
                // max(0, …) keeps the range valid for a tab widget with no tabs; the 0 then drawn
                // is refused by apply(), since 0 >= count.
                return {Kind::Tab, n, t->objectName(),
                        std::uniform_int_distribution<int>(0, std::max(0, t->count() - 1))(rng)};
            }
        }
        if (k < 33) {
            std::vector<QPushButton *> buttons;
            // Only buttons a user could click now; apply() checks again, as a replay may reach
            // them in another state.
            for (QPushButton *b : named<QPushButton>(form))
                if (!b->isHidden() && b->isEnabled())
                    buttons.push_back(b);
            if (!buttons.empty())
                return {Kind::Press, n, any(buttons)->objectName()};
        }
        if (k < 55) {
            const auto combos = named<QComboBox>(form);
            if (!combos.empty()) {
                QComboBox *c = any(combos);
                // The range starts at -1, so putting a selector back to no choice is one of the
                // outcomes.
                return {Kind::Pick, n, c->objectName(), std::uniform_int_distribution<int>(-1, c->count() - 1)(rng)};
            }
        }
        if (k < 65) {
            std::vector<QAbstractButton *> boxes;
            for (QCheckBox *b : named<QCheckBox>(form))
                boxes.push_back(b);
            for (QRadioButton *b : named<QRadioButton>(form))
                boxes.push_back(b);
            if (!boxes.empty())
                return {Kind::Tick, n, any(boxes)->objectName()};
        }
        if (k < 68) {
            const auto lists = named<QListWidget>(form);
            if (!lists.empty()) {
                QListWidget *l = any(lists);
                if (l->count() > 0)
                    return {Kind::Row, n, l->objectName(), std::uniform_int_distribution<int>(0, l->count() - 1)(rng)};
            }
        }
        if (k < 92) {
            std::vector<QWidget *> fields;
            // Only fields a user can type in; an editable selector is recorded by its own name and
            // apply() types into its line edit.
            for (QLineEdit *e : named<QLineEdit>(form))
                if (!e->isReadOnly())
                    fields.push_back(e);
            for (QComboBox *c : named<QComboBox>(form))
                if (c->isEditable())
                    fields.push_back(c);
            if (!fields.empty()) {
                // Two draws in three give a plausible number in the current locale's separator,
                // the third one of kOddTexts.
                const bool plausible = std::uniform_int_distribution<int>(0, 2)(rng) > 0;
                const QString text = plausible ? plausibleNumber(rng, QLocale().decimalPoint().at(0)) : any(kOddTexts);
                return {Kind::Type, n, any(fields)->objectName(), 0, text};
            }
        }
        const auto labels = named<QLabel>(form);
        if (!labels.empty())
            return {Kind::Hover, n, any(labels)->objectName()};
        return {Kind::Open, n, {}};
    }

    // Performs an action; false when its target is gone or cannot be acted on.
    bool apply(const Action &a)
    {
        QDialog *form = screens_->form(a.screen);
        if (!form)
            return false;
        // The null pointer only carries the type T; findChild looks the name up through the whole
        // tree of the form.
        auto child = [&]<class T>(T *) { return form->findChild<T *>(a.target); };
        switch (a.kind) {
        case Kind::Open:
            form->show();
            return true;
        case Kind::Close:
            form->close();
            return true;
        case Kind::Tab: {
            auto *t = child(static_cast<QTabWidget *>(nullptr));
            // Recorded indexes are checked against the counts now, since replay() may reach a step
            // in another state than when it was drawn; a refused step is skipped.
            if (!t || a.index >= t->count())
                return false;
            t->setCurrentIndex(a.index);
            return true;
        }
        case Kind::Press: {
            auto *b = child(static_cast<QPushButton *>(nullptr));
            if (!b || b->isHidden() || !b->isEnabled())
                return false;
            b->click();
            return true;
        }
        case Kind::Pick: {
            auto *c = child(static_cast<QComboBox *>(nullptr));
            if (!c || !c->isEnabled() || a.index >= c->count())
                return false;
            c->setCurrentIndex(a.index);
            // setCurrentIndex alone does not emit activated, the signal of a user's pick, so it is
            // emitted here for real items only.
            if (a.index >= 0)
                emit c->activated(a.index);
            return true;
        }
        case Kind::Tick: {
            auto *b = child(static_cast<QAbstractButton *>(nullptr));
            if (!b || !b->isEnabled())
                return false;
            b->click();
            return true;
        }
        case Kind::Row: {
            auto *l = child(static_cast<QListWidget *>(nullptr));
            if (!l || !l->isEnabled() || a.index >= l->count())
                return false;
            QListWidgetItem *item = l->item(a.index);
            // Greyed rows, without ItemIsEnabled, are refused, as a user could not tick them.
            if (!(item->flags() & Qt::ItemIsEnabled))
                return false;
            item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            return true;
        }
        case Kind::Type: {
            QLineEdit *edit = child(static_cast<QLineEdit *>(nullptr));
            // A selector of that name wins: its line edit is used, which is null for a selector
            // that is not editable and so refused below.
            if (auto *c = child(static_cast<QComboBox *>(nullptr)))
                edit = c->lineEdit();
            if (!edit || !edit->isEnabled() || edit->isReadOnly())
                return false;
            edit->selectAll();
            edit->del();
            // One key event per character, carrying the character as its text with no key code, so
            // the field takes it as a keystroke.
            for (QChar ch : a.text)
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            emit edit->editingFinished();
            // The last text typed into each field is what screenFault is given, together with the
            // screen and its messages.
            typed_[edit] = edit->text();
            return true;
        }
        case Kind::Hover: {
            auto *l = child(static_cast<QLabel *>(nullptr));
            if (!l)
                return false;
            QTest::mouseMove(l, QPoint(1, 1));
            return true;
        }
        }
        return false;
    }

    // What is wrong on screen `n` now; empty when nothing is.
    QString fault(Screen n)
    {
        const QString found = screenFault(screens_->form(n), typed_, messages_);
        // Emptied so that each check sees only the messages of its own action.
        messages_.clear();
        return found;
    }

    std::size_t messages() const { return messages_.size(); }

private:
    std::unique_ptr<Screens> screens_;
    std::vector<Screen> numbers_;
    QStringList messages_;
    std::map<QLineEdit *, QString> typed_;
};

// Replays `actions` on fresh screens; the fault they end in, if any.
QString replay(const std::vector<Action> &actions)
{
    // Fresh screens make the result depend on these actions alone.
    Soak soak(buildScreens());
    // Steps refused now are skipped, as the test loop skips them; the first fault found ends the
    // replay.
    for (const Action &a : actions)
        if (soak.apply(a))
            if (QString f = soak.fault(a.screen); !f.isEmpty())
                return f;
    return {};
}

// A simple delta reduction: drop chunks while the fault stays.
std::vector<Action> reduce(std::vector<Action> actions)
{
    // Chunk sizes halve from half the list down to 1: ten actions are tried in chunks of 5, 2 and
    // 1.
    for (std::size_t chunk = actions.size() / 2; chunk >= 1; chunk /= 2) {
        // start moves on only when dropping the chunk loses the fault; after a drop, the next
        // actions slide into the same place and are tried there.
        for (std::size_t start = 0; start < actions.size();) {
            std::vector<Action> fewer(actions.begin(), actions.begin() + static_cast<std::ptrdiff_t>(start));
            const std::size_t end = std::min(actions.size(), start + chunk);
            fewer.insert(fewer.end(), actions.begin() + static_cast<std::ptrdiff_t>(end), actions.end());
            // Each trial replays from fresh screens; any fault, not only the one first seen, keeps
            // the drop.
            if (!replay(fewer).isEmpty())
                actions = std::move(fewer);
            else
                start += chunk;
        }
        if (chunk == 1)
            break;
    }
    return actions;
}

int envInt(const char *name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

struct SoakCase {
    unsigned seed;
    QLocale::Language language;
};

void PrintTo(const SoakCase &c, std::ostream *os) { *os << "seed " << c.seed; }

class RandomUse : public ::testing::TestWithParam<SoakCase> {
protected:
    // Puts back the Russian default main() sets, so later tests start from it.
    void TearDown() override { QLocale::setDefault(QLocale(QLocale::Russian)); }
};

TEST_P(RandomUse, EveryScreenStaysCalm)
{
    // A seed from the environment replaces every case's seed; the four cases then run it under
    // both separators.
    const unsigned seed = static_cast<unsigned>(envInt("TESMARYN_SOAK_SEED", static_cast<int>(GetParam().seed)));
    const int count = envInt("TESMARYN_SOAK_ACTIONS", TESMARYN_SOAK_DEFAULT_ACTIONS);
    // Set before the screens are built and before plausibleNumber reads the separator.
    QLocale::setDefault(QLocale(GetParam().language));
    std::mt19937 rng(seed);
    std::vector<Action> done;
    QString failure;
    std::map<Screen, int> perScreen;
    {
        Soak soak(buildScreens());
        for (int i = 0; i < count && failure.isEmpty(); ++i) {
            const Action a = soak.next(rng);
            // Refused actions are not recorded, so done holds only what a replay must repeat.
            if (!soak.apply(a))
                continue;
            done.push_back(a);
            ++perScreen[a.screen];
            failure = soak.fault(a.screen);
        }
    }
    if (failure.isEmpty()) {
        QStringList counts;
        for (const auto &[n, c] : perScreen)
            counts << QStringLiteral("%1 %2").arg(QString::fromLatin1(screenKey(n))).arg(c);
        // On success, one line with the seed, the number of applied actions and how many fell on
        // each screen.
        std::printf("seed %u: %zu actions (%s)\n", seed, done.size(), qPrintable(counts.join(", ")));
        return;
    }
    const std::vector<Action> steps = reduce(done);
    QStringList lines;
    for (std::size_t i = 0; i < steps.size(); ++i)
        lines << QStringLiteral("  %1. %2").arg(i + 1).arg(describe(steps[i]));
    // The separator is read from the default locale the case set; the last part is the fault the
    // reduced steps end in, which may differ from the first, since reduce() keeps any fault.
    ADD_FAILURE() << "seed " << seed << " (" << (QLocale().decimalPoint() == "," ? "comma" : "point")
                  << "): " << failure.toStdString() << "\nshortest steps found:\n"
                  << lines.join('\n').toStdString() << "\nthen: " << replay(steps).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUse,
                         ::testing::Values(SoakCase{1, QLocale::Russian}, SoakCase{2, QLocale::C},
                                           SoakCase{3, QLocale::Russian}, SoakCase{4, QLocale::C}),
                         [](const auto &info) {
                             return "seed" + std::to_string(info.param.seed) +
                                    (info.param.language == QLocale::Russian ? "_comma" : "_point");
                         });

} // namespace
} // namespace tes::test

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tes::initApplication();
    QLocale::setDefault(QLocale(QLocale::Russian));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
