#include "cases/direct/DirectMaster.h"

#include "common/CaseDbLocation.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "common/TitleInfo.h"
#include "lots/LotTransaction.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

DirectApproachHooks &hooks() {
    static DirectApproachHooks h;
    return h;
}

// Both lot-number rows must exist: a case without them is not a lot's case.
const QString kRegisterRows =
    QStringLiteral("SELECT h.管理１, h.管理２, h.宅地番号, v1.値, v2.値 FROM (直接法１ AS h "
                   "INNER JOIN 直接法２ AS v1 ON (h.管理１ = v1.管理１ AND h.管理２ = v1.管理２)) "
                   "INNER JOIN 直接法２ AS v2 ON (h.管理１ = v2.管理１ AND h.管理２ = v2.管理２) "
                   "WHERE v1.頁番号 = 1 AND v1.値番号 = 4 AND v2.頁番号 = 1 AND v2.値番号 = 5");

struct RegisterRow {
    QString label;
    LotKey lot;
};

} // namespace

void SetDirectApproachHooks(DirectApproachHooks h) {
    hooks() = std::move(h);
}

const DirectApproachHooks &directApproachHooks() {
    return hooks();
}

int S01_RefreshRegister(const CaseKey &key) {
    std::vector<RegisterRow> rows;
    const bool all = key.IsEmpty();
    WithOpenDatabase(JireiDB_Path(QStringLiteral("S01.MDB")), [&](Database &db) {
        QVariantList params;
        QString sql = kRegisterRows;
        if (!all) {
            sql += QStringLiteral(" AND h.管理１ = ? AND h.管理２ = ?");
            params = {key.kanri1, key.kanri2};
        }
        Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, params);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const QString lotNo = Nz_Str(rs.Value(2));
            const double no1 = Nz_Num(rs.Value(3)), no2 = Nz_Num(rs.Value(4));
            rows.push_back({lotNo + VbFormat(no1, QStringLiteral("######")) + QStringLiteral("－") +
                                VbFormat(no2, QStringLiteral("######")),
                            LotKey::FromInputs(titleInfo().gdShikuNo, titleInfo().gszCityName, lotNo, no1, no2)});
        }
        rs.Close();
    });
    // The database is closed before the register service opens it to write.
    if (hooks().syncFromRegister)
        for (const RegisterRow &r : rows)
            hooks().syncFromRegister(r.label, r.lot);
    return int(rows.size());
}

S01Adoption S01_AdoptIntoLot(const CardBuffer &card, const CaseKey &key, const LotKey &lot) {
    if (lot.IsEmpty() || key.IsEmpty())
        return S01Adoption::Nothing;
    const bool ownLot = card.text(QStringLiteral("ImT_S01_1"), 2) == Trim(lot.lotNo) &&
                        card.number(QStringLiteral("ImN_S01_1"), 4) == lot.lotNo1 &&
                        card.number(QStringLiteral("ImN_S01_1"), 5) == lot.lotNo2;
    if (!ownLot)
        return S01Adoption::Nothing;
    const QString path = LotFilePath(QStringLiteral("SI_06.MDB"));
    bool adopted = false;
    if (!WithOpenDatabase(path, [&](Database &db) {
            Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
            if (SeekLot(rs, lot))
                adopted = !Trim(Nz_Str(rs.Value(QStringLiteral("直管理")))).isEmpty() ||
                          Nz_Num(rs.Value(QStringLiteral("直番号"))) != 0;
            rs.Close();
        }))
        return S01Adoption::Nothing;
    if (adopted)
        return S01Adoption::AlreadyAdopted;
    // The question is asked with the file closed: nothing is held open while a box waits.
    if (MsgBox(QStringLiteral("このデータを評価書に採用しても良いですか？"), vbYesNo | vbInformation) == vbNo)
        return S01Adoption::Declined;
    LotTransaction tx;
    Database *db = tx.Open(path);
    if (!db)
        return S01Adoption::Nothing;
    Recordset rs = db->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    if (SeekLot(rs, lot))
        rs.Edit();
    else
        rs.AddNew();
    WriteLotKey(rs, lot);
    rs.SetValue(QStringLiteral("算定方法"), 1.0);
    rs.SetValue(QStringLiteral("直管理"), key.kanri1);
    rs.SetValue(QStringLiteral("直番号"), key.kanri2);
    rs.Update();
    rs.Close();
    return tx.Commit() ? S01Adoption::Adopted : S01Adoption::Nothing;
}

} // namespace doza
