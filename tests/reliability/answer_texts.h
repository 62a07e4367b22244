#pragma once

#include <string>

#include "choice_source.h"

// The kinds of text a pupil (or a cat on the keyboard) can leave in Text1
// before pressing Check.
enum class AnswerKind {
    empty,
    blanks_only,
    right,                // the answer of the question on screen
    other_case,           // near misses from here on ...
    blank_around,
    blank_inside,
    leading_zero,
    point_for_comma,
    cyrillic_look_alike,
    last_character_lost,
    character_added,
    nul_inside,           // ... to here
    megabyte,
    emoji,
    right_to_left,
    combining_mark,
    raw_bytes,
};

// Picks a kind: the right answer with a chance of right_percent, else mostly
// near misses, then empty boxes, blanks and odd texts; a megabyte rarely.
AnswerKind pick_answer_kind(ChoiceSource& choices, unsigned right_percent);

// A text of the kind, built around the right answer of the question on screen
// (any answer-like text where there is none yet).
std::string make_answer(AnswerKind kind, const std::string& right_answer, ChoiceSource& choices);
