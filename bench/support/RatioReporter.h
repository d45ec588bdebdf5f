#pragma once
// RatioReporter: Google Benchmark's console table, keeping each benchmark's processor time per
// iteration in milliseconds (the median when repeated) so that a benchmark program can print its
// ratios against the baseline it measured in the same run. Processor time, not wall time: other
// work on a shared machine stretches the wall clock of both sides of a ratio unevenly.
// Header-only.
#include <benchmark/benchmark.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace benchsupport {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const std::string name = run.run_name.str();
            const double ms = run.GetAdjustedCPUTime() / unitsPerMillisecond(run.time_unit);
            if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !medians_.count(name)) {
                times_[name] = ms;
            } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                times_[name] = ms;
                medians_.insert(name);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Milliseconds per iteration of the benchmark named `name` ("BM_Frame/1"); 0 when it did not run.
    double milliseconds(const std::string& name) const
    {
        const auto found = times_.find(name);
        return found == times_.end() ? 0.0 : found->second;
    }

private:
    static double unitsPerMillisecond(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kNanosecond: return 1e6;
        case benchmark::kMicrosecond: return 1e3;
        case benchmark::kSecond: return 1e-3;
        default: return 1;
        }
    }

    std::map<std::string, double> times_;
    std::set<std::string> medians_;
};

} // namespace benchsupport
