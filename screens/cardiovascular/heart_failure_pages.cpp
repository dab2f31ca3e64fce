// The heart failure reference page: the New York classes shown in two memos
// (definition and terminology), and the classes of heart failure in
// myocardial infarction shown as frequency and mortality in two fields.

#include "framework/widgets/hoverlist.h"
#include "framework/widgets/hovertexts.h"
#include "framework/widgets/looks.h"
#include "framework/widgets/style.h"
#include "framework/widgets/textbox.h"
#include "screens/cardiovascular/cardiovascular_names.h"
#include "screens/cardiovascular/cardiovascular_pages.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tes::cardio {

namespace {

// The store: two lines per class, its definition then its terminology.
const QStringList kNyhaStore = {
    "  Больные с заболеванием сердца, но без ограничения физической активности.",
    "  Бессимптомная дисфункция левого желудочка.",
    "  Больные с заболеванием сердца, вызывающим небольшие ограничения физической активности.",
    "  Легкая сердечная недостаточность.",
    "  Больные с заболеванием сердца, вызывающим значительное ограничение физической активности.",
    "  Сердечная недостаточность средней степени тяжести.",
    "  Больные с заболеванием сердца, у которых выполнение минимальной физической нагрузки вызывает дискомфорт.",
    "  Тяжелая сердечная недостаточность.",
};
// Indices into the widget list handed to HoverList in buildNyha, which is {definition, terms}; a
// block's box picks the memo it fills, so these values must follow that order.
constexpr int kDefinitionBox = 0;
constexpr int kTermsBox = 1;

HoverListDef nyhaList()
{
    const QStringList captions = {"I     ", "II    ", "III   ", "IV   "};
    std::vector<HoverItem> items;
    // Each block takes exactly one store line, so a class never spills into the next class's
    // lines.
    for (int k = 0; k < 4; ++k)
        items.push_back({.name = names::nyhaClasses[k],
                         .caption = captions[k],
                         .hint = {},
                         .blocks = {{.box = kDefinitionBox, .first = 2 * k, .count = 1},
                                    {.box = kTermsBox, .first = 2 * k + 1, .count = 1}}});
    return {.storeName = names::nyhaStore,
            .store = kNyhaStore,
            .windows = {1, 1}, // each memo shows one line
            .items = std::move(items),
            .normal = colour::kBlue};
}

// Each class carries two texts, and HoverTexts writes them into the widgets in the order given in
// buildKillip, {frequency, mortality}: texts[0] is the frequency and texts[1] the mortality.
// Hovering class III puts 10% in the frequency field and 38% in the mortality field. The four
// frequencies add up to 33 + 38 + 10 + 19 = 100.
HoverTextsDef killipList()
{
    return {
        .items = {{.name = names::killipClasses[0],
                   .caption = "I. Клинических признаков СН нет. ",
                   .texts = {"     33%", "      6%"}},
                  {.name = names::killipClasses[1], .caption = "II. Умеренная СН.", .texts = {"     38%", "     17%"}},
                  {.name = names::killipClasses[2], .caption = "III. Отек легких.", .texts = {"     10%", "     38%"}},
                  {.name = names::killipClasses[3],
                   .caption = "IV. Кардиогенный шок.",
                   .texts = {"     19%", "     81%"}}},
        .normal = colour::kBlue};
}

// A heading label with the page-heading look; word wrap lets a long heading break over several
// lines rather than widen the page.
QLabel *title(const QString &name, const QString &text)
{
    QLabel *label = makeLabel(name, text);
    applyLook(label, Look::pageHeading);
    label->setWordWrap(true);
    return label;
}

// A framed group around one widget.
QGroupBox *around(const QString &name, const QString &caption, QWidget *content)
{
    QGroupBox *group = makeGroup(name, caption);
    (new QVBoxLayout(group))->addWidget(content);
    return group;
}

// The class labels stacked in their group.
void stack(QGroupBox *group, const std::vector<HoverLabel *> &labels)
{
    // The stretch after the labels keeps them packed at the top of the group when the group is
    // taller than they need.
    auto *layout = new QVBoxLayout(group);
    for (HoverLabel *label : labels) {
        applyLook(label, Look::classItem);
        layout->addWidget(label);
    }
    layout->addStretch();
}

// A bare field with no parent; it gets one only when around() places it in a group.
QLineEdit *valueField(const QString &name)
{
    auto *field = new QLineEdit;
    field->setObjectName(name);
    applyLook(field, Look::fieldOnNavy);
    return field;
}

// Creates the two memos before the HoverList because the list is built with them as its target
// boxes. The labels are stacked only after the list exists, since list->labels() supplies them.
// The class group takes one part of the row width and the two memo groups three parts.
void buildNyha(SectionScreen &screen, QVBoxLayout *page)
{
    page->addWidget(
        title(names::nyhaTitle, "Классификация сердечной недостаточности Нью-Йоркской ассоциации кардиологов:"));
    QGroupBox *classes = makeGroup(names::nyhaClassGroup, "Функциональный класс:");
    QPlainTextEdit *definition = makeTextBox(names::nyhaDefinition, {}, 1, true);
    QPlainTextEdit *terms = makeTextBox(names::nyhaTerms, {}, 1, true);
    auto *list = new HoverList(screen, classes, nyhaList(), {definition, terms});
    stack(classes, list->labels());
    // Registers the class group for clearing on mouse movement, so the memos do not keep the last
    // hovered class's text.
    list->clearOnMouseMove(classes);

    auto *row = new QHBoxLayout;
    row->addWidget(classes, 1);
    auto *boxes = new QVBoxLayout;
    boxes->addWidget(around(names::nyhaDefinitionGroup, "Определение:", definition));
    boxes->addWidget(around(names::nyhaTermsGroup, "Терминология:", terms));
    row->addLayout(boxes, 3);
    page->addLayout(row);
}

// Same wiring as buildNyha but with one-line fields instead of memos, all inside a styled frame.
// The class group takes three parts of the row and the fields one part; the stretch under the two
// fields keeps them at the top beside the taller label stack.
void buildKillip(SectionScreen &screen, QVBoxLayout *page)
{
    auto *panel = new QFrame;
    panel->setObjectName(names::killipPanel);
    panel->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(title(names::killipTitle, "Классификация сердечной недостаточности при инфаркте миокарда:"));

    QGroupBox *classes = makeGroup(names::killipClassGroup, "Степень сердечной недостаточности:");
    QLineEdit *frequency = valueField(names::frequency);
    QLineEdit *mortality = valueField(names::mortality);
    // The field order {frequency, mortality} decides which of each item's two texts goes into
    // which field.
    auto *list = new HoverTexts(screen, classes, killipList(), {frequency, mortality});
    stack(classes, list->labels());
    list->clearOnMouseMove(classes);

    auto *row = new QHBoxLayout;
    row->addWidget(classes, 3);
    auto *fields = new QVBoxLayout;
    fields->addWidget(around(names::frequencyGroup, "Частота:", frequency));
    fields->addWidget(around(names::mortalityGroup, "Смертность:", mortality));
    fields->addStretch();
    row->addLayout(fields, 1);
    layout->addLayout(row);
    page->addWidget(panel);
}

} // namespace

// Installs the page layout and fills it top to bottom: the New York classes first, then the framed
// infarction panel. The closing stretch keeps both sections at the top when the page is taller
// than their contents.
void buildHeartFailurePage(SectionScreen &screen, QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    buildNyha(screen, layout);
    buildKillip(screen, layout);
    layout->addStretch();
}

} // namespace tes::cardio
