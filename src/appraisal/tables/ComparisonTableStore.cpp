/*
 * Loads a comparison table from the database into the editor grid and saves it back, in
 * interactive use and in batch runs. An interactive load takes its key from the editor and its
 * path from ComparisonTablePath, while a batch run must have put both into pickList() beforehand.
 * The shared key also says where a save goes, so an interactive load saves under the old key
 * before replacing it. Database errors end in an error box and the functions then return normally.
 */
#include "appraisal/tables/ComparisonTableStore.h"

#include "shell/OverwriteQuestion.h"
#include "shell/AppContext.h"
#include "factors/FactorLookups.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "platform/db/DbError.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ChoiceMasters.h"
#include "storage/ComparisonTableDbs.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

bool BatchMode() {
    return workFile().gvBatchMode == 1;
}

// Runs a load or save on the open file; an engine error is reported with the path and leaves the file as
// it was.
template <class Work> void RunOnFile(const QString &path, Work &&work) {
    try {
        // Only DbError is handled here. Nothing is returned, so a caller that must know whether
        // the work ran sets a flag inside it.
        WithOpenDatabase(path, work, MissingDatabase::Report);
    } catch (const DbError &e) {
        ShowErrorBox(e, path);
    }
}

// In a batch run: whether an existing table may be overwritten, asking unless the run already answered
// すべて上書き or 中止.
bool MayOverwrite(const HijunTableKey &key) {
    AppContext &app = appContext();
    // An earlier answer of 2 accepts and 3 refuses without asking again; otherwise a new answer of
    // 0 or 2 allows the overwrite.
    if (app.giMsg1Answer == 2)
        return true;
    if (app.giMsg1Answer == 3)
        return false;
    app.gszMsg1Text =
        key.gszHjnJoken + U("－") + key.gszHjnKomokuName + U("は既に存在しています。上書きしても良いですか？");
    const int answer = AskOverwrite();
    return answer == 0 || answer == 2;
}

} // namespace

HjnStoreState &hjnStore() {
    // Created on first use and shared by all callers. ResetHjnStore assigns into this same object,
    // so references to it stay valid.
    static HjnStoreState state;
    return state;
}

void ResetHjnStore() {
    hjnStore() = HjnStoreState{};
}

void ClearGrid_HJN(HijunTable &table, bool keepOptions) {
    if (!keepOptions) {
        table.SelectOption(HijunTable::Option2, 1);
        table.SelectOption(HijunTable::Option3, 1);
        table.SelectOption(HijunTable::Option4, 1);
    }
    GridModel &grid = table.SS1();
    grid.ClearText(GridBlock(1, 1, HijunTable::kCols, HijunTable::kRows));
    grid.ClearText(GridBlock(1, 0, HijunTable::kCols, 0));
    // Clearing row 0 also removed this fixed heading of column 2, so it is put back.
    grid.SetText(2, 0, U("格差"));
}

void LoadDb_HJN(HijunTable &table, bool *declined) {
    HijunTableKey &key = pickList().hjnKey;
    if (!BatchMode()) {
        // This has to come before key is replaced: SaveDb_HJN reads pickList().hjnKey, the object
        // that key refers to.
        if (hjnStore().giHjnNoAutoSave != 1 && HijunKeyComplete(key))
            SaveDb_HJN(table);
        key = table.InputKey();
        if (!HijunKeyComplete(key))
            return;
        pickList().gszMdbPath = ComparisonTablePath();
        if (!FileExists(pickList().gszMdbPath))
            return;
    }
    const QString path = pickList().gszMdbPath;
    std::optional<HijunTableHeader> header;
    // Separates a file that did not open from an opened one without this table; the first ends the
    // load quietly, without the question below.
    bool opened = false;
    RunOnFile(path, [&](Database &db) {
        opened = true;
        header = ReadHijunHeader(db, key);
        if (!header)
            return;
        // Cleared only once the header is found, so for a missing table the grid stays as it was
        // and a Yes goes on with its contents.
        ClearGrid_HJN(table);
        key.gdHjnYoutoKuikiNo = header->youtoKuikiNo;
        key.gdHjnYoutoNo = header->jokenNo;
        table.SetInputKey(key);
        ReadHijunTable(db, key, *header, table);
    });
    if (!opened)
        return;
    if (!header) {
        Beep();
        const QString question = U("'") + key.gszHjnYoutoKuiki + U(" ") + key.gszHjnHijunName + U(" ") +
                                 key.gszHjnJoken + U(" ") + key.gszHjnKomokuName +
                                 U("' の比準表は存在しません！　この比準表を編集しますか？");
        if (MsgBox(question, vbYesNo + vbQuestion) == vbNo) {
            ClearGrid_HJN(table);
            if (declined)
                *declined = true;
        }
        key.gdHjnYoutoKuikiNo = table.ImNumber1[0];
        key.gdHjnYoutoNo = table.ImNumber1[1];
    }
    GridModel &grid = table.SS1();
    // Row titles are repeated as column headings two columns on, so the title of row 1 stands over
    // column 3. The bound keeps k + 2 within kCols.
    const int rows = std::min(grid.DataRowCnt(), HijunTable::kCols - 2);
    for (int k = 1; k <= rows; ++k)
        grid.SetText(k + 2, 0, grid.GetText(1, k));
}

void SaveDb_HJN(HijunTable &table) {
    const bool batch = BatchMode();
    const HijunTableKey key = pickList().hjnKey;
    if (!batch) {
        if (!HijunKeyComplete(key))
            return;
        pickList().gszMdbPath = ComparisonTablePath();
    }
    const QString path = pickList().gszMdbPath;
    try {
        // The file is created before RunOnFile, which reports a missing one; if creation fails,
        // the save ends here.
        if (!FileExists(path))
            CreateDb_SI_HJN(path);
    } catch (const DbError &e) {
        ShowErrorBox(e, path);
        return;
    }
    RunOnFile(path, [&](Database &db) {
        // A refusal leaves before BeginTrans, so there is nothing to roll back. An interactive
        // save replaces an existing table without asking.
        if (batch && ReadHijunHeader(db, key) && !MayOverwrite(key))
            return;
        db.BeginTrans();
        try {
            WriteHijunTable(db, key, table);
            db.CommitTrans();
        } catch (...) {
            // The half-written table is undone first; the rethrow then lets RunOnFile show a
            // DbError.
            db.Rollback();
            throw;
        }
    });
}

} // namespace doza
