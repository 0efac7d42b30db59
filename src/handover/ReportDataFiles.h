#pragma once
// The work file's databases that an output of whole appraisal reports reads. Each carries the line that tells its
// absence and the screen that makes it, so that a message about a missing one says what to do next.
#include <QString>
#include <functional>
#include <vector>

namespace doza {

struct ReportDataFile {
    QString file;            // in the work folder; empty for the municipality's register
    QString missing;         // the line that tells its absence
    QString nextStep;        // where it is made
    bool bureauTool = false; // made by a screen of the Bureau's tools, not by the report screens
};

// The report's own databases, in the order their absence is told.
std::vector<ReportDataFile> ReportDataFiles();

struct MissingReportData {
    QString lines;              // each missing file's line, then its step
    bool reportScreens = false; // a file of the report screens is missing
    bool bureauTools = false;   // a file of the Bureau's tools is missing
    bool any() const { return !lines.isEmpty(); }
    // The message that follows the lines: the output cannot run, and where to go.
    QString closing() const;
};
MissingReportData FindMissingReportData(const std::vector<ReportDataFile> &files,
                                        const std::function<bool(const ReportDataFile &)> &present);

} // namespace doza
