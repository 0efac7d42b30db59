// The report-condition page and the register record of an imported appraisal point, with its place in the
// lot order. Neither step passes over a failure: it ends the run and the point is rolled back whole.
#include <QFileInfo>

#include "handover/tokyo/TokyoKey.h"
#include "handover/tokyo/import/TokyoItemWrites.h"
#include "lots/LotKey.h"
#include "lots/LotTransaction.h"
#include "lots/ReportConditionTexts.h"
#include "maps/MapCoords.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "storage/DeterminationDbs.h"
#include "storage/LotTreeDbs.h"
#include "storage/RegisterDb.h"

namespace doza {

namespace {

// Import_CheckTokyoSettings compares the print style with the same text, so a change of the
// style's name has to reach both places.
const QString kTokyoStyle = QStringLiteral("2027rivuvi様式");

// Turns a null from the opener into a DbError. Import_Run calls both steps of this file outside
// its inner try, so the error reaches the outer one and stops the run; a plain return would let
// the next step go on.
Database &required(Database *db, const QString &path) {
    if (!db)
        throw DbError::make(dberr::CannotOpen, path);
    return *db;
}

// RoadKind, Station and Frontage also read the column after their own; that is how 200, 205, 239
// and 246 come in, which have no entry in the table.
enum class Conv { Text, Number, Degrees, UseDistrict, RoadKind, Station, Frontage };

// Ties one register field to the cell it comes from. A column may feed two fields: 228 gives 用途区分
// through UseDistrict and 用途地域 as plain text, 36 gives both 地積 and 対象規模.
struct RegisterColumn {
    int column;
    bool sub; // サブテーブル, else 主テーブル
    const char16_t *field;
    Conv conv;
};

// In the order written.
constexpr RegisterColumn kRegister[] = {
    {25, false, u"所在地番", Conv::Text},
    {30, false, u"住居表示", Conv::Text},
    {36, false, u"地積", Conv::Number},
    {50, false, u"緯度", Conv::Degrees},
    {49, false, u"経度", Conv::Degrees},
    {195, false, u"所有者名", Conv::Text},
    {196, false, u"近隣地域", Conv::Text},
    {228, false, u"用途区分", Conv::UseDistrict},
    {197, false, u"道路幅員", Conv::Number},
    {198, false, u"道路舗装", Conv::Text},
    {199, false, u"道路種別", Conv::RoadKind},
    {201, false, u"路線名", Conv::Text},
    {202, false, u"道路系統", Conv::Text},
    {203, true, u"街路その他", Conv::Text},
    {204, false, u"最寄駅", Conv::Station},
    {207, false, u"最寄駅ｍ", Conv::Number},
    {206, false, u"最寄駅直線距離ｍ", Conv::Number},
    {208, false, u"最寄バス停", Conv::Text},
    {210, false, u"最寄バス停ｍ", Conv::Number},
    {209, false, u"最寄バス停直線距離ｍ", Conv::Number},
    {211, false, u"圏域中心", Conv::Text},
    {212, false, u"圏域中心直線距離ｍ", Conv::Number},
    {213, false, u"商業中心", Conv::Text},
    {214, false, u"商業中心直線距離ｍ", Conv::Number},
    {215, false, u"幹線道路", Conv::Text},
    {216, false, u"幹線道路直線距離ｍ", Conv::Number},
    {217, true, u"交通その他", Conv::Text},
    {218, false, u"上水道", Conv::Text},
    {219, false, u"下水道", Conv::Text},
    {220, false, u"都市ガス", Conv::Text},
    {221, false, u"公害嫌悪", Conv::Text},
    {222, false, u"施設名", Conv::Text},
    {223, false, u"自然的状態", Conv::Text},
    {224, false, u"地域の種別", Conv::Text},
    {225, false, u"土地区画", Conv::Text},
    {226, true, u"環境その他", Conv::Text},
    {227, false, u"区域", Conv::Text},
    {228, false, u"用途地域", Conv::Text},
    {229, false, u"指定建ぺい率", Conv::Number},
    {230, false, u"指定容積率", Conv::Number},
    {231, false, u"基準容積率", Conv::Number},
    {232, false, u"特例的容積率", Conv::Number},
    {233, false, u"防火規制", Conv::Text},
    {234, true, u"行政その他", Conv::Text},
    {106, false, u"標準規模", Conv::Number},
    {235, false, u"標準間口", Conv::Number},
    {236, false, u"標準奥行", Conv::Number},
    {237, false, u"標準形状", Conv::Text},
    {238, false, u"標準接面関係", Conv::Frontage},
    {240, true, u"標準その他", Conv::Text},
    {241, false, u"標準標準的使用", Conv::Text},
    {36, false, u"対象規模", Conv::Number},
    {242, false, u"対象間口", Conv::Number},
    {243, false, u"対象奥行", Conv::Number},
    {244, false, u"対象形状", Conv::Text},
    {245, false, u"対象接面関係", Conv::Frontage},
    {247, true, u"対象その他", Conv::Text},
    {248, false, u"対象最有効使用", Conv::Text},
};

QVariant registerValue(const TokyoItemImport &in, int row, const RegisterColumn &c) {
    const auto text = [&](int column) { return TokyoCellLines(in, row, column); };
    switch (c.conv) {
    case Conv::Text:
        return text(c.column);
    case Conv::Number:
        return TokyoCellNumber(in, row, c.column);
    case Conv::Degrees:
        // 17 significant digits carry the double through the text without loss, so the coordinate
        // is not rounded before Map_MsToDeg converts it; Val makes the result a number again.
        return Val(Map_MsToDeg(QString::number(TokyoCellNumber(in, row, c.column), 'g', 17)));
    case Conv::UseDistrict: {
        const QString t = text(c.column);
        // 近隣商業地域 gives 普商 and 準工業地域 gives 中工; a text with neither word, an empty cell included,
        // falls to 普住. 商業 is tested first and wins if both words occur.
        return t.contains(u"商業")   ? QStringLiteral("普商")
               : t.contains(u"工業") ? QStringLiteral("中工")
                                     : QStringLiteral("普住");
    }
    case Conv::RoadKind: // 路線の種別, or its その他文字 when it says "その他"
        // Trim serves the comparison only; the text stored keeps its spaces.
        return Trim(text(c.column)) == u"その他" ? text(c.column + 1) : text(c.column);
    case Conv::Station: // 線 and 駅
        return text(c.column) + u' ' + text(c.column + 1);
    case Conv::Frontage: // 接面関係 1, else 2
        // Spaces alone count as empty, and the second cell is then taken whatever it holds.
        return Trim(text(c.column)).isEmpty() ? text(c.column + 1) : text(c.column);
    }
    return {};
}

} // namespace

// The page is one row for the whole work folder, not one per lot: each imported point finds 頁番号 1
// again and writes over it, so the 評価員番号 of the last point stored remains.
void SI_10_SAVE(TokyoItemImport &in, int row) {
    LotTransaction tx;
    const QString fileName = QStringLiteral("SI_10.MDB");
    Database &db = required(OpenTokyoStepDb(tx, in, fileName, &CreateDb_SI_10), in.workPath + fileName);
    Recordset rs = db.OpenRecordset(QStringLiteral("サブテーブル"), RecordsetType::Table);
    rs.SetIndex(QStringLiteral("IDX1"));
    rs.Seek(QStringLiteral("="), 1.0);
    if (rs.NoMatch())
        rs.AddNew();
    else
        rs.Edit();
    rs.SetValue(QStringLiteral("頁番号"), 1.0);
    rs.SetValue(QStringLiteral("評価員番号"), CStr(TokyoCellNumber(in, row, 7)));
    // These texts are the defaults of the Tokyo style, not values of the imported row, and they
    // replace what the page held before.
    for (const char16_t *item : {u"依頼目的", u"不動産の種別", u"価格の種類", u"評価条件", u"価格の種類との関係"}) {
        const QString name = QString::fromUtf16(item);
        rs.SetValue(name, GetDefaultReportText(QString(), kTokyoStyle, name));
    }
    rs.Update();
    tx.Commit();
}

// Writes the lot to the register file chosen by the key's shikuNo, then to the lot order in
// SI_04.MDB. Both files are opened in one transaction, so the lot and its place are committed
// together.
void SI_02_SAVE(TokyoItemImport &in, int row) {
    const std::optional<LotKey> key = TokyoRowKey(in.grid, row);
    if (!key)
        return;
    LotTransaction tx;
    const QString registerFile = TokyoRegisterFile(key->shikuNo);
    const QString registerPath = in.workPath + registerFile;
    const long fileNo = in.fileNo;
    Database &db = required(tx.Open(registerPath,
                                    [fileNo, registerFile](const QString &path) {
                                        Database made;
                                        CreateDb_H(fileNo, path, made, registerFile, false);
                                    }),
                            registerPath);
    Recordset main = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    Recordset sub = db.OpenRecordset(QStringLiteral("サブテーブル"), RecordsetType::Table);
    // Both rows are in edit at the same time, since kRegister switches between the two tables from
    // entry to entry.
    EditOrAddLotRow(main, *key);
    EditOrAddLotRow(sub, *key);
    WriteLotKey(main, *key);
    WriteLotKey(sub, *key);
    // SetValue is called here without the catch that Put has: a value the field refuses throws
    // before either Update.
    for (const RegisterColumn &c : kRegister)
        (c.sub ? sub : main).SetValue(QString::fromUtf16(c.field), registerValue(in, row, c));
    main.Update();
    sub.Update();

    // The lot order: a parent lot without children, at the end unless it has a place already.
    const QString orderFile = QStringLiteral("SI_04.MDB");
    Database &order = required(OpenTokyoStepDb(tx, in, orderFile, &CreateDb_SI_04), in.workPath + orderFile);
    // Counted before the lot's own row is added: with 12 rows a new lot gets place 13. A lot found
    // at place 5 keeps 5, and one found with place 0 goes to 13 as well.
    double count = 0;
    {
        Recordset n =
            order.OpenRecordset(QStringLiteral("SELECT COUNT(*) AS F_MAX FROM 主テーブル"), RecordsetType::Snapshot);
        count = n.Value(0).toDouble();
    }
    Recordset rs = order.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    double place = 0;
    if (SeekLot(rs, *key)) {
        rs.Edit();
        place = rs.Value(QStringLiteral("位置")).toDouble();
    } else {
        rs.AddNew();
    }
    if (place == 0)
        place = count + 1;
    rs.SetValue(QStringLiteral("親"), 1.0);
    rs.SetValue(QStringLiteral("位置"), place);
    WriteLotKey(rs, *key);
    // The empty key goes in under 親 because a parent lot has no parent of its own; on an edited
    // row it replaces what stood there.
    WriteLotKey(rs, LotKey{}, QStringLiteral("親"));
    rs.Update();
    tx.Commit();
}

} // namespace doza
