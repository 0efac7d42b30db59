#pragma once
// What the case kinds' record readers and candidate listings share: the read options and the listed row.
#include <QString>
#include <QStringList>

namespace doza {

// What the kinds' record functions take, declared here once for all of them.
class CardBuffer;
class ClsTextFile;
struct CardTextHeader;
struct CaseKey;

struct CaseCardTextOptions {
    bool siblingNaming = false; // giCaseFileFormat = 1: the sibling system's backups
    int splitChoice = 0;        // transaction cases: 1 splits 所在及び地番 with the 小字 in the lot number
    bool zipScreen = false;     // the listing is for the ZIP restore screen (some kinds list other items there)
};

// What the candidate list shows of one record: the key in columns 2 and 3, then the kind's cells from column 4
// on, as texts (number cells as their number text).
struct CaseCardListRow {
    QString kanri1;
    double kanri2 = 0;
    QStringList cells;
    bool hidden = false;
};

} // namespace doza
