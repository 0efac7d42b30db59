/*
 * Prints page 1 of the development case card in the plain style and supplies the open, close and
 * header helpers that other pages of the card call too. PRN_01_1 opens the form, lets
 * FillDevPage1Shared write the header, the field table and the cost grids, adds the wording that
 * belongs to the plain style, and closes the page. Values come from the CardBuffer by array name
 * and slot, and go to the form by object name. The name lists stand beside the fill code and have
 * to grow with it, since nothing in the code ties the two together.
 */
#include "reports/development/DevCardPage1.h"

#include <QCoreApplication>

#include "cases/CardBuffer.h"
#include "common/PrintFormat.h"
#include "platform/text/VbVariant.h"
#include "reports/PrintTexts.h"
#include "reports/SiteTexts.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"

namespace doza {

namespace {

// Text slots and number slots are numbered independently: slot 7 of kT1 is the site's name (T_名称),
// while slot 7 of kN1 is the day of the survey.
const QString kT1 = QStringLiteral("ImT_Z01_1");
const QString kN1 = QStringLiteral("ImN_Z01_1");

// Text slot 13 is missing here because it is printed together with number slot 22. Text slots 8,
// 14 to 17 and 21 to 24 are missing because the two styles print them differently.
constexpr DevField kShared[] = {
    {"T_整理番号1", "ImT_Z01_1", 0, DevRule::Text},
    {"N_整理番号2", "ImN_Z01_1", 0, DevRule::Format, "#"},
    {"T_作成者", "ImT_Z01_1", 3, DevRule::Text},
    {"T_調査年月日_年号", "ImT_Z01_1", 5, DevRule::Text},
    {"N_調査年月日_年", "ImN_Z01_1", 5, DevRule::Format, "#"},
    {"N_調査年月日_月", "ImN_Z01_1", 6, DevRule::Format, "#"},
    {"N_調査年月日_日", "ImN_Z01_1", 7, DevRule::Format, "#"},
    {"T_名称", "ImT_Z01_1", 7, DevRule::Text},
    {"N_造成全面積", "ImN_Z01_1", 8, DevRule::Format, "#,###"},
    {"N_分譲可能面積", "ImN_Z01_1", 9, DevRule::Format, "#,###"},
    {"N_区画数", "ImN_Z01_1", 10, DevRule::Format, "#,###"},
    {"N_既存公共用地面積", "ImN_Z01_1", 11, DevRule::KeepZero, "#,##0"},
    {"N_1画地平均面積", "ImN_Z01_1", 12, DevRule::Format, "#,###"},
    {"N_有効宅地化率", "ImN_Z01_1", 13, DevRule::Format, "0.0"},
    {"T_主要接続道路種類", "ImT_Z01_1", 9, DevRule::Text},
    {"T_道路名", "ImT_Z01_1", 10, DevRule::Text},
    {"N_接続道路の幅員", "ImN_Z01_1", 14, DevRule::Format, "0.0"},
    {"N_接続道路までの距離", "ImN_Z01_1", 15, DevRule::Distance},
    {"T_土地の利用の現況", "ImT_Z01_1", 11, DevRule::Text},
    {"T_標準地番号", "ImT_Z01_1", 12, DevRule::Text},
    {"N_標準地番号1", "ImN_Z01_1", 18, DevRule::LotUse2},
    {"N_標準地番号2", "ImN_Z01_1", 19, DevRule::Format, "#"},
    {"N_基準地番号1", "ImN_Z01_1", 22, DevRule::LotUse},
    {"N_基準地番号2", "ImN_Z01_1", 23, DevRule::Format, "#"},
    {"T_現況地目", "ImT_Z01_1", 20, DevRule::Text},
    {"T_取得時点和暦1", "ImT_Z01_1", 18, DevRule::Text},
    {"N_取得時点_年1", "ImN_Z01_1", 24, DevRule::Format, "#"},
    {"N_取得時点_月1", "ImN_Z01_1", 25, DevRule::Format, "#"},
    {"N_取得時点_日1", "ImN_Z01_1", 26, DevRule::Format, "#"},
    {"T_取得時点和暦2", "ImT_Z01_1", 19, DevRule::Text},
    {"N_取得時点_年2", "ImN_Z01_1", 27, DevRule::Format, "#"},
    {"N_取得時点_月2", "ImN_Z01_1", 28, DevRule::Format, "#"},
    {"N_取得時点_日2", "ImN_Z01_1", 29, DevRule::Format, "#"},
    {"N_取得価格", "ImN_Z01_1", 30, DevRule::Format, "#,###"},
    {"N_時点修正", "ImN_Z01_1", 31, DevRule::Format, "0.0"},
    {"N_事情補正率", "ImN_Z01_1", 32, DevRule::Plus100, "##0.0"},
    {"N_補正後の価格", "ImN_Z01_1", 33, DevRule::Format, "#,###"},
    {"T_造成工事期間_和暦1", "ImT_Z01_1", 25, DevRule::Text},
    {"N_造成工事期間_年1", "ImN_Z01_1", 34, DevRule::Format, "#"},
    {"N_造成工事期間_月1", "ImN_Z01_1", 35, DevRule::Format, "#"},
    {"N_造成工事期間_日1", "ImN_Z01_1", 36, DevRule::Format, "#"},
    {"T_造成工事期間_和暦2", "ImT_Z01_1", 26, DevRule::Text},
    {"N_造成工事期間_年2", "ImN_Z01_1", 37, DevRule::Format, "#"},
    {"N_造成工事期間_月2", "ImN_Z01_1", 38, DevRule::Format, "#"},
    {"N_造成工事期間_日2", "ImN_Z01_1", 39, DevRule::Format, "#"},
    {"T_販売期間_和暦1", "ImT_Z01_1", 27, DevRule::Text},
    {"N_販売期間_年1", "ImN_Z01_1", 40, DevRule::Format, "#"},
    {"N_販売期間_月1", "ImN_Z01_1", 41, DevRule::Format, "#"},
    {"N_販売期間_日1", "ImN_Z01_1", 42, DevRule::Format, "#"},
    {"T_販売期間_和暦2", "ImT_Z01_1", 28, DevRule::Text},
    {"N_販売期間_年2", "ImN_Z01_1", 43, DevRule::Format, "#"},
    {"N_販売期間_月2", "ImN_Z01_1", 44, DevRule::Format, "#"},
    {"N_販売期間_日2", "ImN_Z01_1", 45, DevRule::Format, "#"},
};

// The circle style hands slots 8 and 21 to its mark routines instead, which is why they stay out
// of kShared.
constexpr DevField kPlainOnly[] = {
    {"T_土地の種別", "ImT_Z01_1", 8, DevRule::Text},
    {"T_事情の有無", "ImT_Z01_1", 21, DevRule::Text},
};

// Objects the shared steps write besides the field table.
const char *const kSharedObjects[] = {
    "焼区分ラベル",
    "焼区分マル",
    "N_事例区分",
    "事例区分_秘",
    "T_事例番号1",
    "N_事例番号2",
    "Line斜線事例番号",
    "Labelハイフン事例番号",
    "N_市区町村コード",
    "T_所在及び地番",
    "T_基準地番号",
    "N_標準化補正率",
    "N_間接工事費_実額計",
    "N_間接工事費_標準化補正後の額計",
    "N_間接工事費_実額_単価",
    "N_間接工事費_標準化補正後の額_単価",
    "N_実額合計",
    "N_標準化補正後の額合計",
    "N_実額_単価",
    "N_標準化補正後の額_単価",
};
// PRN_01_1 writes these by hand, from several slots or under a condition, so no table entry covers
// them. Another object written that way belongs in this list too.
const char *const kPlainObjects[] = {"T_契約当事者", "T_事例収集源その他", "T_造成工事等", "T_事情の内容"};

// The names hold Japanese characters and must be decoded as UTF-8; fromLatin1, which suffices for
// the ASCII form file names, would garble them.
QStringList Names(std::span<const char *const> names) {
    QStringList out;
    for (const char *n : names)
        out << QString::fromUtf8(n);
    return out;
}

// Column 1 of both grids is the item, column 2 the actual amount and column 3 the amount after
// standardization. The numbered objects count from 1 like the grid rows, so the same r addresses
// both.
void FillCosts(ReportPage &page, const CardBuffer &card) {
    for (int r = 1; r <= kDirectCostRows; ++r) {
        // With 14 direct rows the item texts stop at row 12; rows 13 and 14 are totals and get
        // amounts only.
        if (r <= kDirectCostRows - 2)
            SetObjText(page, QStringLiteral("T_直接工事費_項目%1").arg(r), card.cell(kDirectCostGrid, 1, r));
        SetObjText(page, QStringLiteral("N_直接工事費_実額%1").arg(r), DevCostText(card, kDirectCostGrid, 2, r));
        SetObjText(page, QStringLiteral("N_直接工事費_標準化補正後の額%1").arg(r),
                   DevCostText(card, kDirectCostGrid, 3, r));
    }
    const int n = kIndirectCostRows;
    // With 13 indirect rows this covers rows 1 to 9. The last four go to objects with unnumbered
    // names and are left to the loop below.
    for (int r = 1; r <= n - 4; ++r) {
        SetObjText(page, QStringLiteral("T_間接工事費_項目%1").arg(r), card.cell(kIndirectCostGrid, 1, r));
        SetObjText(page, QStringLiteral("N_間接工事費_実額%1").arg(r), DevCostText(card, kIndirectCostGrid, 2, r));
        SetObjText(page, QStringLiteral("N_間接工事費_標準化補正後の額%1").arg(r),
                   DevCostText(card, kIndirectCostGrid, 3, r));
    }
    const std::pair<const char *, const char *> closing[] = {
        {"N_間接工事費_実額計", "N_間接工事費_標準化補正後の額計"},
        {"N_間接工事費_実額_単価", "N_間接工事費_標準化補正後の額_単価"},
        {"N_実額合計", "N_標準化補正後の額合計"},
        {"N_実額_単価", "N_標準化補正後の額_単価"},
    };
    // The pairs follow the grid's last rows: with n = 13, k = 0 reads row 10 (the indirect total)
    // and k = 3 reads row 13 (the overall unit price). Reordering `closing` alone would put
    // amounts into the wrong objects.
    for (int k = 0; k < 4; ++k) {
        const int row = n - 3 + k;
        SetObjText(page, QString::fromUtf8(closing[k].first), DevCostText(card, kIndirectCostGrid, 2, row));
        SetObjText(page, QString::fromUtf8(closing[k].second), DevCostText(card, kIndirectCostGrid, 3, row));
    }
}

// Repeats the row limits of FillCosts, so a limit changed there has to change here. The four
// closing pairs are left out because kSharedObjects already names them.
QStringList CostNames() {
    QStringList names;
    for (int r = 1; r <= kDirectCostRows; ++r) {
        if (r <= kDirectCostRows - 2)
            names << QStringLiteral("T_直接工事費_項目%1").arg(r);
        names << QStringLiteral("N_直接工事費_実額%1").arg(r)
              << QStringLiteral("N_直接工事費_標準化補正後の額%1").arg(r);
    }
    for (int r = 1; r <= kIndirectCostRows - 4; ++r)
        names << QStringLiteral("T_間接工事費_項目%1").arg(r) << QStringLiteral("N_間接工事費_実額%1").arg(r)
              << QStringLiteral("N_間接工事費_標準化補正後の額%1").arg(r);
    return names;
}

} // namespace

// The cell goes through Nz_Num to become a number before it is formatted, so 1234567 prints as
// 1,234,567. Page 2 uses this for the incidental costs as well.
QString DevCostText(const CardBuffer &card, const char *grid, int col, int row) {
    return FormatPrintNum(Nz_Num(card.cell(QString::fromUtf8(grid), col, row)), QStringLiteral("#,###"));
}

void SetMarkLabel(ReportPage &page, const DevCardPrintOptions &options) {
    SetYakiLabelMark(page, options.SSOption5);
}

// Needs an open page and a call whose card and options are set, as neither pointer is tested. The
// default font is set before any text is written.
void FillDevPage1Shared(ReportPage &page, const DevCardPageCall &call) {
    const CardBuffer &card = *call.card;
    const DevCardPrintOptions &o = *call.options;
    SetDefaultFont(page);
    SetMarkLabel(page, o);
    FillDevCaseHeader(page, card, o.SSCheck8, QString());
    const double pref = card.number(kN1, 2), city = card.number(kN1, 3);
    SetObjText(page, QStringLiteral("T_所在及び地番"),
               CodePrintText(o.SSCheck1 ? 1 : 0, pref, city, card.text(kT1, 6)));
    FillDevFields(page, card, kShared);
    // Number slot 22 serves twice: the table prints it as N_基準地番号1, and here it goes with the text
    // of slot 13.
    SetObjText(page, QStringLiteral("T_基準地番号"), CityNameWithPrefKind(card.text(kT1, 13), card.number(kN1, 22)));
    FillCosts(page, card);
    // The slot holds the deviation from 100: a stored -5 prints as 95.0 and a stored 0 as 100.0.
    SetObjText(page, QStringLiteral("N_標準化補正率"),
               FormatPrintNum(card.number(QStringLiteral("ImN_Z01_4"), 3) + 100, QStringLiteral("##0.0")));
}

QStringList DevPage1SharedNames() {
    return DevFieldNames(kShared) + Names(kSharedObjects) + CostNames();
}

QStringList DevCardPage1Names() {
    return DevPage1SharedNames() + DevFieldNames(kPlainOnly) + Names(kPlainObjects);
}

// When the form cannot be opened, this returns before touching the card, and the caller gets no
// result to test.
void PRN_01_1(const DevCardPageCall &call) {
    std::unique_ptr<ReportPage> page = OpenDevCardPage(QString::fromLatin1(kDevPage1Form), call);
    if (!page)
        return;
    const CardBuffer &card = *call.card;
    FillDevPage1Shared(*page, call);
    const QString party = card.text(kT1, 14);
    // A party containing その他 is printed bare, along with the free text of slot 15. Any other is
    // wrapped, so 売主 becomes 契約当事者 ( 売主 ). An empty slot leaves both objects untouched.
    if (party.contains(QStringLiteral("その他"))) {
        SetObjText(*page, QStringLiteral("T_契約当事者"), party);
        SetObjText(*page, QStringLiteral("T_事例収集源その他"), card.text(kT1, 15));
    } else if (!party.isEmpty()) {
        SetObjText(*page, QStringLiteral("T_契約当事者"),
                   QStringLiteral("契約当事者 ( ") + party + QStringLiteral(" )"));
    }
    FillDevFields(*page, card, kPlainOnly);
    // Slots 16 and 17 are combined into one text and slots 22 to 24 into another; the circle style
    // handles the same slots one by one.
    SetObjText(*page, QStringLiteral("T_造成工事等"), PartyText(card.text(kT1, 16), card.text(kT1, 17)));
    SetObjText(*page, QStringLiteral("T_事情の内容"),
               PriceKindText(card.text(kT1, 22), card.text(kT1, 23), card.text(kT1, 24)));
    CloseDevCardPage(page, call);
}

// --- the page drawers' share ---

std::unique_ptr<ReportPage> OpenDevCardPage(const QString &formFile, const DevCardPageCall &call) {
    CardPageArgs args;
    args.form = formFile;
    args.mode = call.options->mode;
    // Duplex comes from the call and not from SSCheck2 of the options, so the caller decides it
    // for each page.
    args.duplex = call.duplex;
    args.printerKey = QString::fromLatin1(kDevCardPrintForm);
    args.pdfQuality = call.options->imNumber2;
    return OpenCardPage(args);
}

// Takes the owning pointer by reference so that CloseCardPage works on the caller's own pointer.
// The page drawers do nothing more with the page after this call.
void CloseDevCardPage(std::unique_ptr<ReportPage> &page, const DevCardPageCall &call) {
    CloseCardPage(page, call.options->mode);
}

// The suffix follows the leading N or T of most names but stands at the end of the mark's name.
// The strike line and the hyphen label take no suffix, so a form must name these two alike
// whatever its suffix.
void FillDevCaseHeader(ReportPage &page, const CardBuffer &card, bool printCaseNumber, const QString &suffix) {
    const QString n = QStringLiteral("N") + suffix, t = QStringLiteral("T") + suffix;
    const QString category = n + QStringLiteral("_事例区分"), mark = QStringLiteral("事例区分_秘") + suffix;
    // Slots 2 and 3 are tested one after the other, so slot 3 wins if both are set. With neither
    // set, the category and its mark stay as the form has them.
    if (card.number(QStringLiteral("SSOption_Z01_1"), 2) != 0) {
        SetObjText(page, category, QString());
        SetObjVisible(page, mark, false);
    }
    if (card.number(QStringLiteral("SSOption_Z01_1"), 3) != 0) {
        SetObjText(page, category, QStringLiteral("秘"));
        SetObjVisible(page, mark, true);
    }
    const QString t1 = QStringLiteral("ImT_Z01_1"), n1 = QStringLiteral("ImN_Z01_1");
    if (printCaseNumber) {
        SetObjText(page, t + QStringLiteral("_事例番号1"), card.text(t1, 2));
        SetObjText(page, n + QStringLiteral("_事例番号2"), FormatPrintNum(card.number(n1, 4), QStringLiteral("#")));
    }
    // Exactly one of these two shows: the strike line when the number is withheld, the hyphen when
    // it is printed.
    SetObjVisible(page, QStringLiteral("Line斜線事例番号"), !printCaseNumber);
    SetObjVisible(page, QStringLiteral("Labelハイフン事例番号"), printCaseNumber);
    const double pref = card.number(n1, 2), city = card.number(n1, 3);
    // Two digits for the prefecture and three for the city keep the code at five: 1 and 5 give
    // 01005. When both are zero the object is left alone rather than filled with 00000.
    if (pref + city > 0)
        SetObjText(page, n + QStringLiteral("_市区町村コード"),
                   FormatPrintNum(pref, QStringLiteral("00"), 1) + FormatPrintNum(city, QStringLiteral("000"), 1));
}

// Reads the same two slots that page 1 prints as T_整理番号1 and N_整理番号2, so both pages show the same
// number.
void DrawDevManagementNumber(ReportPage &page, const CardBuffer &card) {
    DrawTextBox(page, 0, 200, 18800, 0, 2,
                QStringLiteral("【 ") + card.text(QStringLiteral("ImT_Z01_1"), 0) + QStringLiteral(" － ") +
                    FormatPrintNum(card.number(QStringLiteral("ImN_Z01_1"), 0), QStringLiteral("#")) +
                    QStringLiteral(" 】"));
}

} // namespace doza
