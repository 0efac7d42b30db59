/*
 * Writes one point of the grid into the stores it belongs to. StoreDistributedPoint reads the kind
 * of change, works out which format columns may be written and calls the savers; an appraisal
 * point goes to the title, appraiser, register, memo and point files, another point to the point
 * file alone. The DistributedRun carries the grid, the column selection, the memo answer and the
 * flags from point to point, and the savers rely on the selection having been set for their row. A
 * failure is thrown as an exception up to StoreDistributedPoint, which restores the title and
 * notes the row.
 */
#include "handover/tokyo/distributed/DistributedPoints.h"

#include <QFileInfo>
#include <stdexcept>

#include "common/Context.h"
#include "common/EraDate.h"
#include "common/EraMaster.h"
#include "common/Paths.h"
#include "common/TitleInfo.h"
#include "exchange/tokyo/TokyoRecord.h"
#include "grid/ClaSpread.h"
#include "handover/tokyo/TokyoKey.h"
#include "lots/LotTransaction.h"
#include "maps/MapCoords.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "storage/CatalogueDbs.h"
#include "storage/DeterminationDbs.h"
#include "storage/MemoPriceDbs.h"
#include "storage/OptionDbs.h"
#include "storage/RegisterDb.h"

namespace doza {

namespace {

const QString kTable = QStringLiteral("主テーブル");
const QString kPointFile = QStringLiteral("SI_OPT_13.MDB");

using CreateDb = void (*)(long, const QString &, Database &);

// A store's file through the point's unit, made when missing; throws when it cannot be opened (the opener has
// told the user), so the point is not stored in part.
Database &openStoreFile(LotTransaction &tx, const QString &path, const std::function<void(const QString &)> &create) {
    // The creation callback goes along with the path, so a saver need not know whether its file
    // exists yet.
    Database *db = tx.Open(path, create);
    if (!db)
        throw DbError(3044, QStringLiteral("『") + path + QStringLiteral("』を開けませんでした。"));
    return *db;
}

// The new file is stamped with the number of the open work file; the Database object lives only as
// long as the callback.
std::function<void(const QString &)> creator(CreateDb create) {
    return [create](const QString &path) {
        Database made;
        create(workFile().glFileNo, path, made);
    };
}

// Register and memo files take their own name in the schema stamp and the password policy.
std::function<void(const QString &)> namedCreator(void (*create)(long, const QString &, Database &, const QString &,
                                                                 bool)) {
    return [create](const QString &path) {
        Database made;
        create(workFile().glFileNo, path, made, QFileInfo(path).fileName(), false);
    };
}

// Texts of the file carry their line breaks as markers; a text longer than its field is cut to the field.
void putText(Recordset &rs, const QString &field, const QString &text) {
    // Line breaks are restored before the length is measured, so the limit applies to the text as
    // stored: 120 characters for a field of 100 keep the first 100. A field of another type or
    // without a size is not cut.
    QString t = FromTokyoLineBreaks(text);
    const int at = rs.FieldIndex(field);
    if (at >= 0) {
        const FieldInfo &f = rs.Field(at);
        if (f.type == DbType::Text && f.size > 0 && t.size() > f.size)
            t.truncate(f.size);
    }
    rs.SetValue(field, t);
}

void putNumber(Recordset &rs, const QString &field, double value) {
    rs.SetValue(field, value);
}

// Seeks the key; adds the row (key written) when missing, else edits it. True when it was added.
bool addOrEdit(Recordset &rs, const LotKey &key, const QStringList &keyFields) {
    // The key is written only to a new row. The answer lets the caller set starting values that a
    // later import must not overwrite.
    if (SeekLot(rs, key)) {
        rs.Edit();
        return false;
    }
    rs.AddNew();
    const QVariantList values = key.Values();
    for (int i = 0; i < keyFields.size(); ++i)
        rs.SetValue(keyFields.at(i), values.at(i));
    return true;
}

// The order has to follow LotKey::Values(), because addOrEdit pairs names and values by position.
const QStringList &pointKeyFields() {
    static const QStringList fields = {QStringLiteral("市区町村№"), QStringLiteral("市区町村"),
                                       QStringLiteral("標準宅地"), QStringLiteral("番号1"), QStringLiteral("番号2")};
    return fields;
}

enum class Kind { Text, Number };

// One line of the table below: the format column, not the grid column, the field that receives it,
// and whether it is written as text or through Val.
struct PointColumn {
    int column;
    const char16_t *field;
    Kind kind;
};

// The point file's fields written when their column is selected, in the order they are set. The longitude
// (column 49) goes into 緯度 and the latitude (column 50) into 経度, as the Bureau's own files keep them; the
// output reads them back crossed the same way.
constexpr PointColumn kPointColumns[] = {
    {7, u"評価員番号", Kind::Number},
    {36, u"地積", Kind::Number},
    {8, u"種類区分", Kind::Number},
    {10, u"公示地番号", Kind::Text},
    {11, u"基準地番号", Kind::Text},
    {25, u"所在地番", Kind::Text},
    {26, u"所在地番(町名)", Kind::Text},
    {27, u"所在地番(丁目)", Kind::Text},
    {28, u"所在地番(番地)", Kind::Text},
    {29, u"所在地番(号)", Kind::Text},
    {30, u"住居表示", Kind::Text},
    {31, u"住居表示(町名)", Kind::Text},
    {32, u"住居表示(丁目)", Kind::Text},
    {33, u"住居表示(番地)", Kind::Text},
    {34, u"住居表示(号)", Kind::Text},
    {35, u"筆数", Kind::Number},
    {40, u"標準単価1", Kind::Number},
    {41, u"標準単価2", Kind::Number},
    {42, u"基準地価格", Kind::Number},
    {43, u"基準地標準価格", Kind::Number},
    {44, u"基準地の6ケ月時点修正率", Kind::Number},
    {45, u"標準価格3カ年変動率", Kind::Number},
    {46, u"時点修正率6ケ月", Kind::Number},
    {48, u"前基準年度路線価", Kind::Number},
    {49, u"緯度", Kind::Number},
    {50, u"経度", Kind::Number},
    {51, u"隣接", Kind::Text},
    {52, u"代表(住宅)", Kind::Text},
    {53, u"代表(商業)", Kind::Text},
    {54, u"主要5地点", Kind::Text},
    {55, u"補正の有無", Kind::Text},
    {195, u"占有者名", Kind::Text},
    {197, u"道路幅員", Kind::Number},
    {199, u"路線の種別", Kind::Text},
    {204, u"最寄駅線", Kind::Text},
    {205, u"最寄駅名", Kind::Text},
    {206, u"最寄駅直線距離", Kind::Number},
    {213, u"商業中心名", Kind::Text},
    {214, u"商業中心距離", Kind::Number},
    {228, u"用途地域", Kind::Text},
    {230, u"容積率指定", Kind::Number},
    {231, u"容積率基準", Kind::Number},
    {232, u"特例的容積率", Kind::Number},
    {249, u"追加鑑定フラグ", Kind::Number},
};

QString S(const char16_t *s) {
    return QString::fromUtf16(s);
}

double msToDegrees(double ms) {
    return Val(Map_MsToDeg(CStr(ms)));
}

// Gives a new row empty texts, so that text fields whose columns are not selected do not keep what
// AddNew left in them.
void clearTexts(Recordset &rs) {
    for (int i = 0; i < rs.FieldCount(); ++i) {
        const FieldInfo &f = rs.Field(i);
        if (f.type == DbType::Text || f.type == DbType::Memo)
            rs.SetValue(i, QString());
    }
}

} // namespace

// Reads the cell's value directly, where TokyoFormatCellVal goes through its text; the register,
// memo, title and appraiser savers use this reading, the point file the other.
double DistributedCellValueNumber(ClaSpread &grid, int row, int formatColumn) {
    return Nz_Num(grid.CellValue(formatColumn + 2, row));
}

QString DistributedCellValueText(ClaSpread &grid, int row, int formatColumn) {
    return Nz_Str(grid.CellValue(formatColumn + 2, row));
}

int DistributedChangeKind(ClaSpread &grid, int row) {
    // Only the first character counts, since a change carries its columns behind the kind:
    // "2,36,40" gives 2. An empty cell, "5" or a letter gives 0.
    const double kind = Val(TokyoFormatCellText(grid, row, 5).left(1));
    return kind >= 1 && kind <= 4 ? int(kind) : 0;
}

bool IsDistributedAppraisalPoint(ClaSpread &grid, int row) {
    return DistributedCellValueNumber(grid, row, 8) == 4;
}

LotKey DistributedRowKey(ClaSpread &grid, int row) {
    // A row that TokyoRowKey refuses still gets a key, from the cells as they stand and with the
    // ward name untrimmed, so callers need no empty case. The row check before the run keeps such
    // rows out of an import.
    if (const std::optional<LotKey> key = TokyoRowKey(grid, row))
        return *key;
    return TokyoLotKey(TokyoFormatCellText(grid, row, 1), TokyoFormatCellVal(grid, row, 2),
                       TokyoFormatCellVal(grid, row, 3), TokyoFormatCellVal(grid, row, 4));
}

QString DistributedRegisterPath(const LotKey &key) {
    return LotFilePath(TokyoRegisterFile(key.shikuNo));
}

QString DistributedMemoPath(const LotKey &key) {
    return LotFilePath(MemoPriceDbFileName(long(key.shikuNo), MemoPriceDb::M));
}

void SI_OPT_13_SAVE(DistributedRun &run, int row) {
    ClaSpread &g = run.grid;
    const LotKey key = DistributedRowKey(g, row);
    LotTransaction tx;
    Database &db = openStoreFile(tx, LotFilePath(kPointFile), creator(CreateDb_SI_OPT_13));
    Recordset &rs = tx.Table(&db, kTable);
    // A new point starts as 有; on an existing one the field is left as it is, so a value set since
    // then survives the next import.
    if (addOrEdit(rs, key, pointKeyFields()))
        putText(rs, QStringLiteral("評価の有無"), QStringLiteral("有"));
    // Trimmed as the key takes it, so the point's ward name and its key agree.
    putText(rs, QStringLiteral("区名"), key.lotNo);
    // The identifying columns 2 to 6 are written whatever the selection says; only the fields of
    // the table below depend on it.
    putText(rs, QStringLiteral("区番号"), TokyoFormatCellText(g, row, 2));
    putText(rs, QStringLiteral("用途地区"), TokyoFormatCellText(g, row, 3));
    putText(rs, QStringLiteral("標準宅地番号"), TokyoFormatCellText(g, row, 4));
    putText(rs, QStringLiteral("修正内容"), TokyoFormatCellText(g, row, 5));
    putNumber(rs, QStringLiteral("基準年度"), TokyoFormatCellVal(g, row, 6));
    for (const PointColumn &c : kPointColumns) {
        // A change that names column 36 alone reaches 地積 here and leaves the other fields of the
        // table untouched.
        if (!run.selection(c.column))
            continue;
        if (c.kind == Kind::Text)
            putText(rs, S(c.field), TokyoFormatCellText(g, row, c.column));
        else
            putNumber(rs, S(c.field), TokyoFormatCellVal(g, row, c.column));
    }
    rs.Update();
    tx.Commit();
}

void SI_02_SAVE(DistributedRun &run, int row) {
    ClaSpread &g = run.grid;
    const ColumnSelection &on = run.selection;
    const LotKey key = DistributedRowKey(g, row);
    LotTransaction tx;
    Database &db = openStoreFile(tx, DistributedRegisterPath(key), namedCreator(CreateDb_H));
    Recordset &rs = tx.Table(&db, kTable);
    if (SeekLot(rs, key)) {
        rs.Edit();
    } else {
        rs.AddNew();
        // This has to come before the key is written, because it would empty the key's own text
        // fields.
        clearTexts(rs);
        WriteLotKey(rs, key);
    }
    // Both helpers write nothing for a column outside the selection, so an existing register row
    // keeps those values.
    const auto text = [&](int column, const char16_t *field) {
        if (on(column))
            putText(rs, S(field), DistributedCellValueText(g, row, column));
    };
    const auto number = [&](int column, const char16_t *field) {
        if (on(column))
            putNumber(rs, S(field), DistributedCellValueNumber(g, row, column));
    };
    text(25, u"所在地番");
    text(30, u"住居表示");
    // The one area column feeds both fields, which therefore change together.
    if (on(36)) {
        const double area = DistributedCellValueNumber(g, row, 36);
        putNumber(rs, QStringLiteral("地積"), area);
        putNumber(rs, QStringLiteral("対象規模"), area);
    }
    // The register keeps degrees, each in its own field.
    if (on(50))
        putNumber(rs, QStringLiteral("緯度"), msToDegrees(DistributedCellValueNumber(g, row, 50)));
    if (on(49))
        putNumber(rs, QStringLiteral("経度"), msToDegrees(DistributedCellValueNumber(g, row, 49)));
    text(195, u"所有者名");
    number(197, u"道路幅員");
    text(199, u"道路種別");
    // Line and station share one field, so a change to either rewrites it from both cells;
    // otherwise the unchanged half would be lost.
    if (on(204) || on(205))
        putText(rs, QStringLiteral("最寄駅"),
                DistributedCellValueText(g, row, 204) + u' ' + DistributedCellValueText(g, row, 205));
    number(206, u"最寄駅直線距離ｍ");
    text(213, u"商業中心");
    number(214, u"商業中心直線距離ｍ");
    text(228, u"用途地域");
    number(230, u"指定容積率");
    number(231, u"基準容積率");
    number(232, u"特例的容積率");
    rs.Update();
    tx.Commit();
}

void SI_03_save(DistributedRun &run, int row, bool memoAnswer) {
    ClaSpread &g = run.grid;
    const LotKey key = DistributedRowKey(g, row);
    LotTransaction tx;
    Database &db = openStoreFile(tx, DistributedMemoPath(key), namedCreator(CreateDb_M));
    Recordset &rs = tx.Table(&db, kTable);
    if (SeekLot(rs, key)) {
        rs.Edit();
    } else {
        rs.AddNew();
        WriteLotKey(rs, key);
    }
    // The previous price depends on its column alone, while the current one below also needs the
    // user's consent given at the start of the run.
    if (run.selection(40))
        putNumber(rs, QStringLiteral("前回標準価格B"), DistributedCellValueNumber(g, row, 40));
    if (memoAnswer && run.selection(41))
        putNumber(rs, QStringLiteral("今回標準価格A"), DistributedCellValueNumber(g, row, 41));
    rs.Update();
    tx.Commit();
}

bool SI_01_SAVE(DistributedRun &run, int row) {
    ClaSpread &g = run.grid;
    // The title takes 1 January of the year before the base year: 2027 gives 20260101, which is 令和
    // with year 8 and month 1. A base year of 1 or less gives no date; nothing is written and
    // titleWritten stays down, so the next new appraisal point tries again.
    const double year = DistributedCellValueNumber(g, row, 6) - 1;
    if (year <= 0)
        return false;
    ClsDate date;
    date.SetSeirekiDate(QString::number(qint64(year)).rightJustified(4, u'0') + QStringLiteral("0101"));
    date.GetWareki();
    const QString era = date.Era();
    const QString wareki = date.WarekiDate();
    // The Japanese date is read by position, two digits for the era year and the next two for the
    // month.
    const double eraYear = Val(wareki.left(2));
    const double month = Val(wareki.mid(2, 2));

    LotTransaction tx;
    Database &db = openStoreFile(tx, LotFilePath(QStringLiteral("SI_01.MDB")), creator(CreateDb_SI_01));
    Recordset &rs = tx.Table(&db, kTable);
    rs.SetIndex(QStringLiteral("IDX1"));
    // The title is a single row, page 1, which is edited when present, so a further run does not
    // add a second one.
    rs.Seek(QStringLiteral("="), 1.0);
    if (rs.NoMatch())
        rs.AddNew();
    else
        rs.Edit();
    putNumber(rs, QStringLiteral("頁番号"), 1);
    putNumber(rs, QStringLiteral("価格時点№"), double(Mst001_CodeByName(era)));
    putText(rs, QStringLiteral("価格時点"), era);
    putNumber(rs, QStringLiteral("価格年"), eraYear);
    putNumber(rs, QStringLiteral("価格月"), month);
    putNumber(rs, QStringLiteral("県コード№"), 13);
    putText(rs, QStringLiteral("県コード"), QStringLiteral("東京都"));
    // The same offset as in the lot key: ward 13 becomes 113, in agreement with the ward name
    // taken from the key on the next line.
    putNumber(rs, QStringLiteral("市区町村コード№"), DistributedCellValueNumber(g, row, 2) + 100);
    putText(rs, QStringLiteral("市区町村コード"), DistributedRowKey(g, row).shiku);
    rs.Update();
    // The price date of the open work file follows the title once the point is stored (StoreDistributedPoint).
    tx.Commit();
    // The values in memory follow the file here; StoreDistributedPoint puts them back if a later
    // store of the same point fails.
    run.titleWritten = true;
    TitleInfo &title = titleInfo();
    title.gszPriceEra = era;
    title.gdPriceYear = eraYear;
    title.gdPriceMonth = month;
    return true;
}

// Keeps the appraiser's number on page 1 of the subtable. Each appraisal point with column 7
// selected overwrites it, so the last one stored in the run decides.
void SI_10_SAVE(DistributedRun &run, int row) {
    if (!run.selection(7))
        return;
    LotTransaction tx;
    Database &db = openStoreFile(tx, LotFilePath(QStringLiteral("SI_10.MDB")), creator(CreateDb_SI_10));
    Recordset &rs = tx.Table(&db, QStringLiteral("サブテーブル"));
    rs.SetIndex(QStringLiteral("IDX1"));
    rs.Seek(QStringLiteral("="), 1.0);
    if (rs.NoMatch())
        rs.AddNew();
    else
        rs.Edit();
    putNumber(rs, QStringLiteral("頁番号"), 1);
    putText(rs, QStringLiteral("評価員番号"), CStr(DistributedCellValueNumber(run.grid, row, 7)));
    rs.Update();
    tx.Commit();
}

bool StoreDistributedPoint(DistributedRun &run, int row) {
    ClaSpread &g = run.grid;
    const int kind = DistributedChangeKind(g, row);
    const bool appraisal = IsDistributedAppraisalPoint(g, row);
    // Such a row counts as handled although nothing is written; ImportTickedRows sorts these rows
    // out before calling.
    if (kind != 1 && kind != 2 && kind != 3)
        return true;

    // The selection belongs to the run and still holds the columns of the previous point.
    run.selection.Clear();
    if (kind == 3) {
        // Only the point file; the register and the lot setting follow after the run when the user agrees.
    } else if (kind == 1) {
        run.selection.SelectAll();
    } else {
        const QStringList parts = TokyoFormatCellText(g, row, 5).split(u',');
        // The first part is the kind itself, so reading starts at the second: "2,8,36" selects
        // columns 8 and 36. Parts that are not whole numbers within the format's columns are
        // passed over.
        for (qsizetype i = 1; i < parts.size(); ++i) {
            const double column = Val(parts.at(i));
            if (column >= 1 && column <= kDistributedLastColumn && column == double(int(column)))
                run.selection.Select(int(column));
        }
        // A point that has just become an appraisal point is taken in whole.
        if (appraisal && run.selection(8) &&
            (TokyoFormatCellText(g, row, 10) == u"0000" || TokyoFormatCellText(g, row, 11) == u"0000"))
            run.selection.SelectAll();
    }

    // The title and the run's flags change only once the whole point is stored.
    const TitleInfo titleBefore = titleInfo();
    // Kept next to the copy of the title so that a failed point leaves both as it found them; the
    // next new appraisal point can then write the title again.
    const bool titleWrittenBefore = run.titleWritten;
    try {
        // Opened before the savers open their own, so that the stores of one point are kept or
        // dropped together. The savers do not look at the result of their commits; the one checked
        // below decides.
        LotTransaction tx;
        if (kind == 3) {
            SI_OPT_13_DEL(g, row);
        } else if (appraisal) {
            // A changed point does not touch the title, and of the new ones only the first whose
            // title could be written does.
            if (kind == 1 && !run.titleWritten)
                SI_01_SAVE(run, row);
            SI_10_SAVE(run, row);
            SI_02_SAVE(run, row);
            SI_03_save(run, row, run.memoAnswer);
        }
        // Appraisal or not, a new or changed point ends up in the point file.
        if (kind != 3)
            SI_OPT_13_SAVE(run, row);
        if (!tx.Commit())
            throw DbError(3051, QStringLiteral("ファイルを開けませんでした。"));
    } catch (const std::exception &e) {
        // The title is held in memory, outside the transaction, and has to be restored by hand.
        titleInfo() = titleBefore;
        run.titleWritten = titleWrittenBefore;
        // A database error brings its own description; for other exceptions the text is taken from
        // what() in the local encoding.
        const auto *db = dynamic_cast<const DbError *>(&e);
        run.failures << QStringLiteral("%1行目（%2－%3）：%4")
                            .arg(row)
                            .arg(TokyoFormatCellText(g, row, 3), TokyoFormatCellText(g, row, 4),
                                 db ? db->description : QString::fromLocal8Bit(e.what()));
        // False makes ImportTickedRows remove the tick and go on with the next row, so one failed
        // point does not stop the run.
        return false;
    }
    // Set for a deleted official or benchmark point and for a changed one whose type column 8 was
    // among the changes. A new point does not set it, although its selection holds column 8 too.
    if (!appraisal && (kind == 3 || (kind == 2 && run.selection(8))))
        run.changed = true;
    return true;
}

} // namespace doza
