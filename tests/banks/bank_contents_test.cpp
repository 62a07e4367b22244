// The three question banks: their shape, and every answer recomputed from its
// prompt by the converter of the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "profiles.h"
#include "reference_conversion.h"

namespace {

// The fixed words of a prompt template; the number goes between them.
struct TemplateText {
    // UTF-8 text that carries its own spaces: each before ends in one and each after begins with
    // one, so what parse_prompt cuts out between them is the bare number.
    const char* before;
    const char* after;
    int from;  // base of the number in the prompt
    int to;    // base of the answer
    // Both ends belong to the range. Templates may share ids: in radix_quiz_1 both span 1 to 59,
    // so the words and not the id must pick the template.
    int first_id;
    int last_id;
};

struct HintRange {
    int first_id;
    int last_id;
    HintKind hint;
};

struct BankCase {
    const char* name;
    const TrainerProfile& (*profile)();
    std::vector<TemplateText> templates;
    std::vector<HintRange> hints;  // ids outside every range: none
};

// Names the case in test output instead of its bytes.
void PrintTo(const BankCase& bank_case, std::ostream* out)
{
    *out << bank_case.name;
}

// The adjective before "число" sets these beginnings apart, so a prompt can match one of them at
// most; the ending then settles the target base.
const char* const from_dec = "Переведите число ";
const char* const from_bin = "Переведите двоичное число ";
const char* const from_oct = "Переведите восьмеричное число ";
const char* const from_hex = "Переведите шестнадцатеричное число ";
const char* const to_bin = " в двоичную систему счисления";
const char* const to_oct = " в восьмеричную систему счисления";
const char* const to_dec = " в десятичную систему счисления";
const char* const to_hex = " в шестнадцатеричную систему счисления";

// AsksEveryNumberOnceEachWay relies on the order here: element 0 is radix_quiz_1, with decimal to
// binary as its first template and the way back as its second.
const std::vector<BankCase> bank_cases = {
    {"radix_quiz_1", radix_quiz_1_profile,
     {{from_dec, " из десятичной системы счисления в двоичную", 10, 2, 1, 59},
      {from_bin, to_dec, 2, 10, 1, 59}},
     {}},
    {"radix_quiz_2", radix_quiz_2_profile,
     {{from_dec, " из десятичной системы счисления в восьмеричную", 10, 8, 1, 16},
      {from_dec, " из десятичной системы счисления в шестнадцатеричную", 10, 16, 17, 30},
      {from_oct, to_dec, 8, 10, 31, 46},
      {from_hex, to_dec, 16, 10, 47, 60}},
     {{17, 30, HintKind::capital_hex_digits}}},
    {"radix_quiz_3", radix_quiz_3_profile,
     {{from_bin, to_oct, 2, 8, 1, 15},
      {from_bin, to_hex, 2, 16, 16, 30},
      {from_oct, to_bin, 8, 2, 31, 45},
      {from_hex, to_bin, 16, 2, 46, 60}},
     {{16, 30, HintKind::capital_hex_digits},
      {39, 45, HintKind::keep_fraction_zeros},
      {54, 60, HintKind::keep_fraction_zeros}}},
};

// form points into the vector given to parse_prompt, so that vector must outlive the result.
struct ParsedPrompt {
    const TemplateText* form;
    std::string number;
};

bool starts_with(const std::string& text, const std::string& start)
{
    return text.compare(0, start.size(), start) == 0;
}

bool ends_with(const std::string& text, const std::string& end)
{
    // The size check has to come first: with a longer end the unsigned difference would wrap round
    // and compare() would throw std::out_of_range.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The one template whose words frame the prompt, and the number between them.
std::optional<ParsedPrompt> parse_prompt(const std::string& prompt, const std::vector<TemplateText>& templates)
{
    std::optional<ParsedPrompt> found;
    for (const TemplateText& form : templates) {
        const std::string before = form.before;
        const std::string after = form.after;
        // The strict > demands at least one byte of number and keeps both frames from claiming the
        // same space: "Переведите число из десятичной системы счисления в двоичную" starts with
        // before and ends with after, yet is one byte shorter than the two together.
        if (prompt.size() > before.size() + after.size() && starts_with(prompt, before) && ends_with(prompt, after)) {
            if (found)
                return std::nullopt;  // two templates fit: the words do not tell them apart
            found = ParsedPrompt{&form, prompt.substr(before.size(), prompt.size() - before.size() - after.size())};
        }
    }
    return found;
}

// Digits 0-9, Latin capitals A-F and the comma; the integer part begins with
// no zero.
bool is_plainly_written(const std::string& number)
{
    // A Cyrillic А looks like the Latin one but is two bytes in UTF-8, neither of them in these
    // ranges, so it is refused.
    const bool allowed = std::all_of(number.begin(), number.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || c == ',';
    });
    // all_of is true for an empty string, so emptiness is tested before front() is called. 0,5 and
    // ,5 fail here; a trailing comma as in 15, passes and is left to value_of.
    return allowed && !number.empty() && number.front() != '0' && number.front() != ',';
}

std::size_t code_points(const std::string& utf8)
{
    // Counts the bytes that are not of the form 10xxxxxx, which in UTF-8 only continue a
    // character: "число 3" is 12 bytes and 7 code points.
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(),
        [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Runs each TEST_P below once per row of bank_cases. bank() dereferences the profile's pointer
// unchecked, so a profile in the table must have a bank.
class BankContents : public testing::TestWithParam<BankCase> {
protected:
    const TrainerProfile& profile() const { return GetParam().profile(); }
    const QuestionBank& bank() const { return *profile().bank; }
};

TEST_P(BankContents, HoldsIdsOneToQuestionCountInOrder)
{
    const int count = profile().question_count;
    ASSERT_EQ(bank().size(), count);
    for (int id = 1; id <= count; ++id) {
        const QuestionEntry* entry = bank().find_entry(id);
        ASSERT_NE(entry, nullptr) << "id " << id;
        EXPECT_EQ(entry->id, id);
        // Compares addresses: the entry found must be the very element at index id - 1, so id 1
        // sits at index 0 and the ids have no gaps.
        EXPECT_EQ(entry, &bank().entries()[static_cast<std::size_t>(id - 1)]);
    }
    EXPECT_EQ(bank().find_entry(0), nullptr);
    EXPECT_EQ(bank().find_entry(count + 1), nullptr);
}

TEST_P(BankContents, PromptsAreUniqueAndAnswersNeverEmpty)
{
    std::set<std::string> prompts;
    for (const QuestionEntry& entry : bank().entries()) {
        // The whole text counts, not the number: ids 9 and 16 of radix_quiz_1 both ask about 11,
        // in different words.
        EXPECT_TRUE(prompts.insert(entry.prompt).second) << "id " << entry.id << " repeats " << entry.prompt;
        EXPECT_FALSE(entry.answer.empty()) << "id " << entry.id;
    }
}

TEST_P(BankContents, HintsFollowTheirIdRanges)
{
    for (const QuestionEntry& entry : bank().entries()) {
        HintKind expected = HintKind::none;
        // The loop goes on after a match, so of two overlapping ranges the later would win. In
        // radix_quiz_3 id 30 expects capital_hex_digits, while 31 lies in no range and stays none.
        for (const HintRange& range : GetParam().hints) {
            if (entry.id >= range.first_id && entry.id <= range.last_id)
                expected = range.hint;
        }
        EXPECT_EQ(entry.hint, expected) << "id " << entry.id;
    }
}

// Each prompt fits exactly one template of its id range; its number and the
// answer are written plainly, have the same value, and the answer is the one
// that the template's rule gives.
TEST_P(BankContents, EveryAnswerIsTheReferenceConversionOfItsPrompt)
{
    for (const QuestionEntry& entry : bank().entries()) {
        SCOPED_TRACE("id " + std::to_string(entry.id) + ": " + entry.prompt);
        const std::optional<ParsedPrompt> parsed = parse_prompt(entry.prompt, GetParam().templates);
        ASSERT_TRUE(parsed.has_value()) << "the prompt fits no single template";
        const TemplateText& form = *parsed->form;
        EXPECT_GE(entry.id, form.first_id);
        EXPECT_LE(entry.id, form.last_id);

        EXPECT_TRUE(is_plainly_written(parsed->number)) << parsed->number;
        EXPECT_TRUE(is_plainly_written(entry.answer)) << entry.answer;

        const std::optional<double> asked = value_of(parsed->number, form.from);
        const std::optional<double> expected = value_of(entry.answer, form.to);
        ASSERT_TRUE(asked.has_value()) << parsed->number << " is no number in base " << form.from;
        ASSERT_TRUE(expected.has_value()) << entry.answer << " is no number in base " << form.to;
        // Exact equality of doubles works because fractions in bases 2, 8 and 16 are sums of
        // powers of two: 1111,0011 and F,3 are both 15.1875.
        EXPECT_EQ(*asked, *expected);

        // Equal value is not enough, as 1011,1 and 1011,100 are both 11.5. Here the spelling must
        // match too, and a converter that refuses the prompt gives nullopt and fails the check.
        EXPECT_EQ(reference_answer(parsed->number, form.from, form.to), std::optional<std::string>(entry.answer));
    }
}

// GoogleTest accepts only letters, digits and underscores in these names, so the names in
// bank_cases must keep to them.
INSTANTIATE_TEST_SUITE_P(AllPrograms, BankContents, testing::ValuesIn(bank_cases),
                         [](const testing::TestParamInfo<BankCase>& info) { return info.param.name; });

// Entries as the pupil reads them on the screen, prompt and answer.
struct SpotCheck {
    const TrainerProfile& (*profile)();
    int id;
    const char* prompt;
    const char* answer;
    HintKind hint;
};

// The texts are written out in full, not joined from the constants above, so a wording slip shared
// by those constants and a bank still shows up here.
const SpotCheck spot_checks[] = {
    {radix_quiz_1_profile, 1, "Переведите число 3 из десятичной системы счисления в двоичную", "11", HintKind::none},
    // Same digits "11", other template: the words tell entries 9 and 16 apart.
    {radix_quiz_1_profile, 9, "Переведите двоичное число 11 в десятичную систему счисления", "3", HintKind::none},
    {radix_quiz_1_profile, 16, "Переведите число 11 из десятичной системы счисления в двоичную", "1011", HintKind::none},
    {radix_quiz_1_profile, 59, "Переведите двоичное число 11111 в десятичную систему счисления", "31", HintKind::none},
    {radix_quiz_2_profile, 1, "Переведите число 9 из десятичной системы счисления в восьмеричную", "11", HintKind::none},
    {radix_quiz_2_profile, 17, "Переведите число 20 из десятичной системы счисления в шестнадцатеричную", "14",
     HintKind::capital_hex_digits},
    {radix_quiz_2_profile, 39, "Переведите восьмеричное число 110 в десятичную систему счисления", "72", HintKind::none},
    {radix_quiz_2_profile, 48, "Переведите шестнадцатеричное число 2B в десятичную систему счисления", "43",
     HintKind::none},
    {radix_quiz_3_profile, 1, "Переведите двоичное число 101011 в восьмеричную систему счисления", "53", HintKind::none},
    {radix_quiz_3_profile, 29, "Переведите двоичное число 1111,0011 в шестнадцатеричную систему счисления", "F,3",
     HintKind::capital_hex_digits},
    {radix_quiz_3_profile, 39, "Переведите восьмеричное число 13,4 в двоичную систему счисления", "1011,100",
     HintKind::keep_fraction_zeros},
    {radix_quiz_3_profile, 54, "Переведите шестнадцатеричное число A,3 в двоичную систему счисления", "1010,0011",
     HintKind::keep_fraction_zeros},
};

TEST(BankEntries, ShowExactlyTheWrittenOutTexts)
{
    for (const SpotCheck& check : spot_checks) {
        SCOPED_TRACE(check.prompt);
        const QuestionEntry* entry = check.profile().bank->find_entry(check.id);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->prompt, check.prompt);
        EXPECT_EQ(entry->answer, check.answer);
        EXPECT_EQ(entry->hint, check.hint);
    }
}

// dec -> bin asks 3 to 31 once each, bin -> dec 2 to 31 once each.
TEST(BinaryDecimalBank, AsksEveryNumberOnceEachWay)
{
    const std::vector<TemplateText>& templates = bank_cases[0].templates;
    // One multiset per template. A set would swallow a number asked twice; a multiset keeps both
    // and the comparison fails.
    std::vector<std::multiset<int>> asked(templates.size());
    for (const QuestionEntry& entry : radix_quiz_1_profile().bank->entries()) {
        const std::optional<ParsedPrompt> parsed = parse_prompt(entry.prompt, templates);
        ASSERT_TRUE(parsed.has_value()) << entry.prompt;
        const auto value = value_of(parsed->number, parsed->form->from);
        ASSERT_TRUE(value.has_value()) << entry.prompt;
        // The subtraction gives the template's index, valid because templates is a reference to
        // the same vector that parse_prompt pointed into. The cast loses nothing while the numbers
        // are whole.
        asked[static_cast<std::size_t>(parsed->form - templates.data())].insert(static_cast<int>(*value));
    }
    // 29 numbers one way and 30 the other, together the 59 questions of the bank.
    std::multiset<int> three_to_31;
    std::multiset<int> two_to_31;
    for (int n = 2; n <= 31; ++n) {
        two_to_31.insert(n);
        if (n >= 3)
            three_to_31.insert(n);
    }
    EXPECT_EQ(asked[0], three_to_31);
    EXPECT_EQ(asked[1], two_to_31);
}

// Ids 8-14, 23-29, 39-45 and 54-60 have a fractional part, the rest are whole.
bool has_fractional_part(int id)
{
    // Seven ids in each template's block of fifteen. The last two groups, 39-45 and 54-60, are
    // also the keep_fraction_zeros ranges in bank_cases.
    return (id >= 8 && id <= 14) || (id >= 23 && id <= 29) || (id >= 39 && id <= 45) || (id >= 54 && id <= 60);
}

TEST(BinaryOctalHexBank, FractionsAnswersAndPromptLengths)
{
    std::set<std::string> answers;
    std::size_t shortest = SIZE_MAX;
    std::size_t longest = 0;
    for (const QuestionEntry& entry : radix_quiz_3_profile().bank->entries()) {
        SCOPED_TRACE("id " + std::to_string(entry.id));
        EXPECT_EQ(entry.answer.find(',') != std::string::npos, has_fractional_part(entry.id)) << entry.answer;
        EXPECT_TRUE(answers.insert(entry.answer).second) << entry.answer << " occurs twice";
        const std::size_t length = code_points(entry.prompt);
        EXPECT_GE(length, 61u) << entry.prompt;
        EXPECT_LE(length, 73u) << entry.prompt;
        shortest = std::min(shortest, length);
        longest = std::max(longest, length);
    }
    // The loop sets the limits; these two lines demand that both are reached. Id 1 lies between
    // them: 26 characters before the number, 6 in 101011 and 33 after make 65.
    EXPECT_EQ(shortest, 61u);
    EXPECT_EQ(longest, 73u);
}

}  // namespace
