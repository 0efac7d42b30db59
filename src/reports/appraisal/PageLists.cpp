/*
 * Fills two parallel grids with one row per site: the site grid, whose cells are tick boxes or
 * static cells, and the page grid with the page numbers. Set_Page clears titles and widths, then
 * picks one builder by report style and, for the remaining styles, by page-number style. The
 * builders look up each site in the work databases, because income supplements and child sites
 * decide which pages exist and so how far running numbers advance. In the Tokyo list the boxes
 * must be settled before numbering; in the serial H21 list the numbers come first and cells
 * without one lose their box.
 */
#include "reports/appraisal/PageLists.h"

#include <cmath>
#include <memory>
#include <optional>

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "lots/LotKey.h"
#include "lots/PageNumbers.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/VbText.h"
#include "reports/appraisal/ReportPageGrids.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

const QString kDash = QStringLiteral("－");

constexpr int kStyleOldParentChild = 1, kStyleFromSecond = 2, kStyleTokyo = 3, kStyle2027 = 6, kStyleFarm = 7;

// Page ordinals of the 2027 list: column = kFirstPageCol + ordinal.
enum Page2027 { Yoshiki1, Yoshiki2, Yoshiki3, Yoshiki4, Hosoku1, Hosoku2, Hosoku3, Hosoku4, Breakdown };

// A work-folder database held open while a builder runs; absent when the file is missing or the opener refused it.
class HeldDb {
public:
    // With wanted false nothing is opened, and the lookups below then answer as they do for a
    // missing file. Callers can therefore declare the holder in any case and state the condition
    // here.
    explicit HeldDb(const QString &fileName, bool wanted = true) {
        const QString path = LotFilePath(fileName);
        if (!wanted || !FileExists(path))
            return;
        if (DB_Open(m_db, path))
            m_open = true;
    }
    ~HeldDb() {
        // The recordset has to go before its database is closed; left to member destruction it
        // would go only after DB_Close.
        m_rs.reset();
        if (m_open)
            DB_Close(m_db);
    }
    HeldDb(const HeldDb &) = delete;
    HeldDb &operator=(const HeldDb &) = delete;
    bool open() const { return m_open; }
    Database &db() { return m_db; }
    // The table 主テーブル on IDX1.
    Recordset &main() {
        // Opened at the first call and kept, so the seeks of all rows share one recordset. The
        // index is set here because a seek needs one. Callers check open() first.
        if (!m_rs) {
            m_rs = std::make_unique<Recordset>(m_db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table));
            m_rs->SetIndex(QStringLiteral("IDX1"));
        }
        return *m_rs;
    }

private:
    Database m_db;
    bool m_open = false;
    std::unique_ptr<Recordset> m_rs;
};

// True when the site's row has 算定方法 1, is adopted by a 直番号 other than 0 or a 直管理 that is not
// blank, and is not ruled out by check18. That option drops only a negative 直画地純収益: -1 is out, 0
// stays in.
bool incomeSupplements(HeldDb &si06, const LotKey &key, bool check18) {
    if (!si06.open())
        return false;
    Recordset &rs = si06.main();
    if (!SeekLot(rs, key))
        return false;
    if (Nz_Num(rs.Value(QStringLiteral("算定方法"))) != 1)
        return false;
    const bool adopted = Nz_Num(rs.Value(QStringLiteral("直番号"))) != 0 ||
                         !RTrimBlanks(Nz_Str(rs.Value(QStringLiteral("直管理")))).isEmpty();
    if (!adopted)
        return false;
    return !(check18 && Nz_Num(rs.Value(QStringLiteral("直画地純収益"))) < 0);
}

// Counts the rows with 親 = 0 whose parent key equals this key in all five parts. The key's values
// are bound by position, so their order must match the conditions. Without the database the site
// counts as having no children.
int childCount(HeldDb &si04, const LotKey &key) {
    if (!si04.open())
        return 0;
    Recordset rs = si04.db().OpenRecordset(
        QStringLiteral("SELECT COUNT(*) AS n FROM 主テーブル WHERE 親 = 0 AND 親市区町村№ = ? AND 親市区町村 = ? AND "
                       "親標準宅地番号 = ? AND 親標準宅地番号１ = ? AND 親標準宅地番号２ = ?"),
        RecordsetType::Snapshot, key.Values());
    return rs.IsEOF() ? 0 : int(Nz_Num(rs.Value(0)));
}

// The site's 整理番号, or nothing when the register has no row for it.
std::optional<double> registerNumber(HeldDb &reg, const LotKey &key) {
    if (!reg.open())
        return std::nullopt;
    Recordset &rs = reg.main();
    if (!SeekLot(rs, key))
        return std::nullopt;
    return Nz_Num(rs.Value(QStringLiteral("整理番号")));
}

// HeldDb adds the work folder itself, so only the part after the last slash is kept.
QString registerFile() {
    return RegisterDbPath(titleInfo().gdShikuNo).section(QLatin1Char('/'), -1);
}

// Fifteen significant digits keep large whole numbers readable: the default of six would turn
// 1234567 into "1.23457e+06".
QString num(double n) {
    return QString::number(n, 'g', 15);
}

// A leading number of the "n－k" numbers: no leading zeros, 0 as nothing.
QString leading(double n) {
    return n == 0 ? QString() : num(n);
}

void setTitle(GridModel &sites, GridModel &pages, int col, const QString &title) {
    sites.SetText(col, 0, title);
    pages.SetText(col, 0, title);
}

// Sets both states, so columns hidden by an earlier, shorter list are shown again.
void showColumns(GridModel &sites, GridModel &pages, int last) {
    for (int col = kFirstPageCol; col <= kLastPageCol; ++col) {
        sites.SetColHidden(col, col > last);
        pages.SetColHidden(col, col > last);
    }
}

// The colour is written with every number, so a cell that was red in an earlier list turns black
// again.
void setNumber(GridModel &pages, int col, int row, const QString &text, long colour = kBlackNumber) {
    pages.SetText(col, row, text);
    pages.SetForeColor(GridBlock(col, row), colour);
}

// ---- The 2027 lists.

void build2027(GridModel &sites, GridModel &pages, const PageListSettings &s, const PageListChoice &c) {
    const QStringList &titles = PageTitles2027();
    for (int i = 0; i < 8; ++i)
        setTitle(sites, pages, kFirstPageCol + i, titles[i]);
    if (s.groupEvaluation)
        setTitle(sites, pages, kFirstPageCol + Breakdown, titles[Breakdown]);
    // The farm style ends at column 9 even with group evaluation on, although the breakdown title
    // has been set by then.
    showColumns(sites, pages, s.style == kStyleFarm ? 9 : s.groupEvaluation ? 14 : 13);

    // A negative item is treated as item 0, and so is any value without a case of its own.
    const int item = c.item < 0 ? 0 : c.item;
    HeldDb si06(QStringLiteral("SI_06.MDB"));
    HeldDb si04(QStringLiteral("SI_04.MDB"), s.groupEvaluation);
    const bool needsRegister = item == 7 || item == 9;
    HeldDb reg(registerFile(), needsRegister);
    // Without the register item 9 ends here, with titles and columns set but no row numbered. Item
    // 7 still runs through the rows, so pages that do not exist lose their boxes.
    if (item == 9 && !reg.open())
        return;

    // Both counters live outside the row loop, so running numbers carry on from one site to the
    // next.
    int running = 1, runningSupp = 1;
    const auto col = [](int page) { return kFirstPageCol + page; };
    for (int row = 1; row <= sites.MaxRows(); ++row) {
        const LotKey key = SiteRowKey(sites, row);
        const bool supp = incomeSupplements(si06, key, c.check18);
        const int lastPage = supp ? Hosoku4 : Hosoku2;
        switch (item) {
        // Forms and supplements are counted apart. If the first site has no income supplements it
        // gets 1 to 4 and 1 to 2, and the second site goes on with 5 and 3.
        case 5:
            for (int p = Yoshiki1; p <= Yoshiki4; ++p)
                setNumber(pages, col(p), row, num(running++));
            for (int p = Hosoku1; p <= lastPage; ++p)
                setNumber(pages, col(p), row, num(runningSupp++));
            break;
        case 1:
            for (int p = Yoshiki1; p <= Hosoku4; ++p)
                setNumber(pages, col(p), row, num(p + 1), p == Yoshiki1 ? kRedNumber : kBlackNumber);
            break;
        // Only the first pages are counted, four per site for item 2 and three for item 6, so the
        // second site starts at 5 or 4. The other columns are emptied to remove numbers of an
        // earlier list.
        case 2:
        case 6: {
            const int last = item == 2 ? Yoshiki4 : Yoshiki3;
            for (int p = Yoshiki1; p <= Hosoku4; ++p)
                setNumber(pages, col(p), row, p <= last ? num(running++) : QString());
            break;
        }
        // The leading part is the grid row, not the register number. In row 2, item 3 gives "2－1"
        // to "2－6" and the income supplements "2－7" and "2－8"; item 4 leaves the cover blank and
        // starts with "2－1" on 様式２, so each later page is one lower.
        case 3:
        case 4: {
            const int first = item == 3 ? Yoshiki1 : Yoshiki2;
            if (item == 4)
                setNumber(pages, col(Yoshiki1), row, QString());
            int ordinal = 1;
            for (int p = first; p <= Hosoku2; ++p)
                setNumber(pages, col(p), row, leading(row) + kDash + num(ordinal++));
            if (supp) {
                for (int p = Hosoku3; p <= Hosoku4; ++p) {
                    Set_CellCheck(sites, col(p), row);
                    setNumber(pages, col(p), row, leading(row) + kDash + num(ordinal++));
                }
            }
            break;
        }
        // A site without a register row keeps whatever text its cells had.
        case 7:
            if (const auto no = registerNumber(reg, key))
                for (int p = Yoshiki1; p <= Hosoku4; ++p)
                    setNumber(pages, col(p), row, num(*no), kRedNumber);
            break;
        case 8:
            setNumber(pages, col(Yoshiki1), row, sites.GetText(kColCity, row), kRedNumber);
            for (int p = Yoshiki2; p <= Hosoku4; ++p)
                setNumber(pages, col(p), row, num(p + 1));
            break;
        // Register number 12 gives "12－1" to "12－6", or to "12－8" with income supplements. A
        // missing number counts as 0, which leaves the part before the dash empty.
        case 9: {
            const QString lead = leading(registerNumber(reg, key).value_or(0));
            for (int p = Yoshiki1; p <= lastPage; ++p)
                setNumber(pages, col(p), row, lead + kDash + num(p + 1));
            break;
        }
        // A site with income supplements uses eight numbers, another six: 1 to 8, then 9 to 14,
        // and the next site starts at 15.
        default: // 0
            for (int p = Yoshiki1; p <= lastPage; ++p)
                setNumber(pages, col(p), row, num(running++));
            break;
        }
        // Several items above write all eight columns regardless of the site, so this has to come
        // after the switch to take back the two pages the site does not have.
        if (!supp) {
            for (int p = Hosoku3; p <= Hosoku4; ++p) {
                pages.SetText(col(p), row, QString());
                Set_CellStatic(sites, col(p), row, 0, 0);
            }
        }
        // No item numbers the breakdown page; a site without children only loses its box.
        if (s.groupEvaluation && childCount(si04, key) == 0)
            Set_CellStatic(sites, col(Breakdown), row, 0, 0);
    }
    // Item 8 shows the city column's text on the cover page, which can be wider than a number. The
    // column grows to fit it but keeps at least the width 6 given by Set_Page.
    if (item == 8)
        pages.SetColWidth(col(Yoshiki1), std::max(6.0, pages.MaxTextColWidth(col(Yoshiki1))));
}

// ---- The Tokyo list.

void buildTokyo(GridModel &sites, GridModel &pages, bool tokyo, const PageListChoice &c) {
    const QStringList &titles = PageTitlesTokyo();
    for (int i = 0; i < titles.size(); ++i)
        setTitle(sites, pages, kFirstPageCol + i, titles[i]);
    const int last = kFirstPageCol + int(titles.size()) - 1;
    showColumns(sites, pages, last);
    const int h3 = kFirstPageCol + 5, h4 = kFirstPageCol + 6;
    // Both income supplements are switched off for all rows first and then back on where a site
    // has them, so a rebuild with another check18 leaves no old box behind.
    if (sites.MaxRows() > 0)
        Set_CellStatic(sites, h3, 1, h4, sites.MaxRows());
    {
        HeldDb si06(QStringLiteral("SI_06.MDB"));
        for (int row = 1; row <= sites.MaxRows(); ++row) {
            if (!incomeSupplements(si06, SiteRowKey(sites, row), c.check18))
                continue;
            Set_CellCheck(sites, h3, row);
            Set_CellCheck(sites, h4, row);
        }
    }
    // Tokyo numbers are padded to two digits: row 3, fifth page is "03－05", otherwise "3－5". The
    // second part is the column's place, not a count of boxes, so a missing box does not shift the
    // pages after it.
    const auto f = [tokyo](int n) { return tokyo ? QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) : num(n); };
    for (int row = 1; row <= sites.MaxRows(); ++row)
        for (int col = kFirstPageCol; col <= last; ++col)
            if (IsTickBox(sites, col, row))
                setNumber(pages, col, row, f(row) + kDash + f(col - kFirstPageCol + 1));
}

// ---- The H21 lists.

int ceilDiv(int a, int b) {
    // Pages needed for a entries at b per page: 13 entries at 13 need 1 page, 14 need 2, and 0
    // need none.
    return (a + b - 1) / b;
}

// One count runs through all sites; p is the next free page and moves on by all the pages a form
// takes, though only its first is shown. With a new style, 14 children, both summaries printed and
// no layout 2, the first site gets 1, then 4 and 5, 6 for the factor summary and 8 for the
// breakdown, and the next site starts at 13.
void buildH21Serial(GridModel &sites, GridModel &pages, const PageListSettings &s, const PageListChoice &c) {
    const QStringList &titles = PageTitlesH21();
    for (int i = 0; i < 5; ++i)
        setTitle(sites, pages, kFirstPageCol + i, titles[i]);
    showColumns(sites, pages, kFirstPageCol + 4);
    const bool oldStyle = s.style == kStyleOldParentChild || s.style == kStyleFromSecond;
    // The two old styles number no first form per site; they start behind the summary pages, so 3
    // of those make the first number 4.
    int p = oldStyle ? 1 + c.summaryPages : 1;
    {
        HeldDb si04(QStringLiteral("SI_04.MDB"));
        for (int row = 1; row <= sites.MaxRows(); ++row) {
            const int k = childCount(si04, SiteRowKey(sites, row));
            if (!oldStyle) {
                setNumber(pages, kFirstPageCol, row, num(p));
                p += 1;
                if (k > 0 && s.printChildSummary)
                    p += ceilDiv(k, 13);
            }
            setNumber(pages, kFirstPageCol + 1, row, num(p));
            setNumber(pages, kFirstPageCol + 2, row, num(p + 1));
            p += 2;
            if (k > 0 && s.printFactorSummary) {
                setNumber(pages, kFirstPageCol + 3, row, num(p));
                // Layout 2 gives each child a page of its own; otherwise eight children share one.
                // The breakdown below works the same way with three.
                p += s.factorSummaryLayout == 2 ? k : ceilDiv(k, 8);
            }
            if (k > 0) {
                setNumber(pages, kFirstPageCol + 4, row, num(p));
                p += s.factorBreakdownLayout == 2 ? k : ceilDiv(k, 3);
            }
        }
    }
    // Running numbers start at 1, so a value of 0, which an empty text also gives, marks a page
    // that does not exist.
    for (int row = 1; row <= sites.MaxRows(); ++row)
        for (int col = kFirstPageCol; col <= kLastPageCol; ++col)
            if (Val(pages.GetText(col, row)) == 0)
                Set_CellStatic(sites, col, row, 0, 0);
}

void buildH21Four(GridModel &sites, GridModel &pages, const PageListSettings &s, bool fixed) {
    const QStringList &titles = PageTitlesH21();
    // The factor summary and breakdown are left out, so the record page moves up to the fourth
    // column.
    const QString four[] = {titles[0], titles[1], titles[2], titles[5]};
    for (int i = 0; i < 4; ++i)
        setTitle(sites, pages, kFirstPageCol + i, four[i]);
    showColumns(sites, pages, kFirstPageCol + 3);
    const bool keepLoaded = fixed && s.printStyle == 4;
    // 横浜市様式: the first page keeps the saved numbers (the loader reports when nothing has been saved, and the
    // column then keeps its text).
    if (keepLoaded)
        LoadPageNumbers(pages);
    for (int row = 1; row <= sites.MaxRows(); ++row) {
        // Fixed numbering gives each site 1 to 4. Running numbering gives each row four numbers,
        // so row 3 has base 8 and gets 9 to 12.
        const int base = fixed ? 0 : 4 * (row - 1);
        if (!keepLoaded)
            setNumber(pages, kFirstPageCol, row, num(base + 1), fixed ? kRedNumber : kBlackNumber);
        else
            pages.SetForeColor(GridBlock(kFirstPageCol, row), kBlackNumber);
        // These three columns are also written after a load, so only the first page keeps a saved
        // number.
        for (int i = 1; i < 4; ++i)
            setNumber(pages, kFirstPageCol + i, row, num(base + i + 1));
    }
}

} // namespace

// The order must match the Page2027 ordinals, which index this list and give the column offsets.
const QStringList &PageTitles2027() {
    static const QStringList t{
        QStringLiteral("様式１(表紙)"), QStringLiteral("様式２(１)"),   QStringLiteral("様式３(２)"),
        QStringLiteral("様式４(標宅)"), QStringLiteral("補足１(公基)"), QStringLiteral("補足２(取引)"),
        QStringLiteral("補足３(直１)"), QStringLiteral("補足４(直２)"), QStringLiteral("要因別内訳")};
    return t;
}

const QStringList &PageTitlesH21() {
    static const QStringList t{QStringLiteral("H21様式１"),     QStringLiteral("H21様式２"),
                               QStringLiteral("H21様式３"),     QStringLiteral("H21要因別総括"),
                               QStringLiteral("H21要因別内訳"), QStringLiteral("H21標準宅地調書")};
    return t;
}

// buildTokyo finds the two income supplements by their places, the sixth and seventh, so a title
// added or moved before them means changing the offsets there too.
const QStringList &PageTitlesTokyo() {
    static const QStringList t{QStringLiteral("様式１(表紙)"), QStringLiteral("様式２(１)"),
                               QStringLiteral("様式３(２)"),   QStringLiteral("様式４(標宅)"),
                               QStringLiteral("補足２(取引)"), QStringLiteral("補足３(直１)"),
                               QStringLiteral("補足４(直２)")};
    return t;
}

// Takes the few settings the builders need out of the global record; the builders themselves use
// only this copy.
PageListSettings PageListSettings::FromSettings() {
    const SettingsRecord &r = gtSettings();
    PageListSettings s;
    s.style = r.SummaryStyleNo;
    s.pageNumberStyle = r.PageNumbering;
    s.printStyle = r.PrintStyleNo;
    s.groupEvaluation = r.GroupEvaluation != 0;
    s.printChildSummary = r.PrintChildSummary != 0;
    s.printFactorSummary = r.OldPrintSummary != 0;
    s.factorSummaryLayout = r.OldSummaryLayout;
    s.factorBreakdownLayout = r.OldBreakdownLayout;
    return s;
}

PageListFrame Set_Page(GridModel &sites, GridModel &pages, const PageListSettings &s, const PageListChoice &c) {
    // Both grids are reset first because the builders title only their own columns, and item 8 of
    // the 2027 list may have widened one.
    for (GridModel *g : {&sites, &pages}) {
        for (int col = kFirstPageCol; col <= kLastPageCol; ++col) {
            g->SetColWidth(col, 6);
            g->SetText(col, 0, QString());
        }
    }
    PageListFrame frame;
    frame.frameVisible = s.style == kStyleTokyo || s.style == kStyle2027 || s.style == kStyleFarm;
    // The Tokyo style fixes the numbering, so the frame is returned with its combo disabled and
    // item 3 preset; the caller's item is not used.
    if (s.style == kStyleTokyo) {
        frame.comboEnabled = false;
        frame.item = 3;
        buildTokyo(sites, pages, true, c);
    } else if (s.style == kStyle2027 || s.style == kStyleFarm) {
        build2027(sites, pages, s, c);
    } else if (s.pageNumberStyle == 1) {
        buildH21Four(sites, pages, s, true);
    } else if (s.pageNumberStyle == 2) {
        // Same list as the Tokyo style but without the zero padding, and the returned frame keeps
        // its defaults apart from its visibility.
        buildTokyo(sites, pages, false, c);
    } else if (s.pageNumberStyle == 3) {
        buildH21Four(sites, pages, s, false);
    } else {
        buildH21Serial(sites, pages, s, c);
    }
    return frame;
}

} // namespace doza
