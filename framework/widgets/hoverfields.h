#pragma once
// A hover list that writes fixed texts into single-line fields: the mouse
// entering an item sets each field to that item's text for it; the area
// around the items empties the fields. For reference pages whose items show
// short values (percentages, volumes) in edit fields or labels rather than
// lines of a text box.

#include "framework/widgets/hoverlist.h"

#include <QColor>
#include <QObject>
#include <QStringList>
#include <vector>

namespace tes {

struct HoverFieldItem {
    QString name;
    QString caption;
    QStringList texts; // one per field, in the order of the list's fields
    QString hint = {};
};

struct HoverFieldsDef {
    std::vector<HoverFieldItem> items;
    QColor normal;
    QColor highlight = QColor(255, 0, 0);
};

class HoverFields : public QObject {
    Q_OBJECT
public:
    // Makes the item labels (children of `itemsParent`, placed by the caller);
    // `fields` are line edits or labels.
    HoverFields(SectionScreen &screen, QWidget *itemsParent, HoverFieldsDef def, std::vector<QWidget *> fields);

    const std::vector<HoverLabel *> &labels() const { return labels_; }

    void enter(int item);
    void leave(int item);
    void clear(); // every field emptied

    // Mouse moves over `area` itself (not over an item) empty the fields.
    void clearOnMouseMove(QWidget *area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void write(QWidget *field, const QString &text);

    SectionScreen &screen_;
    HoverFieldsDef def_;
    std::vector<QWidget *> fields_;
    std::vector<HoverLabel *> labels_;
    std::vector<QWidget *> clearAreas_;
};

} // namespace tes
