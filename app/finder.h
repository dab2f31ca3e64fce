#pragma once
// The quick finder: its index of every declared place (pages, side-button
// groups, screens, calculator indicators and converters), the popup that
// searches it, and the keys that call it from any window.

#include "framework/core/finder.h"
#include "framework/widgets/finder_places.h"

#include <QDialog>
#include <functional>
#include <map>

class QLabel;
class QLineEdit;
class QListWidget;

namespace tes {

struct FinderIndex {
    std::vector<FinderEntry> entries;
    finder::Index index;
    std::map<Screen, Screen> openedFrom;  // a screen a side button of another opens
    std::map<Screen, QString> menuButton; // the main menu button of a screen's section

    // The screens opened one on another to reach `screen`, the main menu's first.
    std::vector<Screen> chainTo(Screen screen) const;
};

// Reads every screen's declaration; with `built` (a screen as built), the
// input fields of the pages of every screen built from its table too.
FinderIndex buildFinderIndex(const std::function<const QWidget *(Screen)> &built = {});

// The popup: a search field and the matches, best first, each "page —
// screen" (a field "field — page — screen") with its section's picture.
// Enter or a click on a row chooses it, Esc closes without a choice, and so
// does a click into another window. It leaves the other windows free: what
// the user types anywhere in the program while it is still opening (before
// the window system makes it the active window) goes into its field, so no
// letter typed after the first is lost.
class FinderPopup : public QDialog {
    Q_OBJECT
public:
    FinderPopup(const FinderIndex &index, QWidget *over, const QString &typed = {});
    ~FinderPopup() override;

signals:
    // The chosen entry of the index; the popup has closed.
    void chosen(int entry);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void refill(const QString &query);
    void choose(int row);

    const FinderIndex &index_;
    QLineEdit *query_ = nullptr;
    QListWidget *list_ = nullptr;
    QLabel *nothing_ = nullptr;
    std::vector<int> rows_; // entry of each row
    bool wasActive_ = false;
};

// Ctrl+K and Ctrl+F in any window of the program call `open` with the active
// window. Installed on the application; removed with the object.
class FinderKeys : public QObject {
public:
    explicit FinderKeys(std::function<void(QWidget *over)> open);
    ~FinderKeys() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void(QWidget *)> open_;
};

} // namespace tes
