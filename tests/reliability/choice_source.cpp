#include "choice_source.h"

unsigned SeededChoices::pick(unsigned n)
{
    if (n <= 1)
        return 0;
    // Modulo of a 64-bit draw: the bias for the small n used here is far below 1e-15.
    return static_cast<unsigned>(generator_() % n);
}

std::string SeededChoices::raw_bytes(std::size_t max_length)
{
    std::string text(pick(static_cast<unsigned>(max_length) + 1), '\0');
    for (char& c : text)
        c = static_cast<char>(pick(256));
    return text;
}

unsigned ByteChoices::pick(unsigned n)
{
    if (n <= 1)
        return 0;
    // One byte for small ranges, two where one cannot reach every value.
    unsigned value = next_byte();
    if (n > 256)
        value = value << 8 | next_byte();
    return value % n;
}

std::string ByteChoices::raw_bytes(std::size_t max_length)
{
    std::string text;
    const unsigned length = pick(static_cast<unsigned>(max_length) + 1);
    for (unsigned i = 0; i < length && !exhausted(); ++i)
        text.push_back(static_cast<char>(next_byte()));
    return text;
}
