/*
 * Fills the report cover's entry from the lot files and SI_10.MDB, and writes it back to
 * SI_10.MDB. Loading lists the lots first, then looks up each listed row's conditions by its key,
 * and last reads the single record of common conditions. Saving goes through the same rows and
 * that same record inside one LotTransaction. Both directions share the field tables and rebuild a
 * row's key from its cells, so a change to either affects loading and saving alike.
 */
#include "lots/ReportConditions.h"

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "common/TextLimit.h"
#include "common/TitleInfo.h"
#include "lots/LotKey.h"
#include "lots/LotTransaction.h"
#include "platform/text/VbText.h"
#include "common/SettingsRecord.h"
#include "storage/DeterminationDbs.h"

namespace doza {

namespace {

using E = ReportCoverEntry;

// 主テーブル fields of list columns 5 to 16.
constexpr const char16_t *kConditionFields[] = {u"縁故",     u"評価日",   u"調査日",       u"調査鑑定士",
                                                u"氏名職業", u"調査範囲", u"できない理由", u"資料",
                                                u"照合",     u"発行番号", u"発行年月日",   u"その他評価条件"};
// Twelve fields from column 5 on: 5 + 12 - 1 = 16, the last column. A field added without widening
// the list stops the build here.
static_assert(E::kFirstConditionCol + std::size(kConditionFields) - 1 == E::kListCols);
// Their sizes in SI_10.MDB: every one Text(255) but the last, a memo.
constexpr int kConditionFieldSize = 255;

// サブテーブル fields of the common conditions and the ImText1 input of each.
struct CommonText {
    const char16_t *field;
    int input;
};
constexpr CommonText kCommonTexts[] = {
    {u"依頼目的", 7}, {u"不動産の種別", 8}, {u"価格の種類", 9}, {u"評価条件", 10}, {u"価格の種類との関係", 11}};
// Kept apart from kCommonTexts because this text goes through assessorNo when loaded and when
// saved.
constexpr int kAssessorNoInput = 12;

QString str(const char16_t *s) {
    return QString::fromUtf16(s);
}

// The report format "H21標準様式" lists the parent lots of the lot tree only.
constexpr int kReportFormatH21 = 0;

// Null and 0 both show as an empty cell; rowKey passes the cell through Nz_Num again to get the
// number for the key.
QString numberCell(const QVariant &v) {
    const double n = Nz_Num(v);
    return n == 0 ? QString() : CStr(n);
}

// Pads to four digits, so "12" becomes "0012". An empty text stays empty; formatting it would turn
// "no number" into "0000".
QString assessorNo(const QString &text) {
    return text.isEmpty() ? text : VbFormat(Nz_Num(text), QStringLiteral("0000"));
}

// The municipality comes from the entry, as the list has no cells for it. Columns 2 to 4 must
// therefore hold what listLots put there, or the row finds and writes another lot's record.
LotKey rowKey(const E &entry, int row) {
    return LotKey::FromInputs(entry.shikuNo, entry.shiku, entry.list.GetText(2, row),
                              Nz_Num(entry.list.GetText(3, row)), Nz_Num(entry.list.GetText(4, row)));
}

// Appends below the rows already there, so the caller empties the list first. Both queries must
// return the three lot number fields, the only ones read here.
void listLots(E &entry) {
    const bool parentsOnly = gtSettings().SummaryStyleNo == kReportFormatH21;
    const QString path = parentsOnly ? LotFilePath(QStringLiteral("SI_04.MDB")) : RegisterDbPath(entry.shikuNo);
    const QString sql = parentsOnly
                            ? QStringLiteral("SELECT 標準宅地番号, 標準宅地番号１,標準宅地番号２ From 主テーブル "
                                             "Where 親 = 1 ORDER BY 位置")
                            : QStringLiteral("SELECT * From 主テーブル  ORDER BY 市区町村№, 市区町村, 整理番号, "
                                             "標準宅地番号, 標準宅地番号１, 標準宅地番号２");
    WithOpenDatabase(path, [&](Database &db) {
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const int row = entry.list.MaxRows() + 1;
            entry.list.SetMaxRows(row);
            entry.list.SetText(2, row, Nz_Str(rs.Value(QStringLiteral("標準宅地番号"))));
            entry.list.SetText(3, row, numberCell(rs.Value(QStringLiteral("標準宅地番号１"))));
            entry.list.SetText(4, row, numberCell(rs.Value(QStringLiteral("標準宅地番号２"))));
        }
    });
}

void loadCommon(E &entry, Recordset &sub) {
    sub.SetIndex(QStringLiteral("IDX1"));
    // The common conditions are one record, found under the value 1. Without it the entry keeps
    // the texts it has.
    sub.Seek(QStringLiteral("="), 1.0);
    if (sub.NoMatch())
        return;
    const QVariant stored = sub.Value(QStringLiteral("文章パターン"));
    if (stored.isNull()) {
        entry.pattern.clear();
    } else {
        const QString pattern = Nz_Str(stored);
        // Compared and quoted before entry.pattern is overwritten below: with "A" in the entry and
        // "B" stored, the hint names "A" and the entry ends up with "B". Assigning first would
        // make the two always equal.
        entry.patternHintShown = pattern != entry.pattern;
        if (entry.patternHintShown)
            entry.patternHint = QStringLiteral("※「") + entry.pattern +
                                QStringLiteral("」を選択し、\n代入ボタンをクリックしてください。");
        entry.pattern = pattern;
    }
    for (const CommonText &t : kCommonTexts)
        entry.imText[t.input] = Nz_Str(sub.Value(str(t.field)));
    entry.printAssessorNo = Nz_Num(sub.Value(QStringLiteral("評価員番号チェック"))) != 0;
    entry.imText[kAssessorNoInput] = assessorNo(Nz_Str(sub.Value(QStringLiteral("評価員番号"))));
}

} // namespace

// Columns 5 to 15 give 255. The test is < kListCols, not <=, so the memo in column 16 gives 0, as
// do the lot number columns.
int ReportConditionMaxLength(int col) {
    return col >= E::kFirstConditionCol && col < E::kListCols ? kConditionFieldSize : 0;
}

bool ReportConditionFits(int col, const QString &text, const QString &caption) {
    return TextFitsLimit(text, ReportConditionMaxLength(col), caption);
}

// Takes the municipality from the title record at construction; a later change of the title does
// not reach an existing entry.
ReportCoverEntry::ReportCoverEntry() : shikuNo(titleInfo().gdShikuNo), shiku(titleInfo().gszCityName) {
    list.SetMaxCols(kListCols);
    list.SetMaxRows(0);
}

void LoadReportConditions(ReportCoverEntry &entry) {
    entry.list.SetMaxRows(0);
    // Must run before the conditions are read, since the loop below goes over the rows it adds.
    listLots(entry);
    WithOpenDatabase(LotFilePath(QStringLiteral("SI_10.MDB")), [&](Database &db) {
        Recordset main = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        for (int row = 1; row <= entry.list.MaxRows(); ++row) {
            // A lot without a record yet stays in the list, and the next save adds its record.
            if (!SeekLot(main, rowKey(entry, row)))
                continue;
            for (int i = 0; i < int(std::size(kConditionFields)); ++i)
                entry.list.SetText(E::kFirstConditionCol + i, row,
                                   RTrimBlanks(Nz_Str(main.Value(str(kConditionFields[i])))));
        }
        Recordset sub = db.OpenRecordset(QStringLiteral("サブテーブル"), RecordsetType::Table);
        loadCommon(entry, sub);
    });
}

void SaveReportConditions(ReportCoverEntry &entry) {
    LotTransaction save;
    // Handed to Open so that a missing SI_10.MDB can be created.
    Database *db = save.Open(LotFilePath(QStringLiteral("SI_10.MDB")), [](const QString &path) {
        Database created;
        CreateDb_SI_10(workFile().glFileNo, path, created);
    });
    if (!db)
        return;
    Recordset main = db->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    // Every listed row is written, even one with no conditions filled in. Records of lots that are
    // not in the list are left untouched.
    for (int row = 1; row <= entry.list.MaxRows(); ++row) {
        const LotKey key = rowKey(entry, row);
        if (SeekLot(main, key))
            main.Edit();
        else
            main.AddNew();
        WriteLotKey(main, key);
        for (int i = 0; i < int(std::size(kConditionFields)); ++i)
            main.SetValue(str(kConditionFields[i]), entry.list.GetText(E::kFirstConditionCol + i, row));
        main.Update();
    }
    Recordset sub = db->OpenRecordset(QStringLiteral("サブテーブル"), RecordsetType::Table);
    sub.SetIndex(QStringLiteral("IDX1"));
    sub.Seek(QStringLiteral("="), 1.0);
    if (sub.NoMatch())
        sub.AddNew();
    else
        sub.Edit();
    // The same 1 that the Seek looks for, so that a record added now is found by the next load or
    // save.
    sub.SetValue(QStringLiteral("頁番号"), 1.0);
    sub.SetValue(QStringLiteral("文章パターン"), entry.pattern);
    for (const CommonText &t : kCommonTexts)
        sub.SetValue(str(t.field), entry.imText[t.input]);
    sub.SetValue(QStringLiteral("評価員番号チェック"), entry.printAssessorNo ? 1.0 : 0.0);
    sub.SetValue(QStringLiteral("評価員番号"), assessorNo(entry.imText[kAssessorNoInput]));
    sub.Update();
    // Reached only when every write went through. An exception before it leaves the scope
    // uncommitted, and the rows written so far are rolled back.
    save.Commit();
}

} // namespace doza
