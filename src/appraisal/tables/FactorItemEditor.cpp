/*
 * Runs the factor-item editor in its four kinds, with m_kind choosing the layout, the columns, the
 * file and the lists. Open prepares the file and an empty grid, LoadInputs brings in the set named
 * by the input fields, and Step, Close and the resets save before they move on. A set carries two
 * keys: the inputs name what to load next, while youtoKuiki and shoshikiName name what the grid
 * holds, so they are emptied before a load that must not save the grid. EnterCell refills the list
 * of one cell from the comparison tables, and CellChanged checks the entry and chooses a method
 * for a new item.
 */
#include "appraisal/tables/FactorItemEditor.h"

#include <algorithm>
#include <array>
#include <exception>
#include <optional>

#include "appraisal/tables/FactorItemSetStore.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/PickList.h"
#include "common/RecordHelpers.h"
#include "common/ReportingErrors.h"
#include "factors/ComparisonTable.h"
#include "factors/FactorGridRows.h"
#include "factors/FactorItemArrays.h"
#include "factors/FactorLookups.h"
#include "factors/ItemNameMappers.h"
#include "factors/RendoKomoku.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "settings/SettingsLoader.h"
#include "storage/ComparisonTableDbs.h"
#include "storage/SettingsDb.h"

namespace doza {

namespace {

constexpr long kWhite = 0xFFFFFF;
constexpr long kGrey = 0xC0C0C0;
constexpr long kTint = 0xFFFFC0; // light cyan (VB colours are BGR)

constexpr const char *kTitles[] = {"要因項目設定－（地域格差）", "要因項目設定－（個性率）", "地域格差　　比準項目",
                                   "地域格差　　比準項目"};

constexpr const char *kHeadings1[] = {"", "比 準 表 項 目 名", "標準宅地連動項目", "比準方法", "地価公示要因項目名"};
constexpr const char *kHeadings2[] = {"", "比 準 表 項 目 名", "標準宅地連動項目", "比準方法"};
constexpr const char *kHeadings3[] = {"条　件", "比準表項目名", "比準方法", "地価公示の要因項目名"};
constexpr const char *kHeadings4[] = {"要因項目名",       "比準表項目名",     "比準方法",
                                      "標準宅地連動項目", "取引事例連動項目", "収益間接連動項目",
                                      "造成事例連動項目", "公基準地連動項目", "地価公示の要因項目名"};

constexpr const char *kTrafficNames[] = {"最寄り駅名", "最寄りバス停名",       "圏域の中心名", "商業中心名",
                                         "幹線道路名", "最寄公共施設への距離", "交通その他名"};

// Default 比準表項目名 of the fixed rows of kinds 3 and 4 (row 42: the commercial-district item; row 58
// by kind).
struct RowDefault {
    int row;
    const char *text;
};
constexpr RowDefault kShoki[] = {
    {4, "道路幅員"},
    {5, "舗装の有無"},
    {6, "道路の種別"},
    {7, "道路の系統・連続性"},
    {20, "最寄り駅への距離"},
    {21, "最寄りバス停への距離"},
    {22, "圏域の中心(住)"},
    {23, "商業中心への接近性(商)"},
    {24, "幹線道路への距離(工)"},
    {37, "上水道"},
    {38, "下水道"},
    {39, "都市ガス"},
    {40, "公害嫌悪施設の影響(住)"},
    {41, "自然的状態(住)"},
    {42, nullptr},
    {43, "土地区画整理事業等"},
    {56, "区域"},
    {57, "用途地域"},
    {58, nullptr},
    {59, "指定容積率"},
    {60, "基準容積率"},
    {61, "防火規制"},
};

// SI_YOU_1's standard-lot items by group, offered in column 3.
constexpr const char *kLinks1Street[] = {"街路その他"};
constexpr const char *kLinks1Traffic[] = {"最寄り駅への距離",       "最寄りバス停への距離", "圏域の中心(住)",
                                          "商業中心への接近性(商)", "幹線道路への距離(工)", "交通その他"};
constexpr const char *kLinks1Admin[] = {"区域", "用途地域", "指定建蔽率", "防火規制", "行政その他"};
// Rows of kind 1 whose column 3 is only tinted and stays locked; its other item rows get a list
// there.
constexpr int kFixedLinkRows1[] = {1, 2, 3, 4, 16, 17, 18, 30, 31};
// The blank first entry is the way to remove a link, because column 3 of kind 2 takes no typed
// text.
constexpr const char *kLinks2[] = {"", "高低差", "画地その他", "方位", "道路幅員"};

bool isHeadingRow(int row) {
    return row == 3 || row == 19 || row == 36 || row == 55 || row == 73;
}

template <size_t N> QStringList listOf(const char *const (&items)[N]) {
    QStringList out;
    for (const char *s : items)
        out << U(s);
    return out;
}

QString currentFolderFile(const char *name) {
    return ResolvePath(AddBackslash(workFile().gszWorkPath) + U(name));
}

// Category of the first table of (用途区域, 比準表名, 項目名) under any condition; 0 when there is none.
int tableCategory(const QString &youtoKuiki, const QString &hijunName, const QString &komoku) {
    int category = 0;
    WithOpenDatabase(ComparisonTablePath(), [&](Database &db) {
        Recordset rs =
            db.OpenRecordset(U("SELECT カテゴリー FROM 主テーブル WHERE 用途区域 = ? AND 比準表名 = ? AND 項目名 = ?"),
                             RecordsetType::Snapshot, {youtoKuiki, hijunName, komoku});
        if (!rs.IsEOF())
            category = int(Nz_Num(rs.Value(0)));
    });
    return category;
}

// The header of the table of the four key texts, if any.
std::optional<HijunTableHeader> tableHeader(const QString &youtoKuiki, const QString &hijunName, const QString &joken,
                                            const QString &komoku) {
    std::optional<HijunTableHeader> header;
    HijunTableKey key;
    key.gszHjnYoutoKuiki = youtoKuiki;
    key.gszHjnHijunName = hijunName;
    key.gszHjnJoken = joken;
    key.gszHjnKomokuName = komoku;
    WithOpenDatabase(ComparisonTablePath(), [&](Database &db) { header = ReadHijunHeader(db, key); });
    return header;
}

// The text kept while the cell's list is replaced.
void replaceList(GridModel &g, int col, int row, const QStringList &entries) {
    const QString text = g.GetText(col, row);
    g.SetTypeComboBoxList(GridBlock(col, row), entries.join(u'\t'));
    g.SetText(col, row, text);
}

// A changed cell whose text is not one of its entries takes the first entry (or nothing).
void checkAgainstList(GridModel &g, int col, int row) {
    const QString text = g.GetText(col, row);
    const QStringList items = g.ComboItems(col, row);
    // An empty cell passes, so an item or a method can be removed without a message.
    if (text.isEmpty() || items.contains(text))
        return;
    MsgBox(U("リストと一致しないデータは入力できません！"), vbExclamation);
    // value(0) yields an empty string for an empty list, so a cell without entries is blanked
    // instead of being read out of range.
    g.SetText(col, row, items.value(0));
}

// An entry that is not in the list gives index -1, so the list has to be filled first; CellChanged
// calls Set_HijunTypeList before it selects.
void selectEntry(GridModel &g, int col, int row, const QString &entry) {
    g.SetComboSelIndex(GridBlock(col, row), int(g.ComboItems(col, row).indexOf(entry)));
}

} // namespace

// One flag per kind, shared by every editor of that kind and handed out by reference so that
// callers can set it. Kinds 1 to 4 map to slots 0 to 3; the assertion is absent from release
// builds, so the caller must keep to that range.
int &giYouNoAutoSave(int kind) {
    static std::array<int, 4> flags{};
    Q_ASSERT(kind >= 1 && kind <= 4);
    return flags[size_t(kind - 1)];
}

// The grid belongs to the set of the kind and not to the editor, so building an editor lays out
// that shared grid again.
FactorItemEditor::FactorItemEditor(int kind) : m_kind(kind) {
    applyLayout();
}

YouinItemSet &FactorItemEditor::set() const {
    return youinItemSet(m_kind);
}

QString FactorItemEditor::FormName() const {
    return QStringLiteral("SI_YOU_%1").arg(m_kind);
}

QString FactorItemEditor::Title() const {
    return U(kTitles[m_kind - 1]);
}

// Kinds 1 and 2 have their link column 3 between the item name and the method. In kinds 3 and 4
// the method follows the item name directly.
int FactorItemEditor::MethodCol() const {
    return m_kind <= 2 ? 4 : 3;
}

// Kind 2 has no such column and gets 0, which makes Chg_KoujiKomoku return at once.
int FactorItemEditor::OfficialCol() const {
    switch (m_kind) {
    case 1:
        return 5;
    case 3:
        return 4;
    case 4:
        return 9;
    default:
        return 0;
    }
}

// Rows between the ranges, such as 7, 15 and 26 of kind 1, give an empty string, and callers take
// that as a row without an item: greyed in the layout and passed over when a cell changes. The
// text is also the 条件 value of the table lookups, so it must match the stored spelling exactly.
QString FactorItemEditor::RowGroup(int row) const {
    switch (m_kind) {
    case 1:
        if (row >= 1 && row <= 6)
            return U("街路条件");
        if (row >= 8 && row <= 14)
            return U("交通条件");
        if (row >= 16 && row <= 25)
            return U("環境条件");
        if (row >= 27 && row <= 33)
            return U("行政条件");
        return QString();
    case 2:
        return row >= 1 && row <= 10 ? U("画地条件") : QString();
    default:
        return Get_JokenName(row);
    }
}

bool FactorItemEditor::hjnExists() const {
    return FileExists(ComparisonTablePath());
}

// The form's design: cell kinds, colours and locks by kind. Values are left alone.
void FactorItemEditor::applyLayout() {
    GridModel &g = set().grid;
    const YouinKind &k = set().Kind();
    const int rows = k.rows;
    const int cols = k.cols;
    g.SetMaxCols(cols);
    g.SetMaxRows(rows);
    const GridBlock all(1, 1, cols, rows);
    // Every cell starts as locked static text and the branches below open the ones to be filled
    // in, so a cell that no branch reaches cannot be edited.
    g.SetLock(all, true);
    g.SetCellType(all, kCellTypeStaticText);
    g.SetBackColor(all, kWhite);

    const char *const *headings = nullptr;
    switch (m_kind) {
    case 1:
        headings = kHeadings1;
        break;
    case 2:
        headings = kHeadings2;
        break;
    case 3:
        headings = kHeadings3;
        break;
    default:
        headings = kHeadings4;
        break;
    }
    // The loop runs to the column count of the kind and not to the length of the array, so a
    // heading array needs at least that many entries.
    for (int col = 1; col <= cols; ++col)
        g.SetText(col, 0, U(headings[col - 1]));
    // The group-label column of the first two kinds has no caption: blank, not a letter.
    g.SetColHeaderDisplay(0);

    auto combo = [&](int col, int row, bool editable) {
        const GridBlock b(col, row);
        g.SetCellType(b, kCellTypeComboBox);
        g.SetTypeComboBoxEditable(b, editable);
        g.SetLock(b, false);
    };
    auto grey = [&](const GridBlock &b) { g.SetBackColor(b, kGrey); };

    if (m_kind <= 2) {
        grey(GridBlock(1, 1, 1, rows));
        for (int row = 1; row <= rows; ++row) {
            if (RowGroup(row).isEmpty()) {
                grey(GridBlock(1, row, cols, row));
                continue;
            }
            combo(2, row, true);
            combo(4, row, true);
            // Kind 2 fixes column 3 in rows 1 to 5. Its rows 6 to 10 get a list limited to its
            // entries, whereas the lists of kind 1 also take typed text.
            const bool fixedLink = m_kind == 1 ? std::find(std::begin(kFixedLinkRows1), std::end(kFixedLinkRows1),
                                                           row) != std::end(kFixedLinkRows1)
                                               : row <= 5;
            if (fixedLink)
                g.SetBackColor(GridBlock(3, row), kTint);
            else
                combo(3, row, m_kind == 1);
        }
        if (m_kind == 1)
            g.SetBackColor(GridBlock(5, 1, 5, rows), kTint);
        // No lists are filled for kinds 1 and 2 at this point; theirs are set cell by cell in
        // EnterCell.
        return;
    }

    // Kinds 3 and 4: the 83-row layout.
    g.SetRowHidden(1, true);
    g.SetRowHidden(2, true);
    g.SetBackColor(GridBlock(OfficialCol(), 1, OfficialCol(), rows), kTint);
    for (int row = 3; row <= rows; ++row) {
        if (isHeadingRow(row)) {
            grey(GridBlock(1, row, cols, row));
            continue;
        }
        const QString group = RowGroup(row);
        if (group.isEmpty())
            continue;
        // The order of the tests matters: a fixed name stays locked even if its row lies within 26
        // to 35. Of the others, rows 26 to 35 offer the traffic names and also take typed text,
        // and the rest are plain text cells.
        if (set().IsFixed(1, row) || row == k.commercialLabelRow) {
            g.SetBackColor(GridBlock(1, row), kTint);
        } else if (row >= 26 && row <= 35) {
            combo(1, row, true);
        } else {
            g.SetCellType(GridBlock(1, row), kCellTypeEdit);
            g.SetLock(GridBlock(1, row), false);
        }
        combo(2, row, true);
        combo(3, row, true);
        if (m_kind == 4) {
            // Rows from 74 on have no links: columns 4 to 8 are greyed there and stay locked from
            // the start of the layout.
            if (row >= 74)
                grey(GridBlock(4, row, 8, row));
            else
                for (int col = 4; col <= 8; ++col)
                    combo(col, row, false);
        }
    }
    Set_GridComboLists();
}

void FactorItemEditor::Set_GridComboLists() {
    if (m_kind <= 2)
        return;
    GridModel &g = set().grid;
    g.SetMaxRows(83);
    g.SetTypeComboBoxList(GridBlock(1, 26, 1, 35), listOf(kTrafficNames).join(u'\t'));
    // Row labels count from the first visible row: row 3 is labelled 1 and row 83 is labelled 81.
    // Rows 1 and 2 would show -1 and 0, but the layout hides them.
    for (int row = 1; row <= 83; ++row)
        g.SetText(0, row, QString::number(row - 2));
    if (m_kind != 4)
        return;
    clsRendoKomoku links;
    for (int col = 4; col <= 8; ++col) {
        // Link columns 4 to 8 correspond to item types 0 to 4, so the type has to be set before
        // the lists of a column are fetched.
        links.setKomokuType(col - 4);
        for (int row = 1; row <= 83; ++row) {
            const QString group = RowGroup(row);
            if (group.isEmpty())
                continue;
            const QString list = links.GetKomokuList(group);
            // The leading tab makes the first entry blank. These cells take no typed text, so that
            // entry is how a link is removed.
            g.SetTypeComboBoxList(GridBlock(col, row), list.isEmpty() ? QString() : U("\t") + list);
        }
    }
}

void FactorItemEditor::Open() {
    YouinItemSet &s = set();
    Set_GridComboLists();
    WorkFileContext &wf = workFile();
    // The open work file's own folder; there is none while the work-file list is current.
    if (wf.glFileNo > 0)
        MakeFolderTree(AddBackslash(folders().gszDataPath) + QStringLiteral("%1").arg(wf.glFileNo, 4, 10, QChar(u'0')));
    // The work file's settings: a file that cannot be read is told once, unless the opener has already told it,
    // and the editor works on the defaults.
    bool settingsTold = false;
    // The refusal count is taken before the read. If it has not moved when the read fails, nobody
    // has told the user yet, and the failure is rethrown inside reportingErrors to be shown.
    // settingsTold outlives the call, so a failure of the later style-name read stays quiet after
    // a first one.
    const auto readSettings = [&settingsTold](const auto &read) {
        const long refused = DB_RefusedOpens();
        try {
            read();
        } catch (const std::exception &) {
            const std::exception_ptr failure = std::current_exception();
            if (!settingsTold && DB_RefusedOpens() == refused)
                reportingErrors([&] { std::rethrow_exception(failure); }, SettingsDbPath());
            settingsTold = true;
        }
    };
    readSettings([] { LoadSettings(); });
    s.mdbPath = YouinDbPath(s.Kind());
    pickList().gszMdbPath = s.mdbPath;
    // A missing file is created before LoadInputs at the end of Open turns to it.
    if (!FileExists(s.mdbPath)) {
        switch (m_kind) {
        case 1:
            CreateDb_SI_YOU_1(s.mdbPath);
            break;
        case 2:
            CreateDb_SI_YOU_2(s.mdbPath);
            break;
        case 3:
            CreateDb_SI_YOU_3(s.mdbPath);
            break;
        default:
            CreateDb_SI_YOU_4(s.mdbPath);
            break;
        }
    }
    caption = Title() + U(" [") + s.mdbPath + U("]");
    giYouNoAutoSave(m_kind) = 0;
    // Both callers open the editor without a set; with the grid cleared below, a key left behind would
    // have the load save an empty grid over that set.
    s.youtoKuiki.clear();
    s.shoshikiName.clear();
    s.youtoKuikiInput = s.youtoKuiki;
    s.shoshikiNameInput = s.shoshikiName;
    ClearGrid_YOU(s);
    if (m_kind == 4 && s.youtoKuikiInput.isEmpty() && s.shoshikiNameInput.isEmpty()) {
        readSettings([] { LoadStyleName(0, QString(), QString(), 0, 0); });
    }
    LoadInputs();
    // Reset only after the load, so LoadInputs still runs under the mode that was set before.
    wf.gvBatchMode = 0;
}

// Kind 1 derives part of column 5 from the links in column 3, so Set_KoujiMeisho has to follow the
// load.
void FactorItemEditor::LoadInputs() {
    LoadDb_YOU(set());
    if (m_kind == 1)
        Set_KoujiMeisho();
}

void FactorItemEditor::Save() {
    SaveDb_YOU(set());
}

void FactorItemEditor::Step(int direction) {
    YouinItemSet &s = set();
    if (!FileExists(YouinDbPath(s.Kind())))
        return;
    // Copied before Save, so the search below does not depend on what saving does to the input
    // fields.
    const QString youto = s.youtoKuikiInput;
    const QString name = s.shoshikiNameInput;
    Save();
    // The keys are read after Save, so a set stored for the first time is already among them. They
    // are ordered by 書式名 first, then by 用途区域番号, and this order decides what next and previous
    // mean.
    std::vector<std::pair<QString, QString>> keys;
    WithOpenDatabase(YouinDbPath(s.Kind()), [&](Database &db) {
        Recordset rs =
            db.OpenRecordset(U("SELECT * FROM 主テーブル ORDER BY 書式名,用途区域番号"), RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext())
            keys.emplace_back(Nz_Str(rs.Value(U("用途区域"))), Nz_Str(rs.Value(U("書式名"))));
    });
    int target = -1;
    const auto found = std::find(keys.begin(), keys.end(), std::make_pair(youto, name));
    // With three sets and the last one shown, direction 1 gives 2 + 1 = 3, which is past the end:
    // the message appears and the grid stays. Direction -1 gives 1 and loads the middle set.
    if (found != keys.end()) {
        target = int(found - keys.begin()) + direction;
        if (target < 0 || target >= int(keys.size())) {
            MsgBox(direction < 0 ? U("最初のデータです。") : U("最後のデータです。"), vbInformation);
            return;
        }
    } else if (youto.isEmpty() && name.isEmpty() && !keys.empty()) {
        target = 0;
    } else {
        return;
    }
    s.youtoKuikiInput = keys[size_t(target)].first;
    s.shoshikiNameInput = keys[size_t(target)].second;
    LoadInputs();
}

// Nothing is saved first, so after Yes the changes made since the last save are gone. False means
// that nothing was touched.
bool FactorItemEditor::ClearScreen() {
    if (MsgBox(U("画面をクリアしても良いですか？"), vbYesNo + vbQuestion) != vbYes)
        return false;
    YouinItemSet &s = set();
    s.youtoKuikiInput.clear();
    s.shoshikiNameInput.clear();
    s.styleNameInput.clear();
    s.youtoKuikiNoInput = 0;
    // The loaded key goes along with the inputs; left in place, it would let the next save write
    // the emptied grid over the stored set.
    s.youtoKuiki.clear();
    s.shoshikiName.clear();
    s.youtoKuikiNo = 0;
    ClearGrid_YOU(s);
    if (m_kind == 1)
        Set_KoujiMeisho();
    return true;
}

void FactorItemEditor::Close() {
    YouinItemSet &s = set();
    // Save comes first because it needs the key that the next lines empty.
    Save();
    s.youtoKuiki.clear();
    s.shoshikiName.clear();
    if (m_kind == 4)
        Save_ColHidden();
}

QString FactorItemEditor::mst_name(int index) const {
    switch (index) {
    case 0:
        return LotMasterPath(2);
    case 1:
        return YouinDbPath(set().Kind());
    default:
        return QString();
    }
}

// The owner number tells which input asks: 0 the zone, 3 the table name, 1 the style name. Other
// numbers get an empty list.
QStringList FactorItemEditor::PickEntries(int owner) {
    QStringList out;
    YouinItemSet &s = set();
    switch (owner) {
    case 0:
        m_numbers.clear();
        // Read at each focus: a file that cannot be read is told once while it keeps failing, and offers nothing.
        if (FileExists(ComparisonTablePath()) &&
            !m_listRead.run(
                [&] {
                    // With a table name entered, only the zones that have a table of that name are
                    // offered.
                    const bool named = !Trim(s.shoshikiNameInput).isEmpty();
                    WithOpenDatabase(ComparisonTablePath(), [&](Database &db) {
                        Recordset rs = db.OpenRecordset(
                            U("SELECT DISTINCT 用途区域, 用途区域番号 FROM 主テーブル") +
                                (named ? U(" WHERE 比準表名 = ?") : QString()) + U(" ORDER BY 用途区域番号"),
                            RecordsetType::Snapshot, named ? QVariantList{s.shoshikiNameInput} : QVariantList{});
                        for (; !rs.IsEOF(); rs.MoveNext()) {
                            out << Nz_Str(rs.Value(0));
                            m_numbers.push_back(Nz_Num(rs.Value(1)));
                        }
                    });
                },
                ComparisonTablePath())) {
            // A read can fail halfway, so both lists are emptied. They must stay the same length,
            // because ChooseEntry uses the position in the shown list to find the number.
            out.clear();
            m_numbers.clear();
        }
        break;
    case 3:
        if (!m_listRead.run([&] { out = ComparisonTableNames(workFile().gszWorkPath); }, ComparisonTablePath()))
            out.clear();
        break;
    case 1:
        if (m_kind == 1 && FileExists(YouinDbPath(s.Kind())))
            out << U("(なし)") << U("住宅地") << U("商業地") << U("工業地");
        break;
    default:
        break;
    }
    return out;
}

void FactorItemEditor::ChooseEntry(int owner, int position, const QString &text) {
    YouinItemSet &s = set();
    switch (owner) {
    case 0:
        // Text that matches no list position, such as -1, gets the number 0.
        s.youtoKuikiNoInput = position >= 0 && position < int(m_numbers.size()) ? m_numbers[size_t(position)] : 0;
        s.youtoKuikiInput = text;
        LoadInputs();
        break;
    case 3:
        s.shoshikiNameInput = text;
        LoadInputs();
        break;
    case 1:
        // The entry for no style is stored as an empty string and not as its caption.
        s.styleNameInput = text == U("(なし)") ? QString() : text;
        break;
    default:
        break;
    }
}

// True means that the number changed and the set of its zone was loaded. The shared database path
// is switched to the zone master before the tests, so it changes even when the answer is false.
bool FactorItemEditor::NumberEntered(double numberAtFocus, bool listShown) {
    YouinItemSet &s = set();
    const QString master = mst_name(0);
    pickList().gszMdbPath = master;
    if (!listShown || master.isEmpty() || s.youtoKuikiNoInput == numberAtFocus)
        return false;
    s.youtoKuikiInput = LotMaster_Lookup(master, s.youtoKuikiNoInput);
    LoadInputs();
    return true;
}

// ---- Grid lists and changed cells

void FactorItemEditor::EnterCell(int col, int row) {
    // Row 0 is the heading row and has no lists.
    if (row < 1 || row > set().Kind().rows)
        return;
    GridModel &g = set().grid;
    if (col == 2) {
        Set_SSCombo(row);
    } else if (col == MethodCol()) {
        replaceList(g, col, row, methodEntries(row));
        // A method means nothing without an item, so the text that replaceList has just kept is
        // removed.
        if (g.GetText(2, row).isEmpty())
            g.SetText(col, row, QString());
    } else if (col == 3 && m_kind == 1) {
        // Of the four groups only 環境条件 is built in place, because the name of its
        // commercial-district item is looked up at run time.
        const QString group = RowGroup(row);
        QStringList entries;
        if (group == U("街路条件"))
            entries = listOf(kLinks1Street);
        else if (group == U("交通条件"))
            entries = listOf(kLinks1Traffic);
        else if (group == U("環境条件"))
            entries << U("公害嫌悪施設の影響(住)") << U("自然的状態(住)") << Get_ChiikiShubetsuName()
                    << U("土地区画整理事業等") << U("環境その他");
        else if (group == U("行政条件"))
            entries = listOf(kLinks1Admin);
        replaceList(g, col, row, entries);
    } else if (col == 3 && m_kind == 2 && row >= 6 && row <= 10) {
        replaceList(g, col, row, listOf(kLinks2));
    }
}

// The method entries of a row's item by the category of its table (any condition).
QStringList FactorItemEditor::methodEntries(int row) const {
    const YouinItemSet &s = set();
    const QString item = s.Cell(2, row);
    if (!hjnExists() || item.isEmpty() || s.youtoKuikiInput.isEmpty())
        return {};
    // An item whose table has category 1 can only use マトリクス, while category 2 adds the two linear
    // methods. Category 0 stands for no table and offers nothing.
    switch (tableCategory(s.youtoKuikiInput, s.shoshikiNameInput, item)) {
    case 1:
        return {U("マトリクス")};
    case 2:
        return {U("マトリクス"), U("リニア"), U("リニア差")};
    default:
        return {};
    }
}

void FactorItemEditor::Set_SSCombo(int row) {
    YouinItemSet &s = set();
    GridModel &g = s.grid;
    QStringList entries;
    const QString group = RowGroup(row);
    if (!group.isEmpty() && !s.youtoKuikiInput.isEmpty() && hjnExists()) {
        pickList().gszMdbPath = ComparisonTablePath();
        WithOpenDatabase(ComparisonTablePath(), [&](Database &db) {
            Recordset rs =
                db.OpenRecordset(U("SELECT 項目名 FROM 主テーブル WHERE 用途区域 = ? AND 比準表名 = ? AND 条件 = ?"),
                                 RecordsetType::Snapshot, {s.youtoKuikiInput, s.shoshikiNameInput, group});
            for (; !rs.IsEOF(); rs.MoveNext())
                if (!Nz_Str(rs.Value(0)).isEmpty())
                    entries << Nz_Str(rs.Value(0));
        });
    }
    // When no table fits, the list is a single blank entry. In kinds 3 and 4 the check in
    // CellChanged then blanks whatever text was entered in such a cell.
    if (entries.isEmpty())
        entries << QString();
    replaceList(g, 2, row, entries);
}

// Fills the method list as soon as the item changes, looking under the exact condition of the row.
// EnterCell later replaces the list through methodEntries, which ignores the condition and also
// knows リニア差.
void FactorItemEditor::Set_HijunTypeList(int row, const QString &joken) {
    if (!hjnExists())
        return;
    YouinItemSet &s = set();
    GridModel &g = s.grid;
    const int col = MethodCol();
    const QString item = s.Cell(2, row);
    if (item.isEmpty() || s.youtoKuikiInput.isEmpty()) {
        g.SetText(col, row, QString());
        return;
    }
    QStringList entries;
    // Kind 2 looks under 画地条件 whatever joken says, and the category decides whether リニア is
    // offered. The other kinds offer マトリクス alone as soon as a table exists.
    if (m_kind == 2) {
        const auto header = tableHeader(s.youtoKuikiInput, s.shoshikiNameInput, U("画地条件"), item);
        if (header && header->category == 1)
            entries << U("マトリクス");
        else if (header && header->category == 2)
            entries << U("マトリクス") << U("リニア");
    } else if (tableHeader(s.youtoKuikiInput, s.shoshikiNameInput, joken, item)) {
        entries << U("マトリクス");
    }
    replaceList(g, col, row, entries);
}

void FactorItemEditor::CellChanged(int col, int row) {
    YouinItemSet &s = set();
    GridModel &g = s.grid;
    if (row < 1 || row > s.Kind().rows)
        return;
    const int method = MethodCol();
    if (col == 2) {
        // Checked first, because a refused text is replaced here and the lookups below must work
        // with the replacement. Kinds 1 and 2 accept item names that are not in the list.
        if (m_kind >= 3)
            checkAgainstList(g, col, row);
        const QString group = RowGroup(row);
        if (group.isEmpty())
            return;
        // The list must be renewed before selectEntry searches it for マトリクス.
        Set_HijunTypeList(row, group);
        const QString item = s.Cell(2, row);
        if (item.isEmpty() || s.youtoKuikiInput.isEmpty())
            return;
        const bool exists = m_kind == 2 ? HjnTableExists(s.youtoKuikiInput, s.shoshikiNameInput, item)
                                        : tableHeader(s.youtoKuikiInput, s.shoshikiNameInput, group, item).has_value();
        // A new item with a table goes back to マトリクス, even if a linear method was chosen for the
        // item before it.
        if (exists)
            selectEntry(g, method, row, U("マトリクス"));
    } else if (col == method) {
        checkAgainstList(g, col, row);
    }
}

// ---- Defaults

void FactorItemEditor::writeDefaults() {
    YouinItemSet &s = set();
    for (const RowDefault &d : kShoki) {
        QString text;
        // Rows 42 and 58 have no text in the list of defaults, so they must be caught before the
        // last branch converts d.text.
        if (d.row == 42)
            text = Get_ChiikiShubetsuName();
        else if (d.row == 58)
            text = m_kind == 3 ? U("指定建ぺい率") : U("指定建蔽率");
        else
            text = U(d.text);
        s.SetCell(2, d.row, text);
        s.SetCell(3, d.row, U("マトリクス"));
    }
}

void FactorItemEditor::Set_ShokiKomoku(int mode) {
    if (m_kind < 3)
        return;
    YouinItemSet &s = set();
    // Kind 3 only overwrites columns 2 and 3 of the fixed rows; everything else on its grid stays.
    if (m_kind == 3) {
        writeDefaults();
        return;
    }
    ClearGrid_YOU(s, true);
    writeDefaults();
    // The link columns are copied from the arrays of factorItems(), which the whole program
    // shares, so both calls have to run before the copy. Mode -1, used by ResetAll, passes true to
    // the second call; mode 0, used by ResetH27, passes false.
    LoadAry_YOU_4(s.youtoKuiki, s.shoshikiName, workFile().gszWorkPath);
    DefaultFields_YOU_4(s.youtoKuiki, mode == -1);
    const FactorItemArrays &a = factorItems();
    // The order must follow the headings of columns 4 to 8, since array i is written to column 4 +
    // i.
    const std::vector<QString> *links[] = {&a.gaszYouHyotakuField, &a.gaszYouTorihikiField, &a.gaszYouKansetsuField,
                                           &a.gaszYouZouseiField, &a.gaszYouKoukiField};
    for (int row = 1; row <= 83; ++row)
        for (int i = 0; i < 5; ++i)
            s.SetCell(4 + i, row, FactorItemArrays::At(*links[i], row));
}

bool FactorItemEditor::ResetAll() {
    if (m_kind < 3)
        return false;
    const QString question =
        m_kind == 4 ? U("全てのシートを初期値へ戻しても良いですか？") : U("初期値へ戻しても良いですか？");
    if (MsgBox(question, vbYesNo + vbQuestion) != vbYes)
        return false;
    YouinItemSet &s = set();
    // Saved before the copy is made, so the backup also holds what is on the screen.
    Save();
    const QString db = YouinDbPath(s.Kind());
    const QString backup = QStringLiteral("SI_YOU_%1_BAK.MDB").arg(m_kind);
    if (FileExists(db)) {
        // The closing message promises the sets as they were; without that copy nothing is reset.
        if (!CopyFileSafe(db, AddBackslash(workFile().gszWorkPath) + backup)) {
            MsgBox(U("初期値代入前の状態を[") + backup + U("]に保存できませんでした。\n初期値へ戻していません。"),
                   vbExclamation);
            return false;
        }
        // All keys are collected before the loop, because the loop saves into the same file and
        // should not do so while reading its key list.
        std::vector<std::pair<QString, QString>> keys;
        WithOpenDatabase(db, [&](Database &d) {
            Recordset rs = d.OpenRecordset(U("SELECT 用途区域, 書式名 FROM 主テーブル ORDER BY 用途区域, 書式名"),
                                           RecordsetType::Snapshot);
            for (; !rs.IsEOF(); rs.MoveNext())
                keys.emplace_back(Nz_Str(rs.Value(0)), Nz_Str(rs.Value(1)));
        });
        s.grid.SetReDraw(false);
        for (const auto &[youto, name] : keys) {
            // With the loaded key emptied, LoadDb_YOU has no shown set to save before it fetches
            // the next one.
            s.youtoKuiki.clear();
            s.shoshikiName.clear();
            s.youtoKuikiInput = youto;
            s.shoshikiNameInput = name;
            LoadDb_YOU(s);
            ClearGrid_YOU(s, true);
            Set_ShokiKomoku(-1);
            Save();
        }
        s.grid.SetReDraw(true);
    }
    MsgBox(U("終了しました！初期値代入前の状態は[") + backup + U("]に保存されています。"), vbInformation);
    return true;
}

bool FactorItemEditor::ResetH27() {
    if (m_kind != 4)
        return false;
    if (MsgBox(U("現在のシートをH27設定へ戻しても良いですか？"), vbYesNo + vbQuestion) != vbYes)
        return false;
    YouinItemSet &s = set();
    // Tests the key of the loaded set and not the inputs: a name that is only typed in is not
    // enough, and the reset ends without a message.
    if (s.youtoKuiki.isEmpty() || s.shoshikiName.isEmpty())
        return false;
    // Cancel is the preselected button, so pressing Enter by habit changes nothing.
    if (MsgBox(U("連動項目をH27へ戻します。\nよろしいですか？"), vbOKCancel + vbQuestion + vbDefaultButton2) != vbOK)
        return false;
    // Saves the state before the reset. The new values are only on the grid afterwards and reach
    // the file with the next save, for example by Step or Close.
    Save();
    Set_ShokiKomoku(0);
    MsgBox(U("終了しました！"), vbInformation);
    return true;
}

void FactorItemEditor::Chg_KoujiKomoku() {
    const int source = OfficialCol();
    if (source == 0)
        return;
    YouinItemSet &s = set();
    if (Trim(s.youtoKuikiInput).isEmpty() || Trim(s.shoshikiNameInput).isEmpty()) {
        MsgBox(U("変更する用途区分と比準表名を画面に呼び出してください。"), vbInformation);
        return;
    }
    if (MsgBox(U("地価公示の要因項目名が存在した場合、\n比準表項目名を、地価公示の要因項目名に変更しても良いですか？"),
               vbYesNo + vbQuestion) != vbYes)
        return;
    try {
        if (m_kind == 3) {
            // The old sets change an item only where the 地域格差 set of SI_YOU_1 names it.
            WithOpenDatabase(currentFolderFile("SI_YOU_1.MDB"), [&](Database &db) {
                // The count asks whether the set of the same key in SI_YOU_1 contains the item now
                // in column 2. With a count of 0 the row keeps its item, even though an official
                // name is there.
                for (int row = 1; row <= s.Kind().rows; ++row) {
                    const QString official = s.Cell(source, row);
                    if (Trim(official).isEmpty())
                        continue;
                    Recordset rs = db.OpenRecordset(U("SELECT Count(*) FROM サブテーブル1 WHERE 用途区域 = ? AND "
                                                      "書式名 = ? AND 要因項目 = ?"),
                                                    RecordsetType::Snapshot,
                                                    {s.youtoKuikiInput, s.shoshikiNameInput, s.Cell(2, row)});
                    if (!rs.IsEOF() && Nz_Num(rs.Value(0)) > 0)
                        s.SetCell(2, row, official);
                }
            });
            return;
        }
        // Kinds 1 and 4 ask instead whether a comparison table of the official name exists, so the
        // renamed item has a table to refer to.
        for (int row = 1; row <= s.Kind().rows; ++row) {
            const QString official = s.Cell(source, row);
            if (!Trim(official).isEmpty() && HjnTableExists(s.youtoKuikiInput, s.shoshikiNameInput, official))
                s.SetCell(2, row, official);
        }
    } catch (...) {
        // Ends quietly; what was changed stays on the grid.
    }
}

void FactorItemEditor::Set_KoujiMeisho() {
    if (m_kind != 1)
        return;
    YouinItemSet &s = set();
    s.grid.SetReDraw(false);
    for (int row = 1; row <= s.Kind().rows; ++row) {
        // Two links have a fixed official name, and an empty link empties column 5. With any other
        // link the text already in column 5 stays.
        const QString link = s.Cell(3, row);
        if (link == U("最寄り駅への距離"))
            s.SetCell(5, row, U("最寄り駅への接近性"));
        else if (link == U("最寄りバス停への距離"))
            s.SetCell(5, row, U("最寄りバス停への接近性"));
        else if (link.isEmpty())
            s.SetCell(5, row, QString());
    }
    s.grid.SetReDraw(true);
}

// ---- Columns 6 and 7 of SI_YOU_4

namespace {
constexpr std::pair<int, const char *> kHiddenKeys[] = {{6, "ColHiddenS02"}, {7, "ColHiddenZ01"}};
// Built anew at each call, so it follows a change of the work folder.
QString columnIni() {
    return AddBackslash(workFile().gszWorkPath) + U("Vovov.ini");
}
} // namespace

void FactorItemEditor::Load_ColHidden() {
    if (m_kind != 4)
        return;
    // The ini value says whether the column is shown: "1" shows it and anything else hides it.
    for (const auto &[col, key] : kHiddenKeys)
        set().grid.SetColHidden(col, ReadIni(FormName(), U(key), columnIni()) != U("1"));
}

void FactorItemEditor::Save_ColHidden() {
    if (m_kind != 4)
        return;
    // Written the other way round from the grid's flag: a hidden column is stored as "0", which
    // Load_ColHidden reads back as hidden.
    for (const auto &[col, key] : kHiddenKeys)
        WriteIni(FormName(), U(key), columnIni(), set().grid.ColHidden(col) ? U("0") : U("1"));
}

// A column shown again gets width 20 and not the width it had before. Any column can be toggled,
// but Save_ColHidden records only columns 6 and 7.
void FactorItemEditor::Tgl_ColHidden(int col) {
    GridModel &g = set().grid;
    if (g.ColHidden(col)) {
        g.SetColHidden(col, false);
        g.SetColWidth(col, 20);
    } else {
        g.SetColHidden(col, true);
    }
}

} // namespace doza
