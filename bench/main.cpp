/*
 * Prints the summary figures or runs the benchmarks. With `--summary` as the only argument, each
 * measurement gets a forked child, which prints its own figures and reports success through its
 * exit status. Other command lines go to Google Benchmark.
 */
#include <cstdlib>
#include <iostream>
#include <string_view>

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/format.h"
#include "figures.h"

namespace {

using Measurement = Figures (*)();

constexpr Measurement Measurements[] = {MeasurePile, MeasureCut, MeasureWholeGame};

int Print(Measurement measure) {
    try {
        // The measurement is over before the first line is printed, so one that throws prints no
        // figures.
        for (const Figure& figure : measure())
            std::cout << Format("{0} {1:0.###}\n", figure.name, figure.value);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

/// The game has process-wide state, and no measurement should inherit that, or the heap, from another.
bool PrintInOwnProcess(Measurement measure) {
    const pid_t child = fork();
    // Exiting here keeps the child out of the parent's loop and flushes what it has printed.
    if (child == 0) std::exit(Print(measure));
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

int PrintSummary() {
    bool complete = true;
    // `&=` does not short-circuit, so the later measurements still run after a failed one.
    for (const Measurement measure : Measurements) complete &= PrintInOwnProcess(measure);
    return complete ? EXIT_SUCCESS : EXIT_FAILURE;
}

void PrintHelp() {
    std::cout << "bench --summary\n    prints the figures that have targets, one `name value` a line\n"
              << std::flush;
    benchmark::PrintDefaultHelp();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--summary") return PrintSummary();

    benchmark::Initialize(&argc, argv, PrintHelp);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
