/*
 * Fills the sentences, the tax bureau's rates and the individual factor list of the form from
 * SI_09.MDB and SI_12.MDB. Each block starts from the lot key in the page context and writes
 * through the page, sheet and mode held there. The sentence block replaces macros and uses the
 * factor count to choose its target field. The list block collects its rows first, because the
 * indent depends on the longest of them, and takes the item names from SI_YOU_2.MDB. Macro
 * replacement and the count may close the shared database cache, so no cached recordset may be in
 * use across them.
 */
#include "reports/pages/Form3Texts.h"

#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "lots/SentenceMacros.h"
#include "platform/text/TextLiterals.h"
#include "common/TitleInfo.h"
#include "lots/LotKey.h"
#include "platform/db/DbError.h"
#include "platform/text/Cp932.h"
#include "platform/text/VbText.h"
#include "reports/PrintTexts.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"
#include "common/SettingsRecord.h"
#include "storage/RegisterDb.h"

#include <algorithm>
#include <vector>

namespace doza {

namespace {

const QString kRateDb = QStringLiteral("SI_12.MDB");
// Ten rows: row r belongs to item number r - 4 and to names[r - 5], so row 5 is item 1 and row 14
// is item 10. Widening the range needs a longer name vector too.
constexpr int kFirstFactorRow = 5;
constexpr int kLastFactorRow = 14;
constexpr int kRowsOfFirstListSet = 7;
// Counted in CP932 bytes, where a full-width character takes two.
constexpr int kIndentWidth = 18;

// Every rate of these blocks by the 様式3 settings; forceZero prints 0 instead of the empty text.
QString RateText(double value, bool forceZero) {
    const SettingsRecord &s = gtSettings();
    return SignedNumText(value, s.PrintMinusTriangle, s.PrintPlusSign, s.PrintRateOneDecimal, forceZero);
}

void SetText(PageContext &ctx, const QString &field, const QVariant &value) {
    Out_SetText(ctx.page, ctx.sheet, ctx.mode, field, value);
}

// The row number follows the lot key as the last key part, passed as a double.
bool SeekFactorRow(Recordset &rows, const LotKey &key, int rowNo) {
    return SeekLot(rows, key, {double(rowNo)});
}

// The macro replacement opens the price summary and the register itself, exclusively: the site's cached handles
// of those files are let go first (the blocks after this one reopen what they need).
void ReleaseCachedFiles(const QStringList &paths) {
    // One held path is enough to close the whole cache, so the other paths need no check. Callers
    // must not go on using cached handles after this.
    for (const QString &p : paths)
        if (IsDatabaseHeldOpen(p)) {
            H24_CloseCache();
            return;
        }
}

// Takes the text by value, so the caller's string stays as it was read.
QString ReplaceLotMacros(QString text, const LotKey &key) {
    ReleaseCachedFiles({LotFilePath(QStringLiteral("SI_00.MDB")), RegisterDbPath(titleInfo().gdShikuNo)});
    return Bun_ReplaceLotMacros(text, key.shikuNo, key.shiku, key.lotNo, key.lotNo1, key.lotNo2);
}

const char16_t kRurSentence[] = u"　接面街路方位及び画地条件等については価格形成\r\n"
                                u"要因から除外した想定標準宅地としての評価であり、\r\n"
                                u"個性率は100/100とした。";

// A row kept back until all are read, since the indent needs the longest one.
struct FactorRow {
    QString name;
    QString data;
    double rate = 0;
};

// True only for the two items that can print name and data together. The name must be trimmed
// already, and the flags are set only on true, so callers start them at false.
bool IsPairedItem(const QString &name, bool &pair, bool &nameless) {
    const SettingsRecord &s = gtSettings();
    if (name == U(u"接面関係")) {
        pair = s.PrintFrontagePair == 1;
        nameless = s.NoFrontageItemName == 1;
        return true;
    }
    if (name == U(u"形状")) {
        pair = s.PrintShapePair == 1;
        nameless = s.NoShapeItemName == 1;
        return true;
    }
    return false;
}

// The byte length the automatic indent measures a row by.
qsizetype MeasuredLength(const FactorRow &r) {
    // 方位 is measured by its printed text: with the data 南 that is 方位, a full-width blank and 南, 4
    // + 2 + 2 = 8 bytes. Paired items count name, blank and data, the rest the name alone.
    const QString name = Trim(r.name);
    bool pair = false, nameless = false;
    if (name == U(u"方位"))
        return Cp932ByteLength(IndividualFactorText(r.name, r.data));
    if (IsPairedItem(name, pair, nameless))
        return Cp932ByteLength(pair ? r.name + U(u"　") + r.data : r.name);
    return Cp932ByteLength(RTrimBlanks(r.name));
}

// The lot's 用途区分 from its municipality's register; empty without the file or the row.
QString UseDistrictOf(const LotKey &key) {
    // Stays empty when the lot is not found; a database error is reported and not passed on, so
    // the caller cannot tell the two apart.
    QString use;
    try {
        Database reg = ReportDb(RegisterDbFileName(static_cast<long>(key.shikuNo)));
        if (!reg.IsOpen())
            return use;
        Recordset rs = reg.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        if (SeekLot(rs, key))
            use = Nz_Str(rs.Value(QStringLiteral("用途区分")));
        rs.Close();
    } catch (const DbError &e) {
        DB_ReportReadError(e, RegisterDbPath(key.shikuNo));
    }
    return use;
}

// Item names 1 to 10 of the use district and the adopted comparison table; empty names without SI_YOU_2.MDB.
std::vector<QString> FactorItemNames(const QString &useDistrict) {
    // Sized to ten before anything is opened, so the list block can index it even when the item
    // database is missing or fails.
    std::vector<QString> names(10);
    try {
        Database items = ReportDb(QStringLiteral("SI_YOU_2.MDB"));
        if (!items.IsOpen())
            return names;
        Recordset rs = items.OpenRecordset(QStringLiteral("サブテーブル1"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        for (int k = 1; k <= 10; ++k) {
            // The key is use district, adopted table, item number. An item without a row keeps its
            // empty name, and the list then prints the lot's data in its place.
            rs.Seek(QStringLiteral("="), useDistrict, gtSettings().AdoptedTableName, double(k));
            if (!rs.NoMatch())
                names[size_t(k - 1)] = Nz_Str(rs.Value(QStringLiteral("要因項目")));
        }
        rs.Close();
    } catch (const DbError &e) {
        DB_ReportReadError(e, LotFilePath(QStringLiteral("SI_YOU_2.MDB")));
    }
    return names;
}

} // namespace

int H24_CountIndividualFactors(double shikuNo, const QString &shiku, const QString &lotNo, double lotNo1,
                               double lotNo2) {
    const QString path = LotFilePath(kRateDb);
    if (!FileExists(path))
        return 0;
    // The site's cache may hold the file exclusively.
    ReleaseCachedFiles({path});
    const LotKey key{shikuNo, shiku, lotNo, lotNo1, lotNo2};
    int count = 0;
    Database db;
    if (!DB_OpenReadOnly(db, path))
        return 0;
    try {
        Recordset rows = db.OpenRecordset(QStringLiteral("サブテーブル１"), RecordsetType::Table);
        // The seek stands first in the condition, so a row that was not found is never read.
        for (int r = kFirstFactorRow; r <= kLastFactorRow; ++r)
            if (SeekFactorRow(rows, key, r) && Nz_Num(rows.Value(QStringLiteral("対象格差率1"))) != 0)
                ++count;
        rows.Close();
    } catch (const DbError &e) {
        DB_ReportReadError(e, path);
        // A partial count is dropped; the sentence block then treats the lot as one without
        // factors.
        count = 0;
    }
    // Reached after an error as well, because the handler does not return.
    DB_Close(db);
    return count;
}

QString IndividualFactorText(const QString &itemName, const QString &data) {
    const QString name = Trim(itemName);
    const QString space = U(u"　");
    if (name == U(u"方位"))
        return data.contains(U(u"方位")) ? data : itemName + space + data;
    bool pair = false, nameless = false;
    if (IsPairedItem(name, pair, nameless)) {
        if (!pair)
            return itemName;
        return nameless ? data : itemName + space + data;
    }
    return name.isEmpty() ? data : itemName;
}

// Pads the longest row to 18 bytes: a longest row of 10 gives 8 blanks for every row. A length of
// 0, or of 18 and more, gives no indent.
QString IndividualFactorIndent(int longestBytes) {
    if (longestBytes >= 1 && longestBytes < kIndentWidth)
        return QString(kIndentWidth - longestBytes, u' ');
    return QString();
}

void H24_MarketSentences(PageContext &ctx) {
    const QString slashLine = U(u"Line市場の特性");
    // Hidden before the first early return, so a lot without a record or with a read error does
    // not show the line.
    Out_SetProp(ctx.page, ctx.sheet, ctx.mode, slashLine, kPropVisible, false);
    const LotKey &key = ctx.call.key;
    QString market, standard, appraisal, individuality;
    try {
        std::optional<Recordset> row = ReportLotRow(QStringLiteral("SI_09.MDB"), key);
        if (!row)
            return;
        Recordset &rs = *row;
        // All four texts are copied out and the recordset closed before any macro replacement,
        // which may close the cached files.
        market = RTrimBlanks(Nz_Str(rs.Value(QStringLiteral("市場の特性"))));
        standard = RTrimBlanks(Nz_Str(rs.Value(QStringLiteral("標準価格文章"))));
        appraisal = RTrimBlanks(Nz_Str(rs.Value(QStringLiteral("鑑定価格文章"))));
        individuality = Nz_Str(rs.Value(QStringLiteral("個性率文章")));
        rs.Close();
    } catch (const DbError &e) {
        DB_ReportReadError(e, LotFilePath(QStringLiteral("SI_09.MDB")));
        return;
    }

    const SettingsRecord &s = gtSettings();
    market = ReplaceLotMacros(market, key);
    SetText(ctx, U(u"市場の特性"), market);
    SetText(ctx, U(u"標準文章"), ReplaceLotMacros(standard, key));
    SetText(ctx, U(u"鑑定文章"), ReplaceLotMacros(appraisal, key));
    // Tested after the replacement, so what counts is the text that was printed, not the stored
    // one.
    if (s.SlashWhenNoMarket == 1 && Trim(market).isEmpty())
        Out_SetProp(ctx.page, ctx.sheet, ctx.mode, slashLine, kPropVisible, true);

    // The sentences about the individuality rate belong to these two styles only; the others are
    // finished here.
    if (s.SummaryStyleNo != kStyleStandard && s.SummaryStyleNo != kStyleFarmland)
        return;
    // The fixed sentence takes precedence over the stored one and needs no factor count.
    if (s.KumamotoBreakdownText == 1) {
        SetText(ctx, U(u"個性文章rur"), U(kRurSentence));
        return;
    }
    const QString text = ReplaceLotMacros(individuality, key);
    // The setting is tested first, so the database is opened for counting only when the answer
    // matters. A lot with factors gets the text in 個性文章, any other in 個性文章１.
    if (s.PrintIndividualityBreakdown == 1 &&
        H24_CountIndividualFactors(key.shikuNo, key.shiku, key.lotNo, key.lotNo1, key.lotNo2) != 0) {
        SetText(ctx, U(u"個性文章"), text);
        return;
    }
    const QString alone = U(u"個性文章１");
    // Range formatting applies to the sheet, so it is limited to workbook mode.
    if (ctx.mode == kPrintWorkbook)
        Excel_FormatRange(ctx.sheet, alone, 1, -4160, QString());
    SetText(ctx, alone, text);
}

void H24_TaxBureauFactorBlock(PageContext &ctx) {
    if (ctx.page)
        SetDefaultFont(*ctx.page);
    const LotKey &key = ctx.call.key;
    Database db = ReportDb(kRateDb);
    if (!db.IsOpen())
        return;
    // Remembers whether any factor has a rate, for the total of 画地 further down. An error in this
    // pass is ignored and leaves what was found so far.
    bool factorsPresent = false;
    try {
        Recordset rows = db.OpenRecordset(QStringLiteral("サブテーブル１"), RecordsetType::Table);
        for (int r = kFirstFactorRow; r <= kLastFactorRow; ++r)
            if (SeekFactorRow(rows, key, r) && Nz_Num(rows.Value(QStringLiteral("対象格差率1"))) != 0)
                factorsPresent = true;
        rows.Close();
    } catch (const DbError &) {
    }
    // Declared outside the try block because the lambda and the later items read from the same
    // positioned record.
    Recordset rs;
    try {
        rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        if (!SeekLot(rs, key))
            return;
    } catch (const DbError &) {
        return;
    }
    // Each item on its own: a failing one is left as the form has it.
    auto rate = [&](const char16_t *field, const char16_t *source) {
        try {
            SetText(ctx, U(field), RateText(Nz_Num(rs.Value(U(source))), true));
        } catch (const DbError &) {
        }
    };
    rate(u"街路", u"主税局街路");
    rate(u"交通", u"主税局交通");
    rate(u"環境", u"主税局環境");
    try {
        const double individuality = Nz_Num(rs.Value(QStringLiteral("対象個性率1")));
        // Turns the percentage into a difference: 97.5 gives -2.5. Formatting and parsing back
        // rounds to one decimal, so 100.04 becomes exactly 0 and meets the zero test below.
        const double value =
            individuality == 0 ? 100 : VbFormat(individuality - 100, QStringLiteral("###0.0")).toDouble();
        QString text = RateText(value, true);
        // Factors that cancel out, such as +3 and -3, print 0.0, which sets them apart from a lot
        // without any factor.
        if (value == 0 && factorsPresent)
            text = QStringLiteral("0.0");
        SetText(ctx, U(u"画地"), text);
    } catch (const DbError &) {
    }
    rate(u"行政", u"主税局行政");
    rate(u"その他", u"主税局その他");
    try {
        SetText(ctx, U(u"主税局文章"), Nz_Str(rs.Value(QStringLiteral("主税局内訳"))));
    } catch (const DbError &) {
    }
    rs.Close();
}

void H24_IndividualFactorList(PageContext &ctx) {
    if (ctx.page)
        SetDefaultFont(*ctx.page);
    const LotKey &key = ctx.call.key;
    // Without the municipality's register the whole list is left out, not just its names.
    if (!FileExists(RegisterDbPath(key.shikuNo)))
        return;
    const std::vector<QString> names = FactorItemNames(UseDistrictOf(key));

    Database db = ReportDb(kRateDb);
    if (!db.IsOpen())
        return;
    const SettingsRecord &s = gtSettings();
    // Serves twice: it lets rows with rate 0 into the list, and it makes their rate print as 0
    // instead of empty.
    const bool zeroWhenDiffering = s.PrintZeroDifference == 1;
    std::vector<FactorRow> rows;
    try {
        Recordset rs = db.OpenRecordset(QStringLiteral("サブテーブル１"), RecordsetType::Table);
        for (int r = kFirstFactorRow; r <= kLastFactorRow; ++r) {
            if (!SeekFactorRow(rs, key, r))
                continue;
            const double rate = Nz_Num(rs.Value(QStringLiteral("対象格差率1")));
            const QString data = Nz_Str(rs.Value(QStringLiteral("対象データ1")));
            // With the standard 長方形, the lot 不整形 and rate 0, the row is listed under the setting
            // and skipped without it. Equal data with rate 0 is skipped either way.
            const bool differs = Nz_Str(rs.Value(QStringLiteral("標準データ1"))) != data;
            if (rate != 0 || (zeroWhenDiffering && differs))
                rows.push_back({names[size_t(r - kFirstFactorRow)], data, rate});
        }
        rs.Close();
    } catch (const DbError &e) {
        DB_ReportReadError(e, LotFilePath(kRateDb));
        // Nothing has been written yet, so an error leaves the list empty rather than half filled.
        return;
    }
    // Seven rows still go to the lists ending in 1; from eight on the lists ending in 2 are used.
    const QString set = rows.size() > size_t(kRowsOfFirstListSet) ? QStringLiteral("2") : QStringLiteral("1");

    QString indent;
    if (s.AutoAdjustBreakdown == 1) {
        // Stays 0 when there are no rows, which gives an empty indent.
        qsizetype longest = 0;
        for (const FactorRow &r : rows)
            longest = std::max(longest, MeasuredLength(r));
        indent = IndividualFactorIndent(int(longest));
    }
    const QString itemList = U(u"要因項目リスト") + set;
    const QString rateList = U(u"個性率リスト") + set;
    // Item and rate use the same row n, counted from 0, which keeps the two lists level.
    for (size_t n = 0; n < rows.size(); ++n) {
        const FactorRow &r = rows[n];
        Out_SetListText(ctx.page, ctx.sheet, ctx.mode, itemList, 0, int(n),
                        indent + IndividualFactorText(r.name, r.data));
        Out_SetListText(ctx.page, ctx.sheet, ctx.mode, rateList, 0, int(n), RateText(r.rate, zeroWhenDiffering));
    }
}

// The names are the keys the blocks are found by, so renaming one here means renaming it where
// pages ask for it.
void InstallForm3TextBlocks() {
    SetPageBlock(QStringLiteral("MarketSentences"), H24_MarketSentences);
    SetPageBlock(QStringLiteral("TaxBureauFactors"), H24_TaxBureauFactorBlock);
    SetPageBlock(QStringLiteral("IndividualFactors"), H24_IndividualFactorList);
}

} // namespace doza
