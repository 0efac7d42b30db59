#pragma once
// The settings the header line of an appraisal-report text file carries (items 4 to 7: summary-table layout,
// comparison table, group evaluation, picture-page layout), taken over by the open work file before its lots
// are stored.
#include <QStringList>

namespace doza {

// `items`: the header's items from item 1 ("SI2024") on; missing items count as empty. Writes them into the
// work file's settings database (made with the defaults when missing) in one transaction and the picture-page
// layout into "GaikyoPic.ini", then reloads the settings record. False, with nothing written, when the settings
// database could not be opened (the opener has told the user); database failures are thrown.
bool ZpfSaveCsvHeader(const QStringList &items);

// The settings record reloaded with every item the header wrote: the full load keeps a comparison-table name
// already held (a lot's own choice, for the screens that set it), so the work file's name is read again too.
void ReloadImportedSettings();

} // namespace doza
