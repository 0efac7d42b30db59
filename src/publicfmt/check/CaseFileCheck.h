#pragma once
// The check of the public-evaluation case file of a work folder before it is handed over: the archive
// unpacked into the staging folder, every transaction-case record of its text examined by the rules
// (CaseCheckRules.h), each finding handed to the wizard's check list and the errors marked there.
#include <QString>
#include <functional>
#include <memory>

#include "cases/renumber/PublicCaseFile.h"

namespace doza {

struct RunHooks;
using PubRunHooks = RunHooks;

// The wizard's check list: a finding appended as a row (Check_Msg_IN), the row just appended marked as an
// error (Check_Msg_IN_Err).
struct CaseCheckList {
    std::function<void(const QString &text)> add;
    std::function<void()> markError;
};

// The number of lines of the file, as the record reader splits them; 0 when it cannot be read.
int JIREI_Count(const QString &path);

// True when no error was found: also when the work folder has no case file, or when the check was stopped
// before the first error. False after an error finding, and when the archive could not be unpacked or held no
// text (the user has been told). The hooks give the stop request (asked before every record), the status
// line and the meter. `records` reads the text; by default the public-format record class (layout 0).
bool JIREI_PTF_Check(const QString &workFolder, const PubRunHooks &hooks, const CaseCheckList &list,
                     std::unique_ptr<PublicCaseRecords> records = nullptr);

} // namespace doza
