// The reference pages of the nervous system screen: the cord level lists,
// the hover lists of root compressions, cord lesion levels, grades of
// consciousness and pupils, and the brain-death criteria.

#include "framework/widgets/hoverlist.h"
#include "framework/widgets/looks.h"
#include "framework/widgets/screen.h"
#include "framework/widgets/style.h"
#include "framework/widgets/textbox.h"
#include "screens/nervous/nervous_data.h"
#include "screens/nervous/nervous_names.h"
#include "screens/nervous/reference_stores.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QVBoxLayout>

namespace tes::nervous {
namespace {

// Level of the intact cord: movements kept, then zones of pain sensation kept.
struct Numbered {
    // Object name given to the list's heading label.
    QString headingName;
    QString heading;
    // itemNames[i] names the label of items[i], so this list needs at least as many names as there
    // are items, because buildCordLevelPage indexes it by item position.
    QStringList itemNames;
    QStringList items;
};
// Built in array order: the nine movement levels first, then the fifteen pain-sensation zones,
// each under its own heading.
const Numbered kCordLevels[] = {
    {.headingName = names::movementLevelsHeading,
     .heading = "I.  Характер сохраненных движений и уровень неповрежденного спинного мозга:",
     .itemNames = names::movementLevels,
     .items = {"1.  Диафрагмальное дыхание - С3-С5", "2.  Сгибание в локтевом суставе - С5",
               "3.  Разгибание в лучезапястном суставе - С6", "4.  Разгибание в локтевом суставе - С6",
               "5.  Разведение пальцев - С8", "6.  Сгибание бедра - L2", "7.  Разгибание в коленном суставе - L3-L4",
               "8.  Тыльное сгибание стопы - L5-S1", "9.  Подошвенное сгибание стопы - S1-S2"}},
    {.headingName = names::sensoryLevelsHeading,
     .heading = "II.  Зоны сохранения болевой чувствительности и уровень неповрежденного спинного мозга:",
     .itemNames = names::sensoryLevels,
     .items = {"1.  Плечо - С3-С4", "2.  I палец кисти - С6", "3.  III палец кисти - С7", "4.  V палец кисти - С8",
               "5.  Соски - Т4", "6.  Мечевидный отросток - Т6", "7.  Уровень пупка - Т10",
               "8.  Подвздошные гребни - L1", "9.  Передняя поверхность бедер - L2",
               "10.  Передняя поверхность коленных суставов - L3", "11.  Передне-боковая поверхность голеней - L4",
               "12.  Промежуток между I и II пальцами стопы - L5", "13.  Другие зоны стопы, лодыжки - S1",
               "14.  Задняя поверхность голеней - S2", "15.  Область промежности, ануса - S3-S5"}},
};

// Root compressions: one block of `Memo4` per root into the 7-line window of `Memo3`.
HoverListDef peripheralList()
{
    return {.storeName = names::peripheralStore,
            .store = kPeripheralStore,
            .windows = {7},
            .items = {{.name = names::c5RootItem,
                       .caption = "1.  Компрессия корешка С5 (диск С4 - С5):",
                       .hint = {},
                       .blocks = {{0, 0, 5}}},
                      {.name = names::c6RootItem,
                       .caption = "2.  Компрессия корешка С6 (диск С5 - С6):",
                       .hint = {},
                       .blocks = {{0, 5, 5}}},
                      {.name = names::c7RootItem,
                       .caption = "3.  Компрессия корешка С7 (диск С6 - С7):",
                       .hint = {},
                       .blocks = {{0, 10, 4}}},
                      {.name = names::c8RootItem,
                       .caption = "4.  Компрессия корешка С8 (диск С7 - Т1):",
                       .hint = {},
                       .blocks = {{0, 14, 6}}},
                      {.name = names::t1RootItem,
                       .caption = "5.  Компрессия корешка Т1 (диск Т1 - Т2):",
                       .hint = {},
                       .blocks = {{0, 20, 4}}},
                      {.name = names::l3RootItem,
                       .caption = "6.  Компрессия корешка L3 (диск L2 - L3):",
                       .hint = {},
                       .blocks = {{0, 24, 6}}},
                      {.name = names::l4RootItem,
                       .caption = "7.  Компрессия корешка L4 (диск L3 - L4):",
                       .hint = {},
                       .blocks = {{0, 30, 6}}},
                      {.name = names::l5RootItem,
                       .caption = "8.  Компрессия корешка L5 (диск L4 - L5):",
                       .hint = {},
                       .blocks = {{0, 36, 7}}},
                      {.name = names::s1RootItem,
                       .caption = "9.  Компрессия корешка S1 (диск L5 - S1):",
                       .hint = {},
                       .blocks = {{0, 43, 6}}}},
            .normal = colour::kNavy};
}

// Cord lesions by level: entering an item also switches the screen's hints on.
HoverListDef spinalList()
{
    // The blocks run end to end like the root list: the last one, 25+3, ends at 28, the size noted
    // for kSpinalStore. Only the last item has no hint.
    return {
        .storeName = names::spinalStore,
        .store = kSpinalStore,
        .windows = {7},
        .items =
            {{.name = names::upperCervicalItem,
              .caption = "1.  Верхнешейный отдел:",
              .hint = "Сегменты С1-С4 на уровне 1-4  шейных позвонков! ",
              .blocks = {{0, 0, 7}}},
             {.name = names::cervicalEnlargementItem,
              .caption = "2.  Шейное утолщение:",
              .hint = "Сегменты С5-Т1 на уровне 5-7 шейных позвонков!",
              .blocks = {{0, 7, 6}}},
             {.name = names::thoracicItem, .caption = "3.  Грудной отдел:", .hint = "Т3-Т12!", .blocks = {{0, 13, 4}}},
             {.name = names::lumbarEnlargementItem,
              .caption = "4.  Поясничное утолщение:",
              .hint = "Сегменты L1-S2 на уровне 10-12 грудных и 1 поясничного позвонков!",
              .blocks = {{0, 17, 6}}},
             {.name = names::conusItem,
              .caption = "5.  Конус:",
              .hint = "Сегменты S3-S5 на уровне 1-2 поясничных позвонков!",
              .blocks = {{0, 23, 2}}},
             {.name = names::caudaEquinaItem, .caption = "6.  Конский хвост:", .hint = {}, .blocks = {{0, 25, 3}}}},
        .normal = colour::kNavy,
        .hintsOnEnter = true};
}

// Grades of consciousness: definition (box 0, 4 lines), leading signs (box 1,
// 2 lines) and characteristic (box 2, 9 lines). Stupefaction shares one
// definition, coma another.
enum ConsciousnessBox { definition, leadingSigns, characteristic };
HoverListDef consciousnessList()
{
    return {.storeName = names::consciousnessStore,
            .store = kConsciousnessStore,
            .windows = {4, 2, 9},
            .items = {{.name = names::clearConsciousItem,
                       .caption = "1.  Ясное:",
                       .hint = {},
                       .blocks = {{definition, 0, 1}, {leadingSigns, 1, 1}, {characteristic, 2, 4}}},
                      {.name = names::moderateStuporItem,
                       .caption = "2.  Оглушение умеренное:",
                       .hint = {},
                       .blocks = {{definition, 7, 3}, {leadingSigns, 10, 1}, {characteristic, 11, 6}}},
                      {.name = names::deepStuporItem,
                       .caption = "3.  Оглушение глубокое:",
                       .hint = {},
                       .blocks = {{definition, 7, 3}, {leadingSigns, 18, 1}, {characteristic, 19, 9}}},
                      {.name = names::soporItem,
                       .caption = "4.  Сопор:",
                       .hint = {},
                       .blocks = {{definition, 30, 4}, {leadingSigns, 34, 1}, {characteristic, 35, 9}}},
                      {.name = names::moderateComaItem,
                       .caption = "5.  Кома умеренная:",
                       .hint = {},
                       .blocks = {{definition, 45, 3}, {leadingSigns, 48, 2}, {characteristic, 50, 8}}},
                      {.name = names::deepComaItem,
                       .caption = "6.  Кома глубокая:",
                       .hint = {},
                       .blocks = {{definition, 45, 3}, {leadingSigns, 60, 1}, {characteristic, 61, 5}}},
                      {.name = names::terminalComaItem,
                       .caption = "7.  Кома запредельная:",
                       .hint = {},
                       .blocks = {{definition, 45, 3}, {leadingSigns, 67, 2}, {characteristic, 69, 4}}}},
            .normal = colour::kGreen};
}

// Pupils in coma: the causes of each finding into the 10-line window of `Memo10`.
HoverListDef pupilsList()
{
    return {
        .storeName = names::pupilsStore,
        .store = kPupilStore,
        .windows = {10},
        .items =
            {{.name = names::reactivePupilsItem,
              .caption = "ЗРАЧКИ, РЕАГИРУЮЩИЕ НА СВЕТ:",
              .hint = {},
              .blocks = {{0, 0, 2}}},
             {.name = names::unreactivePupilsItem,
              .caption = "ЗРАЧКИ, НЕ РЕАГИРУЮЩИЕ НА СВЕТ:",
              .hint = {},
              .blocks = {{0, 3, 1}}},
             {.name = names::narrowReactivePupilsItem,
              .caption = "ЗРАЧКИ, УЗКИЕ РЕАГИРУЮЩИЕ НА СВЕТ:",
              .hint = {},
              .blocks = {{0, 5, 2}}},
             {.name = names::pinpointPupilsItem,
              .caption = "ЗРАЧКИ УЗКИЕ (ТОЧЕЧНЫЕ, БУЛАВОЧНЫЕ):",
              .hint = {},
              .blocks = {{0, 8, 2}}},
             {.name = names::bilateralMiosisItem, .caption = "МИОЗ ДВУСТОРОННИЙ:", .hint = {}, .blocks = {{0, 11, 3}}},
             {.name = names::unilateralMiosisItem,
              .caption = "МИОЗ ОДНОСТОРОННИЙ:",
              .hint = {},
              .blocks = {{0, 15, 1}}},
             {.name = names::fixedMidsizePupilsItem,
              .caption = "ЗРАЧКИ ФИКСИРОВАННЫЕ, СРЕДНЕЙ ВЕЛИЧИНЫ:",
              .hint = {},
              .blocks = {{0, 17, 3}}},
             {.name = names::midsizeUnreactivePupilsItem,
              .caption = "ЗРАЧКИ СРЕДНИХ РАЗМЕРОВ (5-6 мм) НЕ РЕАГ. НА СВЕТ:",
              .hint = {},
              .blocks = {{0, 21, 2}}},
             {.name = names::bilateralMydriasisItem,
              .caption = "МИДРИАЗ ДВУСТОРОННИЙ ФИКСИРОВАННЫЙ:",
              .hint = {},
              .blocks = {{0, 24, 10}}},
             {.name = names::unilateralMydriasisItem,
              .caption = "МИДРИАЗ ОДНОСТОРОННИЙ:",
              .hint = {},
              .blocks = {{0, 35, 3}}}},
        .normal = colour::kMaroon};
}

// Label with an object name and text, styled by the given look.
QLabel *heading(const QString &name, const QString &text, Look look)
{
    QLabel *label = makeLabel(name, text);
    applyLook(label, look);
    return label;
}

// A text box with no initial text, named and styled. Its height is fixed only when lines is
// positive.
QPlainTextEdit *visibleBox(const QString &name, int lines, Look look, QWidget *parent)
{
    QPlainTextEdit *box = makeTextBox(name, {}, lines, true, parent);
    applyLook(box, look);
    if (lines > 0) // tall enough for its lines, no more
        box->setFixedHeight(lines * box->fontMetrics().lineSpacing() +
                            2 * (box->frameWidth() + static_cast<int>(box->document()->documentMargin())) + 2);
    return box;
}

// The group gets an empty object name and only a caption. The box is reparented into it, and the
// stretch below keeps the box at the top of the frame.
QGroupBox *framedBox(const QString &caption, QPlainTextEdit *box)
{
    QGroupBox *group = makeGroup(QString(), caption);
    box->setParent(group);
    auto *layout = new QVBoxLayout(group);
    layout->addWidget(box);
    layout->addStretch();
    return group;
}
} // namespace

// The screen argument is unused: the page is only static labels, headings and items in kCordLevels
// order, with 12 pixels after each list.
void buildCordLevelPage(SectionScreen &, QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    for (const Numbered &list : kCordLevels) {
        layout->addWidget(heading(list.headingName, list.heading, Look::levelHeading));
        // Loops over items, not itemNames, so extra names are ignored and too few names would
        // index past the end.
        for (int i = 0; i < list.items.size(); ++i) {
            QLabel *item = makeLabel(list.itemNames[i], list.items[i]);
            applyLook(item, Look::listItem);
            layout->addWidget(item);
        }
        layout->addSpacing(12);
    }
    layout->addStretch();
}

// Order on the page is heading, then the hover labels, left-aligned, then the description box
// under them.
void buildPeripheralPage(SectionScreen &screen, QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(heading(names::peripheralHeading,
                              "Компрессионные синдромы корешков спинномозговых нервов:", Look::listHeading));
    QPlainTextEdit *box = visibleBox(names::peripheralBox, 7, Look::descriptionOnGreen, page);
    // The list gets the box as its only target, which matches the single 7-line window in
    // peripheralList.
    auto *list = new HoverList(screen, page, peripheralList(), {box});
    for (HoverLabel *item : list->labels())
        layout->addWidget(item, 0, Qt::AlignLeft);
    layout->addWidget(box);
    layout->addStretch();
    list->clearOnMouseMove(page);
}

// Same build as the root page, but without a heading and with a sky-coloured box.
void buildSpinalLevelsPage(SectionScreen &screen, QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    QPlainTextEdit *box = visibleBox(names::spinalBox, 7, Look::descriptionOnSky, page);
    auto *list = new HoverList(screen, page, spinalList(), {box});
    for (HoverLabel *item : list->labels())
        layout->addWidget(item, 0, Qt::AlignLeft);
    layout->addWidget(box);
    layout->addStretch();
    list->clearOnMouseMove(page);
}

// The hover labels live in a named panel on the left. The three framed boxes stack on the right
// and take the extra width through the stretch factor 1 given to boxes.
void buildConsciousnessPage(SectionScreen &screen, QWidget *page)
{
    auto *layout = new QHBoxLayout(page);
    auto *panel = new QWidget(page);
    panel->setObjectName(names::consciousnessPanel);
    auto *items = new QVBoxLayout(panel);
    auto *boxes = new QVBoxLayout;
    // The boxes are created on the page and reparented into their frames by framedBox.
    QPlainTextEdit *definitionBox = visibleBox(names::definitionBox, 4, Look::descriptionOnWhite, page);
    QPlainTextEdit *signsBox = visibleBox(names::leadingSignsBox, 2, Look::descriptionOnWhite, page);
    QPlainTextEdit *characteristicBox = visibleBox(names::characteristicBox, 9, Look::descriptionOnWhite, page);
    boxes->addWidget(framedBox("Определение:", definitionBox));
    boxes->addWidget(framedBox("Ведущие признаки:", signsBox));
    // Only the characteristic frame stretches, so the definition and leading-signs frames keep
    // their fixed heights.
    boxes->addWidget(framedBox("Обобщенная клиническая характеристика:", characteristicBox), 1);
    // The box order here must follow ConsciousnessBox, because each block names its box by that
    // enum's value.
    auto *list = new HoverList(screen, panel, consciousnessList(), {definitionBox, signsBox, characteristicBox});
    for (HoverLabel *item : list->labels())
        items->addWidget(item);
    items->addStretch();
    layout->addWidget(panel);
    layout->addLayout(boxes, 1);
}

// A read-only reference text with no hover list, so the screen argument is unused.
void buildBrainDeathPage(SectionScreen &, QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    // Passing 0 lines leaves the height free, so the box fills the page and scrolls through all of
    // kBrainDeathLines.
    QPlainTextEdit *box = visibleBox(names::brainDeathBox, 0, Look::textOnNavy, page);
    box->setPlainText(kBrainDeathLines.join(u'\n'));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(box);
}

// The heading sits above a row that holds the framed item list on the left and the stretching
// "ПАТОЛОГИЯ" frame on the right.
void buildPupilsPage(SectionScreen &screen, QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(heading(names::pupilsHeading, "ОЦЕНКА СОСТОЯНИЯ ЗРАЧКОВ У БОЛЬНЫХ В КОМЕ:", Look::listHeading));
    auto *row = new QHBoxLayout;
    QGroupBox *itemsGroup = makeGroup(QString(), "СОСТОЯНИЕ ЗРАЧКОВ:");
    auto *items = new QVBoxLayout(itemsGroup);
    // The box is 12 lines tall, while pupilsList gives it a 10-line window.
    QPlainTextEdit *box = visibleBox(names::pupilsBox, 12, Look::readingOnWhite, page);
    auto *list = new HoverList(screen, itemsGroup, pupilsList(), {box});
    for (HoverLabel *item : list->labels())
        items->addWidget(item);
    items->addStretch();
    row->addWidget(itemsGroup);
    row->addWidget(framedBox("ПАТОЛОГИЯ:", box), 1);
    layout->addLayout(row, 1);
}

} // namespace tes::nervous
