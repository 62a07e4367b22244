#include "random_source.h"

#include <chrono>
#include <random>

namespace {

class ClockSeededRandom final : public RandomSource {
public:
    void seed_from_clock() override
    {
        const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
        generator_.seed(static_cast<std::mt19937_64::result_type>(now));
    }

    double next_unit() override
    {
        // generate_canonical can return exactly 1.0 with some libraries; keep [0, 1).
        double r = std::generate_canonical<double, 53>(generator_);
        return r < 1.0 ? r : 0.0;
    }

private:
    std::mt19937_64 generator_{};
};

}  // namespace

std::unique_ptr<RandomSource> make_clock_seeded_random()
{
    return std::make_unique<ClockSeededRandom>();
}
