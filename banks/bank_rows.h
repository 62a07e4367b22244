#pragma once

#include <span>

#include "question_bank.h"

// A prompt is its template's words with the number set between them. A
// template may give whole numbers and numbers with a fractional part
// different hints.
struct PromptTemplate {
    const char* before;
    const char* after;
    HintKind whole_hint = HintKind::none;
    HintKind fraction_hint = HintKind::none;
};

struct BankRow {
    const PromptTemplate& form;
    const char* number;  // as the prompt shows it, in the source system
    const char* answer;
};

// The bank of the rows in id order: entry k is row k.
QuestionBank bank_from_rows(std::span<const BankRow> rows);
