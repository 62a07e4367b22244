/*
 * Supplies random doubles from a 64-bit Mersenne Twister; both factories build the same class and
 * differ only in whether a given seed replaces the clock.
 */
#include "random_source.h"

#include <chrono>
#include <optional>
#include <random>

namespace {

class TwisterRandom final : public RandomSource {
public:
    explicit TwisterRandom(std::optional<std::uint64_t> fixed_seed) : fixed_seed_(fixed_seed) {}

    void seed_from_clock() override
    {
        const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
        // With a fixed seed, calling this again restarts the same sequence.
        generator_.seed(fixed_seed_ ? *fixed_seed_ : static_cast<std::mt19937_64::result_type>(now));
    }

    double next_unit() override
    {
        // generate_canonical can return exactly 1.0 with some libraries; keep [0, 1).
        double r = std::generate_canonical<double, 53>(generator_);
        return r < 1.0 ? r : 0.0;
    }

private:
    std::optional<std::uint64_t> fixed_seed_;
    // Starts on the default seed; even a fixed seed takes effect only once seed_from_clock runs.
    std::mt19937_64 generator_{};
};

}  // namespace

std::unique_ptr<RandomSource> make_clock_seeded_random()
{
    return std::make_unique<TwisterRandom>(std::nullopt);
}

std::unique_ptr<RandomSource> make_seeded_random(std::uint64_t seed)
{
    return std::make_unique<TwisterRandom>(seed);
}
