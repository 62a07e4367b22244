/*
 * Turns rows of text constants into numbered question entries, joining each prompt and choosing
 * its hint by whether the number holds a comma.
 */
#include "bank_rows.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

QuestionBank bank_from_rows(std::span<const BankRow> rows)
{
    std::vector<QuestionEntry> entries;
    int id = 0;
    for (const BankRow& row : rows) {
        // "11010,01" takes the fraction hint, "11000" the whole one.
        const bool has_fraction = std::strchr(row.number, ',') != nullptr;
        entries.push_back({++id, std::string(row.form.before) + row.number + row.form.after, row.answer,
                           has_fraction ? row.form.fraction_hint : row.form.whole_hint});
    }
    return QuestionBank(std::move(entries));
}
