#pragma once

#include <cstdint>
#include <memory>

// Where the question order gets its randomness. The programs use the
// clock-seeded default; tests hand in a fixed sequence of values.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seed_from_clock() = 0;
    // The next value, uniform in [0, 1).
    virtual double next_unit() = 0;
};

std::unique_ptr<RandomSource> make_clock_seeded_random();
// The same generator as the clock-seeded one, seeded with this value in place
// of the clock's count: the order a program asks when its clock read `seed`.
std::unique_ptr<RandomSource> make_seeded_random(std::uint64_t seed);
