#pragma once
// The About screen.

#include <QDialog>

namespace tes {
class TForm13 : public QDialog {
    Q_OBJECT
public:
    explicit TForm13(QWidget *parent = nullptr);
};
} // namespace tes
