#pragma once
// Steps that a print run passes over when they fail ("errors ignored"): each is recorded with the drawer it
// belongs to and why, and written to the debug log (category "doza.print.skipped"), so that a check can ask that
// no step failed on a complete case.
#include <QString>
#include <vector>

namespace doza {

struct SkippedStep {
    QString scope;  // the drawer or run that was drawing ("Qv_SI_T01_P01.PRN_01_5_M")
    QString step;   // the field or step that was passed over
    QString reason; // the error's text
};

const std::vector<SkippedStep> &skippedSteps();
void ClearSkippedSteps();
void RecordSkippedStep(const QString &step, const QString &reason);

// Names the drawer for the steps recorded while it lives; scopes nest ("outer.inner").
class StepScope {
public:
    explicit StepScope(const QString &name);
    ~StepScope();
    StepScope(const StepScope &) = delete;
    StepScope &operator=(const StepScope &) = delete;

private:
    QString m_previous;
};

// The text of the exception being handled (a database error's number and description, a standard exception's
// what()); for use inside a catch block only.
QString CurrentErrorText();

// Writes "無視したエラー: " and the text (the error being handled when the text is empty) to the trace file.
// Never throws: with no work folder, or the file held, the line is left out.
void TraceIgnoredError(const QString &text) noexcept;

} // namespace doza
