#pragma once
// The Calculate/Again cycle: two buttons in one place, only one of them
// visible; Calculate at start.

#include <QObject>
#include <QString>
#include <functional>

class QHBoxLayout;
class QPushButton;

namespace tes {

class CalcCycle : public QObject {
    Q_OBJECT
public:
    // The buttons run their handlers through the error display.
    CalcCycle(QObject *owner, const QString &calcName, const QString &calcText, const QString &againName,
              const QString &againText, std::function<void()> onCalculate, std::function<void()> onAgain);

    // The cycle of two buttons made and placed by a page: a Calculate that
    // succeeds shows Again, Again shows Calculate (a handler that fails swaps
    // nothing). No row is made.
    CalcCycle(QObject *owner, QPushButton *calc, QPushButton *again, std::function<void()> onCalculate,
              std::function<void()> onAgain);

    // The row that holds both buttons, centred (null when the page placed them).
    QHBoxLayout *row() const { return row_; }

    void showAgain(); // Calculate hidden, Again shown
    void showCalculate();

private:
    QPushButton *calc_ = nullptr;
    QPushButton *again_ = nullptr;
    QHBoxLayout *row_ = nullptr;
};

} // namespace tes
