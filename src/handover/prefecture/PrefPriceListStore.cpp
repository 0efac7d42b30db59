/*
 * Turns the ticked rows of the price-list grid into records of two database files, one lot at a
 * time. ImportPriceList hands its loop to RunPrefWorkbookStore, which makes the checks of
 * PrefStoreMunicipality first and only then lets the loop run. For each row, rowValues works out
 * the values and storeLot writes them to three tables under one LotTransaction. The loop reports
 * its current row through a reference, so that a thrown failure can be told with the row it
 * stopped at.
 */
#include "handover/prefecture/PrefPriceListStore.h"

#include <QFileInfo>
#include <vector>

#include "common/Context.h"
#include "common/Paths.h"
#include "common/TitleInfo.h"
#include "grid/ColumnLayout.h"
#include "grid/GridModel.h"
#include "handover/prefecture/PrefTextImports.h"
#include "handover/prefecture/PrefValueCodes.h"
#include "handover/report_text/ImportRows.h"
#include "lots/LotTransaction.h"
#include "platform/cursor/Hourglass.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "storage/MemoPriceDbs.h"
#include "storage/RegisterDb.h"

namespace doza {

namespace {

constexpr int kTick = 1;
constexpr int kLotNoCol = 3;
constexpr int kRemarkCol = 46;
constexpr int kAppraiserCol = 47;

// Register numbers: the leading number of the cell's text.
struct NumberField {
    int col;
    const char16_t *field;
};
// Column 38 feeds two fields, so a cell of 250.5 is stored as both 地積 and 対象規模. A cell without a
// leading number gives 0.
constexpr NumberField kRegisterNumbers[] = {
    {2, u"整理番号"},      {13, u"道路幅員"},   {19, u"最寄駅ｍ"},   {21, u"最寄バス停ｍ"},
    {27, u"指定建ぺい率"}, {28, u"指定容積率"}, {30, u"基準容積率"}, {31, u"標準規模"},
    {33, u"標準間口"},     {34, u"標準奥行"},   {38, u"地積"},       {38, u"対象規模"},
    {40, u"対象間口"},     {41, u"対象奥行"},   {48, u"緯度"},       {49, u"経度"},
};
constexpr NumberField kPriceNumbers[] = {
    {7, u"今回標準価格A"},  {8, u"前回標準価格B"}, {9, u"今回鑑定価格C"},
    {10, u"前回鑑定価格D"}, {11, u"率1"},          {12, u"率2"},
};

// Register choice items: the text (through the conversion when there is one) and its "№" from the kind's
// choice master.
struct ChoiceField {
    int col;
    const char16_t *field;
    // The number passed to GetLotMasterNo. A 標準 field and its 対象 counterpart share it, such as 13
    // for both 形状 fields.
    int kind; // 0: a text without "№"
    QString (*convert)(const QString &);
};
constexpr ChoiceField kRegisterChoices[] = {
    {5, u"所在地番", 0, nullptr},
    {6, u"用途区分", 1, convYotoKubun},
    {14, u"道路方位", 2, nullptr},
    {15, u"道路舗装", 3, convHoso},
    {16, u"道路種別", 4, nullptr},
    {17, u"道路系統", 5, nullptr},
    {18, u"最寄駅", 6, nullptr},
    {20, u"最寄バス停", 7, nullptr},
    {22, u"上水道", 8, nullptr},
    {23, u"下水道", 9, nullptr},
    {24, u"都市ガス", 10, nullptr},
    {25, u"区域", 11, nullptr},
    {26, u"用途地域", 12, convYotoChiiki},
    {32, u"標準形状", 13, nullptr},
    {35, u"標準高低差区分", 14, convKoteisaKubun},
    {36, u"標準接面関係", 15, nullptr},
    {37, u"標準標準的使用", 16, nullptr},
    {39, u"対象形状", 13, nullptr},
    {42, u"対象高低差区分", 14, convKoteisaKubun},
    {43, u"対象接面関係", 15, nullptr},
    {44, u"対象利用現況", 17, nullptr},
    {45, u"対象最有効使用", 16, nullptr},
};

// What one row writes, worked out before any file of the lot is opened (the masters are opened per lookup).
struct PriceListRow {
    LotKey key;
    // Field names with their values: main goes to the register's 主テーブル, price to the 主テーブル of the
    // price file.
    std::vector<std::pair<QString, QVariant>> main, price;
    QString remark;
};

PriceListRow rowValues(const GridModel &grid, int row, const LotKey &municipality) {
    PriceListRow r;
    r.key = PrefRowLotKey(municipality, grid, row, kLotNoCol);
    const auto text = [&](int col) { return grid.GetText(col, row); };
    r.main.emplace_back(U("標準宅地番号№"), 0.0);
    for (const NumberField &n : kRegisterNumbers)
        r.main.emplace_back(U(n.field), Val(text(n.col)));
    for (const ChoiceField &c : kRegisterChoices) {
        // Converted before the lookup below, so that the № belongs to the text that is stored and
        // not to the cell's wording.
        const QString value = c.convert ? c.convert(text(c.col)) : text(c.col);
        r.main.emplace_back(U(c.field), value);
        // The number's field is the text's field with № added: 道路方位 also fills 道路方位№, while 所在地番
        // with kind 0 fills no second field.
        if (c.kind)
            r.main.emplace_back(U(c.field) + U("№"), double(GetLotMasterNo(value, c.kind)));
    }
    // Keeps the cell of column 6 as it stands; 用途区分 holds the same cell after convYotoKubun.
    r.main.emplace_back(U("予備文字"), text(6));
    // A name the master lacks gives no appraiser rather than the previous row's.
    const QString appraiser = text(kAppraiserCol);
    long number = 0, subCommittee = 0;
    // An empty name skips the lookup and leaves both numbers 0. The name itself is stored in
    // either case, found or not.
    if (!appraiser.isEmpty() && !GetAppraiserByName(appraiser, number, subCommittee))
        number = subCommittee = 0;
    r.main.emplace_back(U("担当鑑定士"), appraiser);
    r.main.emplace_back(U("担当鑑定士№"), double(number));
    r.main.emplace_back(U("分科会№"), double(subCommittee));
    for (const NumberField &n : kPriceNumbers)
        r.price.emplace_back(U(n.field), Val(text(n.col)));
    // Written although the grid has no column for it, so a text that an existing row held here is
    // replaced.
    r.price.emplace_back(U("代表不動産鑑定士意見"), QString());
    r.remark = text(kRemarkCol);
    return r;
}

// Null when the opener refused the file (it has told the user).
Database *openLotFile(LotTransaction &tx, const QString &path,
                      void (*create)(long, const QString &, Database &, const QString &, bool)) {
    // Adapts the creator to the callback that Open takes. The Database filled here lives only
    // inside the callback; the one to write through is what Open returns.
    Database *db = tx.Open(path, [create](const QString &p) {
        Database made;
        create(workFile().glFileNo, p, made, QFileInfo(p).fileName(), false);
    });
    return db;
}

void writeRow(Database &db, const QString &table, const LotKey &key,
              const std::vector<std::pair<QString, QVariant>> &values) {
    Recordset rs = db.OpenRecordset(table, RecordsetType::Table);
    // Settles whether a row is edited or added before any value is set; the values go in with
    // Update.
    EditOrAddRow(rs, key);
    for (const auto &[field, value] : values)
        rs.SetValue(field, value);
    rs.Update();
    rs.Close();
}

// False when a file was refused: the lot is not stored and the run ends.
bool storeLot(const PriceListRow &r) {
    // Spans both files, so leaving before Commit, by a refusal or an exception, stores nothing of
    // this lot.
    LotTransaction tx;
    const long city = long(r.key.shikuNo);
    Database *reg = openLotFile(tx, LotFilePath(RegisterDbFileName(city)), CreateDb_H);
    // Tried only once the register is open, so one test of price covers both refusals and the user
    // gets one message.
    Database *price =
        reg ? openLotFile(tx, LotFilePath(MemoPriceDbFileName(city, MemoPriceDb::M)), CreateDb_M) : nullptr;
    if (!price)
        return false;
    writeRow(*reg, U("主テーブル"), r.key, r.main);
    writeRow(*reg, U("サブテーブル"), r.key, {{U("対象その他特記"), r.remark}});
    writeRow(*price, U("主テーブル"), r.key, r.price);
    return tx.Commit();
}

} // namespace

std::optional<LotKey> PrefStoreMunicipality(const GridModel &grid, int lotNoColumn) {
    const std::vector<int> rows = TickedRows(grid, kTick);
    if (rows.empty()) {
        MsgBox(U("取込対象が選択されていません。"), vbExclamation);
        return std::nullopt;
    }
    const QString folder = LotWorkFolder();
    // Tested ahead of ReadTitleInfo so that a missing title file and a title without a
    // municipality get different messages.
    if (!FileExists(AddBackslash(folder) + U("SI_01.MDB"))) {
        MsgBox(U("表題入力を行ってから、Excelを取り込んでください。"), vbExclamation);
        return std::nullopt;
    }
    TitleInfo title;
    if (!ReadTitleInfo(folder, title) || title.gdShikuNo == 0) {
        MsgBox(U("表題入力で市区町村を入力してください。"), vbExclamation);
        return std::nullopt;
    }
    // A row without a lot number names no lot: refused before anything is written.
    for (int row : rows) {
        // One such row refuses the whole run, even when the other ticked rows are complete. The
        // number told is the grid row's.
        if (grid.GetText(lotNoColumn, row).isEmpty()) {
            MsgBox(QString::number(row) + U("行目は標準宅地番号が空のため取り込めません。") + U("\r\n") +
                       U("この行の選択を外してから取り込んでください。"),
                   vbExclamation);
            return std::nullopt;
        }
    }
    // The lot number stays empty here; PrefRowLotKey fills it in for each row.
    return LotKey{title.gdShikuNo, title.gszCityName, QString(), 0, 0};
}

LotKey PrefRowLotKey(const LotKey &municipality, const GridModel &grid, int row, int lotNoColumn) {
    return LotKey{municipality.shikuNo, municipality.shiku, grid.GetText(lotNoColumn, row), 0, 0};
}

void RunPrefWorkbookStore(const GridModel &grid, int lotNoColumn,
                          const std::function<bool(const LotKey &, int &row)> &write) {
    const HourglassCursor wait;
    // Stays 0 while the checks run, and PrefStoppedText names a row only above 0. The lambda below
    // reads it by reference, so it tells the row reached at the moment of failure.
    int row = 0;
    const auto stopped = [&](const QString &description) { MsgBox(PrefStoppedText(description, row), vbExclamation); };
    try {
        // Inside the try because reading the title page can throw as well.
        const std::optional<LotKey> municipality = PrefStoreMunicipality(grid, lotNoColumn);
        if (!municipality || !write(*municipality, row))
            return;
    } catch (const DbError &e) {
        stopped(e.description);
        return;
    } catch (const std::exception &e) {
        stopped(QString::fromUtf8(e.what()));
        return;
    }
    MsgBox(U("エクセルからのデータ取込が完了しました。"), vbInformation);
}

void ImportPriceList(GridModel &grid) {
    RunPrefWorkbookStore(grid, kLotNoCol, [&grid](const LotKey &municipality, int &row) {
        // The row is noted before its values are read, so a failure in a master lookup is told
        // with the right row too.
        for (int r : TickedRows(grid, kTick))
            if (row = r; !storeLot(rowValues(grid, r, municipality)))
                return false;
        return true;
    });
}

} // namespace doza
