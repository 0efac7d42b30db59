#pragma once
// The two date helpers of the lot-level fillers of the association files.
#include <QString>
#include <QtGlobal>

namespace doza {

// The Gregorian date "yyyymmdd" of an era date (a month or day of 0 counts as 1), or only its year "yyyy" when
// month and day are both 0; the empty text for an era the era table does not know.
QString WarekiToSeireki(const QString &era, qint32 eraYear, qint16 month, qint16 day);

// A date text as typed on the report conditions ("令和８年１月１５日", "R8.1.15", "2026/1/15", blanks anywhere)
// as "yyyymmdd"; the empty text for a blank text or one that is no date.
QString DateTextToYmd(const QString &text);

} // namespace doza
