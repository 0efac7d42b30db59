#include "lots/BulkInput.h"

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>

#include "factors/ComparisonTable.h"
#include "factors/FactorLookups.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/PickList.h"
#include "common/RecordHelpers.h"
#include "common/TextBytes.h"
#include "common/TitleInfo.h"
#include "lots/LotKey.h"
#include "lots/LotTransaction.h"
#include "lots/RegisterItems.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbNumeric.h"
#include "platform/text/VbText.h"
#include "settings/CodeMasters.h"
#include "settings/SettingsLoader.h"
#include "common/SettingsRecord.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

const QString kMain = QStringLiteral("主テーブル");
const QString kSub = QStringLiteral("サブテーブル");
const QString kFormName = QStringLiteral("SI_02_Hyo");
constexpr long kBlue = 0xFF0000;
constexpr long kBlack = 0x000000;
constexpr long kWhite = 0xFFFFFF;
constexpr long kLightYellow = 0xC0FFFF;

// The side list of a code column: a code master (digit), a choice master, one that takes no new entries, or
// the comparison table's headings of an item before its choice master; "Table view" enables ID_比準表表示.
enum class ListKind : quint8 { None, CodeMaster, FixedMaster, Master, Headings };
struct ColumnList {
    int col;
    ListKind kind;
    int master; // master number, or the code master's digit
    const char *headings;
    bool tableView;
};
constexpr ColumnList kLists[] = {
    {21, ListKind::FixedMaster, 2, "", false},
    {23, ListKind::CodeMaster, LotCodeBlock, "", false},
    {25, ListKind::CodeMaster, LotCodeAppraiser, "", false},
    {27, ListKind::Master, 44, "", false},
    {29, ListKind::Master, 3, "", false},
    {34, ListKind::Master, 4, "", false},
    {36, ListKind::None, 0, "", true},
    {37, ListKind::Headings, 5, "舗装の有無", true},
    {39, ListKind::Headings, 6, "道路の種別", true},
    {41, ListKind::Master, 7, "", false},
    {43, ListKind::Headings, 8, "道路の系統・連続性", true},
    {45, ListKind::Master, 4, "", false},
    {47, ListKind::Master, 9, "", false},
    {49, ListKind::Headings, 10, "街路その他", true},
    {51, ListKind::Master, 45, "", false},
    {53, ListKind::Master, 11, "", false},
    {55, ListKind::None, 0, "", true},
    {58, ListKind::Master, 12, "", false},
    {60, ListKind::None, 0, "", true},
    {63, ListKind::Master, 13, "", false},
    {65, ListKind::None, 0, "", true},
    {68, ListKind::Master, 14, "", false},
    {70, ListKind::None, 0, "", true},
    {73, ListKind::Master, 15, "", false},
    {75, ListKind::None, 0, "", true},
    {78, ListKind::Master, 16, "", false},
    {80, ListKind::None, 0, "", true},
    {81, ListKind::Master, 16, "", false},
    {83, ListKind::None, 0, "", true},
    {84, ListKind::Master, 16, "", false},
    {86, ListKind::None, 0, "", true},
    {87, ListKind::Master, 16, "", false},
    {89, ListKind::None, 0, "", true},
    {90, ListKind::Master, 16, "", false},
    {92, ListKind::None, 0, "", true},
    {93, ListKind::Headings, 17, "上水道", true},
    {95, ListKind::Headings, 18, "下水道", true},
    {97, ListKind::Headings, 19, "都市ガス", true},
    {99, ListKind::Headings, 20, "公害嫌悪施設の影響(住)", true},
    {101, ListKind::Master, 21, "", false},
    {103, ListKind::Headings, 22, "自然的状態(住)", true},
    {105, ListKind::Master, 46, "", false},
    {107, ListKind::Headings, 23, "営業の種別(商)", true},
    {109, ListKind::Headings, 24, "土地区画整理事業等", true},
    {111, ListKind::Headings, 25, "環境その他", true},
    {113, ListKind::Headings, 26, "区域", true},
    {115, ListKind::Headings, 27, "用途地域", true},
    {117, ListKind::None, 0, "", true},
    {118, ListKind::None, 0, "", true},
    {119, ListKind::None, 0, "", true},
    {121, ListKind::Headings, 28, "防火規制", true},
    {123, ListKind::Headings, 29, "行政その他", true},
    {125, ListKind::None, 0, "", true},
    {126, ListKind::Headings, 30, "形状", true},
    {128, ListKind::None, 0, "", true},
    {129, ListKind::None, 0, "", true},
    {130, ListKind::Master, 31, "", false},
    {134, ListKind::Master, 32, "", false},
    {136, ListKind::Headings, 32, "高低差", true},
    {138, ListKind::Headings, 33, "接面関係", true},
    {140, ListKind::Headings, 34, "画地その他", true},
    {142, ListKind::Master, 35, "", false},
    {144, ListKind::None, 0, "", true},
    {145, ListKind::None, 0, "", true},
    {146, ListKind::None, 0, "", true},
    {147, ListKind::Master, 31, "", false},
    {151, ListKind::Master, 32, "", false},
    {153, ListKind::Headings, 30, "形状", true},
    {157, ListKind::Headings, 32, "高低差", true},
    {159, ListKind::Headings, 33, "接面関係", true},
    {161, ListKind::Headings, 36, "画地その他", true},
    {163, ListKind::Master, 37, "", false},
    {165, ListKind::Master, 38, "", false},
    {169, ListKind::Master, 35, "", false},
};

const ColumnList *listOf(int col) {
    for (const ColumnList &l : kLists)
        if (l.col == col)
            return &l;
    return nullptr;
}

// How a code entered in a column finds its name.
constexpr int kCodeMasterCols[] = {13, 23, 25};
constexpr int kChoiceCols[] = {21, 15, 27, 29, 34, 41, 45,  47,  51,  53,  58,  63,  68,
                               73, 78, 81, 84, 87, 90, 101, 130, 142, 147, 163, 165, 169};
constexpr int kCodeListCols[] = {37,  39,  43,  49,  93,  95,  97,  99,  103, 105, 107, 109, 111, 113,
                                 115, 121, 123, 126, 134, 136, 138, 140, 151, 153, 157, 159, 161};
template <std::size_t N> bool among(const int (&cols)[N], int col) {
    return std::find(std::begin(cols), std::end(cols), col) != std::end(cols);
}

// Item labels of the comparison table by column, and the condition groups by column range.
struct TableLabel {
    int col;
    const char *label;
};
constexpr TableLabel kTableLabels[] = {
    {36, "道路幅員"},
    {37, "舗装の有無"},
    {39, "道路の種別"},
    {43, "道路の系統・連続性"},
    {49, "街路その他"},
    {55, "最寄り駅への距離"},
    {60, "最寄りバス停への距離"},
    {65, "圏域の中心(住)"},
    {70, "商業中心への接近性(商)"},
    {75, "幹線道路への距離(工)"},
    {80, "交通その他"},
    {93, "上水道"},
    {95, "下水道"},
    {97, "都市ガス"},
    {99, "公害嫌悪施設の影響(住)"},
    {103, "自然的状態(住)"},
    {105, "地域の種別(商)"},
    {107, "営業の種別(商)"},
    {109, "土地区画整理事業等"},
    {111, "環境その他"},
    {113, "区域"},
    {115, "用途地域"},
    {117, "指定建ぺい率"},
    {121, "防火規制"},
    {123, "行政その他"},
    {125, "規模"},
    {144, "規模"},
    {126, "形状"},
    {153, "形状"},
    {128, "間口"},
    {145, "間口"},
    {129, "奥行"},
    {146, "奥行"},
    {136, "高低差"},
    {157, "高低差"},
    {138, "接面関係"},
    {159, "接面関係"},
    {140, "画地その他"},
    {161, "画地その他"},
};
struct ConditionGroup {
    int from, to;
    const char *name;
    int number;
};
constexpr ConditionGroup kGroups[] = {{36, 49, "街路条件", 1},
                                      {55, 80, "交通条件", 2},
                                      {93, 111, "環境条件", 3},
                                      {113, 123, "行政条件", 4},
                                      {125, 161, "画地条件", 5}};

// Jumps of the toolbar.
struct Jump {
    const char *id;
    int col;
};
constexpr Jump kJumps[] = {{"ID_行頭", 12},  {"ID_街路", 34},    {"ID_交通", 53},   {"ID_環境", 93},
                           {"ID_行政", 113}, {"ID_標準的", 125}, {"ID_対象地", 144}};

QString sortIniFile() {
    return LotFilePath(QStringLiteral("QvSystem.ini"));
}

bool twoDecimalStyle() {
    const QString style = PrintStyleName(gtSettings().PrintStyleNo);
    return style == QStringLiteral("H21標準様式") || style == QStringLiteral("2027標準様式");
}

} // namespace

BulkInput::BulkInput() {
    m_grid.SetMaxRows(0);
    // The grid carries its captions from the start, not column letters; loading lays it out again.
    SetupBulkGrid();
}

const RegisterBulkColumn &BulkInput::column(int col) const {
    return RegisterBulkColumns()[std::size_t(col - 1)];
}

double BulkInput::number(int col, int row) const {
    return Val(m_grid.GetText(col, row));
}

QString BulkInput::registerPath() const {
    return ResolvePath(RegisterDbPath(shikuNo));
}

bool BulkInput::Disp() {
    changed = false;
    try {
        LoadSettings();
    } catch (...) {
        // An unreadable settings file leaves the defaults; the opener has said so.
    }
    shikuNo = titleInfo().gdShikuNo;
    shiku = titleInfo().gszCityName;
    m_grid.SetMaxRows(0);
    return LoadBulkGrid();
}

void BulkInput::SetupBulkGrid() {
    GridModel &g = m_grid;
    g.SetReDraw(false);
    g.SetMaxCols(kColumns);
    g.SetColWidth(0, 4);
    const bool twoStd = twoDecimalStyle() && gtSettings().StandardFrontDepth2Dec == 1;
    const bool twoSubj = twoDecimalStyle() && gtSettings().SubjectFrontDepth2Dec == 1;
    const bool sentences = gtSettings().ListShowText == 1;
    for (const RegisterBulkColumn &c : RegisterBulkColumns()) {
        const GridBlock all(c.col, kGridAll);
        g.SetColWidth(c.col, c.width);
        g.SetText(c.col, 0, U(c.header));
        switch (c.cell) {
        case BulkCell::Number: {
            g.SetCellType(all, kCellTypeFloat);
            g.SetTypeHAlign(all, 1);
            double max = c.max;
            int places = c.decimals;
            if (c.flags & bulkFrontage) {
                const bool two = c.col < 140 ? twoStd : twoSubj;
                max = two ? 999.99 : 9999.9;
                places = two ? 2 : 1;
            }
            g.SetTypeFloatMax(all, max);
            g.SetTypeFloatMin(all, c.min);
            g.SetTypeFloatDecimalPlaces(all, places);
            g.SetTypeFloatSeparator(all, c.separator);
            // A changed row writes all its numbers back: each as the register holds it, the cell only rounding
            // what it shows.
            g.SetTypeFloatKeepsDigits(all, true);
            break;
        }
        case BulkCell::Text:
            g.SetCellType(all, kCellTypeEdit);
            g.SetTypeHAlign(all, 0);
            // The stored sentences hold 255 characters: a longer text is refused in the cell.
            g.SetTypeMaxEditLen(all, std::min(int(c.max), 255));
            g.SetTypeEditCharCase(all, 1);
            g.SetTypeEditMultiLine(all, false);
            break;
        case BulkCell::Check:
            g.SetCellType(all, kCellTypeCheckBox);
            g.SetTypeCheckCenter(all, true);
            g.SetTypeCheckText(all, QString());
            break;
        }
        g.SetColHidden(c.col, (c.flags & bulkHidden) || ((c.flags & bulkSentence) && !sentences));
    }
    g.SetLock(GridBlock(kGridAll, kGridAll), false);
    g.SetLock(GridBlock(13, kGridAll, 18, kGridAll), true);
    g.SetForeColor(GridBlock(kGridAll, kGridAll), kBlack);
    g.SetForeColor(GridBlock(13, kGridAll, 18, kGridAll), kBlue);
    g.SetBackColor(GridBlock(kGridAll, kGridAll), kWhite);
    for (const RegisterBulkColumn &c : RegisterBulkColumns())
        if (c.flags & bulkCode)
            g.SetBackColor(GridBlock(c.col, kGridAll), kLightYellow);
    g.SetRowHeight(kGridAll, 12);
    g.SetRowHeight(0, 30);
    g.SetColsFrozen(sentences ? 0 : 18);
    g.SetReDraw(true);
}

bool BulkInput::LoadBulkGrid() {
    const QString path = registerPath();
    if (!FileExists(path)) {
        MsgBox(U("表示する標準宅地が存在しません！") + QStringLiteral("\n\n") +
                   U("はじめに、標準宅地番号を作成してください。"),
               vbExclamation);
        closeRequested = true;
        return false;
    }
    try {
        WithOpenDatabase(path, [&](Database &db) {
            QStringList where;
            QVariantList params;
            if (shikuNo != 0) {
                where << QStringLiteral("市区町村№ = ?");
                params << shikuNo;
            }
            if (!RTrimBlanks(shiku).isEmpty()) {
                where << QStringLiteral("市区町村 = ?");
                params << RTrimBlanks(shiku);
            }
            QString sql = QStringLiteral("SELECT * FROM 主テーブル");
            if (!where.isEmpty())
                sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
            sql +=
                QStringLiteral(" ORDER BY 市区町村№, 市区町村, 整理番号, 標準宅地番号, 標準宅地番号１, 標準宅地番号２");
            Recordset query = db.OpenRecordset(sql, RecordsetType::Snapshot, params);
            Recordset main = db.OpenRecordset(kMain, RecordsetType::Table);
            Recordset sub = db.OpenRecordset(kSub, RecordsetType::Table);
            std::vector<LotKey> keys;
            for (; !query.IsEOF(); query.MoveNext())
                keys.push_back(LotKeyOfRow(query));
            // Where each column's value comes from, found once for all rows.
            struct Source {
                int col;
                bool sub;
                int ordinal;
                BulkCell cell;
                bool blankZero; // a code of 0 (and the two lot numbers' 0) shows as nothing
            };
            std::vector<Source> sources;
            for (const RegisterBulkColumn &c : RegisterBulkColumns()) {
                const RegisterItem *item = c.item();
                const bool fromSub = item && item->table == RegTable::Sub;
                const QString field = c.flags & bulkLoadOnly ? QStringLiteral("住居表示№")
                                      : item                 ? QString::fromUtf8(item->field)
                                                             : QString();
                if (field.isEmpty())
                    continue;
                const bool blankZero = ((c.flags & bulkCode) && c.col != 27) || c.col == 13 || c.col == 15;
                sources.push_back({c.col, fromSub, (fromSub ? sub : main).FieldIndex(field), c.cell, blankZero});
            }
            m_grid.SetMaxRows(int(keys.size()));
            SetupBulkGrid();
            m_grid.SetReDraw(false);
            for (int r = 1; r <= int(keys.size()); ++r) {
                if (!SeekLot(main, keys[std::size_t(r - 1)]))
                    continue;
                for (int mark : {1, 2})
                    m_grid.SetText(mark, r, QStringLiteral("0"));
                m_grid.SetText(12, r, QStringLiteral("0"));
                const bool hasSub = SeekLot(sub, keys[std::size_t(r - 1)]);
                for (const Source &src : sources) {
                    if (src.sub && !hasSub)
                        continue;
                    const QVariant v = (src.sub ? sub : main).Value(src.ordinal);
                    QString text;
                    if (src.cell == BulkCell::Text)
                        text = Nz_Str(v);
                    else if (src.cell == BulkCell::Check)
                        text = Nz_Num(v) == 1 ? QStringLiteral("1") : QStringLiteral("0");
                    else if (const double value = Nz_Num(v); value != 0 || !src.blankZero)
                        text = CStr(value);
                    m_grid.SetText(src.col, r, text);
                }
            }
            m_grid.SetReDraw(true);
        });
    } catch (const DbError &e) {
        ShowErrorBox(e, path);
        return false;
    }
    if (m_grid.MaxRows() > 0) {
        m_grid.SetActiveCell(1, 1);
        ShowRowInfo(1);
    }
    return true;
}

bool BulkInput::SaveBulkGrid() {
    const QString path = registerPath();
    if (!FileExists(path))
        return true;
    try {
        LotTransaction tx;
        Database *db = tx.Open(path);
        if (!db)
            return false;
        Recordset main = db->OpenRecordset(kMain, RecordsetType::Table);
        Recordset sub = db->OpenRecordset(kSub, RecordsetType::Table);
        for (int r = 1; r <= m_grid.MaxRows(); ++r) {
            if (number(kChangedCol, r) != 1)
                continue;
            const LotKey key{number(13, r), m_grid.GetText(14, r), m_grid.GetText(16, r), number(17, r), number(18, r)};
            auto write = [&](Recordset &rs, RegTable table) {
                for (const RegisterBulkColumn &c : RegisterBulkColumns()) {
                    const RegisterItem *item = c.item();
                    if (!item || item->table != table || (item->flags & regKey) || (c.flags & bulkLoadOnly))
                        continue;
                    const QString field = QString::fromUtf8(item->field);
                    if (c.cell == BulkCell::Text)
                        rs.SetValue(field, m_grid.GetText(c.col, r));
                    else
                        rs.SetValue(field, number(c.col, r));
                }
            };
            if (SeekLot(main, key)) {
                main.Edit();
                write(main, RegTable::Main);
                main.Update();
            }
            if (SeekLot(sub, key)) {
                sub.Edit();
            } else {
                sub.AddNew();
                WriteLotKey(sub, key);
            }
            write(sub, RegTable::Sub);
            sub.Update();
        }
        main.Close();
        sub.Close();
        tx.Commit();
    } catch (const DbError &e) {
        ShowErrorBox(e, path);
        return false;
    }
    return true;
}

void BulkInput::MarkRowChanged(int row) {
    if (row < 1 || row > m_grid.MaxRows())
        return;
    m_grid.SetText(kChangedCol, row, QStringLiteral("1"));
    changed = true;
}

void BulkInput::ShowRowInfo(int row) {
    rowLotNo = m_grid.GetText(16, row);
    rowLotNo1 = number(17, row);
    rowLotNo2 = number(18, row);
    status = U("【") + m_grid.GetText(16, row) + VbFormat(rowLotNo1, QStringLiteral("######")) + QLatin1Char('-') +
             VbFormat(rowLotNo2, QStringLiteral("########")) + U("】 ") + m_grid.GetText(30, row);
}

QString BulkInput::SortName(int col) const {
    const QString caption = m_grid.GetText(col, 0);
    int sharing = 0;
    for (int c = kFirstSortCol; c <= m_grid.MaxCols(); ++c)
        sharing += m_grid.GetText(c, 0) == caption;
    const RegisterItem *item = col <= kColumns ? column(col).item() : nullptr;
    if (sharing <= 1 || !item)
        return caption;
    return caption + QLatin1Char('(') + QString::fromUtf8(item->field) + QLatin1Char(')');
}

int BulkInput::FindColumnByTitle(const QString &title) const {
    if (const int col = doza::FindColumnByTitle(m_grid, title))
        return col;
    for (int c = kFirstSortCol; c <= m_grid.MaxCols(); ++c)
        if (SortName(c) == title)
            return c;
    return 0;
}

void BulkInput::SetBulkColumnMaster(int col) {
    masterFilePath.clear();
    listType = -1;
    const ColumnList *l = listOf(col);
    if (!l || l->kind == ListKind::None)
        return;
    listType = int(l->kind);
    masterFilePath = l->kind == ListKind::CodeMaster ? LotCodePath(l->master, int(titleInfo().prefectureNo))
                                                     : LotMasterPath(l->master);
}

void BulkInput::AttachBulkList(int col, int row) {
    HideList();
    listOwnerColumn = -1;
    reverseEntryColumn = -1;
    listCodeAtShow = -1;
    masterFilePath.clear();
    const ColumnList *l = listOf(col);
    tableViewEnabled = l && l->tableView;
    masterEntryEnabled = false;
    SetBulkColumnMaster(col);
    if (l) {
        switch (l->kind) {
        case ListKind::None:
            break;
        case ListKind::CodeMaster:
            LotCode_FillList(*this, masterFilePath, QString());
            listColor = kCodeListBackColor;
            break;
        case ListKind::FixedMaster:
            LotMaster_FillList(*this, masterFilePath);
            listColor = kCodeListBackColor;
            break;
        case ListKind::Headings:
            if (!FileExists(ComparisonTablePath())) {
                Get_HjnChoiceList(*this, m_grid.GetText(22, row), U(l->headings)); // says so and hides the list
                return;
            }
            if (Get_HjnChoiceList(*this, m_grid.GetText(22, row), U(l->headings))) {
                listColor = kCodeListBackColor;
                break;
            }
            [[fallthrough]];
        case ListKind::Master:
            LotMaster_FillList(*this, masterFilePath);
            listColor = kChoiceListBackColor;
            break;
        }
    }
    listOwnerColumn = col;
    if (masterFilePath.isEmpty() || !FileExists(masterFilePath))
        return;
    listVisible = true;
    if (listColor == kChoiceListBackColor) {
        tableViewEnabled = false;
        masterEntryEnabled = true;
    }
    listCodeAtShow = int(number(col, row));
}

void BulkInput::CellEntered(int col, int row) {
    if (row < 1)
        return;
    ShowRowInfo(row);
    AttachBulkList(col, row);
}

void BulkInput::moveTo(int col, int row) {
    movingSelf = true;
    m_grid.SetActiveCell(col, row);
    movingSelf = false;
    m_grid.ShowCell(col, row);
}

void BulkInput::ApplyCellCode(const QString &indexName, int listPos) {
    const int c = m_grid.ActiveCol();
    const int r = m_grid.ActiveRow();
    if (r < 1)
        return;
    HideList();
    SetBulkColumnMaster(c);
    int target = 0;
    if (listType != -1 && !masterFilePath.isEmpty()) {
        double v = number(c, r);
        if (listPos > 0 && listPos <= listItems.size()) {
            // The picked entry's own code: list positions and codes differ where the master skips rows.
            const int bytes = c == 23 || c == 25 ? 5 : 3;
            const QString code = MidByAnsiBytes(listItems[listPos - 1], 1, bytes);
            v = Val(code);
            m_grid.SetText(c, r, CStr(v));
            listCodeAtShow = 0; // a pick always writes the name of a code above 0
        }
        const bool differs = v != double(listCodeAtShow);
        if (among(kCodeMasterCols, c)) {
            if (differs)
                m_grid.SetText(c + 1, r,
                               LotCode_Lookup(masterFilePath, v, listPos > 0 ? QStringLiteral("IDX2") : indexName));
            target = c + 2;
        } else if (among(kChoiceCols, c)) {
            if (c == 21)
                m_grid.SetText(c, r, v == 0 ? QString() : CStr(v));
            if (differs)
                m_grid.SetText(c + 1, r, LotMaster_Lookup(masterFilePath, v));
            target = c == 29 ? c + 1 : c + 2;
        } else if (among(kCodeListCols, c)) {
            target = c + 2;
            if (differs)
                for (const QString &entry : listItems)
                    if (Val(MidByAnsiBytes(entry, 1, 3)) == v && v != 0)
                        m_grid.SetText(c + 1, r, MidByAnsiBytes(entry, 5, 99));
        }
    }
    if (moveRight) {
        const int next = target ? target : c + 1;
        if (next > m_grid.MaxCols()) {
            if (r < m_grid.MaxRows())
                moveTo(kAbbrevCol, r + 1);
        } else {
            moveTo(next, r);
        }
    } else if (r < m_grid.MaxRows()) {
        moveTo(c, r + 1);
    }
    const int now = m_grid.ActiveRow();
    ShowRowInfo(now);
    AttachBulkList(m_grid.ActiveCol(), now);
    // The row the code went into is changed, whichever row the cursor went on to.
    MarkRowChanged(r);
    MarkRowChanged(now);
}

void BulkInput::EnterKey() {
    if (reverseEntryColumn == -1) {
        ApplyCellCode(QStringLiteral("IDX2"), 0);
        return;
    }
    const int c = m_grid.ActiveCol();
    const int r = m_grid.ActiveRow();
    SetBulkColumnMaster(c - 1);
    LotMaster_AddItem(masterFilePath, number(c - 1, r), m_grid.GetText(c, r));
    reverseEntryColumn = -1;
}

void BulkInput::PlusKey() {
    if (listOwnerColumn == -1)
        return;
    if (listColor == kCodeListBackColor) {
        MsgBox(U("この項目は逆登録できません！"), vbExclamation);
        reverseEntryColumn = -1;
        return;
    }
    const int c = m_grid.ActiveCol();
    const int r = m_grid.ActiveRow();
    if (number(c, r) == 0)
        return;
    reverseEntryColumn = c;
    moveTo(c + 1, r); // the screen's own move keeps the pending registration
}

void BulkInput::PageKey(bool towardEnd) {
    if (listOwnerColumn == -1 || listItems.isEmpty())
        return;
    const int last = int(listItems.size()) - 1;
    listIndex = std::clamp(std::max(listIndex, 0) + (towardEnd ? 25 : -25), 0, last);
}

bool BulkInput::PopupAllowed(int col, int row) const {
    if (row < 1)
        return false;
    if ((col >= 1 && col <= 3) || (col >= 12 && col <= 18))
        return false;
    return !(col >= 4 && col <= 11 && gtSettings().ListShowText != 1);
}

void BulkInput::ExecBulkCommand(const QString &toolId) {
    for (const Jump &j : kJumps)
        if (toolId == U(j.id)) {
            const int r = m_grid.ActiveRow();
            moveTo(j.col, r);
            AttachBulkList(j.col, r);
            return;
        }
    if (toolId == U("ID_戻る")) {
        if (!changed || SaveBulkGrid())
            closeRequested = true;
    } else if (toolId == U("ID_保存しないで終了")) {
        if (MsgBox(U("保存しないで終了しても良いですか？"), vbYesNo | vbQuestion) == vbYes)
            closeRequested = true;
    } else if (toolId == U("ID_記憶")) {
        m_grid.ClipboardCopy(m_grid.SelBlock());
    } else if (toolId == U("ID_貼り付け")) {
        pasteBlock();
    } else if (toolId == U("ID_クリア")) {
        clearBlock();
    } else if (toolId == U("ID_マスタ登録")) {
        const int c = m_grid.ActiveCol();
        const int r = m_grid.ActiveRow();
        reverseEntryColumn = c;
        moveTo(c + 1, r);
    } else if (toolId == U("ID_比準表表示")) {
        showComparisonTable();
        AttachBulkList(m_grid.ActiveCol(), m_grid.ActiveRow());
    } else if (toolId == U("ID_並替")) {
        SortRows();
    }
}

void BulkInput::CloseBox() {
    // A save that failed (and said so) keeps the screen and its edits.
    if (changed && MsgBox(U("保存しますか？"), vbYesNo | vbQuestion) == vbYes && !SaveBulkGrid())
        return;
    closeRequested = true;
}

namespace {
GridBlock ordered(GridBlock b, const GridModel &g) {
    if (b.col < 1 || b.col2 < 1) {
        b.col = 1;
        b.col2 = g.MaxCols();
    }
    if (b.row < 1 || b.row2 < 1) {
        b.row = 1;
        b.row2 = g.MaxRows();
    }
    if (b.col > b.col2)
        std::swap(b.col, b.col2);
    if (b.row > b.row2)
        std::swap(b.row, b.row2);
    return b;
}
} // namespace

bool BulkInput::acceptsText(int col, int row, QString &text) const {
    if (col < 1 || col > kColumns || row < 1 || m_grid.Lock(col, row))
        return false;
    const RegisterBulkColumn &c = column(col);
    switch (c.cell) {
    case BulkCell::Text:
        // A text past the cell's length is refused whole, as typing it is; it is never cut.
        return m_grid.EditCellLimit(col, row).fits(text);
    case BulkCell::Check:
        if (text.isEmpty())
            text = QStringLiteral("0");
        return text == QLatin1String("0") || text == QLatin1String("1");
    case BulkCell::Number: {
        // Text that is no number, or a number beyond the cell's limits, leaves the cell as it was.
        QString t = text.trimmed();
        t.remove(QLatin1Char(','));
        if (t.isEmpty()) {
            text = t;
            return true;
        }
        const std::optional<double> v = CDblText(t);
        if (!v || *v > m_grid.TypeFloatMax(col, row) || *v < m_grid.TypeFloatMin(col, row))
            return false;
        text = t;
        return true;
    }
    }
    return false;
}

void BulkInput::pasteBlock() {
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()) || m_grid.MaxRows() < 1)
        return;
    QString clip = QGuiApplication::clipboard()->text();
    clip.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (clip.endsWith(QLatin1Char('\n')))
        clip.chop(1);
    const QStringList lines = clip.split(QLatin1Char('\n'));
    if (clip.isEmpty())
        return;
    const GridBlock b = ordered(m_grid.SelBlock(), m_grid);
    const bool oneRow = b.row == b.row2;
    const int rowsToFill = oneRow ? int(lines.size()) : b.row2 - b.row + 1;
    bool refused = false;
    int tooLong = 0;
    for (int i = 0; i < rowsToFill; ++i) {
        const int r = b.row + i;
        if (r > m_grid.MaxRows())
            break;
        const QStringList cells = lines[i % lines.size()].split(QLatin1Char('\t'));
        const int lastCol = b.col == b.col2 ? b.col + int(cells.size()) - 1 : b.col2;
        bool any = false;
        for (int c = b.col; c <= std::min(lastCol, m_grid.MaxCols()); ++c) {
            QString text = cells[(c - b.col) % cells.size()];
            if (!acceptsText(c, r, text)) {
                if (c <= kColumns && column(c).cell == BulkCell::Text && !m_grid.Lock(c, r))
                    ++tooLong;
                else
                    refused = true;
                continue;
            }
            m_grid.SetText(c, r, text);
            any = true;
        }
        if (any)
            MarkRowChanged(r);
    }
    if (tooLong > 0)
        Q_EMIT m_grid.UserPasteRefused(tooLong);
    if (refused)
        Beep();
}

void BulkInput::clearBlock() {
    if (MsgBox(U("指定した範囲の内容をクリアしても良いですか？"), vbOKCancel) != vbOK)
        return;
    const GridBlock b = ordered(m_grid.SelBlock(), m_grid);
    // The lot key stays: the save finds each row's lot by it.
    for (int r = b.row; r <= b.row2; ++r)
        for (int c = b.col; c <= b.col2; ++c)
            if (!m_grid.Lock(c, r) && c > 3 && c != 12)
                m_grid.SetText(c, r, column(c).cell == BulkCell::Check ? QStringLiteral("0") : QString());
    for (int r = b.row; r <= b.row2; ++r)
        MarkRowChanged(r);
}

void BulkInput::showComparisonTable() {
    const int c = m_grid.ActiveCol();
    const int r = m_grid.ActiveRow();
    QString label;
    for (const TableLabel &t : kTableLabels)
        if (t.col == c)
            label = U(t.label);
    QString group;
    int groupNo = 0;
    for (const ConditionGroup &g : kGroups)
        if (c >= g.from && c <= g.to) {
            group = U(g.name);
            groupNo = g.number;
        }
    HijunTableKey &key = pickList().hjnKey;
    key.gszHjnYoutoKuiki = m_grid.GetText(22, r);
    key.gszHjnHijunName = gtSettings().AdoptedTableName;
    key.gszHjnJoken = group;
    key.gszHjnKomokuName = Get_YouinKomokuName(m_grid.GetText(22, r), label);
    key.gdHjnYoutoKuikiNo = number(21, r);
    key.gdHjnYoutoNo = groupNo;
    if (comparisonTable)
        comparisonTable();
}

void BulkInput::SortRows() {
    QStringList items;
    for (int c = kFirstSortCol; c <= m_grid.MaxCols(); ++c)
        items << SortName(c);
    std::vector<SortKeyName> keys = ReadSortKeys(sortIniFile(), kFormName);
    if (!sortDialog || !sortDialog(items, keys))
        return;
    WriteSortKeys(sortIniFile(), kFormName, keys);
    ApplySort(keys);
}

void BulkInput::ApplySort(const std::vector<SortKeyName> &keys) {
    int last = m_grid.MaxRows();
    if (last > 0 && m_grid.RowHeaderText(last) == QLatin1String("*"))
        --last;
    SortRowsByKeyNames(m_grid, 1, last, keys, [this](const QString &name) { return FindColumnByTitle(name); });
}

void BulkInput::ClearList() {
    listItems.clear();
    listHint.clear();
    listIndex = -1;
}
void BulkInput::ShowEmptyHint(const QString &hint) {
    listHint = hint;
}
void BulkInput::AddListItem(const QString &text, qint32) {
    listItems << text;
}
void BulkInput::HideList() {
    listVisible = false;
}
void BulkInput::SetListBackColor(QRgb color) {
    listColor = color;
}

} // namespace doza
