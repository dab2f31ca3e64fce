#pragma once
// What the user sees, read by object name: one read model for the page model
// (a kit page's snapshot, kit::PageReading) and the calculation engine (a
// window's surface, calc::Surface). A formula reads through calc::Values over
// any of them, so the same formula computes the same number on a score page
// and on a calculator, numbers read with the reader's decimal separator.
//
// Every reader shows texts and choices. Ticks and the page's worth of what it
// shows are read from a page; a reader that has none of them raises
// std::logic_error (a fault of the table that reads them).

#include <QChar>
#include <QString>

namespace tes {

class Shown {
public:
    virtual ~Shown() = default;

    // The text of an edit field, a label or a selector (its shown text).
    virtual QString text(const QString &name) const = 0;
    // The chosen item of a radio group or selector, -1 when none.
    virtual int choice(const QString &name) const = 0;
    // Whether a check box is ticked.
    virtual bool ticked(const QString &name) const;
    // The sum of the points of everything shown, in the page's unit.
    virtual long long sum() const;
    // The decimal separator numbers are read and written with (by default
    // that of the user's regional settings).
    virtual QChar separator() const;

protected:
    Shown() = default;
    Shown(const Shown &) = default;
    Shown &operator=(const Shown &) = default;
};

} // namespace tes
