// The bank checks rely on the reference converter refusing wrong digits;
// these cases show that it does.
#include <gtest/gtest.h>

#include "reference_conversion.h"

namespace {

struct NoNumberCase {
    const char* name;
    const char* number;
    int base;
};

const NoNumberCase no_number_cases[] = {
    {"eight_in_octal", "108", 8},
    {"small_hex_letter", "2b", 16},
    {"cyrillic_a_as_hex_digit", "2\u0410", 16},
    {"two_in_binary", "102", 2},
    {"point_instead_of_comma", "32.2", 8},
    {"comma_without_fraction", "15,", 8},
    {"empty", "", 10},
};

TEST(ReferenceConversion, RefusesWhatIsNoNumberOfTheBase)
{
    for (const NoNumberCase& c : no_number_cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(value_of(c.number, c.base).has_value());
        EXPECT_FALSE(reference_answer(c.number, c.base, 10).has_value());
    }
}

TEST(ReferenceConversion, RefusesAFractionInAWholeNumberTemplate)
{
    EXPECT_FALSE(reference_answer("11,1", 2, 10).has_value());
}

}  // namespace
