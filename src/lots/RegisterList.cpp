#include "lots/RegisterList.h"

#include <array>
#include <cmath>

#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/SettingsRecord.h"
#include "common/TitleInfo.h"
#include "grid/GridModel.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbLike.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"

namespace doza {

namespace {

// The fields the list shows, in the order the query reads them.
constexpr const char *kListFields[] = {
    "市区町村", "整理番号",   "標準宅地番号", "標準宅地番号１", "標準宅地番号２", "略称",       "用途区分", "予備文字",
    "分科会",   "担当鑑定士", "所在地番",     "市区町村№",      "住居表示",       "確定フラグ", "緯度",     "経度"};

struct Heading {
    int col;
    const char *text;
    double width;
};
constexpr Heading kHeadings[] = {
    {kListMark, "", 4},
    {kListShiku, "市区町村", 10},
    {kListSeiri, "整理番号", 6},
    {kListLotNo, "標準宅地", 10},
    {kListLotNo1, "", 5},
    {kListLotNo2, "", 5},
    {kListAbbrev, "略称", 10},
    {kListUse, "用  途 (比準表)", 12},
    {kListTaxUse, "課税用途区分", 12},
    {kListBlock, "", 10},
    {kListAppraiser, "担当鑑定士", 12},
    {kListLocation, "所在及び地番", 24},
    {kListShikuNo, "", 5},
    {kListAddress, "住居表示", 20},
    {kListFinal, "地図確定", 6},
    {kListLat, "緯度", 12},
    {kListLon, "経度", 12},
    {kListGeo, "GEO住所", 20},
};

// A number cell shows nothing for 0.
QString numberOrEmpty(double value) {
    return value == 0 ? QString() : CStr(value);
}

// CStr(Nz_Num(value)) without its trip through the text: Nz_Num reads a fraction back from its 15 digits,
// and those digits read back print the same 15 digits again.
QString numberText(const QVariant &value) {
    if (value.metaType() == QMetaType::fromType<double>()) {
        const double d = *static_cast<const double *>(value.constData());
        if (std::abs(d) < 1e300) // far from the largest number, where the digits read back overflow
            return CStr(d);
    }
    return CStr(Nz_Num(value));
}

void addEquals(RegisterListQuery &q, QStringList &where, const char *field, const QVariant &value) {
    where << U(field) + QStringLiteral(" = ?");
    q.params << value;
}

// " 外n筆" of the lot's point in the Tokyo item record, under the 2027rivuvi style.
class ParcelCounts {
public:
    ParcelCounts() {
        if (gtSettings().PrintStyleNo != 3)
            return;
        const QString path = LotFilePath(QStringLiteral("SI_OPT_13.MDB"));
        if (!FileExists(path) || !DB_Open(m_db, path))
            return;
        m_rs = m_db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        m_rs.SetIndex(QStringLiteral("IDX1"));
        m_open = true;
    }
    ~ParcelCounts() {
        if (m_open) {
            m_rs.Close();
            DB_Close(m_db);
        }
    }
    QString suffix(const LotKey &key) {
        if (!m_open)
            return {};
        m_rs.Seek(QStringLiteral("="), key.Values());
        if (m_rs.NoMatch())
            return {};
        const double count = Nz_Num(m_rs.Value(QStringLiteral("筆数")));
        return count == 0 ? QString() : U("外") + CStr(count) + U("筆");
    }

private:
    Database m_db;
    Recordset m_rs;
    bool m_open = false;
};

} // namespace

double RegisterListConditions::Number(int index) const {
    return Val(number.at(index));
}

QString RegisterListConditions::Name(int index) const {
    return RTrimBlanks(text.at(index));
}

int SI_ListInNo(int index) {
    switch (index) {
    case 0:
    case 1:
        return index;
    case 4:
        return 2;
    case 5:
        return 3;
    case 6:
        return 4;
    case 7:
        return 5;
    case 8:
        return 6;
    default:
        return -1;
    }
}

bool IsCodeMasterInput(int index) {
    return index == 0 || index == 5 || index == 6;
}

QString RegisterListMasterFile(int index) {
    return RegisterListMasterFile(index, int(titleInfo().prefectureNo));
}

QString RegisterListMasterFile(int index, int pref) {
    switch (index) {
    case 0:
        return LotCodePath(LotCodeCity, pref);
    case 5:
        return LotCodePath(LotCodeBlock, pref);
    case 6:
        return LotCodePath(LotCodeAppraiser, pref);
    case 1:
        return LotMasterPath(1);
    case 4:
        return LotMasterPath(2);
    case 7:
        return LotMasterPath(3);
    case 8:
        return LotMasterPath(44);
    default:
        return {};
    }
}

RegisterListQuery RegisterListSql(const RegisterListConditions &c) {
    RegisterListQuery q;
    QStringList where;
    const auto code = [&](int input, const char *field) {
        if (const double v = c.Number(input); v != 0)
            addEquals(q, where, field, v);
    };
    const auto name = [&](int input, const char *field) {
        if (const QString v = c.Name(input); !v.isEmpty())
            addEquals(q, where, field, v);
    };
    code(0, "市区町村№");
    name(0, "市区町村");
    name(1, "標準宅地番号");
    code(2, "標準宅地番号１");
    code(3, "標準宅地番号２");
    code(4, "用途区分№");
    name(2, "用途区分");
    name(6, "予備文字");
    code(5, "分科会№");
    name(3, "分科会");
    code(6, "担当鑑定士№");
    name(4, "担当鑑定士");
    if (const QString v = c.Name(5); !v.isEmpty()) {
        // The name is taken literally: its own pattern characters are escaped.
        where << U("所在地番 Like ?");
        q.params << QVariant(QLatin1Char('*') + VbLikeEscape(v) + QLatin1Char('*'));
    }
    QStringList fields;
    for (const char *f : kListFields)
        fields << U(f);
    q.sql = QStringLiteral("SELECT ") + fields.join(QStringLiteral(", ")) + U(" FROM 主テーブル");
    if (!where.isEmpty())
        q.sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    q.sql += U(" ORDER BY 市区町村№, 市区町村, 整理番号, 標準宅地番号, 標準宅地番号１, 標準宅地番号２");
    return q;
}

void SetupRegisterListGrid(GridModel &grid) {
    grid.SetMaxCols(kRegisterListCols);
    grid.SetMaxRows(0);
    for (const Heading &h : kHeadings) {
        grid.SetText(h.col, 0, U(h.text));
        grid.SetColWidth(h.col, h.width);
    }
    // The mark, the two lot-number parts, the block and the municipality number have no caption: blank,
    // not letters.
    grid.SetColHeaderDisplay(0);
    grid.SetCellType(GridBlock(kListMark, kGridAll), kCellTypeCheckBox);
    grid.SetCellType(GridBlock(kListFinal, kGridAll), kCellTypeCheckBox);
    grid.SetLock(GridBlock(kListShiku, kGridAll, kRegisterListCols, kGridAll), true);
    grid.SetLock(GridBlock(kListFinal, kGridAll), true);
    grid.SetColsFrozen(kListLotNo2);
}

bool Kensaku(GridModel &grid, const RegisterListConditions &conditions) {
    const QString path = RegisterDbPath(conditions.Number(0));
    if (!FileExists(path)) {
        MsgBox(U("データが存在しません！"), vbExclamation);
        return false;
    }
    const bool redraw = grid.ReDraw();
    grid.SetReDraw(false);
    grid.SetMaxRows(0);
    const bool zeroSecond = gtSettings().LotNumberZeroFill == 1;
    const RegisterListQuery q = RegisterListSql(conditions);
    WithOpenDatabase(path, [&](Database &db) {
        // A snapshot holds its rows already: the grid is sized by its count and filled from it directly.
        Recordset rs = db.OpenRecordset(q.sql, RecordsetType::Snapshot, q.params);
        ParcelCounts parcels;
        grid.SetMaxRows(int(rs.RecordCount()));
        std::array<QVariant, std::size(kListFields)> r;
        int row = 0;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            for (int i = 0; i < int(std::size(kListFields)); ++i)
                r[i] = rs.Value(i);
            ++row;
            const LotKey key{Nz_Num(r[11]), Nz_Str(r[0]), Nz_Str(r[2]), Nz_Num(r[3]), Nz_Num(r[4])};
            const double lotNo2 = key.lotNo2;
            grid.SetText(kListMark, row, QStringLiteral("0"));
            grid.SetText(kListShiku, row, key.shiku);
            grid.SetText(kListSeiri, row, numberText(r[1]));
            grid.SetText(kListLotNo, row, key.lotNo);
            grid.SetText(kListLotNo1, row, numberOrEmpty(key.lotNo1));
            grid.SetText(kListLotNo2, row, lotNo2 == 0 && zeroSecond ? QStringLiteral("0") : numberOrEmpty(lotNo2));
            grid.SetText(kListAbbrev, row, Nz_Str(r[5]));
            grid.SetText(kListUse, row, Nz_Str(r[6]));
            grid.SetText(kListTaxUse, row, Nz_Str(r[7]));
            grid.SetText(kListBlock, row, Nz_Str(r[8]));
            grid.SetText(kListAppraiser, row, Nz_Str(r[9]));
            grid.SetText(kListLocation, row, Nz_Str(r[10]) + parcels.suffix(key));
            grid.SetText(kListShikuNo, row, CStr(key.shikuNo));
            grid.SetText(kListAddress, row, Nz_Str(r[12]));
            grid.SetText(kListFinal, row, Nz_Num(r[13]) == 1 ? QStringLiteral("1") : QStringLiteral("0"));
            grid.SetText(kListLat, row, numberText(r[14]));
            grid.SetText(kListLon, row, numberText(r[15]));
        }
        rs.Close();
    });
    grid.SetReDraw(redraw);
    if (grid.MaxRows() > 0)
        grid.SetActiveCell(kListMark, 1);
    return true;
}

RegisterSearchArea::RegisterSearchArea() : grid(std::make_unique<GridModel>()) {
    grid->SetMaxCols(4);
    grid->SetMaxRows(kRegisterSearchRows);
}

RegisterSearchArea::~RegisterSearchArea() = default;

RegisterSearchArea &registerSearchArea() {
    static RegisterSearchArea *area = new RegisterSearchArea; // lives as long as the process
    return *area;
}

void ResetRegisterSearchArea() {
    RegisterSearchArea &area = registerSearchArea();
    area.kanri.clear();
    area.searchText.clear();
    area.grid = std::make_unique<GridModel>();
    area.grid->SetMaxCols(4);
    area.grid->SetMaxRows(kRegisterSearchRows);
    area.searchReDisp = nullptr;
}

namespace {

// The cells of the search grid: (column, row) of each condition input.
struct SearchCell {
    bool number;
    int index;
    int col;
    int row;
};
constexpr SearchCell kSearchCells[] = {
    {true, 0, 1, 1}, {false, 0, 2, 1}, {true, 1, 1, 2},  {false, 1, 2, 2}, {true, 2, 3, 2},
    {true, 3, 4, 2}, {true, 4, 1, 3},  {false, 2, 2, 3}, {true, 5, 1, 4},  {false, 3, 2, 4},
    {true, 6, 1, 5}, {false, 4, 2, 5}, {true, 7, 1, 6},  {false, 5, 2, 6}, {false, 6, 2, 7},
};

} // namespace

RegisterListConditions ConditionsOfSearchArea(const RegisterSearchArea &area) {
    RegisterListConditions c;
    for (const SearchCell &s : kSearchCells) {
        const QString v = area.grid->GetText(s.col, s.row);
        (s.number ? c.number[s.index] : c.text[s.index]) = v;
    }
    return c;
}

bool KensakuFromRegisterScreen(GridModel &grid) {
    return Kensaku(grid, ConditionsOfSearchArea(registerSearchArea()));
}

void CopyConditionsToRegisterScreen(const RegisterListConditions &conditions) {
    RegisterSearchArea &area = registerSearchArea();
    area.kanri = conditions.text[0];
    area.searchText.clear();
    area.grid->SetMaxCols(4);
    area.grid->SetMaxRows(kRegisterSearchRows);
    area.grid->ClearText(GridBlock(1, 1, 4, kRegisterSearchRows));
    for (const SearchCell &s : kSearchCells)
        area.grid->SetText(s.col, s.row, s.number ? conditions.number[s.index] : conditions.text[s.index]);
    WriteIni(U("標準宅地_検索"), U("検索方法"), QString(), QStringLiteral("0"));
    if (area.searchReDisp)
        area.searchReDisp(0, QString());
}

LotKey RegisterListRowKey(const GridModel &grid, int row) {
    return LotKey::FromInputs(Val(grid.GetText(kListShikuNo, row)), grid.GetText(kListShiku, row),
                              grid.GetText(kListLotNo, row), Val(grid.GetText(kListLotNo1, row)),
                              Val(grid.GetText(kListLotNo2, row)));
}

LotKey ConditionRowKey(const GridModel &grid, int row, const RegisterListConditions &conditions) {
    return LotKey::FromInputs(conditions.Number(0), conditions.text[0], grid.GetText(kListLotNo, row),
                              Val(grid.GetText(kListLotNo1, row)), Val(grid.GetText(kListLotNo2, row)));
}

bool IsRowMarked(const GridModel &grid, int row) {
    return grid.GetText(kListMark, row) == QStringLiteral("1");
}

void SetRowMark(GridModel &grid, int row, bool marked) {
    grid.SetText(kListMark, row, marked ? QStringLiteral("1") : QStringLiteral("0"));
}

int CountMarkedRows(const GridModel &grid) {
    int n = 0;
    for (int r = 1; r <= grid.MaxRows(); ++r)
        n += IsRowMarked(grid, r) ? 1 : 0;
    return n;
}

void ToggleRowMark(GridModel &grid, int row) {
    if (row < 1 || row > grid.MaxRows())
        return;
    SetRowMark(grid, row, grid.GetText(kListMark, row) == QStringLiteral("0"));
}

void MarkRowRange(GridModel &grid, int left, int entered) {
    if (entered < left)
        return;
    for (int r = std::max(left, 1); r <= std::min(entered, grid.MaxRows()); ++r)
        if (grid.GetText(kListMark, r) == QStringLiteral("0"))
            SetRowMark(grid, r, true);
}

} // namespace doza
