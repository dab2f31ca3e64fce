/*
 * Computes the APACHE II and APACHE III totals from a page reading. APACHE II adds every
 * selector's points plus 15 minus a typed Glasgow score. APACHE III adds the other selectors'
 * points to a pH-by-pCO2 table lookup, then multiplies the sum by the first positive diagnosis
 * factor ticked, or by 100 when none is.
 */
#include "screens/scales/rules/apache.h"

#include "screens/scales/apache_names.h"

namespace tes::scales {

std::optional<long long> apache2Total(const kit::PageReading &reading)
{
    namespace n = names::apache2;
    long long total = 0;
    for (int i = 0; i < reading.size(); ++i)
        if (reading.input(i).kind == kit::InputKind::Selector)
            total += reading.points(i).value_or(0);
    // A typed 7 adds 8 and a typed 15 adds nothing; when number gives no value, nothing is added.
    if (const auto gcs = reading.number(n::glasgow))
        total += 15 - *gcs;
    return total;
}

// Rows: pH "< 7,19", "7,20-7,29", "7,30-7,34", "7,35-7,44", "7,45-7,49",
// "7,50-7,59", "> 7,60"; columns: pCO2 "< 25", "25-29", "30-34", "35-39",
// "40-44", "45-49", "> 49".
const int kAcidBase[kAcidBaseRows][kAcidBaseColumns] = {
    {12, 12, 12, 12, 12, 12, 4}, //
    {9, 9, 6, 6, 3, 3, 2},       //
    {9, 9, 0, 0, 0, 1, 1},       //
    {5, 5, 0, 0, 0, 1, 1},       //
    {5, 5, 0, 2, 2, 12, 12},     //
    {3, 3, 3, 3, 12, 12, 12},    //
    {0, 3, 3, 3, 12, 12, 12},    //
};

std::optional<int> acidBasePoints(int phRow, int pco2Column)
{
    // Indices outside 0 to 6 give no value, which apache3Total counts as 0.
    if (phRow < 0 || phRow >= kAcidBaseRows || pco2Column < 0 || pco2Column >= kAcidBaseColumns)
        return std::nullopt;
    return kAcidBase[phRow][pco2Column];
}

std::optional<long long> apache3Total(const kit::PageReading &reading)
{
    namespace n = names::apache3;
    long long points = acidBasePoints(reading.choice(n::ph), reading.choice(n::pco2)).value_or(0);
    std::optional<long long> factor; // a heading row has none
    // pH and pCO2 are skipped in this loop because the table has already scored them.
    for (int i = 0; i < reading.size(); ++i) {
        const kit::Input &input = reading.input(i);
        if (input.kind == kit::InputKind::Selector && input.name != n::ph && input.name != n::pco2)
            points += reading.points(i).value_or(0);
        if (input.kind == kit::InputKind::CheckList && !factor)
            for (int row = 0; row < static_cast<int>(input.items.size()); ++row)
                if (reading.rowTicked(input.name, row) && input.items[static_cast<std::size_t>(row)].points > 0) {
                    // Only the first ticked row with positive points sets the factor; once it is
                    // set, later check lists are not searched.
                    factor = input.items[static_cast<std::size_t>(row)].points;
                    break;
                }
    }
    // Example: 20 points with a factor of 150 give 3000; with no factor they give 2000.
    return points * factor.value_or(100);
}

} // namespace tes::scales
