/*
 * Looks up trainers by program name and turns those names into names GoogleTest accepts.
 */
#include "trainers.h"

#include <ostream>
#include <stdexcept>

std::span<const Trainer> trainers() { return trainer_programs(); }

const Trainer& trainer(std::string_view program)
{
    // The reference returned is to the table's own entry, not a copy.
    for (const Trainer& t : trainers())
        if (program == t.program)
            return t;
    throw std::invalid_argument("no program " + std::string(program));
}

void PrintTo(const Trainer& trainer, std::ostream* out) { *out << trainer.program; }

std::string test_name_for(std::string_view program)
{
    std::string name(program);
    // GoogleTest allows only letters, digits and underscores in parameterised test names.
    for (char& c : name)
        if (c == '-')
            c = '_';
    return name;
}

std::string trainer_test_name(const testing::TestParamInfo<Trainer>& info) { return test_name_for(info.param.program); }
