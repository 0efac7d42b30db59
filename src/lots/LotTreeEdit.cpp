/*
 * Edits the parent and child arrangement of lots, kept in the tree file's 主テーブル and shown in two
 * grids: the tree, and the list of lots not yet placed. A parent's 位置 is its tree row, and a
 * child's 位置 is its slot under that parent, shown two columns further right. Loading walks the
 * register and puts each lot in one grid or the other. Pasting moves ticked lots from the list
 * into the table and the tree; cutting takes them out and gives them back to the list ticked.
 * Table positions and grid cells must shift by the same amounts, or the next load shows another
 * arrangement. Open has to run first, as it sets the municipality that picks the register.
 */
#include "lots/LotTreeEdit.h"

#include <algorithm>

#include "common/AddressText.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/ShellOps.h"
#include "common/TitleInfo.h"
#include "lots/LotOrder.h"
#include "lots/LotTransaction.h"
#include "platform/cursor/Hourglass.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "common/SettingsRecord.h"
#include "storage/LotTreeDbs.h"
#include "storage/SchemaVersion.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

const QString kMain = QStringLiteral("主テーブル");
constexpr long kLightGreen = 0xC0FFC0;
constexpr long kWhite = 0xFFFFFF;
// Of the visible columns, 1 is the tick, 3 to 5 are the lot number and its two branch numbers,
// which unsetKey reads back, and 9 is the text that DATA_SORT orders by.
constexpr int kUnsetCols = 9;
// Hidden beside them: the lot's own key parts 1 and 2, so that a lot merged in under another municipality name is
// pasted under its own key, as the register keys it.
constexpr int kUnsetShikuNoCol = 10;
constexpr int kUnsetShikuCol = 11;
constexpr int kUnsetAllCols = kUnsetShikuCol;
constexpr int kMaxUseItems = 21;

void createTree(const QString &path) {
    Database db;
    CreateDb_SI_04(workFile().glFileNo, path, db);
}

QString numberText(double value) {
    return CStr(value);
}
// A zero is shown as an empty cell; Val in unsetKey reads that back as 0, so the key survives the
// blank.
QString blankZero(double value) {
    return value == 0 ? QString() : numberText(value);
}

// The tree file for one operation: opened (made when missing) in a transaction that the caller commits.
Database &openTree(LotTransaction &tx) {
    Database *db = tx.Open(LotTreeEditor::TreePath(), createTree);
    // Thrown rather than returned, so that an operation run under guarded stops here with its
    // transaction not committed.
    if (!db)
        throw DbError(3044, LotTreeEditor::TreePath());
    return *db;
}

double maxPosition(Database &db, const QString &where = QString(), const QVariantList &params = {}) {
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Max(位置) AS 位置の最大 FROM 主テーブル") + where,
                                    RecordsetType::Snapshot, params);
    // With no matching row Max gives Null, which becomes 0. Positions start at 1, so 0 means that
    // there is nothing yet.
    return rs.IsEOF() ? 0 : Nz_Num(rs.Value(0));
}

// The five placeholders take a parent key's Values() in this order. A query that adds its own
// placeholders before or after must place its parameters to match.
QString childrenWhere() {
    return QStringLiteral(" WHERE 親 = 0 AND 親市区町村№ = ? AND 親市区町村 = ? AND 親標準宅地番号 = ?"
                          " AND 親標準宅地番号１ = ? AND 親標準宅地番号２ = ?");
}

// The parent row at a tree row, as (親 = 1, 位置 = row) on IDX2.
std::optional<LotKey> parentAt(Database &db, int row) {
    Recordset rs = db.OpenRecordset(kMain, RecordsetType::Table);
    rs.SetIndex(QStringLiteral("IDX2"));
    rs.Seek(QStringLiteral("="), 1.0, double(row));
    if (rs.NoMatch())
        return std::nullopt;
    return LotKeyOfRow(rs);
}

// For a parent, position is the tree row and parentKey is an empty key; for a child, position is
// the slot under parentKey, counted from 1.
void addTreeRow(Database &db, bool parent, int position, const LotKey &key, const LotKey &parentKey) {
    Recordset rs = db.OpenRecordset(kMain, RecordsetType::Table);
    rs.AddNew();
    rs.SetValue(U("親"), parent ? 1.0 : 0.0);
    rs.SetValue(U("位置"), double(position));
    WriteLotKey(rs, key);
    WriteLotKey(rs, parentKey, U("親"));
    rs.Update();
}

// Removes the rows stored under the lot's own key. The children of a deleted parent stay in the
// table until cutChildren or a statement of its own removes them.
void deleteLot(Database &db, const LotKey &key) {
    db.Execute(QStringLiteral("DELETE FROM 主テーブル WHERE ") + LotKeyWhere(), key.Values());
}

// The children of a parent key with 位置 from `from` to `to`, by 位置.
std::vector<LotTreeRow> childrenOf(Database &db, const LotKey &parent, int from, int to) {
    std::vector<LotTreeRow> rows = ChildLots(db, parent);
    std::erase_if(rows, [&](const LotTreeRow &r) { return r.position < from || r.position > to; });
    return rows;
}

// Moves the slots from fromPosition on by `by`, which is negative to close a gap. With from 3 and
// by 2, slots 3 and 4 become 5 and 6, leaving 3 and 4 free for new children.
void shiftChildren(Database &db, const LotKey &parent, int fromPosition, int by) {
    QVariantList params{double(by)};
    // The order follows the statement: the shift, then the five key values, then the lowest
    // position.
    params << parent.Values() << double(fromPosition);
    db.Execute(QStringLiteral("UPDATE 主テーブル SET 位置 = 位置 + ?") + childrenWhere() +
                   QStringLiteral(" AND 位置 >= ?"),
               params);
}

void shiftParents(Database &db, int fromPosition, int by) {
    db.Execute(QStringLiteral("UPDATE 主テーブル SET 位置 = 位置 + ? WHERE 親 = 1 AND 位置 >= ?"),
               {double(by), double(fromPosition)});
}

// Moves the values of a block by (dc, dr); the cells it leaves become empty.
void moveBlock(GridModel &g, const GridBlock &b, int dc, int dr) {
    // Callers rely on an empty block doing nothing: when no cell lies right of the gap, the first
    // column passed is greater than the last.
    if (b.col2 < b.col || b.row2 < b.row)
        return;
    // All texts are read before anything is cleared or written, since source and target overlap
    // whenever the shift is smaller than the block. An empty source cell is not written to its
    // target.
    std::vector<QString> texts;
    for (int r = b.row; r <= b.row2; ++r)
        for (int c = b.col; c <= b.col2; ++c)
            texts.push_back(g.GetText(c, r));
    g.ClearText(b);
    auto it = texts.begin();
    for (int r = b.row; r <= b.row2; ++r)
        for (int c = b.col; c <= b.col2; ++c, ++it)
            if (!it->isEmpty())
                g.SetText(c + dc, r + dr, *it);
}

// True when `f` ran through; a database error is shown and false.
template <class F> bool guarded(F &&f) {
    // A plain return inside f also counts as having run through, so a caller that must know about
    // the commit keeps a flag of its own. Exceptions other than DbError pass on.
    try {
        f();
        return true;
    } catch (const DbError &e) {
        ShowErrorBox(e, LotTreeEditor::TreePath());
        return false;
    }
}

} // namespace

// The register of the screen's municipality, opened on first use for the length of one operation.
class LotTreeRegister {
public:
    explicit LotTreeRegister(const QString &path) : m_path(path) {}
    ~LotTreeRegister() {
        if (m_db.IsOpen())
            DB_Close(m_db);
    }
    LotTreeRegister(const LotTreeRegister &) = delete;
    LotTreeRegister &operator=(const LotTreeRegister &) = delete;

    // The register row of the lot; null when it is not there or the file is missing (said once) or refused.
    Recordset *seek(const LotKey &key) {
        // There is one record set for the register, so the returned row is good until the next
        // seek; read what is needed from it first.
        Recordset *rs = table();
        return rs && SeekLot(*rs, key) ? rs : nullptr;
    }
    // 主テーブル on IDX1; null when the file is missing (said once) or refused.
    Recordset *table() {
        // The attempt is marked before it is made, so a missing or refused file is neither tried
        // nor reported again by this object. m_ok follows only when the index is set, so an open
        // that threw half way leaves later calls with null.
        if (!m_tried) {
            m_tried = true;
            if (!FileExists(m_path)) {
                MsgBox(titleInfo().gszCityName + U("の標準宅地調書は存在しません！"), vbExclamation);
            } else if (DB_Open(m_db, m_path)) {
                m_rs = m_db.OpenRecordset(kMain, RecordsetType::Table);
                m_rs.SetIndex(QStringLiteral("IDX1"));
                m_ok = true;
            }
        }
        return m_ok ? &m_rs : nullptr;
    }

private:
    QString m_path;
    Database m_db;
    Recordset m_rs;
    bool m_tried = false;
    bool m_ok = false;
};

LotTreeEditor::LotTreeEditor() {
    m_unset.SetMaxCols(kUnsetAllCols);
    m_unset.SetColHidden(kUnsetShikuNoCol, true);
    m_unset.SetColHidden(kUnsetShikuCol, true);
    m_unset.SetMaxRows(0);
    const char *heads[] = {"", "整理番号", "標準宅地", "", "", "用途", "所在地", "所有者", "並替キー"};
    // Row 0 of a grid holds its headings; data rows start at 1.
    for (int c = 1; c <= kUnsetCols; ++c)
        m_unset.SetText(c, 0, U(heads[c - 1]));
    m_unset.SetCellType(GridBlock(1, -1), kCellTypeCheckBox);
    m_unset.SetTypeCheckCenter(GridBlock(1, -1), true);
    m_unset.SetLock(GridBlock(1, -1, kUnsetCols, -1), true); // ticked by a click on the row
    m_unset.SetColWidth(1, 3);
    m_unset.SetColWidth(7, 30);
    m_unset.SetColWidth(8, 20);
    // A heading left empty stays empty, never a column letter.
    m_unset.SetColHeaderDisplay(0);
    m_tree.SetColHeaderDisplay(0);
    clearTree();
}

QString LotTreeEditor::TreePath() {
    return ResolvePath(LotTreeDbPath());
}
QString LotTreeEditor::SavedTreePath() {
    return ResolvePath(LotFilePath(QStringLiteral("SI_04_1.MDB")));
}

QString LotTreeEditor::registerPath() const {
    // Depends on gdSI04LoadName1, which Open takes from the title information, so the path is the
    // right one only after Open.
    return ResolvePath(RegisterDbPath(gdSI04LoadName1));
}

// Rebuilds the lot's key from the hidden municipality columns and the visible number columns.
// Changing what appendUnsetRow writes there changes the key under which a lot is pasted.
LotKey LotTreeEditor::unsetKey(int row) const {
    return LotKey{Val(m_unset.GetText(kUnsetShikuNoCol, row)), m_unset.GetText(kUnsetShikuCol, row),
                  m_unset.GetText(3, row), Val(m_unset.GetText(4, row)), Val(m_unset.GetText(5, row))};
}

bool LotTreeEditor::Open() {
    guarded([&] {
        if (!FileExists(TreePath()))
            createTree(LotTreeDbPath());
    });
    // These two come before SI_04_DEL and SI_04_LOAD, since registerPath is built from the first.
    gdSI04LoadName1 = titleInfo().gdShikuNo;
    gszSI04LoadName2 = titleInfo().gszCityName;
    if (gdSI04LoadName1 == 0) {
        MsgBox(U("表題入力で、市区町村番号を入力して下さい。"), vbExclamation);
        closeRequested = true;
        return false;
    }
    LOAD_MST_02();
    // Rows for lots that have left the register are removed before loading, so the tree does not
    // keep positions for them.
    SI_04_DEL();
    SI_04_LOAD();
    tab = TreeTab;
    m_tree.SetActiveCell(2, 1);
    return true;
}

void LotTreeEditor::LOAD_MST_02() {
    const QString path = LotMasterPath(2);
    if (!FileExists(path))
        return;
    QStringList items;
    guarded([&] {
        WithOpenDatabase(path, [&](Database &db) {
            Recordset rs = db.OpenRecordset(kMain, RecordsetType::Table);
            rs.SetIndex(QStringLiteral("IDX1"));
            // Blank items are skipped and do not count towards the limit, so the list ends at 21
            // filled items or at the end of the table.
            for (; !rs.IsEOF() && items.size() < kMaxUseItems; rs.MoveNext()) {
                const QString item = RTrimBlanks(Nz_Str(rs.Value(U("項目"))));
                if (!Trim(item).isEmpty())
                    items << item;
            }
        });
    });
    // The grid takes its list as one text with tabs between the items. After a reported database
    // error this still runs, with the items read so far.
    m_tree.SetTypeComboBoxList(GridBlock(1, -1), items.join(QLatin1Char('\t')));
    fitUseColumn();
}

// Makes the use column wide enough for its longest cell text or list item, and never narrower than
// its designed width. An item of two full-width characters is 4 bytes in CP932, so it counts as 5,
// and the column becomes 7 wide with the button.
void LotTreeEditor::fitUseColumn() {
    constexpr double kDesigned = 4.75;
    constexpr double kDropButton = 2; // the list cell's button beside its text
    double text = 0;
    for (int r = 1; r <= m_tree.MaxRows(); ++r)
        text = std::max(text, m_tree.MaxTextCellWidth(1, r));
    for (const QString &item : m_tree.ComboItems(1, 1))
        text = std::max(text, double(Cp932ByteLength(item)) + 1);
    m_tree.SetColWidth(1, std::max(kDesigned, text > 0 ? text + kDropButton : 0.0));
}

void LotTreeEditor::SI_04_DEL() {
    // With the register missing no lot would be found in it, and the whole tree would be deleted;
    // so nothing is done then.
    if (!FileExists(TreePath()) || !FileExists(registerPath()))
        return;
    guarded([&] {
        LotTreeRegister reg(registerPath());
        Recordset *regRs = reg.table();
        if (!regRs)
            return;
        auto inRegister = [&](const LotKey &key) { return SeekLot(*regRs, key); };
        LotTransaction tx;
        Database &db = openTree(tx);
        // A child goes when either it or its parent is missing from the register, so a deleted
        // parent leaves no child rows pointing at it.
        for (const LotTreeRow &row : ReadLotTree(db))
            if (!inRegister(row.key) || (!row.parent && !inRegister(row.parentKey)))
                deleteLot(db, row.key);
        tx.Commit();
    });
}

void LotTreeEditor::prepareTreeGrid(int size) {
    // One size serves rows and columns, because at one extreme all lots are parents in rows of
    // their own, and at the other a single parent holds all the rest as children side by side.
    m_tree.SetMaxRows(size);
    headTree(size);
}

void LotTreeEditor::headTree(int cols) {
    m_tree.SetMaxCols(cols);
    m_tree.SetText(1, 0, U("用途 区分"));
    m_tree.SetText(2, 0, U("主たる標準宅地"));
    m_tree.SetCellType(GridBlock(1, -1), kCellTypeComboBox);
    // Child slots are numbered from column 3, so column 3 is headed 子 1 and column 7 is headed 子
    // 5.
    for (int c = 3; c <= cols; ++c)
        m_tree.SetText(c, 0, U("子 ") + VbFormat(c - 2, QStringLiteral("###")));
    m_tree.SetLock(GridBlock(2, -1, cols, -1), true);
    // This sets all columns, so the narrower width of column 1 has to come after it. It also
    // undoes an earlier fitUseColumn, which is why loadGrids fits the column again at its end.
    m_tree.SetColWidth(-1, 14);
    m_tree.SetColWidth(1, 4.75);
}

// Grows the grid and never shrinks it, so existing cells keep their text. Just the added columns
// get headings and widths.
void LotTreeEditor::ensureTreeSize(int cols, int rows) {
    if (rows > m_tree.MaxRows())
        m_tree.SetMaxRows(rows);
    const int oldCols = m_tree.MaxCols();
    if (cols <= oldCols)
        return;
    m_tree.SetMaxCols(cols);
    for (int c = std::max(3, oldCols + 1); c <= cols; ++c) {
        m_tree.SetText(c, 0, U("子 ") + VbFormat(c - 2, QStringLiteral("###")));
        m_tree.SetColWidth(c, 14);
    }
    m_tree.SetLock(GridBlock(2, -1, cols, -1), true);
}

void LotTreeEditor::clearTree() {
    // A remembered selection refers to rows that are about to go, and a later cut would otherwise
    // take it for a current one.
    selectedBlock.reset();
    m_tree.SetMaxRows(0);
    // Without lots, as for another ward whose register is missing, the tree still shows what its columns hold.
    headTree(3);
}

void LotTreeEditor::SI_04_LOAD() {
    // setEveryLotAsParent calls loadGrids directly instead, so that an error there leaves its own
    // transaction uncommitted rather than being shown and dropped here.
    guarded([&] { loadGrids(); });
}

void LotTreeEditor::loadGrids() {
    m_unset.SetMaxRows(0);
    {
        LotTransaction tx;
        Database &db = openTree(tx);
        const double highest = maxPosition(db);
        if (!FileExists(registerPath())) {
            clearTree(); // nothing of another ward's tree stays on show
            MsgBox(titleInfo().gszCityName + U("の標準宅地調書は存在しません！"), vbExclamation);
            return;
        }
        LotTreeRegister reg(registerPath());
        Recordset *regRs = reg.table();
        if (!regRs)
            return;
        // The 2 covers the use and parent columns in front of the child slots. With a highest
        // position of 7 and 10 lots in the register the size is 12, which leaves room for slot 10
        // in column 12.
        const int size = std::max(int(highest) + 2, int(regRs->RecordCount()) + 2);
        prepareTreeGrid(size);
        Recordset tree = db.OpenRecordset(kMain, RecordsetType::Table);
        // A second record set for looking up parents, so that the seek does not move `tree` off
        // the child's row.
        Recordset parents = db.OpenRecordset(kMain, RecordsetType::Table);
        for (regRs->MoveFirst(); !regRs->IsEOF(); regRs->MoveNext()) {
            // Each lot under its own key, as the register holds it: a work file can hold one lot number under
            // two municipality names (a merge, then an import under another title).
            const LotKey key = LotKeyOfRow(*regRs);
            const QString label = LotNumberDisplay(key.lotNo, key.lotNo1, key.lotNo2);
            if (SeekLot(tree, key)) {
                const int position = int(Nz_Num(tree.Value(U("位置"))));
                // For a parent, 位置 is the grid row itself, and the use comes from the register, as
                // the tree table is not asked for it.
                if (Nz_Num(tree.Value(U("親"))) == 1) {
                    m_tree.SetText(2, position, label);
                    m_tree.SetText(1, position, Nz_Str(regRs->Value(U("用途区分"))));
                    continue;
                }
                // A child whose parent has no row in the tree cannot be placed; it falls through
                // to the list of unset lots, so it stays visible and can be pasted again.
                if (SeekLot(parents, LotKeyOfRow(tree, U("親")))) {
                    const int row = int(Nz_Num(parents.Value(U("位置"))));
                    m_tree.SetText(position + 2, row, label);
                    continue;
                }
            }
            appendUnsetRow(*regRs, false);
        }
        fitUseColumn();
        tx.Commit();
    }
}

void LotTreeEditor::appendUnsetRow(const Recordset &reg, bool ticked) {
    const int r = m_unset.MaxRows() + 1;
    m_unset.SetMaxRows(r);
    const double seiri = Nz_Num(reg.Value(U("整理番号")));
    const QString lotNo = Nz_Str(reg.Value(U("標準宅地番号")));
    const double n1 = Nz_Num(reg.Value(U("標準宅地番号１")));
    const double n2 = Nz_Num(reg.Value(U("標準宅地番号２")));
    m_unset.SetText(1, r, ticked ? QStringLiteral("1") : QStringLiteral("0"));
    m_unset.SetText(2, r, blankZero(seiri));
    m_unset.SetText(3, r, lotNo);
    m_unset.SetText(4, r, blankZero(n1));
    // A zero second branch number is blank unless the LotNumberZeroFill setting is 1, when it is
    // written as 0. Both forms read back as 0.
    m_unset.SetText(5, r, n2 == 0 && gtSettings().LotNumberZeroFill != 1 ? QString() : numberText(n2));
    m_unset.SetText(6, r, Nz_Str(reg.Value(U("用途区分"))));
    m_unset.SetText(7, r, Nz_Str(reg.Value(U("所在地番"))));
    m_unset.SetText(8, r, Nz_Str(reg.Value(U("所有者名"))));
    // The numbers are padded to six digits so that comparing texts orders them as numbers. 整理番号
    // 12, lot 5, branches 3 and 0 give 0000125000003000000; the lot number goes in as it stands.
    const QString six = QStringLiteral("000000");
    m_unset.SetText(9, r, VbFormat(seiri, six) + lotNo + VbFormat(n1, six) + VbFormat(n2, six));
    m_unset.SetText(kUnsetShikuNoCol, r, numberText(Nz_Num(reg.Value(U("市区町村№")))));
    m_unset.SetText(kUnsetShikuCol, r, Nz_Str(reg.Value(U("市区町村"))));
}

// Looks the lot up in the register and adds it to the unset list, already ticked. False when the
// lot is not there or the register could not be read.
bool LotTreeEditor::SI_02_GET(double shikuNo, const QString &shiku, const QString &lotNo, double lotNo1,
                              double lotNo2) {
    bool found = false;
    guarded([&] {
        LotTreeRegister reg(registerPath());
        if (Recordset *rs = reg.seek(LotKey{shikuNo, shiku, lotNo, lotNo1, lotNo2})) {
            appendUnsetRow(*rs, true);
            found = true;
        }
    });
    return found;
}

void LotTreeEditor::DATA_SORT() {
    m_unset.SetMaxRows(m_unset.DataRowCnt());
    // The sort block includes the hidden columns; left out, the municipality parts would stay
    // behind while the rows move, and lots would get each other's keys.
    if (m_unset.MaxRows() > 0)
        m_unset.Sort(GridBlock(1, 1, kUnsetAllCols, m_unset.MaxRows()), kSortByRow, {{9, kSortAscending}});
}

int LotTreeEditor::UnsetCount() const {
    return m_unset.DataRowCnt();
}

QString LotTreeEditor::UnsetTabCaption() const {
    return U("　　宅地選択") + U(" [未設定:") + QString::number(UnsetCount()) + U("件]");
}

void LotTreeEditor::removeUnsetRows(const std::vector<int> &rows) {
    // Goes from the last row up, since deleting a row changes the numbers of those below it. The
    // rows must therefore come in ascending order, as tickedRows gives them.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const int count = m_unset.MaxRows();
        m_unset.DeleteRows(*it, 1);
        m_unset.SetMaxRows(count - 1);
    }
}

QString LotTreeEditor::unsetLabel(int row) const {
    const LotKey key = unsetKey(row);
    return LotNumberDisplay(key.lotNo, key.lotNo1, key.lotNo2);
}

void LotTreeEditor::TickAll(bool on) {
    for (int r = 1; r <= m_unset.MaxRows(); ++r)
        m_unset.SetText(1, r, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void LotTreeEditor::ToggleTick(int row) {
    // Rows outside the list, such as the heading row 0, are ignored.
    if (row < 1 || row > m_unset.MaxRows())
        return;
    m_unset.SetText(1, row, m_unset.GetText(1, row) == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"));
}

void LotTreeEditor::TickRange(int from, int to) {
    // Ticks downwards only; a range of one row or one drawn upwards does nothing. From 0 to 5 in a
    // list of 3 rows ticks rows 1 to 3.
    if (to <= from)
        return;
    for (int r = std::max(from, 1); r <= std::min(to, m_unset.MaxRows()); ++r)
        m_unset.SetText(1, r, QStringLiteral("1"));
}

namespace {
std::vector<int> tickedRows(GridModel &g) {
    std::vector<int> rows;
    for (int r = 1; r <= g.MaxRows(); ++r)
        if (g.GetText(1, r) == QLatin1String("1"))
            rows.push_back(r);
    return rows;
}

// The ticked rows to paste; none is said.
std::vector<int> tickedToPaste(GridModel &g) {
    std::vector<int> rows = tickedRows(g);
    if (rows.empty())
        MsgBox(U("貼り付ける宅地を選択して下さい！"), vbExclamation);
    return rows;
}
} // namespace

// Pastes the ticked lots as parents from `row` down. The table is changed and committed first and
// the grids follow, so a database error on the way leaves both grids as they were.
void LotTreeEditor::TAKU_HARITUKE_OYA(int row) {
    const std::vector<int> ticked = tickedToPaste(m_unset);
    const int n = int(ticked.size());
    if (n == 0)
        return;
    guarded([&] {
        LotTransaction tx;
        Database &db = openTree(tx);
        const int m = int(maxPosition(db, QStringLiteral(" WHERE 親 = 1")));
        std::vector<int> pasted;
        std::copy_if(ticked.begin(), ticked.end(), std::back_inserter(pasted),
                     [&](int u) { return !unsetKey(u).IsEmpty(); });
        int r = row;
        // The later parents make room before the new rows are added. Pasting 2 lots at row 2 with
        // the last parent at 4 moves positions 2 to 4 to 4 to 6, and the new lots take 2 and 3.
        if (m >= row)
            shiftParents(db, row, n);
        for (int u : pasted)
            addTreeRow(db, true, r++, unsetKey(u), LotKey{});
        tx.Commit();

        // Covers both cases: pasting beyond the last parent needs rows up to the new lots, and
        // pasting inside the tree needs m + n rows for the parents moved down.
        ensureTreeSize(m_tree.MaxCols(), std::max(row + n, m + n));
        if (m >= row)
            m_tree.InsertRows(row, n); // rows row to m move down; the rows pushed out past m + n are empty
        r = row;
        for (int u : pasted) {
            m_tree.SetText(1, r, m_unset.GetText(6, u));
            m_tree.SetText(2, r++, unsetLabel(u));
        }
        fitUseColumn();
        removeUnsetRows(ticked);
    });
}

// Pastes the ticked lots as children of the parent in `row`, starting at the slot that `col`
// shows. As with parents, the table is committed before the grids change.
void LotTreeEditor::TAKU_HARITUKE_KO(int col, int row) {
    const std::vector<int> ticked = tickedToPaste(m_unset);
    const int n = int(ticked.size());
    if (n == 0)
        return;
    guarded([&] {
        LotTransaction tx;
        Database &db = openTree(tx);
        // A child row stores its parent's full key, so a row without a parent gives nothing to
        // attach to; the return leaves the transaction uncommitted.
        const std::optional<LotKey> parent = parentAt(db, row);
        if (!parent) {
            MsgBox(U("このグループでの親が未設定なので、子は設定できません！"), vbExclamation);
            return;
        }
        int p = col - 2;
        const int m = int(maxPosition(db, childrenWhere(), parent->Values()));
        // Pasting 2 lots at column 4 means slot 2. With children up to slot 3, slots 2 and 3
        // become 4 and 5, and the new lots take 2 and 3.
        if (m >= p)
            shiftChildren(db, *parent, p, n);
        for (int u : ticked)
            addTreeRow(db, false, p++, unsetKey(u), *parent);
        tx.Commit();

        ensureTreeSize(std::max(col + n, m + 2 + n), row);
        // The same shift in the grid: in that example columns 4 and 5 move to 6 and 7, for which
        // the line above has made room.
        if (m >= col - 2)
            moveBlock(m_tree, GridBlock(col, row, m + 2, row), n, 0);
        p = col - 2;
        for (int u : ticked)
            m_tree.SetText(2 + p++, row, unsetLabel(u));
        removeUnsetRows(ticked);
    });
}

void LotTreeEditor::TAKU_HARITUKE_ALL() {
    if (UnsetCount() == 0) {
        MsgBox(U("未設定の宅地はありません。"), vbExclamation);
        return;
    }
    // Searches up from the bottom for the last filled parent cell and pastes below it, so existing
    // parents are not moved. An empty tree starts at row 1.
    int row = 1;
    for (int r = m_tree.MaxRows(); r >= 1; --r)
        if (!m_tree.GetText(2, r).isEmpty()) {
            row = r + 1;
            break;
        }
    TickAll(true);
    TAKU_HARITUKE_OYA(row);
}

// Colours the block while the question is open, to show what it is about, and sets it back to
// white whatever the answer. True for OK.
bool LotTreeEditor::paint(const GridBlock &block, const QString &question) {
    m_tree.SetBackColor(block, kLightGreen);
    const int answer = MsgBox(question, vbOKCancel | vbQuestion);
    m_tree.SetBackColor(block, kWhite);
    return answer == vbOK;
}

// The lot comes back ticked, so it can be pasted elsewhere at once. One that the register does not
// hold is not listed.
void LotTreeEditor::giveBack(LotTreeRegister &reg, const LotKey &key) {
    if (Recordset *rs = reg.seek(key))
        appendUnsetRow(*rs, true);
}

// Cuts the children in slots `from` to `to` and clears their cells, slot 3 being column 5. The
// remaining positions are left as they are, so a caller that keeps the parent must close the gap.
void LotTreeEditor::cutChildren(Database &db, LotTreeRegister &reg, const LotKey &parent, int row, int from, int to) {
    for (const LotTreeRow &child : childrenOf(db, parent, from, to)) {
        deleteLot(db, child.key);
        // A slot beyond the grid's last column has no cell to clear, but its row is deleted and
        // the lot given back all the same.
        if (const int col = int(child.position) + 2; col <= m_tree.MaxCols())
            m_tree.ClearText(GridBlock(col, row));
        giveBack(reg, child.key);
    }
}

// Cuts a single cell: column 2 takes the parent with all its children and closes the row, while a
// column further right takes one child and closes its slot.
void LotTreeEditor::TAKU_KIRITORI_ONE(int col, int row) {
    guarded([&] {
        LotTreeRegister reg(registerPath());
        LotTransaction tx;
        Database &db = openTree(tx);
        if (col == 2) {
            const std::optional<LotKey> parent = parentAt(db, row);
            const LotKey parentKey = parent.value_or(LotKey{});
            Recordset count = db.OpenRecordset(QStringLiteral("SELECT Count(*) FROM 主テーブル") + childrenWhere(),
                                               RecordsetType::Snapshot, parentKey.Values());
            const bool hasChildren = Nz_Num(count.Value(0)) > 0;
            count.Close();
            // Asked only when children would go too. Cancelling returns before anything is
            // written.
            if (hasChildren &&
                !paint(GridBlock(-1, row), U("この親にぶらさがる子のデータも一緒に切り取っても良いですか？")))
                return;
            // Read before the delete, so that cutting the last parent still compares against its
            // own position.
            const int highest = int(maxPosition(db, QStringLiteral(" WHERE 親 = 1")));
            if (parent) {
                deleteLot(db, *parent);
                m_tree.ClearText(GridBlock(1, row, 2, row));
                giveBack(reg, *parent);
                // All slots are cut, and no gap needs closing because the parent itself is gone.
                cutChildren(db, reg, *parent, row, 1, INT_MAX);
            }
            // The later parents move up a row in the table when the row lay inside the tree; in the grid the
            // emptied row goes either way (the rows past the last parent are empty).
            if (highest != 0 && highest >= row)
                db.Execute(QStringLiteral("UPDATE 主テーブル SET 位置 = 位置 - 1 WHERE 親 = 1 AND 位置 > ?"),
                           {double(row)});
            m_tree.DeleteRows(row, 1);
        } else {
            const LotKey parentKey = parentAt(db, row).value_or(LotKey{});
            // One child per slot, as a seek finds it.
            if (const std::vector<LotTreeRow> slot = childrenOf(db, parentKey, col - 2, col - 2); !slot.empty()) {
                deleteLot(db, slot.front().key);
                m_tree.ClearText(GridBlock(col, row));
                giveBack(reg, slot.front().key);
            }
            // Read after the delete, so it is the last child that remains. Cutting column 4, slot
            // 2, from slots 1 to 3 leaves 3 as the highest; it becomes slot 2, and the text in
            // column 5 moves to column 4.
            const int highest = int(maxPosition(db, childrenWhere(), parentKey.Values()));
            if (highest != 0 && highest >= col - 2) {
                QVariantList params{-1.0};
                params << parentKey.Values() << double(col - 2);
                db.Execute(QStringLiteral("UPDATE 主テーブル SET 位置 = 位置 + ?") + childrenWhere() +
                               QStringLiteral(" AND 位置 >= ?"),
                           params);
                moveBlock(m_tree, GridBlock(col + 1, row, std::min(highest + 2, m_tree.MaxCols()), row), -1, 0);
            }
        }
        tx.Commit();
    });
    // The lots given back were added at the end of the list; this puts them in order. It also runs
    // after a cancel or an error.
    DATA_SORT();
}

// Cuts a selected range. If it touches column 1 or 2, the parents in its rows go with all their
// children, including those outside the range; otherwise just the children in its columns go.
void LotTreeEditor::TAKU_KIRITORI_BLOCK(int col1, int row1, int col2, int row2) {
    int a = std::min(col1, col2), b = std::max(col1, col2);
    const int c = std::min(row1, row2), d = std::max(row1, row2);
    // A column below 1 comes from a selection of entire rows; it is taken as the parent column and
    // so leads to the branch that cuts whole families.
    if (a < 1)
        a = 2;
    if (b < 1)
        b = 2;
    if (c <= 0 || d <= 0) {
        MsgBox(U("指定した範囲では、処理が不可能です！"), vbExclamation);
        return;
    }
    guarded([&] {
        LotTreeRegister reg(registerPath());
        LotTransaction tx;
        Database &db = openTree(tx);
        const int highest = int(maxPosition(db, QStringLiteral(" WHERE 親 = 1")));
        Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT * FROM 主テーブル WHERE 親 = 1 AND 位置 >= ? AND 位置 <= ? ORDER BY 位置"),
            RecordsetType::Snapshot, {double(c), double(d)});
        // The parents are copied out and the record set closed before any row is deleted or
        // shifted.
        std::vector<std::pair<LotKey, int>> parents;
        for (; !rs.IsEOF(); rs.MoveNext())
            parents.emplace_back(LotKeyOfRow(rs), int(Nz_Num(rs.Value(U("位置")))));
        rs.Close();
        if (a <= 2) {
            if (!paint(GridBlock(-1, c, -1, d), U("範囲指定にかかわる親子を切り取っても良いですか？")))
                return;
            HourglassCursor hourglass;
            for (const auto &[key, position] : parents) {
                giveBack(reg, key);
                m_tree.ClearText(GridBlock(1, position, 2, position));
                cutChildren(db, reg, key, position, 1, INT_MAX);
                deleteLot(db, key);
            }
            // Parents below the range move up by its height. Cutting rows 2 and 3 of 5 turns
            // positions 4 and 5 into 2 and 3, and deleting the two grid rows does the same on
            // screen.
            if (highest != 0 && highest >= d) {
                db.Execute(QStringLiteral("UPDATE 主テーブル SET 位置 = 位置 - ? WHERE 親 = 1 AND 位置 > ?"),
                           {double(d - c + 1), double(d)});
                m_tree.DeleteRows(c, d - c + 1); // rows c to d are empty now; those below move up
            } else if (highest < d) {
                const int from = highest + 1;
                if (from <= std::min(d, m_tree.MaxRows()))
                    m_tree.DeleteRows(from, std::min(d, m_tree.MaxRows()) - from + 1);
            }
        } else {
            if (!paint(GridBlock(a, c, b, d), U("範囲指定にかかわる子を切り取っても良いですか？")))
                return;
            // Columns 4 and 5 are slots 2 and 3, so width is 2. For each parent in the range those
            // slots are cut, and the children from slot 4, which is b - 1, move down by 2.
            const int width = b - a + 1;
            // Taken over the children of all parents and before the cut, so the block moved below
            // reaches the longest row.
            const int lastChildCol = int(maxPosition(db, QStringLiteral(" WHERE 親 = 0"))) + 2;
            for (const auto &[key, position] : parents) {
                cutChildren(db, reg, key, position, a - 2, b - 2);
                shiftChildren(db, key, b - 1, -width);
            }
            if (b + 1 <= std::min(lastChildCol, m_tree.MaxCols()))
                moveBlock(m_tree,
                          GridBlock(b + 1, c, std::min(lastChildCol, m_tree.MaxCols()), std::min(d, m_tree.MaxRows())),
                          -width, 0);
        }
        tx.Commit();
    });
}

// True when the tree file is in the trash as a copy or there is none to keep. On false the callers
// stop before they change anything.
bool LotTreeEditor::trashTree() {
    return !FileExists(TreePath()) || ShellCopyToTrash(TreePath()) == kShellOk;
}

void LotTreeEditor::clearAll() {
    // The tree the user had goes to the trash, and the file is emptied in one transaction rather than deleted
    // and made again: a kill or a failure on the way leaves the old tree or the empty one, never none.
    if (!trashTree())
        return;
    // guarded reports thrown errors, while a commit turned down because of a refused file returns
    // false without a throw; both have to be checked.
    bool committed = false;
    const bool ran = guarded([&] {
        LotTransaction tx;
        openTree(tx).Execute(QStringLiteral("DELETE FROM 主テーブル"));
        committed = tx.Commit(); // false: a file the opener refused (it has told the user), all rolled back
    });
    if (!ran || !committed)
        MsgBox(U("親子設定の全解除を中止しました。親子設定は元のままです。"), vbExclamation);
    // The grids are loaded again from the file whether the clearing succeeded or not, so they show
    // what is really stored.
    clearTree();
    tab = UnsetTab;
    SI_04_LOAD();
    DATA_SORT();
}

void LotTreeEditor::setEveryLotAsParent() {
    // Clearing and pasting are one unit: a lot the tree refuses takes the clearing back too, so the tree the
    // user had stays whole. It goes to the trash first, as 全解除 sends it.
    if (!trashTree())
        return;
    bool committed = false;
    const bool ran = guarded([&] {
        LotTransaction tx;
        Database &db = openTree(tx);
        db.Execute(QStringLiteral("DELETE FROM 主テーブル"));
        clearTree();
        // The scope inside loadGrids joins this one and so sees the emptied table: the register's
        // lots all land in the unset list, to be pasted from there.
        loadGrids();
        // Sorted before the parents are numbered, since the order of the list becomes their order
        // in the tree.
        DATA_SORT();
        if (UnsetCount() == 0) {
            MsgBox(U("未設定の宅地はありません。"), vbExclamation);
        } else {
            // r goes up only for rows with a key, so the parent positions run from 1 without gaps.
            int r = 1;
            for (int u = 1; u <= m_unset.MaxRows(); ++u)
                if (const LotKey key = unsetKey(u); !key.IsEmpty())
                    addTreeRow(db, true, r++, key, LotKey{});
        }
        committed = tx.Commit(); // false: a file the opener refused (it has told the user), all rolled back
    });
    if (!ran || !committed)
        MsgBox(U("主たる標準宅地一括設定を中止しました。親子設定は元のままです。"), vbExclamation);
    // The grids were filled from a state that may have been rolled back, so they are read again
    // from the file.
    clearTree();
    SI_04_LOAD();
    tab = TreeTab;
}

// Used after the tree file was replaced by the saved copy. That copy can hold lots which have
// since left the register, so SI_04_DEL runs before the load.
void LotTreeEditor::rebuildAll() {
    clearTree();
    LOAD_MST_02();
    SI_04_DEL();
    SI_04_LOAD();
    tab = TreeTab;
}

// Runs one toolbar command on the active cell. Questions are asked here before the work starts;
// the cutting functions ask again when more than the named cell is affected.
void LotTreeEditor::ExecCommand(const QString &toolId) {
    const int col = m_tree.ActiveCol();
    const int row = m_tree.ActiveRow();
    if (toolId == U("ID_戻る")) {
        closeRequested = true;
    } else if (toolId == U("ID_全解除")) {
        if (MsgBox(U("親子設定を全解除しても良いですか？"), vbYesNo | vbQuestion) == vbYes)
            clearAll();
    } else if (toolId == U("ID_主たる標準宅地一括設定")) {
        const QString question = U("既存の、親子設定は一度全解除し、") + QLatin1Char('\n') +
                                 U("全ての宅地を[主たる標準宅地]へ設定します。") + QStringLiteral("\n\n") +
                                 U("処理を行っても良いですか？") + QLatin1Char('\n');
        if (MsgBox(question, vbYesNo | vbQuestion) == vbYes)
            setEveryLotAsParent();
    } else if (toolId == U("ID_宅地貼り付け")) {
        // Column 1 holds the use and row 0 the headings, so neither can take a lot.
        if (col <= 1 || row < 1) {
            Beep();
        } else if (col == 2) {
            // Coloured down to the last row, because the parents from here on move down to make
            // room.
            const GridBlock rows(2, row, 2, std::max(row, m_tree.MaxRows()));
            if (paint(rows, U("ここに、選択している親の宅地を貼り付けても良いですか？")))
                TAKU_HARITUKE_OYA(row);
        } else if (gtSettings().SummaryStyleNo == 3) {
            MsgBox(U("主税局仕様の場合は子設定はできません。"), vbExclamation);
        } else if (paint(GridBlock(-1, row), U("ここに、選択している子の宅地を貼り付けても良いですか？"))) {
            TAKU_HARITUKE_KO(col, row);
        }
    } else if (toolId == U("ID_宅地切り取り")) {
        if (col <= 1 || row < 1) {
            Beep();
        } else if (selectedBlock) {
            // Copied and dropped before the cut, since the cut moves rows and columns and the old
            // range would then point at other lots.
            const GridBlock b = *selectedBlock;
            selectedBlock.reset();
            TAKU_KIRITORI_BLOCK(b.col, b.row, b.col2, b.row2);
        } else if (paint(GridBlock(col, row), U("この宅地を切り取っても良いですか？"))) {
            TAKU_KIRITORI_ONE(col, row);
        }
    } else if (toolId == U("ID_一時ファイルを読込")) {
        // Cancel is the default button here, as loading overwrites the current tree.
        if (MsgBox(U("一時ファイルを読込ます。") + QLatin1Char('\n') + U("よろしいですか？"),
                   vbOKCancel | vbQuestion | vbDefaultButton2) != vbOK)
            return;
        if (!FileExists(SavedTreePath())) {
            MsgBox(U("一時ファイルがありません！"), vbExclamation);
            return;
        }
        // A copy that failed leaves the tree as it was: the user must not take the old tree for the saved one.
        if (const int r = ShellCopy(SavedTreePath(), TreePath(), kShellCopyFlags); r != kShellOk) {
            MsgBox(U("[") + SavedTreePath() + U("]を読込めませんでした。") + QStringLiteral("\r\n") +
                       ShellFailureText(r) + QStringLiteral("\r\n\r\n") + U("親子設定は元のままです。"),
                   vbExclamation);
            return;
        }
        rebuildAll();
    } else if (toolId == U("ID_一時ファイルに保存")) {
        if (MsgBox(U("一時ファイルに保存します。") + QLatin1Char('\n') + U("よろしいですか？"),
                   vbOKCancel | vbQuestion) != vbOK)
            return;
        if (!FileExists(TreePath())) {
            MsgBox(U("保存するファイルがありません！"), vbExclamation);
            return;
        }
        const QString target =
            FileExists(SavedTreePath()) ? SavedTreePath() : LotFilePath(QStringLiteral("SI_04_1.MDB"));
        // A folder of that name would take the copy inside it, and no file of that name would be saved.
        const bool folder = FolderExists(ResolvePath(target));
        // A folder in the way is treated as a failed copy without trying it, and gets its own
        // message text below.
        if (const int r = folder ? kShellAccessDenied : ShellCopy(TreePath(), target, kShellCopyFlags); r != kShellOk) {
            MsgBox(U("[") + target + U("]に保存できませんでした。") + QStringLiteral("\r\n") +
                       (folder ? U("同じ名前のフォルダがあります。") : ShellFailureText(r)),
                   vbExclamation);
            return;
        }
        // Written only after the copy succeeded, so a failed save leaves the recorded version as
        // it was.
        WriteSchemaVersion(workFile().glFileNo, QStringLiteral("SI_04_1.MDB"));
        MsgBox(U("[") + target + U("]に保存しました！"), vbInformation);
    }
}

} // namespace doza
