/*
 * Binds a declared reaction to the control named by its choice under `root`, picking the wiring by
 * that control's type: a Selector, a combo box, or else a container of radio buttons. Each pick
 * passes the chosen index to calc::react, which fills the targets through a WidgetSurface over
 * `root`. A missing choice, or a container with no radio buttons, throws std::logic_error.
 */
#include "framework/widgets/reaction.h"

#include "framework/widgets/calcrun_widgets.h"
#include "framework/widgets/selector.h"

#include <QComboBox>
#include <QRadioButton>

#include <memory>
#include <stdexcept>

namespace tes {

void bindReaction(QWidget *root, const calc::Reaction &reaction)
{
    auto *control = root->findChild<QWidget *>(reaction.choice);
    if (!control)
        throw std::logic_error("a reaction names a missing choice: " + reaction.choice.toStdString());
    // Held by shared_ptr so each copy of `fill`, stored in every connection, keeps the one surface
    // alive after this function returns.
    auto surface = std::make_shared<WidgetSurface>(root);
    const auto fill = [reaction, surface](int chosen) { calc::react(reaction, chosen, *surface); };
    if (auto *selector = qobject_cast<Selector *>(control)) {
        QObject::connect(selector, &Selector::choiceChanged, selector,
                         [selector, fill] { fill(selector->position()); });
        return;
    }
    if (auto *combo = qobject_cast<QComboBox *>(control)) {
        QObject::connect(combo, &QComboBox::currentIndexChanged, combo, fill);
        return;
    }
    // The index passed on is the button's position in findChildren order.
    const QList<QRadioButton *> items = control->findChildren<QRadioButton *>();
    if (items.isEmpty())
        throw std::logic_error("a reaction's choice offers no items: " + reaction.choice.toStdString());
    for (int i = 0; i < items.size(); ++i) {
        QObject::connect(items[i], &QRadioButton::toggled, items[i], [fill, i](bool checked) {
            // Only the button turning on fills: pressing the second of three calls fill(1), and
            // the first turning off is ignored.
            if (checked)
                fill(i);
        });
    }
}

} // namespace tes
