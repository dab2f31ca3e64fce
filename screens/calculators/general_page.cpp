// The pages "Общие + ОАК + БХ:" and "Моча:": their framed result panels and
// the hints of their icons.

#include "screens/calculators/calc_data.h"

namespace tes::calculators {

GeneralFrames generalFrames()
{
    const ResultFrame anthropometry{
        .name = "GroupBoxAnthropometry",
        .caption = "Антропометрические данные:",
        .panels = {{names::idealWeight, "Нормальная масса тела:", names::idealWeightIcon},
                   {names::bodySurface, "Площадь поверхности тела:", names::bodySurfaceIcon},
                   {names::bodyMassIndex, "Индекс массы тела:", names::bodyMassIndexIcon},
                   {names::weightLoss, "Процент потери массы тела:", names::weightLossIcon}}};
    const ResultFrame circulation{
        .name = "GroupBoxCirculation",
        .caption = "Сердечно-сосудистая система:",
        .panels = {{names::meanPressure, "Среднее АД.:", names::meanPressureIcon},
                   {names::pulsePressure, "Пульсовое давление:", names::pulsePressureIcon},
                   {names::shockIndex, "Шоковый индекс:", names::shockIndexIcon},
                   {names::kerdoIndex, "Индекс Кердо:", names::kerdoIndexIcon},
                   {names::strokeVolume, "Ударный объем (мл):", names::strokeVolumeIcon},
                   {names::strokeIndex, "Ударный индекс (мл\\м2):", names::strokeIndexIcon},
                   {names::minuteVolume, "Минутный V сердца (л\\мин):", names::minuteVolumeIcon},
                   {names::compensationCoefficient, "Коэффициент компенсации:", names::compensationCoefficientIcon}}};
    const ResultFrame bloodIndices{
        .name = "GroupBoxBloodIndices",
        .caption = "Кровь:",
        .panels = {
            {names::colourIndex, "Цветной показатель:", names::colourIndexIcon},
            {names::cellHaemoglobin, "Среднее содержание Нb в Er:", names::cellHaemoglobinIcon},
            {names::cellVolume, "Средний объем эритроцита:", names::cellVolumeIcon},
            {names::cellHaemoglobinConcentration,
             "Средняя концентрация Hb в Er:", names::cellHaemoglobinConcentrationIcon},
            {names::lorieCoefficient, "Коэф. Лорие:", names::lorieCoefficientIcon},
            {names::schmidtCoefficient, "Коэф. F.W.Schidt:", names::schmidtCoefficientIcon},
            {names::ritisCoefficient, "Коэф. Ритиса:", names::ritisCoefficientIcon},
            {names::leucocyteIntoxicationIndex, "Лейкоцит. индекс интоксикац.:", names::leucocyteIntoxicationIndexIcon},
            {names::nuclearIntoxicationIndex, "Ядерный индекс интоксикации:", names::nuclearIntoxicationIndexIcon},
            {names::leucocyteShiftIndex, "Индекс сдвига лейкоцитов:", names::leucocyteShiftIndexIcon},
            {names::haematologicIntoxicationIndex,
             "Гематолог. показатель интокс.:", names::haematologicIntoxicationIndexIcon},
            {names::lymphocyteIndex, "Лимфоцитарный индекс:", names::lymphocyteIndexIcon},
            {names::nonspecificToSpecific, "Неспецифическ\\специф.защита:", names::nonspecificToSpecificIcon},
            {names::delayedToImmediate, "Чувствит. замедл.\\немедл. типа:", names::delayedToImmediateIcon}}};
    return {
        .general = {.name = "GroupBoxGeneral", .caption = "Общие данные:", .inner = {anthropometry, circulation}},
        .bloodIndices = bloodIndices,
        .electrolytes =
            {.name = "GroupBoxElectrolytes",
             .caption = "Кровь:",
             .panels = {{names::plasmaOsmolarity, "Осмолярность плазмы (мосм\\кг\\Н2О):", names::plasmaOsmolarityIcon},
                        {names::aldosterone, "Концентрация альдостерона (пг\\мл):", names::aldosteroneIcon}},
             .inner = {{.name = "GroupBoxPotassium",
                        .caption = "Калий:",
                        .panels = {{names::potassiumDeficit, "Дефицит К плазмы (ммоль):", ""},
                                   {names::potassiumChloride, "Коррекция гипокалиемии 7,5% КCL (мл):", ""},
                                   {names::glucoseForPotassium, "Кол-во 10% глюкозы для перемещения К в клетки:", ""}}},
                       {.name = "GroupBoxSodium",
                        .caption = "Натрий:",
                        .panels = {{names::sodiumDeficit, "Дефицит Na плазмы (ммоль\\л):", ""},
                                   {names::sodiumChloride10, "Кол-во мл. 10% NaCL для коррекции гипонатриемии:", ""}}},
                       {.name = "GroupBoxChloride",
                        .caption = "Хлор:",
                        .panels = {{names::chlorideDeficit, "Дефицит CL (ммоль):", ""},
                                   {names::sodiumChloride09, "Кол-во 0,9% NaCL для коррекции гипохлоремии (л.):", ""},
                                   {names::chlorideNeed, "Необходимое кол-во CL (ммоль):", ""}}},
                       {.name = "GroupBoxCalcium",
                        .caption = "Кальций:",
                        .panels = {{names::ionisedCalcium,
                                    "Кальций ионизированный (ммоль\\л):", names::ionisedCalciumIcon}}}}},
    };
}

std::vector<ControlHint> generalHints()
{
    return {
        {names::idealWeightIcon, {"Определение по формуле Лоренса"}},
        {names::bodyMassIndexIcon,
         {"Масса тела снижена (М: менее 20.7) (Ж: менее 19.1)", "Идеальный вес (М: 20.7-26.4) (Ж: 19.1-25.8)",
          "Пограничные значения (М: 26.4-27.8) (Ж: 25.8-27.3)", "Избыточный вес (М: 27.8-31.1) (Ж: 27.3-32.3)",
          "Ожирение (М: более 31.1) (Ж: более 32.3)"}},
        {names::weightLossIcon, {"Отрицательное значение - нет потери!"}},
        {names::bodySurfaceIcon, {"У мужчин в среднем 1.9!", "У женщин в среднем 1.6"}},
        {names::kerdoIndexIcon,
         {"Норма (+5)-(+7)", "Положительное значение - преобладание симпатического тонуса нервной системы",
          "Отрицательное значение - преобладание парасимпатического тонуса нервной системы"}},
        {names::meanPressureIcon, {"Норма: 70-105 мм.рт.ст."}},
        {names::pulsePressureIcon, {"Норма: 40-60 мм.рт.ст."}},
        {names::shockIndexIcon,
         {"Норма: 0.5", "0.8: Объем кровопотери - 0.5 л.; Дефицит ОЦК - 10% ",
          "0.9-1.2: Объем кровопотери - 1л; Дефицит ОЦК - 25% ",
          "1.3-1.5: Объем кровопотери - 1.5 л.; Дефицит ОЦК - 30%",
          "1.6-2.0: Объем кровопотери - 2 л.; Дефицит ОЦК - 40%"}},
        {names::strokeVolumeIcon,
         {"Норма: 55-90 мл.",
          "Увеличение - брадисистолия, активация симпато-адреналовой системы, увеличение преднагрузки, снижение "
          "постнагрузки!",
          "Уменьшение - тахикардия более 120 в мин., увеличение постнагрузки, снижение преднагрузки, ОИМ, стеноз "
          "аоратального и митр."}},
        {names::strokeIndexIcon, {"Норма: 30-65 "}},
        {names::minuteVolumeIcon,
         {"Норма: 4-6 л\\мин",
          "Увеличение: гиповолемия, гипоксия легк. ст. или гиперкапния, тахикардия до 120, повышение метаболизма, "
          "гипертиреоз, гипертермия",
          "Уменьшение: острая кровопотеря более 25% ОЦК, ОИМ, брадикардия, снижение метаболизма, шок 3-4 степени"}},
        {names::colourIndexIcon, {"Норма: 0.86-1.05 "}},
        {names::cellHaemoglobinIcon,
         {"Норма: 27-33 пг.", "Увеличение: Полицитемия вызванная тканевой гипоксией, шунтирование крови справа-налево",
          "Снижение: Анемия, острая и хроническая кровопотеря, феохромоцитома, постельный режим, голодание, "
          "хроническая азотемия"}},
        {names::cellVolumeIcon,
         {"Норма: 80-100 фл.", "Увеличение: Полицитемия вызванная тканевой гипоксией, шунтирование крови справа-налево",
          "Снижение: Анемия, острая и хроническая кровопотеря, феохромоцитома, постельный режим, голодание, "
          "хроническая азотемия"}},
        {names::cellHaemoglobinConcentrationIcon,
         {"Норма: 32.6-37.0 %Hb в Er", "Увеличение: наследственный сфероцитоз",
          "Уменьшение: Железофефицитная анемия!"}},
        {names::lorieCoefficientIcon,
         {"Норма: 8-18.6", "Используется для дифф. диагностики внесосудистого и сосудистого гемолиза!",
          "Уменьшение: гемолитическая анемия"}},
        {names::schmidtCoefficientIcon,
         {"5-10: метастазы в печень!", "10-30: механическая желтуха!", "30-50: цирроз печени!", "Более 50: гепатит!"}},
        {names::ritisCoefficientIcon,
         {"Норма: 0.91-1.75", "Более 1.46: в сочетании с соответствующей клинической картиной указывает на ОИМ!",
          "Менее 1.33: Поражение печени!"}},
        {names::leucocyteIntoxicationIndexIcon, {"Норма: 0.3-1.5"}},
        {names::leucocyteShiftIndexIcon,
         {"Норма: 1.5-2.5",
          "Увеличение в 1.5-2 раза при остром инфаркте миокарда указывает на неблагоприятный исход!"}},
        {names::haematologicIntoxicationIndexIcon, {"Норма: 0.6-0.8"}},
        {names::lymphocyteIndexIcon, {"Норма: 0.52-0.62"}},
        {names::nonspecificToSpecificIcon, {"Норма: 9.5-11.5"}},
        {names::delayedToImmediateIcon, {"Норма: 13-23"}},
        {names::nuclearIntoxicationIndexIcon,
         {"Норма: до 0.1", "0.3-1.0: состояние больного средней степени тяжести",
          "Более 1.0: тяжелое состояние больного"}},
        {names::ionisedCalciumIcon,
         {"Норма: 1.1-1.3 ммоль\\л",
          "Увеличение: применение диуретиков, ацидоз, феохромоцитома, длительный постельный режим, избыточное введение "
          "кальция, ОПН",
          "Снижение: алколоз, противосудорожные средства, гормоны, гемотрансфузии, гипоальбуминемия, острый "
          "панкреатит"}},
        {names::plasmaOsmolarityIcon,
         {"Норма: 280-293",
          "Увеличение: гипернатриемия, гипергликемия, гиперосмотическая некетонемическая кома, диабетический "
          "кетоацидоз, алкогольная интоксикация, уремия, метаболический ацидоз",
          "Снижение: гипонатриемия, водная интоксикация, недостаточность коры надпоч."}},
        {names::aldosteroneIcon, {"Норма: 40-90"}},
        {names::compensationCoefficientIcon,
         {"КК-характеризует степень напряжения компенсаторных механизмов, направленных на решение задачи "
          "жизнеобеспечения, т.е обеспечение тканей и клеток О2",
          "КК=10-9; Деф.ОЦК-9,5-14,7%", "КК=8-6; Деф.ОЦК-18,6-26,1%", "КК=5-4; Деф.ОЦК-32,8-39,9%",
          "КК=3-2; Деф.ОЦК-43,9-49,6%"}},
    };
}

// Nineteen panels in three columns.
ResultFrame urineResultFrame()
{
    return {
        .name = "GroupBoxUrineResults",
        .caption = "Расчетные  данные для оценки мочевыводящей системы:",
        .columns = 3,
        .captionAbove = true,
        .panels = {
            {names::urineOsmolality, "Осмотическая концентрация мочи (Uосм) мосм\\кг Н2О:", names::urineOsmolalityIcon},
            {names::urineOsmoticPressure, "Осмолярное давление мочи (Uосм) кПа:", names::urineOsmoticPressureIcon},
            {names::endogenousCreatinineClearance,
             "Клиренс эндогенного креатинина (С сreat) мл\\мин:", names::endogenousCreatinineClearanceIcon},
            {names::glomerularFiltration, "Клубочковая фильтрация (мл\\мин):", names::glomerularFiltrationIcon},
            {names::ureaClearance, "Клиренс мочевины:", names::ureaClearanceIcon},
            {names::waterReabsorbedFraction, "Реабсорбируемая фракция воды (%):", names::waterReabsorbedFractionIcon},
            {names::waterExcretedFraction, "Экскретируемая фракция воды (%):", names::waterExcretedFractionIcon},
            {names::concentrationCoefficient, "Концентрационный коэффициент:", names::concentrationCoefficientIcon},
            {names::osmoticClearance, "Осмотический клиренс:", names::osmoticClearanceIcon},
            {names::freeWaterClearance, "Клиренс осмотически свободной воды:", names::freeWaterClearanceIcon},
            {names::reabsorbedWater, "Объем реабсорбируемой воды:", names::reabsorbedWaterIcon},
            {names::antidiureticHormone,
             "Концентрация антидиуретического гормона (АДГ):", names::antidiureticHormoneIcon},
            {names::sodiumClearance, "Клиренс натрия (мл\\мин):", names::sodiumClearanceIcon},
            {names::sodiumFreeWaterClearance,
             "Клиренс безнатриевой воды (мл\\мин):", names::sodiumFreeWaterClearanceIcon},
            {names::sodiumExcretionFraction, "Фракционная экскреция натрия (%):", names::sodiumExcretionFractionIcon},
            {names::potassiumClearance, "Клиренс калия (мл\\мин):", names::potassiumClearanceIcon},
            {names::potassiumExcretionFraction,
             "Фракционная экскреция калия (%):", names::potassiumExcretionFractionIcon},
            {names::creatinineHeightIndex, "Креатинино-ростовый индекс (%):", names::creatinineHeightIndexIcon},
            {names::urineAldosterone, "Альдостерон мочи (пг\\мл):", names::urineAldosteroneIcon}}};
}

std::vector<ControlHint> urineHints()
{
    return {
        {names::urineOsmolalityIcon, {"Норма: 830-870 мосм\\кг Н2О"}},
        {names::urineOsmoticPressureIcon, {"Норма: 1889-1963 кПа"}},
        {names::endogenousCreatinineClearanceIcon, {"Норма: 80-160 мл\\мин"}},
        {names::glomerularFiltrationIcon, {"Норма: 80-120 мл\\мин"}},
        {names::concentrationCoefficientIcon,
         {"Норма: 3.0", "Интегральная характеристика концентрационной функции почек",
          "менее 2: снижение концентрационной функц. почек",
          "1.0: при олиго- или анурии - тяжелая почечная недостаточность", "0.5: - гипергидратация"}},
        {names::osmoticClearanceIcon,
         {"Количественное выражение объема плазмы, очищаемого почкой от осмотически активных веществ"}},
        {names::freeWaterClearanceIcon,
         {"Количественный критерий водовыделительной способности почек",
          "Отрицательная величина указывает на реабсорбцию данного количества свободной воды и поступление ее во "
          "внутрисосудистое русло!"}},
        {names::sodiumClearanceIcon,
         {"Характеризует объем жидкости с концентрацией натрия, равной его уровню в плазме крови, который "
          "экскретируется почкой"}},
        {names::sodiumFreeWaterClearanceIcon,
         {"Отражает участие натрийуретической функции почек в поддержании эффективного осмотического давления",
          "Может быть как положительным, так и отрицательным!"}},
        {names::sodiumExcretionFractionIcon,
         {"Норма: менее 1%", "Повышение: острый канальцевый некроз: неолигурическая ОПН - до 2.3%, олиго- и "
                             "анурическая ОПН - 3.5% и выше! "}},
        {names::potassiumClearanceIcon, {"Норма: 5-15 мл\\мин"}},
        {names::potassiumExcretionFractionIcon, {"Норма: 4-19%"}},
        {names::urineAldosteroneIcon, {"Норма: 110-130 пг\\мл."}},
    };
}

} // namespace tes::calculators
