/*
 * Fills list pages with one lot per row, from the child lots stored in "SI_04.MDB" or from the
 * rows of the print dialog's grid. WithListSources opens the register and "SI_00.MDB" around the
 * drawing, and FillRow seeks a lot in both and writes its numbered fields. The child page reads
 * its keys before any drawing starts, so a failed query leaves no half-filled page. A table that
 * fails while rows are read is dropped for the rest of the page, and the other one goes on filling
 * its own fields.
 */
#include "reports/pages/H21Summary.h"

#include "common/DbOpener.h"
#include "common/PrintFormat.h"
#include "common/RecordHelpers.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/text/TextLiterals.h"
#include "reports/PrintTexts.h"
#include "reports/SiteTexts.h"
#include "reports/appraisal/SummaryList.h"
#include "reports/appraisal/SummaryPrintOptions.h"
#include "reports/output/PageDrawing.h"
#include "reports/pages/H21Frame.h"
#include "reports/pages/PageFrame.h"
#include "storage/RegisterDb.h"

#include <optional>
#include <vector>

namespace doza {

namespace {

// The register and the price summary the rows of a list page are read from; a missing file leaves its fields
// of every row empty, and so does one that opens but cannot be read, after it is told with its path.
struct ListSources {
    // Both pointers are borrowed from recordsets that live inside WithListSources, so they must
    // not be kept after its callback returns.
    Recordset *reg = nullptr;
    Recordset *prices = nullptr;
    QString regPath, pricePath;
};

// Runs `read` on the table while it is readable; the first failure is told and the table is read no more.
template <class Read> void ReadOrTell(Recordset *&table, const QString &path, Read &&read) {
    // The pointer comes in by reference, so clearing it on a failure also reaches the later rows
    // of the page. Without that, a page of 13 rows could show the same message 13 times.
    if (!table)
        return;
    try {
        read(*table);
    } catch (const DbError &e) {
        DB_ReportReadError(e, path);
        table = nullptr;
    }
}

// Opens the register of `cityNo` and "SI_00.MDB" around `use`; false when "SI_00.MDB" is missing.
template <class Use> bool WithListSources(double cityNo, Use &&use) {
    ListSources src;
    src.regPath = RegisterDbPath(cityNo);
    src.pricePath = LotFilePath(U(u"SI_00.MDB"));
    // Tested before anything is opened: without the price file the callback does not run and no
    // page is drawn, whereas a missing register only leaves its fields empty.
    if (!FileExists(src.pricePath))
        return false;
    // A main table that cannot be opened is told here and becomes a null pointer in the sources,
    // so the page is still drawn without its values.
    const auto mainTable = [](Database &db, const QString &path) -> std::optional<Recordset> {
        try {
            return db.OpenRecordset(U(u"主テーブル"), RecordsetType::Table);
        } catch (const DbError &e) {
            DB_ReportReadError(e, path);
            return std::nullopt;
        }
    };
    // Set just before the callback runs, so the result says whether the sources were handed over,
    // not whether a page came out.
    bool used = false;
    const auto withPrices = [&] {
        WithOpenDatabase(src.pricePath, [&](Database &db) {
            std::optional<Recordset> prices = mainTable(db, src.pricePath);
            src.prices = prices ? &*prices : nullptr;
            used = true;
            use(src);
            src.prices = nullptr;
        });
    };
    // The price file is opened inside the register's callback because the rows need both tables
    // open at the same time. Each pointer is cleared before the recordset it points to goes out of
    // scope.
    const bool haveRegister = WithOpenDatabase(src.regPath, [&](Database &db) {
        std::optional<Recordset> reg = mainTable(db, src.regPath);
        src.reg = reg ? &*reg : nullptr;
        withPrices();
        src.reg = nullptr;
    });
    // With no register opened, the same inner step runs directly and the register pointer is still
    // null.
    if (!haveRegister)
        withPrices();
    return used;
}

// An empty value counts as 0 and prints as blank; 1234567 prints as "1,234,567".
QString Money(const QVariant &value) {
    return FormatPrintNum(Nz_Num(value), QStringLiteral("###,###,###,###"));
}

// Row n of a list page for the lot `key`.
void FillRow(const H21Page &p, int n, const LotKey &key, ListSources &src, bool withCity) {
    // The row number is the suffix of the form's field names: row 3 fills "所在地番3" and "標準価格3".
    const QString s = QString::number(n);
    ReadOrTell(src.reg, src.regPath, [&](Recordset &r) {
        if (!SeekLot(r, key))
            return;
        // Stays unset unless the setting is 1, which keeps "no abbreviation wanted" apart from an
        // abbreviation that is empty.
        std::optional<QString> abbreviation;
        if (gtSettings().LotNumberAbbrev == 1)
            abbreviation = Nz_Str(r.Value(U(u"略称")));
        {
            // The scope is built from the current page kind and the print mode, and the braces end
            // it before the location and address are written.
            LotNumberScope scope(giPageKind(), p.mode);
            PutLotNumberFields(p.page, Nz_Str(r.Value(U(u"標準宅地番号"))), Nz_Num(r.Value(U(u"標準宅地番号１"))),
                               Nz_Num(r.Value(U(u"標準宅地番号２"))), n, abbreviation);
        }
        p.set(U(u"所在地番") + s,
              CityLocationText(withCity ? 1 : 0, Nz_Num(r.Value(U(u"市区町村№"))), Nz_Str(r.Value(U(u"所在地番")))));
        p.set(U(u"住居表示") + s, Nz_Str(r.Value(U(u"住居表示"))));
    });
    ReadOrTell(src.prices, src.pricePath, [&](Recordset &r) {
        if (!SeekLot(r, key))
            return;
        p.set(U(u"標準価格") + s, Money(r.Value(U(u"標準価格"))));
        p.set(U(u"鑑定総額") + s, Money(r.Value(U(u"総額"))));
        p.set(U(u"鑑定価格") + s, Money(r.Value(U(u"鑑定価格"))));
    });
}

// The five placeholders are filled by position from ParentValues, so the order of the columns here
// and of the values there must change together.
const char16_t *const kChildQuery =
    u"SELECT 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２ FROM 主テーブル WHERE 親 = 0 "
    u"AND 親市区町村№ = ? AND 親市区町村 = ? AND 親標準宅地番号 = ? AND 親標準宅地番号１ = ? AND 親標準宅地番号２ = ?";

// The municipality comes from the open work file, not from the key that is passed in.
QVariantList ParentValues(const LotKey &parent) {
    return {titleInfo().gdShikuNo, titleInfo().gszCityName, parent.lotNo, parent.lotNo1, parent.lotNo2};
}

} // namespace

int H21_ChildLotCount(const LotKey &parent) {
    int count = 0;
    const QString tree = LotFilePath(U(u"SI_04.MDB"));
    try {
        WithOpenDatabase(tree, [&](Database &db) {
            Recordset rs = db.OpenRecordset(U(kChildQuery), RecordsetType::Snapshot, ParentValues(parent));
            for (; !rs.IsEOF(); rs.MoveNext())
                ++count;
            rs.Close();
        });
    } catch (const DbError &e) {
        DB_ReportReadError(e, tree); // the children counted so far are listed
    }
    return count;
}

bool H21_ChildSummaryPage(const PageDrawCall &call, int k) {
    // Page 2 starts at position 14 and ends at 26.
    const int first = (k - 1) * kH21ListRows + 1;
    std::vector<LotKey> children;
    const QString tree = LotFilePath(U(u"SI_04.MDB"));
    try {
        WithOpenDatabase(tree, [&](Database &db) {
            QVariantList values = ParentValues(call.key);
            // These two values follow the five parent values because the BETWEEN clause is
            // appended to the end of the query.
            values << first << first + kH21ListRows - 1;
            Recordset rs = db.OpenRecordset(U(kChildQuery) + U(u" AND 位置 BETWEEN ? AND ? ORDER BY 位置"),
                                            RecordsetType::Snapshot, values);
            // A child takes its municipality from the parent's key; just the three lot number
            // parts are read from the row.
            for (; !rs.IsEOF(); rs.MoveNext())
                children.push_back({call.key.shikuNo, call.key.shiku, Nz_Str(rs.Value(U(u"標準宅地番号"))),
                                    Nz_Num(rs.Value(U(u"標準宅地番号１"))), Nz_Num(rs.Value(U(u"標準宅地番号２")))});
            rs.Close();
        });
    } catch (const DbError &e) {
        DB_ReportReadError(e, tree);
        return false;
    }
    // Set before the test for an empty page, so the page kind changes even when nothing is drawn.
    giPageKind() = kH21SummaryNext;
    if (children.empty())
        return false;
    // Duplex is turned off on a copy, so the caller's settings stay as they were.
    PageDrawCall c = call;
    c.duplex = 0;
    bool drawn = false;
    WithListSources(call.key.shikuNo, [&](ListSources &src) {
        drawn = H21_DrawPage(c, kH21SummaryNext, U(u"F-1-2.crf"), [&](H21Page &p) {
            for (size_t i = 0; i < children.size(); ++i)
                FillRow(p, int(i) + 1, children[i], src, p.check(1) == 1);
        });
    });
    return drawn;
}

bool H21_Summary(const GridModel &printList, const SummaryPrintOptions &o, int k, const SummaryPrintHooks &h) {
    PageDrawCall call;
    call.mode = o.mode;
    call.duplex = o.duplex ? 1 : 0;
    call.pageNo = QString::number(k); // the summary run always numbers its pages
    const bool firstOfStyle1 = o.style == kH21SumOldParent && k == 1;
    // An inclusive range of grid rows; when its last row lies before its first, the loop below
    // writes nothing.
    const SummaryRowRange rows = SummaryPageRows(o.style, false, k, printList.MaxRows());
    bool drawn = false;
    // One register serves the whole page, that of the work file's municipality, so the grid's lots
    // are all looked up there.
    WithListSources(titleInfo().gdShikuNo, [&](ListSources &src) {
        const int kind = k == 1 ? kH21SummaryFirst : kH21SummaryNext;
        drawn = H21_DrawPage(call, kind, k == 1 ? U(u"F-1-3.crf") : U(u"F-1-2.crf"), [&](H21Page &p) {
            if (o.hidePageNumber)
                p.show(U(u"頁"), false);
            if (k == 1 && o.summaryTitle)
                p.set(U(u"Label2"), U(u"総括表"));
            // The hooks and the text box take the page by reference, so they are skipped when the
            // output has no page.
            if (firstOfStyle1 && p.page) {
                if (h.issuerBlock)
                    h.issuerBlock(*p.page, p.mode);
                if (h.conditionsBlock)
                    h.conditionsBlock(*p.page, p.mode);
            }
            for (int r = rows.first; r <= rows.last; ++r) {
                const int n = r - rows.first + 1;
                if (o.parentMark && printList.GetText(kSokParent, r) == QLatin1String("1") && p.page) {
                    // The first page of style 1 starts its list lower and spaces it tighter to
                    // leave room for the blocks above. Row 3 lands at 16300 there and at 6100 on
                    // the other pages.
                    const int y = firstOfStyle1 ? 14300 + 1000 * (n - 1) : 3700 + 1200 * (n - 1);
                    DrawTextBox(*p.page, 1400, y, 1000, 0, 1, U(u"主"));
                }
                FillRow(p, n, SummaryRowKey(printList, r), src, o.cityInLocation);
            }
        });
    });
    return drawn;
}

} // namespace doza
