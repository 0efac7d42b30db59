#pragma once
// The console reporter of every benchmark program, which also keeps each run's adjusted times so the program
// can print the ratios of its goals: under the run's name ("BM_X", "BM_X/repeats:5_median") and under its
// function's name ("BM_X": the median of repeated runs, else the last run of that function).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <unistd.h>
#include <string>

namespace doza::bench {

class Collect : public benchmark::ConsoleReporter {
public:
    // Coloured on a terminal only: logs stay plain text.
    explicit Collect(std::map<std::string, double> &real, std::map<std::string, double> *cpu = nullptr)
        : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular), m_real(real), m_cpu(cpu) {}

    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &r : runs) {
            const bool aggregate = r.run_type == Run::RT_Aggregate;
            keep(r.benchmark_name(), r);
            if (!aggregate || r.aggregate_name == "median")
                keep(r.run_name.function_name, r);
        }
        ConsoleReporter::ReportRuns(runs);
    }

private:
    void keep(const std::string &name, const Run &r) {
        m_real[name] = r.GetAdjustedRealTime();
        if (m_cpu)
            (*m_cpu)[name] = r.GetAdjustedCPUTime();
    }
    std::map<std::string, double> &m_real;
    std::map<std::string, double> *m_cpu;
};

// One ratio of a goal, in the one form scripts/bench.sh collects:
//   ratio <what>: <wall> wall, <processor> processor (goal <= 3)
// `goal` is the goal's comparison and figure ("<= 3", ">= 0.5"); a processor ratio below 0 is not measured.
inline void PrintRatio(const std::string &what, double wall, double processor, const char *goal) {
    if (processor >= 0)
        std::printf("ratio %s: %.2f wall, %.2f processor (goal %s)\n", what.c_str(), wall, processor, goal);
    else
        std::printf("ratio %s: %.2f wall, - processor (goal %s)\n", what.c_str(), wall, goal);
    std::fflush(stdout);
}

// The ratio of two benchmarks collected by Collect, when both ran.
inline void PrintRatio(const std::string &what, std::map<std::string, double> &real, std::map<std::string, double> &cpu,
                       const std::string &measured, const std::string &floor, const char *goal) {
    if (!real.count(measured) || !real.count(floor) || real[floor] <= 0)
        return;
    PrintRatio(what, real[measured] / real[floor], cpu[floor] > 0 ? cpu[measured] / cpu[floor] : -1, goal);
}

} // namespace doza::bench
