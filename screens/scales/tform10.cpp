#include "screens/scales/tform10.h"

namespace tes {

TForm10::TForm10(QWidget *parent) : SectionScreen("Form10", "Различные шкалы расчетов:", QSize(1017, 704), true, parent)
{
}

} // namespace tes
