/*
 * Sorts its own copy of the measurements once, then reads the extremes off the two ends and the
 * quartiles by interpolation. quantile relies on that sort.
 */
#include "summary.h"

#include <algorithm>
#include <cmath>

namespace {

// The value at fraction `at` (0 to 1) of the way through the sorted values.
double quantile(const std::vector<double>& sorted, double at)
{
    // For 10, 20, 30, 40 and at = 0.25, position is 0.75, giving 10 + 0.75 * 10 = 17.5.
    const double position = at * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(position));
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    const double share = position - static_cast<double>(below);
    return sorted[below] + share * (sorted[above] - sorted[below]);
}

}  // namespace

Summary summarise(std::vector<double> values)
{
    Summary summary;
    // On an empty vector, size() - 1 in quantile would wrap around.
    if (values.empty())
        return summary;
    std::sort(values.begin(), values.end());
    summary.count = static_cast<int>(values.size());
    summary.minimum = values.front();
    summary.maximum = values.back();
    summary.median = quantile(values, 0.5);
    summary.lower_quartile = quantile(values, 0.25);
    summary.upper_quartile = quantile(values, 0.75);
    return summary;
}
