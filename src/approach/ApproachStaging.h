#pragma once
// What an approach screen removes from the work folder when it closes: the exchange files this program stages
// there under its own names, and the contents of the program's "TMP" folder. Files of any other name (the
// user's own, the day's trace log "Log_yyyymmdd.txt") stay.
#include <QString>
#include <QStringList>

namespace doza {

// The names this program writes into a work folder as staging files (compared without regard to case).
const QStringList &ApproachStagingNames();

// Deletes those files of the folder (the empty text = the open work folder) into the desktop trash and empties
// the program's "TMP" folder; failures are passed over.
void CleanApproachStaging(const QString &folder = QString());

} // namespace doza
