/*
 * Keeps a grid of template columns, one group of four columns per building structure, and works
 * out from each the land price without incidental costs. A table of row definitions drives the
 * layout; the row numbers in the calculations and the keys in the settings file both depend on it.
 * An edit arrives through CellChanged, which recalculates one group, or all of them when the
 * shared choice in column 2 changes. Only the reusable inputs are stored, so loading ends with a
 * recalculation. Present-value rates are calculated only after Activate. The two free functions at
 * the end copy the saved file to and from another folder.
 */
#include "cases/transaction/AllocationMaster.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

#include "cases/transaction/AllocationSheet.h"
#include "common/Context.h"
#include "common/EraMaster.h"
#include "common/IniFiles.h"
#include "common/Rounding.h"
#include "common/ShellOps.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

// Decides a row's cell types: Name is a list of structures, Date takes three cells, Calc is a
// locked number, and In and Mode are open numbers. Mode also turns column 2 into a list.
enum class Kind { Name, In, Date, Calc, Mode };

struct RowDef {
    const char *label1;
    const char *label2;
    const char *unit;
    Kind kind;
    const char *formula;
};

// The order is fixed: the calculations address rows by number, counted from 1. The bracketed
// numbers in the formula texts run one behind, as the structure row has none, so ［22］×［23］ on row
// 25 means rows 23 and 24. The labels also form the keys in the file, so rewording those of a
// stored row cuts it off from values already saved.
const RowDef kRowDefs[AllocationMaster::kRows] = {
    {"構造", "", "", Kind::Name, ""},
    {"建物再調達原価（税抜・付帯費用抜）", "", "円/㎡", Kind::In, ""},
    {"設計監理料", "", "%", Kind::In, ""},
    {"残価率", "", "%", Kind::In, ""},
    {"建築年月日", "", "", Kind::Date, ""},
    {"契約年月日", "", "", Kind::Date, ""},
    {"経過年数", "", "年", Kind::Calc, ""},
    {"経済的残存耐用年数", "躯体", "年", Kind::Calc, ""},
    {"経済的残存耐用年数", "仕上", "年", Kind::Calc, ""},
    {"経済的残存耐用年数", "設備", "年", Kind::Calc, ""},
    {"耐用年数", "躯体", "年", Kind::In, ""},
    {"耐用年数", "仕上", "年", Kind::In, ""},
    {"耐用年数", "設備", "年", Kind::In, ""},
    {"割合", "躯体", "%", Kind::In, ""},
    {"割合", "仕上", "%", Kind::In, ""},
    {"割合", "設備", "%", Kind::Calc, ""},
    {"現価率", "躯体", "%", Kind::Calc, ""},
    {"現価率", "仕上", "%", Kind::Calc, ""},
    {"現価率", "設備", "%", Kind::Calc, ""},
    {"現価率", "", "%", Kind::Calc, "［13］×［16］+［14］×［17］+［15］×［18］"},
    {"観察減価率", "", "%", Kind::In, ""},
    {"総合現価率", "", "%", Kind::Calc, "[19]×(100－[20])"},
    {"建物単価（税抜・付帯費用抜）", "", "円/㎡", Kind::Calc, "［1］×（1＋［2］）×［21］"},
    {"延床面積", "", "㎡", Kind::In, ""},
    {"建物価格（税抜・付帯費用抜）", "", "円", Kind::Calc, "［22］×［23］"},
    {"消費税", "", "%", Kind::In, ""},
    {"建物価格（税込・付帯費用抜）", "", "円", Kind::Calc, "［24］×（1+［25］）"},
    {"取引総額（アンケート記載の総額・税込)", "", "円", Kind::In, "←この段階では総額に消費税が含まれている"},
    {"土地価格（付帯費用込）", "", "円", Kind::Calc, "［27］－［26］"},
    {"地積", "", "㎡", Kind::In, ""},
    {"土地単価（付帯費用込）", "", "円/㎡", Kind::Calc, "［28］÷［29］"},
    {"その他価格（税抜）", "", "円", Kind::In, ""},
    {"その他価格（税込）", "", "円", Kind::Calc, "［31］×（1+［25］）"},
    {"複合不動産の取引価格（税抜・付帯費用込）", "", "円", Kind::Calc, "［24］＋［28］＋［31］"},
    {"新築時の付帯費用割合", "", "%", Kind::In, "固定。付帯費用込の建築費を採用する場合は0％。"},
    {"付帯費用現価率", "", "%", Kind::Mode, "建物の現価率と同じ"},
    {"更地価格（付帯費用抜）", "", "円", Kind::Calc, "［33］÷（1＋［34］×［35］）－［24］－［31］"},
    {"更地価格等補正（付帯費用抜）", "", "円/㎡", Kind::Calc, "［36］÷［29］　→　更地価格等補正へ"},
};

const char *const kStructures[] = {"Ｗ", "ＬＳ", "Ｓ", "ＲＣ", "ＳＲＣ"};
const QString kSameAsBuilding = QStringLiteral("建物現価率と同じ");
const QString kByHand = QStringLiteral("手入力");

double round0(double v) {
    return RoundValue(v, 1, 0);
}

} // namespace

// The spread must be bound to the grid before layOut uses it, and the cell types must exist before
// Master_Clear, which finds the cells to empty by their type. The saved file is not loaded here.
AllocationMaster::AllocationMaster() {
    m_spread.StartObject(&m_grid);
    layOut();
    MakeFolder();
    Master_Clear();
}

QString AllocationMaster::Folder() {
    return QDir(folders().gszRootPath).filePath(QStringLiteral("Template/HAI"));
}

QString AllocationMaster::FilePath() {
    return QDir(Folder()).filePath(QStringLiteral("更地等価格テンプレート.ini"));
}

void AllocationMaster::MakeFolder() {
    QDir().mkpath(Folder());
}

// The template part of a column: structure, costs, rates, lives and shares. Dates, areas, prices
// and the tax rate belong to a single case and are not saved.
const std::vector<int> &AllocationMaster::StoredRows() {
    static const std::vector<int> rows{1, 2, 3, 4, 11, 12, 13, 14, 15, 16, 21, 35, 36};
    return rows;
}

void AllocationMaster::layOut() {
    m_grid.SetReDraw(false);
    m_grid.SetMaxCols(kCols);
    m_grid.SetMaxRows(kRows);
    ClaSpread &s = m_spread;
    for (int row = 1; row <= kRows; ++row) {
        const RowDef &d = kRowDefs[row - 1];
        s.SetupCellTypeLabel(1, row, U(d.label1), true, 0, 2, false);
        // One choice serves every group, since it sits in column 2 and not in the group's own
        // columns.
        if (d.kind == Kind::Mode) {
            s.SetupCellTypeComboBox(2, row, false);
            s.CellCboData(2, row, kSameAsBuilding + u'\t' + kByHand);
        } else {
            s.SetupCellTypeLabel(2, row, U(d.label2), true, 0, 2, false);
        }
        s.SetupCellTypeLabel(kCols, row, U(d.formula), false, 0, 2, false);
        for (int g = 1; g <= kGroups; ++g) {
            const int c = ValueCol(g);
            switch (d.kind) {
            case Kind::Name:
                s.SetupCellTypeComboBox(c, row, false);
                s.CellCboData(c, row,
                              QStringList{U(kStructures[0]), U(kStructures[1]), U(kStructures[2]), U(kStructures[3]),
                                          U(kStructures[4])}
                                  .join(u'\t'));
                break;
            case Kind::Date:
                // A date fills the first three cells of the group: era, year within the era, and
                // month.
                s.SetupCellTypeEdit(c, row, 0, 6, 0, 1, false);
                s.SetupCellTypeFloat(c + 1, row, 1, QStringLiteral("999"), QStringLiteral("0"), 0, false, false);
                s.SetupCellTypeFloat(c + 2, row, 1, QStringLiteral("12"), QStringLiteral("0"), 0, false, false);
                break;
            default:
                s.SetupCellTypeFloat(c, row, 1, QStringLiteral("999999999999"), QStringLiteral("-999999999999"), 2,
                                     false, true);
                // The lock only stops typing; the calculation still writes these cells through the
                // grid.
                s.CellLock(c, row, d.kind == Kind::Calc);
                break;
            }
            if (d.kind != Kind::Date) {
                s.SetupCellTypeLabel(c + 1, row, U(d.unit), false, 0, 2, false);
                s.SetupCellTypeLabel(c + 2, row, QString(), false, 0, 2, false);
            }
            s.SetupCellTypeLabel(c + 3, row, QString(), false, 0, 2, false);
        }
    }
    m_grid.SetReDraw(true);
}

// Tells by cell type, not by lock, so calculated cells count as well and are cleared and copied
// along with the entered ones.
bool AllocationMaster::isInput(int col, int row) const {
    const int type = m_grid.CellType(col, row);
    return type != kCellTypeStaticText && type != kCellTypeButton;
}

// Both labels are needed because rows 11 to 13 share the first one and differ only in the second.
// On the row of the shared choice, column 2 holds the chosen text, so that row's key changes with
// the choice.
QString AllocationMaster::Key(int row) const {
    return m_grid.GetText(1, row) + m_grid.GetText(2, row);
}

double AllocationMaster::Num(int group, int row) const {
    return Val(m_grid.GetText(ValueCol(group), row));
}

QString AllocationMaster::Text(int group, int row) const {
    return m_grid.GetText(ValueCol(group), row);
}

void AllocationMaster::SetText(int group, int row, const QString &text) {
    m_grid.SetText(ValueCol(group), row, text);
}

void AllocationMaster::Master_Clear() {
    m_grid.SetReDraw(false);
    for (int row = 1; row <= kRows; ++row)
        for (int col = 1; col <= kCols; ++col)
            if (isInput(col, row))
                m_grid.SetText(col, row, QString());
    // The five structures go into the first five groups as starting names.
    for (int i = 0; i < 5; ++i)
        SetText(i + 1, 1, U(kStructures[i]));
    m_grid.SetText(2, kModeRow, kSameAsBuilding);
    // The tax rate is not stored in the file, so it starts at 10 here.
    for (int g = 1; g <= kGroups; ++g)
        SetText(g, 26, QStringLiteral("10"));
    m_grid.SetReDraw(true);
}

void AllocationMaster::Master_Read() {
    const QString file = FilePath();
    // Without a saved file the grid keeps what it holds.
    if (!QFileInfo::exists(file))
        return;
    m_grid.SetReDraw(false);
    // Must be read before the loop: the key of row 36 contains this choice, and with another
    // choice in the cell the saved value would not be found.
    m_grid.SetText(2, kModeRow, ReadIni(QStringLiteral("SI_T01_HAI"), m_grid.GetText(1, kModeRow), file));
    for (int g = 1; g <= kGroups; ++g) {
        const QString section = QString::number(g);
        for (int row : StoredRows()) {
            const QString value = ReadIni(section, Key(row), file);
            // Row 1 is a name and stays text; the others pass through Val, so a blank value
            // becomes 0.
            SetText(g, row, row == 1 ? value : CStr(Val(value)));
        }
    }
    m_grid.SetReDraw(true);
    // The calculated rows are not in the file and have to be rebuilt from the inputs.
    Keisan_Master(0);
}

// Two groups may not carry the same structure name, though several may be blank. The check runs
// before the first write, so a refusal leaves the saved file unchanged.
bool AllocationMaster::Master_Write() {
    MakeFolder();
    for (int g = 1; g <= kGroups; ++g) {
        const QString name = Text(g, 1);
        if (name.isEmpty())
            continue;
        for (int later = g + 1; later <= kGroups; ++later)
            if (Text(later, 1) == name) {
                MsgBox(QStringLiteral("構造が重複している列があります！"), vbExclamation);
                return false;
            }
    }
    const QString file = FilePath();
    WriteIni(QStringLiteral("SI_T01_HAI"), m_grid.GetText(1, kModeRow), file, Mode());
    // One rewrite per section rather than one per key.
    for (int g = 1; g <= kGroups; ++g) {
        QStringList entries;
        for (int row : StoredRows())
            entries << Key(row) + u'=' + Text(g, row);
        // The entries are separated by null characters, and the section is named by the group's
        // number.
        WriteIniSection(QString::number(g), file, entries.join(QChar(0)));
    }
    return true;
}

int AllocationMaster::elapsedMonths(int c) const {
    // Months between the first of the construction month and the first of the contract month; 0 when
    // either date cannot be formed.
    auto monthIndex = [&](int row) -> std::optional<long> {
        const QString era = m_grid.GetText(c, row);
        // A blank era gives year 0, which the range check below turns into no date.
        const int year = Trim(era).isEmpty() ? 0 : AllocationSheet::EraYear(eras, era, Val(m_grid.GetText(c + 1, row)));
        const double month = Val(m_grid.GetText(c + 2, row));
        if (year < 100 || year > 9999 || month < 1 || month > 12 || month != double(long(month)))
            return std::nullopt;
        return long(year) * 12 + long(month) - 1;
    };
    const auto built = monthIndex(5);
    const auto contract = monthIndex(6);
    return built && contract ? int(*contract - *built) : 0;
}

// Works on the group whose value column is c, and always in whole percent. Row 22 is its result,
// which Keisan_Master uses for the building price, so it has to run before that step.
void AllocationMaster::Keisan_GenkaRitu(int c) {
    auto num = [&](int row) { return Val(m_grid.GetText(c, row)); };
    auto put = [&](int row, double v) { m_grid.SetText(c, row, CStr(v)); };
    // With no share entered for the frame, the remainder stays 0 instead of becoming 100.
    put(16, num(14) == 0 ? 0 : round0(100 - num(14) - num(15)));
    const double residual = num(4);
    const double d = 1 - residual / 100;
    const double n = num(7);
    for (int i = 0; i < 3; ++i) {
        const double life = num(11 + i);
        double rate = 0;
        // A life that is used up leaves the residual rate. With residual 10, life 30 and 12 years,
        // 1 - 0.9 × 12 / 30 gives 64.
        if (life <= n)
            rate = residual;
        else if (life != 0)
            rate = round0((1 - d * n / life) * 100);
        put(17 + i, rate);
    }
    // The mean of the three rates weighted by their shares: shares 50, 30, 20 with rates 80, 60,
    // 10 give 40 + 18 + 2 = 60.
    put(20, round0(num(14) / 100 * num(17) + num(15) / 100 * num(18) + num(16) / 100 * num(19)));
    // An observed reduction of 10 leaves a factor of 0.9; none leaves the rate as it is.
    const double observed = num(21) == 0 ? 1 : 1 - num(21) / 100;
    put(22, round0(num(20) * observed));
}

// Column 0 means every group. Any other column may be one of the group's four, as Col_GroupStart
// brings it to the first; the label columns and the formula column are ignored. The rows are
// filled in order of dependence, each step reading back from the grid what earlier ones wrote.
void AllocationMaster::Keisan_Master(int col) {
    if (col == 0) {
        for (int g = 1; g <= kGroups; ++g)
            Keisan_Master(ValueCol(g));
        return;
    }
    if (col < 3 || col >= kCols)
        return;
    const int c = Col_GroupStart(col);
    auto num = [&](int row) { return Val(m_grid.GetText(c, row)); };
    auto put = [&](int row, double v) { m_grid.SetText(c, row, CStr(v)); };
    m_grid.SetReDraw(false);
    // The divisor must be 12.0, as the months are an integer: 55 / 12 would be cut to 4, while
    // 4.58 rounds to 5.
    put(7, round0(elapsedMonths(c) / 12.0));
    for (int i = 0; i < 3; ++i)
        put(8 + i, num(11 + i) - num(7));
    // Until Activate has run, rows 16 to 22 keep what they hold, and the building price below uses
    // that row 22.
    if (m_activated)
        Keisan_GenkaRitu(c);
    // For example 200,000 with 5% supervision and a rate of 64% gives 200,000 × 1.05 × 0.64 =
    // 134,400 per square metre.
    put(23, round0(num(2) * (1 + num(3) / 100) * num(22) / 100));
    put(25, round0(num(23) * num(24)));
    put(27, round0(num(25) * (1 + num(26) / 100)));
    put(33, round0(num(32) * (1 + num(26) / 100)));
    // The total in row 28 includes tax, so building and other price are subtracted with tax too;
    // row 33 must therefore be ready before this line.
    put(29, round0(num(28) - num(27) - num(33)));
    put(31, num(30) == 0 ? 0 : round0(num(29) / num(30)));
    // Adds the building and other price without tax to the land, which turns the tax-inclusive
    // total into a price without tax.
    put(34, num(25) + num(29) + num(32));
    // Comes before the general default, so that a blank choice with no building rate becomes
    // manual entry. As the choice is shared, the first group calculated settles it for the rest.
    if (num(22) == 0 && Mode().isEmpty())
        m_grid.SetText(2, kModeRow, kByHand);
    if (Mode().isEmpty())
        m_grid.SetText(2, kModeRow, kSameAsBuilding);
    // Under manual entry row 36 keeps the typed rate.
    if (Mode() == kSameAsBuilding)
        put(36, num(22));
    // Incidental costs as a share of the price: 20% at a rate of 64% gives 1.128. A price of
    // 56,400,000 is then 50,000,000 without them, and a building of 13,440,000 leaves 36,560,000
    // for the land. A divisor of 0 leaves row 37 unchanged.
    const double divisor = 1 + num(35) / 100 * num(36) / 100;
    if (divisor != 0)
        put(37, round0(num(34) / divisor - num(25) - num(32)));
    put(38, num(30) == 0 ? 0 : round0(num(37) / num(30)));
    m_grid.SetReDraw(true);
}

// Opens the way for the present-value rates and recalculates at once, since earlier passes left
// them out.
void AllocationMaster::Activate() {
    m_activated = true;
    Keisan_Master(0);
}

void AllocationMaster::CellChanged(int col, int row) {
    Q_UNUSED(row);
    // Column 2 holds the shared choice, which affects each group's row 36.
    if (col == 2)
        Keisan_Master(0);
    else if (col >= 3 && col < kCols)
        Keisan_Master(col);
}

// Empties calculated cells and the tax rate too; unlike Master_Clear it puts no starting values
// back.
void AllocationMaster::clearGroup(int group) {
    const int c = ValueCol(group);
    for (int row = 1; row <= kRows; ++row)
        for (int col = c; col < c + 4; ++col)
            if (isInput(col, row))
                m_grid.SetText(col, row, QString());
}

// Relies on layOut giving each group the same cell types: the test looks at the target cell only.
void AllocationMaster::copyGroup(int to, int from) {
    for (int row = 1; row <= kRows; ++row)
        for (int i = 0; i < 4; ++i)
            if (isInput(ValueCol(to) + i, row))
                m_grid.SetText(ValueCol(to) + i, row, m_grid.GetText(ValueCol(from) + i, row));
}

namespace {
bool askGroupCommand(int col, const QString &first) {
    // Outside the groups the command ends without a message. The question itself starts on Cancel.
    if (col < 3 || col >= AllocationMaster::kCols)
        return false;
    return MsgBox(first + QStringLiteral("\r\nよろしいですか？"), vbOKCancel | vbQuestion | vbDefaultButton2) == vbOK;
}
} // namespace

bool AllocationMaster::Col_Insert(int col) {
    if (!askGroupCommand(col, QStringLiteral("現在の列の前へ列を挿入します。最終列は削除されます。")))
        return false;
    const int g = Col_GroupNo(col);
    m_grid.SetReDraw(false);
    // Runs from the last group downwards, so each group is read before it is overwritten; the
    // other direction would repeat group g across the rest.
    for (int to = kGroups; to > g; --to)
        copyGroup(to, to - 1);
    clearGroup(g);
    m_grid.SetReDraw(true);
    return true;
}

bool AllocationMaster::Col_Delete(int col) {
    if (!askGroupCommand(col, QStringLiteral("現在の列を削除します。")))
        return false;
    const int g = Col_GroupNo(col);
    m_grid.SetReDraw(false);
    // Runs upwards for the same reason, as here each group takes over its right-hand neighbour.
    for (int to = g; to < kGroups; ++to)
        copyGroup(to, to + 1);
    clearGroup(kGroups);
    m_grid.SetReDraw(true);
    return true;
}

bool AllocationMaster::Col_Clear(int col) {
    if (!askGroupCommand(col, QStringLiteral("現在の列のデータをクリアします。")))
        return false;
    clearGroup(Col_GroupNo(col));
    return true;
}

bool AllocationMaster::AskAndClear() {
    if (MsgBox(QStringLiteral("クリアします。よろしいですか？"), vbOKCancel | vbQuestion | vbDefaultButton2) != vbOK)
        return false;
    Master_Clear();
    return true;
}

// Fills the list that elapsedMonths uses to turn era years into calendar years. It does not
// recalculate, so dates already in the grid take effect at the next pass.
void AllocationMaster::Gengo_List_Load() {
    eras = Mst001_EraList();
}

namespace {
// The master file's name in the other folder; a trailing separator makes no difference.
QString otherCopy(const QString &folder) {
    QString f = folder;
    while (f.endsWith(u'/') || f.endsWith(u'\\'))
        f.chop(1);
    return QDir(f).filePath(QFileInfo(AllocationMaster::FilePath()).fileName());
}

// The copy between the progress panel's showing and hiding.
bool copyShown(const QString &source, const QString &target, const std::function<void(bool)> &busy) {
    if (busy)
        busy(true);
    const bool copied = CopyFileShell(source, target);
    // Runs after a failed copy as well, and before the caller shows its message, so the panel does
    // not stay up behind it.
    if (busy)
        busy(false);
    return copied;
}

} // namespace

// Copies the file as last saved; edits in the grid that Master_Write has not stored are not
// included.
bool HaiTxt_Copy(const QString &folder, const std::function<void(bool)> &busy) {
    const QString local = AllocationMaster::FilePath();
    if (!QFileInfo::exists(local)) {
        MsgBox(QStringLiteral("データが存在しません！"), vbExclamation);
        return false;
    }
    if (MsgBox(u'\'' + folder + QStringLiteral("' に複写しても良いですか？"), vbOKCancel | vbQuestion) != vbOK)
        return false;
    if (!copyShown(local, otherCopy(folder), busy)) {
        MsgBox(u'\'' + folder + QStringLiteral("' に複写できませんでした。\r\n") +
                   QStringLiteral("フォルダが存在し、書き込みできることを確かめて下さい。"),
               vbExclamation);
        return false;
    }
    MsgBox(QStringLiteral("完了しました。"), vbInformation);
    return true;
}

bool HaiTxt_Restore(const QString &folder, const std::function<void()> &reload, const std::function<void(bool)> &busy) {
    const QString other = otherCopy(folder);
    if (!QFileInfo::exists(other)) {
        MsgBox(u'\'' + folder + QStringLiteral("' にデータが存在しません！"), vbExclamation);
        return false;
    }
    if (MsgBox(u'\'' + folder + QStringLiteral("' から復元しても良いですか？"), vbOKCancel | vbQuestion) != vbOK)
        return false;
    // The local folder may not exist yet, and the copy needs it as its target.
    AllocationMaster::MakeFolder();
    if (!copyShown(other, AllocationMaster::FilePath(), busy)) {
        MsgBox(u'\'' + folder + QStringLiteral("' から復元できませんでした。"), vbExclamation);
        return false;
    }
    // Called only after a successful copy, as the grid still shows the values from before it.
    if (reload)
        reload();
    MsgBox(QStringLiteral("完了しました。"), vbInformation);
    return true;
}

} // namespace doza
