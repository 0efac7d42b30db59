#pragma once
// The three steps an APOffice import runs once for the whole set, after its lots: the lot tree rebuilt from the
// register of the municipality imported, six settings options set to those the other system computed under, and
// the direct-method income cases of 0071.TXT and 0072.TXT stored as case cards. Each step writes its one
// database inside one transaction: a step that fails or is killed leaves that database all old.
#include <QString>

#include <functional>

#include "handover/apoffice/ApoListFiles.h"

namespace doza {

// SI_04.MDB of the work folder replaced by one parent row per lot of the municipality's register, in key order
// (位置 1, 2, ...), with empty parent keys; the former tree goes to the desktop trash. True and nothing changed
// when the register is missing. False, tree unchanged, when a database cannot be opened or written or the user
// keeps the former tree that the trash could not take.
bool DATA_SI_04(const QString &workFolder, double municipalityNo, ApoListFailure *failure = nullptr);

// Page 1 of SI_SET_1.MDB (made when missing) gets the check boxes 16 to 18 ticked and, of the area options
// 2, 3 and 11, option 3 chosen. False, nothing changed, when the file cannot be made, opened or written.
bool DATA_SET_1(const QString &workFolder, ApoListFailure *failure = nullptr);

// Every line of 0071.TXT with the line of 0072.TXT at the same position stored as one case of SI_S01.MDB (made
// when missing): header row and value rows, added or overwritten; what the step does not write stays. True and
// nothing stored when either file is missing. False, nothing stored, when 0072.TXT has fewer lines, an item
// used as a number holds another text, or the database cannot be opened or written.
bool DATA_SO_01(const QString &workFolder, const QString &stagingFolder, ApoListFailure *failure = nullptr);

// Tests: called inside each step's transaction once everything is written and before it is committed, with the
// file's name, so that a test can stop the process there.
void SetApoSetCommitObserver(std::function<void(const QString &file)> observer);

} // namespace doza
