/*
 * Turns a stored factor-item set into printable pages and runs the print job that puts them on
 * paper. ReadSet copies the set's header and rows into memory, and FactorSetPages then lays them
 * out without touching the database again: kinds 1 and 2 as texts at computed positions, kinds 3
 * and 4 as lines of named list fields. RunFactorPrintJob opens the database for each ticked row
 * and hands the finished pages to its callback. OutputFactorPage is the separate step that draws
 * one page on its report form, so layout does not depend on a printer.
 */
#include "appraisal/tables/FactorItemPrint.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "appraisal/tables/FactorItemSetStore.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "factors/FactorItemSet.h"
#include "grid/GridModel.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "reports/output/PrintJob.h"

namespace doza {

namespace {

constexpr double kBox = 10000;
constexpr double kHeaderY = 2200;

// Kinds 3 and 4 write their items into list fields; what each line shows, by field of サブテーブル1.
struct ListColumn {
    const char *field;  // list field of the form (kind 3 adds the half, "1" or "2")
    const char *source; // field of サブテーブル1
};
constexpr ListColumn kKind3Columns[] = {{"項目", "項目名"}, {"比準項目", "比準項目"}, {"比準方法", "比準方法"}};
constexpr ListColumn kKind4Columns[] = {{"項目", "項目名"},       {"比準項目", "比準項目"}, {"比準方法", "比準方法"},
                                        {"標宅項目", "標宅項目"}, {"取引項目", "取引項目"}, {"間接項目", "間接項目"},
                                        {"造成項目", "造成項目"}, {"公基項目", "公基項目"}};
constexpr int kKind3LinesPerHalf = 40;
constexpr int kKind4LinesPerPage = 42;
// Rows skipped by the kind 3 layout even when they are stored; they take no line, so the items
// after them move up.
constexpr int kGroupHeadings[] = {19, 36, 55, 73};

PrintTextBox Left(double x, double y, const QString &text, double font = 300) {
    return {x, y, kBox, 1, text, font, font};
}

struct StoredSet {
    // Doubles as the "set exists" flag: a kind without a style name stores an empty text here,
    // which still differs from no value.
    std::optional<QString> styleName;               // set when the 主テーブル row exists
    std::map<int, std::map<QString, QString>> rows; // 行番号 → field → text
    // A missing row or field reads as empty text, so the layouts can ask for any cell without
    // checking first.
    QString Value(int row, const char *field) const {
        const auto r = rows.find(row);
        if (r == rows.end())
            return {};
        const auto v = r->second.find(U(field));
        return v == r->second.end() ? QString() : v->second;
    }
};

StoredSet ReadSet(Database &db, int kind, const QString &youtoKuiki, const QString &shoshikiName) {
    StoredSet set;
    const QVariantList key = {youtoKuiki, shoshikiName};
    Recordset header =
        db.OpenRecordset(U("SELECT * FROM 主テーブル WHERE 用途区域 = ? AND 書式名 = ?"), RecordsetType::Snapshot, key);
    if (header.IsEOF())
        return set;
    set.styleName = YouinKindOf(kind).hasStyleName ? Nz_Str(header.Value(U("様式種類"))) : QString();
    Recordset rs = db.OpenRecordset(U("SELECT * FROM サブテーブル1 WHERE 用途区域 = ? AND 書式名 = ? ORDER BY 行番号"),
                                    RecordsetType::Snapshot, key);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        // Row numbers are stored as numbers that may have a fraction. One such as 2.5 is dropped,
        // because the cast to int would let it overwrite row 2.
        const double no = Nz_Num(rs.Value(U("行番号")));
        if (no != std::floor(no))
            continue;
        // Rows with the same number share one entry, so the later record's fields replace the
        // earlier ones.
        std::map<QString, QString> &fields = set.rows[int(no)];
        for (int i = 0; i < rs.FieldCount(); ++i)
            fields[rs.Field(i).name] = Nz_Str(rs.Value(i));
    }
    return set;
}

void AddHeader(FactorPrintPage &page, const QString &youtoKuiki, const QString &shoshikiName, double font) {
    page.texts.push_back(Left(3800, kHeaderY, youtoKuiki, font));
    page.texts.push_back(Left(9500, kHeaderY, shoshikiName, font));
}

// Kinds 1 and 2: rows 1 to the count of row 0, each at its own place.
void AddFactorRows(FactorPrintPage &page, int kind, const StoredSet &set) {
    // Row 0 holds the item count as text, as WriteYouinSet stores it. Without that row the count
    // is 0 and the page keeps only its header.
    const int count = int(Val(set.Value(0, "要因項目")));
    const char *fields[] = {"要因項目", "標宅項目", "比準方法"};
    for (int i = 1; i <= count; ++i) {
        if (!set.rows.count(i))
            continue;
        // Kind 1 continues down a second column after row 26, kind 2 down the page.
        const bool second = kind == 1 && i > 26;
        // The position comes from the row number, so a missing row leaves its place blank. For
        // kind 1, row 26 lies at y = 2900 + 600 * 26 = 18500 in the left column, and row 27 starts
        // the right one at x = 15400, y = 3500. For kind 2, row 27 simply goes on at y = 19100.
        const double y = 2900 + 600 * (second ? i - 26 : i), x0 = second ? 15400 : 2100;
        const double offsets[] = {0, 5600, 11100};
        for (int c = 0; c < 3; ++c)
            page.texts.push_back(Left(x0 + offsets[c], y, set.Value(i, fields[c])));
    }
}

// Pads the list with empty lines up to the wanted one. Empty values are written too, which keeps
// the columns of one item on the same line number.
void PutLine(FactorPrintPage &page, const QString &field, int line, const QString &text) {
    QStringList &lines = page.lists[field];
    while (lines.size() <= line)
        lines << QString();
    lines[line] = text;
}

} // namespace

// Compares the whole name, so only the four exact form names match.
int FactorKindOfForm(const QString &formName) {
    for (int kind = 1; kind <= 4; ++kind)
        if (formName == U("SI_YOU_") + QString::number(kind))
            return kind;
    return 0;
}

// The form number is not the kind: kinds 3 and 4 print on forms 5 and 6. The range is tested
// before the array is indexed with kind - 1.
QString FactorPrintForm(int kind) {
    static const char *forms[] = {"SI_YOU_1.crf", "SI_YOU_2.crf", "SI_YOU_5.crf", "SI_YOU_6.crf"};
    return kind >= 1 && kind <= 4 ? U(forms[kind - 1]) : QString();
}

std::vector<FactorPrintPage> FactorSetPages(Database &db, int kind, const QString &youtoKuiki,
                                            const QString &shoshikiName) {
    // One empty key part is still looked up; only a key with both parts empty ends here.
    if (kind < 1 || kind > 4 || (youtoKuiki.isEmpty() && shoshikiName.isEmpty()))
        return {};
    const StoredSet set = ReadSet(db, kind, youtoKuiki, shoshikiName);
    FactorPrintPage page;
    page.form = FactorPrintForm(kind);
    if (!set.styleName)
        return kind <= 2 ? std::vector<FactorPrintPage>{page} : std::vector<FactorPrintPage>{};

    if (kind <= 2) {
        AddHeader(page, youtoKuiki, shoshikiName, 300);
        if (kind == 1)
            page.texts.push_back(Left(16700, kHeaderY, *set.styleName));
        AddFactorRows(page, kind, set);
        return {page};
    }
    if (kind == 3) {
        AddHeader(page, youtoKuiki, shoshikiName, 310);
        int line = 0;
        for (int row = 4; row <= 83; ++row) {
            if (std::find(std::begin(kGroupHeadings), std::end(kGroupHeadings), row) != std::end(kGroupHeadings) ||
                !set.rows.count(row))
                continue;
            const QString half = line < kKind3LinesPerHalf ? U("1") : U("2");
            const int at = line < kKind3LinesPerHalf ? line : line - kKind3LinesPerHalf;
            for (const ListColumn &c : kKind3Columns)
                PutLine(page, U(c.field) + half, at, set.Value(row, c.source));
            // Only printed rows advance the line, so gaps in the row numbers close up, unlike in
            // the layouts of kinds 1 and 2.
            ++line;
        }
        return {page};
    }
    std::vector<FactorPrintPage> pages;
    AddHeader(page, youtoKuiki, shoshikiName, 300);
    int line = 0;
    // With all of rows 3 to 83 stored there are 81 lines: rows 3 to 44 fill the first page and the
    // other 39 go on the second.
    for (int row = 3; row <= 83; ++row) {
        if (!set.rows.count(row))
            continue;
        for (const ListColumn &c : kKind4Columns)
            PutLine(page, U(c.field), line, set.Value(row, c.source));
        if (++line == kKind4LinesPerPage) {
            // The page is full: it goes out and the next one starts with the header again.
            pages.push_back(std::move(page));
            // The moved-from page must be replaced before reuse, since its texts and lists are in
            // no defined state; form and header are then set anew.
            page = FactorPrintPage{};
            page.form = FactorPrintForm(kind);
            AddHeader(page, youtoKuiki, shoshikiName, 300);
            line = 0;
        }
    }
    pages.push_back(std::move(page));
    return pages;
}

bool OutputFactorPage(const FactorPrintPage &page, int mode) {
    std::unique_ptr<ReportPage> sheet = OpenTablePrintPage(page.form, mode, U("SI_YOU_P01"));
    if (!sheet)
        return false;
    // Texts and list lines must be in place before CloseReportPage. A list field that the form
    // does not have is passed over.
    DrawPrintTexts(*sheet, page.texts);
    // The list fields take their lines in column 0, as Out_SetListText writes them.
    for (const auto &[field, lines] : page.lists)
        if (ReportObject *list = sheet->object(field))
            for (int i = 0; i < lines.size(); ++i)
                list->setListText(0, i, lines[i]);
    CloseReportPage(sheet, mode);
    return true;
}

int RunFactorPrintJob(GridModel &list, int kind, bool print, const std::function<void(const FactorPrintPage &)> &page,
                      const PrintProgress &progress, const std::function<void()> &begin, int mode) {
    // The path is fixed once for the whole job. A kind outside 1 to 4 gives an empty path, and the
    // callback then returns for each row without printing.
    const QString path = kind >= 1 && kind <= 4 ? YouinDbPath(YouinKindOf(kind)) : QString();
    return RunTickedRowsJob(
        list,
        [&](int row, const PrintStatus &status) {
            const QString youtoKuiki = list.GetText(2, row), shoshikiName = list.GetText(3, row);
            if (path.isEmpty() || !FileExists(path))
                return;
            // The status is shown before the print test, so a run with print off still reports its
            // rows; a row whose database file is absent shows none.
            status(U("ただ今、「") + youtoKuiki + U("－") + shoshikiName + U("」印刷中・・・"));
            if (!print)
                return;
            WithOpenDatabase(path, [&](Database &db) {
                for (const FactorPrintPage &p : FactorSetPages(db, kind, youtoKuiki, shoshikiName))
                    page(p);
            });
        },
        progress, begin, mode);
}

} // namespace doza
