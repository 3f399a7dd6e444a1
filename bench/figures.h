#pragma once

#include <ctime>
#include <string>
#include <vector>

/// One line of `bench --summary`.
struct Figure {
    std::string name;
    double value = 0;
};

using Figures = std::vector<Figure>;

// Each measurement runs in a process of its own, and is listed in main.cpp.

Figures MeasurePile();
Figures MeasureCut();
Figures MeasureWholeGame();

/// The processor time that this thread spends on `work`, which other programs disturb less than real time.
template <class Work>
double CpuSeconds(Work work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    };
    const double start = now();
    work();
    return now() - start;
}
