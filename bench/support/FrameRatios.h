#pragma once
// FrameRatios: the main() of a benchmark program that sets a screen's costs beside one frame of
// it. It runs the benchmarks the command line selects through a RatioReporter and, when the frame
// (the baseline) ran, hands `print` the frame's milliseconds and a look-up of the others' (0 for
// one that did not run) to print the ratios from. A run without the frame prints no ratios: there
// is nothing to set them beside. Header-only.
#include "bench/support/RatioReporter.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace benchsupport {

// Milliseconds per iteration of the benchmark named ("BM_Check/16", "BM_X/process_time").
using Times = std::function<double(const std::string& name)>;

inline int runBesideFrame(int argc, char** argv, const std::string& frameName,
                          const std::function<void(double frame, const Times& time)>& print)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const Times time = [&reporter](const std::string& name) { return reporter.milliseconds(name); };
    const double frame = time(frameName);
    if (frame > 0) {
        print(frame, time);
    }
    return 0;
}

} // namespace benchsupport
