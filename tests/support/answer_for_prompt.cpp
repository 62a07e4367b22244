// Works out the answer to a question from its prompt as a listener heard it,
// for the tests that take a test by ear: "Переведите двоичное число 101 в
// десятичную систему счисления" prints 101's decimal value. The bases come
// from the prompt's words, the answer from the tests' own converter.
// Exit status 1, with a word on stderr, for a prompt it cannot read.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <sstream>
#include <vector>
#include <string>

#include "reference_conversion.h"

namespace {

std::optional<int> base_named(const std::string& word)
{
    // Both forms of each word: "двоичное число", "в двоичную".
    const struct {
        const char* stem;
        int base;
    } bases[] = {{"двоичн", 2}, {"восьмеричн", 8}, {"десятичн", 10}, {"шестнадцатеричн", 16}};
    for (const auto& b : bases)
        if (word.rfind(b.stem, 0) == 0)
            return b.base;
    return std::nullopt;
}

// The words of a prompt, the full stop a reader adds left off.
std::vector<std::string> words_of(std::string text)
{
    while (!text.empty() && (text.back() == '.' || text.back() == ' ' || text.back() == '\n'))
        text.pop_back();
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The word after the first `key`, or "".
std::string after(const std::vector<std::string>& words, const std::string& key)
{
    const auto it = std::find(words.begin(), words.end(), key);
    return it == words.end() || it + 1 == words.end() ? std::string() : *(it + 1);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: answer_for_prompt PROMPT\n");
        return 2;
    }
    // "Переведите число N из десятичной системы счисления в двоичную" or
    // "Переведите двоичное число N в десятичную систему счисления".
    const std::vector<std::string> words = words_of(argv[1]);
    const auto number_word = std::find(words.begin(), words.end(), "число");
    std::optional<int> from, to;
    std::string number;
    if (!words.empty() && words.front() == "Переведите" && number_word != words.end() &&
        number_word + 1 != words.end()) {
        number = *(number_word + 1);
        from = base_named(number_word == words.begin() + 1 ? after(words, "из") : *(number_word - 1));
        to = base_named(after(words, "в"));
    }
    const std::optional<std::string> answer = from && to ? reference_answer(number, *from, *to) : std::nullopt;
    if (!answer) {
        std::fprintf(stderr, "cannot work out the answer to: %s\n", argv[1]);
        return 1;
    }
    std::printf("%s\n", answer->c_str());
    return 0;
}
