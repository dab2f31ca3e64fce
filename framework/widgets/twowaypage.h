#pragma once
// A two-way differential page (framework/core/twoway.h) built by the kit.
//
// Example: two signs, the conclusion framed under "Заключение:".
//   kit::makeTwoWayPage(screen, host,
//                       {.signs = {{.name = "ComboBox1", .prompt = "Боль:", .first = "Есть", .second = "Нет"},
//                                  {.name = "ComboBox2", .prompt = "Жар:", .first = "Нет", .second = "Есть"}},
//                        .first = {.text = "Первое!"}, .second = {.text = "Второе!"},
//                        .resultLabel = "Label1", .calc = "BitBtn1", .again = "BitBtn2"});

#include "framework/core/twoway.h"
#include "framework/widgets/pagekit.h"

namespace tes::kit {

// The page the table declares: the signs in its columns under its caption,
// the conclusion, the percent panel, Calculate swapping the buttons last.
PageDef twoWayPageDef(const TwoWayDef &def);
// Builds that page into `host`, its selectors as wide as the table says.
Page *makeTwoWayPage(SectionScreen &screen, QWidget *host, const TwoWayDef &def);

} // namespace tes::kit
