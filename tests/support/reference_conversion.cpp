/*
 * Recomputes answers by two routes. Between binary and octal or hexadecimal it works on the digits
 * themselves, because a value alone would not tell how many zeros the written fraction has. Other
 * pairs go through the numeric value and take whole numbers only. In both cases reference_answer
 * first has value_of check the number, and the digit helpers rely on that.
 */
#include "reference_conversion.h"

#include <algorithm>

namespace {

int digit_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

char digit_char(int d)
{
    return "0123456789ABCDEF"[d];
}

struct Parts {
    std::string whole;
    std::string fraction;
    bool has_comma;
};

Parts split_at_comma(const std::string& number)
{
    // Splits at the first comma; a second one stays in the fraction, where value_of rejects it as
    // no digit.
    const auto comma = number.find(',');
    if (comma == std::string::npos)
        return {number, "", false};
    return {number.substr(0, comma), number.substr(comma + 1), true};
}

bool is_power_of_two_base(int base)
{
    return base == 2 || base == 8 || base == 16;
}

int bits_of(int base)
{
    // Meant for 8 and 16 only; any other base gets 4.
    return base == 8 ? 3 : 4;
}

}  // namespace

std::optional<double> value_of(const std::string& number, int base)
{
    const Parts parts = split_at_comma(number);
    // Refuses "12," and ",5" as well as an empty text.
    if (parts.whole.empty() || (parts.has_comma && parts.fraction.empty()))
        return std::nullopt;
    double value = 0;
    for (char c : parts.whole) {
        const int d = digit_value(c);
        if (d < 0 || d >= base)
            return std::nullopt;
        value = value * base + d;
    }
    double weight = 1;
    for (char c : parts.fraction) {
        const int d = digit_value(c);
        if (d < 0 || d >= base)
            return std::nullopt;
        // The weight shrinks before use, so the first digit counts 1/base: "1A,8" in base 16 is 26
        // + 8/16 = 26.5.
        weight /= base;
        value += d * weight;
    }
    return value;
}

std::string whole_number_in_base(int value, int base)
{
    std::string digits;
    // The body runs once even for 0, which gives "0". The value must not be negative, since the
    // remainder indexes the digit table.
    do {
        digits.insert(digits.begin(), digit_char(value % base));
        value /= base;
    } while (value > 0);
    return digits;
}

std::string group_binary_digits(const std::string& binary, int bits)
{
    const Parts parts = split_at_comma(binary);
    std::string whole = parts.whole;
    // The outer remainder adds nothing when the length already fits. With 3 bits "1011,1" is
    // padded to "001011" and "100", which gives "13,4".
    whole.insert(0, (bits - whole.size() % bits) % bits, '0');
    std::string fraction = parts.fraction;
    fraction.append((bits - fraction.size() % bits) % bits, '0');

    const auto groups = [bits](const std::string& padded) {
        std::string digits;
        // The result of value_of is used unchecked, so the input must hold binary digits only.
        for (std::size_t i = 0; i < padded.size(); i += bits)
            digits += digit_char(static_cast<int>(*value_of(padded.substr(i, bits), 2)));
        return digits;
    };
    std::string result = groups(whole);
    // Two appends, not "," + groups: g++ 12's -Wrestrict misreads the temporary in a Release build.
    if (parts.has_comma) {
        result += ',';
        result += groups(fraction);
    }
    return result;
}

std::string expand_to_binary(const std::string& number, int bits)
{
    const Parts parts = split_at_comma(number);
    const auto expand = [bits](const std::string& digits) {
        std::string binary;
        for (char c : digits) {
            for (int bit = bits - 1; bit >= 0; --bit)
                binary += ((digit_value(c) >> bit) & 1) ? '1' : '0';
        }
        return binary;
    };
    std::string whole = expand(parts.whole);
    const auto first_one = whole.find('1');
    // An integer part of zeros alone keeps one "0". With 3 bits "13,4" expands to "001011" and
    // "100", giving "1011,100".
    whole = first_one == std::string::npos ? "0" : whole.substr(first_one);
    return parts.has_comma ? whole + "," + expand(parts.fraction) : whole;
}

std::optional<std::string> reference_answer(const std::string& number, int from, int to)
{
    const std::optional<double> value = value_of(number, from);
    if (!value)
        return std::nullopt;
    if (is_power_of_two_base(from) && is_power_of_two_base(to)) {
        if (from == 2)
            return group_binary_digits(number, bits_of(to));
        if (to == 2)
            return expand_to_binary(number, bits_of(from));
    }
    // Reached also between octal and hexadecimal, so a fraction gets no answer there either.
    if (number.find(',') != std::string::npos)
        return std::nullopt;
    return whole_number_in_base(static_cast<int>(*value), to);
}
