// The SAPS II page: fifteen physiological and admission findings, each worth
// the points of its band; the total is the sum.

#include "screens/scales/scales_data.h"

namespace tes::scales {

// Builds the page by value. Each selector item pairs a band caption with its points, and the total
// is the sum of the points of the band chosen in each of the fifteen selectors (ComboBox8 to
// ComboBox22). For example, Glasgow "6-8" (13) plus age "60-69" (12) plus "Плановая операция" (0),
// with every other selector on its 0-point band, gives 25. Selectors 8 to 14 fill rows 0–6 of grid
// column 0, selectors 15 to 21 fill rows 0–6 of column 2, and the admission type sits at row 7,
// column 1.
LiveScoreDef saps2Page()
{
    // Any field not set below keeps whatever default LiveScoreDef declares.
    LiveScoreDef d;
    // Two columns of seven groups (a grid of four columns, each group two
    // wide), the admission type centred below them.
    d.selectors = {
        {.groupCaption = "Шкала Глазго (баллы):",
         .name = "ComboBox8",
         .items = {{"Менее 6", 26}, {"6-8", 13}, {"9-10", 7}, {"11-13", 5}, {"14-15", 0}},
         .row = 0,
         .column = 0,
         .columnSpan = 2},
        {.groupCaption = "Возраст:",
         .name = "ComboBox9",
         .items = {{"Менее 40", 0}, {"40-59", 7}, {"60-69", 12}, {"70-74", 15}, {"75-79", 16}, {"Более 80", 18}},
         .row = 1,
         .column = 0,
         .columnSpan = 2},
        {.groupCaption = "ЧСС:",
         .name = "ComboBox10",
         .items = {{"Менее 40", 11}, {"40-69", 2}, {"70-119", 0}, {"120-159", 4}, {"Более 160", 7}},
         .row = 2,
         .column = 0,
         .columnSpan = 2},
        {.groupCaption = "Артериальное давление:",
         .name = "ComboBox11",
         .items = {{"Менее 70", 13}, {"70-99", 5}, {"100-199", 0}, {"Более 200", 2}},
         .row = 3,
         .column = 0,
         .columnSpan = 2},
        {.groupCaption = "Температура тела:",
         .name = "ComboBox12",
         .items = {{"Менее 39", 0}, {"Более 39", 3}},
         .row = 4,
         .column = 0,
         .columnSpan = 2},
        {.groupCaption = "Если на ИВЛ или СРАР   -  РаО2\\FiO2:",
         .name = "ComboBox13",
         .items = {{"Менее 100", 11}, {"100-199", 9}, {"Более 200", 6}},
         .row = 5,
         .column = 0,
         .columnSpan = 2},
        {.groupCaption = "Мочевина (ммоль\\л):",
         .name = "ComboBox14",
         .items = {{"Менее 10", 0}, {"10-29,9", 6}, {"Более 30", 10}},
         .row = 6,
         .column = 0,
         .columnSpan = 2},
        {.groupCaption = "Лейкоцитоз (х10*6\\л):",
         .name = "ComboBox15",
         .items = {{"Менее 1", 12}, {"1-19,9", 0}, {"Более 20", 3}},
         .row = 0,
         .column = 2,
         .columnSpan = 2},
        {.groupCaption = "Калий (ммоль\\л):",
         .name = "ComboBox16",
         .items = {{"Менее 3", 3}, {"3-4,9", 0}, {"Более 5", 3}},
         .row = 1,
         .column = 2,
         .columnSpan = 2},
        {.groupCaption = "Натрий (ммоль\\л):",
         .name = "ComboBox17",
         .items = {{"Менее 125", 5}, {"125-144", 0}, {"Более 145", 1}},
         .row = 2,
         .column = 2,
         .columnSpan = 2},
        {.groupCaption = "Бикарбонат (ммоль\\л):",
         .name = "ComboBox18",
         .items = {{"Менее 15", 6}, {"15-19", 3}, {"Более 20", 0}},
         .row = 3,
         .column = 2,
         .columnSpan = 2},
        {.groupCaption = "Билирубин (мкмоль\\л):",
         .name = "ComboBox19",
         .items = {{"Менее 68,4", 0}, {"68,4-102,5", 4}, {"Более 102,5", 9}},
         .row = 4,
         .column = 2,
         .columnSpan = 2},
        {.groupCaption = "Хронические заболевания:",
         .name = "ComboBox20",
         .items = {{"Метастатический рак", 9}, {"Гематологические опухоли", 10}, {"ВИЧ", 17}},
         .row = 5,
         .column = 2,
         .columnSpan = 2},
        {.groupCaption = "Диурез (мл\\сутки):",
         .name = "ComboBox21",
         .items = {{"Менее 500", 11}, {"500-999", 4}, {"Более 1000", 0}},
         .row = 6,
         .column = 2,
         .columnSpan = 2},
        {.groupCaption = "Тип поступления:",
         .name = "ComboBox22",
         .items = {{"Плановая операция", 0}, {"Поступление в ОРИТ", 6}, {"Экстренная операция", 8}},
         .row = 7,
         .column = 1,
         .columnSpan = 2},
    };
    // The label named here shows the running sum of the chosen points.
    d.totalLabelName = "Label5";
    // The reset control is the button named here, captioned "Очистить" and sized to an 80 by 80
    // square.
    d.resetName = "BitBtn3";
    d.resetText = "Очистить";
    d.resetSize = QSize(80, 80);
    return d;
}

} // namespace tes::scales
