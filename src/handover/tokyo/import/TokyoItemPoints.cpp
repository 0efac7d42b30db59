// The published points (SI_08.MDB), the decision (SI_09.MDB) and the Bureau's factors (SI_12.MDB) of an
// appraisal point, from the file's columns 109 to 194 and the price columns 37 to 39.
#include <functional>

#include "handover/tokyo/import/TokyoItemImport.h"
#include "handover/tokyo/import/TokyoItemStepRows.h"
#include "lots/LotTransaction.h"
#include "platform/db/Database.h"
#include "storage/DeterminationDbs.h"
#include "storage/FactorDifferenceDbs.h"
#include "storage/PointApproachDb.h"

namespace doza {

using namespace tokyo_item_steps;

namespace {

using CreateDb = void (*)(long, const QString &, Database &);

// The callback builds the file with the given create function at the path the transaction hands
// it, and captures what it needs by value. On a null result the Store functions return without
// Commit.
Database *OpenLotDb(LotTransaction &tx, const TokyoItemImport &in, const QString &fileName, CreateDb create) {
    const long fileNo = in.fileNo;
    return tx.Open(in.workPath + fileName, [create, fileNo](const QString &path) {
        Database made;
        create(fileNo, path, made);
    });
}

bool IsBlank(const QString &text) {
    return text.trimmed().isEmpty();
}

// A rate the file gives that is no number, or an area entry without its rate, would be stored as 0 or dropped
// without a word: the point is refused before anything of it is written.
void CheckFactorEntries(const TokyoItemImport &in, int row) {
    // RefusePoint throws, so bad never returns: the first bad entry ends the check and later ones
    // go unreported.
    const auto bad = [&](int column, const QString &why) {
        RefusePoint(in, row,
                    QStringLiteral("%1 列目「%2」の「%3」%4")
                        .arg(column)
                        .arg(ColumnName(column), TokyoFormatCellText(in.grid, row, column), why));
    };
    // Six entries each for 公 (117 to 122), 基 (149 to 154) and the Bureau's factors (182 to 187),
    // the columns the Store functions read; a change there needs the same change here.
    for (int first : {117, 149, 182})
        for (int c = first; c < first + 6; ++c) {
            const FactorEntry e = ReadFactorEntry(in, row, c);
            if (!IsBlank(e.group()) && e.rateIsBad())
                bad(c, QStringLiteral("は、率が数値ではありません。"));
        }
    for (int first : {123, 155})
        for (int c = first; c < first + 12; ++c) {
            const FactorEntry e = ReadFactorEntry(in, row, c);
            if (AreaGroupOf(e.group()) < 0)
                continue;
            // For a known group G, "G,幅員" is refused for having only two parts, while "G,幅員," has
            // an empty third one and passes with the rate 0.
            if (!e.hasRate())
                bad(c, QStringLiteral("は、「条件,項目,率」の形ではありません。"));
            if (e.rateIsBad())
                bad(c, QStringLiteral("は、率が数値ではありません。"));
        }
}

// The six individual-factor entries of a point (公標準化条件j ...), from column first + j - 1.
void PutIndividualFactors(const TokyoItemImport &in, int row, Recordset &rs, const QString &prefix, int first) {
    // With first = 117, j = 3 reads column 119: "画地条件,角地,5" there puts 画地, 角地 and 5 into 公標準化条件3,
    // 公標準化内訳3 and 公標準化格差3. The number follows the column, so a blank entry leaves its number out
    // and later ones do not move up.
    for (int j = 1; j <= 6; ++j) {
        const FactorEntry e = ReadFactorEntry(in, row, first + j - 1);
        if (IsBlank(e.group()))
            continue;
        const QString n = QString::number(j);
        Put(rs, prefix + QStringLiteral("標準化条件") + n, Get_ConditionShortName2(e.group(), false));
        // A part the entry lacks is a statement that fails: the field keeps what it held.
        if (e.hasDetail())
            Put(rs, prefix + QStringLiteral("標準化内訳") + n, e.detail());
        if (e.hasRate())
            Put(rs, prefix + QStringLiteral("標準化格差") + n, e.rate());
    }
}

// 番号１ takes the first character of the four-character number, 番号２ the characters 2 to 4, each as the
// number it reads; a character that is no digit leaves the field as it was.
void PutPointNumber(const TokyoItemImport &in, int row, Recordset &rs, const QString &prefix, int column) {
    const QString no = TokyoFormatCellText(in.grid, row, column);
    Put(rs, prefix + QStringLiteral("番号１"), no.mid(0, 1));
    Put(rs, prefix + QStringLiteral("番号２"), no.mid(1, 3));
}

void PutPriceDate(const TokyoItemImport &in, int row, Recordset &rs, const QString &prefix, int yearColumn) {
    // With a year of 0 the era is not set, while 年 and 月 are written all the same. The month comes
    // from the column after the year: 136 for 公, 138 for 基.
    if (TokyoCellNumber(in, row, yearColumn) != 0)
        Put(rs, prefix + QStringLiteral("和暦"), QStringLiteral("令和"));
    Put(rs, prefix + QStringLiteral("年"), TokyoCellNumber(in, row, yearColumn));
    Put(rs, prefix + QStringLiteral("月"), TokyoCellNumber(in, row, yearColumn + 1));
}

// Both points of the lot share one row of 主テーブル, told apart by the prefixes 公 and 基, so a single
// Update stores them together.
void StorePoints(TokyoItemImport &in, int row, const LotKey &key) {
    LotTransaction tx;
    Database *db = OpenLotDb(tx, in, QStringLiteral("SI_08.MDB"), CreateDb_SI_08);
    if (!db)
        return;
    Recordset rs = db->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    EditOrAdd(rs, key);
    const auto num = [&](const QString &field, int column) { Put(rs, field, TokyoCellNumber(in, row, column)); };

    Put(rs, QStringLiteral("公番号"), CellText(in, row, 109));
    PutPointNumber(in, row, rs, QStringLiteral("公"), 110);
    num(QStringLiteral("公価格１"), 111);
    num(QStringLiteral("公時点"), 112);
    num(QStringLiteral("公標準化"), 113);
    num(QStringLiteral("公地域格差"), 114);
    num(QStringLiteral("公価格２"), 115);
    PutIndividualFactors(in, row, rs, QStringLiteral("公"), 117);
    // The grid step sets its totals on this same row, so it has to run between EditOrAdd and
    // Update, while rs is in edit.
    Import_AreaFactorGrid(in, row, key, kOfficialPoint, *db, rs);
    PutPriceDate(in, row, rs, QStringLiteral("公"), 135);
    PutPriceDate(in, row, rs, QStringLiteral("基"), 137);

    Put(rs, QStringLiteral("基番号"), CellText(in, row, 141));
    PutPointNumber(in, row, rs, QStringLiteral("基"), 142);
    num(QStringLiteral("基価格１"), 143);
    num(QStringLiteral("基時点"), 144);
    num(QStringLiteral("基標準化"), 145);
    num(QStringLiteral("基地域格差"), 146);
    num(QStringLiteral("基価格２"), 147);
    PutIndividualFactors(in, row, rs, QStringLiteral("基"), 149);
    Import_AreaFactorGrid(in, row, key, kBenchmarkPoint, *db, rs);
    rs.Update();
    rs.Close();
    tx.Commit();
}

// The amounts come from the price columns 37 to 39, the texts from the later block. As every field
// goes through Put, a text too long for its field is logged and skipped while the rest of the row
// is stored.
void StoreDecision(TokyoItemImport &in, int row, const LotKey &key) {
    LotTransaction tx;
    Database *db = OpenLotDb(tx, in, QStringLiteral("SI_09.MDB"), CreateDb_SI_09);
    if (!db)
        return;
    Recordset rs = db->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    EditOrAdd(rs, key);
    Put(rs, QStringLiteral("市場の特性"), CellText(in, row, 173));
    Put(rs, QStringLiteral("標準価格"), TokyoCellNumber(in, row, 37));
    Put(rs, QStringLiteral("標準価格文章"), CellText(in, row, 174));
    Put(rs, QStringLiteral("個性率"), TokyoCellNumber(in, row, 175));
    Put(rs, QStringLiteral("総額"), TokyoCellNumber(in, row, 38));
    Put(rs, QStringLiteral("鑑定価格"), TokyoCellNumber(in, row, 39));
    Put(rs, QStringLiteral("鑑定価格文章"), CellText(in, row, 194));
    rs.Update();
    rs.Close();
    tx.Commit();
}

void StoreBureauFactors(TokyoItemImport &in, int row, const LotKey &key) {
    LotTransaction tx;
    Database *db = OpenLotDb(tx, in, QStringLiteral("SI_12.MDB"), CreateDb_SI_12);
    if (!db)
        return;
    Recordset main = db->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    Recordset rows = db->OpenRecordset(QStringLiteral("サブテーブル１"), RecordsetType::Table);
    // EditOrAdd seeks on lot and row number but writes only the lot key, so 行番号 is set here;
    // without it the next import could not find the row again. The fields callback runs while the
    // row is in edit.
    const auto putRow = [&](double rowNo, const std::function<void()> &fields) {
        EditOrAdd(rows, key, {rowNo});
        Put(rows, QStringLiteral("行番号"), rowNo);
        fields();
        rows.Update();
    };

    EditOrAdd(main, key);
    Put(main, QStringLiteral("主税局街路"), TokyoCellNumber(in, row, 176));
    Put(main, QStringLiteral("主税局交通"), TokyoCellNumber(in, row, 177));
    Put(main, QStringLiteral("主税局環境"), TokyoCellNumber(in, row, 178));
    // The cell holds the difference from 100: -3 is stored as 97 in 対象個性率１ and as -3 on row 15.
    const double lotFactor = TokyoCellNumber(in, row, 179);
    Put(main, QStringLiteral("対象個性率１"), lotFactor + 100);
    putRow(15, [&] { Put(rows, QStringLiteral("対象格差率１"), lotFactor); });
    Put(main, QStringLiteral("主税局行政"), TokyoCellNumber(in, row, 180));
    Put(main, QStringLiteral("主税局その他"), TokyoCellNumber(in, row, 181));
    main.Update();

    for (int k = 0; k < 6; ++k) {
        const FactorEntry e = ReadFactorEntry(in, row, 182 + k);
        // rate() gives 0 for a missing, an empty and a zero rate alike, so none of these gets a
        // row; the individual factors of the points do store a 0.
        if (IsBlank(e.group()) || e.rate() == 0)
            continue;
        // The row number follows the entry's position, not a running count: column 184 (k = 2)
        // goes to row 7 as 画地条件 and to row 103 otherwise. The ranges 5 to 10 and 101 to 106 stay
        // clear of row 15 used above.
        const double rowNo = e.group().trimmed() == u"画地条件" ? k + 5 : k + 101;
        putRow(rowNo, [&] {
            Put(rows, QStringLiteral("標準データ１"), Get_ConditionShortName(e.group()));
            Put(rows, QStringLiteral("対象データ１"), e.detail());
            Put(rows, QStringLiteral("対象格差率１"), e.rate());
        });
    }
    main.Close();
    rows.Close();
    tx.Commit();
}

} // namespace

// Matches whole texts without trimming and gives an unknown one back unchanged.
// Get_ConditionShortName2 depends on that to recognise unknown texts, so a default value here
// would change its results too.
QString tokyo_item_steps::Get_ConditionShortName(const QString &text) {
    if (text == u"街路条件" || text == u"街路")
        return QStringLiteral("街路");
    if (text == u"交通・接近条件" || text == u"接近" || text == u"交通接近" || text == u"交通")
        return QStringLiteral("交通");
    if (text == u"環境条件" || text == u"環境")
        return QStringLiteral("環境");
    if (text == u"行政的条件" || text == u"行政条件" || text == u"行政")
        return QStringLiteral("行政");
    if (text == u"その他条件" || text == u"その他")
        return QStringLiteral("その他");
    if (text == u"画地条件" || text == u"画地")
        return QStringLiteral("画地");
    return text;
}

QString tokyo_item_steps::Get_ConditionShortName2(const QString &text, bool other) {
    if (text.isEmpty())
        return other ? QStringLiteral("その他") : QString();
    const QString shortName = Get_ConditionShortName(text);
    // A text that comes back unchanged is either a short name already or unknown: 環境 stays 環境, 角地
    // becomes その他. 交通 returns here and so is not in the list below.
    if (shortName == u"交通")
        return QStringLiteral("交通接近");
    // Every other text the first table does not know stands under その他.
    return shortName == text && text != u"街路" && text != u"環境" && text != u"行政" && text != u"画地"
               ? QStringLiteral("その他")
               : shortName;
}

// The check comes first so that a bad entry throws before any of the three files is opened. What
// earlier steps wrote for this point is covered by the caller's transaction, not by the ones
// opened here.
void Import_PointsDecisionFactors(TokyoItemImport &in, int row, const LotKey &key) {
    CheckFactorEntries(in, row);
    StorePoints(in, row, key);
    StoreDecision(in, row, key);
    StoreBureauFactors(in, row, key);
}

} // namespace doza
