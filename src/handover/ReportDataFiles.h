#pragma once
// The work file's databases that an output of whole appraisal reports reads, each with the line that tells its
// absence.
#include <QString>
#include <functional>
#include <vector>

namespace doza {

struct ReportDataFile {
    QString file;    // in the work folder; empty for the municipality's register
    QString missing; // the line that tells its absence
};

// The report's own databases, in the order their absence is told.
std::vector<ReportDataFile> ReportDataFiles();

struct MissingReportData {
    QString lines; // each missing file's line
    bool any() const { return !lines.isEmpty(); }
    // The message that follows the lines: the output cannot run, and where to go.
    static QString closing();
};
MissingReportData FindMissingReportData(const std::vector<ReportDataFile> &files,
                                        const std::function<bool(const ReportDataFile &)> &present);

} // namespace doza
