/*
 * Builds the quick finder's index from the screen table and runs the popup that searches it, along
 * with the application-wide keys that open it. buildFinderIndex collects each screen's places,
 * which screen opens which, and each section's menu button, then appends the guide's entry and
 * every field entry, so entry i matches place i of finder::Index. FinderPopup refills its list on
 * each change of the query, mapping rows to entries in rows_, and emits chosen after it closes.
 * While it opens, it catches keys typed into other windows and passes them to its field.
 * FinderKeys watches every key press for Ctrl+K or Ctrl+F and calls its callback with the window.
 */
#include "app/finder.h"

#include "app/guide.h"
#include "app/icons.h"
#include "app/screen_table.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace tes {

namespace {
// Passed to each search as the largest number of matches to list.
constexpr int kShown = 50; // rows of matches at most
} // namespace

std::vector<Screen> FinderIndex::chainTo(Screen screen) const
{
    std::vector<Screen> chain{screen};
    // Each step looks up the opener of the screen put in front last and inserts it before it; with
    // A opening B and B opening C, chainTo(C) gives [C], then [B, C], then [A, B, C], and stops
    // because A has no opener.
    for (auto from = openedFrom.find(screen); from != openedFrom.end(); from = openedFrom.find(from->second))
        chain.insert(chain.begin(), from->second);
    return chain;
}

FinderIndex buildFinderIndex(const std::function<const QWidget *(Screen)> &built)
{
    std::vector<FinderEntry> entries;
    std::map<Screen, Screen> openedFrom;
    std::map<Screen, QString> menuButton;
    std::vector<FinderEntry> fields;
    for (const ScreenEntry &screen : screenTable()) {
        std::vector<FinderEntry> places;
        // A screen built from a table yields its places from the definition; one without a table
        // may give its places directly.
        if (screen.table) {
            const ScreenDef def = screen.table();
            places = placesOf(screen.screen, def);
            for (const SideButton &b : def.sideButtons)
                if (b.opens)
                    openedFrom[*b.opens] = screen.screen;
            // With no `built` function, or no form for a screen, that screen adds no field
            // entries.
            if (const QWidget *form = built ? built(screen.screen) : nullptr) {
                std::vector<FinderEntry> own = fieldPlacesOf(screen.screen, def, form);
                fields.insert(fields.end(), std::make_move_iterator(own.begin()), std::make_move_iterator(own.end()));
            }
        } else if (screen.places) {
            places = screen.places();
        }
        entries.insert(entries.end(), std::make_move_iterator(places.begin()), std::make_move_iterator(places.end()));
        if (!screen.menuButton.isEmpty())
            menuButton[screen.screen] = screen.menuButton;
    }
    entries.push_back(guidePlace());
    // Field entries come after every screen's places and the guide, so their indices follow all of
    // those.
    entries.insert(entries.end(), std::make_move_iterator(fields.begin()), std::make_move_iterator(fields.end()));
    std::vector<finder::Place> places;
    places.reserve(entries.size());
    for (const FinderEntry &e : entries)
        places.push_back(e.place);
    // The places are copied into the search index in the same order as the entries, which is what
    // lets a match's place number index entries in refill.
    return {std::move(entries), finder::Index(std::move(places)), std::move(openedFrom), std::move(menuButton)};
}

namespace {
// The search field: the focus never selects what it holds, so a letter
// typed next adds to the ones before (a dialog shown gives its field the
// focus as Tab would, which selects the whole text of a line edit).
class QueryField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        QLineEdit::focusInEvent(event);
        // The base class selects the whole text when focus arrives by Tab or a dialog being shown;
        // deselecting and moving the cursor to the end afterwards means the next letter typed is
        // added to the query.
        deselect();
        end(false);
    }
};
} // namespace

FinderPopup::FinderPopup(const FinderIndex &index, QWidget *over, const QString &typed)
    : QDialog(over, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), index_(index)
{
    setObjectName("FinderPopup");
    setWindowTitle("Быстрый поиск");
    // The popup deletes itself once it closes, so a pointer to it is not to be kept past chosen or
    // a reject.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(720, 380);

    auto *layout = new QVBoxLayout(this);
    query_ = new QueryField(this);
    query_->setObjectName("finderQuery");
    query_->setPlaceholderText("Поиск: шкала, страница, показатель");
    query_->setClearButtonEnabled(true);
    QFont big = query_->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    query_->setFont(big);
    // Arrow keys and Enter typed into the field are handled in eventFilter.
    query_->installEventFilter(this);
    layout->addWidget(query_);

    list_ = new QListWidget(this);
    list_->setObjectName("finderList");
    list_->setIconSize(QSize(24, 24));
    // The list never takes focus, so typing always stays in the field, and the list is moved
    // through from the field's keys.
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setUniformItemSizes(true);
    // A long row ends in "…" (its whole text in its tooltip), never in a
    // scroll bar.
    list_->setTextElideMode(Qt::ElideRight);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(list_, 1);

    nothing_ = new QLabel("Ничего не найдено", this);
    nothing_->setObjectName("finderNothing");
    nothing_->setAlignment(Qt::AlignCenter);
    nothing_->hide();
    layout->addWidget(nothing_);

    connect(query_, &QLineEdit::textChanged, this, &FinderPopup::refill);
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { choose(list_->row(item)); });
    query_->setText(typed);
    // Called directly as well, because setText emits no textChanged when `typed` is empty, which
    // would leave the list unfilled.
    refill(typed);

    if (over) {
        const QWidget *window = over->window();
        // Centred on the frame of the window it was opened over.
        move(window->frameGeometry().center() - QPoint(width() / 2, height() / 2));
    }
    query_->setFocus();
    // Keys typed into another window of the program while this one opens.
    qApp->installEventFilter(this);
}

FinderPopup::~FinderPopup()
{
    // If the application is already gone, there is no filter left to remove.
    if (qApp)
        qApp->removeEventFilter(this);
}

bool FinderPopup::event(QEvent *event)
{
    // A click into another window closes the popup, as Esc does.
    if (event->type() == QEvent::WindowActivate)
        wasActive_ = true;
    if (event->type() == QEvent::WindowDeactivate && wasActive_ && isVisible())
        QTimer::singleShot(0, this, [this] {
            if (!isActiveWindow())
                reject();
        });
    return QDialog::event(event);
}

void FinderPopup::refill(const QString &query)
{
    list_->clear();
    // The list and rows_ are cleared together so that rows_[i] stays the entry of row i.
    rows_.clear();
    for (const finder::Match &m : index_.index.search(query, kShown)) {
        const FinderEntry &entry = index_.entries[static_cast<std::size_t>(m.place)];
        const std::vector<Screen> chain = index_.chainTo(entry.target.screen);
        // The icon comes from the menu button of the first screen in the chain, the one opened
        // from the main menu.
        const auto button = index_.menuButton.find(chain.front());
        // "page — screen", "field — page — screen"; a screen itself by its
        // caption alone.
        QString text = entry.place.title;
        // Example: title "Dose", page "Heart", screen "Drugs" gives "Dose — Heart — Drugs"; a
        // caption equal to the title is skipped, so a screen's own entry shows its caption once.
        for (const QString &where : {entry.pageCaption, entry.screenCaption})
            if (!where.isEmpty() && where != entry.place.title)
                text += QStringLiteral(" — ") + where;
        auto *item = new QListWidgetItem(text, list_);
        item->setToolTip(text);
        // The guide's entry gets no picture.
        if (button != index_.menuButton.end() && !entry.target.guide)
            item->setIcon(menuIcon(button->second));
        rows_.push_back(m.place);
    }
    if (list_->count() > 0)
        list_->setCurrentRow(0);
    // An empty query, after folding, shows no "nothing found" even though its list may be empty.
    nothing_->setVisible(list_->count() == 0 && !finder::fold(query).isEmpty());
}

void FinderPopup::choose(int row)
{
    // currentRow is -1 on an empty list, so Enter with no matches does nothing.
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return;
    const int entry = rows_[static_cast<std::size_t>(row)];
    // Accepting first means the popup is closed when receivers act on chosen; deletion on close is
    // deferred, so the emit still runs on a live object.
    accept();
    emit chosen(entry);
}

bool FinderPopup::eventFilter(QObject *watched, QEvent *event)
{
    // Until the window system makes the popup the active window, the keys go
    // to the window that had the keyboard: they are meant for the field.
    if (event->type() == QEvent::KeyPress && watched != query_ && watched->isWidgetType() && isVisible() &&
        !isActiveWindow() && static_cast<QWidget *>(watched)->window() != this) {
        const auto *key = static_cast<QKeyEvent *>(event);
        QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                       static_cast<ushort>(key->count()));
        // The copy goes to the field, and returning true keeps the key from the widget it was
        // typed into.
        QCoreApplication::sendEvent(query_, &copy);
        return true;
    }
    if (watched == query_ && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const int count = list_->count();
        switch (key->key()) {
        case Qt::Key_Down:
            if (count > 0)
                list_->setCurrentRow(std::min(list_->currentRow() + 1, count - 1));
            return true;
        case Qt::Key_Up:
            if (count > 0)
                list_->setCurrentRow(std::max(list_->currentRow() - 1, 0));
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            choose(list_->currentRow());
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

FinderKeys::FinderKeys(std::function<void(QWidget *over)> open) : open_(std::move(open))
{
    // The filter is on the whole application, so it sees key presses meant for every window.
    qApp->installEventFilter(this);
}

FinderKeys::~FinderKeys()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool FinderKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // The modifiers must be exactly Control, so Ctrl+Shift+K or Ctrl+Alt+F pass through.
    if (key->modifiers() != Qt::ControlModifier || (key->key() != Qt::Key_K && key->key() != Qt::Key_F))
        return false;
    QWidget *window = static_cast<QWidget *>(watched)->window();
    // The key is swallowed in the popup's own window, so a second popup is not opened over it.
    if (qobject_cast<FinderPopup *>(window))
        return true; // already searching
    open_(window);
    return true;
}

} // namespace tes
