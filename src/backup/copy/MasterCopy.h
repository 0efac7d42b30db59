#pragma once
// The master copy's work outside its window: the staging folder, the archive names of the callers, the writers
// that turn the ticked rows of the caller's list into the text files of a master backup, and the packing of the
// staging folder into one password archive in the target folder. The screen binds its controls to this state.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace doza {

class CardBuffer;
struct CardKind;
class ClsTextFile;
struct CaseKey;

// One case kind of the copy: its caller name, code, drawing kind, mode 1 archive base, card kind and record
// writer. A kind whose record writer is not there yet copies nothing.
struct CaseCopyKind {
    const char *caller;      // "SI_T01"
    const char *drawingKind; // kind text of the drawing store; nullptr: no drawings
    const char *zipBase;     // mode 1 archive base; nullptr: no mode 1
    const CardKind &(*cardKind)();
    // Writes the loaded card as one record; `second` is the kind's further file (or null).
    void (*write)(const CardBuffer &card, const CaseKey &key, const QString &tag, ClsTextFile &main,
                  ClsTextFile *second);
    bool untick; // the list loses its ticks after the copy
};
// The kind of a caller name; null for other callers.
const CaseCopyKind *CaseCopyKindOf(const QString &caller);

// The archive base of a caller in mode 0 ("SI_HJN" for "SI_HJN_0" …; the set name for "SI_YOU_0"); empty for
// "KAN_HIJUN_FD" and unknown callers.
QString MasterArchiveBase(const QString &caller, const QString &setName);
// What lblFileName shows.
QString MasterArchiveCaption(const QString &caller, int mode, const QString &setName,
                             const std::array<bool, 5> &bulkTicks);

struct CopyRunProgress {
    std::function<void(const QString &)> status;
    std::function<void(int value, int maximum)> meter; // a maximum below 0 keeps the maximum
    std::function<void()> repaint;
};

class MasterCopyRun {
public:
    QString caller;
    int mode = 0;            // CopyMode
    bool drawings = false;   // Check1(0) 位置図もバックアップする
    bool allocation = false; // Check1(1) 配分法もバックアップする
    QString stagingPath;     // the program folder's "ZIP"
    QString archiveBaseName;
    QString pdfFolder;
    QString targetFolder;
    int copiedCount = 0;
    CopyRunProgress progress;
    // Mode 1: the PDF of the loaded card into that path; false when it could not be made.
    std::function<bool(const QString &path, const CardBuffer &card, const CaseKey &key)> makePdf;

    // The start action after its questions: staging, the caller's writer (errors through the retry box).
    // False when the preparation stopped the copy (no closing question then).
    bool Run();
    bool PrepareStagingFolder();

    // The writers.
    void CaseTxt(const CaseCopyKind &kind);
    void KJN_TXT(const QString &kind); // "公示地" or "基準地"
    void HJN_TXT();
    void YOU_TXT(int set); // 1 to 4
    void SI_OPT_008_TXT();
    void BulkTxt(int kind); // KAN_HIJUN_FD: 0 tables, 1 to 4 item sets

    // Packs every file of the staging folder into archiveBaseName + ".zip" with the archive password and
    // writes it into the target folder (replaced only once whole). False after its message.
    bool PackCopyFolder(const QString &staging, const QString &target, int copies = 1);

private:
    void status(const QString &text);
    void meter(int value, int maximum = -1);
    void repaint();
    // The status line of the record being copied, and the steps after it.
    void copying(int total, const QString &label);
    void recordDone(int row, bool untickRow);
    QString mainPath(const QString &name) const;
};

// The retry box of the start action ("オープンエラー"); true for OK.
bool MasterCopyRetry(long number, const QString &description);

} // namespace doza
