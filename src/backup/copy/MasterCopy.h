#pragma once
// The master copy's work outside its window: the staging folder, the archive names of the callers, the writers
// that turn the ticked rows of the caller's list into the text files of a master backup, and the packing of the
// staging folder into one password archive in the target folder. The screen binds its controls to this state.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

namespace doza {

class UncarriedTexts;

class CardBuffer;
struct CardKind;
class ClsTextFile;
struct CaseKey;

// One case kind of the copy: its caller name, drawing kind and mode 1 archive base. Its card and record writer
// are the kind's row of the card text kinds.
struct CaseCopyKind {
    const char *caller;      // "SI_T01"
    const char *drawingKind; // kind text of the drawing store; nullptr: no drawings
    const char *zipBase;     // mode 1 archive base; nullptr: no mode 1
    bool untick;             // the list loses its ticks as each record is written
};
// The ticked rows of the caller's list, top to bottom.
std::vector<int> MasterCopyTickedRows();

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
    bool split = false;      // Check2(0) 分割する
    double volumeMegabytes = 1; // ImNumber1(2): the volume size in MB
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

    // The drawing text of the ticked cases of the list with their drawings in "TMP", packed as the kind's
    // drawing set into the staging folder; the rows lose their ticks once the case archive holding the set is on
    // the target. A set not made leaves them ticked and counted in drawingsLeft. Nothing when the kind has no
    // drawings.
    void SI_MAP_txt(const CaseCopyKind &kind);

    // Packs every file of the staging folder into archiveBaseName + ".zip" there with the archive password
    // and puts it on the target. False when it stopped (after its message).
    bool PackCopyFolder(const QString &staging, const QString &target, int copies = 1);
    // Copies the archive into the target folder: whole (a file of that name replaced), or with `split` cut
    // into volumes beside it with the list file, asking for a medium before each further volume. False when
    // stopped.
    bool CopyArchiveToTarget(const QString &archive, const QString &target, int copies = 1);
    // Bytes of one volume: the size entered in MB times 0.9.
    double VolumeBytes() const { return 1048576.0 * volumeMegabytes * 0.9; }
    // Set when the run was stopped: a retry box answered with Cancel, or the packing stopped.
    bool stopped = false;
    // Ticked cases whose drawings were asked for but are not in the archive; they keep their ticks.
    int drawingsLeft = 0;

private:
    // The message naming the texts the file cannot carry; the run stops with nothing written.
    void refuse(const UncarriedTexts &uncarried, const QString &fileName);
    void status(const QString &text);
    void meter(int value, int maximum = -1);
    void repaint();
    // The status line of the record being copied, and the steps after it.
    void copying(int total, const QString &label);
    void recordDone(int row, bool untickRow);
    // Runs `write` for each row into files opened by the caller, which checks each record's texts as it writes
    // them; once every row is through, `close` closes the files. A text noted: the staged files are removed, the
    // run counts from `before` again and the texts are named for `fileName`, the rows kept ticked; else the rows
    // are unticked. False when refused.
    bool writeCheckedRows(const std::vector<int> &rows, const std::function<void(int row, UncarriedTexts &)> &write,
                          const std::function<void()> &close, const QStringList &staged, const QString &fileName);
    QString mainPath(const QString &name) const;
    // PackCopyFolder of the run's folders; a stop marks the run stopped. The rows whose records the archive holds
    // lose their ticks only once it is on the target.
    void pack();
    std::vector<int> m_packedRows;
    // Opens the text file of a table set (0 the tables) for the ticked rows under its header; false when no row
    // is ticked (nothing is opened then).
    bool openTableText(ClsTextFile &file, int set, const std::vector<int> &rows);
};

// The retry box of the start action ("オープンエラー"); true for OK. The short form (packing) names the
// error number only, and errors 52 and 71 as a missing disk.
bool MasterCopyRetry(long number, const QString &description, bool longForm = true);

// The four lines of a master archive's list file (CR LF after each).
QString MasterListFileText(int volumeCount);

} // namespace doza
