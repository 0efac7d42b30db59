#include "cases/transaction/AllocationStore.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>
#include <vector>

#include "cases/transaction/AllocationSheet.h"
#include "common/CaseDbLocation.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/Rounding.h"
#include "common/TextFile.h"
#include "common/UncarriedTexts.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

const QString kItem = QStringLiteral("配分法計算表");
const QString kGrid = QStringLiteral("vaSpread1");
constexpr int kStoredCols = 4;
constexpr double kCheckIndex = 100; // Check1(0) is kept under its index plus 100

FormStateOwner ownerOf(const CaseKey &key) {
    return {kItem, key.kanri1, key.kanri2, 0};
}

// A grid cell the database keeps, with the table its type routes it to.
struct StoredCell {
    int col, row;
    FormStateTable table;
};

// The grid cells the database keeps: columns 1 to 4 of a stored type (labels and buttons are none).
std::vector<StoredCell> storedCells(const AllocationSheet &s) {
    std::vector<StoredCell> cells;
    cells.reserve(std::size_t(AllocationSheet::kRows) * kStoredCols);
    for (int row = 1; row <= AllocationSheet::kRows; ++row)
        for (int col = 1; col <= kStoredCols; ++col)
            if (const FormStateTable t = FormStateGridTable(s.grid().CellType(col, row)); t != FormStateTable::None)
                cells.push_back({col, row, t});
    return cells;
}

// Row 3's mark "【３次】" keeps the field of a text cell in the record.
bool isMarkCaption(int col, int row) {
    return col == 6 && row == 3;
}

// The cells of the record's grid part, row by row: columns 2 to 6 that are not labels; the choices of rows 33
// and 39 travel in the later part.
std::vector<std::pair<int, int>> recordCells(const AllocationSheet &s) {
    std::vector<std::pair<int, int>> cells;
    for (int row = 1; row <= AllocationSheet::kRows; ++row)
        for (int col = 2; col <= 6; ++col)
            if ((s.grid().CellType(col, row) != kCellTypeStaticText || isMarkCaption(col, row)) &&
                !(col == 2 && (row == 33 || row == 39)))
                cells.emplace_back(col, row);
    return cells;
}

constexpr int kLateChoices[] = {7, 33, 39};

// A text field of the record, as it stands: the callers name first the texts the reader would end early
// (CheckKanDentakuText).
void writeText(ClsTextFile &f, const QString &text) {
    f.FileWriteNonObj(text, false);
}

void writeNumber(ClsTextFile &f, double value) {
    f.FileWriteNonObj(value, false);
}

QString readField(ClsTextFile &f) {
    QString item;
    f.FileReadItem(item);
    return item;
}

} // namespace

QString AllocationDbPath() {
    return JireiDB_Path(QStringLiteral("DENTAKU.MDB"));
}

QString AllocationDbPathBeside(const QString &caseDbPath) {
    QString p = caseDbPath;
    static const QRegularExpression tail(QStringLiteral("T01\\.MDB$"), QRegularExpression::CaseInsensitiveOption);
    p.replace(tail, QStringLiteral("DENTAKU.MDB"));
    return p;
}

FormStateTable DentakuTableOf(const QString &controlName, const QString &cellType) {
    auto is = [&](const char *name) { return controlName == QLatin1String(name); };
    if (is("Imtext1") || is("Combo1") || is("Combo2"))
        return FormStateTable::Text;
    if (is("ImNumber1") || is("Check1") || is("Option1") || is("ImN_T01_S"))
        return FormStateTable::Number;
    if (is("Vspread1") || is("SS1") || is("vaSpread1"))
        return FormStateGridTable(cellType);
    return FormStateTable::None;
}

void PUT_DENTAKU(FormStateTables &tables, const FormStateOwner &owner, const QString &control, double index, double col,
                 double row, const QString &cellType, const QVariant &value) {
    tables.Put(DentakuTableOf(control, cellType), owner, {control, index, col, row, cellType, {}}, value);
}

QVariant GET_DENTAKU(FormStateTables &tables, const FormStateOwner &owner, const QString &control, double index,
                     double col, double row, const QString &cellType) {
    return tables.Get(DentakuTableOf(control, cellType), owner, {control, index, col, row, cellType, {}});
}

bool DATA_PUT(const AllocationSheet &sheet, const CaseKey &key, const QString &path) {
    if (key.kanri1.isEmpty() && key.kanri2 == 0)
        return false;
    const auto cells = storedCells(sheet);
    std::vector<FormStatePut> puts;
    puts.reserve(6 + 2 * cells.size());
    const auto put = [&](const QString &control, double index, const QVariant &value) {
        puts.push_back({DentakuTableOf(control, QString()), {control, index, 0, 0, QString(), value}});
    };
    const QString option = QStringLiteral("Option1"), combo = QStringLiteral("Combo2");
    for (int i = 0; i < 3; ++i)
        put(option, i, sheet.remarksOption() == i ? 1 : 0);
    put(QStringLiteral("Check1"), kCheckIndex, sheet.writeAnswers() ? 1 : 0);
    put(combo, 0, sheet.presentDigits());
    put(combo, 1, sheet.amountUnit());
    for (int index : {0, 1})
        for (const StoredCell &c : cells)
            puts.push_back({c.table, {kGrid, double(index), double(c.col), double(c.row), QString(),
                                      sheet.grid().GetText(c.col, c.row)}});
    return FormState_Store(path, ownerOf(key), puts);
}

void Data_Get(AllocationSheet &sheet, const CaseKey &key, const QString &path) {
    FormStateTables t;
    if (!t.Open(path, false))
        return;
    const FormStateOwner owner = ownerOf(key);
    t.ReadOwner(owner);
    for (int i = 0; i < 3; ++i) {
        const QVariant v = GET_DENTAKU(t, owner, QStringLiteral("Option1"), i, 0, 0, QString());
        if (!v.isValid())
            continue;
        if (v.toDouble() == 1)
            sheet.setRemarksOption(i);
        else if (sheet.remarksOption() == i)
            sheet.setRemarksOption(-1);
    }
    const QVariant check = GET_DENTAKU(t, owner, QStringLiteral("Check1"), kCheckIndex, 0, 0, QString());
    if (check.isValid())
        sheet.setWriteAnswers(check.toDouble() == 1);
    const QVariant digits = GET_DENTAKU(t, owner, QStringLiteral("Combo2"), 0, 0, 0, QString());
    sheet.setPresentDigits(digits.isValid() ? digits.toString() : AllocationSheet::DigitItems().first());
    const QVariant unit = GET_DENTAKU(t, owner, QStringLiteral("Combo2"), 1, 0, 0, QString());
    sheet.setAmountUnit(unit.isValid() ? unit.toString() : AllocationSheet::UnitItems().first());

    // Grid index 1 is applied over index 0: a cell takes the later of the two that would set it.
    for (const StoredCell &c : storedCells(sheet)) {
        const auto get = [&](int index) {
            return t.Get(c.table, owner, {kGrid, double(index), double(c.col), double(c.row), QString(), {}});
        };
        const bool number = c.table == FormStateTable::GridNumber;
        const auto sets = [&](const QVariant &v) { return v.isValid() && (number || !v.toString().isEmpty()); };
        QVariant v = get(1);
        if (!sets(v) && !sets(v = get(0)))
            continue;
        if (number)
            sheet.SetNumAt(c.col, c.row, v.toDouble());
        else
            sheet.grid().SetText(c.col, c.row, v.toString());
    }
}

bool CheckKanDentakuText(const AllocationSheet &sheet, const CaseKey &key, UncarriedTexts &uncarried) {
    const QString where = key.kanri1 + QStringLiteral("－") + CStr(key.kanri2) + QStringLiteral(" 配分法");
    const qsizetype before = uncarried.size();
    const auto check = [&](const QString &item, const QString &text) {
        uncarried.checkTextFileItem(where, item, text);
    };
    check(QStringLiteral("管理番号"), key.kanri1);
    check(QStringLiteral("備考"), sheet.remarks());
    for (const auto &[col, row] : recordCells(sheet))
        if (sheet.grid().CellType(col, row) == kCellTypeComboBox)
            check(QStringLiteral("%1行%2列").arg(row).arg(col), sheet.grid().GetText(col, row));
    check(QStringLiteral("現価率桁数"), sheet.presentDigits());
    check(QStringLiteral("金額単位"), sheet.amountUnit());
    for (int row : kLateChoices)
        check(QStringLiteral("%1行の選択").arg(row), sheet.Choice(row));
    return uncarried.size() == before;
}

void SAVE_KAN_DENTAKU_TXT(const AllocationSheet &sheet, const CaseKey &key, ClsTextFile &f) {
    writeText(f, key.kanri1);
    writeNumber(f, key.kanri2);
    writeNumber(f, 0);
    writeText(f, sheet.remarks());
    writeNumber(f, std::max(0, sheet.remarksOption()));
    writeNumber(f, sheet.writeAnswers() ? 1 : 0);
    for (const auto &[col, row] : recordCells(sheet)) {
        const int type = sheet.grid().CellType(col, row);
        if (type == kCellTypeComboBox)
            writeText(f, sheet.grid().GetText(col, row));
        else if (type == kCellTypeButton)
            writeText(f, QString());
        else
            writeNumber(f, sheet.NumAt(col, row));
    }
    writeText(f, sheet.presentDigits());
    writeText(f, sheet.amountUnit());
    for (int row : kLateChoices)
        writeText(f, sheet.Choice(row));
    f.FileWriteNonObj(QVariant(), true);
}

void LOAD_KAN_DENTAKU_TXT(AllocationSheet &sheet, const QString &versionTag, ClsTextFile &f, bool withTextCells) {
    for (int i = 0; i < 3; ++i)
        readField(f);
    sheet.setRemarks(readField(f));
    const double option = Val(readField(f));
    if (option == 0 || option == 1 || option == 2)
        sheet.setRemarksOption(int(option));
    sheet.setWriteAnswers(RoundValue(Val(readField(f)), 1, 0) == 1);

    // The whole record is read before it is applied: the rates need the digits that follow them, and the
    // recalculation the digits start must see the record's choices.
    std::vector<std::pair<std::pair<int, int>, QString>> cells;
    for (const auto &[col, row] : recordCells(sheet)) {
        const int type = sheet.grid().CellType(col, row);
        const bool textCell = type == kCellTypeEdit || isMarkCaption(col, row);
        if (textCell && col != AllocationSheet::kValueCol && !withTextCells)
            continue;
        const QString field = readField(f);
        if (type == kCellTypeComboBox || IsNumericCellType(type))
            cells.push_back({{col, row}, field});
    }
    std::optional<std::pair<QString, QString>> units;
    if (versionTag.compare(QStringLiteral("H31KO")) >= 0) {
        const QString digits = readField(f);
        units.emplace(digits, readField(f));
    }
    QStringList choices;
    if (versionTag.compare(QStringLiteral("H31KO1")) >= 0)
        for (int i = 0; i < 3; ++i)
            choices << readField(f);
    readField(f);

    if (units)
        SetPresentValuePlaces(sheet, units->first);
    for (const auto &[cell, field] : cells) {
        const auto [col, row] = cell;
        if (sheet.grid().CellType(col, row) == kCellTypeComboBox)
            sheet.grid().SetText(col, row, field);
        else
            sheet.SetNumAt(col, row, Val(field));
    }
    for (int i = 0; i < choices.size(); ++i)
        sheet.SetChoice(kLateChoices[i], choices[i]);
    if (units) {
        sheet.setPresentDigits(units->first);
        sheet.setAmountUnit(units->second);
    }
}

} // namespace doza
