/*
 * Holds the constant layout table and the dialog's remembered choices, and turns those choices
 * into one print job per ticked municipality. A layout button's index leads to a layout code and
 * the code to a row of traits, so clients differ by data rather than by branches. The choices go
 * to and from the INI file by index, and blank era values are filled from the title record before
 * printing. The print loop then hands each municipality with both databases to the run object,
 * which draws the pages.
 */
#include "reports/pricelists/AppraisedPriceList.h"

#include <cmath>

#include "common/DbOpener.h"
#include "common/IgnoringErrors.h"
#include "common/IniFiles.h"
#include "grid/GridModel.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "reports/output/PrintJob.h"
#include "settings/ChoiceMasters.h"
#include "storage/MemoPriceDbs.h"
#include "storage/RegisterDb.h"

namespace doza {

namespace {

const QString kSection = QString::fromLatin1(kAppraisedPriceListForm);

// The number is a right edge and the lot a left edge. Here they open the row, while the block,
// Chiba and Nagasaki layouts put both at its right end (28000 and about 24300).
constexpr RecordColumns kRecordGeneral{2300, 2600, 7700, 8200, 10600, 14200, 17500, 21200, 25300};
constexpr RecordColumns kRecordBlock{28000, 24300, 3500, 4300, 6800, 10300, 13700, 17200, 21500};
constexpr RecordColumns kRecordNagasaki{28000, 24400, 3500, 4300, 6800, 10300, 13700, 17200, 21500};
constexpr RecordColumns kRecordKagoshima{2400, 2800, 7800, 8400, 10500, 14000, 16500, 20500, 24500};
// All zero: the lot edge 0 is what IsRecordFormLayout tests to choose named fields instead of
// drawn columns.
constexpr RecordColumns kRecordFields{};

constexpr std::array<int, 6> kPricesGeneral{17300, 19700, 22200, 24600, 26200, 27700};
constexpr std::array<int, 6> kPricesBlock{15000, 17400, 19900, 22300, 23600, 24800};
// Only price A has an edge; the zeros leave B, C, D and both rates unprinted.
constexpr std::array<int, 6> kPricesNagasaki{21000, 0, 0, 0, 0, 0};
constexpr std::array<int, 6> kPricesKagoshima{14700, 17100, 19500, 21900, 23200, 24400};
constexpr std::array<int, 6> kPricesRur{20000, 0, 0, 0, 0, 0};
constexpr std::array<int, 6> kPricesPref{15200, 17350, 19550, 21700, 23200, 24600};

constexpr unsigned kHeadCityAppraiser = kHeadCity | kHeadAppraiser;
constexpr unsigned kHeadCityBlockAppraiser = kHeadCity | kHeadBlock | kHeadAppraiser;

// The memo and final layouts of a client differ in their code and titles alone.
constexpr PriceListLayout Variant(PriceListLayout layout, int code, const char *priceTitle, const char *recordTitle) {
    layout.code = code;
    layout.priceTitle = priceTitle;
    layout.recordTitle = recordTitle;
    return layout;
}

// The final layout of a client on its own forms, the 記載年度 printed or not.
constexpr PriceListLayout OnForms(PriceListLayout layout, int code, const char *priceForm, const char *recordForm,
                                  bool kisaiYears) {
    // The titles are not replaced, so they stay nullptr from the memo layouts used here and the
    // form's own titles show. The header years also still come from the base layout.
    layout.code = code;
    layout.priceForm = priceForm;
    layout.recordForm = recordForm;
    layout.kisaiYears = kisaiYears;
    return layout;
}

// clang-format off
constexpr PriceListLayout kBlockMemo{
    8, "SI_03_81.crf", "SI_03_82.crf", nullptr, nullptr, 10, 1200, 5350, kHeadCityBlockAppraiser, 2800, 3200,
    kPricesBlock, true, true, true, true, false, false, false, false, false, false, kRecordBlock};
// Differs from the block layout in its code, its forms and the Chiba flag, which changes fonts and
// the use district.
constexpr PriceListLayout kChibaMemo{
    12, "SI_03_85.crf", "SI_03_86.crf", nullptr, nullptr, 10, 1200, 5350, kHeadCityBlockAppraiser, 2800, 3200,
    kPricesBlock, true, true, true, true, false, true, false, false, false, false, kRecordBlock};
constexpr PriceListLayout kNagasakiMemo{
    9, "SI_03_91.crf", "SI_03_92.crf", nullptr, nullptr, 10, 1200, 5350, kHeadCityAppraiser, 2800, 3200,
    kPricesNagasaki, false, true, true, false, false, false, false, false, false, false, kRecordNagasaki};
constexpr PriceListLayout kKagoshimaMemo{
    14, "SI_03_71.crf", "SI_03_72.crf", "鑑定価格一覧表（１）（メモ価格用）", "鑑定価格一覧表（２）（メモ価格用）",
    10, 1200, 5350, kHeadCity | kHeadBlock | kHeadOffice, 2800, 3100, kPricesKagoshima,
    false, true, true, true, false, false, false, false, true, false, kRecordKagoshima};
// No record form, so recordPage has nothing to draw for it. A page holds 13 rows of 900 from 5700,
// the last one at 12 * 900 + 5700 = 16500.
constexpr PriceListLayout kRurMemo{
    16, "SI_03_61.crf", nullptr, "鑑定価格一覧表（１）（メモ価格用）", nullptr,
    13, 900, 5700, kHeadBlock | kHeadAppraiser | kHeadSubmission, 0, 0, kPricesRur,
    false, true, false, false, false, false, true, false, false, false, kRecordFields};
// The 様式 mark depends on the prefecture, so its flag and the one that reads the prefecture code
// are set together.
constexpr PriceListLayout kR9Memo{
    21, "QvSI_03_11.crf", "QvSI_03_12.crf", "鑑定評価価格一覧表（メモ価格用）（１）", "鑑定評価価格一覧表（メモ価格用）（２）",
    10, 1200, 5350, kHeadCityBlockAppraiser, 2800, 3600, kPricesPref,
    false, true, false, false, false, false, false, true, false, true, kRecordFields};
// clang-format on

// code, forms, titles, rows, pitch, first row, header, number, lot, prices, block per row, remarks, next year,
// 記載年度, Tochigi years, Chiba, rur, 様式 mark, office name, prefecture code, record columns.
// clang-format off
constexpr PriceListLayout kLayouts[] = {
    {1,     "SI_03_11.crf", "SI_03_12.crf", nullptr, nullptr,       10,   1200, 5350,  kHeadCityAppraiser,
     2800,  3200,           kPricesGeneral, false,   false,         true, true, false, false,
     false, false,          false,          false,   kRecordGeneral},
    kBlockMemo,
    OnForms(kBlockMemo, 11, "SI_03_83.crf", "SI_03_84.crf", false),
    kChibaMemo,
    OnForms(kChibaMemo, 13, "SI_03_87.crf", "SI_03_88.crf", false),
    kNagasakiMemo,
    OnForms(kNagasakiMemo, 10, "SI_03_93.crf", "SI_03_94.crf", false),
    kKagoshimaMemo,
    Variant(kKagoshimaMemo, 15, "鑑定価格一覧表（１）（最終価格用）", "鑑定価格一覧表（２）（最終価格用）"),
    kRurMemo,
    Variant(kRurMemo, 17, "鑑定価格一覧表（１）（最終価格用）", nullptr),
    {18, "SI_03_51.crf", "SI_03_52.crf", "鑑定評価価格一覧表（メモ価格用）（１）", "鑑定評価価格一覧表（メモ価格用）（２）",
     10, 1200, 5350, kHeadCity | kHeadAssociation | kHeadAppraiser | kHeadMinchoYears, 2800, 3600, kPricesPref,
     false, true, false, false, true, false, false, false, false, false, kRecordFields},
    {19, "SI_03_53.crf", "SI_03_52.crf", "鑑定評価価格一覧表（最終価格用）（１）", "鑑定評価価格一覧表（最終価格用）（２）",
     10, 1200, 5350, kHeadCity | kHeadAssociation | kHeadAppraiser, 2800, 3600, kPricesPref,
     false, true, false, false, true, false, false, false, false, false, kRecordFields},
    kR9Memo,
    Variant(kR9Memo, 22, "鑑定評価価格一覧表（最終価格用）（１）", "鑑定評価価格一覧表（最終価格用）（２）"),
};
// clang-format on

struct LayoutButton {
    int code;
    const char *caption;
};
// The position in this table is the button index that is saved as "Option1", so a new row in the
// middle would change what stored choices mean. The order is not that of the codes: button 5 is
// code 9, and the default button 9 is code 21.
constexpr LayoutButton kButtons[kPriceListLayoutButtons] = {
    {1, "メ モ 価 格 一 覧 表"},
    {8, "鑑定価格一覧表　(メモ価格用)"},
    {11, "鑑定価格一覧表　(最終価格用)"},
    {12, "鑑定価格一覧表　(千葉県メモ価格用)"},
    {13, "鑑定価格一覧表　(千葉県最終価格用)"},
    {9, "鑑定価格一覧表　(長崎県メモ価格用)"},
    {10, "鑑定価格一覧表　(長崎県最終価格用)"},
    {14, "鑑定価格一覧表　(鹿児島県メモ価格用)"},
    {15, "鑑定価格一覧表　(鹿児島県最終価格用)"},
    {21, "R9鑑定評価価格一覧表　(メモ価格用)"},
    {22, "R9鑑定評価価格一覧表　(最終価格用)"},
    {16, "鑑定価格一覧表　(rurメモ価格用)"},
    {17, "鑑定価格一覧表　(rur最終価格用)"},
    {18, "鑑定価格一覧表　(栃木県メモ価格用)"},
    {19, "鑑定価格一覧表　(栃木県最終価格用)"},
};

// Gives two-digit keys: ("ImText1_", 3) becomes "ImText1_03". Load and save share it, so a change
// here loses the values stored before.
QString key(const char *name, int index) {
    return QString::fromLatin1(name) + VbFormat(index, QStringLiteral("00"));
}

QString iniFile() {
    return LotFilePath(QStringLiteral("Vovov.ini"));
}

} // namespace

// The pointer leads into the constant table, so it stays valid for the whole program and nobody
// frees it.
const PriceListLayout *FindPriceListLayout(int code) {
    for (const PriceListLayout &l : kLayouts)
        if (l.code == code)
            return &l;
    return nullptr;
}

// An index out of range gives 0, a code no layout has; FindPriceListLayout then returns nullptr
// and no pages are run.
int PriceListLayoutCode(int option1) {
    return option1 >= 0 && option1 < kPriceListLayoutButtons ? kButtons[option1].code : 0;
}

QString PriceListLayoutCaption(int option1) {
    return option1 >= 0 && option1 < kPriceListLayoutButtons ? QString::fromUtf8(kButtons[option1].caption) : QString();
}

// The rur layouts also have a zero lot edge, so the test for a record form is needed to keep them
// out.
bool IsRecordFormLayout(const PriceListLayout &layout) {
    return layout.recordForm && layout.record.lot == 0;
}

// The first row with the name decides. If its print name is empty the use district itself is
// returned, even when a later row with the same name has one.
QString AppraisedPriceListOptions::useDistrictPrintName(const QString &useDistrict) const {
    for (const auto &[name, printName] : useNames)
        if (name == useDistrict)
            return printName.isEmpty() ? useDistrict : printName;
    return useDistrict;
}

// The caller must fill useNames with its rows first: their count limits the loop, and only the
// print names are read here.
void LoadAppraisedPriceListOptions(AppraisedPriceListOptions &o) {
    const QString file = iniFile();
    // Texts and numbers are taken even when the stored value is empty, giving an empty text or 0.
    // SI_01_get treats exactly these as unset for the era code, era name and year.
    for (int i = 0; i < int(o.imText1.size()); ++i)
        o.imText1[size_t(i)] = ReadIni(kSection, key("ImText1_", i), file);
    for (int i = 0; i < int(o.imNumber1.size()); ++i)
        o.imNumber1[size_t(i)] = Val(ReadIni(kSection, key("ImNumber1_", i), file));
    // An empty entry keeps the value already in the options, so a first start shows the defaults
    // such as layout button 9.
    for (auto [name, value] : {std::pair{"Option1", &o.option1}, {"Option2", &o.option2}, {"Option3", &o.option3}}) {
        const QString text = ReadIni(kSection, QString::fromLatin1(name), file);
        if (!text.isEmpty())
            *value = int(Val(text));
    }
    // Keys count rows from 1, so useNames[0] is "vaSpread3_01". A print name belongs to a row
    // position, so rows must be in the same order at load and save.
    for (int r = 0; r < int(o.useNames.size()); ++r)
        o.useNames[size_t(r)].second = ReadIni(kSection, key("vaSpread3_", r + 1), file);
    for (int i = 0; i < int(o.check1.size()); ++i) {
        const QString text = ReadIni(kSection, key("Check1_", i), file);
        if (!text.isEmpty())
            o.check1[size_t(i)] = Val(text) != 0;
    }
}

void SaveAppraisedPriceListOptions(const AppraisedPriceListOptions &o) {
    const QString file = iniFile();
    for (int i = 0; i < int(o.imText1.size()); ++i)
        WriteIni(kSection, key("ImText1_", i), file, o.imText1[size_t(i)]);
    for (int i = 0; i < int(o.imNumber1.size()); ++i)
        WriteIni(kSection, key("ImNumber1_", i), file, CStr(o.imNumber1[size_t(i)]));
    // A negative value means no button is chosen. It is not written, so the INI file keeps the
    // last real choice.
    for (auto [name, value] : {std::pair{"Option1", o.option1}, {"Option2", o.option2}, {"Option3", o.option3}})
        if (value >= 0)
            WriteIni(kSection, QString::fromLatin1(name), file, QString::number(value));
    for (int r = 0; r < int(o.useNames.size()); ++r)
        WriteIni(kSection, key("vaSpread3_", r + 1), file, o.useNames[size_t(r)].second);
    for (int i = 0; i < int(o.check1.size()); ++i)
        WriteIni(kSection, key("Check1_", i), file, o.check1[size_t(i)] ? QStringLiteral("1") : QStringLiteral("0"));
}

// The row number sets the position, so gaps stay as empty entries: rows 1, 2 and 4 give four
// entries with [2] empty. A missing or unopenable master gives an empty list.
std::vector<QString> UseDistrictMasterRows() {
    std::vector<QString> rows;
    const QString path = LotMasterPath(2);
    if (!FileExists(path))
        return rows;
    Database db;
    if (!DB_OpenReadOnly(db, path))
        return rows;
    ignoringErrors(QStringLiteral("simt_002"), [&] {
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        // Seek needs a table-type recordset with its index set, and MoveLast follows that index,
        // so this comes before both. The last record's 行番号 is then used as the highest row.
        rs.SetIndex(QStringLiteral("IDX1"));
        if (rs.RecordCount() > 0) {
            rs.MoveLast();
            const int last = int(Nz_Num(rs.Value(QStringLiteral("行番号"))));
            // A negative row number cast to size_t would become a huge size, hence the floor of 0.
            rows.resize(size_t(std::max(0, last)));
            for (int n = 1; n <= last; ++n) {
                rs.Seek(QStringLiteral("="), n);
                if (!rs.NoMatch())
                    rows[size_t(n - 1)] = Trim(Nz_Str(rs.Value(QStringLiteral("項目"))));
            }
        }
        rs.Close();
    });
    DB_Close(db);
    return rows;
}

// The title is cleared first, so each early return leaves an empty name and year 0.
bool SI_01_get(AppraisedPriceListOptions &o, PriceListTitle &title) {
    title = {};
    const QString path = LotFilePath(QStringLiteral("SI_01.MDB"));
    bool found = false;
    const auto read = [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        rs.SetIndex(QStringLiteral("IDX1"));
        rs.Seek(QStringLiteral("="), 1);
        if (rs.NoMatch())
            return;
        // Set before the fields are read: the result tells that record 1 exists, not that each
        // field could be read.
        found = true;
        if (!o.check1[9])
            title.appraiser = RTrimBlanks(Nz_Str(rs.Value(QStringLiteral("氏名"))));
        // Guarded on its own, so that a failure to read 価格時点№ does not end the reads that follow.
        if (o.imNumber1[1] == 0)
            ignoringErrors([&] { o.imNumber1[1] = Nz_Num(rs.Value(QStringLiteral("価格時点№"))); });
        if (o.imText1[1].isEmpty())
            o.imText1[1] = RTrimBlanks(Nz_Str(rs.Value(QStringLiteral("価格時点"))));
        // The title takes the record's year in any case, the options only when theirs is 0. With 7
        // in the record and 6 in the dialog, the title holds 7 and the options keep 6.
        title.priceYear = int(Nz_Num(rs.Value(QStringLiteral("価格年"))));
        if (o.imNumber1[2] == 0)
            o.imNumber1[2] = title.priceYear;
    };
    if (!FileExists(path))
        return false;
    Database db;
    if (!DB_OpenReadOnly(db, path))
        return false;
    ignoringErrors(QStringLiteral("SI_01_get"), [&] { read(db); });
    DB_Close(db);
    return found;
}

// The ticks are checked before the title is read, so a call with nothing ticked leaves the options
// unchanged.
void PrintAppraisedPriceList(AppraisedPriceListOptions &o, const GridModel &cities, AppraisedPriceListRun &run,
                             SitePrintProgress &progress, const MemoPriceSource &memo, int mode) {
    bool any = false;
    for (int r = 1; r <= cities.MaxRows() && !any; ++r)
        any = cities.GetText(1, r) == u"1";
    if (!any) {
        Beep();
        MsgBox(QStringLiteral("印刷したい市区町村に印をつけて下さい。"), vbExclamation);
        return;
    }
    PriceListTitle title;
    // The result is not needed: without a title record the print goes on with an empty appraiser
    // name.
    SI_01_get(o, title);
    bool complete = true; // every municipality's document was put out whole
    for (int r = 1; r <= cities.MaxRows(); ++r) {
        // Built anew for each row, so the page range the run writes back into it does not reach
        // the next municipality.
        PriceListRunArgs args;
        args.cityNo = Val(cities.GetText(2, r));
        args.cityName = cities.GetText(3, r);
        args.firstPage = int(std::round(Val(cities.GetText(4, r))));
        args.lastPage = int(std::round(Val(cities.GetText(5, r))));
        if (cities.GetText(1, r) != u"1")
            continue;
        // Both files are tested before the row is skipped, so a municipality lacking both gets
        // both messages.
        const bool haveRegister = FileExists(LotFilePath(RegisterDbFileName(long(args.cityNo))));
        const bool haveMemo = FileExists(LotFilePath(MemoPriceDbFileName(long(args.cityNo), MemoPriceDb::M)));
        if (!haveRegister)
            MsgBox(args.cityName + QStringLiteral("の標準宅地調書ファィルが存在しません！"), vbExclamation);
        if (!haveMemo)
            MsgBox(args.cityName + QStringLiteral("のメモ価格ファィルが存在しません！"), vbExclamation);
        if (!haveRegister || !haveMemo)
            continue;
        args.block = o.imText1[0];
        SetSitePrintStatus(progress, QStringLiteral("ただ今、「") + args.cityName + QStringLiteral("－") + args.block +
                                         QStringLiteral("」印刷中・・・"));
        args.layout = PriceListLayoutCode(o.option1);
        args.appraiser = title.appraiser;
        args.outputStyle = o.outputStyle();
        args.mode = mode;
        if (FindPriceListLayout(args.layout) && !run.H24_PriceListPages(args, memo))
            complete = false;
        if (progress.repaint)
            progress.repaint();
    }
    // After an incomplete document the meter still returns to 0, but the status text keeps the
    // last "印刷中" message.
    progress.meterValue = 0;
    // The end is told only once every document is complete.
    if (complete)
        SetSitePrintStatus(progress, PrintEndStatus());
}

} // namespace doza
