/*
 * Builds the nervous system screen from a fixed table: four page groups, each filled with its
 * named tab pages, then one side button per group wired to a handler that shows that group. Pages
 * are collected by name while they are added, so the TabSheet3 page can be given its TallyPage
 * once every group exists. The csf() accessor dereferences the pointer set at the end of the
 * constructor.
 */
#include "screens/nervous/tform2.h"

#include "framework/widgets/tallypage.h"
#include "screens/nervous/nervous_data.h"

#include <QPushButton>
#include <QTabWidget>

namespace tes {

namespace {
// Object name and caption of one tab page.
struct PageName {
    const char *name;
    const char *caption;
};
// One side button and the page group it shows: the button's name and caption, the group's name,
// and its pages in tab order.
struct GroupLayout {
    const char *button;
    const char *buttonCaption;
    const char *group;
    std::vector<PageName> pages;
};

const std::vector<GroupLayout> &groupLayouts()
{
    // Built once on first use. The group order here is the order of groups_ and of the four click
    // handlers.
    static const std::vector<GroupLayout> layouts = {
        {"BitBtn1",
         "Диагностика",
         "PageControl1",
         {{"TabSheet1", "Определение уровня поражения спинного мозга"},
          {"TabSheet4", "Поражение периферической н.с."},
          {"TabSheet2", "Поражение спиного мозга на разных уровнях"},
          {"TabSheet3", "Исследование ликвора"}}},
        {"BitBtn2",
         "Сознание",
         "PageControl2",
         {{"TabSheet5", "7 градаций состояния сознания:"},
          {"TabSheet6", "Шкала ком Глазго:"},
          {"TabSheet7", "Критерии смерти мозга:"},
          {"TabSheet8", "Состояния зрачков:"},
          {"TabSheet9", "Признаки вклинения:"},
          {"TabSheet10", "Транстенториальное вклинение:"}}},
        {"BitBtn3",
         "Травма ЦНС",
         "PageControl3",
         {{"TabSheet11", "Ганноверский код политравм:"},
          {"TabSheet12", "Определение прогноза ЧМТ:"},
          {"TabSheet13", "Причины смерти с сочетанной ЧМТ:"},
          {"TabSheet16", "Сдавление головного мозга:"}}},
        {"BitBtn4",
         "ОНМК",
         "PageControl4",
         {{"TabSheet14", "Диагностика инсультов:"}, {"TabSheet15", "Диагностика характера мозгового инсульта:"}}},
    };
    return layouts;
}
} // namespace

TForm2::TForm2(QWidget *parent) : SectionScreen("Form2", "Нервная система:", QSize(1016, 700), true, parent)
{
    // Page widgets by object name, collected only for the constructor's own lookups.
    std::map<QString, QWidget *> pages;
    const auto &layouts = groupLayouts();
    for (std::size_t g = 0; g < layouts.size(); ++g) {
        const GroupLayout &gl = layouts[g];
        // groups_ has four slots, so the table may hold at most four groups.
        groups_[g] = addPageGroup(gl.group);
        for (const PageName &p : gl.pages)
            pages[p.name] = addPage(groups_[g], p.name, p.caption);
    }
    // Each side button shows its own group; connected to the named handlers.
    void (TForm2::*handlers[])() = {&TForm2::BitBtn1Click, &TForm2::BitBtn2Click, &TForm2::BitBtn3Click,
                                    &TForm2::BitBtn4Click};
    // handlers[g] pairs each button with the group at the same table index, so BitBtn1 shows
    // PageControl1.
    for (std::size_t g = 0; g < layouts.size(); ++g) {
        QPushButton *button = addSideButton(layouts[g].button, layouts[g].buttonCaption);
        connect(button, &QPushButton::clicked, this, handlers[g]);
    }

    // std::map::operator[] would insert a null widget for a name not in the table; TabSheet3 is in
    // the first group.
    csf_ = new TallyPage(*this, pages["TabSheet3"], nervous::csfPage());
}

// Each handler shows the group at its own table index.
void TForm2::BitBtn1Click() { showGroup(groups_[0]); }
void TForm2::BitBtn2Click() { showGroup(groups_[1]); }
void TForm2::BitBtn3Click() { showGroup(groups_[2]); }
void TForm2::BitBtn4Click() { showGroup(groups_[3]); }

} // namespace tes
