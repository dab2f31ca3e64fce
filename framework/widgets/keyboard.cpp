#include "framework/widgets/keyboard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>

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
    // moves on, as from any other control, and never types a tab.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish)
            if (auto *box = qobject_cast<QPlainTextEdit *>(watched))
                box->setTabChangesFocus(true);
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
    QPointer<FocusRing> ring_;
};

} // namespace

bool isFocusRing(const QWidget *w) { return dynamic_cast<const FocusRing *>(w) != nullptr; }

void installKeyboardAccess()
{
    static QPointer<QObject> installed;
    if (!installed)
        installed = new KeyboardAccess;
}

} // namespace tes
