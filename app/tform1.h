#pragma once
// The main menu: eight section buttons, About and exit; moving the mouse over
// a button shows its description in the description box.

#include <QWidget>
#include <array>
#include <functional>

class QDialog;
class QPlainTextEdit;
class QPushButton;

namespace tes {

class Shape;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);

    // The screen each button opens, built on first use if it is not yet.
    using ScreenSource = std::function<QDialog *()>;
    void setScreen(const QString &buttonName, ScreenSource screen);

    // Hover descriptions.
    void showDescription(QPushButton *button); // BitBtnNMouseMove
    void Shape1MouseMove();
    void FormMouseMove();

    void BitBtn10Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    struct MenuButton {
        QPushButton *button = nullptr;
        int first = 0; // block of the store
        int count = 0;
        ScreenSource screen;
    };
    void open(const MenuButton &entry);
    void clearDescription(const QColor &banner);

    Shape *shape1_ = nullptr;
    QPlainTextEdit *memo1_ = nullptr;
    QPlainTextEdit *memo2_ = nullptr;
    QStringList store_;
    std::array<MenuButton, 9> buttons_;
    QPushButton *exit_ = nullptr;
    const MenuButton *shown_ = nullptr;
    bool exiting_ = false;
};

} // namespace tes
