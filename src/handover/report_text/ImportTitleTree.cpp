#include <stdexcept>

#include "common/EraMaster.h"
#include "common/RecordHelpers.h"
#include "common/TitleInfo.h"
#include "exchange/report/ReportTextRecord.h"
#include "handover/report_text/ImportRows.h"
#include "handover/report_text/ImportStores.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbNumeric.h"
#include "storage/CatalogueDbs.h"
#include "storage/DeterminationDbs.h"
#include "storage/LotTreeDbs.h"

namespace doza {

namespace {

QString S(const char16_t *text) {
    return QString::fromUtf16(text);
}

// A key column taken as a number: a text that is no number stops the lot, as it cannot be keyed.
double KeyNumber(const ClsTVovovFmt2024 &rec, const char16_t *column) {
    const QVariant v = rec.COLDATA(S(column));
    if (v.typeId() != QMetaType::QString)
        return v.toDouble();
    if (const std::optional<double> n = CDblText(v.toString()))
        return *n;
    throw std::runtime_error(QStringLiteral("%1「%2」は数値ではありません").arg(S(column), v.toString()).toStdString());
}

// The price point and municipality of a title page the import makes.
constexpr ColumnField kTitleKeyFields[] = {
    {u"価格時点(和暦)", u"価格時点"},   {u"価格時点(和暦年)", u"価格年"}, {u"価格時点(月)", u"価格月"},
    {u"県コード", u"県コード№"},        {u"県名", u"県コード"},           {u"市区町村コード", u"市区町村コード№"},
    {u"市区町村名", u"市区町村コード"},
};

constexpr ColumnField kTitleIssueFields[] = {
    {u"提出先", u"提出先"},
    {u"発行番号", u"発行番号"},
    {u"発行年月日(和暦)", u"発行時点"},
    {u"発行年月日(和暦年)", u"発行年"},
    {u"発行年月日(月)", u"発行月"},
    {u"発行年月日(日)", u"発行日"},
    {u"評価員資格", u"資格"},
    {u"評価員コード", u"氏名№"},
    {u"評価員名", u"氏名"},
    {u"鑑定業者住所", u"住所"},
    {u"鑑定業者名", u"名称"},
    {u"評価員コード2", u"氏名№２"},
    {u"評価員名2", u"氏名２"},
};

constexpr ColumnField kConditionFields[] = {
    {u"利害関係と縁故関係の有無", u"縁故"},
    {u"鑑定評価を行った日", u"評価日"},
    {u"実地調査日", u"調査日"},
    {u"実地調査を行った不動産鑑定士", u"調査鑑定士"},
    {u"立会人の氏名及び職業", u"氏名職業"},
    {u"実地調査を行った範囲", u"調査範囲"},
    {u"実地調査の一部を実施できなかった場合にあってはその理由", u"できない理由"},
    {u"確認に用いた資料", u"資料"},
    {u"照合の結果", u"照合"},
    {u"発行番号表紙", u"発行番号"},
    {u"発行年月日表紙", u"発行年月日"},
    {u"評価条件その他の追加文章", u"その他評価条件"},
};

// The condition texts all lots of the work file share.
constexpr ColumnField kSharedConditionFields[] = {
    {u"鑑定評価の依頼目的", u"依頼目的"},
    {u"不動産の種別・類型", u"不動産の種別"},
    {u"価格の種類", u"価格の種類"},
    {u"評価条件", u"評価条件"},
    {u"価格の種類との関係", u"価格の種類との関係"},
    {u"評価条件別紙", u"評価条件別紙"},
};

} // namespace

std::vector<ColumnField> TitleTreeImportFields() {
    std::vector<ColumnField> all;
    for (std::span<const ColumnField> t :
         {std::span<const ColumnField>(kTitleKeyFields), std::span<const ColumnField>(kTitleIssueFields),
          std::span<const ColumnField>(kConditionFields), std::span<const ColumnField>(kSharedConditionFields)})
        all.insert(all.end(), t.begin(), t.end());
    return all;
}

LotKey ImportedLotKey(const ClsTVovovFmt2024 &rec) {
    return LotKey::FromInputs(KeyNumber(rec, u"市区町村コード"), rec.COLDATA(S(u"市区町村名")).toString(),
                              rec.COLDATA(S(u"標準地番号1")).toString(), KeyNumber(rec, u"標準地番号2"),
                              KeyNumber(rec, u"標準地番号3"));
}

void SI_01_put(ImportLot &lot) {
    Database &db = OpenImportDatabase(lot, S(u"SI_01.MDB"), CreateDb_SI_01);
    Recordset rs = db.OpenRecordset(S(u"主テーブル"), RecordsetType::Table);
    rs.SetIndex(S(u"IDX1"));
    rs.Seek(S(u"="), 1.0);
    if (rs.NoMatch()) {
        // A work file without its title page takes the file's price point and municipality.
        rs.AddNew();
        rs.SetValue(S(u"頁番号"), 1.0);
        rs.SetValue(S(u"価格時点№"), double(Mst001_CodeByName(lot.rec.COLDATA(S(u"価格時点(和暦)")).toString())));
        WriteColumns(rs, lot.rec, kTitleKeyFields);
        rs.SetValue(S(u"タイトル"), QString());
    } else {
        rs.Edit();
    }
    rs.SetValue(S(u"発行時点№"), double(Mst001_CodeByName(lot.rec.COLDATA(S(u"発行年月日(和暦)")).toString())));
    WriteColumns(rs, lot.rec, kTitleIssueFields);
    rs.Update();
    rs.Close();
    // A lot whose key names no municipality takes the work file's for its summary row: a page made here names it.
    ReadTitleInfo(db, titleInfo());
}

void SI_10_put(ImportLot &lot) {
    Database &db = OpenImportDatabase(lot, S(u"SI_10.MDB"), CreateDb_SI_10);
    Recordset main = db.OpenRecordset(S(u"主テーブル"), RecordsetType::Table);
    EditOrAddRow(main, lot.key);
    WriteColumns(main, lot.rec, kConditionFields);
    main.Update();

    Recordset sub = db.OpenRecordset(S(u"サブテーブル"), RecordsetType::Table);
    sub.SetIndex(S(u"IDX1"));
    sub.Seek(S(u"="), 1.0);
    if (sub.NoMatch())
        sub.AddNew();
    else
        sub.Edit();
    sub.SetValue(S(u"頁番号"), 1.0);
    WriteColumns(sub, lot.rec, kSharedConditionFields);
    sub.Update();
}

void SI_04_put(ImportLot &lot) {
    Database &db = OpenImportDatabase(lot, S(u"SI_04.MDB"), CreateDb_SI_04);
    Recordset rs = db.OpenRecordset(S(u"主テーブル"), RecordsetType::Table);
    const bool found = SeekLot(rs, lot.key);
    double position = found ? Nz_Num(rs.Value(S(u"位置"))) : 0;
    if (position == 0) {
        // At the end of the lot order; a row being added is not counted yet.
        Recordset count = db.OpenRecordset(S(u"SELECT Count(*) FROM 主テーブル"), RecordsetType::Snapshot);
        position = (count.IsEOF() ? 0 : Nz_Num(count.Value(0))) + 1;
    }
    EditOrAddRow(rs, lot.key);
    // Every imported lot is a parent: a child is detached from its parent.
    rs.SetValue(S(u"親"), 1.0);
    rs.SetValue(S(u"位置"), position);
    WriteLotKey(rs, LotKey{}, S(u"親"));
    rs.Update();
}

} // namespace doza
