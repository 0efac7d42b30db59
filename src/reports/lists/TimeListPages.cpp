/*
 * Draws the pages of the list and runs the job around them. DrawTimeListPages hands style 5 to the
 * Kumamoto job; for the other styles it takes the form of each page from TimeListFormOf and calls
 * DrawTimeListPage, which opens the form, fills heading, remark title, notes and dates, then the
 * lot rows, and closes it. The helpers write to named objects of the form or draw at fixed
 * coordinates. They read the screen through TimeListPrintState, whose ticked rows must be set by
 * SetTimeListPages beforehand, because the lots are looked up there.
 */
#include "reports/lists/TimeListPages.h"

#include <optional>

#include "common/EraDate.h"
#include "common/Paths.h"
#include "common/PrinterSettings.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "platform/text/VbText.h"
#include "reports/PrintTexts.h"
#include "reports/SiteTexts.h"
#include "reports/lists/ListJob.h"
#include "reports/lists/TimeListKumamoto.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"
#include "reports/output/ReportFields.h"

namespace doza::time_list {

using namespace time_rate_list;

namespace {

const QString kPriceFormat = QStringLiteral("###,###,###,###");

void Show(ReportPage &page, const QString &name, bool visible) {
    Out_SetProp(&page, SheetRef{}, 0, name, kPropVisible, visible);
}

// A price of zero, which is also what Val gives for an empty cell, comes back as empty text, so
// the field stays blank instead of showing 0.
QString PriceText(const GridModel &grid, int col, int row) {
    const double v = Val(grid.GetText(col, row));
    return v == 0 ? QString() : VbFormat(v, kPriceFormat);
}

// The zero test runs on the rounded text, not on the cell: 0.04 becomes "0.0" and prints blank,
// while 0.05 or more keeps its figure.
QString RateText(const GridModel &grid, int col, int row) {
    const QString text = VbFormat(Val(grid.GetText(col, row)), QStringLiteral("##0.0"));
    return Val(text) == 0 ? QString() : text;
}

// Rows y(k) of the drawn 区分.
int RowY(int style, int page, int k) {
    // Style 4 has one pitch of 1600 on both kinds of page; row 3 of page 1 lies at 10300 + 2 *
    // 1600 = 13500.
    if (style == 4)
        return (page == 1 ? 10300 : 3700) + 1600 * (k - 1);
    // The other styles use a wider pitch on page 1 than later: row 2 lies at 14100 on page 1 and
    // at 6400 on page 2.
    return page == 1 ? 12000 + 2100 * (k - 1) : 4500 + 1900 * (k - 1);
}

// Draws one horizontal rule at the top and one vertical rule down the rate columns, dash by dash.
// Style 4 gets neither, and the range check must stay ahead of the table access, which uses style
// - 1 as its index.
void DashedRules(ReportPage &page, int style, int pageNo) {
    struct Rule {
        int a, b, c;
    };
    // Left end, right end and x of the vertical rule, one entry per style 1 to 3.
    static const Rule rules[] = {{12300, 19300, 15900}, {11500, 17800, 14700}, {10800, 16300, 13600}};
    if (style < 1 || style > 3)
        return;
    const Rule &r = rules[style - 1];
    const int h = pageNo == 1 ? 10300 : 3000;
    const int e = pageNo == 1 ? 17800 : 19100;
    SetLineStyle(page, 1, 10, 0);
    // Dashes of 100 with gaps of 100. The end is tested on the start of a dash, so the last one
    // can pass it by 100: for style 1 it runs from 19300 to 19400.
    for (int x = r.a; x <= r.b; x += 200)
        DrawLine(page, x, h, x + 100, h);
    for (int y = h; y <= e; y += 200)
        DrawLine(page, r.c, y, r.c, y + 100);
}

// Rules off the remark column of style 4 so that several prices fit in one lot. The slot counts 5
// and 10 and the pitch 1600 must agree with TimeListFormOf and RowY. In the first slot of page 1
// the lines fall at 10400, 10800, 11200 and 11600, the last being the top of the next slot. Slots
// without a lot are ruled too.
void RemarkRules(ReportPage &page, int pageNo) {
    SetLineStyle(page, 1, 5, 0);
    const int slots = pageNo == 1 ? 5 : 10;
    for (int j = 1; j <= slots; ++j) {
        const int base = (pageNo == 1 ? 10000 : 3400) + 1600 * (j - 1);
        for (int m = 1; m <= 4; ++m)
            DrawLine(page, 24800, base + 400 * m, 28100, base + 400 * m);
    }
}

// Sets the plain heading first and replaces it only when the option asks for the dated title and
// exactly one of the three prices is printed; with any other choice no single date would fit the
// column.
void RemarkHeading(ReportPage &page, const TimeListPrintState &state) {
    const TimeRateListScreen &s = *state.list;
    Show(page, QStringLiteral("Bikou1"), false);
    SetObjText(page, QStringLiteral("Bikou2"), QStringLiteral("備考"));
    Show(page, QStringLiteral("Bikou3"), false);
    const int k = s.options[GroupRemarkPrice];
    if (state.ini.remarkTitle != 1 || k < 1 || k > 3)
        return;
    // Price k carries the date that Dates writes under number 2k + 1. For k = 2 that is era text 6
    // and year, month and day at 18, 19 and 20, the same cells Dates reads for n = 5.
    const size_t n = size_t(k);
    SetObjText(page, QStringLiteral("Bikou1"),
               QStringLiteral("(5)") + s.imText[2 * n + 2] + TimeListYearText(s.imNumber[8 * n + 2]) +
                   QStringLiteral("年") + TimeListDayText(s.imNumber[8 * n + 3]) + QStringLiteral("月") +
                   TimeListDayText(s.imNumber[8 * n + 4]) + QStringLiteral("日現在"));
    Show(page, QStringLiteral("Bikou1"), true);
    SetObjText(page, QStringLiteral("Bikou2"), QStringLiteral("標準価格"));
    Show(page, QStringLiteral("Bikou3"), true);
}

// Fills addressee, issue number, issue date and the appraiser's details. It relies on the title
// record, so the caller uses it on page 1 and only when that record was found.
void IssuerBlock(ReportPage &page, const TimeListPrintState &state, const TimeListTitle &title, int style) {
    const TimeRateListScreen &s = *state.list;
    SetObjText(page, QStringLiteral("提出先"), s.imText[0]);
    SetObjText(page, QStringLiteral("発行番号"), s.imText[1]);
    if (gtSettings().IssueNoNoDaiGo == 1) {
        Show(page, QStringLiteral("Label第"), false);
        Show(page, QStringLiteral("Label号"), false);
    }
    SetObjText(page, QStringLiteral("発行和暦"), s.imText[2]);
    SetObjText(page, QStringLiteral("発行年"), TimeListYearText(s.imNumber[2]));
    SetObjText(page, QStringLiteral("発行月"), TimeListDayText(s.imNumber[3]));
    SetObjText(page, QStringLiteral("発行日"), TimeListDayText(s.imNumber[4]));
    SetObjText(page, QStringLiteral("不動産住所"), title.address);
    SetObjText(page, QStringLiteral("不動産名称"), title.company);

    if (title.qualification != u"不動産鑑定士") {
        if (state.ini.qualification == 1) {
            SetObjText(page, QStringLiteral("Label28"), QStringLiteral("不動産鑑定士　　　"));
        } else {
            SetLineStyle(page, 1, 30, 0);
            const int y = style == 4 ? 6400 : 7000;
            DrawLine(page, 24500, y, 25000, y);
            DrawLine(page, 24500, y + 100, 25000, y + 100);
        }
    }
    Show(page, QStringLiteral("Label29"), state.ini.seal == 1);
    // On page 1 the name is written here or not at all; later pages have their own option for it
    // in DrawTimeListPage.
    if (s.options[GroupNameInBlock] == 1)
        SetObjText(page, QStringLiteral("氏名"), title.appraiser);
}

// The second note quotes the price date, so its text changes with the title record; the day is
// always the 1st, as in Dates.
void Notes(ReportPage &page, const TimeListTitle &title) {
    SetObjText(
        page, QStringLiteral("特記1"),
        QStringLiteral("（注１）この様式は、時点修正依頼地点の指示、時点修正の結果の報告及び検討の際に使用する。"));
    SetObjText(page, QStringLiteral("特記2"),
               QStringLiteral("（注２）「(1)標準宅地番号」、「(2)所在及び地番」、「(3)") + title.priceEra +
                   QStringLiteral(" ") + TimeListYearText(title.priceYear) + QStringLiteral("年 ") +
                   TimeListDayText(title.priceMonth) + QStringLiteral("月") +
                   QStringLiteral(" 1日現在標準価格、鑑定価格」欄は、市（町村）において記載すること。"));
}

// Date 1 comes from the title record with a fixed day of 1; dates 2 to 7 come from the screen.
void Dates(ReportPage &page, const TimeRateListScreen &s, const TimeListTitle &title) {
    SetObjText(page, QStringLiteral("和暦1"), title.priceEra);
    SetObjText(page, QStringLiteral("年1"), TimeListYearText(title.priceYear));
    SetObjText(page, QStringLiteral("月1"), TimeListDayText(title.priceMonth));
    SetObjText(page, QStringLiteral("日1"), QStringLiteral("1"));
    // Each date takes four cells of imNumber, of which the last three are printed. For n = 2 they
    // are 6, 7 and 8 with era text 3; for n = 7 they are 26, 27 and 28 with era text 8.
    for (size_t n = 2; n <= 7; ++n) {
        const QString i = QString::number(n);
        SetObjText(page, QStringLiteral("和暦") + i, s.imText[n + 1]);
        SetObjText(page, QStringLiteral("年") + i, TimeListYearText(s.imNumber[4 * n - 2]));
        SetObjText(page, QStringLiteral("月") + i, TimeListDayText(s.imNumber[4 * n - 1]));
        SetObjText(page, QStringLiteral("日") + i, TimeListDayText(s.imNumber[4 * n]));
    }
}

// Fills one lot. k is the slot on the page and forms the suffix of the field names, while row is
// the grid row the values come from; the two are unrelated numbers.
void LotRow(ReportPage &page, const TimeListPrintState &state, int style, int pageNo, int k, int row) {
    const TimeRateListScreen &s = *state.list;
    const GridModel &g = *s.grid;
    const QString n = QString::number(k);
    if (s.options[GroupMainMark] == 0)
        DrawTextBox(page, 1700, RowY(style, pageNo, k), 1000, 0, 1, g.GetText(Kubun, row));
    // The abbreviation is passed only when the work file's setting is 1. It is read from the grid,
    // so FillTimeListAbbrevs must have run or the text is empty.
    PutLotNumberFields(&page, g.GetText(LotNo, row), Val(g.GetText(LotNo1, row)), Val(g.GetText(LotNo2, row)), k,
                       gtSettings().LotNumberAbbrev == 1 ? std::optional<QString>(g.GetText(Abbrev, row))
                                                         : std::nullopt);
    const QString location = g.GetText(Location, row);
    SetObjText(page, QStringLiteral("所在地番") + n,
               s.options[GroupLocation] == 1 ? CityLocationText(1, titleInfo().gdShikuNo, location) : location);
    SetObjText(page, QStringLiteral("標準価格") + n, PriceText(g, StandardPrice, row));
    SetObjText(page, QStringLiteral("鑑定価格") + n, PriceText(g, AppraisedPrice, row));
    // The styles' forms carry as many rate columns as their style number (style 4 three).
    const int rateColumns = style == 4 ? 3 : style;
    // The rates sit in every second grid column, so the third is read from Rate1 + 4. A rate
    // switched off in the options is not written at all.
    for (int r = 1; r <= rateColumns; ++r)
        if (!state.ini.skipRate[size_t(r - 1)])
            SetObjText(page, QStringLiteral("修正率%1_").arg(r) + n, RateText(g, Rate1 + 2 * (r - 1), row));
    // Choices 1 to 3 print that one price in the single remark field, 4 prints the first two
    // prices and 5 all three in separate fields. With any other value only the note below is
    // written.
    const int remark = s.options[GroupRemarkPrice];
    if (remark >= 1 && remark <= 3)
        SetObjText(page, QStringLiteral("備考0_") + n, PriceText(g, Price1 + 2 * (remark - 1), row));
    if (remark == 4 || remark == 5) {
        SetObjText(page, QStringLiteral("備考1_") + n, PriceText(g, Price1, row));
        SetObjText(page, QStringLiteral("備考2_") + n, PriceText(g, Price1 + 2, row));
    }
    if (remark == 5)
        SetObjText(page, QStringLiteral("備考3_") + n, PriceText(g, Price1 + 4, row));
    SetObjText(page, QStringLiteral("備考4_") + n, g.GetText(Note, row));
}

} // namespace

// The form has to be open before anything is written, and the rest is drawn on top of it. When the
// page can't be opened the method returns without a message, and the caller goes on to the next
// page.
void DrawTimeListPage(const TimeListPrintState &state, const TimeListTitle &title, int pageNo,
                      const TimeListPageForm &form, int mode) {
    const TimeRateListScreen &s = *state.list;
    const int style = state.formStyle();
    QString paper;
    int size = 0;
    PaperScaleFont(kScreenName, paper, size);
    OpenPageArgs args;
    args.formPath = ReportFormPath(form.form);
    args.mode = mode;
    args.offsetX = 500;
    // Later pages lose the vertical offset when they carry the notes; page 1 always keeps it.
    args.offsetY = pageNo > 1 && state.ini.laterNotes == 0 ? 0 : 500;
    args.paper = paper;
    args.formName = kScreenName;
    std::unique_ptr<ReportPage> page = OpenReportPage(nullptr, args);
    if (!page)
        return;
    ReportPage &pg = *page;
    QString font;
    SetPrintFont(pg, 300, 300, font);

    // For the print choices of the screen the value 0 means print, here and in the tests below.
    if (s.options[GroupPageNumber] == 0) {
        SetLineStyle(pg, 1, 5, 0);
        DrawLine(pg, 25800, 1900, 27800, 1900);
        DrawTextBox(pg, 26100, 1500, 5000, 0, 1, QStringLiteral("Page: ") + VbFormat(pageNo, QStringLiteral("###")));
    }
    if (pageNo == 1) {
        SetObjText(pg, QStringLiteral("市区町村"), title.cityName);
    } else {
        SetLineStyle(pg, 1, 5, 0);
        if (s.options[GroupLaterCity] == 0) {
            SetObjText(pg, QStringLiteral("市区町村"), title.cityName);
            DrawLine(pg, 2200, 1900, 5500, 1900);
        }
        if (s.options[GroupLaterName] == 0) {
            SetObjText(pg, QStringLiteral("氏名"), title.appraiser);
            DrawLine(pg, 20000, 1900, 24300, 1900);
        }
    }
    RemarkHeading(pg, state);
    if (pageNo == 1 && title.found)
        IssuerBlock(pg, state, title, style);
    // Page 1 follows the screen's choice, later pages the option kept in the ini file.
    if (pageNo == 1 ? s.options[GroupNotes] == 0 : state.ini.laterNotes == 0)
        Notes(pg, title);
    Dates(pg, s, title);
    DashedRules(pg, style, pageNo);
    if (style == 4 && s.options[GroupRemarkPrice] == 5)
        RemarkRules(pg, pageNo);

    for (int k = 1; k <= form.rows; ++k) {
        // Slots past the last ticked lot stay empty. With five lots in style 1, page 2 shows lots
        // 4 and 5 in slots 1 and 2, and slot 3 would be entry 6 and is skipped.
        const int entry = TimeListEntryOf(style, pageNo, k);
        if (entry < 1 || entry > int(state.ticked.size()))
            continue;
        LotRow(pg, state, style, pageNo, k, state.ticked[size_t(entry - 1)]);
    }
    CloseReportPage(page, mode);
}

bool DrawTimeListPages(const TimeListPrintState &state, int from, int to, int mode) {
    const int style = state.formStyle();
    // Read once for the whole job, so that all its pages carry the same title data.
    const TimeListTitle title = ReadTimeListTitle();
    // The ini option counts from 0 and KumamotoKind from 1: the stored 2 becomes
    // KumamotoFirstMemo.
    if (style == kKumamotoStyle)
        return DrawTimeListPagesKumamoto(state, from, to, title.appraiser, state.ini.kumamoto + 1, mode);
    return RunListJob(mode, [&] {
        for (int p = from; p <= to; ++p) {
            const TimeListPageForm form = TimeListFormOf(style, p);
            if (!FileExists(ReportFormPath(form.form)))
                break; // the pages drawn so far are printed
            DrawTimeListPage(state, title, p, form, mode);
        }
        return true;
    });
}

} // namespace doza::time_list
