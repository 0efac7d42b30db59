/*
 * Fills the lot fields and the price fields of the page being printed, choosing them by
 * giPageKind(), so the page kind must be set before either block is called. Both blocks set the
 * default font, open the lot's row, write through Out_SetText and Out_SetProp with the page, sheet
 * and mode of the PageContext, and close the row. A DbError on the way ends a block but leaves the
 * fields already written. On the third form both blocks ask H24_HasLargeFigures, which opens the
 * files again by itself, so the area and the prices of the decision get the same pitch.
 */
#include "reports/pages/LotBlock.h"

#include "common/AddressText.h"
#include "common/RecordHelpers.h"
#include "platform/text/TextLiterals.h"
#include "platform/db/DbError.h"
#include "platform/text/Cp932.h"
#include "platform/text/VbText.h"
#include "common/PrintFormat.h"
#include "reports/PrintTexts.h"
#include "reports/SiteTexts.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"
#include "common/SettingsRecord.h"
#include "storage/RegisterDb.h"

#include <optional>

namespace doza {

namespace {

// The register's file name depends on the lot's shikuNo, unlike the fixed names of the other files
// read here.
QString RegisterFile(const LotKey &key) {
    return RegisterDbFileName(long(key.shikuNo));
}

void DefaultFont(PageContext &ctx) {
    if (!ctx.page)
        return;
    QString face = DefaultReportFont();
    SetPrintFont(*ctx.page, 300, 300, face);
}

QString Money(double value) {
    return FormatPrintNum(value, QStringLiteral("###,###,###,###"));
}

bool IsTaxBureauPrint() {
    return gtSettings().PrintStyleNo == 3; // "2027rivuvi様式"
}

// "外" + 筆数 + "筆" of the tax-bureau items, or "".
QString ParcelSuffix(const LotKey &key) {
    std::optional<Recordset> rs = ReportLotRowOrTell(QStringLiteral("SI_OPT_13.MDB"), key);
    if (!rs)
        return {};
    // A count of 2 gives "外2筆"; a count of 0 gives no suffix at all.
    const double parcels = Nz_Num(rs->Value(U(u"筆数")));
    rs->Close();
    return parcels != 0 ? U(u"外") + CStr(parcels) + U(u"筆") : QString();
}

} // namespace

void H24_LotBlock(PageContext &ctx) {
    DefaultFont(ctx);
    const LotKey &key = ctx.call.key;
    const bool withCity = ctx.call.locationFlag == 1; // the run's copy of Check1
    try {
        std::optional<Recordset> reg = ReportLotRowOrTell(RegisterFile(key), key);
        if (!reg)
            return;
        const SettingsRecord &s = gtSettings();
        const int kind = giPageKind();
        // Every text of the block goes through here, and Out_SetText is told by page, sheet and
        // mode where to write it.
        const auto set = [&](const QString &field, const QVariant &value) {
            Out_SetText(ctx.page, ctx.sheet, ctx.mode, field, value);
        };
        const auto prop = [&](const QString &field, int property, const QVariant &value) {
            Out_SetProp(ctx.page, ctx.sheet, ctx.mode, field, property, value);
        };
        const QString abbrev = Nz_Str(reg->Value(U(u"略称")));
        const bool byAbbrev = s.LotNumberAbbrev == 1;
        const double area = Nz_Num(reg->Value(U(u"地積")));
        const double scale = Nz_Num(reg->Value(U(u"対象規模")));
        const bool byScale = s.ValuationAreaChoice == 1; // "画地条件の地積(規模)"
        // The two range tests rely on the page kinds being numbered in sequence; a new kind placed
        // between them would fall into one of these branches.
        if (kind >= kPageForm1 && kind <= kPageForm3) {
            {
                // The inner braces end the scope object as soon as the lot number fields are
                // written, so it does not cover the location and area below.
                LotNumberScope scope(giPageKind(), ctx.mode);
                PutLotNumberFields(ctx.page, key.lotNo, key.lotNo1, key.lotNo2, 0,
                                   byAbbrev ? std::optional<QString>(abbrev) : std::nullopt);
            }
            QString location = Nz_Str(reg->Value(U(u"所在地番")));
            const double cityNo = Nz_Num(reg->Value(U(u"市区町村№")));
            location = CityLocationText(withCity ? 1 : 0, cityNo, location);
            // The parcel suffix must be added before the length test, because the test has to see
            // the whole printed text.
            if (IsTaxBureauPrint())
                location += ParcelSuffix(key);
            // The limit counts CP932 bytes, where a full-width character takes two: 50 of them
            // (100 bytes) keep the form's font, 51 (102 bytes) get narrower characters.
            if (Cp932ByteLength(location) > 100) {
                prop(U(u"所在地番"), kPropZenFontWidth, 180);
                prop(U(u"所在地番"), kPropZenFontHeight, 300);
                prop(U(u"所在地番"), kPropDefaultPitch, true);
            }
            set(U(u"所在地番"), location);
            const QString residence = Nz_Str(reg->Value(U(u"住居表示")));
            set(U(u"住居表示"), IsTaxBureauPrint() ? key.lotNo + U(u"区") + residence : residence);
            // Only the first form swaps in 対象規模 here. The second and third print 地積 in this field
            // whatever the setting says, and the third applies the setting to its decision field
            // below.
            const QString areaText = AreaText(kind == kPageForm1 && byScale ? scale : area);
            if (kind == kPageForm1)
                prop(U(u"地積"), kPropDefaultPitch, area >= 1000000);
            if (s.SummaryStyleNo == kStyleFarmland) {
                const QString farm = Nz_Str(reg->Value(U(u"農地区分")));
                set(U(u"lbl_Nouchi1"), farm);
                if (kind == kPageForm3)
                    set(U(u"lbl_Nouchi2"), farm);
            }
            set(U(u"地積"), areaText);
        } else if (kind >= kPageSupp1 && kind <= kPageCaseSupp) {
            set(U(u"標準宅地番号"), byAbbrev ? abbrev : LotNumberDisplay(key.lotNo, key.lotNo1, key.lotNo2));
        }
        // The third form has already been through the first branch; this adds the area of its
        // decision line.
        if (kind == kPageForm3) {
            const QString field = U(u"鑑定評価額の決定-地積");
            prop(field, kPropDefaultPitch, H24_HasLargeFigures(key));
            set(field, AreaText(byScale ? scale : area));
        }
        reg->Close();
    } catch (const DbError &) {
        // a field the register lacks ends the block; an unreadable file was told where it was read
    }
}

void H24_DecisionBlock(PageContext &ctx) {
    DefaultFont(ctx);
    const int kind = giPageKind();
    if (kind < kPageForm1 || kind > kPageSupp1)
        return;
    const LotKey &key = ctx.call.key;
    try {
        std::optional<Recordset> rs = ReportLotRowOrTell(QStringLiteral("SI_00.MDB"), key);
        if (!rs)
            return;
        // The row is held by reference, so this may be called only until rs->Close().
        const auto num = [&](const char16_t *name) { return Nz_Num(rs->Value(U(name))); };
        const auto set = [&](const QString &field, const QString &value) {
            Out_SetText(ctx.page, ctx.sheet, ctx.mode, field, value);
        };
        // These three are read for each page kind handled here, even one that does not print them,
        // so a missing column ends the block before any price is written.
        const double standard = num(u"標準価格");
        const double appraised = num(u"鑑定価格");
        const double total = num(u"総額");
        const bool farmland = gtSettings().SummaryStyleNo == kStyleFarmland;
        // Ten ares are 1000 square metres, so a unit price of 5,000 per square metre prints as
        // 5,000,000. Outside the farmland style the two fields are left alone.
        const auto tenAres = [&] {
            if (!farmland)
                return;
            set(U(u"標準価格10a"), Money(standard * 1000));
            set(U(u"鑑定価格10a"), Money(appraised * 1000));
        };
        switch (kind) {
        case kPageForm1:
            set(U(u"標準価格"), Money(standard));
            set(U(u"鑑定総額"), Money(total));
            set(U(u"鑑定価格"), Money(appraised));
            tenAres();
            break;
        case kPageForm2: {
            set(U(u"比準価格"), Money(num(u"比準価格")));
            const double income = num(u"収益価格");
            // A negative income price leaves the field untouched; zero is still passed on to be
            // formatted.
            if (income >= 0)
                set(U(u"㎡当たり収益価格"), Money(income));
            set(U(u"積算価格"), Money(num(u"積算価格")));
            break;
        }
        case kPageForm3: {
            set(U(u"標準価格"), Money(standard));
            set(U(u"規準価格"), Money(num(u"公示価格")));
            set(U(u"(比)準価格"), Money(num(u"基準価格")));
            // One answer covers all four fields, so a single long figure changes the pitch of the
            // whole decision line and not just of its own field.
            const bool large = H24_HasLargeFigures(key);
            for (const char16_t *f : {u"鑑定評価額の決定-標準価格", u"鑑定評価額の決定-単価1",
                                      u"鑑定評価額の決定-単価2", u"鑑定評価額の決定-総額"})
                Out_SetProp(ctx.page, ctx.sheet, ctx.mode, U(f), kPropDefaultPitch, large);
            set(U(u"鑑定評価額の決定-標準価格"), Money(standard));
            const double rate = num(u"個性率");
            set(U(u"鑑定評価額の決定-個性率"), gtSettings().PrintRateOneDecimal == 1
                                                   ? VbFormat(rate, QStringLiteral("0.0"))
                                                   : FormatPrintNum(rate, QStringLiteral("#.#")));
            set(U(u"鑑定評価額の決定-単価1"), Money(appraised));
            set(U(u"鑑定評価額の決定-単価2"), Money(appraised));
            set(U(u"鑑定評価額の決定-総額"), Money(total));
            set(U(u"鑑定総額"), Money(total));
            set(U(u"鑑定価格"), Money(appraised));
            tenAres();
            break;
        }
        case kPageSupp1:
            set(U(u"規準価格"), Money(num(u"公示価格")));
            set(U(u"(比)準価格"), Money(num(u"基準価格")));
            break;
        default:
            break;
        }
        rs->Close();
    } catch (const DbError &) {
        // a field the price summary lacks ends the block; an unreadable file was told where it was read
    }
}

// Starts from false, so a missing row counts as no large figure. A DbError in the price part skips
// the register too and leaves false, while one in the register part keeps what the prices decided.
bool H24_HasLargeFigures(const LotKey &key) {
    bool large = false;
    try {
        if (std::optional<Recordset> rs = ReportLotRowOrTell(QStringLiteral("SI_00.MDB"), key)) {
            // The limits are the first nine-digit unit price and the first eleven-digit total:
            // 99,999,999 per square metre is still short, 100,000,000 is large.
            large = Nz_Num(rs->Value(U(u"標準価格"))) >= 100000000 || Nz_Num(rs->Value(U(u"鑑定価格"))) >= 100000000 ||
                    Nz_Num(rs->Value(U(u"総額"))) >= 10000000000.0;
            rs->Close();
        }
        if (std::optional<Recordset> reg = ReportLotRowOrTell(RegisterFile(key), key)) {
            // The earlier result comes first in the condition, so a small area cannot undo a large
            // price.
            large = large || Nz_Num(reg->Value(U(u"地積"))) >= 1000000;
            reg->Close();
        }
    } catch (const DbError &) {
        // what could be read decides (an unreadable file was told where it was read)
    }
    return large;
}

} // namespace doza
