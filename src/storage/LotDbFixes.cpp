/*
 * Brings older work-folder databases up to date in place, by adding fields, moving grid cells,
 * filling in values or rewriting words. Field layouts are kept as schema text, and a step adds
 * just those fields its table lacks, so it can meet an already converted file. The changes to a
 * file go through one helper that wraps them in a transaction and closes the database on success
 * and failure alike. Steps tied to a date compare it with the file's stamp and write the new stamp
 * once the changes are committed. A database handed in open comes back closed, so the caller has
 * to open it again before further use.
 */
#include "storage/LotDbFixes.h"

#include <QStringList>
#include <cmath>

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "platform/fs/FsError.h"
#include "platform/fs/FsPath.h"
#include "storage/SchemaText.h"
#include "storage/SchemaVersion.h"
#include "storage/UpgradeEngine.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

const char *const kRegisterDistances = R"(
table 主テーブル
最寄駅直線距離ｍ     | Double | 0 |
最寄バス停直線距離ｍ | Double | 0 |
圏域中心直線距離ｍ   | Double | 0 |
商業中心直線距離ｍ   | Double | 0 |
幹線道路直線距離ｍ   | Double | 0 |
特例的容積率         | Double | 0 |
)";

const char *const kPageLabel = R"(
table 主テーブル
頁番号文字 | Text(10) | | allowed
)";

const char *const kPriceMethod = R"(
table 主テーブル
価格計算方法 | Double | 0 |
)";

// The loops expand to twelve fields, from 四半期1年-1 to 四半期3年-4, with the four quarters of a year
// next to each other.
const char *const kQuarterRates = R"(
table 時点修正率表２
for y = 1..3
  for q = 1..4
    四半期{y}年-{q} | Double | 0 |
  end
end
)";

// Lists fields of 主テーブル alone; サブテーブル is made whole from kSharedConditions when it is absent.
const char *const kReportIssueFields = R"(
table 主テーブル
発行番号       | Text(10) | | allowed
発行年月日     | Text(40) | | allowed
その他評価条件 | Memo     | | allowed
)";

// The report conditions shared by the whole work file, as the first edition that kept them made them.
const char *const kSharedConditions = R"(
table サブテーブル
頁番号             | Double | 0 |
文章パターン       | Memo   |   | allowed
依頼目的           | Memo   |   | allowed
不動産の種別       | Memo   |   | allowed
価格の種類         | Memo   |   | allowed
評価条件           | Memo   |   | allowed
価格の種類との関係 | Memo   |   | allowed
評価員番号チェック | Double | 0 |
評価員番号         | Memo   |   | allowed
index IDX1 | primary | 頁番号
)";

// The first five names must match those in kFactors of Upgrade_SI_12_TokyoFactors, which reads the
// fields by name right after they are added.
const char *const kTokyoFactorFields = R"(
table 主テーブル
主税局街路       | Double | 0 |
主税局交通       | Double | 0 |
主税局環境       | Double | 0 |
主税局行政       | Double | 0 |
主税局その他     | Double | 0 |
主税局個性率     | Double | 0 |
主税局比準個性率 | Double | 0 |
主税局内訳       | Memo   |   | allowed
)";

// Commits the work, or rolls it back and passes the failure on.
template <class F> void InTransaction(Database &db, F &&work) {
    // Stands outside the try block: when the transaction cannot even begin there is nothing to
    // roll back, and the failure goes straight to the caller.
    db.BeginTrans();
    try {
        work();
        db.CommitTrans();
    } catch (...) {
        // A rollback that fails too is swallowed, so the caller gets the exception that caused the
        // trouble and not the one that followed it.
        try {
            db.Rollback();
        } catch (...) {
        }
        throw;
    }
}

// The steps that take an open database close it whatever happens, so the caller can reopen the file.
template <class F> void ChangeAndClose(Database &db, F &&work) {
    try {
        InTransaction(db, std::forward<F>(work));
    } catch (...) {
        // InTransaction has already rolled back at this point, so closing cannot leave half of the
        // work in the file.
        DB_Close(db);
        throw;
    }
    DB_Close(db);
}

// Appends the fields of the layout that their table lacks, in the layout's order.
void AddMissingFields(Database &db, const char *layout) {
    for (const TableDef &wanted : ParseSchemaText(U(layout))) {
        // The definition is read once per table, before the additions, which is enough as long as
        // a layout names each field only once.
        const TableDef have = db.GetTableDef(wanted.name);
        for (const FieldDef &f : wanted.fields) {
            if (!have.field(f.name))
                db.AddField(wanted.name, f);
        }
    }
}

void AddFieldsAndClose(Database &db, const char *layout) {
    ChangeAndClose(db, [&] { AddMissingFields(db, layout); });
}

// Replaces every `from` by `to` in one column of the rows of a dynaset; rows left unchanged are not written.
void ReplaceInRows(Recordset &rs, const QString &field, const QString &from, const QString &to) {
    // Starts at the current row and runs to the end, so it expects a recordset that has just been
    // opened.
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const QString before = Nz_Str(rs.Value(field));
        QString after = before;
        after.replace(from, to);
        if (after == before)
            continue;
        rs.Edit();
        rs.SetValue(field, after);
        rs.Update();
    }
}

// The resolved path of an existing file, or empty.
QString ExistingFile(const QString &path) {
    const QString resolved = ResolvePath(path);
    return FileExists(resolved) ? resolved : QString();
}

// Fills the standardization of the points named by the prefixes ("" for a point database, "公" and "基"
// for the two points of a lot): a point qualifies when one of its six differences is not 0 and has no
// condition. It gets 画地 = 標準化 - 100 when its 画地 is still 0, and "画地" as the missing conditions.
// Conditions already stored are kept.
void FillStandardization(const QString &path, const QStringList &prefixes) {
    const QString file = ExistingFile(path);
    if (file.isEmpty())
        return;
    Database db;
    if (!DB_Open(db, file))
        return; // the opener has told the user
    ChangeAndClose(db, [&] {
        // Six terms per prefix, joined by OR: with 公 and 基 the query has twelve, and one true term
        // is enough to fetch the row.
        QStringList terms;
        for (const QString &p : prefixes) {
            for (int k = 1; k <= 6; ++k)
                terms << QStringLiteral("(%1標準化格差%2 <> 0 AND (%1標準化条件%2 = '' OR %1標準化条件%2 IS NULL))")
                             .arg(p)
                             .arg(k);
        }
        Recordset rs =
            db.OpenRecordset(QStringLiteral("SELECT * FROM 主テーブル WHERE ") + terms.join(QLatin1String(" OR ")),
                             RecordsetType::Dynaset);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            bool editing = false;
            // The query only says that some point of the row qualifies, so each point is tested
            // again here. Without this, a lot fetched for its 公 point would have its 基 point
            // changed as well.
            for (const QString &p : prefixes) {
                std::vector<int> missing;
                for (int k = 1; k <= 6; ++k) {
                    if (Nz_Num(rs.Value(QStringLiteral("%1標準化格差%2").arg(p).arg(k))) != 0 &&
                        Nz_Str(rs.Value(QStringLiteral("%1標準化条件%2").arg(p).arg(k))).isEmpty())
                        missing.push_back(k);
                }
                if (missing.empty())
                    continue;
                // Both points of a row share one Edit and one Update, so the row is written once
                // with the changes of both.
                if (!editing)
                    rs.Edit();
                editing = true;
                // Example: 標準化 is 105, 標準化画地 is 0, and differences 1 and 4 have no condition.
                // 標準化画地 becomes 5, and conditions 1 and 4 both become "画地". A 標準化画地 that is
                // already 3 stays 3, but the two conditions are still filled.
                const QString lot = p + QStringLiteral("標準化画地");
                if (Nz_Num(rs.Value(lot)) == 0)
                    rs.SetValue(lot, Nz_Num(rs.Value(p + QStringLiteral("標準化"))) - 100);
                for (int k : missing)
                    rs.SetValue(QStringLiteral("%1標準化条件%2").arg(p).arg(k), QStringLiteral("画地"));
            }
            if (editing)
                rs.Update();
        }
    });
}

} // namespace

void AddDistanceFields_H(Database &db) {
    AddFieldsAndClose(db, kRegisterDistances);
}

void AddPageLabelField(Database &db) {
    AddFieldsAndClose(db, kPageLabel);
}

void AddPriceMethodField(Database &db) {
    AddFieldsAndClose(db, kPriceMethod);
}

void AddQuarterFields_Jiten2(Database &db) {
    AddFieldsAndClose(db, kQuarterRates);
}

void Upgrade_SI_10(Database &db, const QString &workFolder) {
    const QString fileName = QStringLiteral("SI_10.MDB");
    const QString fixed = QStringLiteral("20170118");
    // Stamps are eight-digit dates held as text, so comparing them as strings puts them in date
    // order. An empty stamp sorts below the date and lets the wording be corrected.
    const bool fixWording = ReadSchemaStamp(workFolder, fileName) < fixed;
    ChangeAndClose(db, [&] {
        AddMissingFields(db, kReportIssueFields);
        // The table has to exist before the query below reads it. One that is already there is
        // left as it is, whatever fields it has.
        if (!db.HasTable(QStringLiteral("サブテーブル")))
            CreateTablesFromSchema(db, U(kSharedConditions));
        // Leaving the lambda here still commits the fields and the table added above; only the
        // wording step is tied to the stamp.
        if (!fixWording)
            return;
        Recordset rs = db.OpenRecordset(QStringLiteral(" SELECT 評価条件 FROM サブテーブル"
                                                       " WHERE 文章パターン = 'H30rivuvi様式'"
                                                       " AND 評価条件 LIKE '*埋葬文化財*'"),
                                        RecordsetType::Dynaset);
        ReplaceInRows(rs, QStringLiteral("評価条件"), QStringLiteral("埋葬文化財"), QStringLiteral("埋蔵文化財"));
    });
    // Reached only after the commit, since a failure above throws past it. The wording step is
    // then tried again at the next run.
    if (fixWording)
        WriteSchemaStamp(workFolder, fileName, fixed);
}

void Upgrade_SI_12_TokyoFactors(Database &db) {
    static const struct {
        const char *field;
        const char *shortName;
    } kFactors[] = {{"主税局街路", "街路"},
                    {"主税局交通", "交通"},
                    {"主税局環境", "環境"},
                    {"主税局行政", "行政"},
                    {"主税局その他", "その他"}};
    ChangeAndClose(db, [&] {
        // The fields must be there before the query below, which names five of them. In a file
        // that has just received them no row is expected to hold a factor yet.
        AddMissingFields(db, kTokyoFactorFields);
        Recordset rows =
            db.OpenRecordset(QStringLiteral("SELECT * FROM 主テーブル WHERE 主税局街路 <> 0 OR 主税局交通 <> 0"
                                            " OR 主税局環境 <> 0 OR 主税局行政 <> 0 OR 主税局その他 <> 0"),
                             RecordsetType::Snapshot);
        Recordset lines = db.OpenRecordset(QStringLiteral("サブテーブル１"), RecordsetType::Table);
        lines.SetIndex(QStringLiteral("IDX1"));
        for (; !rows.IsEOF(); rows.MoveNext()) {
            // The five values that identify a lot. With a line number appended they form the
            // six-part key sought in IDX1 of サブテーブル１.
            const QVariantList key{
                Nz_Num(rows.Value(QStringLiteral("市区町村№"))), Nz_Str(rows.Value(QStringLiteral("市区町村"))),
                Nz_Str(rows.Value(QStringLiteral("標準宅地番号"))), Nz_Num(rows.Value(QStringLiteral("標準宅地番号1"))),
                Nz_Num(rows.Value(QStringLiteral("標準宅地番号2")))};
            Recordset have = db.OpenRecordset(QStringLiteral("SELECT 行番号 FROM サブテーブル１ WHERE 市区町村№ = ?"
                                                             " AND 市区町村 = ? AND 標準宅地番号 = ?"
                                                             " AND 標準宅地番号1 = ? AND 標準宅地番号2 = ?"
                                                             " AND 行番号 > 100"),
                                              RecordsetType::Snapshot, key);
            // One line above 100 is enough to leave the lot alone. This keeps a second run from
            // adding the same breakdown again, and keeps lines that are already there.
            const bool hasBreakdown = !have.IsEOF();
            have.Close();
            if (hasBreakdown)
                continue;
            for (const auto &factor : kFactors) {
                const double value = Nz_Num(rows.Value(U(factor.field)));
                if (value == 0)
                    continue;
                int line = 0;
                for (int n = 101; n <= 106 && line == 0; ++n) {
                    lines.Seek(QStringLiteral("="), key + QVariantList{n});
                    if (lines.NoMatch())
                        line = n;
                }
                if (line == 0)
                    continue; // all six lines taken
                lines.AddNew();
                lines.SetValue(QStringLiteral("市区町村№"), key[0]);
                lines.SetValue(QStringLiteral("市区町村"), key[1]);
                lines.SetValue(QStringLiteral("標準宅地番号"), key[2]);
                lines.SetValue(QStringLiteral("標準宅地番号1"), key[3]);
                lines.SetValue(QStringLiteral("標準宅地番号2"), key[4]);
                lines.SetValue(QStringLiteral("行番号"), line);
                lines.SetValue(QStringLiteral("標準データ1"), U(factor.shortName));
                lines.SetValue(QStringLiteral("標準データ2"), 0);
                lines.SetValue(QStringLiteral("対象データ1"), QStringLiteral("その他"));
                lines.SetValue(QStringLiteral("対象データ2"), 0);
                lines.SetValue(QStringLiteral("対象格差率1"), value);
                lines.SetValue(QStringLiteral("対象格差率2"), 0);
                lines.Update();
            }
        }
    });
}

// The result never falls below the old column, and a higher old column always gives a higher new
// one. RenumberGridColumns relies on both when it moves cells from the highest column down.
int RenumberedGridColumn(int oldColumn) {
    if (oldColumn < 4)
        return oldColumn;
    // From column 4 on, one column is left free after every three, and columns above 12 move 8
    // further. Columns 4 to 6 stay, 7 becomes 7 + 2 - 1 = 8, 12 becomes 12 + 3 - 1 = 14, and 13
    // becomes 13 + 4 - 1 + 8 = 24. The divisions are integer divisions.
    return oldColumn + (oldColumn - 1) / 3 - 1 + (oldColumn > 12 ? 8 : 0);
}

void RenumberGridColumns(const QString &workFolder, const QString &dbName) {
    const QString folder = AddBackslash(workFolder);
    // Folders without this INI file are left alone, stamp included.
    if (ExistingFile(folder + QStringLiteral("Vovov.ini")).isEmpty())
        return;
    const QString fileName = dbName + QStringLiteral(".MDB");
    const QString done = QStringLiteral("20100628");
    const QString stamp = ReadSchemaStamp(workFolder, fileName);
    // Must not run twice: a column already moved from 7 to 8 would be moved again, to 9. A file
    // without a stamp is therefore skipped, unlike in Upgrade_SI_10, where an empty stamp counts
    // as old.
    if (stamp.isEmpty() || stamp >= done)
        return;
    const QString file = ExistingFile(folder + fileName);
    if (file.isEmpty())
        return;
    // The copy keeps the old cells in case the user needs them back.
    const QString oldCopy = ResolvePath(folder + dbName + QStringLiteral("_OLD.MDB"));
    // The copy is made before the database is opened, and a failed copy stops the step with
    // nothing renumbered.
    if (!CopyFileSafe(file, oldCopy))
        throw FsError(75, QStringLiteral("Path/File access error"), oldCopy);

    Database db;
    if (!DB_Open(db, file))
        return; // the opener has told the user
    ChangeAndClose(db, [&] {
        for (const QString table : {QStringLiteral("サブテーブル"), QStringLiteral("サブテーブル２")}) {
            // Highest column first, so a moved cell never lands on one that has not moved yet.
            Recordset rs = db.OpenRecordset(
                QStringLiteral("SELECT * FROM %1 WHERE [№] = 2 AND 列 >= 4 ORDER BY 列 DESC").arg(table),
                RecordsetType::Dynaset);
            for (; !rs.IsEOF(); rs.MoveNext()) {
                // The column is read as a floating-point number, so it is rounded to the nearest
                // integer instead of being cut off.
                const int column = static_cast<int>(std::lrint(Nz_Num(rs.Value(QStringLiteral("列")))));
                rs.Edit();
                rs.SetValue(QStringLiteral("列"), RenumberedGridColumn(column));
                rs.Update();
            }
        }
    });
    // Written last, so that a conversion that was rolled back or could not open the file is tried
    // again.
    WriteSchemaStamp(workFolder, fileName, done);
}

void Upgrade_SI_08_Hyojunka(const QString &path) {
    FillStandardization(path, {QStringLiteral("公"), QStringLiteral("基")});
}

// The empty prefix yields plain names such as 標準化格差1 and 標準化条件1, for databases with one point per
// row.
void FixStandardizeConditions(const QString &path) {
    FillStandardization(path, {QString()});
}

bool FixCoverageWord(const QString &folder, const QString &fileName, const QString &date, int mode) {
    try {
        // Any mode other than kFixUnguarded counts as guarded, not just kFixGuarded.
        const bool guarded = mode != kFixUnguarded;
        const bool reached = ReadSchemaStamp(folder, fileName) >= date;
        if (guarded && reached)
            return true;
        const QString file = ExistingFile(AddBackslash(folder) + fileName);
        if (!file.isEmpty()) {
            Database db;
            if (!DB_Open(db, file))
                return false;
            ChangeAndClose(db, [&] {
                // The old word has four characters and the new one three, which is what the length
                // test in the UPDATE depends on: "建ぺい率60" shrinks from 6 characters to 5 and is
                // updated, while a value without the word keeps its length and is not written. A
                // replacement of equal length would match no row.
                const QString word = QStringLiteral("建ぺい率");
                const QString replacement = QStringLiteral("建蔽率");
                for (const TableDef &t : db.TableDefs()) {
                    // Names are put between square brackets in the SQL, and a "]" inside a name
                    // would end the quoting early, so such tables, and such fields below, are
                    // passed over.
                    if ((t.attributes & dbSystemObject) != 0 || t.name.contains(QLatin1Char(']')))
                        continue;
                    for (const FieldDef &f : t.fields) {
                        if (f.type != DbType::Text || f.name.contains(QLatin1Char(']')))
                            continue;
                        // In the engine itself: a value holding the word is one the replacement shortens.
                        db.Execute(QStringLiteral("UPDATE [%2] SET [%1] = replace([%1], ?, ?) "
                                                  "WHERE length(replace([%1], ?, ?)) <> length([%1])")
                                       .arg(f.name, t.name),
                                   {word, replacement, word, replacement});
                    }
                }
            });
        }
        // An unguarded run repeats the replacement but must not set the stamp back: with stamp
        // "20180101" and date "20170101" the later stamp stays.
        if (!guarded && reached)
            return true;
        WriteSchemaStamp(folder, fileName, date);
        return true;
    } catch (...) {
        // A file that cannot be fixed now is tried again at the next opening.
        return false;
    }
}

// Two steps in date order, each with its own stamp, transaction and opening of the file. A file
// stamped between the two dates gets only the second, and one stamped "20170314" or later gets
// neither.
void Upgrade_SI_SET_1_Values(UpgradeStatus *status, long fileNo) {
    const QString folder = SchemaFolder(fileNo);
    const QString fileName = QStringLiteral("SI_SET_1.MDB");
    const QString file = ExistingFile(AddBackslash(folder) + fileName);
    if (file.isEmpty())
        return;
    const QString update =
        QStringLiteral("UPDATE 数値テーブル SET データ = ? WHERE 頁番号 = 1 AND インデックス番号 = ?");

    const QString first = QStringLiteral("20160707");
    if (ReadSchemaStamp(folder, fileName) < first) {
        if (status)
            status->ShowConvertingFile(folder);
        Database db;
        // Returning here skips the second step too. Otherwise its later stamp would mark the first
        // as done, although it never ran.
        if (!DB_Open(db, file))
            return;
        ChangeAndClose(db, [&] { db.Execute(update, {0, 611}); });
        WriteSchemaStamp(folder, fileName, first);
    }

    const QString second = QStringLiteral("20170314");
    if (ReadSchemaStamp(folder, fileName) < second) {
        if (status)
            status->ShowConvertingFile(folder);
        Database db;
        if (!DB_Open(db, file))
            return;
        ChangeAndClose(db, [&] {
            // 227 selects the "2027rivuvi様式" report style, which needs 243 off and 244 on.
            Recordset rs = db.OpenRecordset(QStringLiteral("数値テーブル"), RecordsetType::Table);
            rs.SetIndex(QStringLiteral("IDX1"));
            rs.Seek(QStringLiteral("="), 1, 227);
            const bool styleOn = !rs.NoMatch() && Nz_Num(rs.Value(QStringLiteral("データ"))) != 0;
            // The setting is read and the recordset closed before the same table is updated below.
            rs.Close();
            if (styleOn) {
                db.Execute(update, {0, 243});
                db.Execute(update, {-1, 244});
            }
        });
        // Written even when setting 227 is off or has no row, so the check is not repeated and a
        // style chosen later does not trigger it.
        WriteSchemaStamp(folder, fileName, second);
    }
}

} // namespace doza
