#pragma once

#include <vector>

// The middle and the spread of a set of measurements.
struct Summary {
    double median = 0;
    double lower_quartile = 0;
    double upper_quartile = 0;
    double minimum = 0;
    double maximum = 0;
    int count = 0;
};

// Quartiles by linear interpolation between the sorted values; all zero for no values.
Summary summarise(std::vector<double> values);
