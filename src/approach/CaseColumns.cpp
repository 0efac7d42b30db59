/*
 * Fills the factor grid of the correction screen, one column per lot, case or published point. A
 * loader opens its database, seeks the record by key and walks the grid rows; for each row the
 * linked-item arrays give an item name and clsRendoKomoku turns that into a field or a value-table
 * position. The finished text goes through SetLinkedCell, which also applies the master-live lock.
 * The sales, income and cost cases share LoadCaseColumn and differ only in a CaseKind constant.
 * Published points and the standard lot have loaders of their own, since their records are laid
 * out differently.
 */
#include "approach/CaseColumns.h"

#include <optional>

#include "factors/FactorItemArrays.h"
#include "factors/RendoKomoku.h"
#include "approach/ApproachScreen.h"
#include "approach/CorrectionGrid.h"
#include "common/AddressText.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "lots/LotTransaction.h"
#include "lots/RegisterLookups.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsPath.h"
#include "platform/text/VbText.h"
#include "settings/DefaultInfo.h"
#include "common/SettingsRecord.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

// The low byte is red and the high byte blue, so 0xFF0000 is pure blue here, not red.
constexpr long kLinkedBlue = 0xFF0000L; // RGB(0, 0, 255)

QString WorkFile(const char16_t *name) {
    return ResolvePath(LotFilePath(U(name)));
}

// Group rows carry no item of their own, so ClearCaseColumn has to step over them.
bool IsGroupRow(int row) {
    for (int g : kGroupRows)
        if (g == row)
            return true;
    return false;
}

// Clears the case column on the item rows whose name is a label (column 1 static text).
void ClearCaseColumn(GridModel &grid, int col) {
    // Rows above 4 are never cleared. A row whose name cell is of another type than static text
    // also keeps its case value, because only labelled items are refilled from the linked fields.
    for (int r = 4; r <= grid.MaxRows(); ++r)
        if (!IsGroupRow(r) && grid.CellType(1, r) == kCellTypeStaticText)
            grid.ClearText(GridBlock(col, r));
}

// A field of the current row as text without trailing blanks; empty for Null or a field the table lacks.
QString FieldText(const Recordset &rs, const QString &field) {
    // The index test comes first so that Value is not asked for a field that this table lacks.
    if (field.isEmpty() || rs.FieldIndex(field) < 0)
        return QString();
    return RTrimBlanks(Nz_Str(rs.Value(field)));
}

QVariant FieldValue(const Recordset &rs, const QString &field) {
    return rs.FieldIndex(field) < 0 ? QVariant() : rs.Value(field);
}

// A missing field counts as 0, which for a print flag means the road distance.
double FieldNumber(const Recordset &rs, const QString &field) {
    return rs.FieldIndex(field) < 0 ? 0 : Nz_Num(rs.Value(field));
}

// 値 of the value-table row (管理１, 管理２, 頁番号, 値番号) as a number; nothing when there is no such row.
std::optional<double> SeekCell(Recordset &values, const QString &kanri1, double kanri2, int page, int item) {
    // Needs IDX1 selected on the recordset beforehand. The seek moves the recordset's current row,
    // so an earlier position does not survive the call. The empty optional lets callers tell "no
    // row" from a stored 0 and keep what they already have.
    values.Seek(QStringLiteral("="), kanri1, kanri2, double(page), double(item));
    if (values.NoMatch())
        return std::nullopt;
    return Nz_Num(values.Value(QStringLiteral("値")));
}

// A distance shown along the road (flag 0) or straight (flag set).
QString DistanceText(int flag, const QString &road, double straight) {
    // With road "350" and straight 280, flag 0 gives 350 and flag 1 gives 280.
    return CStr(flag == 0 ? Nz_Num(road) : straight);
}

// One kind of case card and where its column of the correction grid takes its values.
struct CaseKind {
    const char16_t *file;
    const char16_t *headerTable;
    const char16_t *valueTable;
    int list; // linked-item list of clsRendoKomoku
    // A member pointer, so that the one loader can pick the array of linked item names for its
    // kind from the shared FactorItemArrays.
    std::vector<QString> FactorItemArrays::*fields;
    int stationPage, stationItem; // straight-line distance to the station
    int busPage, busItem;         // straight-line distance to the bus stop
    bool roadWidthRule;           // an empty 標準的画地街路幅員 falls back to 道路幅員
    // The setting is looked up through this pointer at each load, so a changed setting takes
    // effect with the next load.
    qint16 SettingsRecord::*masterLive;
};

const CaseKind kTransaction{u"SI_T01.MDB",
                            u"取引宅地１",
                            u"取引宅地２",
                            1,
                            &FactorItemArrays::gaszYouTorihikiField,
                            2,
                            3,
                            2,
                            5,
                            true,
                            &SettingsRecord::SalesMasterLive};
const CaseKind kIndirect{u"SI_S02.MDB",
                         u"間接法１",
                         u"間接法２",
                         2,
                         &FactorItemArrays::gaszYouKansetsuField,
                         2,
                         3,
                         2,
                         5,
                         false,
                         &SettingsRecord::IncomeMasterLive};
// The straight distances sit at items 2 and 4 of page 2 here, against 3 and 5 for the two other
// kinds.
const CaseKind kDevelopment{u"SI_Z01.MDB",
                            u"造成１",
                            u"造成２",
                            3,
                            &FactorItemArrays::gaszYouZouseiField,
                            2,
                            2,
                            2,
                            4,
                            false,
                            &SettingsRecord::CostMasterLive};

// Latitude, longitude, prefecture and municipality of a transaction case: value-table cells for the case
// list columns 21 to 24.
struct CaseListCell {
    int col, page, item;
};
// The first entry reads page 3, item 25 of the value table into list column 21.
constexpr CaseListCell kSalesMapCells[] = {{21, 3, 25}, {22, 3, 24}, {23, 1, 2}, {24, 1, 3}};

// Fills the case column of one case card; `beforeClear` writes what the caller takes from the value table
// whether the case exists or not.
void LoadCaseColumn(GridModel &grid, const CaseKind &kind, const QString &kanri1, double kanri2, int col,
                    const StraightFlags &flags, int clear,
                    const std::function<void(Recordset &values)> &beforeClear = {}) {
    const QString path = WorkFile(kind.file);
    // A missing file, or one that does not open, leaves the column as it was: the return comes
    // before any clearing.
    if (!FileExists(path))
        return;
    LotTransaction scope;
    Database *db = scope.Open(path);
    if (!db)
        return;
    Recordset header = db->OpenRecordset(U(kind.headerTable), RecordsetType::Table);
    Recordset values = db->OpenRecordset(U(kind.valueTable), RecordsetType::Table);
    header.SetIndex(QStringLiteral("IDX1"));
    values.SetIndex(QStringLiteral("IDX1"));
    // Runs before the header is sought, so the value-table cells are taken even when the header
    // row is absent.
    if (beforeClear)
        beforeClear(values);
    // With any other value of clear, rows that the loop below skips keep their old text. When the
    // case is not found, the column ends up cleared or untouched, depending on this flag.
    if (clear == 1)
        ClearCaseColumn(grid, col);
    header.Seek(QStringLiteral("="), kanri1, kanri2);
    if (!header.NoMatch()) {
        clsRendoKomoku rendo;
        rendo.setKomokuType(kind.list);
        const FactorItemArrays &a = factorItems();
        const int masterLive = gtSettings().*kind.masterLive;
        // Grid row and array index are the same number. A row is filled only if it has both a
        // linked item and an item name.
        for (int r = 1; r <= grid.MaxRows(); ++r) {
            const QString item = FactorItemArrays::At(a.*kind.fields, r);
            if (item.isEmpty() || FactorItemArrays::At(a.gaszFactorItemNames, r).isEmpty())
                continue;
            const QString field = rendo.FieldName(item);
            QString value;
            // The field name "値" marks an item held in the value table, found by form page and
            // control index; any other name is a column of the header table. An item with no field
            // name stays empty, and that empty text is still written to the cell.
            if (field == u"値") {
                if (const auto v = SeekCell(values, kanri1, kanri2, rendo.FormPage(item), rendo.CtlIndex(item)))
                    value = CStr(*v);
            } else if (!field.isEmpty()) {
                value = FieldText(header, field);
            }
            // The items below need more than their own field. They replace or complete the value
            // just read, so they must come after it.
            if (item == u"最寄り駅") {
                value = StationText(FieldValue(header, QStringLiteral("最寄り駅線")),
                                    FieldValue(header, QStringLiteral("最寄り駅")));
            } else if (item == u"最寄り駅への距離") {
                const double straight =
                    SeekCell(values, kanri1, kanri2, kind.stationPage, kind.stationItem).value_or(0);
                // At this point value holds the road distance read above; a missing
                // straight-distance row counts as 0.
                value = DistanceText(flags[0], value, straight);
            } else if (item == u"最寄りバス停への距離") {
                const double straight = SeekCell(values, kanri1, kanri2, kind.busPage, kind.busItem).value_or(0);
                value = DistanceText(flags[1], value, straight);
            } else if (item == u"標準的画地街路幅員" && kind.roadWidthRule) {
                const QString road = QStringLiteral("道路幅員");
                // A stored 0 counts as empty here. If the road-width row is missing too, the value
                // stays as read.
                if (Nz_Num(value) == 0)
                    if (const auto v = SeekCell(values, kanri1, kanri2, rendo.FormPage(road), rendo.CtlIndex(road)))
                        value = CStr(*v);
            } else if (item == u"地域地区1") {
                // For an empty zoning or the choice "その他", the text entered for that choice is
                // shown in its place.
                if (value.isEmpty() || value == u"その他")
                    value = FieldText(header, QStringLiteral("その他の時1"));
            }
            SetLinkedCell(grid, col, r, value, masterLive);
        }
    }
    header.Close();
    values.Close();
    scope.Commit();
}

// The spare slots need fixed columns: four times 8 or 9 would give 32 and 36, which belong to the
// published points in LoadHosei_KJN.
int SlotColumn(int slot) {
    if (slot == 8)
        return 16;
    if (slot == 9)
        return 20;
    return CorrectionScreen::GroupColumn(slot);
}

// The case-list row of a sales slot: the spare slots 8 and 9 are rows 4 and 5.
int SlotListRow(int slot) {
    return slot == 8 ? 4 : slot == 9 ? 5 : slot;
}

} // namespace

void SetLinkedCell(GridModel &grid, int col, int row, const QString &value, int masterLive) {
    const GridBlock cell(col, row);
    grid.SetText(cell, value);
    // Any other flag value writes the text only and leaves an existing lock and colour in place.
    if (masterLive == 1) {
        grid.SetLock(cell, true);
        grid.SetForeColor(cell, kLinkedBlue);
    }
}

void SetLinkedCell(GridModel &grid, int col, int row, const QString &value) {
    SetLinkedCell(grid, col, row, value, gtSettings().SalesMasterLive);
}

void LoadHosei_T01(GridModel &grid, const QString &kanri1, double kanri2, int slot, const StraightFlags &flags,
                   int clear) {
    LoadCaseColumn(grid, kTransaction, kanri1, kanri2, SlotColumn(slot), flags, clear);
}

void LoadHosei_T01(CorrectionScreen &hosei, const QString &kanri1, double kanri2, int slot, const StraightFlags &flags,
                   int clear) {
    GridModel &list = hosei.cases[CorrectionScreen::kSalesList];
    const int listRow = SlotListRow(slot);
    // The callback runs inside this call, so capturing the locals by reference is sound. A map
    // cell with no row in the value table leaves the list text unchanged.
    LoadCaseColumn(hosei.factor, kTransaction, kanri1, kanri2, SlotColumn(slot), flags, clear, [&](Recordset &values) {
        for (const CaseListCell &c : kSalesMapCells)
            if (const auto v = SeekCell(values, kanri1, kanri2, c.page, c.item))
                list.SetText(c.col, listRow, CStr(*v));
    });
}

void LoadHosei_S02(CorrectionScreen &hosei, const QString &kanri1, double kanri2, const StraightFlags &flags,
                   int clear) {
    // Column 24 is the next step of four after the sales columns, which end at 20; the development
    // case follows at 28.
    LoadCaseColumn(hosei.factor, kIndirect, kanri1, kanri2, 24, flags, clear);
}

void LoadHosei_Z01(CorrectionScreen &hosei, const QString &kanri1, double kanri2, const StraightFlags &flags,
                   int clear) {
    LoadCaseColumn(hosei.factor, kDevelopment, kanri1, kanri2, 28, flags, clear);
}

void LoadHosei_KJN(CorrectionScreen &hosei, int kind, double bangouNo, const QString &bangou, double bangou1,
                   double bangou2) {
    // The kind picks the database and the column and is also the row in the point list, so other
    // numbers must not get past this line.
    if (kind != 1 && kind != 2)
        return;
    const QString path = WorkFile(kind == 1 ? u"SI_KOUJI.MDB" : u"SI_KIJUN.MDB");
    if (!FileExists(path))
        return;
    LotTransaction scope;
    Database *db = scope.Open(path);
    if (!db)
        return;
    GridModel &grid = hosei.factor;
    const int col = kind == 1 ? 32 : 36;
    Recordset main = db->OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
    main.SetIndex(QStringLiteral("IDX1"));
    main.Seek(QStringLiteral("="), bangouNo, bangou, bangou1, bangou2);
    // When the point is not found, its list row keeps the old texts, while the grid column below
    // is still cleared and refilled.
    if (!main.NoMatch()) {
        GridModel &list = hosei.cases[CorrectionScreen::kPointList];
        list.SetText(17, kind, Nz_Str(main.Value(QStringLiteral("所在地番"))));
        list.SetText(18, kind, CStr(Nz_Num(main.Value(QStringLiteral("緯度")))));
        list.SetText(19, kind, CStr(Nz_Num(main.Value(QStringLiteral("経度")))));
        list.SetText(20, kind, CStr(defaultInfo().gaSetteiPrefCode[0]));
        list.SetText(21, kind, CStr(Nz_Num(main.Value(QStringLiteral("番号№")))));
    }
    main.Close();
    // Unlike the case loaders, this one clears without being asked.
    ClearCaseColumn(grid, col);

    Recordset items = db->OpenRecordset(QStringLiteral("サブテーブル１"), RecordsetType::Table);
    items.SetIndex(QStringLiteral("IDX1"));
    clsRendoKomoku rendo;
    rendo.setKomokuType(4);
    const FactorItemArrays &a = factorItems();
    const int masterLive = gtSettings().KijunMasterLive;
    const bool cutSuffix = gtSettings().CutEkiStdLot == 1;
    for (int r = 1; r <= grid.MaxRows(); ++r) {
        const QString item = FactorItemArrays::At(a.gaszYouKoukiField, r);
        if (item.isEmpty() || FactorItemArrays::At(a.gaszFactorItemNames, r).isEmpty())
            continue;
        // Items unknown to linked list 4 are skipped, so after the clearing above their labelled
        // rows stay blank.
        if (rendo.FieldName(item).isEmpty())
            continue;
        QString value;
        // The key is the four parts of the point followed by the item's control index: each item
        // is a row of its own, not a field. Without such a row, empty text is written.
        items.Seek(QStringLiteral("="), bangouNo, bangou, bangou1, bangou2, double(rendo.CtlIndex(item)));
        if (!items.NoMatch())
            value = Nz_Str(items.Value(QStringLiteral("データ")));
        // Drops one trailing "駅", so "中央駅" becomes "中央". It applies to this item only and only
        // under the setting.
        if (item == u"最寄り駅名" && cutSuffix && value.endsWith(u'駅'))
            value.chop(1);
        SetLinkedCell(grid, col, r, value, masterLive);
    }
    items.Close();
    scope.Commit();
}

// Reads the five print flags of a lot from the register, or returns the remembered ones. The
// remembered set counts only if run serial, write serial, lot key and register path all match, so
// a write to the database or a change of lot forces a new read. If no row is found, the flags stay
// 0 and the road distances are shown.
StraightFlags Get_ChokusenFlags(const LotKey &key) {
    // The loads of one lot's approaches ask in turn: read once for the running save while nothing is written.
    static struct {
        long run = 0;
        quint64 writes = 0;
        LotKey key;
        QString path;
        StraightFlags flags{};
    } memo;
    LotTransaction save; // joins the running one
    const QString path = ResolvePath(RegisterDbPath(key.shikuNo));
    if (memo.run == save.RunSerial() && memo.writes == Database::WriteSerial() && memo.key == key && memo.path == path)
        return memo.flags;
    StraightFlags flags{};
    static const char16_t *const fields[] = {u"最寄駅直線印刷", u"最寄バス停直線印刷", u"圏域中心直線印刷",
                                             u"商業中心直線印刷", u"幹線道路直線印刷"};
    // Reset before reading, so that a read ended by an exception does not leave the old entry
    // looking current.
    memo.run = 0;
    ReadRegisterRow(path, key, [&](Recordset &rs) {
        // The order of the field names must match the targets of StraightFlags, since callers use
        // fixed indexes: 0 for the station, 1 for the bus stop.
        for (size_t i = 0; i < flags.size(); ++i)
            flags[i] = int(FieldNumber(rs, U(fields[i])));
    });
    save.Commit();
    // The serials are taken after the read, so they describe the state in which the flags were
    // found.
    memo = {save.RunSerial(), Database::WriteSerial(), key, path, flags};
    return flags;
}

void ReadLinkedRegisterValues(const Recordset &reg, int rows, bool cutEki,
                              const std::function<void(int row, const QString &value)> &put) {
    // Distance items: road distance, straight-line distance and the flag choosing between them.
    struct Distance {
        const char16_t *item, *road, *straight, *flag;
    };
    static const Distance distances[] = {
        {u"最寄り駅への距離", u"最寄駅m", u"最寄駅直線距離m", u"最寄駅直線印刷"},
        {u"最寄りバス停への距離", u"最寄バス停m", u"最寄バス停直線距離m", u"最寄バス停直線印刷"},
        {u"圏域の中心への距離", u"圏域中心m", u"圏域中心直線距離m", u"圏域中心直線印刷"},
        {u"商業中心への距離", u"商業中心m", u"商業中心直線距離m", u"商業中心直線印刷"},
        {u"幹線道路への距離", u"幹線道路m", u"幹線道路直線距離m", u"幹線道路直線印刷"},
    };
    const SettingsRecord &s = gtSettings();
    clsRendoKomoku rendo;
    rendo.setKomokuType(0);
    const FactorItemArrays &a = factorItems();
    for (int r = 1; r <= rows; ++r) {
        const QString item = FactorItemArrays::At(a.gaszYouHyotakuField, r);
        if (item.isEmpty() || FactorItemArrays::At(a.gaszFactorItemNames, r).isEmpty())
            continue;
        // An item without a register field gives empty text, which is still passed to put.
        QString value = FieldText(reg, rendo.FieldName(item));
        if (item == u"最寄り駅" || item == u"最寄り駅名") {
            // The order matters: the line name goes first, then the blanks, and only then is the
            // last character compared with "駅". Only the ordinary half-width blank is removed.
            if (s.CutTrunkLineStdLot != 0)
                value = StationNameOf(value);
            value.remove(QLatin1Char(' '));
            if (cutEki && value.endsWith(u'駅'))
                value.chop(1);
        } else {
            // The flag comes from the same register row, not from Get_ChokusenFlags. With road
            // 800, straight 650 and flag 1 the text is 650. Items that are not distances match no
            // entry and keep their field text.
            for (const Distance &d : distances)
                if (item == QStringView(d.item))
                    value = CStr(FieldNumber(reg, U(d.flag)) == 0 ? FieldNumber(reg, U(d.road))
                                                                  : FieldNumber(reg, U(d.straight)));
        }
        put(r, value);
    }
}

void LoadHosei_Hyotaku(CorrectionScreen &hosei, const QString &lotNo, double lotNo1, double lotNo2) {
    // Only when all three parts are blank or zero is there no lot to load; the column and the
    // controls then stay as they are.
    if (Trim(lotNo).isEmpty() && lotNo1 == 0 && lotNo2 == 0)
        return;
    const TitleInfo &title = titleInfo();
    const LotKey key = LotKey::FromInputs(title.gdShikuNo, title.gszCityName, lotNo, lotNo1, lotNo2);
    // All writing happens in the callback, while the register row is current.
    ReadRegisterRow(ResolvePath(RegisterDbPath(key.shikuNo)), key, [&](Recordset &rs) {
        CardBuffer &c = hosei.controls;
        // Indexes 6 to 9 of ImNumber1 take latitude, longitude, prefecture and municipality. The
        // prefecture comes from the default settings, the others from the register row.
        c.setNumber(QStringLiteral("ImNumber1"), 6, Nz_Num(rs.Value(QStringLiteral("緯度"))));
        c.setNumber(QStringLiteral("ImNumber1"), 7, Nz_Num(rs.Value(QStringLiteral("経度"))));
        c.setNumber(QStringLiteral("ImNumber1"), 8, defaultInfo().gaSetteiPrefCode[0]);
        c.setNumber(QStringLiteral("ImNumber1"), 9, Nz_Num(rs.Value(QStringLiteral("市区町村№"))));
        c.setText(QStringLiteral("ImText1"), 6, Nz_Str(rs.Value(QStringLiteral("所在地番"))));

        GridModel &grid = hosei.factor;
        ReadLinkedRegisterValues(rs, grid.MaxRows(), gtSettings().CutEkiStdLot == 1,
                                 [&](int r, const QString &value) { SetLinkedCell(grid, 3, r, value); });
    });
}

void LoadHosei_Hyotaku_06(CorrectionScreen &hosei, const QString &lotNo, double lotNo1, double lotNo2) {
    LoadHosei_Hyotaku(hosei, lotNo, lotNo1, lotNo2);
}
void LoadHosei_Hyotaku_07(CorrectionScreen &hosei, const QString &lotNo, double lotNo1, double lotNo2) {
    LoadHosei_Hyotaku(hosei, lotNo, lotNo1, lotNo2);
}
void LoadHosei_Hyotaku_08(CorrectionScreen &hosei, const QString &lotNo, double lotNo1, double lotNo2) {
    LoadHosei_Hyotaku(hosei, lotNo, lotNo1, lotNo2);
}

} // namespace doza
