#include "framework/widgets/keyboard.h"

#include "framework/widgets/accessibility.h"
#include "framework/widgets/copyresult.h"
#include "framework/widgets/wrappedtabs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

namespace tes {
namespace {

// Controls that draw no box of their own (labels, check boxes, radio items)
// hold their text close to their edges: the ring goes round them, in the
// room between them and their neighbours. Any other control wears it on its
// own face, over its frame.
bool ringOutside(const QWidget *w)
{
    return qobject_cast<const QLabel *>(w) || qobject_cast<const QCheckBox *>(w) ||
           qobject_cast<const QRadioButton *>(w);
}

// The ring: drawn on top of the focused control, passing every mouse event
// through. It never takes room in a layout nor changes the control's size.
class FocusRing : public QWidget {
public:
    FocusRing()
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

    // Moves onto `control` (null: nowhere).
    void follow(QWidget *control)
    {
        if (control_)
            control_->removeEventFilter(this);
        control_ = control;
        if (!control) {
            hide();
            setParent(nullptr);
            return;
        }
        outside_ = ringOutside(control) && control->parentWidget();
        setParent(outside_ ? control->parentWidget() : control);
        control->installEventFilter(this);
        fit();
        show();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (watched == control_ &&
            (type == QEvent::Resize || type == QEvent::Move || type == QEvent::ChildAdded || type == QEvent::Show))
            fit();
        if (watched == control_ && type == QEvent::Hide)
            hide();
        return false;
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QRectF outer = QRectF(rect()).adjusted(kFocusBandWidth / 2.0, kFocusBandWidth / 2.0,
                                                     -kFocusBandWidth / 2.0, -kFocusBandWidth / 2.0);
        painter.setPen(QPen(kFocusBand, kFocusBandWidth));
        painter.drawRect(outer);
        painter.setPen(QPen(kFocusLine, 1));
        painter.drawRect(QRectF(rect()).adjusted(kFocusBandWidth + 0.5, kFocusBandWidth + 0.5, -kFocusBandWidth - 0.5,
                                                 -kFocusBandWidth - 0.5));
    }

private:
    void fit()
    {
        const int r = kFocusRingWidth;
        setGeometry(outside_ ? control_->geometry().adjusted(-r, -r, r, r) : control_->rect());
        setVisible(control_->isVisible());
        raise();
    }

    QPointer<QWidget> control_;
    bool outside_ = false;
};

bool isButton(const QObject *o)
{
    return qobject_cast<const QAbstractButton *>(o) && !qobject_cast<const QCheckBox *>(o) &&
           !qobject_cast<const QRadioButton *>(o);
}

class KeyboardAccess : public QObject {
public:
    KeyboardAccess() : QObject(qApp)
    {
        // The ring goes down with a control deleted while it wears it; a new
        // one follows the next focus.
        // A popup's list (a selector's dropped list, a menu) marks its
        // current row itself; a ring on its face would cover its first and
        // last rows.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            if (!ring_)
                ring_ = new FocusRing;
            ring_->follow(now && now->window()->windowType() != Qt::Popup ? now : nullptr);
        });
        qApp->installEventFilter(this);
    }
    ~KeyboardAccess() override { delete ring_.data(); }

protected:
    // Enter (either key) on a focused button presses it. Tab in a text box
    // moves on, as from any other control, and never types a tab. Ctrl+Tab
    // on a row of wrapped tabs turns the page as on a tab bar.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish)
            if (auto *box = qobject_cast<QPlainTextEdit *>(watched))
                box->setTabChangesFocus(true);
        if (event->type() == QEvent::KeyPress && turnsWrappedPage(watched, static_cast<QKeyEvent *>(event)))
            return true;
        if (event->type() != QEvent::KeyPress || !isButton(watched))
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || key->modifiers() & ~Qt::KeypadModifier)
            return false;
        auto *button = static_cast<QAbstractButton *>(watched);
        if (!button->hasFocus() || !button->isEnabled())
            return false;
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }

private:
    static bool turnsWrappedPage(QObject *watched, const QKeyEvent *key)
    {
        if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) || !(key->modifiers() & Qt::ControlModifier) ||
            !watched->isWidgetType())
            return false;
        QTabWidget *tabs = groupOfTabButton(static_cast<QWidget *>(watched));
        if (!tabs || tabs->count() < 2)
            return false;
        const bool back = key->key() == Qt::Key_Backtab || key->modifiers() & Qt::ShiftModifier;
        tabs->setCurrentIndex((tabs->currentIndex() + (back ? tabs->count() - 1 : 1)) % tabs->count());
        if (QWidget *row = tabRowControl(tabs))
            row->setFocus(Qt::TabFocusReason);
        return true;
    }

    QPointer<FocusRing> ring_;
};

// Gives the focus to the first control of the page a screen shows, each
// time it is shown (before the window system activates it: the focus then
// lands there).
class FirstFocusOnShow : public QObject {
public:
    explicit FirstFocusOnShow(QWidget *screen) : QObject(screen) { screen->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched == parent())
            if (QWidget *page = currentPage(static_cast<QWidget *>(watched)))
                focusFirstControl(page);
        return false;
    }
};

} // namespace

void giveFocus(QWidget *control, Qt::FocusReason reason)
{
    QWidget *before = control->window()->focusWidget();
    control->setFocus(reason);
    // A dialog shown tells its focus widget it has the focus before its
    // window is active (a field then shows its cursor); told nothing more,
    // a field that no longer is would go on showing it.
    if (before && before != control && !before->hasFocus() &&
        (before->inherits("QLineEdit") || before->inherits("QComboBox"))) {
        QFocusEvent out(QEvent::FocusOut, reason);
        QCoreApplication::sendEvent(before, &out);
    }
}

void focusFirstControl(QWidget *page)
{
    QWidget *control = firstControl(page);
    if (!control)
        if (auto *stack = qobject_cast<QStackedWidget *>(page->parentWidget()))
            if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()))
                control = tabRowControl(tabs);
    // As a window gives the focus back when it is active again: an item of a
    // reference list shows its text only when the user's keys reach it.
    if (control)
        giveFocus(control, Qt::ActiveWindowFocusReason);
}

void focusFirstControlOnShow(QWidget *screen) { new FirstFocusOnShow(screen); }

bool isFocusRing(const QWidget *w) { return dynamic_cast<const FocusRing *>(w) != nullptr; }

void installKeyboardAccess()
{
    static QPointer<QObject> installed;
    if (!installed)
        installed = new KeyboardAccess;
}

} // namespace tes
