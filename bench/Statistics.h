#pragma once
// The middle of a series of repeated measurements: robust against the odd
// run that the machine slowed down.

#include <vector>

class Statistics {
  public:
    // The median; the mean of the two middle values for an even count; 0 for none.
    static double median(std::vector<double> values);
};
