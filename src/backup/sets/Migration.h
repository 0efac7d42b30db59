#pragma once
// The migration of a previous edition's installation: its work-file catalogue, one old work file copied into a
// row of this edition's list, and on request its masters, sentence masters, lot codes and CSV templates. The
// backup dialog's migration panel shows the choices and runs this.
#include <QString>
#include <functional>
#include <vector>

namespace doza {

// One entry of the old work-file choice: the text shown and the old row number (0 for the first entry).
struct OldWorkFileEntry {
    QString text;
    int rowNo = 0;
};
// "（ファイルを選択してください）" first, then the rows of the old catalogue below `oldFolder`.
std::vector<OldWorkFileEntry> ListOldWorkFiles(const QString &oldFolder);

// The old-system folder of the program folder's "Vovov.ini" (or the default), and its write-back.
QString ReadOldSystemFolder();
void WriteOldSystemFolder(const QString &folder);

// True when the folder holds at least one file or subfolder.
bool CheckFileByPath(const QString &folder);

struct MigrationChoices {
    bool workFile = true; // 評価書データを移行する
    int oldRow = 0;       // the chosen old work file's row number
    bool masters = false;   // 事例マスタ固評マスタ
    bool sentences = false; // 事例文章固評文章
    bool codes = false;     // 固評コード
    bool templates = false; // テンプレート
};

// What the dialog lends the run.
struct MigrationHost {
    int targetRow = 0; // the active row of this edition's work-file list
    std::function<void(const QString &)> status;
    std::function<void(int row)> registerRow;          // the catalogue row from the migrated work file
    std::function<void()> reinstallCodeMasterTemplates; // after the lot masters
};

// Copies the files of an old folder (not its subfolders, not the "_OLD.MDB" backups) into a folder of this
// edition, replacing files of the same name; Access databases are rebuilt in this system's format (the work
// file's number `folderCode` for the kinds that carry it). False when the target could not take them.
bool IKOU_Copy(const QString &szPath1, const QString &szPath2, const MigrationHost &host, long folderCode = 0);

// Runs the ticked parts in order; false when a message ended the run (what was migrated before stays).
bool RunMigration(const QString &oldFolder, const MigrationChoices &choices, const MigrationHost &host);

} // namespace doza
