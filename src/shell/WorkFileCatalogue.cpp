/*
 * Manages the list of work files in SI_FILE.MDB and opens, deletes and rebuilds the numbered work
 * folders behind it. A row number n from 1 to kCatalogueSlots names both a catalogue row and a
 * folder, while row 0 holds the bookmark, the number of the last work file. Table access goes
 * through WithCatalogueTable, which opens the database, runs the given work and reports database
 * errors. PrepareCatalogue comes before the list is loaded; PrepareWorkFile then sets the shared
 * work-file number and path that HandOverWorkFile and SaveBookmark rely on.
 */
#include "shell/WorkFileCatalogue.h"

#include "common/CasePasswordGate.h"
#include "common/Context.h"
#include "common/DamagedFile.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/PickList.h"
#include "common/RecordHelpers.h"
#include "common/ShellOps.h"
#include "common/TitleInfo.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/SettingsFormStore.h"
#include "settings/SettingsLoader.h"
#include "storage/CatalogueDbs.h"
#include "storage/WorkFolderCleanup.h"
#include "storage/WorkFolderUpgrade.h"

namespace doza {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kMainTable = QStringLiteral("主テーブル");

QString Trimmed(const QVariant &v) {
    QString s = Nz_Str(v);
    // Strips trailing half-width blanks only; leading blanks and full-width ones stay.
    while (!s.isEmpty() && s.back() == QLatin1Char(' '))
        s.chop(1);
    return s;
}

// Creates a missing folder; false after the standard error box when it cannot be made.
bool EnsureFolder(const QString &folder) {
    if (FolderExists(folder) || MakeFolderTree(folder))
        return true;
    ShowErrorBox(76, QStringLiteral("パスが見つかりません。"), folder);
    return false;
}

bool CreateCatalogue(const QString &path) {
    try {
        Database db;
        CreateDb_SI_FILE(QStringLiteral("si_file"), path, db);
        return true;
    } catch (const DbError &e) {
        ShowErrorBox(e, path);
        return false;
    }
}

// A catalogue that is no readable database: the user is told which file it is and the two ways back.
void ReportDamagedCatalogue(const QString &path) {
    MsgBox(QStringLiteral("ファイル選択の一覧「") + path + QStringLiteral("」が壊れているため、開けませんでした。") +
               kCrLf + QStringLiteral("次のどちらかの方法で直してください。") + kCrLf + kCrLf +
               QStringLiteral("1.バックアップしてある「SI_FILE.MDB」をこの場所に戻す。") + kCrLf +
               QStringLiteral("2.[ファイル]-[タイトル再構築]で、各作業フォルダの表題から一覧を作り直す。"),
           vbExclamation);
}

// Opens the catalogue, hands its main table (index IDX1) to `use`, closes it. False when it could not be
// opened or a database error ended the work (reported once).
template <class Use> bool WithCatalogueTable(Use &&use) {
    const QString path = CataloguePath();
    try {
        return WithOpenDatabase(
            path,
            [&](Database &db) {
                Recordset rs = db.OpenRecordset(kMainTable, RecordsetType::Table);
                rs.SetIndex(QStringLiteral("IDX1"));
                // A return inside the work ends only that work: the table is still closed and the
                // outcome still counts as opened. Callers that need to know whether a row was
                // found must record it themselves.
                use(rs);
                rs.Close();
            },
            MissingDatabase::Report);
    } catch (const DbError &e) {
        // Both numbers mean that the file itself is unusable, so the user gets the advice on
        // restoring it instead of the plain error text.
        if (e.number == dberr::Damaged || e.number == dberr::Unrecognised)
            ReportDamagedCatalogue(path);
        else
            ShowErrorBox(e, path);
        return false;
    }
}

void SeekOrAdd(Recordset &rs, long n) {
    // Leaves the record open for editing with its key set. The caller has to fill the fields and
    // call Update, or nothing is stored.
    rs.Seek(QStringLiteral("="), static_cast<double>(n));
    if (rs.NoMatch())
        rs.AddNew();
    else
        rs.Edit();
    rs.SetValue(QStringLiteral("行番号"), static_cast<double>(n));
}

} // namespace

QString CatalogueRow::columnText(int col) const {
    switch (col) {
    case 1:
        return era;
    case 2:
        // Year 0 stands for no year and shows as a blank cell.
        return year == 0 ? QString() : QString::number(year);
    case 3:
        return title;
    case 4:
        return city;
    case 5:
        return appraiser;
    default:
        return {};
    }
}

QString CataloguePath() { return ResolvePath(AddBackslash(folders().gszDataPath) + QStringLiteral("SI_FILE.MDB")); }

QString WorkFolderOfSlot(long n) {
    // Pads the number to four digits: slot 7 is the folder "0007" under the data path.
    return ResolvePath(AddBackslash(folders().gszDataPath) + QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')));
}

QString KihonFolder() { return ResolvePath(AddBackslash(folders().gszDataPath) + QStringLiteral("kihon")); }

bool PrepareCatalogue() {
    FolderContext &f = folders();
    f.giJireiStoreMode = 3;
    // The last work file's title values must not leak into the list's masters.
    titleInfo().prefectureNo = 0;
    titleInfo().gdShikuNo = 0;
    titleInfo().gszCityName.clear();
    // Points the work path at the kihon folder, so that code using it while the list is shown does
    // not reach into the last work file.
    workFile().gszWorkPath = KihonFolder();
    KeepDatabasesOpenIn(QString()); // the work file is closed while the list is shown
    if (!EnsureFolder(f.gszDataPath) || !EnsureFolder(KihonFolder()))
        return false;
    const QString path = CataloguePath();
    // Set before the existence check, so the path is in place for a newly created catalogue as
    // well.
    pickList().gszMdbPath = path;
    if (!FileExists(path))
        return CreateCatalogue(path);
    return true;
}

CatalogueRows LoadCatalogue() {
    // One element more than there are slots, so that row n sits at rows[n]; element 0 stays empty.
    // If the catalogue cannot be opened, the blank rows are returned and glFileNo is not touched.
    CatalogueRows rows(kCatalogueSlots + 1);
    WithCatalogueTable([&](Recordset &rs) {
        if (rs.RecordCount() > 0) {
            rs.MoveFirst();
            while (!rs.IsEOF()) {
                const double n = Nz_Num(rs.Value(QStringLiteral("行番号")));
                // Guards the index into rows: the bookmark row 0, numbers above kCatalogueSlots
                // and fractions such as 3.5 are passed over.
                if (n >= 1 && n <= kCatalogueSlots && n == static_cast<long>(n)) {
                    CatalogueRow &r = rows[static_cast<size_t>(n)];
                    r.era = Nz_Str(rs.Value(QStringLiteral("和暦")));
                    r.year = Nz_Num(rs.Value(QStringLiteral("年")));
                    r.title = Nz_Str(rs.Value(QStringLiteral("タイトル")));
                    r.city = Nz_Str(rs.Value(QStringLiteral("市区町村")));
                    r.appraiser = Nz_Str(rs.Value(QStringLiteral("担当不動産鑑定士")));
                }
                rs.MoveNext();
            }
        }
        // The bookmark keeps its number as text in the title field, as SaveBookmark writes it.
        // Without that row the list starts on 1.
        rs.Seek(QStringLiteral("="), 0.0);
        if (rs.NoMatch())
            workFile().glFileNo = 1;
        else
            workFile().glFileNo = static_cast<long>(Val(Nz_Str(rs.Value(QStringLiteral("タイトル")))));
    });
    return rows;
}

std::optional<std::vector<CatalogueChoice>> CatalogueChoices() {
    std::vector<CatalogueChoice> list;
    const bool opened = WithCatalogueTable([&](Recordset &rs) {
        if (rs.RecordCount() > 0)
            rs.MoveFirst();
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const double no = Nz_Num(rs.Value(QStringLiteral("行番号")));
            // Leaves out the bookmark row, whose title is a number and not a name.
            if (no <= 0)
                continue;
            const double year = Nz_Num(rs.Value(QStringLiteral("年")));
            QString era;
            if (year != 0)
                era = QStringLiteral("［") + Nz_Str(rs.Value(QStringLiteral("和暦"))) +
                      VbFormat(year, QStringLiteral("##")) + QStringLiteral("年］");
            const QString title = Nz_Str(rs.Value(QStringLiteral("タイトル")));
            // A slot with neither title nor year is treated as unused. An era without a year does
            // not count, since era is filled only when the year is not 0.
            if (title.isEmpty() && era.isEmpty())
                continue;
            // Row 12 with title "A", era "令和" and year 6 becomes "0012 A［令和6年］". The number
            // travels beside the label, so nobody has to parse it back.
            list.push_back({VbFormat(no, QStringLiteral("0000")) + QLatin1Char(' ') + title + era,
                            static_cast<long>(no)});
        }
    });
    if (!opened)
        return std::nullopt;
    return list;
}

std::optional<CatalogueRow> ReadCatalogueRow(long n) {
    CatalogueRow r;
    const bool opened = WithCatalogueTable([&](Recordset &rs) {
        rs.Seek(QStringLiteral("="), static_cast<double>(n));
        // A row that does not exist gives an empty CatalogueRow; nullopt is kept for a catalogue
        // that could not be read.
        if (rs.NoMatch())
            return;
        r.title = Nz_Str(rs.Value(QStringLiteral("タイトル")));
        r.era = Nz_Str(rs.Value(QStringLiteral("和暦")));
        r.year = Nz_Num(rs.Value(QStringLiteral("年")));
        r.city = Nz_Str(rs.Value(QStringLiteral("市区町村")));
        r.appraiser = Nz_Str(rs.Value(QStringLiteral("担当不動産鑑定士")));
    });
    if (!opened)
        return std::nullopt;
    return r;
}

bool WriteCatalogueRow(long n, const CatalogueRow &row) {
    return WithCatalogueTable([&](Recordset &rs) {
        // Adds the row when the slot has none yet, so the same call serves new and existing work
        // files. All five fields are replaced, including those left empty in row.
        SeekOrAdd(rs, n);
        rs.SetValue(QStringLiteral("タイトル"), row.title);
        rs.SetValue(QStringLiteral("和暦"), row.era);
        rs.SetValue(QStringLiteral("年"), row.year);
        rs.SetValue(QStringLiteral("市区町村"), row.city);
        rs.SetValue(QStringLiteral("担当不動産鑑定士"), row.appraiser);
        rs.Update();
    });
}

bool SaveBookmark() {
    return WithCatalogueTable([](Recordset &rs) {
        SeekOrAdd(rs, 0);
        rs.SetValue(QStringLiteral("タイトル"), QString::number(workFile().glFileNo));
        rs.Update();
    });
}

int InitialActiveRow(long fileNo, const CatalogueRows &rows) {
    long row = fileNo;
    if (row == 0) {
        // With no bookmark the last filled row is taken: rows 2 and 7 filled give 7. If none is
        // filled, row stays 0 and the range check below turns it into 1.
        for (int n = static_cast<int>(rows.size()) - 1; n >= 1; --n) {
            if (!rows[static_cast<size_t>(n)].isEmpty()) {
                row = n;
                break;
            }
        }
    }
    // Also catches a bookmark outside the list, for example a negative one or one above
    // kCatalogueSlots.
    if (row < 1 || row > kCatalogueSlots)
        row = 1;
    return static_cast<int>(row);
}

bool PrepareWorkFile(long n, const QString &title, UpgradeStatus *status) {
    if (n < 1)
        return false;
    if (!EnsureFolder(folders().gszDataPath))
        return false;
    const QString folder = WorkFolderOfSlot(n);
    if (!EnsureFolder(folder))
        return false;
    // The files are read afresh, not through connections an earlier opening kept.
    KeepDatabasesOpenIn(QString());
    // A damaged database keeps the work file closed: the upgrade, the password policy and the settings
    // preset would otherwise write over it or run on defaults in its place.
    if (const QStringList damaged = DamagedDatabasesSinceChecked(folder); !damaged.isEmpty()) {
        // The number, path and title are assigned only after this point, so a refused work file
        // leaves those of the previous one standing.
        ReportDamagedFiles(damaged);
        return false;
    }
    workFile().glFileNo = n;
    workFile().gszWorkPath = folder;
    // Follows the damage check, which needs the files closed, and precedes the upgrade, the
    // password policy and the settings step, which work on this folder.
    KeepDatabasesOpenIn(folder);
    titleInfo().gszWorkFileTitle = title;
    UpgradeWorkFolder(status, n);
    // The result is not looked at here; HandOverWorkFile applies the policy again and reports a
    // failure.
    DB_ApplyPolicyFolder(folder);
    EnsureSettingsDb();
    return true;
}

bool HandOverWorkFile() {
    const QString folder = WorkFolderOfSlot(workFile().glFileNo);
    QString failure;
    // The second step is tried only when the first succeeded, so at most one failure is named. On
    // false the work file must not be handed over.
    if (!DB_ApplyPolicyFolder(folder))
        failure = QStringLiteral("パスワードの再設定に失敗しました。");
    else if (!DB_DeferCaseClearing(folder))
        failure = QStringLiteral("事例のパスワード解除に失敗しました。");
    if (failure.isEmpty())
        return true;
    MsgBox(failure + kCrLf +
               QStringLiteral("先に[ファイル][データベース(*.MDB)の再作成]で[MDB再作成 ]を実行して下さい！"),
           vbCritical);
    return false;
}

bool DuplicateStartCheckOn() {
    // Only the exact text "0" switches the check off; any other content leaves it on.
    return ReadIni(QStringLiteral("SI_FILE"), QStringLiteral("ZIRUVIDCHECK")) != QStringLiteral("0");
}

void SetDuplicateStartCheck(bool on) {
    WriteIni(QStringLiteral("SI_FILE"), QStringLiteral("ZIRUVIDCHECK"), QString(),
             on ? QStringLiteral("1") : QStringLiteral("0"));
}

// CheckPrevInstance is called only while the check is switched on; otherwise the start passes at
// once.
bool PassDuplicateStartCheck() { return !DuplicateStartCheckOn() || CheckPrevInstance(); }

bool DeleteWorkFileSlot(long n) {
    // Refusing 0 also protects the bookmark row from being cleared as if it were a work file.
    if (n < 1 || n > kCatalogueSlots)
        return false;
    if (MsgBox(VbFormat(n, QStringLiteral("###")) + QStringLiteral("行目のデーターを全て削除しても良いですか？"),
               vbOKCancel | vbQuestion | vbDefaultButton2) != vbOK)
        return false;
    if (MsgBox(QStringLiteral("【再確認！】一度削除すると元には戻せません。本当に削除をしても良いですか？"),
               vbOKCancel | vbQuestion) != vbOK)
        return false;
    // The folder goes first and the row after it, so a cancelled deletion leaves the two in step.
    // A slot without a folder skips straight to clearing its row.
    const QString folder = WorkFolderOfSlot(n);
    // Work files the user would not have deleted for good keep their row.
    if (FolderExists(folder) && ShellDelete(folder, kShellDeleteFlags) == kShellCancelled)
        return false;
    return WithCatalogueTable([n](Recordset &rs) {
        // The row is emptied, not removed; CatalogueChoices then skips it because title and year
        // are blank.
        SeekOrAdd(rs, n);
        for (const char *field : {"タイトル", "和暦", "市区町村", "担当不動産鑑定士"})
            rs.SetValue(QString::fromUtf8(field), QString());
        rs.SetValue(QStringLiteral("年"), 0.0);
        rs.Update();
    });
}

bool RebuildCatalogue() {
    if (MsgBox(QStringLiteral("ファイル選択のタイトルを再構築します。") + kCrLf + QStringLiteral("よろしいですか？"),
               vbYesNo | vbQuestion | vbDefaultButton2) != vbYes)
        return false;
    // From here the order matters: the old file has to be gone before the new one is created, and
    // the table must be empty because the loop adds rows without seeking them first.
    const QString path = CataloguePath();
    // A catalogue the user would not have deleted for good stays, and so does the list it holds.
    if (FileExists(path) && ShellDelete(path, kShellDeleteFlags) == kShellCancelled)
        return false;
    if (!CreateCatalogue(AddBackslash(folders().gszDataPath) + QStringLiteral("SI_FILE.MDB")))
        return false;
    const bool ok = WithCatalogueTable([](Recordset &cat) {
        // Starts at 1, so the loop writes no bookmark row.
        for (long n = 1; n <= kCatalogueSlots; ++n) {
            const QString folder = WorkFolderOfSlot(n);
            const QString title = ResolvePath(AddBackslash(folder) + QStringLiteral("SI_01.MDB"));
            if (FileExists(title)) {
                // A damaged title page leaves its slot empty; the rest are still rebuilt.
                try {
                    WithOpenDatabase(title, [&](Database &db) {
                        Recordset rs = db.OpenRecordset(kMainTable, RecordsetType::Table);
                        rs.SetIndex(QStringLiteral("IDX1"));
                        // The title page's data is read from the row with key 1; without it the
                        // slot gets no catalogue row.
                        rs.Seek(QStringLiteral("="), 1.0);
                        if (!rs.NoMatch()) {
                            cat.AddNew();
                            cat.SetValue(QStringLiteral("行番号"), static_cast<double>(n));
                            cat.SetValue(QStringLiteral("タイトル"), Trimmed(rs.Value(QStringLiteral("タイトル"))));
                            // The source fields have other names than the catalogue's: the era
                            // comes from 価格時点, the city from 市区町村コード, the appraiser from 氏名 and
                            // the year from 価格年.
                            cat.SetValue(QStringLiteral("和暦"), Trimmed(rs.Value(QStringLiteral("価格時点"))));
                            cat.SetValue(QStringLiteral("市区町村"), Trimmed(rs.Value(QStringLiteral("市区町村コード"))));
                            cat.SetValue(QStringLiteral("担当不動産鑑定士"), Trimmed(rs.Value(QStringLiteral("氏名"))));
                            cat.SetValue(QStringLiteral("年"), Nz_Num(rs.Value(QStringLiteral("価格年"))));
                            cat.Update();
                        }
                        rs.Close();
                    });
                } catch (const DbError &e) {
                    // Caught inside the loop: an error that reached WithCatalogueTable would end
                    // the whole rebuild at this slot.
                    ShowErrorBox(e, title);
                }
            }
            // Runs for every slot folder that exists, with or without a title page, and after the
            // title database has been dealt with.
            if (FolderExists(folder))
                CleanWorkFolder(folder, true);
        }
    });
    if (ok)
        MsgBox(QStringLiteral("処理は終了しました。"), vbOKOnly);
    return ok;
}

bool RestoreTargetIsTaken(long n) {
    // True means that the caller has to stop, and the user has then already been told why.
    if (!FolderHasFiles(WorkFolderOfSlot(n)))
        return false;
    MsgBox(QStringLiteral("復元先には既にデータが入っています。") + kCrLf +
               QStringLiteral("以下のいずれかの方法をとって復元しなおしてください。処理を中断します。") + kCrLf + kCrLf +
               QStringLiteral("1.データが入っていない場所を復元先とする。") + kCrLf +
               QStringLiteral("2.現在指定の行を [ﾃﾞｰﾀ削除] する。"),
           vbExclamation);
    return true;
}

std::optional<GridCell> SearchCatalogueGrid(const std::function<QString(int col, int row)> &cellText, int activeRow,
                                            const CatalogueSearch &search) {
    constexpr int kLastCol = 5;
    // The search sets out from column 3, the title, of the active row; an active row outside the
    // list counts as row 1.
    const GridCell start{3, activeRow < 1 || activeRow > kCatalogueSlots ? 1 : activeRow};
    GridCell cell = start;
    auto step = [&] {
        // Without allCells only the row moves, so the search stays in the title column.
        if (!search.allCells) {
            cell.row += search.forward ? 1 : -1;
        } else if (search.forward) {
            // Runs through columns 2 to 5 and then on to the next row: from (3, 1) it visits (4,
            // 1), (5, 1), (2, 2). Column 1, the era, is not searched. Backwards the same path is
            // taken in reverse.
            if (++cell.col > kLastCol) {
                cell.col = 2;
                ++cell.row;
            }
        } else if (--cell.col < 2) {
            cell.col = kLastCol;
            --cell.row;
        }
        // Wrapping at both ends makes the path a closed ring, which is what brings the loop below
        // back to its start and ends it.
        if (cell.row > kCatalogueSlots)
            cell.row = 1;
        else if (cell.row < 1)
            cell.row = kCatalogueSlots;
    };
    // Steps before the first comparison, so repeating a search moves on from the active row. The
    // start cell itself is not compared: if it holds the only match, the message appears.
    for (step(); !(cell == start); step()) {
        const QString text = cellText(cell.col, cell.row);
        if (search.wholeCell ? text == search.text : text.contains(search.text, Qt::CaseSensitive))
            return cell;
    }
    MsgBox(QStringLiteral("検索文字列は見付かりませんでした。"), vbExclamation);
    return std::nullopt;
}

} // namespace doza
