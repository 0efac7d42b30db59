#pragma once
// The bulk file exchange of comparison tables and factor-item sets (KAN_HIJUN_FD) outside its window: the
// export lists of one table set of the current folder, the copy of the ticked units into one password
// archive per kind, and the restore of a folder of archives into the current folder's databases. Kinds
// are addressed by the index of their check box: 0 tables, 1 to 4 the factor-item sets.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

#include "factors/FactorItemSet.h"

namespace doza {

class HijunTable;
struct HijunTableKey;
class UncarriedTexts;
class YouinItemSet;

struct BulkKind {
    int index;
    const char *caption;  // the check box
    const char *archive;  // "SI_HJN.zip" …
    const char *progress; // restore status text after "ただ今、"
    const char *missing;  // the message when the unpacked archive lacks its text file
};
const BulkKind &BulkKindOf(int index);

struct HjnExportRow {
    int tick = 1;
    QString youtoKuiki, hijunName, joken, komokuName;
    double youtoKuikiNo = 0, jokenNo = 0;
};
struct YouExportRow {
    int tick = 1;
    QString youtoKuiki, shoshikiName;
    double youtoKuikiNo = 0;
    QString styleName; // kind 1
};
// A record of an unpacked text file: the key as read, and its position in the file (読込順).
struct RestoreRow {
    int tick = 1;
    QString youtoKuiki;
    QString name;              // 比準表名 or 書式名
    QString joken, komokuName; // tables
    QString styleName;         // kind 1
    int order = 0;
};

class BulkFileExchange {
public:
    BulkFileExchange();
    ~BulkFileExchange();
    BulkFileExchange(const BulkFileExchange &) = delete;
    BulkFileExchange &operator=(const BulkFileExchange &) = delete;

    // Check1(0) to Check1(4): box 3 is never shown nor ticked.
    std::array<bool, kBulkKinds> Check1{true, true, true, false, true};
    QString FD_Path; // 場所
    bool failed = false;

    std::vector<HjnExportRow> hjnExport;
    std::array<std::vector<YouExportRow>, kBulkKinds> youExport; // 1 to 4
    std::array<std::vector<RestoreRow>, kBulkKinds> restoreRows; // 0 to 4

    // The status line and a repaint between units (the screen processes pending events there).
    std::function<void(const QString &)> showStatus;
    std::function<void(int value, int maximum)> showMeter; // a maximum below 0 keeps the maximum
    std::function<void()> repaint;

    // Opening: the flag cleared, 場所 from "Vovov.ini" [HIJUNALL_FD] "Path". The table names of the current
    // folder's SI_HJN.MDB for the combo (empty without the file).
    void Open();
    QStringList TableNames() const;
    // Closing: 場所 written back, batch mode off.
    void Close();

    // A table set chosen or typed: every export list refilled and ticked for that name (all when empty).
    void ChooseTableSet(const QString &name);
    void DATA_LOAD(const QString &name);
    void DATA_LOAD_YOU(int kind, const QString &name);
    int TickedExportRows(int kind) const;

    // "複写開始" without the master copy dialog: for each ticked kind with ticked rows, its text file
    // written in the staging folder and packed into the target folder as the kind's archive. Returns the
    // number of archives written; -1 when a text the files cannot carry was named and nothing was written.
    int CopyOut(const QString &targetFolder);
    // The archives of the last CopyOut: written, and those of ticked kinds with rows that were not (a failed
    // kind, or every kind from the one given up at the retry box).
    QStringList copiedArchives, skippedArchives;
    // Every ticked record of the ticked kinds read before the first archive: false after one message naming
    // each text (table or set, item) the files cannot carry.
    bool CheckTickedKinds();
    // One kind (the bulk writer of the master copy dialog), its texts checked before by CheckTickedKinds:
    // false when it wrote nothing.
    bool CopyKind(int kind, const QString &stagingFolder, const QString &targetFolder);

    // "復元開始": nothing when 場所 is not a folder; else lists every ticked kind from its archive and, when
    // none failed, restores them into the current folder. True when the restore ran to its end.
    bool Restore();
    // One kind's listing and restore steps (TMP under the program folder by default).
    void DISP_DATA(int kind);
    void LOAD(int kind, const QString &textFile);
    // True when the kind's records were read and it is one whose restore ends with the stored-text fix of the
    // folder (kinds 0, 1 and 4), which Restore then runs.
    bool REST_START(int kind, const QString &folder);

    static QString StagingFolder(); // "TMP" under the program folder

private:
    // Loads each ticked table (kind 0) or item set in batch mode and hands it on with its label.
    void eachTicked(int kind, const std::function<void(const QString &label, const HijunTableKey *key,
                                                       const HijunTable *table, const YouinItemSet *set)> &each);
    // Notes the texts of the kind's ticked records the item reader would end early; true when there are none.
    bool checkKind(int kind, UncarriedTexts &uncarried);
    void status(const QString &text);
    void pump();
};

// The screen open now (the master copy dialog reads its ticks and lists), or null.
BulkFileExchange *ActiveBulkFileExchange();

} // namespace doza
