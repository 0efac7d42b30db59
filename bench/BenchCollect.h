#pragma once
// The console reporter of every benchmark program, which also keeps each run's adjusted times so the program
// can print the ratios of its goals: under the run's name ("BM_X", "BM_X/repeats:5_median") and under its
// function's name ("BM_X", the last run of that function).
#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace doza::bench {

class Collect : public benchmark::ConsoleReporter {
public:
    explicit Collect(std::map<std::string, double> &real, std::map<std::string, double> *cpu = nullptr)
        : m_real(real), m_cpu(cpu) {}

    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &r : runs) {
            for (const std::string &name : {r.benchmark_name(), r.run_name.function_name}) {
                m_real[name] = r.GetAdjustedRealTime();
                if (m_cpu)
                    (*m_cpu)[name] = r.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

private:
    std::map<std::string, double> &m_real;
    std::map<std::string, double> *m_cpu;
};

} // namespace doza::bench
