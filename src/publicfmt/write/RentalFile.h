#pragma once
// The rental case file "PCF.TXT": one 130-column line of the public-evaluation record per case.
#include <QString>

#include <vector>

#include "publicfmt/PubRun.h"

namespace doza {

// Writes "PCF.TXT" into the work folder from its rental case database caseDbName ("SI_S05.MDB"), one line
// per key in order; true when the file was written. A run that fails leaves no file.
bool JIREI_PCF(const QString &workFolder, const QString &caseDbName, const std::vector<PubCaseKey> &keys,
               const PubRunHooks &hooks);

} // namespace doza
