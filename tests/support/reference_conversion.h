#pragma once

// A converter of the test's own, to recompute every answer of the banks from
// the number in its prompt. Numbers are written with the digits 0-9, the
// capital letters A-F and an optional comma before the fractional part.

#include <optional>
#include <string>

// The value of a number in the given base, or nothing if it holds a character
// that is no digit of that base (a small or Cyrillic letter, "8" in octal) or
// an empty part. Exact for the short numbers of the banks: their fractions
// are sums of powers of two.
std::optional<double> value_of(const std::string& number, int base);

// A whole number in the given base, most significant digit first.
std::string whole_number_in_base(int value, int base);

// Binary to octal (bits 3) or hexadecimal (bits 4): groups of bits counted
// outwards from the comma, the outer groups filled with zeros.
std::string group_binary_digits(const std::string& binary, int bits);

// Octal (bits 3) or hexadecimal (bits 4) to binary: every digit to exactly
// that many bits; the zeros in front of the integer part dropped, all those
// of the fractional part kept.
std::string expand_to_binary(const std::string& number, int bits);

// The answer that the rule of a template from `from` to `to` gives for this
// number; nothing if the number is not one of base `from`, or if a fraction
// is asked in a template for whole numbers.
std::optional<std::string> reference_answer(const std::string& number, int from, int to);
