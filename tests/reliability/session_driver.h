#pragma once

#include <string>
#include <vector>

#include "choice_source.h"
#include "trainer_profile.h"

// Figures of a drive, summed over all runs.
struct DriveTally {
    long events = 0;                  // events handed to sessions, typing included
    long runs = 0;                    // program runs, a new session each
    long last_questions_reached = 0;  // runs that got to question N
    long results_shown = 0;
    long messages = 0;
    long ticks_in_message_boxes = 0;
    long megabyte_answers = 0;
    long failing_events = 0;          // events after which a check failed
    std::vector<std::string> first_failures;  // what went wrong, up to a few dozen lines

    void add(const DriveTally& other);
};

// Runs one session after another of the profile on events that `choices`
// decides (typing, Start, Check, Next, Exit and clock ticks, some of them
// while a message box is open, and stray events after the program ended)
// until max_events have been handed over or the choices run dry. After every
// event it checks the session's invariants and compares the session and the
// screen with SessionModel. A run stops at its first failing event.
// With clock_seeded_orders a quarter of the runs use the programs' own
// clock-seeded order; the rest, or all without it, use fixed sequences.
void drive_sessions(const TrainerProfile& profile, ChoiceSource& choices, long max_events, bool clock_seeded_orders,
                    DriveTally& tally);

// The fuzzer's and the corpus replay's entry: the first byte picks the
// program. Orders come from the bytes alone, so that a failing input repeats.
DriveTally drive_from_bytes(const unsigned char* data, std::size_t size);
