/*
 * Fills and updates the print dialog's two grids, one with the page ticks of each site and one
 * with the page numbers. LOAD_DATA picks a database and query from the settings and options, reads
 * the sites into memory, and only then clears and refills both grids. After that it loads the
 * summary tab, has Set_Page build the page lists and ticks the current site's row. Recalculate and
 * Cbo1Changed run Set_Page again on the grids as loaded. The preset page list is one string shared
 * by the whole program and emptied by a completed load.
 */
#include "reports/appraisal/ReportPrintState.h"

#include <QStringList>

#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/TitleInfo.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "reports/appraisal/ReportPageGrids.h"
#include "settings/ChoiceMasters.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

// True for styles 3, 6 and 7 with group evaluation on; otherwise LOAD_DATA lists parent sites
// alone.
bool groupStyle() {
    const SettingsRecord &s = gtSettings();
    const int style = s.SummaryStyleNo;
    return (style == 3 || style == 6 || style == 7) && s.GroupEvaluation != 0;
}

struct SelectedSite {
    LotKey key;
    bool parent = false;
};

} // namespace

QString &gszPrnPresetPages() {
    static QString pages;
    return pages;
}

// Whole names are compared without regard to case: "si_05" matches, "SI_10" and an empty name do
// not.
bool IsReturnableCaller(const QString &callerName) {
    static const QStringList callers{QStringLiteral("SI_05"), QStringLiteral("SI_06"), QStringLiteral("SI_07"),
                                     QStringLiteral("SI_08"), QStringLiteral("SI_09"), QStringLiteral("SI_11"),
                                     QStringLiteral("SI_13"), QStringLiteral("SI_14")};
    return callers.contains(callerName, Qt::CaseInsensitive);
}

ReportPrintState::ReportPrintState() {
    ssCheck.SetMaxCols(1);
    ssCheck.SetMaxRows(0);
    // The message column has no caption: blank, not a letter, on the screen and on the printed list.
    ssCheck.SetColHeaderDisplay(0);
}

int ReportPrintState::Find_CurrentRowOf(const LotKey &key) const {
    return Find_CurrentRow(vaSpread1, key);
}

SiteListResult ReportPrintState::LOAD_DATA() {
    QString label = QStringLiteral("親子設定");
    QString file = LotFilePath(QStringLiteral("SI_04.MDB"));
    if (!FileExists(file)) {
        MsgBox(QStringLiteral("親子設定のファィルが存在しません！"), vbExclamation);
        return SiteListResult::FileMissing;
    }
    // Without grouping, the last query below runs. With it, Check(9) off gives parent/child order
    // and Check(9) on gives number order, where Option1 at 0 takes the sites from the register
    // instead of the parent/child file.
    const bool grouped = groupStyle();
    const bool bySiteNumber = grouped && options.Check(9) != 0;
    const bool byRegister = bySiteNumber && options.Option1 == 0;
    if (byRegister) {
        label = QStringLiteral("標準宅地調書");
        file = RegisterDbPath(titleInfo().gdShikuNo);
        if (!FileExists(file)) {
            MsgBox(QStringLiteral("標準宅地調書のファィルが存在しません！"), vbExclamation);
            return SiteListResult::FileMissing;
        }
    }
    // In this order a child sorts under its parent's position, and a site whose parent is not
    // found keeps its own. A parent at 2 with children at 5 and 1 gives all three 群位置 2; 親 DESC
    // then puts the parent first, followed by 1 and 5.
    const bool parentChildOrder = grouped && !bySiteNumber;
    QString sql;
    if (byRegister)
        sql = QStringLiteral(
            "SELECT 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, 1 AS 親 FROM "
            "主テーブル ORDER BY 市区町村№, 市区町村, 整理番号, 標準宅地番号, 標準宅地番号１, 標準宅地番号２");
    else if (bySiteNumber)
        sql = QStringLiteral(
            "SELECT 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, 親 FROM 主テーブル "
            "ORDER BY 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２");
    else if (parentChildOrder)
        sql = QStringLiteral(
            "SELECT c.市区町村№ AS 市区町村№, c.市区町村 AS 市区町村, c.標準宅地番号 AS 標準宅地番号, c.標準宅地番号１ "
            "AS "
            "標準宅地番号１, c.標準宅地番号２ AS 標準宅地番号２, c.親 AS 親, COALESCE(p.位置, c.位置) AS 群位置, "
            "c.位置 "
            "AS 自位置 FROM 主テーブル AS c LEFT JOIN 主テーブル AS p ON p.市区町村№ = c.親市区町村№ AND p.市区町村 = "
            "c.親市区町村 AND p.標準宅地番号 = c.親標準宅地番号 AND p.標準宅地番号１ = c.親標準宅地番号１ AND "
            "p.標準宅地番号２ = c.親標準宅地番号２ ORDER BY 群位置, c.親 DESC, 自位置");
    else
        sql = QStringLiteral(
            "SELECT 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２, 親 FROM 主テーブル "
            "WHERE 親 = 1 ORDER BY 位置");

    std::vector<SelectedSite> selected;
    bool opened = false;
    try {
        opened = WithOpenDatabase(file, [&](Database &db) {
            Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot);
            for (; !rs.IsEOF(); rs.MoveNext()) {
                SelectedSite site;
                site.key = LotKeyOfRow(rs);
                site.parent = Nz_Num(rs.Value(QStringLiteral("親"))) == 1;
                selected.push_back(site);
            }
        });
    } catch (const DbError &e) {
        // An unreadable or older file: told, and the grids keep what they show.
        ShowErrorBox(e, file);
        return SiteListResult::FileMissing;
    }
    if (!opened)
        return SiteListResult::FileMissing;
    if (selected.empty()) {
        Beep();
        MsgBox(label + QStringLiteral("のファィルが存在しません！"), vbExclamation);
        return SiteListResult::NoSites;
    }

    const bool zeroNo2 = gtSettings().LotNumberZeroFill == 1;
    for (GridModel *g : {&vaSpread1, &vaSpread2}) {
        g->SetReDraw(false);
        InitPageGrid(*g);
    }
    for (const SelectedSite &site : selected) {
        const LotKey &k = site.key;
        // Records with no lot number and both branch numbers 0 are left out of both grids, which
        // keeps the two in step. If all records are like that, the result is still Loaded, with no
        // rows.
        if (k.lotNo.isEmpty() && k.lotNo1 == 0 && k.lotNo2 == 0)
            continue;
        const int row = AddSiteRow(vaSpread1, k, zeroNo2);
        AddSiteRow(vaSpread2, k, zeroNo2);
        vaSpread1.SetCellType(GridBlock(kColRowOn, row, kColRowOff, row), kCellTypeButton);
        vaSpread1.SetTypeButtonText(GridBlock(kColRowOn, row), QStringLiteral("ON"));
        vaSpread1.SetTypeButtonText(GridBlock(kColRowOff, row), QStringLiteral("OFF"));
        for (int col = kFirstPageCol; col <= kLastPageCol; ++col)
            Set_CellCheck(vaSpread1, col, row);
        if (parentChildOrder && site.parent) {
            vaSpread1.SetFontBold(GridBlock(kColLotNo, row, kColLotNo2, row), true);
            vaSpread1.SetForeColor(GridBlock(kColLotNo, row, kColLotNo2, row), kParentRowColour);
        }
    }
    const int style = gtSettings().SummaryStyleNo;
    // Must follow the row loop, which gives this column a tick box in every row; styles 1 and 2
    // replace it here. The MaxRows test avoids a range that ends at row 0.
    if ((style == 1 || style == 2) && vaSpread1.MaxRows() > 0)
        Set_CellStatic(vaSpread1, kFirstPageCol, 1, kFirstPageCol, vaSpread1.MaxRows());

    // Set_Page copies summaryPages into its choice, so with the two calls swapped it would number
    // from the count of the previous load.
    LoadSummaryTab(summary, vaSpread1, options.OptH24_TATE == 1, summaryPages);
    Set_Page();

    // Row 0 means the current site is not listed, and then nothing is ticked.
    if (const int row = currentRow()) {
        if (!gszPrnPresetPages().isEmpty())
            Check_PresetPages(vaSpread1, row, gszPrnPresetPages());
        else
            Check_Row(vaSpread1, row, 1);
    }
    // Emptied even when the site was not found, so that old titles cannot tick pages on a later
    // load.
    gszPrnPresetPages().clear();
    vaSpread1.SetReDraw(true);
    vaSpread2.SetReDraw(true);
    return SiteListResult::Loaded;
}

void ReportPrintState::Set_Page() {
    PageListChoice choice;
    choice.item = options.Cbo1;
    choice.check18 = options.Check(18) != 0;
    choice.summaryPages = summaryPages;
    try {
        // The qualifier is needed because the member of the same name hides the free function. If
        // the call throws, pageFrame keeps its earlier value.
        pageFrame = doza::Set_Page(vaSpread1, vaSpread2, PageListSettings::FromSettings(), choice);
    } catch (const DbError &e) {
        ShowErrorBox(e);
        return;
    }
    if (pageFrame.item >= 0)
        options.Cbo1 = pageFrame.item;
}

bool ReportPrintState::Recalculate() {
    if (MsgBox(QStringLiteral("頁番号を再計算しても良いですか？"), vbYesNo | vbQuestion) != vbYes)
        return false;
    Set_Page();
    return true;
}

void ReportPrintState::Cbo1Changed(int index) {
    // Stored before the question because Set_Page reads options.Cbo1. After a No the new choice
    // stands, while the grids keep the old numbers until Set_Page runs next.
    options.Cbo1 = index;
    if (index != rememberedCbo1)
        Recalculate();
    rememberedCbo1 = index;
}

// Needs both files and at least one row in "SI_OPT_13.mdb". Any exception also ends in an empty
// label, so the caller sees no error.
QString TokyoAppraiserNumberLabel() {
    QString label;
    try {
        const QString opt = LotFilePath(QStringLiteral("SI_OPT_13.mdb"));
        const QString cover = LotFilePath(QStringLiteral("SI_10.MDB"));
        if (!FileExists(opt) || !FileExists(cover))
            return {};
        bool hasRows = false;
        WithOpenDatabase(opt, [&](Database &db) {
            Recordset rs = db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM 主テーブル"), RecordsetType::Snapshot);
            hasRows = !rs.IsEOF() && Nz_Num(rs.Value(0)) > 0;
        });
        if (!hasRows)
            return {};
        QString number;
        WithOpenDatabase(cover, [&](Database &db) {
            Recordset rs = db.OpenRecordset(QStringLiteral("サブテーブル"), RecordsetType::Table);
            rs.SetIndex(QStringLiteral("IDX1"));
            rs.Seek(QStringLiteral("="), 1.0);
            if (!rs.NoMatch())
                number = Nz_Str(rs.Value(QStringLiteral("評価員番号"))).trimmed();
        });
        if (number.isEmpty()) {
            number = QStringLiteral("(未入力)");
        } else {
            bool numeric = false;
            const qlonglong n = number.toLongLong(&numeric);
            // Pads to at least four digits: "12" becomes "0012" and "12345" stays. Text that is
            // not a whole number is shown as stored, without outer blanks.
            if (numeric)
                number = QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
        }
        label = QStringLiteral("表紙登録の評価員番号：") + number;
    } catch (...) {
        return {};
    }
    return label;
}

} // namespace doza
