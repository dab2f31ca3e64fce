#pragma once
// The main menu: eight section buttons, About, exit and the quick finder;
// moving the mouse over a button shows its description in the description
// box.

#include <QWidget>
#include <array>
#include <functional>

class QPlainTextEdit;
class QPushButton;

namespace tes {

class Shape;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);

    // What each section button does: opens its screen.
    using ScreenSource = std::function<void()>;
    void setScreen(const QString &buttonName, ScreenSource screen);
    // The quick finder, opened by its button or by typing a letter on the
    // menu (the letter is its first).
    void setFinder(std::function<void(const QString &typed)> finder);

    // Hover descriptions.
    void showDescription(QPushButton *button); // BitBtnNMouseMove
    void Shape1MouseMove();
    void FormMouseMove();

    void BitBtn10Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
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
    std::array<MenuButton, 10> buttons_; // BitBtn1 .. BitBtn9, then BitBtnFind
    QPushButton *exit_ = nullptr;
    const MenuButton *shown_ = nullptr;
    bool exiting_ = false;
    std::function<void(const QString &)> finder_;
};

} // namespace tes
