#pragma once

#include <string>
#include <vector>

// Which hint label a question makes visible while it is on screen.
enum class HintKind {
    none,
    capital_hex_digits,
    keep_fraction_zeros,
};

struct QuestionEntry {
    int id;              // 1 to N
    std::string prompt;  // the whole text of Label1, UTF-8
    std::string answer;  // compared character for character with Text1
    HintKind hint;
};

// The entries of one program in id order: entry k holds id k.
class QuestionBank {
public:
    explicit QuestionBank(std::vector<QuestionEntry> entries);

    // The entry with this id, or nullptr for any id outside 1..size().
    // Id 0 marks an unfilled slot of the question order.
    const QuestionEntry* find_entry(int id) const;

    int size() const { return static_cast<int>(entries_.size()); }
    const std::vector<QuestionEntry>& entries() const { return entries_; }

private:
    std::vector<QuestionEntry> entries_;
};
