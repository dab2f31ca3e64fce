/*
 * Makes declared line edits empty themselves on a left click. The root overload looks up each
 * named field below `root` and hands it to the single-field overload, which declares the field's
 * prompt and attaches a filter owned by the field. The filter clears the text when the rule allows
 * it.
 */
#include "framework/widgets/calcclick.h"

#include "framework/widgets/copyresult.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <stdexcept>

namespace tes {

namespace {

class ClickToEmptyFilter : public QObject {
public:
    ClickToEmptyFilter(QObject *parent, calc::ClickToEmpty rule) : QObject(parent), rule_(std::move(rule)) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            auto *edit = qobject_cast<QLineEdit *>(watched);
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // The release must fall inside the edit's own rect, so a press dragged out of the
            // field and released elsewhere empties nothing.
            if (edit && mouse->button() == Qt::LeftButton && edit->rect().contains(mouse->position().toPoint()) &&
                calc::emptiesOnClick(rule_, edit->text()))
                edit->clear();
        }
        // The event is always passed on, so the edit still handles the release itself.
        return QObject::eventFilter(watched, event);
    }

private:
    calc::ClickToEmpty rule_;
};

} // namespace

void installClickToEmpty(QWidget *root, const std::vector<calc::ClickToEmpty> &rules)
{
    for (const calc::ClickToEmpty &rule : rules) {
        auto *edit = root->findChild<QLineEdit *>(rule.field);
        if (!edit)
            throw std::logic_error("click-to-empty names a missing edit field: " + rule.field.toStdString());
        installClickToEmpty(edit, rule);
    }
}

void installClickToEmpty(QLineEdit *edit, const calc::ClickToEmpty &rule)
{
    declarePrompt(edit, rule.prompt);
    // The filter lives with the field it watches.
    edit->installEventFilter(new ClickToEmptyFilter(edit, rule));
}

} // namespace tes
