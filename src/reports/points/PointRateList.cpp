/*
 * Prints lists of points with their price, correction rates and corrected price, and keeps the
 * choices that decide the form and its texts. PrintTicked and PrintShown first compare price dates
 * with the date the form stands for, and ask before going on if they differ. Then openPage loads a
 * form and sets what belongs to the page, fillRow writes one point per row, and each filled page
 * is closed before the common finish. The date functions at the top serve the check, the titles
 * and the dialog's captions alike. Kind and options must be set before either print call.
 */
#include "reports/points/PointRateList.h"

#include <QDir>

#include "cases/datalist/DataListState.h"
#include "common/Context.h"
#include "common/EraDate.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/PrintFormat.h"
#include "common/Rounding.h"
#include "common/SettingsRecord.h"
#include "common/TextBytes.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbText.h"
#include "reports/PrintTexts.h"
#include "reports/SiteTexts.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"

namespace doza {

namespace {

const QString kSection = QString::fromLatin1(kPointRateListForm);
const QString kCrLf = QStringLiteral("\r\n");
// A fifth point starts the second page and a twelfth the third (4 + 7 = 11). PointRateListPages
// also has the first figure built into its literal 5, so the two must change together.
constexpr int kFirstPageRows = 4, kLaterPageRows = 7;

QString OptionKey(int i) {
    return QStringLiteral("Option1(%1)").arg(i);
}

QString Num(double v) {
    return VbFormat(v, QStringLiteral("#"));
}

// The Gregorian date of the first of the month in the era year; empty when it is no valid date.
QString GregorianFirst(const QString &era, double year, double month) {
    // The range tests come first, so a month such as 0 or 13 never reaches the era check. Year and
    // month are cut to whole numbers for it.
    if (era.isEmpty() || year <= 0 || month < 1 || month > 12 ||
        !IsValidWarekiDate(era, qint32(year), qint32(month), 1, 0))
        return {};
    // For 令和, year 7, month 1 the text handed over is "070101". Era and date must both be set
    // before GetSeireki works out the Gregorian date that is read back.
    ClsDate d;
    d.SetEra(era);
    d.SetWarekiDate(QString::asprintf("%02d%02d01", int(year), int(month)));
    d.GetSeireki();
    return d.SeirekiDate();
}

// Changes the four year digits only: "20250701" becomes "20240701". This needs no calendar check
// because the dates passed here are the first of a month, which exists in every year. An empty
// date stays empty, so callers need to test only the result.
QString YearBack(const QString &date) {
    return date.isEmpty() ? date : QString::number(date.left(4).toInt() - 1) + date.mid(4);
}

// The era part and the year part of a previous-year text ("元" stays as it is).
QString EraPart(const QString &p) {
    return p.left(2);
}
// Takes up to two characters after a two-character era name, so "令和６" gives "6" and "平成30" gives
// "30". The text may have been widened by ToWide before, hence the conversion to narrow digits
// ahead of Val.
QString YearPart(const QString &p) {
    const QString y = p.mid(2, 2);
    return y == QStringLiteral("元") ? y : Num(Val(StrConv(y, vbNarrow)));
}

} // namespace

QString PointRateListIni() {
    return QDir(WorkFolderPath()).filePath(QStringLiteral("Vovov.ini"));
}

// Each key is laid over the value already in o, so o must hold the defaults on entry. Nothing here
// enforces one choice per group: if the file has only "Option1(3)" as True, the default option 2
// stays true beside it. The dialog settles that when it sets its radio buttons.
void LoadPointRateListOptions(PointRateListOptions &o) {
    const QString ini = PointRateListIni();
    const auto read = [&](const QString &key) { return ReadIni(kSection, key, ini); };
    bool *checks[] = {&o.check1, &o.check2, &o.check3};
    for (int i = 0; i < 3; ++i) {
        const QString v = read(QStringLiteral("Check%1").arg(i + 1));
        if (!v.trimmed().isEmpty())
            *checks[i] = Val(v) != 0;
    }
    for (int i = 0; i < 8; ++i) {
        // Accepts the word "True" in any letter case as well as a nonzero number such as "-1".
        // "False" is neither, since Val gives 0 for it.
        const QString v = read(OptionKey(i)).trimmed();
        if (!v.isEmpty())
            o.option[i] = v.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0 || Val(v) != 0;
    }
    const QString text = read(QStringLiteral("imTxt"));
    if (!text.isEmpty())
        o.imTxt = text;
}

void SavePointRateListOptions(const PointRateListOptions &o) {
    const QString ini = PointRateListIni();
    const bool checks[] = {o.check1, o.check2, o.check3};
    for (int i = 0; i < 3; ++i)
        WriteIni(kSection, QStringLiteral("Check%1").arg(i + 1), ini,
                 checks[i] ? QStringLiteral("1") : QStringLiteral("0"));
    for (int i = 0; i < 8; ++i)
        WriteIni(kSection, OptionKey(i), ini, o.option[i] ? QStringLiteral("True") : QStringLiteral("False"));
    WriteIni(kSection, QStringLiteral("imTxt"), ini, o.imTxt);
}

// Goes through the Gregorian calendar instead of taking 1 from the era year, so that a change of
// era comes out right: 令和 year 1, month 7 is "20190701", a year back is "20180701", and that is
// 平成30. An invalid start date, or a result without an era, gives an empty text.
QString PrevYearEraText(const QString &era, double year, double month) {
    const QString date = YearBack(GregorianFirst(era, year, month));
    if (date.isEmpty())
        return {};
    ClsDate d;
    d.SetSeirekiDate(date);
    d.GetWareki();
    if (d.Era().isEmpty())
        return {};
    return d.Era() + EraYearText(d.WarekiYY(), QStringLiteral("#"));
}

QString PriceDateKey(const QString &era, double year, double month, bool back) {
    const QString date = GregorianFirst(era, year, month);
    return back ? YearBack(date) : date;
}

// With a price year of 令和7, benchmark points are expected at "20240701", official points at
// "20250101" under option 2 and at "20240101" under the other options. The options play no part
// for benchmark points.
QString ExpectedPriceDate(const QString &kind, const PointRateListOptions &o) {
    const TitleInfo &t = titleInfo();
    if (kind == kBenchmarkKind)
        return PriceDateKey(t.gszPriceEra, t.gdPriceYear, 7, true);
    return PriceDateKey(t.gszPriceEra, t.gdPriceYear, 1, !o.option[2]);
}

// The point's own date is not shifted, because the year back is already in the expected date. An
// official point of 令和6, month 1 thus matches an option 4 form for 令和7.
bool MatchesFormYear(const QString &kind, const PointRateListOptions &o, const QString &era, double year,
                     double month) {
    return PriceDateKey(era, year, month, false) == ExpectedPriceDate(kind, o);
}

// For price 100000, time rate 102 and standardization 98 the factors are 1.02 and 100 / 98, which
// gives about 104081.6 before rounding. Only the product is rounded. The test on standardization
// also prevents a division by zero.
double keisan1(double price, double timeRate, double standardization) {
    const double a = timeRate != 0 ? timeRate / 100 : 1;
    const double b = standardization != 0 ? 100 / standardization : 1;
    return RoundByMethodName(price * a * b, 1);
}

// Integer division counts the later pages: 11 points give (11 - 5) / 7 + 2 = 2 and 12 points give
// 3. Zero points still count as one page, so PrintTicked turns an empty list away before asking.
int PointRateListPages(int n) {
    return n <= kFirstPageRows ? 1 : (n - 5) / kLaterPageRows + 2;
}

// Option 2 stands for the price year itself, the others for the year before: with 令和7 the captions
// begin with 令和7 and 令和6. A number other than 2 or 4 gets the caption of option 3.
QString PointRateOptionCaption(int option) {
    const TitleInfo &t = titleInfo();
    if (option == 2)
        return t.gszPriceEra + Num(t.gdPriceYear) + QStringLiteral("年公示地用（時点修正なし）総務省");
    const QString prev = PrevYearEraText(t.gszPriceEra, t.gdPriceYear, 1);
    return prev + (option == 4 ? QStringLiteral("年公示地用（時点修正あり）一般")
                               : QStringLiteral("年公示地用（時点修正あり）青森市"));
}

// Benchmark forms do not depend on the options. For official points option 2 has its own pair of
// forms, while options 3 and 4 share the other pair and differ only in the title that FillTitle
// writes.
QString PointRateListPrinter::formFile(bool firstPage) const {
    if (kind == kBenchmarkKind)
        return firstPage ? QStringLiteral("QvSI_COHOSEI_1.crf") : QStringLiteral("QvSI_COHOSEI_2.crf");
    if (options.option[2])
        return firstPage ? QStringLiteral("QvSI_KOHOSEI_1.crf") : QStringLiteral("QvSI_KOHOSEI_2.crf");
    return firstPage ? QStringLiteral("QvSI_KOHOSEI_3.crf") : QStringLiteral("QvSI_KOHOSEI_4.crf");
}

namespace {

void FillHeader(ReportPage &page, const PointRateListOptions &o) {
    PointRecord t;
    // Without a title record the header objects stay as the form brings them.
    if (!ReadTitleRecord(t))
        return;
    const SettingsRecord &s = gtSettings();
    SetObjText(page, QStringLiteral("提出先"), Trim(t.text(QStringLiteral("提出先"))));
    if (ReportObject *honorific = page.object(QStringLiteral("Label殿")))
        honorific->visible = o.check2;
    SetObjText(page, QStringLiteral("発行年月日"),
               ToWide(t.text(QStringLiteral("発行時点")) + QStringLiteral(" ") +
                      Num(t.number(QStringLiteral("発行年"))) + QStringLiteral("年 ") +
                      Num(t.number(QStringLiteral("発行月"))) + QStringLiteral("月 ") +
                      Num(t.number(QStringLiteral("発行日"))) + QStringLiteral("日 ")));
    SetObjText(page, QStringLiteral("不動産住所"), t.text(QStringLiteral("住所")));
    SetObjText(page, s.CompanySpecialChars == 1 ? QStringLiteral("不動産名称特殊") : QStringLiteral("不動産名称"),
               t.text(QStringLiteral("名称")));
    // Unless the setting asks for the stored qualification, the field gets the fixed text
    // "不動産鑑定士(補)". The two lines are then shown only if the record says exactly "不動産鑑定士", trailing
    // blanks aside; in all other cases they are hidden.
    const bool struck =
        s.AppraiserTitle != 1 && RTrimBlanks(t.text(QStringLiteral("資格"))) == QStringLiteral("不動産鑑定士");
    SetObjText(page, QStringLiteral("鑑定士資格"),
               s.AppraiserTitle == 1 ? t.text(QStringLiteral("資格")) : QStringLiteral("不動産鑑定士(補)"));
    for (const char *line : {"Line鑑定士補1", "Line鑑定士補2"})
        if (ReportObject *l = page.object(QString::fromUtf8(line)))
            l->visible = struck;
    if (!o.check3)
        SetObjText(page, QStringLiteral("氏名"), t.text(QStringLiteral("氏名")));
}

// The title and the year fields of a page, from the title record.
void FillTitle(ReportPage &page, const QString &kind, const PointRateListOptions &o, bool firstPage) {
    PointRecord t;
    ReadTitleRecord(t);
    const bool benchmark = kind == kBenchmarkKind;
    const QString e = t.text(QStringLiteral("価格時点"));
    const double yearValue = t.number(QStringLiteral("価格年"));
    const QString y = Num(yearValue);
    // A one-digit year is widened for the title: 7 becomes "７", while 12 stays "12".
    const QString tYear = yearValue < 10 ? ToWide(y) : y;
    const QString m = Num(t.number(QStringLiteral("価格月")));
    // The months 7 and 1 are the ones ExpectedPriceDate uses, so the printed year and the date
    // check agree.
    QString p = PrevYearEraText(e, yearValue, benchmark ? 7 : 1);
    if (yearValue < 10)
        p = ToWide(p);
    // Only the first page carries a title. For a price year of 令和7, benchmark lists and option 4
    // name "令和６年", the remaining official lists "令和７年".
    if (firstPage) {
        QString title;
        if (benchmark)
            title = p + QStringLiteral("年地価調査(基準地)の時点修正率・補正率一覧表");
        else if (o.option[4])
            title = p + QStringLiteral("年地価公示(公示地)の時点修正率・補正率一覧表");
        else
            title = e + tYear + QStringLiteral("年地価公示(公示地)の補正率一覧表");
        SetObjText(page, QStringLiteral("LabelTitle"), title);
    }
    // The two kinds of form name their year fields differently. YearPart brings a widened year
    // back to narrow digits, so "令和６" fills the field with "6".
    if (benchmark) {
        SetObjText(page, QStringLiteral("基準年号"), EraPart(p));
        SetObjText(page, QStringLiteral("基準年"), YearPart(p));
    } else {
        SetObjText(page, QStringLiteral("公示年号"), o.option[2] ? e : EraPart(p));
        SetObjText(page, QStringLiteral("公示年"), o.option[2] ? y : YearPart(p));
    }
    SetObjText(page, QStringLiteral("補正年号"), e);
    SetObjText(page, QStringLiteral("補正年"), y);
    SetObjText(page, QStringLiteral("補正月"), m);
}

// The first pair of fields gets the previous year, taken at month 7, and the second pair the price
// year: 令和6 and 令和7 for a price year of 令和7. The values come from the title record, so they are
// the same for every row of a page.
void FillTimeYears(ReportPage &page) {
    PointRecord t;
    ReadTitleRecord(t);
    const QString e = t.text(QStringLiteral("価格時点"));
    const double yearValue = t.number(QStringLiteral("価格年"));
    QString p = PrevYearEraText(e, yearValue, 7);
    if (yearValue < 10)
        p = ToWide(p);
    SetObjText(page, QStringLiteral("時点年号1"), EraPart(p));
    SetObjText(page, QStringLiteral("時点年1"), YearPart(p));
    SetObjText(page, QStringLiteral("時点年号2"), e);
    SetObjText(page, QStringLiteral("時点年2"), Num(yearValue));
}

} // namespace

// Sets only what does not depend on a point; the title and year fields follow with the first row.
// A null result means the form could not be opened, and both print methods then stop.
std::unique_ptr<ReportPage> PointRateListPrinter::openPage(int pageNo, int mode, bool halfWidthNumber) {
    std::unique_ptr<ReportPage> page = OpenPointPage(formFile(pageNo == 1), mode, 0, kSection);
    if (!page)
        return page;
    const QString formNo = kind == kBenchmarkKind ? QStringLiteral("別紙様式４") : QStringLiteral("別紙様式５");
    if (options.option[5]) {
        if (ReportObject *o = page->object(QStringLiteral("別紙様式")))
            o->visible = false;
    } else if (options.option[6]) {
        // The form number follows the kind, 4 for benchmark and 5 for official points. The
        // brackets are half-width for the point on the screen and full-width for ticked rows.
        SetObjText(*page, QStringLiteral("別紙様式"),
                   halfWidthNumber ? QStringLiteral("(") + formNo + QStringLiteral(")")
                                   : QStringLiteral("（") + formNo + QStringLiteral("）"));
    } else if (options.option[7]) {
        SetObjText(*page, QStringLiteral("別紙様式"), options.imTxt);
    }
    if (pageNo == 1)
        FillHeader(*page, options);
    if (options.option[0])
        SetObjText(*page, QStringLiteral("頁番号"), QStringLiteral("№  ") + QString::number(pageNo));
    return page;
}

// The record is read before anything is drawn, so a point that is not found leaves row r unfilled
// but still uses up its place. The row number ends the field names, so r must stay within the rows
// of the form: 4 on the first page, 7 on later ones.
bool PointRateListPrinter::fillRow(ReportPage &page, const PointKey &key, int r, bool withTitle) {
    PointRecord rec;
    if (!ReadPointRecord(PointDbPath(kind), key, rec))
        return false;
    const bool benchmark = kind == kBenchmarkKind;
    // The year fields belong to the page and are written with row 1 only. The caller sets
    // withTitle for the first row of page 1, which adds the title line.
    if (withTitle)
        FillTitle(page, kind, options, true);
    else if (r == 1)
        FillTitle(page, kind, options, false);
    if (benchmark)
        FillTimeYears(page);
    // Builds the field name of this row: for row 3 the price goes to "公示価格3" or, for a benchmark
    // point, to "基準価格3".
    const auto name = [&](const char *official, const char *bench) {
        return QString::fromUtf8(benchmark ? bench : official) + QString::number(r);
    };
    const QString number = rec.text(QStringLiteral("番号"));
    const double no1 = rec.number(QStringLiteral("番号１"));
    SetObjText(page, name("公示地番号Ａ", "基準地番号Ａ"), benchmark ? CityNameWithPrefKind(number, no1) : number);
    SetObjText(page, name("公示地番号Ｂ", "基準地番号Ｂ"),
               LotUseNoText(no1) + QStringLiteral(" ― ") + Num(rec.number(QStringLiteral("番号２"))));
    const double price = rec.number(QStringLiteral("価格１"));
    const double time = rec.number(QStringLiteral("時点"));
    const double standard = rec.number(QStringLiteral("標準化"));
    SetObjText(page, name("公示価格", "基準価格"), FormatPrintNum(price, QStringLiteral("#,###")));
    const QString row = QString::number(r);
    // A zero rate leaves its field unset, and so does option 2 for official points.
    if (time != 0 && (benchmark || !options.option[2]))
        SetObjText(page, QStringLiteral("時点修正") + row, VbFormat(time, QStringLiteral("##0.0")));
    if (standard != 0)
        SetObjText(page, QStringLiteral("標準化") + row, VbFormat(standard, QStringLiteral("##0.0")));
    const SettingsRecord &s = gtSettings();
    bool anyRate = false;
    for (int k = 1; k <= 6; ++k) {
        const QString tail = row + QStringLiteral("-") + QString::number(k);
        const QString text = rec.text(QStringLiteral("標準化内訳%1").arg(k));
        const QString textField = QStringLiteral("標準化内訳") + tail;
        SetObjText(page, textField, text);
        // More than 12 bytes, which is more than six full-width characters, gets a narrower font
        // so that the text fits its field. The half-width figure is half the full-width one, and
        // the default pitch is turned off along with it.
        if (AnsiByteLen(text) > 12)
            if (ReportObject *o = page.object(textField)) {
                o->font.zenWidth = 178;
                o->font.hanWidth = 89;
                o->defaultPitch = false;
            }
        const double rate = rec.number(QStringLiteral("標準化格差%1").arg(k));
        if (rate != 0) {
            anyRate = true;
            SetObjText(
                page, QStringLiteral("標準化格差") + tail,
                SignedNumText(rate, s.KijunPrintMinusTriangle, s.KijunPrintPlusSign, s.KijunPrintOneDecimal, false));
        }
    }
    SetObjText(page, QStringLiteral("補正後価格") + row,
               FormatPrintNum(keisan1(price, time, standard), QStringLiteral("#,###")));
    // Has to come after the loop, because only then is it known that all six rates are zero.
    if (options.check1 && !anyRate)
        SetObjText(page, QStringLiteral("標準画地-") + row, QStringLiteral("標準画地"));
    SetObjText(page, QStringLiteral("備考-") + row, rec.text(QStringLiteral("備考")));
    return true;
}

void PointRateListPrinter::PrintTicked(DataListState &list, int mode) {
    const std::vector<int> rows = list.tickedRows();
    const QString expected = ExpectedPriceDate(kind, options);
    bool mismatch = false;
    // One differing date is enough: the user is asked once for the whole run, and a yes prints
    // every ticked row, the differing ones included.
    for (int row : rows) {
        // The list shows dates with slashes, so "2025/01/01" must become "20250101" before it can
        // equal the expected key.
        QString date = list.list().GetText(6, row).trimmed();
        date.remove(u'/');
        if (date != expected) {
            mismatch = true;
            break;
        }
    }
    if (mismatch && MsgBox(QStringLiteral("様式のタイトル年度と違うデータが存在しますが、") + kCrLf +
                               QStringLiteral("印刷しますか？") + kCrLf,
                           vbYesNo | vbExclamation) != vbYes)
        return;
    // With no rows the loop above finds no mismatch, so this message is the only one shown.
    if (rows.empty()) {
        MsgBox(QStringLiteral("選択するデータに印をつけてください。"), vbExclamation);
        return;
    }
    // Lives until the method returns, by the early return in the page loop as well. It is created
    // after the questions, so a refusal never starts a run.
    SitePrintRunning running(progress);
    progress.meterMax = int(rows.size());
    progress.meterValue = 0;
    const int pages = PointRateListPages(int(rows.size()));
    // Runs on across the pages while r starts again at 1 on each, so the fifth ticked point lands
    // on page 2, row 1.
    size_t next = 0;
    for (int j = 1; j <= pages; ++j) {
        std::unique_ptr<ReportPage> page;
        if (FileExists(PointDbPath(kind)))
            page = openPage(j, mode, false);
        if (!page) {
            // A missing database or form stops the run; pages drawn before still come out.
            if (printJob().jobOpen)
                EndPrintJob(mode, false);
            return;
        }
        const int perPage = j == 1 ? kFirstPageRows : kLaterPageRows;
        for (int r = 1; r <= perPage && next < rows.size(); ++r, ++next) {
            const PointKey key = ListRowPoint(list, rows[next]);
            SetSitePrintStatus(progress, PointPrintingStatus(key));
            fillRow(*page, key, r, j == 1 && r == 1);
            ++progress.meterValue;
            if (progress.repaint)
                progress.repaint();
        }
        CloseReportPage(page, mode);
    }
    FinishPointPrint(progress, mode);
}

void PointRateListPrinter::PrintShown(const PointKey &key, const QString &era, double year, double month, int mode) {
    if (!MatchesFormYear(kind, options, era, year, month) &&
        MsgBox(QStringLiteral("様式のタイトル年度と違うデータですが、") + kCrLf + QStringLiteral("印刷しますか？") +
                   kCrLf,
               vbYesNo | vbExclamation) != vbYes)
        return;
    if (!FileExists(PointDbPath(kind)))
        return;
    // Opened before the run is marked as started, so a form that cannot be loaded ends the call
    // with no status to undo. The single point takes row 1 of a first page, title included.
    std::unique_ptr<ReportPage> page = openPage(1, mode, true);
    if (!page)
        return;
    SitePrintRunning running(progress);
    SetSitePrintStatus(progress, PointPrintingStatus(key));
    fillRow(*page, key, 1, true);
    CloseReportPage(page, mode);
    FinishPointPrint(progress, mode);
}

} // namespace doza
