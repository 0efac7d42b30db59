/*
 * Prints land price points as cards, three to a page, on the form for their kind. For each point
 * the record is read by key and its values are written to form fields whose names end in the
 * card's position. A list run opens a page when its first card is due, closes it when the third is
 * filled and closes a partly filled one at the end; the single print makes one page with one card.
 * Both report through the shared progress object and finish the print job last.
 */
#include "reports/points/PointCardPrint.h"

#include "cases/datalist/DataListState.h"
#include "common/EraDate.h"
#include "common/Paths.h"
#include "common/SettingsRecord.h"
#include "common/TextBytes.h"
#include "factors/FactorLookups.h"
#include "grid/GridModel.h"
#include "platform/text/VbText.h"
#include "reports/PrintTexts.h"
#include "reports/SiteTexts.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"

namespace doza {

namespace {

const QString kDialog = QString::fromLatin1(kPointCardPrintForm);

QString Field(const char *base, int position) {
    return QString::fromUtf8(base) + QString::number(position);
}

// Joins base, card and line: the 14th line of the second card's "内容" is "内容2-14".
QString Field(const char *base, int position, int line) {
    return Field(base, position) + QStringLiteral("-") + QString::number(line);
}

// Pads on the left but never cuts, so a number longer than the width is printed whole.
QString RightAligned(const QString &text, int width) {
    return text.rightJustified(width, u' ', false);
}

// The "#" pattern turns 0 into an empty text, so a number that is not set prints as blank.
QString WholeNumber(double v) {
    return VbFormat(v, QStringLiteral("#"));
}

// The condition rows that print their leading number with a unit, and the others as stored.
QString ConditionText(const PointRecord &r, int row) {
    // The row must exist, since at() throws otherwise; PointConditionTexts checks this first. A
    // null result leaves the form field alone, whereas an empty but non-null one overwrites it.
    const QString stored = r.items.at(row);
    const double n = Val(stored);
    if (row == 3)
        return n != 0 ? CStr(n) + QStringLiteral(" ｍ") : QString();
    // These rows hold distances in metres whose names are stored 24 rows further on, row 9 with
    // row 33. 800 prints as "800ｍ", 1500 as "1.5㎞", each after its name.
    if (row >= 9 && row <= 14) {
        if (n == 0)
            return {};
        const QString name = r.hasItem(row + 24) ? r.items.at(row + 24) : QStringLiteral("");
        return name + (n < 1000 ? CStr(n) + QStringLiteral("ｍ") : CStr(n / 1000) + QStringLiteral("㎞"));
    }
    if (row >= 27 && row <= 29)
        return n != 0 ? CStr(n) + QStringLiteral(" ％") : QString();
    // A null stored text becomes a non-null empty one, so that the field is cleared and not
    // skipped.
    return stored.isNull() ? QStringLiteral("") : stored;
}

QString BreakdownRate(double v) {
    const SettingsRecord &s = gtSettings();
    return SignedNumText(v, s.KijunPrintMinusTriangle, s.KijunPrintPlusSign, s.KijunPrintOneDecimal, false);
}

} // namespace

QString PointCardFormFile(const QString &kind) {
    return kind == kBenchmarkKind ? QStringLiteral("SI_KIJUN.crf") : QStringLiteral("SI_KOUJI.crf");
}

QStringList PointConditionTexts(const PointRecord &record) {
    QStringList texts;
    // Rows 3 to 31 without the three left out make 26, which is kPointConditionFields. A row that
    // the record lacks takes no place in the list, so the texts after it move up one field.
    for (int row = 3; row <= 31; ++row) {
        if (row == 8 || row == 15 || row == 24 || !record.hasItem(row))
            continue;
        texts << ConditionText(record, row);
    }
    return texts;
}

void FillPointCard(ReportPage &page, const QString &kind, const PointRecord &r, int p) {
    const bool benchmark = kind == kBenchmarkKind;
    const QString name = r.text(QStringLiteral("番号"));
    const double no1 = r.number(QStringLiteral("番号１"));
    const QString a = benchmark ? CityNameWithPrefKind(name, no1) : name;
    const QString b = benchmark ? LotUseNoText(no1) : WholeNumber(no1);
    // The 24 blanks are added before cutting at 24 bytes, so names of any length fill the same
    // width and the numbers line up. For an official point, numbers 5 and 12 give "   5-    12"
    // after the name.
    SetObjText(page, Field("番号", p),
               MidB_Ansi(a + QString(24, u' '), 1, 24) + QStringLiteral(" ") + RightAligned(b, 4) +
                   QStringLiteral("-") + RightAligned(WholeNumber(r.number(QStringLiteral("番号２"))), 6));

    const QString era = r.text(QStringLiteral("和暦"));
    const double year = r.number(QStringLiteral("年")), month = r.number(QStringLiteral("月"));
    // The date field is left alone only if era, year and month are all missing. A month of 0
    // prints nothing before "月" for an official point but "0" for a benchmark one.
    if (year != 0 || !era.isEmpty() || month != 0) {
        const QString monthText = month == 0 && !benchmark ? QString() : CStr(month);
        SetObjText(page, Field("価格時点", p),
                   era + EraYearText(qint32(year), QStringLiteral("#")) + QStringLiteral("年") + monthText +
                       QStringLiteral("月"));
    }
    SetObjText(page, Field("価格", p), VbFormat(r.number(QStringLiteral("価格１")), QStringLiteral("#,##0")));
    // A rate of 0 leaves the form's field as it is, unlike the previous year's price and the
    // change rates below, which are written even when 0.
    const auto rate = [&](const char *field, const char *base) {
        const double v = r.number(QString::fromUtf8(field));
        if (v != 0)
            SetObjText(page, Field(base, p), VbFormat(v, QStringLiteral("##0.0")));
    };
    rate("時点", "時点修正");
    rate("標準化", "標準補正");
    SetObjText(page, Field("前年価格", p), VbFormat(r.number(QStringLiteral("前年価格")), QStringLiteral("##,##0")));
    SetObjText(page, Field("対前年変動率", p),
               VbFormat(r.number(QStringLiteral("対前年変動率")), QStringLiteral("##0.0")));
    SetObjText(page, Field("月率変動率", p),
               VbFormat(r.number(QStringLiteral("月率変動率")), QStringLiteral("##0.00")));
    // Each pair is the form's field base followed by the record's field name.
    const std::pair<const char *, const char *> subtotals[] = {{"街路", "標準化街路"}, {"交通", "標準化交通"},
                                                               {"環境", "標準化環境"}, {"画地", "標準化画地"},
                                                               {"行政", "標準化行政"}, {"その他", "標準化その他"}};
    for (const auto &[base, field] : subtotals)
        SetObjText(page, Field(base, p), VbFormat(r.number(QString::fromUtf8(field)), QStringLiteral("##0.0")));

    for (int k = 1; k <= 5; ++k) {
        SetObjText(page, Field("時点内訳", p, k), r.text(QStringLiteral("時点内訳%1").arg(k)));
        const double v = r.number(QStringLiteral("時点格差%1").arg(k));
        if (v != 0)
            SetObjText(page, Field("時点内訳率", p, k), BreakdownRate(v));
    }
    for (int k = 1; k <= 6; ++k) {
        SetObjText(page, Field("標準内訳", p, k), r.text(QStringLiteral("標準化内訳%1").arg(k)));
        const double v = r.number(QStringLiteral("標準化格差%1").arg(k));
        if (v != 0)
            SetObjText(page, Field("標準内訳率", p, k), BreakdownRate(v));
        // The card has room for one character: "街路" becomes "街", but "その他" is mapped to "他"
        // because its first character would say nothing.
        const QString category = r.text(QStringLiteral("標準化条件%1").arg(k));
        SetObjText(page, Field("記号", p, k),
                   category == QStringLiteral("その他") ? QStringLiteral("他") : category.left(1));
    }
    const QStringList conditions = PointConditionTexts(r);
    for (int u = 1; u <= conditions.size() && u <= kPointConditionFields; ++u)
        if (!conditions[u - 1].isNull())
            SetObjText(page, Field("内容", p, u), conditions[u - 1]);
}

// formMissing is true exactly when the returned pointer is null, and callers must test it before
// they use the page.
std::unique_ptr<ReportPage> PointCardPrinter::openPage(int pageNo, int mode, bool &formMissing) {
    std::unique_ptr<ReportPage> page = OpenPointPage(PointCardFormFile(kind), mode, 500, kDialog);
    formMissing = !page;
    if (!page)
        return page;
    SetObjText(*page, QStringLiteral("頁"), QString::number(pageNo));
    const QString item = Get_ChiikiShubetsuName();
    // All card positions get this label at once, including those that stay without a point.
    for (int i = 1; i <= kPointCardsPerPage; ++i)
        SetObjText(*page, QStringLiteral("LblEigyo%1").arg(i), item);
    return page;
}

// An empty key or an unreadable point leaves the card blank, but the list run still counts its
// position as used.
void PointCardPrinter::fill(ReportPage &page, const PointKey &key, int position) {
    PointRecord record;
    if (key.IsEmpty() || !ReadPointRecord(PointDbPath(kind), key, record))
        return;
    FillPointCard(page, kind, record, position);
}

void PointCardPrinter::PrintTicked(DataListState &list, int mode) {
    // The rows are collected before the loop because the loop clears the ticks as it goes.
    const std::vector<int> rows = list.tickedRows();
    if (rows.empty())
        return;
    SitePrintRunning running(progress);
    progress.meterMax = int(rows.size());
    progress.meterValue = 0;
    std::unique_ptr<ReportPage> page;
    int position = 1, pageNo = 0;
    for (int row : rows) {
        // Without the database file nothing is drawn, yet the row is still unticked and counted on
        // the meter. The same holds when drawCards is off.
        if (FileExists(PointDbPath(kind))) {
            const PointKey key = ListRowPoint(list, row);
            SetSitePrintStatus(progress, PointPrintingStatus(key));
            if (drawCards) {
                // Opening the page only when a card is due avoids an empty last page: 7 rows give
                // pages with 3, 3 and 1 cards.
                if (position == 1) {
                    bool formMissing = false;
                    page = openPage(pageNo + 1, mode, formMissing);
                    if (formMissing) {
                        // The run stops here; what was drawn before still comes out.
                        if (printJob().jobOpen)
                            EndPrintJob(mode, false);
                        // This row and the ones after it keep their ticks, as clearing comes at
                        // the end of each pass.
                        return;
                    }
                    ++pageNo;
                }
                fill(*page, key, position);
                if (position == kPointCardsPerPage) {
                    CloseReportPage(page, mode);
                    position = 1;
                } else {
                    ++position;
                }
            }
        }
        list.list().SetText(1, row, QStringLiteral("0"));
        ++progress.meterValue;
        if (progress.repaint)
            progress.repaint();
    }
    // Catches the page left with one or two cards. After a full page it relies on CloseReportPage
    // having emptied the pointer.
    if (page)
        CloseReportPage(page, mode);
    FinishPointPrint(progress, mode);
}

void PointCardPrinter::PrintShown(const PointKey &key, int mode) {
    SitePrintRunning running(progress);
    SetSitePrintStatus(progress, PointPrintingStatus(key));
    bool formMissing = false;
    std::unique_ptr<ReportPage> page = openPage(1, mode, formMissing);
    if (formMissing)
        return;
    fill(*page, key, 1);
    CloseReportPage(page, mode);
    FinishPointPrint(progress, mode);
}

} // namespace doza
