/*
 * Builds the calculators dialog. It makes two outer tab pages, with four inner pages inside the
 * first, and fills them: the input page, the three result pages, the hidden picture palette and
 * the infusion rate page. It then binds the calculation run, the reset, the result hints and the
 * copy text through one `WidgetSurface`, which is made only after every page's widgets exist and
 * after `palette_` has been filled. "Расчет" brings up the general page and runs the calculation;
 * "Очистить!" resets the surface; each activation re-applies the hint look and hint texts. The
 * copy text, the finder entries (`calculatorsPlaces`) and the help pages (`calculatorsHelp`) are
 * built from the same frame definitions and page caption tables as the widgets, so their names and
 * captions match the screen.
 */
#include "screens/calculators/calculators_screen.h"
#include "screens/screen_factories.h"

#include "framework/core/numbers.h"
#include "framework/widgets/calcclick.h"
#include "framework/widgets/calcpanels.h"
#include "framework/widgets/calcrun_widgets.h"
#include "framework/widgets/copyresult.h"
#include "framework/widgets/errordisplay.h"
#include "framework/widgets/looks.h"
#include "framework/widgets/reaction.h"
#include "framework/widgets/selector.h"
#include "framework/widgets/style.h"
#include "screens/calculators/calc_data.h"
#include "screens/calculators/calculators_help.h"
#include "screens/calculators/infusion_rates.h"
#include "screens/calculators/rules/infusion_rates.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

namespace tes {

using calculators::InputField;
using calculators::InputFrame;
namespace names = calculators::names;

namespace {

// Ten seconds. `FormActivate` sets this for the whole application.
constexpr int kHintTimeMs = 10000;

// The palette's images; a result icon copies its picture from one of them.
struct PaletteImage {
    QString name;
    calc::Picture picture;
    bool visible;
};
// Two entries share `Picture::Blank`. `buildPalette` keeps only the first image of each picture,
// so the hidden `blankPicture` serves the run. `emptyPicture` is still made, and it is the one
// image shown.
const PaletteImage kPalette[] = {
    {names::normalPicture, calc::Picture::Normal, false}, {names::abovePicture, calc::Picture::Above, false},
    {names::belowPicture, calc::Picture::Below, false},   {names::borderlinePicture, calc::Picture::Borderline, false},
    {names::infoPicture, calc::Picture::Info, false},     {names::blankPicture, calc::Picture::Blank, false},
    {names::emptyPicture, calc::Picture::Blank, true},
};

// Ten vertices, 36° apart, with the radius alternating between `outer` and `inner`. It starts at
// −90°, so the first point is straight up. For centre (8, 8.5) and outer 7.8, the top point is at
// y = 0.7, and the two lower tips are at y ≈ 8.5 + 7.8·sin 54° ≈ 14.8, inside the 16-pixel square.
QPolygonF star(QPointF centre, double outer, double inner)
{
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 == 0 ? outer : inner;
        points << QPointF(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
    }
    return points;
}

// The 16 × 16 pictures: green star, red triangles up and down, crimson star,
// blue circle with a white i; the blank pictures are empty.
QPixmap drawPicture(calc::Picture picture)
{
    // Blank and Keep return a null pixmap. Their cases in the switch below are never reached and
    // only keep the switch complete.
    if (picture == calc::Picture::Blank || picture == calc::Picture::Keep)
        return {};
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    switch (picture) {
    case calc::Picture::Normal:
        painter.setBrush(colour::kStarGreen);
        painter.drawPolygon(star({8, 8.5}, 7.8, 3.2));
        break;
    case calc::Picture::Borderline:
        painter.setBrush(colour::kCrimson);
        painter.drawPolygon(star({8, 8.5}, 7.8, 3.2));
        break;
    case calc::Picture::Above:
        painter.setBrush(colour::kRed);
        // Apex at the top for "above"; the triangle at 195 has its apex at the bottom for "below".
        painter.drawPolygon(QPolygonF({QPointF(8, 1), QPointF(15, 14), QPointF(1, 14)}));
        break;
    case calc::Picture::Below:
        painter.setBrush(colour::kRed);
        painter.drawPolygon(QPolygonF({QPointF(1, 2), QPointF(15, 2), QPointF(8, 15)}));
        break;
    case calc::Picture::Info:
        painter.setBrush(colour::kBlue);
        // A white dot and a bar drawn over the blue disc form the "i".
        painter.drawEllipse(QRectF(0.5, 0.5, 15, 15));
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(6.8, 2.8, 2.4, 2.4));
        painter.drawRect(QRectF(6.9, 6.5, 2.2, 6.5));
        break;
    case calc::Picture::Keep:
    case calc::Picture::Blank:
        break;
    }
    return pixmap;
}

QLineEdit *makeInput(const QString &name)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setFixedWidth(56);
    applyLook(edit, Look::inputOnNavy);
    return edit;
}

// The screen's caption and its tab pages: the outer group's two pages, and
// the four pages of the blood and urine calculations within the first.
const char *const kCaption = "Калькуляторы:";
struct PageCaption {
    QString name;
    const char *caption;
};
const PageCaption kOuterPages[] = {{names::bloodAndUrinePage, "Расчеты крови и мочи + антропометрические:"},
                                   {names::infusionRatesPage, "Расчет инфузии:"}};
const PageCaption kInnerPages[] = {{names::inputPage, "Исходные данные:"},
                                   {names::generalPage, "Общие + ОАК + БХ:"},
                                   {names::bloodVolumePage, "ОЦК и белковый обмен:"},
                                   {names::urinePage, "Моча:"}};

} // namespace

TForm12::TForm12(QWidget *parent) : SectionScreen(names::screen, kCaption, QSize(1016, 717), false, parent)
{
    setHintsOn(); // every control's hint shows from the start

    QTabWidget *pageControl1 = addPageGroup(names::pages);
    QWidget *tabSheet1 = addPage(pageControl1, kOuterPages[0].name, kOuterPages[0].caption);
    QWidget *tabSheet2 = addPage(pageControl1, kOuterPages[1].name, kOuterPages[1].caption);

    auto *inner = new QVBoxLayout(tabSheet1);
    inner->setContentsMargins(2, 2, 2, 2);
    // Kept as a member because `BitBtn1Click` switches this tab group to the general page.
    pageControl2_ = new QTabWidget(tabSheet1);
    pageControl2_->setObjectName(names::bloodAndUrinePages);
    inner->addWidget(pageControl2_);
    QWidget *tabSheet3 = addPage(pageControl2_, kInnerPages[0].name, kInnerPages[0].caption);
    // Kept as a member because it is both the page that `BitBtn1Click` shows and the parent of the
    // palette images.
    tabSheet4_ = addPage(pageControl2_, kInnerPages[1].name, kInnerPages[1].caption);
    QWidget *tabSheet5 = addPage(pageControl2_, kInnerPages[2].name, kInnerPages[2].caption);
    QWidget *tabSheet6 = addPage(pageControl2_, kInnerPages[3].name, kInnerPages[3].caption);

    buildInputPage(tabSheet3);
    // The palette images sit on the general page outside any layout, so building them before the
    // page's layout does not affect its placement.
    buildPalette(tabSheet4_);
    buildGeneralPage(tabSheet4_);
    buildBloodVolumePage(tabSheet5);
    buildUrinePage(tabSheet6);
    calculators::buildInfusionRatesPage(*this, tabSheet2);

    installClickToEmpty(this, calculators::clickToEmpty());

    // The run, reset and hint definitions are fetched once here and kept for every later click and
    // activation.
    run_ = calculators::calculationRun();
    reset_ = calculators::screenReset();
    hints_ = calculators::resultHints();
    surface_ = std::make_unique<WidgetSurface>(this, palette_);
    surface_->bindChoice(names::sex, [this] { return static_cast<int>(sex()); });
    bindReaction(this, calculators::blisterTest());
    declareCopy(tabSheet1, [this] { return copyItems(); });

    // Both tab groups open on their first page: the outer blood-and-urine page and its input page.
    pageControl1->setCurrentIndex(0);
    pageControl2_->setCurrentIndex(0);
}

TForm12::~TForm12() = default;

void TForm12::buildInputPage(QWidget *page)
{
    // A frame's fields in columns of caption and field; `firstRows` leaves
    // room above a column's fields.
    const QString hint = calculators::inputHint();
    const auto addFrame = [this, &hint](const InputFrame &frame, std::vector<int> firstRows = {}) {
        QGroupBox *box = makeGroup(frame.name, frame.caption);
        auto *grid = new QGridLayout(box);
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(3);
        for (std::size_t c = 0; c < frame.columns.size(); ++c) {
            const int col = static_cast<int>(c) * 2;
            int row = c < firstRows.size() ? firstRows[c] : 0;
            for (const InputField &field : frame.columns[c]) {
                QLineEdit *edit = makeInput(field.edit);
                // Fields listed in `kFieldsWithoutHint` get no input hint. All others share the
                // one hint text.
                if (!calculators::kFieldsWithoutHint.contains(field.edit))
                    addHint(edit, hint);
                grid->addWidget(makeCaptionFor(field.edit, field.caption, true), row, col);
                grid->addWidget(edit, row, col + 1);
                ++row;
            }
        }
        return std::pair{box, grid};
    };

    auto *layout = new QGridLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);

    // "Общие данные и анализы:" with the sex choice above the blood values.
    auto [general, generalGrid] = addFrame(calculators::generalDataFrame(), {0, 2});
    QGroupBox *radioGroup = makeGroup(names::sex, calculators::kSexCaption);
    auto *radioLayout = new QHBoxLayout(radioGroup);
    sexChoice_ = new QButtonGroup(this);
    // Each radio button's id is its index in `kSexItems`. `sex()` reads id 0 as male and id 1 as
    // female.
    for (int i = 0; i < calculators::kSexItems.size(); ++i) {
        auto *item = new QRadioButton(calculators::kSexItems[i], radioGroup);
        item->setObjectName(names::sex + QStringLiteral("Item%1").arg(i));
        sexChoice_->addButton(item, i);
        radioLayout->addWidget(item);
    }
    generalGrid->addWidget(radioGroup, 0, 2, 2, 2);
    layout->addWidget(general, 0, 0);

    layout->addWidget(addFrame(calculators::bloodCountFrame()).first, 0, 1);

    const InputFrame chemistry = calculators::chemistryFrame();
    auto [chemistryBox, chemistryGrid] = addFrame(chemistry);
    // The chemistry frame's inner frames go into its last column pair, just below that column's
    // own fields. They span down to the height of the first column, with at least one row. For
    // example, with 8 fields in the first column and 5 in the last, an inner frame sits at row 5
    // and spans 3 rows.
    const int lastCol = static_cast<int>(chemistry.columns.size() - 1) * 2;
    const int innerRow = static_cast<int>(chemistry.columns.back().size());
    const int rows = static_cast<int>(chemistry.columns.front().size());
    for (const InputFrame &innerFrame : chemistry.inner)
        chemistryGrid->addWidget(addFrame(innerFrame).first, innerRow, lastCol, std::max(1, rows - innerRow), 2);
    layout->addWidget(chemistryBox, 1, 0);

    QGroupBox *urine = addFrame(calculators::urineFrame()).first;
    auto *rightColumn = new QVBoxLayout;
    rightColumn->addWidget(urine);
    rightColumn->addStretch();
    auto *buttons = new QHBoxLayout;
    QPushButton *calculate = makeButton(names::calculate, "Расчет");
    QPushButton *clear = makeButton(names::clear, "Очистить!");
    for (QPushButton *b : {calculate, clear}) {
        b->setMinimumSize(140, 36);
        applyLook(b, Look::strongButton);
        buttons->addWidget(b);
    }
    rightColumn->addLayout(buttons);
    layout->addLayout(rightColumn, 1, 1);
    // The empty third row takes the spare height, so both rows of frames stay at the top.
    layout->setRowStretch(2, 1);

    connect(calculate, &QPushButton::clicked, this, &TForm12::BitBtn1Click);
    connect(clear, &QPushButton::clicked, this, &TForm12::BitBtn2Click);
}

void TForm12::buildPalette(QWidget *page)
{
    // The images are placed at (0, 0) with no layout. They let mouse events through so they never
    // block the widgets under them. Only `emptyPicture` is shown.
    for (const PaletteImage &p : kPalette) {
        auto *image = new ImageBox(p.name, drawPicture(p.picture), page);
        image->move(0, 0);
        image->setVisible(p.visible);
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The first image of each picture serves the run (Image71 blanks).
        palette_.try_emplace(p.picture, image);
    }
}

void TForm12::buildGeneralPage(QWidget *page)
{
    const calculators::GeneralFrames frames = calculators::generalFrames();
    auto *layout = new QGridLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    // The general and blood index frames sit side by side above the electrolyte frame, which spans
    // both columns.
    layout->addWidget(makeResultFrame(frames.general), 0, 0);
    layout->addWidget(makeResultFrame(frames.bloodIndices), 0, 1);

    // The bottom frame: the four electrolyte frames in two rows, osmolarity
    // and aldosterone beside them.
    const ResultFrame &electrolytes = frames.electrolytes;
    QGroupBox *bottom = makeGroup(electrolytes.name, electrolytes.caption);
    auto *grid = new QGridLayout(bottom);
    grid->setContentsMargins(4, 2, 4, 4);
    grid->setSpacing(4);
    for (std::size_t i = 0; i < electrolytes.inner.size(); ++i)
        grid->addWidget(makeResultFrame(electrolytes.inner[i]), static_cast<int>(i) / 2, static_cast<int>(i) % 2);
    auto *side = new QVBoxLayout;
    // The electrolyte frame's own panels form a side column to the right of the 2 × 2 block,
    // spanning both rows.
    for (const ResultPanel &panel : electrolytes.panels)
        side->addWidget(makeResultPanel(panel, electrolytes.captionAbove));
    side->addStretch();
    grid->addLayout(side, 0, 2, 2, 1);
    layout->addWidget(bottom, 1, 0, 1, 2);
    layout->setRowStretch(2, 1);
}

void TForm12::buildUrinePage(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(makeResultFrame(calculators::urineResultFrame()));
    layout->addStretch();
}

void TForm12::buildBloodVolumePage(QWidget *page)
{
    // The layout below indexes frames 0 to 3, so `bloodVolumeFrames()` must return at least four.
    const std::vector<ResultFrame> frames = calculators::bloodVolumeFrames();
    auto *layout = new QGridLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    // "Кровь:" across the top; protein, acid-base and water below it, the
    // blister test under the acid-base values.
    layout->addWidget(makeResultFrame(frames[0]), 0, 0, 1, 3);
    layout->addWidget(makeResultFrame(frames[1]), 1, 0, 2, 1);
    layout->addWidget(makeResultFrame(frames[2]), 1, 1);
    layout->addWidget(makeResultFrame(frames[3]), 1, 2);

    const calculators::BlisterFrame test = calculators::blisterFrame();
    QGroupBox *blister = makeGroup(test.frameName, test.frameCaption);
    auto *grid = new QGridLayout(blister);
    grid->addWidget(new Selector(names::blisterTime, calculators::blisterTest().items(), test.prompt, blister), 0, 0, 1,
                    2);
    grid->addWidget(makeCaptionFor(names::blisterInfusionVolume, test.volumeCaption), 1, 0);
    grid->addWidget(makeResultLabel(names::blisterInfusionVolume), 1, 1);
    grid->addWidget(makeCaptionFor(names::dehydrationDegree, test.degreeCaption), 2, 0);
    grid->addWidget(makeResultLabel(names::dehydrationDegree), 2, 1);
    layout->addWidget(blister, 2, 1, 1, 2);
    layout->setRowStretch(3, 1);
}

namespace {
// The fields of an input frame that hold a text, in its group; the sex
// choice after its first column.
void addFields(const InputFrame &frame, const WidgetSurface &shown, const QStringList &group, const QString &sex,
               std::vector<CopyItem> &items)
{
    const QStringList inFrame = group + QStringList{frame.caption};
    for (std::size_t c = 0; c < frame.columns.size(); ++c) {
        if (c == 1 && !sex.isEmpty())
            items.push_back(
                {.kind = CopyItem::Kind::Input, .caption = calculators::kSexCaption, .value = sex, .group = inFrame});
        for (const InputField &field : frame.columns[c])
            items.push_back({.kind = CopyItem::Kind::Input,
                             .caption = field.caption,
                             .value = shown.text(field.edit),
                             .group = inFrame});
    }
    for (const InputFrame &inner : frame.inner)
        addFields(inner, shown, inFrame, {}, items);
}

void append(std::vector<CopyItem> &items, const std::vector<CopyItem> &more)
{
    items.insert(items.end(), more.begin(), more.end());
}
} // namespace

// The items follow the pages in order: input, general, blood volume with the blister test, then
// urine.
std::vector<CopyItem> TForm12::copyItems() const
{
    const WidgetSurface &shown = *surface_;
    std::vector<CopyItem> items;
    const int chosen = static_cast<int>(sex());
    // A negative value from the cast gives an empty item, so no sex line is copied. Any other
    // value must be a valid index into `kSexItems`.
    const QString sexItem = chosen >= 0 ? calculators::kSexItems[chosen] : QString();

    const QStringList input{kInnerPages[0].caption};
    addFields(calculators::generalDataFrame(), shown, input, sexItem, items);
    for (const InputFrame &frame :
         {calculators::bloodCountFrame(), calculators::chemistryFrame(), calculators::urineFrame()})
        addFields(frame, shown, input, {}, items);

    const QStringList general{kInnerPages[1].caption};
    const calculators::GeneralFrames frames = calculators::generalFrames();
    for (const ResultFrame *frame : {&frames.general, &frames.bloodIndices, &frames.electrolytes})
        append(items, frameCopy(*frame, shown, general));

    const QStringList bloodVolume{kInnerPages[2].caption};
    for (const ResultFrame &frame : calculators::bloodVolumeFrames())
        append(items, frameCopy(frame, shown, bloodVolume));
    const calculators::BlisterFrame blister = calculators::blisterFrame();
    const QStringList blisterGroup = bloodVolume + QStringList{blister.frameCaption};
    // The time is copied only when the selector's text is one of its items. Any other text, such
    // as the prompt or an empty field, leaves the line out.
    if (const QString time = shown.text(names::blisterTime); calculators::blisterTest().items().contains(time))
        items.push_back(
            {.kind = CopyItem::Kind::Input, .caption = blister.prompt, .value = time, .group = blisterGroup});
    // Unlike the input lines, these items take the default kind, and their values pass through
    // `resultText` with the panel result look.
    for (const auto &[label, caption] : {std::pair{names::blisterInfusionVolume, blister.volumeCaption},
                                         std::pair{names::dehydrationDegree, blister.degreeCaption}})
        items.push_back(
            {.caption = caption, .value = resultText(Look::panelResult, shown.text(label)), .group = blisterGroup});

    append(items, frameCopy(calculators::urineResultFrame(), shown, {kInnerPages[3].caption}));
    return items;
}

calc::Sex TForm12::sex() const
{
    // `checkedId()` is −1 when no button is checked, for example after a reset clears the choice,
    // and this gives `Sex::None`.
    switch (sexChoice_->checkedId()) {
    case 0:
        return calc::Sex::Male;
    case 1:
        return calc::Sex::Female;
    default:
        return calc::Sex::None;
    }
}

void TForm12::BitBtn1Click()
{
    // The general page is brought up before the run, so it is already on screen when the run fills
    // it.
    pageControl2_->setCurrentWidget(tabSheet4_);
    runHandler([this] { calc::run(run_, *surface_); }, this);
}

void TForm12::BitBtn2Click() { calc::reset(reset_, *surface_); }

// Runs on every activation, not only the first, so the application-wide hint look and time are set
// again each time this screen is activated.
void TForm12::FormActivate()
{
    applyHintLook();
    // The hint time holds for every control of the application.
    setHintTime(kHintTimeMs);
    for (const calculators::ControlHint &hint : hints_)
        surface_->setHint(hint.control, hint.text);
}

void TForm12::changeEvent(QEvent *event)
{
    SectionScreen::changeEvent(event);
    // The base class handles the event first. Only a change to active triggers `FormActivate`;
    // losing activation does nothing more.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

std::unique_ptr<QDialog> makeCalculatorsScreen() { return std::make_unique<TForm12>(); }

namespace {
// Every input field of a frame and of the frames within it, in order, with
// the caption of the frame that holds it.
void addInputFields(const calculators::InputFrame &frame,
                    const std::function<void(const calculators::InputField &, const QString &frame)> &add)
{
    for (const std::vector<calculators::InputField> &column : frame.columns)
        for (const calculators::InputField &field : column)
            add(field, frame.caption);
    for (const calculators::InputFrame &inner : frame.inner)
        addInputFields(inner, add);
}

// Every result label of a frame and of the frames within it, in order.
void addIndicators(const ResultFrame &frame, const QString &page, const QString &screenCaption,
                   std::vector<FinderEntry> &places)
{
    auto add = [&](const std::vector<ResultPanel> &panels) {
        for (const ResultPanel &panel : panels) {
            if (panel.caption.trimmed().isEmpty())
                continue;
            places.push_back(
                {{plainCaption(panel.caption)},
                 screenCaption,
                 {.screen = Screen::calculators, .pages = {kOuterPages[0].name, page}, .indicator = panel.label}});
        }
    };
    // A frame with a caption of its own ("Калий:") is a place too, lit whole.
    if (!frame.caption.trimmed().isEmpty())
        places.push_back(
            {{plainCaption(frame.caption)},
             screenCaption,
             {.screen = Screen::calculators, .pages = {kOuterPages[0].name, page}, .indicator = frame.name}});
    add(frame.panels);
    add(frame.after);
    for (const ResultFrame &inner : frame.inner)
        addIndicators(inner, page, screenCaption, places);
}
} // namespace

// Entries are added in this order: the screen itself, the outer pages, the inner pages, the result
// indicators of the three result pages, the infusion converters, and finally every input field.
std::vector<FinderEntry> calculatorsPlaces()
{
    const QString caption = plainCaption(kCaption);
    std::vector<FinderEntry> places;
    places.push_back({{caption}, caption, {.screen = Screen::calculators}});
    for (const PageCaption &p : kOuterPages)
        places.push_back({{plainCaption(p.caption)}, caption, {.screen = Screen::calculators, .pages = {p.name}}});
    for (const PageCaption &p : kInnerPages)
        places.push_back({{plainCaption(p.caption)},
                          caption,
                          {.screen = Screen::calculators, .pages = {kOuterPages[0].name, p.name}}});
    const calculators::GeneralFrames general = calculators::generalFrames();
    for (const ResultFrame *frame : {&general.general, &general.bloodIndices, &general.electrolytes})
        addIndicators(*frame, kInnerPages[1].name, caption, places);
    for (const ResultFrame &frame : calculators::bloodVolumeFrames())
        addIndicators(frame, kInnerPages[2].name, caption, places);
    addIndicators(calculators::urineResultFrame(), kInnerPages[3].name, caption, places);
    for (const calculators::InfusionConverter &c : calculators::infusionConverters()) {
        FinderTarget target{.screen = Screen::calculators, .pages = {kOuterPages[1].name}};
        // A converter with a page name of its own is found one page deeper. One without stays on
        // the infusion page.
        if (!c.page.isEmpty())
            target.pages << c.page;
        places.push_back({{plainCaption(c.caption)}, caption, target});
    }
    // The input fields: the input page's, the blister test's selector, each
    // converter's.
    const auto addField = [&](const QString &name, const QString &text, const QStringList &pages,
                              const QString &where) {
        places.push_back({{plainCaption(text), {}, true},
                          caption,
                          {.screen = Screen::calculators, .pages = pages, .field = name},
                          plainCaption(where)});
    };
    const QStringList inputPage = {kOuterPages[0].name, kInnerPages[0].name};
    for (const calculators::InputFrame &frame : {calculators::generalDataFrame(), calculators::bloodCountFrame(),
                                                 calculators::chemistryFrame(), calculators::urineFrame()})
        addInputFields(frame, [&](const calculators::InputField &field, const QString &where) {
            addField(field.edit, field.caption, inputPage, where);
        });
    // The sex choice is found on the input page, under that page's caption rather than a frame's
    // caption.
    addField(names::sex, calculators::kSexCaption, inputPage, kInnerPages[0].caption);
    addField(names::blisterTime, calculators::blisterFrame().prompt, {kOuterPages[0].name, kInnerPages[2].name},
             calculators::blisterFrame().frameCaption);
    for (const calculators::InfusionConverter &c : calculators::infusionConverters())
        for (const calculators::InfusionInput &input : c.inputs)
            addField(input.field, input.caption, {kOuterPages[1].name}, c.caption);
    return places;
}

// One help page is made per outer page and per inner page, in that order, with only its name and
// caption. `describePages` then matches them by name to fill in their text.
ScreenHelp calculatorsHelp()
{
    ScreenHelp help{.sexChoice = names::sex};
    for (const PageCaption &p : kOuterPages)
        help.pages.push_back({.entry = {.name = p.name, .caption = p.caption}});
    for (const PageCaption &p : kInnerPages)
        help.pages.push_back({.entry = {.name = p.name, .caption = p.caption}});
    calculators::describePages(help);
    return help;
}

} // namespace tes
