// The input page of the calculators screen: its framed fields, their captions
// and hint; and the whole calculation run and the hints of the result pages,
// put together from every result page's rows.

#include "screens/calculators/calc_data.h"

namespace tes::calculators {

const QString kInputHint =
    QStringLiteral("Если нет данных 0 не вводить, оставить пустым! Дробные числа вводить через запятую!!!");
const QStringList kFieldsWithoutHint = {"Edit49"};
const QStringList kClickToEmpty = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"};

const QString kSexCaption = QStringLiteral("Пол:");
const QStringList kSexItems = {"Мужской", "Женский"};

InputFrame generalDataFrame()
{
    return {"GroupBox1",
            "Общие данные и анализы:",
            {{{"Edit1", "Возраст:"},
              {"Edit2", "Вес:"},
              {"Edit3", "Рост:"},
              {"Edit6", "Пульс:"},
              {"Edit4", "Сист. АД:"},
              {"Edit5", "Диаст. АД:"},
              {"Edit49", "ЧДД:"}},
             {{"Edit7", "Гематокрит (%):"}, {"Edit8", "Гемоглобин (г\\л):"}, {"Edit9", "Эритроциты (без множителя) "}}},
            {}};
}

InputFrame bloodCountFrame()
{
    return {"GroupBox2",
            "Кровь:",
            {{{"Edit34", "Миелоциты:"},
              {"Edit35", "Юные:"},
              {"Edit36", "Лимфоциты:"},
              {"Edit37", "Плазматические кл.:"},
              {"Edit42", "Базофилы:"},
              {"Edit43", "Нейтрофилы:"}},
             {{"Edit38", "Палочкоядерные:"},
              {"Edit39", "Сегментоядерные:"},
              {"Edit40", "Эозинофилы:"},
              {"Edit41", "Моноциты:"},
              {"Edit44", "СОЭ (мм\\ч):"},
              {"Edit45", "Лейкоцитоз без множителя:"}}},
            {}};
}

InputFrame chemistryFrame()
{
    return {"GroupBox3",
            "Биохимия крови:",
            {{{"Edit16", "Мочевина (ммоль\\л):"},
              {"Edit17", "Глюкоза (ммоль\\л):"},
              {"Edit18", "Билирубин (мкмоль\\л):"},
              {"Edit19", "Билирубин прямой (мкмоль\\л):"},
              {"Edit20", "Билирубин непрямой (мкмоль\\л):"},
              {"Edit21", "АлАт (Ед\\л):"},
              {"Edit22", "АсАТ (Ед\\л):"},
              {"Edit23", "ГлДГ (Ед\\л):"}},
             {{"Edit24", "Креатинин (ммоль\\л):"},
              {"Edit25", "Общий белок (г\\л):"},
              {"Edit26", "Альбумин (г\\л):"},
              {"Edit32", "Амилаза Ед\\л:"}}},
            {{"GroupBox4",
              "Электролиты:",
              {{{"Edit27", "Калий (ммоль\\л):"},
                {"Edit28", "Кальций (ммоль\\л):"},
                {"Edit29", "Натрий (ммоль\\л):"},
                {"Edit30", "Магний (ммоль\\л):"},
                {"Edit31", "Хлор (ммоль\\л):"}}},
              {}}}};
}

InputFrame urineFrame()
{
    return {"GroupBox5",
            "Моча:",
            {{{"Edit10", "Суточное количество мочи (мл):"},
              {"Edit11", "Относительная плотность мочи:"},
              {"Edit13", "Креатинин (ммоль\\сут.):"},
              {"Edit14", "Калий (ммоль\\сут.):"},
              {"Edit15", "Натрий (ммоль\\сут.):"},
              {"Edit33", "Мочевина (ммоль\\л):"}}},
            {}};
}

calc::CalcRun calculationRun()
{
    calc::CalcRun run;
    run.add(bloodVolumeSteps(), bloodVolumeIcons());
    return run;
}

std::vector<ControlHint> activationHints() { return bloodVolumeHints(); }

} // namespace tes::calculators
