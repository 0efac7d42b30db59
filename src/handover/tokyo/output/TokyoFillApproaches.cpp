// The approach summaries of an appraised lot's row: the three transaction cases of the sales comparison, its
// reasons and compared price, the direct-method income approach and why no cost price was found.
#include <exception>

#include "common/AddressText.h"
#include "common/DbOpener.h"
#include "common/EraMaster.h"
#include "common/SettingsRecord.h"
#include "exchange/tokyo/TokyoRecord.h"
#include "grid/ClaSpread.h"
#include "handover/tokyo/output/TokyoLotQuery.h"
#include "handover/tokyo/output/TokyoOutputFill.h"
#include "lots/RegisterLookups.h"
#include "lots/SentenceMacros.h"
#include "platform/db/Database.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

// The aliases, prefix included, are the names by which FillColumns_Approaches asks for its values,
// so both places have to change together. arg(n) replaces every %1 at once: for n = 2 the first
// field reads si05m.[管理2] AS [D00管理2]. Each slot's text ends in a comma and relies on the fixed
// fields after the loop.
QString SlotFields() {
    QString f;
    for (int n = 1; n <= 3; ++n)
        f += QStringLiteral(
                 "si05m.[管理%1] AS [D00管理%1], si05m.[番号%1] AS [D00番号%1], si05m.[所在%1] AS [D00所在%1], "
                 "si05m.[地積%1] AS [D02地積%1], si05m.[取引価格%1] AS [D00取引価格%1], si05m.[年%1] AS [D00年%1], "
                 "si05m.[月%1] AS [D00月%1], si05m.[事情補正%1] AS [D01事情補正%1], "
                 "si05m.[時点修正%1] AS [D01時点修正%1], si05m.[建付減価%1] AS [D01建付減価%1], "
                 "si05m.[標準補正%1] AS [D01標準補正%1], si05m.[推定価格%1] AS [D00推定価格%1], "
                 "si05m.[地域格差%1] AS [D01地域格差%1], si05m.[補正後価格%1] AS [D00補正後価格%1], ")
                 .arg(n);
    // The fourth corrected price and the average are fetched just for the macros in the reason
    // text. 収益価格 is taken from si00m, not from the income record in si06m.
    return f + QStringLiteral(
                   "si05m.[補正後価格4] AS [D00補正後価格4], si05m.[平均価格] AS [D00平均価格], "
                   "si05m.[比準価格] AS [D00比準価格], si05m.[理由] AS [D00比準理由], "
                   "si06m.[直総収益] AS [D00直総収益], si06m.[直総費用] AS [D00直総費用], "
                   "si06m.[直純収益] AS [D00直純収益], si06m.[直建物純収益] AS [D00直建物純収益], "
                   "si06m.[直画地純収益] AS [D00直画地純収益], si06m.[直純収益率] AS [D04直純収益率], "
                   "si06m.[直純収益総額] AS [D00直純収益総額], si06m.[ｒ] AS [D01r], si06m.[ｇ] AS [D01g], "
                   "si06m.[還元利回り] AS [D01還元利回り], si06m.[直収益価格総額] AS [D00直収益価格総額], "
                   "si06m.[理由] AS [D00収益理由], si07m.[理由] AS [D00積算理由], si00m.[収益価格] AS [D00収益価格]");
}

// Both recordsets belong to the case database and live inside its WithOpenDatabase callback, so
// the pointer passed to body must not be kept beyond that call.
struct CaseTables {
    Recordset heads;  // 取引宅地１
    Recordset values; // 取引宅地２
};

} // namespace

void FillColumns_Approaches(TokyoOutputFill &fill, int firstCol, int row, const LotKey &key) {
    ClaSpread &g = fill.grid;
    // Format column 56 falls on firstCol. With firstCol 10, format column 92 goes to grid column
    // 46.
    const auto col = [firstCol](int formatCol) { return firstCol + formatCol - 56; };
    const auto body = [&](CaseTables *cases) {
        Recordset rs;
        // A lot for which no row can be opened gets no cells at all.
        if (!OpenTokyoLotRow(fill, rs, SlotFields(), {"si_hm", "si05m", "si06m", "si07m", "si00m"}, key))
            return;
        const auto num = [&](const QString &name) { return Nz_Num(rs.Value(name)); };
        const auto field = [&](int formatCol, const QString &name) {
            SetCellFromField(g, col(formatCol), row, rs, name);
        };
        const auto text = [&](int formatCol, const QString &value) {
            SetCellValue(g, col(formatCol), row, value, false, 0);
        };

        for (int n = 1; n <= 3; ++n) {
            // Each case takes twelve columns: the slots start at 56, 68 and 80, and the last one
            // ends at 91, just before the reason in 92.
            const int base = 56 + 12 * (n - 1);
            const auto name = [n](const char *f) { return QString::fromUtf8(f) + QString::number(n); };
            const QString caseKey = RTrimBlanks(Nz_Str(rs.Value(name("D00管理"))));
            const double caseNo = num(name("D00番号"));
            QString type;
            QString loc = Trim(Nz_Str(rs.Value(name("D00所在"))));
            // With the case tables the location is rebuilt from the case's own codes before it is
            // cut to the town part. Without them the stored location is written trimmed and type
            // stays empty, so the 建付減価 column below shows its stored value.
            if (cases) {
                const double prefecture = GetCaseValue(cases->values, caseKey, caseNo, 1, 2);
                const double municipality = GetCaseValue(cases->values, caseKey, caseNo, 1, 3);
                loc = AddressTownPart(CodePrintText(1, prefecture, municipality, loc));
                cases->heads.SetIndex(QStringLiteral("IDX1"));
                cases->heads.Seek(QStringLiteral("="), caseKey, caseNo);
                if (!cases->heads.NoMatch())
                    type = Trim(Nz_Str(cases->heads.Value(QStringLiteral("類型"))));
            }
            text(base, loc);
            field(base + 1, name("D02地積"));
            field(base + 2, name("D00取引価格"));
            const double year = num(name("D00年")), month = num(name("D00月"));
            // Year and month are written together or not at all, as two digits: 6 and 4 become
            // "06" and "04".
            if (year != 0 && month != 0) {
                g.CellValue(col(base + 3), row, VbFormat(year, QStringLiteral("00")));
                g.CellValue(col(base + 4), row, VbFormat(month, QStringLiteral("00")));
            }
            field(base + 5, name("D01事情補正"));
            field(base + 6, name("D01時点修正"));
            // 更地 is land without a building, so a reduction for one does not apply and a dash
            // takes the place of the figure.
            if (type == QStringLiteral("更地"))
                text(base + 7, QStringLiteral("-"));
            else
                field(base + 7, name("D01建付減価"));
            field(base + 8, name("D01標準補正"));
            field(base + 9, name("D00推定価格"));
            field(base + 10, name("D01地域格差"));
            field(base + 11, name("D00補正後価格"));
        }

        QString reason = Nz_Str(rs.Value(QStringLiteral("D00比準理由")));
        // The macros are replaced in the local copy of the text first, then its line breaks are
        // converted for the cell.
        Bun_ReplacePriceMacros(reason, num("D00補正後価格1"), num("D00補正後価格2"), num("D00補正後価格3"),
                               num("D00補正後価格4"), num("D00平均価格"), num("D00比準価格"));
        text(92, ToTokyoLineBreaks(reason));
        field(93, QStringLiteral("D00比準価格"));

        // Negative income figures are withheld unless the settings print them.
        const bool printNegative = gtSettings().IncomePrintNegative != 0;
        // A negative total (w1) withholds every income figure, 94 to 104 as well as 106 and 107. A
        // negative land income alone (w2) withholds 99 to 104 and 106, while 94 to 98 and 107 are
        // still written. The reasons in 105 and 108 do not depend on either flag.
        const bool w1 = num("D00直純収益総額") < 0 && !printNegative;
        const bool w2 = num("D00直画地純収益") < 0 && !printNegative;
        if (!w1) {
            const char *const income[] = {"D00直総収益", "D00直総費用", "D00直純収益", "D00直建物純収益",
                                          "D00直画地純収益"};
            for (int i = 0; i < 5; ++i)
                field(94 + i, QString::fromUtf8(income[i]));
        }
        if (!w1 && !w2) {
            const char *const rates[] = {"D04直純収益率", "D00直純収益総額", "D01r",
                                         "D01g",          "D01還元利回り",   "D00直収益価格総額"};
            for (int i = 0; i < 6; ++i)
                field(99 + i, QString::fromUtf8(rates[i]));
        }
        text(105, ToTokyoLineBreaks(Nz_Str(rs.Value(QStringLiteral("D00収益理由")))));
        // The area comes from GetLotScale, not from the queried row, and is formatted to two
        // decimals: 120.5 becomes "120.50".
        if (!w1 && !w2)
            SetCellValue(g, col(106), row, VbFormat(GetLotScale(key, 1), QStringLiteral("###0.00")), true, 2);
        if (!w1)
            field(107, QStringLiteral("D00収益価格"));
        text(108, ToTokyoLineBreaks(Nz_Str(rs.Value(QStringLiteral("D00積算理由")))));
    };

    // An error ends the lot: what was written stays, the case database is closed.
    try {
        const bool opened = WithOpenDatabase(fill.workPath + QStringLiteral("SI_T01.MDB"), [&](Database &db) {
            CaseTables cases;
            try {
                cases.heads = db.OpenRecordset(QStringLiteral("取引宅地１"), RecordsetType::Table);
                cases.values = db.OpenRecordset(QStringLiteral("取引宅地２"), RecordsetType::Table);
            } catch (const DbError &) {
                body(nullptr); // a case file without its tables: as if it were missing
                return;
            }
            // This call stands outside the inner try on purpose of control flow: a DbError raised
            // while the cells are filled goes to the outer handler and does not start body a
            // second time with null.
            body(&cases);
        });
        // When the case file could not be opened the callback has not run, so the row is filled
        // here from the lot's own records.
        if (!opened)
            body(nullptr);
    } catch (const std::exception &) {
    }
}

} // namespace doza
