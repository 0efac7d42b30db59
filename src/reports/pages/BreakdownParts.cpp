/*
 * Reads the settings and lot databases for the factor breakdown pages and writes the parts those
 * pages print alike. OpenSources comes first: it fills Sources with the databases, the use
 * district and the children that the later calls work from. PutChildPages then runs the page loop,
 * calling back for the parent's column and for each child. Fields carries the current target, a
 * print page or a worksheet, so the same writers serve both; OpenPage sets that target and
 * ClosePage clears it.
 */
#include "reports/pages/BreakdownParts.h"

#include "common/AddressText.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/PrintFormat.h"
#include "common/RecordHelpers.h"
#include "common/SettingsRecord.h"
#include "common/TextBytes.h"
#include "common/TitleInfo.h"
#include "lots/IndividualityTotal.h"
#include "platform/db/DbError.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "reports/PrintTexts.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/PrintJob.h"
#include "reports/pages/PageFrame.h"
#include "reports/pages/PageOpening.h"
#include "storage/RegisterDb.h"

#include <QFileInfo>

namespace doza {

namespace breakdown {

Options ReadOptions() {
    const SettingsRecord &s = gtSettings();
    Options o;
    o.detail = s.OldPrintDetail == 1;
    o.individualityOnly = s.OldPrintIndividualityOnly == 1;
    o.minusMark = s.OldPrintMinusTriangle == 1 ? 1 : 0;
    o.plusMark = s.OldPrintPlusSign == 1 ? 1 : 0;
    o.oneDecimal = s.OldPrintOneDecimal == 1 ? 1 : 0;
    o.abbrev = s.LotNumberAbbrev == 1;
    o.onePerPage = s.OldBreakdownLayout == 2;
    o.noSlash = s.OldBreakdownNoSlash == 1;
    o.labelFont = s.MinchoFont == 1 ? U("ＭＳ 明朝") : U("ＭＳ ゴシック");
    // Columns of the rule grid: 3 環境条件, 4 行政条件, 5 地域格差; rows: combination, digits, method.
    o.areaCombine = s.FactorRules(5, 1);
    o.envCombine = s.FactorRules(3, 1);
    o.adminCombine = s.FactorRules(4, 1);
    // Digits and method are kept for 環境条件 alone, because CombinedRate rounds its products by these
    // two whichever rates it is given.
    o.envDigits = s.FactorRules(3, 2);
    o.envMethod = s.FactorRules(3, 3);
    return o;
}

// Pass a fresh src: children are appended to the list, and youto is left as it was when the
// register has no row for the parent.
bool OpenSources(const LotKey &parent, Sources &src) {
    // The municipality may be given by number or by name, and one of the three lot number parts is
    // enough; with either half empty there is no lot to look up.
    if ((parent.shikuNo == 0 && parent.shiku.isEmpty()) ||
        (parent.lotNo.isEmpty() && parent.lotNo1 == 0 && parent.lotNo2 == 0))
        return false;
    if (!FileExists(LotFilePath(U("SI_04.MDB")))) {
        MsgBox(titleInfo().gszCityName + U("の親子設定がありません！"), vbExclamation | vbOKOnly);
        return false;
    }
    Database tree = ReportDb(U("SI_04.MDB"));
    if (!tree.IsOpen())
        return false; // the opener has told why
    const QString registerFile = RegisterDbFileName(long(parent.shikuNo));
    if (!FileExists(LotFilePath(registerFile)))
        return false;
    src.reg = ReportDb(registerFile);
    if (!src.reg.IsOpen())
        return false;
    // Whether these two opened is not tested here, so a user of them asks IsOpen first, as
    // PutPricesAndParcel does.
    src.si00 = ReportDb(U("SI_00.MDB"));
    src.si12 = ReportDb(U("SI_12.MDB"));

    // A register or tree that opens but cannot be read is told with its path, and there is no page.
    const auto told = [](const QString &fileName, auto &&read) {
        try {
            read();
            return true;
        } catch (const DbError &e) {
            DB_ReportReadError(e, LotFilePath(fileName));
            return false;
        }
    };
    if (!told(registerFile, [&] {
            Recordset reg = src.reg.OpenRecordset(U("主テーブル"));
            if (SeekLot(reg, parent))
                src.youto = Nz_Str(reg.Value(U("用途区分")));
        }))
        return false;
    return told(U("SI_04.MDB"), [&] {
        // The five question marks are filled by position from parent.Values(), so the order of the
        // conditions has to match the order of the key's values. The sort by 位置 decides which
        // child gets which column and page.
        Recordset rows = tree.OpenRecordset(
            U("SELECT 位置, 市区町村№, 市区町村, 標準宅地番号, 標準宅地番号１, 標準宅地番号２ FROM 主テーブル "
              "WHERE 親 = 0 AND 親市区町村№ = ? AND 親市区町村 = ? AND 親標準宅地番号 = ? AND 親標準宅地番号１ = ? "
              "AND 親標準宅地番号２ = ? ORDER BY 位置"),
            RecordsetType::Snapshot, parent.Values());
        for (; !rows.IsEOF(); rows.MoveNext())
            src.children.push_back({LotKeyOfRow(rows), Nz_Num(rows.Value(U("位置")))});
    }) && !src.children.empty();
}

// Row 0 is sought first because its 要因項目 holds the item count, where the later rows hold a name.
// Without that row the count stays 0 and the vectors stay empty; has() and registerItem() check
// the range before they index.
FactorItems ReadFactorItems(const char *fileName, const QString &youto) {
    FactorItems items;
    const QString format = gtSettings().AdoptedTableName;
    WithOpenDatabase(ItemSetPath(fileName), [&](Database &db) {
        Recordset rs = db.OpenRecordset(U("サブテーブル1"));
        rs.SetIndex(U("IDX1"));
        rs.Seek(U("="), youto, format, 0.0);
        if (rs.NoMatch())
            return;
        items.count = std::max(0, int(Nz_Num(rs.Value(U("要因項目")))));
        // One entry more than the count, so that item j sits at index j: a count of 3 gives
        // indexes 0 to 3, with 0 unused. A missing item row leaves its entry not found and its
        // name empty.
        items.found.assign(size_t(items.count) + 1, false);
        items.names.assign(size_t(items.count) + 1, QString());
        items.registerItems.assign(size_t(items.count) + 1, QString());
        for (int j = 1; j <= items.count; ++j) {
            rs.Seek(U("="), youto, format, double(j));
            if (rs.NoMatch())
                continue;
            items.found[size_t(j)] = true;
            items.names[size_t(j)] = Nz_Str(rs.Value(U("要因項目")));
            items.registerItems[size_t(j)] = Nz_Str(rs.Value(U("標宅項目")));
        }
    });
    return items;
}

// The index is the grid row itself, so entries 0 to 9 are never filled. A row missing for the lot
// keeps found false and rate 0.
RateRows ReadRateRows(Database &rates, const LotKey &key) {
    RateRows rows{};
    Recordset rs = rates.OpenRecordset(U("サブテーブル１"));
    for (int r = 10; r <= 43; ++r) {
        if (!SeekLot(rs, key, {double(r)}))
            continue;
        rows[size_t(r)] = {true, Nz_Str(rs.Value(U("データ１"))), Nz_Num(rs.Value(U("データ２"))),
                           Nz_Num(rs.Value(U("格差率１")))};
    }
    return rows;
}

// Rates are differences from 100. For 3 and -2, "和" gives 1; another word, an empty one included,
// gives 1.03 × 0.98 = 1.0094, so 100.94 is rounded and 100 taken off. The sum is not rounded. A
// rate of 0 counts as the factor 1.
double CombinedRate(const QString &word, std::initializer_list<double> rates, const Options &o) {
    if (word == U("和")) {
        double sum = 0;
        for (double r : rates)
            sum += r;
        return sum;
    }
    double factor = 1;
    for (double r : rates)
        if (r != 0)
            factor *= (100 + r) / 100;
    return RoundRateByNames(factor * 100, o.envDigits, o.envMethod) - 100;
}

// A row that is missing, blank or "無" is passed over. With water and sewage present and gas "無"
// the text is "水道、下水".
QString FacilityText(const RateRows &rows) {
    QStringList names;
    const std::pair<int, const char *> order[] = {{25, "水道"}, {27, "ガス"}, {26, "下水"}};
    for (const auto &[r, name] : order) {
        const QString t = rows[size_t(r)].text.trimmed();
        if (rows[size_t(r)].found && !t.isEmpty() && t != U("無"))
            names << U(name);
    }
    return names.isEmpty() ? U("無し") : names.join(U("、"));
}

void Fields::text(const QString &name, const QString &value) const {
    Out_SetText(page, sheet, mode, name, value);
}

void Fields::prop(const QString &name, int property, const QVariant &value) const {
    Out_SetProp(page, sheet, mode, name, property, value);
}

void Fields::shade(const QString &name) const {
    prop(name, kPropBackColor, kShadeColour);
    prop(name, kPropFillPattern, kShadePattern);
}

// Sets f.sheet in workbook mode and f.page otherwise. f.mode is not touched: the field writers and
// ClosePage use what the caller put there, so it has to agree with call.mode.
bool OpenPage(const PageDrawCall &call, const QString &formFile, int n, std::unique_ptr<ReportPage> &page, Fields &f) {
    const QString formPath = ReportFormPath(formFile);
    if (!QFileInfo(formPath).isFile())
        return false;
    if (call.mode == kPrintWorkbook) {
        SheetRef &sheet = reportWorkbook().goXlsSheet;
        if (!H24_OwnPageSheet(H24_PageSheetName(U("要因別内訳"), n), formPath, sheet))
            return false;
        f.sheet = sheet;
        return true;
    }
    OpenPageArgs args = PageOpenArgs(call, formPath);
    args.offsetX = 500;
    args.offsetY = 500;
    page = OpenReportPage(nullptr, args);
    f.page = page.get();
    return page != nullptr;
}

// In workbook mode page is null and there is nothing to close. Both targets are cleared, so f no
// longer points to a page that is gone.
void ClosePage(std::unique_ptr<ReportPage> &page, Fields &f) {
    if (page)
        CloseReportPage(page, f.mode);
    f.page = nullptr;
    f.sheet = SheetRef{};
}

QString FormulaText(const Options &o) {
    return o.areaCombine == U("和") ? U("(イ)＋(ロ)＋(ハ)＋(ニ)") : U("(イ)×(ロ)×(ハ)×(ニ)");
}

QString OneDecimalText(double value, const Options &o) {
    return o.oneDecimal == 1 ? FormatPrintNum(value, U("0.0"), 1) : FormatPrintNum(value, U("#.#"));
}

QString PlainNumber(double value) {
    return QString::number(value, 'g', 15);
}

// With the abbreviation setting on, a lot missing from the register gets an empty heading; the lot
// number does not step in.
QString LotHeading(const Sources &src, const LotKey &key, const Options &o) {
    if (!o.abbrev)
        return LotNumberDisplay(key.lotNo, key.lotNo1, key.lotNo2);
    Database reg = src.reg;
    Recordset rs = reg.OpenRecordset(U("主テーブル"));
    return SeekLot(rs, key) ? Nz_Str(rs.Value(U("略称"))) : QString();
}

QString ItemSetPath(const char *fileName) {
    return ResolvePath(AddBackslash(workFile().gszWorkPath) + U(fileName));
}

void PutParcelLabels(const Fields &f, const QString &youto) {
    const FactorItems items = ReadFactorItems("SI_YOU_2.MDB", youto);
    for (int j = 1; j <= std::min(10, items.count); ++j) {
        if (!items.has(j))
            continue;
        const QString label = items.name(j);
        const QString name = U("画地条件") + QString::number(j);
        f.text(name, label);
        // 22 bytes are 11 full-width characters; a label of 12 takes 24 and is switched to the
        // Mincho face.
        if (AnsiByteLen(label) > 22) {
            f.prop(name, kPropZenFontName, U("ＭＳ 明朝"));
            f.prop(name, kPropHanFontName, U("ＭＳ 明朝"));
        }
    }
}

// Column 0 is the parent and 1 upwards are children; grey is put on child columns only. The prices
// and 個性率 need the lot's SI_00 row, while the parcel rows come from SI_12 and are written without
// it.
void PutPricesAndParcel(const Fields &f, const Sources &src, const LotKey &key, int column, const Options &o,
                        bool greyIndividuality) {
    const QString c = QString::number(column);
    const bool child = column > 0;
    bool priced = false;
    double standard = 0, appraised = 0, individuality = 0;
    if (src.si00.IsOpen()) {
        Database db = src.si00;
        Recordset rs = db.OpenRecordset(U("主テーブル"));
        if (SeekLot(rs, key)) {
            priced = true;
            standard = Nz_Num(rs.Value(U("標準価格")));
            appraised = Nz_Num(rs.Value(U("鑑定価格")));
            individuality = Nz_Num(rs.Value(U("個性率")));
        }
    }
    if (priced) {
        f.text(U("標準価格") + c, FormatPrintNum(standard, U("#,###")));
        if (child && standard != 0)
            f.shade(U("標準価格") + c);
    }
    if (src.si12.IsOpen()) {
        Database db = src.si12;
        Recordset rs = db.OpenRecordset(U("サブテーブル１"));
        // Item n is grid row n + 4, so 1 to 10 read rows 5 to 14. Column 2, item 3 reads row 7 and
        // writes 標準的画地2_3_1 for the text and 標準的画地2_3_2 for the number.
        for (int n = 1; n <= 10; ++n) {
            if (!SeekLot(rs, key, {double(n + 4)}))
                continue;
            const QString tail = c + U("_") + QString::number(n);
            f.text(U("標準的画地") + tail + U("_1"), Nz_Str(rs.Value(U("標準データ１"))));
            const double standardValue = Nz_Num(rs.Value(U("標準データ２")));
            if (standardValue != 0)
                f.text(U("標準的画地") + tail + U("_2"), PlainNumber(standardValue));
            f.text(U("対象標準宅地") + tail + U("_1"), Nz_Str(rs.Value(U("対象データ１"))));
            const double subjectValue = Nz_Num(rs.Value(U("対象データ２")));
            // Item 1 is printed as an area, the others as plain numbers; a 0 leaves the field
            // unwritten.
            if (subjectValue != 0)
                f.text(U("対象標準宅地") + tail + U("_2"), n == 1 ? AreaText(subjectValue) : PlainNumber(subjectValue));
            const double rate = Nz_Num(rs.Value(U("対象格差率１")));
            if (rate != 0 && (o.detail || o.individualityOnly))
                f.text(U("対象格差率") + tail, SignedNumText(rate, o.minusMark, o.plusMark, o.oneDecimal, false));
        }
    }
    if (priced && individuality != 0) {
        f.text(U("個性率") + c, OneDecimalText(individuality, o));
        if (child && greyIndividuality)
            f.prop(U("個性率") + c, kPropBackColor, kShadeColour);
    }
    if (priced) {
        f.text(U("鑑定評価額") + c, FormatPrintNum(appraised, U("#,###")));
        if (child && appraised != 0)
            f.shade(U("鑑定評価額") + c);
    }
}

// perPage must be at least 1, since it divides the child index. With 5 children and 2 a page,
// children 0 and 1 go on page 1, 2 and 3 on page 2, and 4 alone on page 3. startPage and putChild
// write through f, so they run between opening and closing.
void PutChildPages(const PageDrawCall &call, const QString &formFile, const SlashRule &slash, const Sources &src,
                   const Options &o, int perPage, Fields &f, const std::function<void(int pageNo)> &startPage,
                   const std::function<void(size_t k, int column)> &putChild) {
    std::unique_ptr<ReportPage> page;
    int pageIndex = 0;
    for (size_t k = 0; k < src.children.size(); ++k) {
        const int col = int(k % size_t(perPage)) + 1;
        if (col == 1) {
            if (!OpenPage(call, formFile, ++pageIndex, page, f))
                return;
            startPage(pageIndex);
        }
        putChild(k, col);
        // The second test closes a last page that is not full.
        if (col == perPage || k + 1 == src.children.size()) {
            // The slash has to be drawn while the page is still open; a worksheet has no f.page
            // and gets none.
            if (o.onePerPage && !o.noSlash && f.page)
                DrawLine(*f.page, slash.x1, slash.y1, slash.x2, slash.y2);
            ClosePage(page, f);
        }
    }
}

void PutLegend(const Fields &f) {
    f.shade(U("lbl注釈色"));
}

void SetDrawingFont(const Fields &f) {
    // Worksheet output has no page to set a font on.
    if (!f.page)
        return;
    QString face; // the report face
    SetPrintFont(*f.page, 280, 280, face);
}

} // namespace breakdown

} // namespace doza
