// Prints, one a line, the right answers to a program's questions in the order
// its session asks them when the clock reads SEED at Start: what the web page
// tests type, since the page shows its text only as pixels. It runs the
// engine's own session with the programs' generator, seeded with SEED, and
// looks up each prompt the session shows in the program's bank.
// Usage: answers_in_order radix-quiz-1|radix-quiz-2|radix-quiz-3 SEED
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "quiz_session.h"
#include "recording_view.h"
#include "trainer_programs.h"

namespace {

const TrainerProgram* program_named(std::string_view name)
{
    for (const TrainerProgram& program : trainer_programs())
        if (name == program.program)
            return &program;
    return nullptr;
}

const QuestionEntry* entry_with_prompt(const QuestionBank& bank, int count, const std::string& prompt)
{
    for (int id = 1; id <= count; ++id)
        if (const QuestionEntry* entry = bank.find_entry(id); entry != nullptr && entry->prompt == prompt)
            return entry;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    const TrainerProgram* program = argc == 3 ? program_named(argv[1]) : nullptr;
    if (program == nullptr) {
        std::fprintf(stderr, "usage: answers_in_order radix-quiz-1|radix-quiz-2|radix-quiz-3 SEED\n");
        return 2;
    }
    const std::uint64_t seed = std::stoull(argv[2]);
    const TrainerProfile& profile = program->profile();
    RecordingView view;
    QuizSession session(profile, view, make_seeded_random(seed));
    session.start_test();
    for (int asked = 1; asked <= profile.question_count; ++asked) {
        const QuestionEntry* entry = entry_with_prompt(*profile.bank, profile.question_count,
                                                       view.captions[Control::Label1]);
        if (entry == nullptr) {
            std::fprintf(stderr, "answers_in_order: question %d's prompt is in no entry\n", asked);
            return 1;
        }
        std::printf("%s\n", entry->answer.c_str());
        view.typed = entry->answer;
        session.check_answer();
        session.next_question();
    }
    return 0;
}
