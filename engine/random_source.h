#pragma once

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
