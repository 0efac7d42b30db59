// The fillers that take a lot's values from the wizard's grid row, the title page, the report conditions, the
// register, the price summary and the memo prices.
#include "handover/association/AssocFillLot.h"

#include <QDate>
#include <QRegularExpression>
#include <cmath>

#include "common/DbOpener.h"
#include "common/EraDate.h"
#include "common/IgnoringErrors.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "exchange/KyokaiFmt.h"
#include "handover/association/AssocFill.h"
#include "handover/report_text/ExportReads.h"
#include "platform/text/StrConv.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "storage/MemoPriceDbs.h"
#include "storage/RegisterDb.h"

namespace doza {

namespace {

const char16_t *const kMain = u"主テーブル";
const char16_t *const kSub = u"サブテーブル";

// Settings value of the 発行番号 and 発行年月日 frames for "表題入力の番号".
constexpr qint16 kFromTitlePage = 0;

QString FilePath(const AssocLot &lot, const QString &file) {
    return lot.workFolder + u'/' + file;
}

// Halves round away from zero, so 2.5 gives 3; the rounded value must fit 16 bits.
qint16 Whole16(double v) {
    return qint16(std::lround(v));
}

// A date or year text as the number its column takes (0 for the empty text).
double DateNumber(const QString &ymd) {
    // The text "20260115" becomes the number 20260115 and a bare year "2026" becomes 2026, so the
    // caller decides by the text it passes whether the column gets a full date or a year.
    return Val(ymd);
}

QString WithoutWideSpaces(QString text) {
    return text.remove(u'　');
}

} // namespace

// Assembles the six digits that ClsDate takes: era year 8, month 1 and day 15 give "080115". With
// month and day both 0 it converts "080101" and keeps the first four digits of the result.
QString WarekiToSeireki(const QString &era, qint32 eraYear, qint16 month, qint16 day) {
    const auto two = [](qint32 v) { return VbFormat(v == 0 ? 1 : v, QStringLiteral("00")); };
    ClsDate cd;
    cd.SetEra(era);
    cd.SetWarekiDate(VbFormat(eraYear, QStringLiteral("00")) + two(month) + two(day));
    // Converts the era and date set above, so it has to run after both setters and before
    // SeirekiDate is read.
    cd.GetSeireki();
    const QString seireki = cd.SeirekiDate();
    // Both must be 0 for the bare year: month 5 with day 0 still gives a full date, on the 1st.
    return month == 0 && day == 0 ? seireki.left(4) : seireki;
}

// Tries the era form first, then the Gregorian one. No text fits both, as the first must start
// with a non-digit and the second with four digits. Once the era form matches, a failed conversion
// ends in the empty text without a second try.
QString DateTextToYmd(const QString &text) {
    QString t = text;
    t.remove(u'　').remove(u' ');
    if (t.isEmpty())
        return {};
    // The \d in both patterns takes ASCII digits only, so full-width digits have to be narrowed
    // before any matching.
    t = ToNarrow(t);
    // The patterns check only the shape; a day that does not exist, such as 2026/2/30, is turned
    // into the empty text here.
    const auto ymd = [](int y, int m, int d) {
        const QDate date(y, m, d);
        return date.isValid() ? date.toString(QStringLiteral("yyyyMMdd")) : QString();
    };
    // Era dates, as the report conditions are mostly typed ("令和8年1月15日", "R8.1.15", "令和元年5月1日").
    static const QRegularExpression eraForm(
        QStringLiteral("^\\D+(\\d{1,2})[年/.\\-](\\d{1,2})[月/.\\-](\\d{1,2})日?$"));
    QString era = t;
    // The pattern wants digits for the year, so "令和元年5月1日" is matched as "令和1年5月1日".
    era.replace(QStringLiteral("元年"), QStringLiteral("1年"));
    if (eraForm.match(era).hasMatch()) {
        const QString seireki = WarekiTextToSeireki(era);
        // The length is checked before the text is cut into year, month and day; any result other
        // than eight characters counts as no date.
        return seireki.size() == 8 ? ymd(seireki.left(4).toInt(), seireki.mid(4, 2).toInt(), seireki.mid(6).toInt())
                                   : QString();
    }
    static const QRegularExpression gregorian(QStringLiteral("^(\\d{4})[年/.\\-](\\d{1,2})[月/.\\-](\\d{1,2})日?$"));
    const QRegularExpressionMatch m = gregorian.match(t);
    if (m.hasMatch())
        return ymd(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    return {};
}

void PRN_COMMON(ClsKyokaiFmt &rec, const AssocLot &lot) {
    const TitleInfo &title = titleInfo();
    // Two digits of prefecture and three of municipality: 1 and 23 give "01023". The same code
    // also starts the identification key, so the two columns agree.
    const QString city =
        VbFormat(title.prefectureNo, QStringLiteral("00")) + VbFormat(lot.cityCode, QStringLiteral("000"));
    rec.SetCOLDATA(U("識別キー"), city + u'/' + lot.designation);
    rec.SetCOLDATA(U("市区町村コード"), city);
    rec.SetCOLDATA(U("標準宅地番号"), lot.designation);
    rec.SetCOLDATA(U("価格時点・年"),
                   DateNumber(WarekiToSeireki(title.gszPriceEra, qint32(std::lround(title.gdPriceYear)), 0, 0)));
    rec.SetCOLDATA(U("評価員番号"), VbFormat(lot.appraiserNo, QStringLiteral("00000")));
    rec.SetCOLDATA(U("評価員名"), lot.appraiserName);
    rec.SetCOLDATA(U("課税用途区分"), lot.taxUse);
    rec.SetCOLDATA(U("状況類似地域番号"), QString());
}

// Without row 1 in the title file the record stays untouched. Otherwise each column is set under
// its own guard, so a failing field costs just that column.
void PRN_SI_01(ClsKyokaiFmt &rec, const AssocLot &lot) {
    ExportSources sources;
    ExportRow title(sources.Open(FilePath(lot, U("SI_01.MDB"))), U(kMain), QVariantList{1});
    if (!title.Found())
        return;
    const SettingsRecord &settings = gtSettings();
    const auto date = [&](const char16_t *era, const char16_t *year, const char16_t *month, qint16 day) {
        return DateNumber(WarekiToSeireki(title.Text(U(era)), qint32(std::lround(title.Number(U(year)))),
                                          Whole16(title.Number(U(month))), day));
    };
    // A failing statement is passed over; the next one still runs.
    ignoringErrors([&] { rec.SetCOLDATA(U("価格時点"), date(u"価格時点", u"価格年", u"価格月", 1)); });
    ignoringErrors([&] { rec.SetCOLDATA(U("提出先"), Trim(title.Text(U("提出先")))); });
    // PRN_SI_10 tests the opposite condition for the issue number and the issue date, so for each
    // of them just one of the two fillers writes the column.
    if (settings.IssueNoSource == kFromTitlePage)
        ignoringErrors([&] { rec.SetCOLDATA(U("発行番号"), title.Text(U("発行番号"))); });
    if (settings.IssueDateSource == kFromTitlePage)
        ignoringErrors([&] {
            // The day comes from the title row here, while the price date above is fixed to the
            // 1st of its month.
            rec.SetCOLDATA(U("発行年月日"),
                           date(u"発行時点", u"発行年", u"発行月", Whole16(title.Number(U("発行日")))));
        });
    ignoringErrors(
        [&] { rec.SetCOLDATA(U("業者の住所・氏名"), title.Text(U("住所")) + u' ' + title.Text(U("名称"))); });
    // Full-width parentheses are removed wherever they stand, so "（Ａ）" becomes "Ａ".
    ignoringErrors([&] { rec.SetCOLDATA(U("資格"), RTrimBlanks(title.Text(U("資格"))).remove(u'（').remove(u'）')); });
    ignoringErrors([&] { rec.SetCOLDATA(U("氏名"), title.Text(U("氏名"))); });
}

void PRN_SI_10(ClsKyokaiFmt &rec, const AssocLot &lot) {
    ExportSources sources;
    // Kept in a variable because the lot's own row and the common row are read from the same
    // database.
    Database *db = sources.Open(FilePath(lot, U("SI_10.MDB")));
    ExportRow cover(db, U(kMain), lot.key);
    if (!cover.Found())
        return;
    const SettingsRecord &settings = gtSettings();
    rec.SetCOLDATA(U("利害関係"), cover.Value(U("縁故")));
    // "R8.1.15" is stored as 20260115; a blank or unreadable date is stored as 0, not left out.
    rec.SetCOLDATA(U("鑑定日"), DateNumber(DateTextToYmd(cover.Text(U("評価日")))));
    rec.SetCOLDATA(U("実地調査日"), DateNumber(DateTextToYmd(cover.Text(U("調査日")))));
    rec.SetCOLDATA(U("確認資料"), cover.Value(U("資料")));
    rec.SetCOLDATA(U("照合結果"), cover.Value(U("照合")));
    if (settings.IssueNoSource != kFromTitlePage)
        rec.SetCOLDATA(U("発行番号"), cover.Value(U("発行番号")));
    if (settings.IssueDateSource != kFromTitlePage)
        rec.SetCOLDATA(U("発行年月日"), DateNumber(DateTextToYmd(cover.Text(U("発行年月日")))));
    // Without the common row the five columns are empty texts (ExportRow reads them so).
    ExportRow common(db, U(kSub), QVariantList{1});
    const auto commonText = [&](const char16_t *field) { return common.Found() ? common.Text(U(field)) : QString(); };
    rec.SetCOLDATA(U("依頼目的"), commonText(u"依頼目的"));
    rec.SetCOLDATA(U("種別・類型"), WithoutWideSpaces(commonText(u"不動産の種別")));
    rec.SetCOLDATA(U("価格種類"), WithoutWideSpaces(commonText(u"価格の種類")));
    rec.SetCOLDATA(U("評価条件"), commonText(u"評価条件"));
    // Read from the lot's own row, unlike its neighbours, so it is filled even when the common row
    // is missing.
    rec.SetCOLDATA(U("評価条件・追記"), cover.Text(U("その他評価条件")));
    rec.SetCOLDATA(U("関係文"), commonText(u"価格の種類との関係"));
}

void PRN_SI_02(ClsKyokaiFmt &rec, const AssocLot &lot) {
    if (lot.pageKind != 1 && lot.pageKind != 2)
        return;
    ExportSources sources;
    // The register file is chosen by the lot's municipality number, and the row in it by the whole
    // lot key.
    ExportRow reg(sources.Open(FilePath(lot, RegisterDbFileName(long(lot.key.shikuNo)))), U(kMain), lot.key);
    if (!reg.Found())
        return;
    rec.SetCOLDATA(U("所在及び地番"), reg.Text(U("所在地番")));
    if (lot.pageKind == 1) {
        rec.SetCOLDATA(U("市区町村名"), reg.Text(U("市区町村")));
        rec.SetCOLDATA(U("メモ価格整理番号"), reg.Number(U("整理番号")));
        rec.SetCOLDATA(U("住居表示"), reg.Text(U("住居表示")));
    } else {
        rec.SetCOLDATA(U("地積"), reg.Number(U("地積")));
    }
}

void PRN_SI_00(ClsKyokaiFmt &rec, const AssocLot &lot) {
    if (lot.pageKind < 1 || lot.pageKind > 3)
        return;
    ExportSources sources;
    ExportRow prices(sources.Open(FilePath(lot, U("SI_00.MDB"))), U(kMain), lot.key);
    if (!prices.Found())
        return;
    const auto put = [&](const char16_t *column, const char16_t *field) {
        rec.SetCOLDATA(U(column), prices.Number(U(field)));
    };
    // Kind 2 takes the three approach prices and returns; kinds 1 and 3 go on to the standard and
    // appraised prices.
    if (lot.pageKind == 2) {
        put(u"比準価格", u"比準価格");
        // A negative or missing income price stays as cleared.
        const QVariant income = prices.Rows().Value(U("収益価格"));
        // An income price of exactly 0 is written; null and negative ones are skipped.
        if (!income.isNull() && Nz_Num(income) >= 0)
            rec.SetCOLDATA(U("収益価格"), Nz_Num(income));
        put(u"積算価格", u"積算価格");
        // Copies what the record now holds, so it must follow the line that sets 積算価格.
        rec.SetCOLDATA(U("積算価格･単価"), rec.COLDATA(U("積算価格")));
        return;
    }
    put(u"標準価格", u"標準価格");
    put(u"鑑定価格・総額", u"総額");
    put(u"鑑定価格", u"鑑定価格");
    if (lot.pageKind == 3) {
        const double rate = prices.Number(U("個性率"));
        rec.SetCOLDATA(U("個性率"), rate);
        // Turns the rate into a difference from 100: 105 gives 5 and 95 gives -5. A rate of 0
        // stays 0 instead of becoming -100.
        rec.SetCOLDATA(U("個別・画地条件"), rate > 0 ? rate - 100 : rate);
    }
}

void PRN_SI_03_3(ClsKyokaiFmt &rec, const AssocLot &lot) {
    // A municipality whose memo prices were never entered has no file yet: the run says so once, in plain words,
    // instead of the opener's error box for every lot (AssocMemoPricesMissingText).
    const QString path = FilePath(lot, MemoPriceDbFileName(long(lot.key.shikuNo), MemoPriceDb::M));
    // The outer guard covers opening the file and finding the row; the inner ones keep a failing
    // field from stopping the fields after it.
    ignoringErrors([&] {
        WithOpenDatabase(
            path,
            [&](Database &db) {
                ExportRow memo(&db, U(kMain), lot.key);
                if (!memo.Found())
                    return;
                ignoringErrors([&] { rec.SetCOLDATA(U("前回標準価格"), memo.Number(U("前回標準価格B"))); });
                ignoringErrors([&] { rec.SetCOLDATA(U("前回鑑定価格"), memo.Number(U("前回鑑定価格D"))); });
                ignoringErrors([&] { rec.SetCOLDATA(U("ブロック幹事等意見"), memo.Text(U("代表不動産鑑定士意見"))); });
            },
            MissingDatabase::Skip);
    });
}

} // namespace doza
