/*
 * Prints the two pages of the breakdown for one lot. A layout is looked up as a pair of forms, a
 * list of column blocks and a variant; the lot's head is read once from its register, and the
 * factor rows go into the report arrays shared with AreaDiffRows.cpp. Each page then opens its
 * form, takes the head or the lot number, the item names and the blocks in turn, and is closed.
 * The four named functions at the end differ just in the layout they pass.
 */
#include "reports/arealists/AreaDiffPages.h"

#include "common/AddressText.h"
#include "common/Paths.h"
#include "common/PrintFormat.h"
#include "common/PrinterSettings.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbVariant.h"
#include "reports/PrintTexts.h"
#include "reports/SiteTexts.h"
#include "reports/arealists/AreaDiffRows.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"
#include "reports/output/ReportFields.h"
#include "reports/pages/PageFrame.h"
#include "storage/RegisterDb.h"

#include <optional>
#include <vector>

namespace doza {

namespace {

struct LayoutDef {
    const char16_t *page1;
    const char16_t *page2;
    std::vector<int> blocks;
    int variant;
};

// The blocks of one layout must not claim the same form column, since blockOf gives each a fixed
// first column. For Kitakyushu the lot takes 1, the cases 2 to 4 and the points 5 and 6; for
// NonCases the lot takes 1, income 2, development 3 and the points 4 and 5.
LayoutDef layoutOf(AreaDiffLayout layout) {
    switch (layout) {
    case AreaDiffLayout::Cases:
        return {u"SI_OPT_03_05.crf", u"SI_OPT_03_06.crf", {kBlockLot, kBlockCases}, kVariantFull};
    case AreaDiffLayout::NonCases:
        return {u"SI_OPT_03_05.crf",
                u"SI_OPT_03_06.crf",
                {kBlockLot, kBlockIncome, kBlockDevelopment, kBlockPoints},
                kVariantFull};
    case AreaDiffLayout::Kitakyushu:
        return {u"SI_OPT_03_03.crf", u"SI_OPT_03_04.crf", {kBlockLot, kBlockCases, kBlockPoints}, kVariantPlain};
    // Leaves the switch for the return below, so a value outside the enum would also print as the
    // parent/child layout.
    case AreaDiffLayout::ParentChild:
        break;
    }
    return {u"SI_OPT_03_05_oyako.crf", u"SI_OPT_03_06_oyako.crf", {kBlockLot, kBlockAllCases}, kVariantParentChild};
}

// The lot's register row as the head prints it; empty texts without one.
struct Head {
    QString useDistrict, abbrev, location, address, owner;
    double cityNo = 0, area = 0;
};

void putHead(ReportPage *page, int mode, AreaDiffLayout layout, const LotKey &lot, const Head &h) {
    const SettingsRecord &s = gtSettings();
    PutLotNumberFields(page, lot.lotNo, lot.lotNo1, lot.lotNo2, 0,
                       s.LotNumberAbbrev == 1 ? std::optional<QString>(h.abbrev) : std::nullopt);
    const SheetRef none;
    Out_SetText(page, none, mode, QStringLiteral("所在"),
                CodeItem2Text(1, titleInfo().gdPriceYear, h.cityNo, h.location));
    Out_SetText(page, none, mode, QStringLiteral("住居"), h.address);
    // Style 3 changes the wording of the label, not the value: the field 所有 still gets h.owner.
    // NonCases keeps the form's own label.
    if (s.PrintStyleNo == 3 && layout != AreaDiffLayout::NonCases)
        Out_SetText(page, none, mode, QStringLiteral("Label所有者名"), QStringLiteral("占有者名"));
    Out_SetText(page, none, mode, QStringLiteral("所有"), h.owner);
    Out_SetText(page, none, mode, QStringLiteral("地積"), AreaText(h.area));
}

} // namespace

void AreaDiffPages(AreaDiffLayout layout, const QString &formName, const LotKey &lot, int mode) {
    const LayoutDef def = layoutOf(layout);
    Database reg = ReportDb(RegisterDbFileName(long(lot.shikuNo)));
    if (!reg.IsOpen()) {
        // This exit and the normal end both call H24_CloseCache; a new early return has to do so
        // too.
        H24_CloseCache();
        return;
    }
    Head head;
    {
        Recordset rs = reg.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        // A lot without a register row leaves the head at its defaults, and the pages are still
        // printed, with an empty use district passed on to the factor rows.
        if (SeekLot(rs, lot)) {
            head.useDistrict = Nz_Str(rs.Value(QStringLiteral("用途区分")));
            head.abbrev = Nz_Str(rs.Value(QStringLiteral("略称")));
            head.cityNo = Nz_Num(rs.Value(QStringLiteral("市区町村№")));
            head.location = Nz_Str(rs.Value(QStringLiteral("所在地番")));
            head.address = Nz_Str(rs.Value(QStringLiteral("住居表示")));
            head.owner = Nz_Str(rs.Value(QStringLiteral("所有者名")));
            head.area = Nz_Num(rs.Value(QStringLiteral("地積")));
        }
        rs.Close();
    }
    // Rows and marks have to be in place before the page loop: the names column and each block
    // work out their lines from these shared arrays, so names and figures stay level only while
    // the marks do not change in between.
    LoadFactorItemRows(head.useDistrict, gtSettings().AdoptedTableName);
    LoadFactorNoPrintFlags(lot);

    for (int pageNo = 1; pageNo <= 2; ++pageNo) {
        const QString formPath = ReportFormPath(QString::fromUtf16(pageNo == 1 ? def.page1 : def.page2));
        // A missing form, like a page that fails to open below, drops just that page; the other
        // one is still tried.
        if (!FileExists(formPath))
            continue;
        QString paper;
        int size = 0;
        PaperScaleFont(formName, paper, size);
        OpenPageArgs args;
        args.formPath = formPath;
        args.mode = mode;
        args.offsetX = args.offsetY = 500;
        args.paper = paper;
        args.formName = formName;
        args.beginJob = true;
        std::unique_ptr<ReportPage> page = OpenReportPage(nullptr, args);
        if (!page)
            continue;
        QString font;
        SetPrintFont(*page, 300, 300, font);
        if (pageNo == 1)
            putHead(page.get(), mode, layout, lot, head);
        else
            Out_SetText(page.get(), SheetRef{}, mode, QStringLiteral("番号1"),
                        LotNumberDisplay(lot.lotNo, lot.lotNo1, lot.lotNo2));
        PrintFactorItemNames(page.get(), mode, pageNo);
        // The same blocks run on both pages; pageNo picks the lines, and the overall totals come
        // out on page 2.
        for (int block : def.blocks)
            AreaDiffMatrix_Print(page.get(), mode, lot, block, pageNo, def.variant);
        CloseReportPage(page, mode);
    }
    H24_CloseCache();
}

void AreaDiffPages_Cases(const QString &formName, const LotKey &lot, int mode) {
    AreaDiffPages(AreaDiffLayout::Cases, formName, lot, mode);
}

void AreaDiffPages_NonCases(const QString &formName, const LotKey &lot, int mode) {
    AreaDiffPages(AreaDiffLayout::NonCases, formName, lot, mode);
}

void AreaDiffPages_Kitakyushu(const QString &formName, const LotKey &lot, int mode) {
    AreaDiffPages(AreaDiffLayout::Kitakyushu, formName, lot, mode);
}

void AreaDiffPages_ParentChild(const QString &formName, const LotKey &lot, int mode) {
    AreaDiffPages(AreaDiffLayout::ParentChild, formName, lot, mode);
}

} // namespace doza
