/*
 * Sorts its own by-value copy of the samples, so the caller's series keeps its order.
 */
#include "bench/Statistics.h"

#include <algorithm>

double Statistics::median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}
