#include "app/main_menu.h"
#include "app/app_names.h"

#include "app/icons.h"
#include "app/menu_text.h"
#include "app/window_hints.h"
#include "framework/widgets/shape.h"
#include "framework/widgets/style.h"
#include "framework/widgets/textbox.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <utility>
#include <vector>

namespace tes {
namespace {
constexpr int kWindow = 8; // lines of the description box that hovering writes

struct ButtonPlace {
    QString name;
    int left;
    int top;
    int first; // store block, -1: none
    int count;
    const char *tip;
};
// BitBtn1 .. BitBtn9.
const ButtonPlace kPlaces[] = {
    {names::menu::respiratory, 150, 34, 9, 5, "Дыхательная система"},
    {names::menu::cardiovascular, 240, 34, 15, 4, "Сердечно-сосудистая система"},
    {names::menu::infusion, 510, 34, 32, 5, "Инфузионная терапия"},
    {names::menu::urinary, 330, 34, 20, 5, "Мочевыделительная система"},
    {names::menu::digestive, 420, 34, 26, 5, "Желудочно-кишечный тракт"},
    {names::menu::scales, 600, 34, 38, 5, "Различные шкалы"},
    {names::menu::nervous, 60, 34, 0, 8, "Нервная система"},
    {names::menu::calculators, 690, 34, 44, 4, "Калькуляторы"},
    {names::menu::about, 612, 408, 49, 5, "О программе"},
};
// The quick finder's button, left of About.
const ButtonPlace kFind = {names::menu::finder, 528, 408, 54, 1, "Быстрый поиск"}; // its line follows the store's

QColor inactiveGradient() { return QColor(215, 228, 242); } // the system's inactive caption gradient
} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(names::menu::window);
    setWindowTitle("Tesmaryn 1.0.3");
    setFixedSize(807, 480);
    askForNoTitleButtons(this);
    setBackground(this, QColor(66, 66, 249));
    setMouseTracking(true);

    shape1_ = new Shape("Shape1", colour::kNavy, this);
    shape1_->setGeometry(12, 6, 787, 121);
    shape1_->setMouseTracking(true);
    shape1_->installEventFilter(this);

    auto *shape2 = new Shape("Shape2", colour::kRed, this);
    shape2->setGeometry(12, 156, 787, 229);

    memo1_ = makeTextBox(names::menu::description, {}, 13, true, this);
    memo1_->setGeometry(24, 168, 763, 205);
    memo1_->setFrameShape(QFrame::NoFrame);
    memo1_->setFocusPolicy(Qt::NoFocus);
    memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackground(memo1_, colour::kNavy);
    setTextColour(memo1_, colour::kLime);
    setFontStyle(memo1_, 16, true);

    store_ = mainMenuStore();
    memo2_ = makeTextBox(names::menu::descriptions, store_, 0, true, this);
    memo2_->hide();
    store_ << finderDescription();

    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const ButtonPlace &p = i < std::size(kPlaces) ? kPlaces[i] : kFind;
        auto *button = new QPushButton(this);
        button->setObjectName(p.name);
        button->setGeometry(p.left, p.top, 60, 60);
        button->setIcon(menuIcon(p.name));
        button->setIconSize(QSize(48, 48));
        button->setAccessibleName(p.tip);
        button->setMouseTracking(true);
        button->installEventFilter(this);
        buttons_[i] = {button, p.first, p.count, nullptr};
        connect(button, &QPushButton::clicked, this, [this, i] { open(buttons_[i]); });
    }
    exit_ = new QPushButton(this);
    exit_->setObjectName(names::menu::exit);
    exit_->setGeometry(696, 408, 60, 60);
    exit_->setIcon(menuIcon(names::menu::exit));
    exit_->setIconSize(QSize(48, 48));
    exit_->setAccessibleName("Выход");
    exit_->installEventFilter(this);
    connect(exit_, &QPushButton::clicked, this, &TForm1::BitBtn10Click);
    // Tab goes in reading order: the section buttons' row left to right,
    // then the row under the description box.
    std::vector<QPushButton *> order{exit_};
    for (const MenuButton &entry : buttons_)
        order.push_back(entry.button);
    std::sort(order.begin(), order.end(), [](const QPushButton *a, const QPushButton *b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    buttons_.back().screen = [this] {
        if (finder_)
            finder_({});
    };
}

void TForm1::setFinder(std::function<void(const QString &)> finder) { finder_ = std::move(finder); }

void TForm1::keyPressEvent(QKeyEvent *event)
{
    // A letter typed on the menu starts a search with it.
    const QString text = event->text();
    if (finder_ && text.size() == 1 && text.at(0).isLetterOrNumber() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        finder_(text);
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm1::setScreen(const QString &buttonName, ScreenSource screen)
{
    for (MenuButton &entry : buttons_)
        if (entry.button->objectName() == buttonName)
            entry.screen = std::move(screen);
}

void TForm1::open(const MenuButton &entry)
{
    if (entry.screen)
        entry.screen();
}

void TForm1::showDescription(QPushButton *button)
{
    for (const MenuButton &entry : buttons_) {
        if (entry.button != button)
            continue;
        // A description stays while the mouse moves about on its button; any
        // other button's description gives way at once.
        if (shown_ == &entry)
            return;
        shown_ = &entry;
        showBlock(memo1_, store_, entry.first, entry.count, kWindow);
    }
}

void TForm1::clearDescription(const QColor &banner)
{
    shape1_->setColour(banner);
    clearWindow(memo1_, kWindow);
    shown_ = nullptr;
}

void TForm1::Shape1MouseMove() { clearDescription(inactiveGradient()); }

void TForm1::FormMouseMove() { clearDescription(colour::kNavy); }

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // The description follows the keyboard focus as it follows the mouse
    // (not the focus the menu gives back when it is active again); the exit
    // button has none.
    if (type == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)
            return false;
        if (watched == exit_)
            FormMouseMove();
        else if (auto *button = qobject_cast<QPushButton *>(watched))
            showDescription(button);
        return false;
    }
    if (watched == exit_)
        return QWidget::eventFilter(watched, event);
    if (type != QEvent::MouseMove && type != QEvent::Enter)
        return QWidget::eventFilter(watched, event);
    if (watched == shape1_) {
        if (type == QEvent::MouseMove)
            Shape1MouseMove();
        return type == QEvent::MouseMove;
    }
    if (auto *button = qobject_cast<QPushButton *>(watched)) {
        showDescription(button);
        return type == QEvent::MouseMove;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::mouseMoveEvent(QMouseEvent *event)
{
    // Only the bare window surface clears; moves that reach here from the
    // description box, its frame or the exit button leave the text alone.
    if (!childAt(event->position().toPoint()))
        FormMouseMove();
    QWidget::mouseMoveEvent(event);
}

void TForm1::BitBtn10Click()
{
    exiting_ = true;
    close();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // The main menu has no close box: only its exit button ends the program.
    if (exiting_)
        event->accept();
    else
        event->ignore();
}

} // namespace tes
