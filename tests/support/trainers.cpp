#include "trainers.h"

#include <ostream>
#include <stdexcept>

namespace {

const Trainer all_trainers[] = {
    {1, "radix-quiz-1", radix_quiz_1_profile},
    {2, "radix-quiz-2", radix_quiz_2_profile},
    {3, "radix-quiz-3", radix_quiz_3_profile},
};

}  // namespace

std::span<const Trainer> trainers() { return all_trainers; }

const Trainer& trainer(std::string_view program)
{
    for (const Trainer& t : all_trainers)
        if (program == t.program)
            return t;
    throw std::invalid_argument("no program " + std::string(program));
}

void PrintTo(const Trainer& trainer, std::ostream* out) { *out << trainer.program; }

std::string test_name_for(std::string_view program)
{
    std::string name(program);
    for (char& c : name)
        if (c == '-')
            c = '_';
    return name;
}

std::string trainer_test_name(const testing::TestParamInfo<Trainer>& info) { return test_name_for(info.param.program); }
