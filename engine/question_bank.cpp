/*
 * Finds entries by position instead of searching: id 1 sits at index 0.
 */
#include "question_bank.h"

#include <utility>

QuestionBank::QuestionBank(std::vector<QuestionEntry> entries) : entries_(std::move(entries)) {}

const QuestionEntry* QuestionBank::find_entry(int id) const
{
    if (id < 1 || id > size())
        return nullptr;
    const QuestionEntry& entry = entries_[static_cast<std::size_t>(id - 1)];
    // An entry out of id order counts as not found.
    return entry.id == id ? &entry : nullptr;
}
