#pragma once
// The calculators screen as a clinician drives it: fields typed, a sex
// chosen, "Расчет" pressed, results and icon pictures read back. Each test
// starts from "Очистить!" with the Russian separator, unless it pins another.

#include "framework/widgets/calcrun_widgets.h"
#include "screens/calculators/calc_names.h"
#include "screens/calculators/calculators_screen.h"
#include "tests/ui/ui_fixture.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <utility>
#include <vector>

namespace tes::test {

namespace calcnames = calculators::names;

class CalculatorsScreen {
public:
    enum class Sex { None, Male, Female };

    CalculatorsScreen()
    {
        form->show();
        press(form, calcnames::clear);
    }

    // Types over a field's text by keys, as the user does.
    void type(const QString &field, const QString &text)
    {
        showPageOf(form, field);
        tes::test::type(form, field, text);
        typed_.emplace_back(field, text);
    }
    void typeAll(const std::vector<std::pair<QString, QString>> &values)
    {
        for (const auto &[field, text] : values)
            type(field, text);
    }
    void chooseSex(Sex sex)
    {
        if (sex == Sex::None) {
            // A chosen sex is cleared only by "Очистить!": the user then
            // types the fields anew.
            const auto typed = typed_;
            press(form, calcnames::clear);
            typeAll(typed);
            return;
        }
        press(form, calcnames::sex + (sex == Sex::Male ? "Item0" : "Item1"));
    }
    // A choice, on the page that holds the selector.
    void choose(QObject *root, const QString &selector, int position)
    {
        showPageOf(form, selector);
        tes::test::choose(root, selector, position);
    }
    // A press; "Очистить!" empties every field typed so far.
    void press(QObject *root, const QString &button)
    {
        showPageOf(form, button);
        tes::test::press(root, button);
        if (button == calcnames::clear)
            typed_.clear();
    }
    void calculate() { press(form, calcnames::calculate); }
    QString text(const QString &label) const { return textOf(form, label); }

    // The palette image whose picture the icon shows, "" when it shows none.
    QString pictureOf(const QString &icon) const
    {
        auto *box = find<ImageBox>(form, icon);
        if (!box || !box->hasPicture())
            return {};
        const QImage shown = box->pixmap().toImage();
        for (const QString &name : {calcnames::normalPicture, calcnames::abovePicture, calcnames::belowPicture,
                                    calcnames::borderlinePicture, calcnames::infoPicture}) {
            if (find<ImageBox>(form, name)->pixmap().toImage() == shown)
                return name;
        }
        return "?";
    }
    QString hintOf(const QString &control) const { return find<QWidget>(form, control)->toolTip(); }
    // The page the blood-and-urine group shows.
    QWidget *currentInnerPage() const { return find<QTabWidget>(form, calcnames::bloodAndUrinePages)->currentWidget(); }

    TForm12 *form = &screens().calculators();
    MessageCatcher catcher;

private:
    std::vector<std::pair<QString, QString>> typed_;
};

// A result label and the text it shows.
struct Shown {
    QString label;
    const char *text;
};

// A result icon and the palette image whose picture it shows ("" none).
struct Pictured {
    QString icon;
    QString picture;
};

// The screen with a comma and with a point as the regional separator. Number
// texts of the tables are written with a comma; `num` puts the separator of
// the case in its place.
class CalculatorsEitherSeparator : public BothSeparators, public CalculatorsScreen {
protected:
    void typeNum(const std::vector<std::pair<QString, QString>> &values)
    {
        for (const auto &[field, text] : values)
            type(field, num(text));
    }
    void expectShown(std::initializer_list<Shown> shown)
    {
        for (const Shown &s : shown)
            EXPECT_EQ(text(s.label), num(s.text)) << s.label.toStdString();
    }
    void expectPictures(std::initializer_list<Pictured> pictured)
    {
        for (const Pictured &p : pictured)
            EXPECT_EQ(pictureOf(p.icon), p.picture) << p.icon.toStdString();
    }
};

} // namespace tes::test
