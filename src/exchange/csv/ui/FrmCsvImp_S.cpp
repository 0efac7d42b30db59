/*
 * Runs the screen that maps the columns of a CSV file to the fixed income items and starts the
 * import. The left grid has one row per item, the right grid one row per field of the file's first
 * line, and picking copies a field's number and text to the left. Disp fills both grids and the
 * options, then closes the screen again if the title record has no codes. Cell colour is also
 * state: a row whose column 3 has the button-face colour takes no picked column. The import
 * receives one options record, built only after all checks and the user's OK.
 */
#include "exchange/csv/ui/FrmCsvImp_S.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "common/Context.h"
#include "common/CsvReader.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "controls/WindowPos.h"
#include "exchange/csv/CsvIncomeImport.h"
#include "exchange/csv/CsvTemplates.h"
#include "grid/GridTypes.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/LotKey.h"
#include "platform/instance/ProgramFolder.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

const QString FrmCsvImp_S::kFormName = QStringLiteral("FrmCsvImp_S");

namespace {

// Colours hold red in the lowest byte and blue in the highest, so 0xFF0000 is pure blue.
constexpr long kWhite = 0xFFFFFF;
constexpr long kLightOrange = 0xC0E0FF; // red 255, green 224, blue 192
constexpr long kBlue = 0xFF0000;
const QString kBreak = QStringLiteral("\r\n");

} // namespace

// Builds the controls and connects them but loads no data; InitImportScreen does that. The
// template object comes after the combo box, the delete button and both grid views, because it is
// handed their pointers.
FrmCsvImp_S::FrmCsvImp_S(QWidget *parent) : QWidget(parent) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("CSVデータ取込(収益)"));
    auto *grid = new QGridLayout(this);

    auto *file = new QGroupBox(QStringLiteral("①取込元ﾌｧｲﾙ"), this);
    auto *fileLay = new QGridLayout(file);
    m_path = new QLineEdit(file);
    m_cmd[0] = new QPushButton(QStringLiteral("参照"), file);
    m_title = new QCheckBox(QStringLiteral("先頭行を見出しとする（1行目は取り込まない）"), file);
    fileLay->addWidget(m_path, 0, 0);
    fileLay->addWidget(m_cmd[0], 0, 1);
    fileLay->addWidget(m_title, 1, 0, 1, 2);
    grid->addWidget(file, 0, 0, 1, 2);

    auto *codes = new QGroupBox(this);
    auto *codeLay = new QGridLayout(codes);
    // Index 0 is the prefecture and 1 the municipality, in both arrays. The names are read-only
    // because LoadTitleCodes fills them from the title record.
    for (int i = 0; i < 2; ++i) {
        m_code[i] = new QLineEdit(codes);
        m_name[i] = new QLineEdit(codes);
        m_name[i]->setReadOnly(true);
    }
    codeLay->addWidget(new QLabel(QStringLiteral("②県コード"), codes), 0, 0);
    codeLay->addWidget(m_code[0], 0, 1);
    codeLay->addWidget(m_name[0], 0, 2);
    m_opt[0] = new QRadioButton(QStringLiteral("市区町村を指定"), codes);
    m_opt[1] = new QRadioButton(QStringLiteral("市区町村をCSVから取込"), codes);
    codeLay->addWidget(m_opt[0], 1, 0);
    codeLay->addWidget(m_opt[1], 1, 1);
    codeLay->addWidget(new QLabel(QStringLiteral("③市区町村"), codes), 2, 0);
    codeLay->addWidget(m_code[1], 2, 1);
    codeLay->addWidget(m_name[1], 2, 2);
    grid->addWidget(codes, 1, 0, 1, 2);

    auto *appraiser = new QGroupBox(QStringLiteral("④鑑定評価員"), this);
    auto *appLay = new QVBoxLayout(appraiser);
    // The order of the captions is the option number: appraiserOption returns the index of the
    // checked button, and that number is stored on closing and handed to the import.
    const char *hyokain[3] = {"CSVから取得する", "ｺｰﾄﾞのみを指定しマスタから取得する", "表題入力の担当不動産鑑定士から取得する"};
    for (int i = 0; i < 3; ++i) {
        m_hyokain[i] = new QRadioButton(QString::fromUtf8(hyokain[i]), appraiser);
        appLay->addWidget(m_hyokain[i]);
        connect(m_hyokain[i], &QRadioButton::clicked, this, [this] { ShowAppraiserRows(); });
    }
    grid->addWidget(appraiser, 2, 0, 1, 2);

    auto *tpl = new QGroupBox(QStringLiteral("⑤設定リスト"), this);
    auto *tplLay = new QHBoxLayout(tpl);
    m_cbo = new QComboBox(tpl);
    m_cbo->setEditable(true);
    tplLay->addWidget(m_cbo, 1);
    // The first number of each pair is the button's index in m_cmd and its case in onCmd, so the
    // place on the screen is free: button 8 stands next to button 3.
    const std::pair<int, const char *> tplButtons[] = {{1, "削除"}, {2, "保存"}, {3, "設定出力"}, {8, "設定取込"}};
    for (auto [i, caption] : tplButtons) {
        m_cmd[i] = new QPushButton(QString::fromUtf8(caption), tpl);
        tplLay->addWidget(m_cmd[i]);
    }
    grid->addWidget(tpl, 3, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("※設定内容変更後は設定リストの「保存」を行なって下さい。"), this), 4, 0, 1, 2);

    m_mapView = new SpreadWidget(this, &m_map);
    m_srcView = new SpreadWidget(this, &m_src);
    m_csCmd = new QPushButton(QStringLiteral("⑥　←    選択"), this);
    auto *middle = new QVBoxLayout;
    middle->addWidget(m_csCmd);
    grid->addWidget(m_mapView, 5, 0);
    grid->addLayout(middle, 5, 1);
    grid->addWidget(m_srcView, 5, 2);

    auto *buttons = new QHBoxLayout;
    m_checkBan = new QCheckBox(QStringLiteral("管理番号自動生成"), this);
    buttons->addWidget(m_checkBan);
    const std::pair<int, const char *> lower[] = {{4, "全てｸﾘｱ"}, {5, "選択行ｸﾘｱ"}, {6, "⑦取込開始"}, {7, "閉じる"}};
    for (auto [i, caption] : lower) {
        m_cmd[i] = new QPushButton(QString::fromUtf8(caption), this);
        buttons->addWidget(m_cmd[i]);
    }
    grid->addLayout(buttons, 6, 0, 1, 3);

    // The loop captures i by value, so each button keeps its own number for onCmd after the loop
    // has ended.
    for (int i = 0; i < 9; ++i)
        if (m_cmd[i]) {
            m_cmd[i]->setObjectName(QStringLiteral("Cmd_%1").arg(i));
            connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { onCmd(i); });
        }
    connect(m_csCmd, &QPushButton::clicked, this, [this] { PickSourceColumn(); });
    connect(m_checkBan, &QCheckBox::clicked, this, [this] { ShowCaseKeyRows(); });
    // Moving to another item row selects the source field already mapped to it, so the user sees
    // the current pairing.
    connect(&m_map, &GridModel::activeCellChanged, this, [this](int, int row) { SyncSourceRow(row); });

    m_templates = std::make_unique<CsvTemplates>(
        CsvTemplateControls{CsvTemplateKind::ImportIncome, this, m_cbo, m_cmd[1], &m_map, &m_src});
    // QComboBox emits activated only for a choice by the user, so filling or resetting the list in
    // code loads no template. A blank entry is ignored.
    connect(m_cbo, &QComboBox::activated, this, [this] {
        if (!m_cbo->currentText().trimmed().isEmpty())
            m_templates->LoadTemplate();
    });
    RestoreFormPosition(this);
}

FrmCsvImp_S::~FrmCsvImp_S() = default;

// Gives nullptr for an index outside 0 to 8 instead of reading past the array.
QPushButton *FrmCsvImp_S::cmd(int index) const {
    return index >= 0 && index < 9 ? m_cmd[index] : nullptr;
}

// The title codes are read twice: silently while the options are restored, then here with the
// message, once the screen is visible.
void FrmCsvImp_S::Disp() {
    InitImportScreen();
    show();
    if (!LoadTitleCodes(true)) {
        m_closing = true; // the failed check closes without the closing question
        close();
    }
}

// The order matters. BuildImportItems creates the rows that RestoreImportOptions colours, and
// LoadSourceColumns reads the path that RestoreImportOptions has put into the box.
void FrmCsvImp_S::InitImportScreen() {
    m_templates->ListTemplates(QString());
    m_map.SetMaxRows(0);
    m_map.SetMaxCols(4);
    const char *heads[4] = {"F_CODE", "取込先 項目", "取込元列番号", "対象文字列"};
    const double widths[4] = {6, 25, 8, 20};
    for (int c = 1; c <= 4; ++c) {
        m_map.SetText(c, 0, QString::fromUtf8(heads[c - 1]));
        m_map.SetColWidth(c, widths[c - 1]);
    }
    m_map.SetColHidden(1, true);
    m_src.SetMaxRows(0);
    m_src.SetMaxCols(2);
    m_src.SetText(1, 0, QStringLiteral("取込元列番号"));
    m_src.SetText(2, 0, QStringLiteral("取込元 文字列"));
    m_src.SetColWidth(1, 8);
    m_src.SetColWidth(2, 41);
    BuildImportItems();
    RestoreImportOptions();
    LoadSourceColumns();
}

// Row n stands for item n, counted from 1, so item 1 is names[0]. The row numbers used in the
// checks and colourings below depend on this order of names.
void FrmCsvImp_S::BuildImportItems() {
    const QStringList &names = CsvIncomeItemNames();
    m_map.SetMaxRows(int(names.size()));
    for (int row = 1; row <= names.size(); ++row) {
        m_map.SetText(1, row, QString::number(row));
        m_map.SetText(2, row, names[row - 1]);
    }
    m_map.SetLock(GridBlock(-1, -1), true);
    m_src.SetLock(GridBlock(-1, -1), true);
    m_map.SetForeColor(GridBlock(-1, -1), kBlue);
    // The button-face colour in column 3 is what makes PickSourceColumn pass over rows 1 and 2.
    for (int row : {1, 2})
        for (int c = 1; c <= 4; ++c)
            m_map.SetBackColor(GridBlock(c, row), kColorButtonFace);
    for (int row : {3, 4, 5, 9, 10})
        m_map.SetBackColor(GridBlock(2, row), kLightOrange);
}

void FrmCsvImp_S::RestoreImportOptions() {
    m_path->clear();
    // The codes start at 0, so if the title record supplies none, RunCsvImport stops at its code
    // checks.
    for (int i = 0; i < 2; ++i) {
        m_code[i]->setText(QStringLiteral("0"));
        m_name[i]->clear();
    }
    m_cbo->setCurrentIndex(-1);
    m_cbo->setEditText(QString());
    m_path->setText(ReadCsvPathSetting(kFormName, QStringLiteral("CsvPath")));
    m_title->setChecked(ReadCsvTitleFlg(kFormName));
    m_opt[0]->setChecked(true);
    // The value is used directly as an index into three buttons, so it must be 0 to 2.
    m_hyokain[ReadCsvHyokainFlg(kFormName, 0)]->setChecked(true);
    // setChecked does not emit clicked, so the colouring that a user's click would trigger is
    // called by hand, here and after the next check box.
    ShowAppraiserRows();
    m_checkBan->setChecked(true);
    ShowCaseKeyRows();
    LoadTitleCodes(false);
}

// Copies the codes and names from the title record only when both numbers are nonzero; with
// prefecture 13 and municipality 0 no box changes and the result is false. The message is left to
// the caller's choice, because the first, silent call is followed by one that reports.
bool FrmCsvImp_S::LoadTitleCodes(bool withMessage) {
    bool found = false;
    WithOpenDatabase(LotFilePath(QStringLiteral("SI_01.MDB")), [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        // Seek needs a table-type recordset with its index already chosen, so these steps cannot
        // change places.
        rs.SetIndex(QStringLiteral("IDX1"));
        rs.Seek(QStringLiteral("="), 1);
        if (!rs.NoMatch() && Nz_Num(rs.Value(QStringLiteral("県コード№"))) != 0 &&
            Nz_Num(rs.Value(QStringLiteral("市区町村コード№"))) != 0) {
            m_code[0]->setText(CStr(Nz_Num(rs.Value(QStringLiteral("県コード№")))));
            m_name[0]->setText(RTrimBlanks(Nz_Str(rs.Value(QStringLiteral("県コード")))));
            m_code[1]->setText(CStr(Nz_Num(rs.Value(QStringLiteral("市区町村コード№")))));
            m_name[1]->setText(RTrimBlanks(Nz_Str(rs.Value(QStringLiteral("市区町村コード")))));
            found = true;
        }
        rs.Close();
    });
    if (!found && withMessage)
        MsgBox(QStringLiteral("表題入力にて、初期設定を先に行ってください！"), vbExclamation);
    return found;
}

// Reads just the first line of the file: three fields give rows 1 to 3, each with its number and
// text. The row count becomes the highest column number RunCsvImport accepts. A blank path or a
// missing file leaves the grid as it was; a file that does not open leaves it empty.
void FrmCsvImp_S::LoadSourceColumns() {
    const QString path = m_path->text();
    if (path.trimmed().isEmpty() || !FileExists(path))
        return;
    m_src.SetReDraw(false);
    m_src.SetMaxRows(0);
    try {
        ClsCsvReader reader;
        if (reader.OpenStream(path)) {
            const QStringList fields = reader.ReadLine().Fields();
            m_src.SetMaxRows(int(fields.size()));
            for (int i = 0; i < fields.size(); ++i) {
                m_src.SetText(1, i + 1, QString::number(i + 1));
                m_src.SetText(2, i + 1, fields[i]);
            }
        }
    } catch (const CsvReaderError &) {
        // the rows filled so far stay, without a message
    }
    m_src.SetForeColor(GridBlock(-1, -1), kBlue);
    // Stands after the catch, so drawing is switched on again after a reader error too.
    m_src.SetReDraw(true);
}

void FrmCsvImp_S::ChooseCsvFile() {
    QString start = m_path->text().trimmed().isEmpty() ? AppPath() : m_path->text();
    QString title = QStringLiteral("CSVファイルを指定して下さい。");
    // Each caption and each pattern ends with a NUL character, the pair format of the Windows file
    // dialog.
    const QString filter = QStringLiteral("TXTﾌｧｲﾙ(*.CSV;*.txt)") + QChar(0) + QStringLiteral("*.CSV;*.txt") + QChar(0) +
                           QStringLiteral("すべてのﾌｧｲﾙ(*.*)") + QChar(0) + QStringLiteral("*.*") + QChar(0);
    const QString chosen = OpenFileDialog(this, filter, start, title, true);
    if (chosen.isEmpty() || !FileExists(chosen))
        return;
    // The path goes into the box first because LoadSourceColumns reads it from there. The template
    // name and the mapping are then emptied, since their column numbers belonged to the previous
    // file. Cancelling the dialog changes nothing.
    m_path->setText(chosen);
    SaveCsvPathSetting(kFormName, QStringLiteral("CsvPath"), chosen);
    m_cbo->setEditText(QString());
    LoadSourceColumns();
    ClearMapping(true);
}

// Column 3 is the cell tested, so code that opens or closes a row must colour that column.
bool FrmCsvImp_S::isDisabledRow(int row) const {
    return m_map.BackColor(3, row) == kColorButtonFace;
}

// An empty cell gives 0, which the checks treat as not mapped.
double FrmCsvImp_S::rowValue(int row) const {
    return Val(m_map.GetText(3, row).trimmed());
}

int FrmCsvImp_S::appraiserOption() const {
    return m_hyokain[0]->isChecked() ? 0 : m_hyokain[1]->isChecked() ? 1 : 2;
}

// With item row 3 and source row 5 active, row 3 receives "5" and that field's text; if row 4 is
// still unmapped, the selections move on to rows 4 and 6, so repeated clicks map consecutive
// fields. On a disabled row nothing is stored and only the item selection is moved on. Both
// selections stop at their last row.
void FrmCsvImp_S::PickSourceColumn() {
    const int r = m_map.ActiveRow();
    if (r < 1 || r > m_map.MaxRows())
        return;
    const bool disabled = isDisabledRow(r);
    if (!disabled) {
        const int s = m_src.ActiveRow();
        if (s >= 1 && s <= m_src.MaxRows()) {
            m_map.SetText(3, r, m_src.GetText(1, s));
            m_map.SetText(4, r, m_src.GetText(2, s));
        }
    }
    // Column 2 is the fallback because column 1 is hidden.
    if (r < m_map.MaxRows())
        m_map.SetActiveCell(m_map.ActiveCol() > 0 ? m_map.ActiveCol() : 2, r + 1);
    if (!disabled && m_src.ActiveRow() < m_src.MaxRows())
        m_src.SetActiveCell(m_src.ActiveCol() > 0 ? m_src.ActiveCol() : 1, m_src.ActiveRow() + 1);
}

// Empties the number and text but keeps the item names. With no active row (0), first becomes 1
// and last stays 0, so the loop does not run.
void FrmCsvImp_S::ClearMapping(bool allRows) {
    const int first = allRows ? 1 : m_map.ActiveRow();
    const int last = allRows ? m_map.MaxRows() : m_map.ActiveRow();
    for (int row = std::max(first, 1); row <= last && row <= m_map.MaxRows(); ++row) {
        m_map.SetText(3, row, QString());
        m_map.SetText(4, row, QString());
    }
}

// Option 0 opens rows 7 and 8, option 1 only row 7, and option 2 neither. Just the colour changes:
// a number already entered stays and is still passed to the import along with the option.
void FrmCsvImp_S::ShowAppraiserRows() {
    const int o = appraiserOption();
    for (int c = 2; c <= 4; ++c) {
        m_map.SetBackColor(GridBlock(c, 7), o == 2 ? kColorButtonFace : kWhite);
        m_map.SetBackColor(GridBlock(c, 8), o == 0 ? kWhite : kColorButtonFace);
    }
}

// Automatic numbering closes rows 9 and 10, and CheckRequiredItems then does not ask for them.
void FrmCsvImp_S::ShowCaseKeyRows() {
    const long colour = m_checkBan->isChecked() ? kColorButtonFace : kWhite;
    for (int row : {9, 10})
        for (int c = 2; c <= 4; ++c)
            m_map.SetBackColor(GridBlock(c, row), colour);
}

void FrmCsvImp_S::SyncSourceRow(int newRow) {
    if (newRow < 1 || newRow > m_map.MaxRows())
        return;
    // nearbyint rounds halves to the even number in the default mode, so 2.5 gives 2 and 3.5 gives
    // 4. A result outside the source rows leaves the selection alone.
    const int k = int(std::nearbyint(Nz_Num(QVariant(m_map.GetText(3, newRow).trimmed()))));
    if (k >= 1 && k <= m_src.MaxRows())
        m_src.SetActiveCell(m_src.ActiveCol() > 0 ? m_src.ActiveCol() : 1, k);
}

// Stops at the first missing item and moves the selection to its row, so the user sees it behind
// the caller's message. Row 1 is required when the municipality comes from the CSV, one of rows 3,
// 4 and 5 in every case, and row 9 or 10 without automatic numbering. With row 3 empty, row 4 at 0
// and row 5 at 7, the second rule is met.
bool FrmCsvImp_S::CheckRequiredItems() {
    auto fail = [this](int row) {
        m_map.SetActiveCell(2, row);
        return false;
    };
    if (m_opt[1]->isChecked() && rowValue(1) == 0)
        return fail(1);
    if (m_map.GetText(3, 3).trimmed().isEmpty() && rowValue(4) == 0 && rowValue(5) == 0)
        return fail(3);
    if (m_checkBan->isChecked())
        return true;
    if (!m_map.GetText(3, 9).trimmed().isEmpty() || rowValue(10) != 0)
        return true;
    return fail(9);
}

// Each check shows its own message and ends the run, so nothing is imported until all have passed
// and the user has agreed.
void FrmCsvImp_S::RunCsvImport() {
    const QString path = m_path->text();
    if (path.trimmed().isEmpty() || !FileExists(path)) {
        MsgBox(QStringLiteral("CSVファイルを指定して下さい。"), vbInformation);
        return;
    }
    if (Val(m_code[0]->text()) == 0) {
        MsgBox(QStringLiteral("県コードが設定されていません。"), vbInformation);
        return;
    }
    if (Val(m_code[1]->text()) == 0) {
        MsgBox(QStringLiteral("市区町村が設定されていません。"), vbInformation);
        return;
    }
    if (!CheckRequiredItems()) {
        MsgBox(QStringLiteral("必須項目が設定されていません。"), vbInformation);
        return;
    }
    // With 12 source fields, 13 is refused, while 0 or an empty cell passes as not mapped.
    // Disabled rows are checked as well.
    for (int row = 1; row <= m_map.MaxRows(); ++row)
        if (rowValue(row) > 0 && rowValue(row) > m_src.MaxRows()) {
            MsgBox(QStringLiteral("範囲外の[取込元列番号]が指定されている行があります。"), vbExclamation);
            return;
        }
    QString question = QStringLiteral("CSV取込を行います。");
    if (m_checkBan->isChecked())
        question += kBreak + QStringLiteral("管理番号自動生成の場合は1から番号を振りなおし、既存データは上書きされます。");
    question += kBreak + QStringLiteral("よろしいですか？");
    if (MsgBox(question, vbOKCancel | vbQuestion) != vbOK)
        return;

    // Copies the screen's state into plain values. Empty cells are added to sourceColumns too,
    // because position row - 1 tells which item a number belongs to.
    CsvIncomeImportOptions o;
    o.csvPath = path;
    o.headerLine = m_title->isChecked();
    o.prefCode = Val(m_code[0]->text());
    o.cityCode = Val(m_code[1]->text());
    o.appraiserOption = appraiserOption();
    o.autoNumber = m_checkBan->isChecked();
    o.fieldCount = m_src.MaxRows();
    for (int row = 1; row <= m_map.MaxRows(); ++row)
        o.sourceColumns << m_map.GetText(3, row);
    RunCsvIncomeImport(o);
}

void FrmCsvImp_S::onCmd(int index) {
    switch (index) {
    case 0:
        ChooseCsvFile();
        break;
    case 1:
        m_templates->SaveTemplate(1);
        break;
    case 2:
        if (MsgBox(QStringLiteral("設定された内容を保存します。") + kBreak + QStringLiteral("よろしいですか？"),
                   vbYesNo | vbQuestion) == vbYes)
            m_templates->SaveTemplate(2, false);
        break;
    // Both buttons share one call; the index passed on tells output (3) from input (8).
    case 3:
    case 8:
        m_templates->CopyTemplateFile(index);
        break;
    case 4:
        // The second button is the default, so pressing Enter by reflex does not clear the
        // mapping.
        if (MsgBox(QStringLiteral("全設定内容をクリアしても良いですか？"), vbYesNo | vbQuestion | vbDefaultButton2) == vbYes)
            ClearMapping(true);
        break;
    case 5:
        if (MsgBox(QStringLiteral("選択している行の内容をクリアしても良いですか？"),
                   vbYesNo | vbQuestion | vbDefaultButton2) == vbYes)
            ClearMapping(false);
        break;
    case 6:
        RunCsvImport();
        break;
    case 7:
        close();
        break;
    default:
        break;
    }
}

// Settings are written only once closing is certain; a refused confirmation leaves the screen open
// and saves nothing. After a failed title check m_closing skips the question, but position and
// options are still saved. The flag is then reset, so a later close of the same form asks again.
void FrmCsvImp_S::closeEvent(QCloseEvent *event) {
    if (!m_closing && !m_templates->ConfirmClose()) {
        event->ignore();
        return;
    }
    SaveFormPosition(this);
    WriteCsvTitleFlg(kFormName, m_title->isChecked());
    WriteCsvHyokainFlg(kFormName, appraiserOption());
    m_closing = false;
    event->accept();
}

// Each call of the factory creates a new form without a parent, so no other widget deletes it.
void RegisterFrmCsvImp_S() {
    RegisterFormFactory(FrmCsvImp_S::kFormName, [] { return new FrmCsvImp_S; });
}

} // namespace doza
