#include "cases/direct/DirectLotPrefill.h"

#include "cases/CaseMasterCommon.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

const QString kTexts = QStringLiteral("ImT_S01_1");
const QString kNumbers = QStringLiteral("ImN_S01_1");

QString Text(Recordset &rs, const char *field) {
    return RTrimBlanks(Nz_Str(rs.Value(QString::fromUtf8(field))));
}

double Number(Recordset &rs, const char *field) {
    return Nz_Num(rs.Value(QString::fromUtf8(field)));
}

} // namespace

std::optional<CaseKey> S01_LotPrefill(CardBuffer &card, const LotKey &lot) {
    WithOpenDatabase(LotFilePath(QStringLiteral("SI_01.MDB")), [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        rs.Seek(QStringLiteral("="), 1);
        if (rs.NoMatch())
            return;
        card.setText(kTexts, 1, Text(rs, "価格時点"));
        card.setNumber(kNumbers, 1, Number(rs, "価格年"));
        card.setCode(1, 1, Number(rs, "価格時点№"));
        card.setNumber(kNumbers, 2, Number(rs, "県コード№"));
    });

    std::optional<CaseKey> key;
    if (lot.IsEmpty())
        return key;
    WithOpenDatabase(RegisterDbPath(lot.shikuNo), [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        if (!SeekLot(rs, lot))
            return;
        const QString lotNo = Text(rs, "標準宅地番号");
        const double lotNo1 = Number(rs, "標準宅地番号１"), lotNo2 = Number(rs, "標準宅地番号２");
        CaseKey k;
        NewDirectCaseKey(lotNo, lotNo1, lotNo2, k.kanri1, k.kanri2);
        card.setText(kTexts, 0, k.kanri1);
        card.setNumber(kNumbers, 0, k.kanri2);
        card.setText(kTexts, 2, lotNo);
        card.setNumber(kNumbers, 4, lotNo1);
        card.setNumber(kNumbers, 5, lotNo2);
        card.setCode(3, 1, Number(rs, "担当鑑定士№"));
        card.setText(kTexts, 3, Text(rs, "担当鑑定士"));
        card.setCode(4, 1, Number(rs, "分科会№"));
        card.setText(kTexts, 4, Text(rs, "分科会"));
        card.setNumber(kNumbers, 3, Number(rs, "市区町村№"));
        key = k;
    });
    return key;
}

} // namespace doza
