#pragma once
// The case databases of an open work file keep their password on disk until the first of them is needed, so
// that opening a work file does not wait for the key and the decryption. Opening only notes the folder; the first
// open, creation or attachment of one of its case databases through the database layer (or a caller that reads
// the folder's files itself, through DB_FinishCaseClearing) takes the password off all of them first, as
// DB_ClearCasePasswords does. DB_SetCasePasswords at the leaving then finds either state.
#include <QString>

namespace doza {

// False when the folder is not there.
bool DB_DeferCaseClearing(const QString &folder);
// Takes the passwords off now when the folder's case databases are still waiting for it.
void DB_FinishCaseClearing(const QString &folder);
bool DB_CaseClearingPending(const QString &folder);

} // namespace doza
