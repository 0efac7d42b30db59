#pragma once
// The steps of the two restore screens of the comparison-calculation files, without their window:
// KAN_HI_TXT_REST unpacks an LZH backup set (list file and volumes) from a folder, KAN_HI_TXT_REST_Zip a
// password ZIP archive; both into "TMP" under the program folder, from where the mode's file is listed and
// its ticked records are restored: comparison tables into SI_HJN.MDB, area factors into SI_HOSEI.MDB.
#include <QString>
#include <functional>

#include "backup/hicalc/HiCalcFiles.h"
#include "backup/restore/RestoreScreenHooks.h"
#include "grid/GridModel.h"

class QWidget;

namespace doza {

// Unpacks the set `setName` of the source folder into the target folder: list file, one volume per disk
// (asked for from the second on), the target's earlier content kept in "restbak", the volumes joined in
// number order and unpacked. False after its message when it stopped or failed.
bool Restor_Folder(QWidget *owner, const QString &sourceFolder, const QString &targetFolder, const QString &setName);

class HiCalcRestore : public RestoreScreenHooks {
public:
    explicit HiCalcRestore(bool zipScreen);

    const bool zip;
    int setNumber = 0;
    QString setName;
    GridModel tables; // vaSpread1(6)
    GridModel cases;  // vaSpread1(5)
    GridModel &list() { return setNumber == kHiCaseSet ? cases : tables; }

    // The screen's answer that brings a row into view; its other answers are the hooks.
    std::function<void(int row)> showRow;

    // The mode from the caller name; both lists laid out and emptied.
    void Prepare(const QString &callerName);
    // "TMP" under the program folder.
    static QString WorkFolder();
    // 表示: unpacks the source (folder or ZIP file) into TMP and lists the mode's file when it is there. The
    // list is emptied first, so it never shows rows of a file that is gone.
    void DISP_DATA(const QString &source);
    // Lists the mode's file of TMP; false when it held no record (the screen has been told to close).
    bool listFile(const QString &path);
    // 復元開始: the number of rows restored; 0 with nothing ticked or when the run stopped.
    int REST_START();

private:
    bool unpackZip(const QString &archive);
    int restoreTables(const QString &path, int ticked);
    int restoreCases(const QString &path, int ticked);
};

} // namespace doza
