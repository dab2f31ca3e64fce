// A declared arrangement puts every control where the tree says, once, with
// captions that name their fields.

#include "framework/widgets/arrange.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace tes::kit {
namespace {

struct Built {
    std::map<QString, QWidget *> controls;
    QWidget *add(QWidget *w, const QString &name)
    {
        w->setObjectName(name);
        controls[name] = w;
        return w;
    }
    PartOf partOf() const
    {
        return [this](const QString &name) {
            const auto at = controls.find(name);
            return at == controls.end() ? nullptr : at->second;
        };
    }
};

TEST(Arrange, PlacesEachControlInItsContainer)
{
    auto host = std::make_unique<QWidget>();
    Built built;
    built.add(new QLineEdit, "Edit1");
    built.add(new QLineEdit, "Edit2");
    built.add(new QLineEdit, "Edit3");
    built.add(new QPushButton, "BitBtn1");

    const Place tree = column({
        row({frame("GroupBox1", "Взрослые:", {form({field("Edit1", "Масса в кг:"), field("Edit2", "% ожога:")})}),
             tabs("PageControl1", {tabPage("TabSheet1", "Дети:", {part("Edit3")})})}),
        part("BitBtn1"),
    });
    const auto made = arrange(host.get(), tree, built.partOf());

    auto *group = host->findChild<QGroupBox *>("GroupBox1");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), "Взрослые:");
    EXPECT_TRUE(group->isAncestorOf(built.controls["Edit1"]));
    EXPECT_TRUE(group->isAncestorOf(built.controls["Edit2"]));
    EXPECT_FALSE(group->isAncestorOf(built.controls["Edit3"]));

    // Each field's caption is a label beside it that names it.
    auto *caption = host->findChild<QLabel *>("Edit2Caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "% ожога:");
    EXPECT_EQ(caption->buddy(), built.controls["Edit2"]);
    EXPECT_EQ(made.at("Edit2Caption"), caption);

    auto *tabControl = host->findChild<QTabWidget *>("PageControl1");
    ASSERT_NE(tabControl, nullptr);
    ASSERT_EQ(tabControl->count(), 1);
    EXPECT_EQ(tabControl->tabText(0), "Дети:");
    EXPECT_EQ(tabControl->widget(0)->objectName(), "TabSheet1");
    EXPECT_TRUE(tabControl->widget(0)->isAncestorOf(built.controls["Edit3"]));

    EXPECT_EQ(built.controls["BitBtn1"]->parentWidget(), host.get());
    EXPECT_EQ(partsOf(tree), (std::vector<QString>{"Edit1", "Edit2", "Edit3", "BitBtn1"}));
}

TEST(Arrange, ColumnsShareTheRoomByTheirStretch)
{
    auto host = std::make_unique<QWidget>();
    Built built;
    built.add(new QLineEdit, "Edit1");
    built.add(new QLineEdit, "Edit2");
    arrange(host.get(), row({part("Edit1", 1), part("Edit2", 3)}), built.partOf());
    host->resize(800, 100);
    host->show();
    EXPECT_GT(built.controls["Edit2"]->width(), 2 * built.controls["Edit1"]->width());
}

// A button aligned in its column keeps its own width; one not aligned takes
// the column's.
TEST(Arrange, AnAlignedPartKeepsItsOwnWidth)
{
    auto host = std::make_unique<QWidget>();
    Built built;
    built.add(new QPushButton("Считать"), "BitBtn1");
    built.add(new QPushButton("Расчет"), "BitBtn2");
    arrange(host.get(), column({aligned("BitBtn1", Qt::AlignHCenter), part("BitBtn2")}), built.partOf());
    host->resize(600, 200);
    host->show();
    QWidget *centred = built.controls["BitBtn1"];
    EXPECT_EQ(centred->width(), centred->sizeHint().width());
    EXPECT_NEAR(centred->geometry().center().x(), host->rect().center().x(), 2);
    EXPECT_GT(built.controls["BitBtn2"]->width(), 500);
}

// Cells of a grid where they say (the next free row of their column when they
// name none), labels the tree makes itself, and a made row of buttons placed
// as one part.
TEST(Arrange, GridCellsLabelsAndARowOfButtons)
{
    auto host = std::make_unique<QWidget>();
    Built built;
    for (const char *name : {"Edit1", "Edit2", "Edit3"})
        built.add(new QLineEdit, name);
    auto *buttons = new QHBoxLayout;
    auto *button = new QPushButton("Расчет");
    buttons->addWidget(button);
    const Place tree = column({
        grid({cell(label("Label1", "Рост:"), 0, 0), cell(part("Edit1"), 0, 1), cell(part("Edit2"), -1, 1),
              cell(atLeast(part("Edit3"), 300), 2, 0, 1, 2)}),
        part("buttons"),
    });
    const auto made = arrange(host.get(), tree, built.partOf(),
                              [&](const QString &name) { return name == "buttons" ? buttons : nullptr; });
    host->resize(600, 300);
    host->show();

    const auto place = [&](QWidget *w) { return QRect(w->mapTo(host.get(), QPoint()), w->size()); };
    auto *caption = host->findChild<QLabel *>("Label1");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "Рост:");
    EXPECT_EQ(made.at("Label1"), caption);
    const QRect edit1 = place(built.controls["Edit1"]), edit2 = place(built.controls["Edit2"]),
                edit3 = place(built.controls["Edit3"]);
    EXPECT_LT(place(caption).right(), edit1.left());
    EXPECT_GT(edit2.top(), edit1.bottom()) << "the next free row of its column";
    EXPECT_EQ(edit2.left(), edit1.left());
    EXPECT_GT(edit3.top(), edit2.bottom());
    EXPECT_GE(edit3.width(), 300);
    EXPECT_GT(place(button).top(), edit3.bottom());
    EXPECT_EQ(button->parentWidget(), host.get());
}

// A gap keeps room of its size between the parts around it: a row of its own
// in a grid (the next free row of its column, as any cell) or a table, room
// in a column.
TEST(Arrange, AGapKeepsRoomBetweenItsNeighbours)
{
    // The room between two fields stacked by `stack`, with or without a gap.
    const auto room = [](const std::function<Place(std::vector<Place>)> &stack, bool withGap) {
        auto host = std::make_unique<QWidget>();
        Built built;
        built.add(new QLineEdit, "Edit1");
        built.add(new QLineEdit, "Edit2");
        std::vector<Place> parts{part("Edit1")};
        if (withGap)
            parts.push_back(gap(20));
        parts.push_back(part("Edit2"));
        arrange(host.get(), column({stack(std::move(parts)), stretch()}), built.partOf());
        host->resize(300, 400);
        host->show();
        return built.controls["Edit2"]->y() - built.controls["Edit1"]->geometry().bottom();
    };
    const std::pair<const char *, std::function<Place(std::vector<Place>)>> stacks[] = {
        {"grid", [](std::vector<Place> parts) { return grid(std::move(parts)); }},
        {"table", [](std::vector<Place> parts) { return table(std::move(parts)); }},
        {"column", [](std::vector<Place> parts) { return column(std::move(parts)); }},
    };
    for (const auto &[name, stack] : stacks) {
        SCOPED_TRACE(name);
        EXPECT_GE(room(stack, true), room(stack, false) + 20);
    }
    EXPECT_EQ(room(stacks[2].second, true), room(stacks[2].second, false) + 20);
}

} // namespace
} // namespace tes::kit
