// The report conditions, the price summary and the three approach records of an imported appraisal point.
// Each field is written on its own: a value its field cannot take leaves it as it was and the step goes on.
#include <optional>

#include "handover/tokyo/import/TokyoItemWrites.h"
#include "lots/LotTransaction.h"
#include "lots/ReportConditionTexts.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbNumeric.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "storage/CostApproachDb.h"
#include "storage/DeterminationDbs.h"
#include "storage/IncomeApproachDb.h"
#include "storage/PriceSummaryDb.h"
#include "storage/SalesComparisonDb.h"

namespace doza {

namespace {

// Opens the file's 主テーブル on the lot's row (added when missing), runs `fields` on it and saves the row. A file
// the opener refuses is passed over (the point's save then keeps nothing); any other failure of the file, its
// seek or its save goes to the caller, which keeps the point out.
template <class Fields>
void withStepRow(const TokyoItemImport &in, const QString &fileName, TokyoCreateDb create, const LotKey &key,
                 Fields &&fields) {
    LotTransaction tx;
    Database *db = OpenTokyoStepDb(tx, in, fileName, create);
    if (!db)
        return;
    Recordset rs = db->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    const bool found = EditOrAddLotRow(rs, key);
    fields(rs, found);
    rs.Update();
    tx.Commit();
}

// "令和 " + year + " 年 " + month + " 月 " + day + " 日", the three cells as they stand.
QString dateText(const TokyoItemImport &in, int row, int yearColumn) {
    return QStringLiteral("令和 ") + TokyoFormatCellText(in.grid, row, yearColumn) + QStringLiteral(" 年 ") +
           TokyoFormatCellText(in.grid, row, yearColumn + 1) + QStringLiteral(" 月 ") +
           TokyoFormatCellText(in.grid, row, yearColumn + 2) + QStringLiteral(" 日");
}

} // namespace

void Import_SummaryReport(TokyoItemImport &in, int row, const LotKey &key) {
    withStepRow(in, QStringLiteral("SI_10.MDB"), &CreateDb_SI_10, key, [&](Recordset &rs, bool) {
        const auto set = [&](const char16_t *field, const QVariant &value) {
            SetFieldQuiet(rs, QString::fromUtf16(field), value);
        };
        WriteLotKeyQuiet(rs, key);
        set(u"縁故", QStringLiteral("無"));
        set(u"評価日", dateText(in, row, 19));
        set(u"調査日", dateText(in, row, 22));
        set(u"調査鑑定士", TokyoCellLines(in, row, 167));
        set(u"氏名職業", TokyoCellLines(in, row, 168));
        set(u"調査範囲", TokyoCellLines(in, row, 169));
        set(u"できない理由", TokyoCellLines(in, row, 170));
        set(u"資料",
            GetDefaultReportText(QString(), QStringLiteral("2027rivuvi様式"), QStringLiteral("確認に用いた資料")));
        set(u"照合", QStringLiteral("上記確認資料と照合し、一致を確認"));
        set(u"発行番号", TokyoCellLines(in, row, 12));
        set(u"発行年月日", dateText(in, row, 13));
    });

    withStepRow(in, QStringLiteral("SI_00.MDB"), &CreateDb_SI_00, key, [&](Recordset &rs, bool found) {
        const auto set = [&](const char16_t *field, const QVariant &value) {
            SetFieldQuiet(rs, QString::fromUtf16(field), value);
        };
        if (!found)
            for (const char16_t *f : {u"比準価格", u"収益価格", u"積算価格", u"公示価格", u"基準価格", u"標準価格",
                                      u"個性率", u"鑑定価格", u"総額", u"地域格差"})
                set(f, 0.0);
        WriteLotKeyQuiet(rs, key);
        set(u"標準価格", TokyoCellNumber(in, row, 37));
        set(u"総額", TokyoCellNumber(in, row, 38));
        set(u"鑑定価格", TokyoCellNumber(in, row, 39));
        set(u"個性率", TokyoCellNumber(in, row, 175));
        set(u"比準価格", TokyoCellNumber(in, row, 93));
        set(u"収益価格", TokyoCellNumber(in, row, 107));
    });
}

void Import_Approaches(TokyoItemImport &in, int row, const LotKey &key) {
    withStepRow(in, QStringLiteral("SI_05.MDB"), &CreateDb_SI_05, key, [&](Recordset &rs, bool) {
        const auto set = [&](const QString &field, const QVariant &value) { SetFieldQuiet(rs, field, value); };
        WriteLotKeyQuiet(rs, key);
        // The file's cases a, b and c name no case card: each slot refers to the lot itself.
        const QString reference = key.lotNo + CStr(key.lotNo1) + u'-' + CStr(key.lotNo2);
        const QString numbers[] = {QStringLiteral("地積"),     QStringLiteral("取引価格"),  QStringLiteral("年"),
                                   QStringLiteral("月"),       QStringLiteral("事情補正"),  QStringLiteral("時点修正"),
                                   QStringLiteral("建付減価"), QStringLiteral("標準補正"),  QStringLiteral("推定価格"),
                                   QStringLiteral("地域格差"), QStringLiteral("補正後価格")};
        for (int s = 1; s <= 3; ++s) {
            const int base = 56 + 12 * (s - 1);
            const QString n = QString::number(s);
            set(QStringLiteral("管理") + n, reference);
            set(QStringLiteral("番号") + n, double(s));
            set(QStringLiteral("所在") + n, TokyoCellLines(in, row, base));
            for (int i = 0; i < 11; ++i) {
                const int column = base + 1 + i;
                // 年 and 月 are texts of the file: one that reads as no number leaves the field as it was.
                if (i == 2 || i == 3) {
                    if (const std::optional<double> v = CDblText(TokyoFormatCellText(in.grid, row, column)))
                        set(numbers[i] + n, *v);
                } else {
                    set(numbers[i] + n, TokyoCellNumber(in, row, column));
                }
            }
        }
        for (int s = 4; s <= 5; ++s) {
            const QString n = QString::number(s);
            set(QStringLiteral("管理") + n, QString());
            set(QStringLiteral("番号") + n, 0.0);
            set(QStringLiteral("所在") + n, QString());
            for (const QString &f : numbers)
                set(f + n, 0.0);
        }
        set(QStringLiteral("理由"), TokyoCellLines(in, row, 92));
        set(QStringLiteral("比準価格"), TokyoCellNumber(in, row, 93));
    });

    withStepRow(in, QStringLiteral("SI_06.MDB"), &CreateDb_SI_06, key, [&](Recordset &rs, bool) {
        const auto set = [&](const char16_t *field, const QVariant &value) {
            SetFieldQuiet(rs, QString::fromUtf16(field), value);
        };
        WriteLotKeyQuiet(rs, key);
        const char16_t *fields[] = {u"直総収益",     u"直総費用",   u"直純収益",      u"直建物純収益",
                                    u"直画地純収益", u"直純収益率", u"直純収益総額",  u"ｒ",
                                    u"ｇ",           u"還元利回り", u"直収益価格総額"};
        for (int i = 0; i < 11; ++i)
            set(fields[i], TokyoCellNumber(in, row, 94 + i));
        set(u"理由", TokyoCellLines(in, row, 105));
        set(u"地積", TokyoCellNumber(in, row, 106));
        set(u"収益価格", TokyoCellNumber(in, row, 107));
        // The method from what the row now holds: a price without a reason is the direct method, linked to the
        // point's own case.
        const bool direct = Nz_Num(rs.Value(QStringLiteral("直収益価格総額"))) != 0 &&
                            Nz_Str(rs.Value(QStringLiteral("理由"))).isEmpty();
        set(u"算定方法", direct ? 1.0 : 3.0);
        set(u"直管理", direct ? CStr(key.lotNo1) : QString());
        set(u"直番号", direct ? key.lotNo2 : 0.0);
    });

    withStepRow(in, QStringLiteral("SI_07.MDB"), &CreateDb_SI_07, key, [&](Recordset &rs, bool) {
        WriteLotKeyQuiet(rs, key);
        SetFieldQuiet(rs, QStringLiteral("算定方法"), 3.0);
        SetFieldQuiet(rs, QStringLiteral("理由"), TokyoCellLines(in, row, 108));
    });
}

} // namespace doza
