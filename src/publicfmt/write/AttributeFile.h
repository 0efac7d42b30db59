#pragma once
// The public-evaluation case file "KOTEI_ZOKUSEI_2026.ptf" of the work folder: the ticked transaction cases as
// one text of attribute records (one 292-column line per case), named by the run's start time, packed into a
// ZIP archive under the configured public-format password. The text stays beside the archive.
#include <QDateTime>
#include <QString>

#include <vector>

#include "publicfmt/PubRun.h"
#include "publicfmt/write/AttributeSources.h"
#include "publicfmt/write/RentalFile.h"

namespace doza {

inline constexpr char16_t kAttributeArchiveName[] = u"KOTEI_ZOKUSEI_2026.ptf";

enum class AttributeFileResult {
    Written,    // every key handled; the archive is made
    Stopped,    // the stop was confirmed: the lines written before it are packed
    NoDatabase, // no case database: nothing done, nothing said
    Failed,     // the database, the text or the archive failed (told to the user): no archive of this run
};

struct AttributeFileRun {
    QString workFolder;                          // without a final separator
    QString caseDbName = QStringLiteral("SI_T01.MDB");
    std::vector<PubCaseKey> keys;                // the ticked rows in list order
    bool bothForLeasehold = false;               // the wizard's SSCheck5
    QDateTime started = QDateTime::currentDateTime(); // names the text "yyyyMMddhhmmss"
};

// The attribute text's name for a start time.
QString AttributeTextName(const QDateTime &started);

// Writes the text under a temporary name, one line per key whose header row exists (a key without one is
// skipped), puts it in place when closed, moves an older archive to the trash and packs the text. Keys are
// unticked as they are handled; the stop is asked before each.
AttributeFileResult JIREI_PTF(const AttributeFileRun &run, const PubCodeLists &codes, const PubRunHooks &hooks);

} // namespace doza
