/*
 * Prints the sales-comparison part of a report page from the lot's stored row in "SI_05.MDB",
 * taking dates and, when settings ask, city codes and areas from the case card database. drawBlock
 * hides the slash lines, settles how many slots apply, draws each slot, then writes the reason and
 * decides whether the slash lines return. The settings are shared state: the four-case switch is
 * written back here, not just read. The comparison-item path is separate and rebuilds the report's
 * factor tables before it draws 補足1. The installed hooks wrap the drawing in a database error
 * guard; the directly callable functions let the error pass to their caller.
 */
#include "reports/pages/CaseComparison.h"

#include "factors/FactorItemArrays.h"
#include "cases/calc/TransactionCalc.h"
#include "common/AddressText.h"
#include "common/EraDate.h"
#include "common/RecordHelpers.h"
#include "lots/SentenceMacros.h"
#include "common/TitleInfo.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/VbText.h"
#include "common/PrintFormat.h"
#include "reports/PrintTexts.h"
#include "reports/appraisal/ReportPrintOptions.h"
#include "reports/output/PageDrawing.h"
#include "reports/pages/AreaDiffMatrix.h"
#include "reports/pages/BlockHooks.h"
#include "reports/pages/BlockTexts.h"
#include "common/SettingsRecord.h"
#include "storage/RegisterDb.h"

#include <QDate>
#include <QFileInfo>
#include <cmath>

namespace doza {

namespace {

// Report dialog check boxes this block reads.
constexpr int kCheckEraLetter = 15; // "取引事例の取引時点に和暦記号(H/R)を追加する"
constexpr int kCheckNoChome = 17;   // "様式2、補足2の事例の所在は、丁目を印字しない"

// The report print dialog's check boxes; another dialog's options do not count.
int dialogCheck(const PageContext &ctx, int n) {
    // Without options, or with those of another form, each box counts as unchecked (0), so callers
    // need no null test of their own.
    const ReportPrintOptions *o = ctx.call.options;
    return o && o->formName == QLatin1String(kReportPrintForm) ? o->Check(n) : 0;
}

// Serves both record columns and page fields, which share the label-plus-slot pattern:
// slotField("管理", 2) gives "管理2". The label must be UTF-8 bytes.
QString slotField(const char *label, int n) {
    return QString::fromUtf8(label) + QString::number(n);
}

// Blank: nothing but ASCII or full-width spaces.
bool isBlank(const QString &text) {
    // An empty text never enters the loop and therefore counts as blank too.
    for (const QChar c : text)
        if (c != u' ' && c != u'　')
            return false;
    return true;
}

void setVisible(PageContext &ctx, const QString &field, bool visible) {
    Out_SetProp(ctx.page, ctx.sheet, ctx.mode, field, kPropVisible, visible);
}

// 様式2 has a single slash line, while the other kind drawBlock lets through, 補足2, has three. Hiding
// and showing both go through this list, so the two stay in step.
QStringList slashLines(int kind) {
    if (kind == kPageForm2)
        return {QStringLiteral("Line取引")};
    return {QStringLiteral("Line取引1"), QStringLiteral("Line取引2"), QStringLiteral("Line取引3")};
}

// The case card database, open only when a setting asks for it.
struct CaseCard {
    Database db;      // the cached handle: the case dates are read through it too
    Recordset cases;  // 取引宅地１
    Recordset values; // 取引宅地２
    bool open() const { return cases.IsOpen() && values.IsOpen(); }
    // Gives 0 while the tables are closed, the same as an absent figure, so a caller that must
    // tell the two apart has to ask open() first.
    double value(const QString &kanri1, double kanri2, double pageNo, double valueNo) {
        return open() ? H24_CaseValue(values, kanri1, kanri2, pageNo, valueNo) : 0;
    }
    // The card's area by its 規模区分; 0 without a card row.
    double area(const QString &kanri1, double kanri2) {
        if (!open())
            return 0;
        cases.SetIndex(QStringLiteral("IDX1"));
        cases.Seek(QStringLiteral("="), kanri1, kanri2);
        if (cases.NoMatch())
            return 0;
        // The 規模区分 picks which figure of card page 1 holds the area: 1 reads value 8, 2 reads
        // value 9, and other codes count as no area.
        const double scale = Nz_Num(cases.Value(QStringLiteral("規模区分")));
        if (scale == 1)
            return value(kanri1, kanri2, 1, 8);
        if (scale == 2)
            return value(kanri1, kanri2, 1, 9);
        return 0;
    }
    // Closes the two tables but leaves db alone, because that handle is the cached one and is not
    // owned by this struct.
    void close() {
        if (values.IsOpen())
            values.Close();
        if (cases.IsOpen())
            cases.Close();
    }
};

// The case's transaction date "yyyyMMdd" (contract date, else registration-cause date), carried to the next
// month from the 16th (15th in February) with monthCarry; empty without a key, a card or a full date. Read
// through the cached handle: the database is open only once per process.
QString caseDate(CaseCard &card, const QString &kanri1, double kanri2, bool monthCarry) {
    if ((kanri1.isEmpty() && kanri2 == 0) || !card.db.IsOpen())
        return {};
    // Only a complete yyyy/MM/dd text parses; a date with its day or month missing turns invalid
    // and ends as an empty result.
    QDate date =
        QDate::fromString(Get_KeiyakuBi_Text(QStringLiteral("取引宅地"), card.db, kanri1, kanri2, 2), u"yyyy/MM/dd");
    if (!date.isValid())
        return {};
    // Works on the whole date, so the year rolls as well: 2023/12/20 becomes 2024/01/20, and
    // 2024/02/15 becomes March while 2024/03/15 stays. A day the next month lacks is clamped by
    // addMonths, so January 31 ends in February and does not skip to March.
    if (monthCarry && ((date.month() == 2 && date.day() >= 15) || date.day() >= 16))
        date = date.addMonths(1);
    return date.toString(u"yyyyMMdd");
}

// Writes one slot in three stages: location, area and time first, then the case factors on 補足2,
// and last the prices. The order matters because a zero price returns early, and what stands
// before that point is still printed for such a slot.
void drawSlot(PageContext &ctx, Recordset &main, CaseCard &card, int n, int kind) {
    const SettingsRecord &s = gtSettings();
    const QString kanri1 = RTrimBlanks(Nz_Str(main.Value(slotField("管理", n))));
    const double kanri2 = Nz_Num(main.Value(slotField("番号", n)));

    // Location.
    QString location = Nz_Str(main.Value(slotField("所在", n)));
    // The city prefix needs the card's codes, values 2 and 3 of page 1. When the tables could not
    // be opened the stored location is printed unchanged.
    if (s.SalesCardAddCity == 1 && card.open())
        location = CodePrintText(1, card.value(kanri1, kanri2, 1, 2), card.value(kanri1, kanri2, 1, 3), location);
    if (dialogCheck(ctx, kCheckNoChome) == 1)
        location = TownBeforeChome(location);
    // Appended after the chome has been dealt with, so the suffix follows the shortened name. A
    // blank location gets no suffix, which would otherwise stand alone in the field.
    if (s.SalesAddChinai == 1 && !Trim(location).isEmpty())
        location = RTrimBlanks(location) + QStringLiteral("地内");
    const QString locationField = slotField("取引所在", n);
    // Measured on the finished text, prefix and suffix included. The limit is in CP932 bytes, two
    // per full-width character: 24 such characters (48 bytes) keep the form's font, 25 (50 bytes)
    // switch to the smaller one.
    if (kind == kPageForm2 && Cp932ByteLength(location) > 48) {
        Out_SetProp(ctx.page, ctx.sheet, ctx.mode, locationField, kPropDefaultPitch, true);
        Out_SetProp(ctx.page, ctx.sheet, ctx.mode, locationField, kPropHanFontHeight, 100);
        Out_SetProp(ctx.page, ctx.sheet, ctx.mode, locationField, kPropZenFontHeight, 200);
    }
    Out_SetText(ctx.page, ctx.sheet, ctx.mode, locationField, location);

    // Area.
    const bool standard = s.SummaryStyleNo == kStyleStandard;
    if (kind == kPageForm2 || standard) {
        const double area =
            s.SalesAreaKeepPrivateRoad == 1 ? card.area(kanri1, kanri2) : Nz_Num(main.Value(slotField("地積", n)));
        // A zero area, which also covers a case whose card was not found, leaves the field as the
        // form has it.
        if (area != 0)
            Out_SetText(ctx.page, ctx.sheet, ctx.mode, slotField("取引地積", n), H24_CaseAreaText(area, true));
    }

    // Transaction time, carried to the month of the time correction unless the contract date is chosen.
    const QString date = caseDate(card, kanri1, kanri2, s.SalesUseContractDate == 0);
    QString yearText;
    if (dialogCheck(ctx, kCheckEraLetter) == 1)
        yearText = Format_Wareki(date, QStringLiteral("g"));
    // toInt gives 0 for text that is not a number, so a missing date adds no year here and, by the
    // same test below, no month.
    const int eraYear = Format_Wareki(date, QStringLiteral("e")).toInt();
    if (eraYear != 0)
        yearText += EraYearText(eraYear, QString());
    const QString month = Format_Wareki(date, QStringLiteral("m"));
    const bool hasMonth = month.toInt() != 0;
    if (kind == kPageForm2) {
        Out_SetText(ctx.page, ctx.sheet, ctx.mode, slotField("取引年", n), yearText);
        if (hasMonth)
            Out_SetText(ctx.page, ctx.sheet, ctx.mode, slotField("取引月", n), month);
    } else if (standard) {
        // The standard style has one field for year and month. The separator is set only between
        // two present parts: year text "6" and month "5" give "6．5", a month alone gives "5".
        QString time = yearText;
        if (hasMonth) {
            if (!Trim(time).isEmpty())
                time += QStringLiteral("．");
            time += month;
        }
        if (!time.isEmpty())
            Out_SetText(ctx.page, ctx.sheet, ctx.mode, slotField("取引取引時点", n), time);
    }

    if (kind == kPageSupp2)
        H24_CaseFactorBlock(ctx, kanri1, kanri2, n);

    // Prices and corrections; a slot without a price keeps the form's texts.
    const double price = Nz_Num(main.Value(slotField("取引価格", n)));
    if (price == 0)
        return;
    const bool oneDecimal = s.SalesPrintOneDecimal == 1;
    const QString slash = SlashMarkText();
    auto num = [&](const char *label) { return Nz_Num(main.Value(slotField(label, n))); };
    auto put = [&](const char *field, const QString &text) {
        Out_SetText(ctx.page, ctx.sheet, ctx.mode, slotField(field, n), text);
    };
    const QString yen = QStringLiteral("#,###");
    put("取引価格", FormatPrintNum(price, yen));
    put("取引事情", CorrectionRateText(num("事情補正"), oneDecimal));
    put("取引時点", CorrectionRateText(num("時点修正"), oneDecimal || s.TimeRateOneDecimal == 1));
    // Zero means "not applied" only for this correction and the regional one below, which then
    // print the slash mark. The other rates pass their zero on to CorrectionRateText.
    const double built = num("建付減価");
    put("取引建付", built == 0 ? slash : CorrectionRateText(built, oneDecimal));
    put("取引標準", CorrectionRateText(num("標準補正"), oneDecimal));
    put("取引推定", FormatPrintNum(num("推定価格"), yen));
    const double area = num("地域格差");
    put("取引地域", area == 0 ? slash : CorrectionRateText(area, oneDecimal));
    put("取引金額", FormatPrintNum(num("補正後価格"), yen));
}

void drawBlock(PageContext &ctx) {
    const int kind = giPageKind();
    if (kind != kPageForm2 && kind != kPageSupp2)
        return;
    if (ctx.page) {
        QString face;
        SetPrintFont(*ctx.page, 300, 300, face);
    }
    // The lines are hidden before anything can return early, so a lot without a row leaves them
    // hidden. They are shown again only by the test at the end.
    for (const QString &line : slashLines(kind))
        setVisible(ctx, line, false);

    // Four cases only on the standard style without the Yokohama 2024 layout; the matrix drawn later in the
    // run reads the same setting.
    SettingsRecord &s = gtSettings();
    const bool yokohama = YokohamaLayoutOn(ctx);
    // Has to run before the slot count and the 茨城県用 test below, since both read this value. The
    // change stays in the shared settings after the page is done.
    if (s.SummaryStyleNo != kStyleStandard || yokohama)
        s.SalesFourCases = 0;
    if (kind == kPageForm2 && ctx.formPath.toUpper().endsWith(QStringLiteral("QVSI_F-2_08.CRF")) &&
        s.SalesFourCases == 1 && titleInfo().gdPriceYear == 8)
        setVisible(ctx, QStringLiteral("茨城県用"), true);

    CaseCard card;
    card.db = ReportDb(QStringLiteral("SI_T01.MDB"));
    // The two tables are opened only for the settings that read them. Transaction dates need just
    // card.db, so they print even when neither setting is on.
    if (card.db.IsOpen() && (s.SalesCardAddCity == 1 || s.SalesAreaKeepPrivateRoad == 1)) {
        card.cases = card.db.OpenRecordset(QStringLiteral("取引宅地１"), RecordsetType::Table);
        card.values = card.db.OpenRecordset(QStringLiteral("取引宅地２"), RecordsetType::Table);
        card.values.SetIndex(QStringLiteral("IDX1"));
    }

    const LotKey &lot = ctx.call.key;
    std::optional<Recordset> row = ReportLotRow(QStringLiteral("SI_05.MDB"), lot);
    if (!row) {
        card.close();
        return;
    }
    Recordset &main = *row;

    const int slots = s.SalesFourCases == 1 ? 4 : 3;
    for (int n = 1; n <= slots; ++n)
        drawSlot(ctx, main, card, n, kind);

    const QString reason = RTrimBlanks(Nz_Str(main.Value(QStringLiteral("理由"))));
    const double average = Nz_Num(main.Value(QStringLiteral("平均価格")));
    const double comparison = Nz_Num(main.Value(QStringLiteral("比準価格")));
    if (kind == kPageForm2) {
        // The macros are replaced in a copy, because the stored reason is tested for blankness
        // further down. The fourth corrected price is passed even when three slots are drawn.
        QString text = reason;
        auto corrected = [&](int n) { return Nz_Num(main.Value(slotField("補正後価格", n))); };
        Bun_ReplacePriceMacros(text, corrected(1), corrected(2), corrected(3), corrected(4), average, comparison);
        Out_SetText(ctx.page, ctx.sheet, ctx.mode, QStringLiteral("取引理由"), text);
        // The Yokohama layout has switched the four-case setting off above, so the matrix is drawn
        // here only beside three slots.
        if (s.SummaryStyleNo == kStyleStandard && yokohama)
            H24_AreaDiffMatrix(ctx, lot, 1, 1);
    } else {
        H24_ComparisonItemBlock(ctx, lot, 1);
    }
    // All three must be absent: a reason text, an average price or a comparison price alone is
    // enough to keep the slash lines hidden.
    if (s.SalesSlashWhenNoReason == 1 && isBlank(reason) && average == 0 && comparison == 0)
        for (const QString &line : slashLines(kind))
            setVisible(ctx, line, true);

    main.Close();
    card.close();
}

// A database failure while drawing is told and the run goes on with the next block.
template <class F> void guarded(F &&draw) {
    // Only DbError is caught; other exceptions go on to the caller. Fields written before the
    // failure stay on the page, because nothing is rolled back.
    try {
        draw();
    } catch (const DbError &e) {
        MsgBox(QStringLiteral("取引事例比較法の印刷中にエラーが発生しました。\n") + e.description,
               vbExclamation | vbOKOnly);
    }
}

} // namespace

void H24_TransactionCaseBlock(PageContext &ctx) {
    drawBlock(ctx);
}

void DrawComparisonItemBlock(PageContext &ctx, const LotKey &lot, int mode) {
    const int kind = giPageKind();
    if (kind == kPageSupp2) {
        H24_AreaDiffMatrix(ctx, lot, 1, mode);
        return;
    }
    if (kind != kPageSupp1)
        return;
    Database reg = ReportDb(RegisterDbFileName(static_cast<long>(lot.shikuNo)));
    if (!reg.IsOpen())
        return;
    // Stays empty when the lot is not in the register, and the factor items are then loaded for an
    // empty use district.
    QString useDistrict;
    Recordset rs = reg.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    if (SeekLot(rs, lot))
        useDistrict = Nz_Str(rs.Value(QStringLiteral("用途区分")));
    rs.Close();
    // The items come before the flags: this call clears the shared report tables first, and the
    // flags are written into the same object. Both precede the drawing, so the tables belong to
    // this lot by then.
    H24_LoadFactorItems(useDistrict, gtSettings().AdoptedTableName);
    H24_LoadFactorItemFlags(lot);
    H24_AreaDiffMatrix(ctx, lot, 4, mode);
}

void H24_LoadFactorItems(const QString &useDistrict, const QString &tableName) {
    ReportFactorItems &items = reportFactorItems();
    // Cleared ahead of the file test, so a missing file leaves empty tables and not those of the
    // lot printed before.
    items.Clear();
    if (!QFileInfo(LotFilePath(QStringLiteral("SI_YOU_4.MDB"))).isFile() ||
        !QFileInfo(LotFilePath(QStringLiteral("SI_HJN.MDB"))).isFile())
        return;
    // The set's reader fills the screens' arrays: read through them and put them back as they were.
    FactorItemArrays &shared = factorItems();
    // A full copy, not a reference; the load overwrites the shared arrays, and this copy is what
    // restores them.
    const FactorItemArrays kept = shared;
    const FactorItemLoad load = LoadFactorItemSet(useDistrict, tableName, QString());
    for (int r : load.rows) {
        // The row number indexes both the loaded arrays and the report's fixed tables, so it must
        // fit both. Rows from 1 up to the smaller of load.count and kRows - 1 are taken, and
        // others are skipped.
        if (r < 1 || r > load.count || r >= ReportFactorItems::kRows)
            continue;
        items.gaszFactorItemNames[r] = FactorItemArrays::At(shared.gaszFactorItemNames, r);
        items.gaFactorItemName[r] = FactorItemArrays::At(shared.gaszYouHikakuKomoku, r);
        items.gaFactorItemMethod[r] = FactorItemArrays::At(shared.gaszYouHikakuHouhou, r);
        items.gaFactorItemCategory[r] =
            r < static_cast<int>(shared.gaFactorItemCategory.size()) ? shared.gaFactorItemCategory[r] : 0;
    }
    shared = kept;
}

void H24_LoadFactorItemFlags(const LotKey &lot) {
    ReportFactorItems &items = reportFactorItems();
    Database db = ReportDb(QStringLiteral("SI_05.MDB"));
    if (!db.IsOpen())
        return;
    Recordset main = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    // Without a row for the lot the function returns before the grid is opened, and the flags keep
    // the values they had.
    const bool found = SeekLot(main, lot);
    main.Close();
    if (!found)
        return;
    Recordset grid = db.OpenRecordset(QStringLiteral("サブテーブル"), RecordsetType::Table);
    grid.SetIndex(QStringLiteral("IDX1"));
    // The grid holds decimals while a flag is an int; the fraction is cut toward zero, so 1.9
    // becomes 1.
    for (int row = 3; row <= 83; ++row)
        items.gaFactorItemFlag[row] = static_cast<int>(std::trunc(AreaGridValue(grid, lot, 2, row)));
    grid.Close();
}

// Each hook has its own guard, so a database error raised inside the matrix or item block ends
// there, and a block that called it through the hook can finish its page.
void InstallCaseComparisonBlocks() {
    SetPageBlock(QStringLiteral("CaseComparison"), [](PageContext &ctx) { guarded([&] { drawBlock(ctx); }); });
    SetAreaDiffMatrixBlock([](PageContext &ctx, const LotKey &lot, int kind, int mode) {
        guarded([&] { DrawAreaDiffMatrix(ctx, lot, kind, mode); });
    });
    SetComparisonItemBlock([](PageContext &ctx, const LotKey &lot, int mode) {
        guarded([&] { DrawComparisonItemBlock(ctx, lot, mode); });
    });
}

} // namespace doza
