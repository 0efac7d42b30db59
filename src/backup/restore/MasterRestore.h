#pragma once
// The state and steps of the two master restore screens without their window: SI_TXT_REST reads the text
// files of a backup from a folder, SI_TXT_REST_Zip from a password ZIP archive unpacked into "ZIP" under the
// program folder. The caller name (gszCallerName) and the file-format flag choose the master. The screens
// show the grids and forward their commands here.
#include <QString>
#include <array>
#include <functional>

#include "backup/restore/RestoreScreenHooks.h"
#include "grid/GridModel.h"

namespace doza {

struct RestoreMaster;

class MasterRestore : public RestoreScreenHooks {
public:
    explicit MasterRestore(bool zipScreen);
    ~MasterRestore();
    MasterRestore(const MasterRestore &) = delete;
    MasterRestore &operator=(const MasterRestore &) = delete;

    const bool zip;
    int mode = 0;
    QString caller;
    int fileFormat = 0; // giCaseFileFormat when the screen opened
    const RestoreMaster *master = nullptr;
    int gridIndex = 0;
    // The folder the text files are read from: FD_Path (folder screen) or the staging folder (ZIP screen).
    QString sourceFolder;
    // The archive listed last (ZIP screen), and the folder its PDF files went to in the last run.
    QString archivePath;
    QString pdfFolder;
    // The case-kind choice of the bulk area-factor input screen (for "SI_OPT_008").
    QString areaCaseKind;
    // Check1(0) "位置図も復元する", Check1(1) "配分法も復元する".
    bool restoreDrawings = false;
    bool restoreAllocation = false;
    QString order; // Combo1

    std::array<GridModel, 10> grids;
    GridModel &grid() { return grids[size_t(gridIndex)]; }

    // The screen's source browser; its other answers are the hooks.
    std::function<void()> browse;

    // Disp: mode, caller and flag taken, batch mode on, the grid chosen and laid out, the check boxes from
    // the settings.
    void Prepare(int mode, const QString &callerName, int fileFormat);
    QString TextFileName() const;
    // 表示. fdPath: the folder (folder screen) or the archive (ZIP screen).
    void DISP_DATA(const QString &fdPath);
    // 開始: REST_START, or REST_START2 for "SI_OPT_008". Returns the rows restored.
    int Start();
    int REST_START();
    int REST_START2();
    // CheckTextVersion: true when the tag is one this screen reads; otherwise the message and false.
    bool CheckTextVersion(const QString &tag) const;
    // Combo1_Click.
    void ApplyOrder(const QString &newOrder);
    // Closing: the source remembered, the check boxes written, batch mode off, the staging folder and the
    // exchange files of the work folder removed.
    void Close(const QString &fdPath);

    // The remembered start folder of the archive dialog and the settings key of it.
    QString archiveFolderKey() const;
    // The settings key of the two check boxes: empty in mode 0, "1" in mode 1.
    QString checkKey() const;
    void ReadChecks();
    static QString StagingFolder(); // "ZIP" under the program folder
    // The archive of FD_Path as one file: itself, or the volumes its list file ("<base>.LST") counts joined
    // into `joined` (a missing volume asks for its disk; Cancel says "復元に失敗しました。", a list file
    // without a count or volumes that do not join say it with the file and the reason). Empty after a
    // failure; FD_Path as it stands when it names neither. `shown`: the archive as the user knows it (the
    // volumes on the source for a joined set).
    QString WholeArchive(const QString &fdPath, const QString &joined, QString *shown = nullptr);

private:
    bool listFile(const QString &path);
    int restoreTables(int kind, const QString &path);
    int restorePoints(const QString &path);
    bool m_prepared = false;
    bool m_closed = false;
};

} // namespace doza
