/*
 * Replaces the full-width macros of a sentence by formatted figures, working in place on the
 * caller's string and returning it as well. Bun_ReplaceLotMacros seeks the lot in the price
 * summary and then in the register, and passes each row to ReplaceLotMacrosFromRows, which callers
 * already holding the rows use directly. Bun_ReplacePriceMacros takes its figures as arguments and
 * opens no file. ＄Ｃ and ＄Ｊ belong to both sets, so when both run on one sentence, the first to
 * replace them decides the figure.
 */
#include "lots/SentenceMacros.h"

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/PickList.h"
#include "common/PrintFormat.h"
#include "common/RecordHelpers.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "platform/text/VbText.h"
#include "storage/FolderSettings.h"
#include "storage/RegisterDb.h"

namespace doza {

namespace {

// Groups by thousands and shows at least one digit: 1234567 gives "1,234,567" and 0 gives "0".
QString priceText(double value) {
    return Trim(VbFormat(value, QStringLiteral("###,###,###,###,##0")));
}

QString rateText(double rate) {
    // Setting 1 fixes the decimal place, so a rate of 98 prints as "98.0".
    if (gtSettings().PrintRateOneDecimal == 1)
        return Trim(VbFormat(rate, QStringLiteral("0.0")));
    return Trim(FormatPrintNum(rate, QStringLiteral("#.#"), 0));
}

struct LotKeyParts {
    double shikuNo;
    QString shiku;
    QString lotNo;
    double lotNo1;
    double lotNo2;
};

// Opens the database when it exists, seeks the lot in 主テーブル and hands the row to `use`.
template <class Use> void withLotRow(const QString &path, const LotKeyParts &key, Use use) {
    // `use` runs only on a match and has to finish with the row there, since the recordset is
    // closed right after it.
    WithOpenDatabase(path, [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        rs.Seek(QStringLiteral("="), key.shikuNo, key.shiku, key.lotNo, key.lotNo1, key.lotNo2);
        if (!rs.NoMatch())
            use(rs);
        rs.Close();
    });
}

} // namespace

QString Bun_ReplaceLotMacros(QString &sentence, double shikuNo, const QString &shiku, const QString &lotNo,
                             double lotNo1, double lotNo2) {
    if (Trim(sentence).isEmpty())
        return sentence;
    const LotKeyParts key{shikuNo, shiku, lotNo, lotNo1, lotNo2};
    const QString folder = WorkFolderPath();

    withLotRow(folder + QStringLiteral("SI_00.MDB"), key,
               [&](Recordset &rs) { ReplaceLotMacrosFromRows(sentence, &rs, nullptr); });

    // The file follows the open title's number while the seek uses the key passed in, so the lot
    // is looked up in the open municipality's register whatever shikuNo says.
    const QString registerPath = folder + RegisterDbFileName(static_cast<long>(titleInfo().gdShikuNo));
    pickList().gszMdbPath = registerPath;
    withLotRow(registerPath, key, [&](Recordset &rs) { ReplaceLotMacrosFromRows(sentence, nullptr, &rs); });
    return sentence;
}

QString ReplaceLotMacrosFromRows(QString &sentence, const Recordset *summary, const Recordset *registerRow) {
    if (summary) {
        struct SummaryMacro {
            const char16_t *macro;
            const char16_t *field;
            bool rate;
        };
        static const SummaryMacro kSummary[] = {
            {u"＄Ｊ", u"比準価格", false}, {u"＄Ｓ", u"収益価格", false}, {u"＄Ｇ", u"積算価格", false},
            {u"＄Ｏ", u"公示価格", false}, {u"＄Ｃ", u"基準価格", false}, {u"＄Ｈ", u"標準価格", false},
            {u"＄Ｒ", u"個性率", true},    {u"＄Ｋ", u"鑑定価格", false}, {u"＄Ｔ", u"総額", false},
        };
        for (const SummaryMacro &m : kSummary) {
            const double v = Nz_Num(summary->Value(QString::fromUtf16(m.field)));
            // Every occurrence is replaced, and the digits and commas put in cannot form a macro
            // for a later pass to catch.
            sentence.replace(QString::fromUtf16(m.macro), m.rate ? rateText(v) : priceText(v));
        }
    }
    if (registerRow)
        sentence.replace(QStringLiteral("＄Ｍ"), AreaText(Nz_Num(registerRow->Value(QStringLiteral("地積")))));
    return sentence;
}

QString Bun_ReplacePriceMacros(QString &sentence, double price1, double price2, double price3, double price4,
                               double average, double comparison) {
    sentence.replace(QStringLiteral("＄Ａ"), priceText(price1));
    sentence.replace(QStringLiteral("＄Ｂ"), priceText(price2));
    sentence.replace(QStringLiteral("＄Ｃ"), priceText(price3));
    sentence.replace(QStringLiteral("＄予備１"), priceText(price4));
    sentence.replace(QStringLiteral("＄Ｄ"), priceText(average));
    sentence.replace(QStringLiteral("＄Ｊ"), priceText(comparison));
    return sentence;
}

} // namespace doza
