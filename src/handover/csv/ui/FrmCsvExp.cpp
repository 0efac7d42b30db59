/*
 * Lets the user compose a CSV layout by picking export items into an ordered mapping grid, then
 * runs the export for the municipality on the title page. Two grid models carry the state: m_items
 * lists the available items, and m_mapping holds the chosen ones, one row per item. Button clicks
 * go through Cmd_Click, which offers them to CsvTemplates first, or through CsCmd_Click, which
 * picks and moves rows. Disp prepares and shows the screen, RunExport turns the mapping rows into
 * a request, and closeEvent stores the options and returns to the main menu.
 */
#include "handover/csv/ui/FrmCsvExp.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/Paths.h"
#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "controls/WindowPos.h"
#include "grid/GridTypes.h"
#include "grid/ui/SpreadWidget.h"
#include "handover/csv/CsvExport.h"
#include "handover/csv/CsvTemplates.h"
#include "handover/csv/ui/CsvCodeInputs.h"
#include "lots/LotKey.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "settings/CodeMasters.h"
#include "shell/ui/MainMenu.h"
#include "storage/RegisterDb.h"

namespace doza {

// Also the key for the stored output folder, the header option, the form registry and the factory,
// so a changed name no longer finds the settings stored under the old one.
const QString FrmCsvExp::kFormName = QStringLiteral("FrmCsvExp");
const QString FrmCsvExp::kCaption = QStringLiteral("CSVデータ出力");

namespace {

// The id is compared literally in ToolbarCommand, so the two must be changed together.
const ToolDef kExpTools[] = {{"ID_戻る", "戻る"}};
constexpr long kExpGridBlue = 0xFF0000; // blue in blue-green-red order

// Mapping grid columns.
enum ExpMapCol { MapCode = 1, MapName = 2, MapItem = 3, MapText = 4 };

QString expWorkPath(const QString &name) {
    return ResolvePath(LotFilePath(name));
}

// Whole codes come out without decimals: 13.0 becomes "13". The inputs and the message in
// RunExport share this form.
QString codeText(double code) {
    return CStr(code);
}

} // namespace

// build comes first because the template controls copy the widget pointers, and Cmd.at(1) would
// throw if the delete button did not exist yet. The template code sees the mapping grid as its
// target and the item grid as its source of names.
FrmCsvExp::FrmCsvExp(QWidget *parent) : QWidget(parent) {
    setObjectName(kFormName);
    setWindowTitle(kCaption);
    build();
    CsvTemplateControls c;
    c.kind = CsvTemplateKind::Export;
    c.owner = this;
    c.list = Cbo0;
    c.deleteButton = Cmd.at(1);
    c.mapping = &m_mapping;
    c.names = &m_items;
    m_templates = std::make_unique<CsvTemplates>(c);
    RegisterLoadedForm(this, kFormName);
    RestoreFormPosition(this);
    DisableSpinButtons(this);
}

FrmCsvExp::~FrmCsvExp() = default;

// Creates the widgets and lays them out from top to bottom. The indexes given to the buttons are
// the command numbers that Cmd_Click, CsCmd_Click and CsvTemplates::Command switch on, so
// renumbering a button means changing those switches too.
void FrmCsvExp::build() {
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(4, 0, 4, 4);
    page->setSpacing(4);
    SSActiveToolBars1 = new QToolBar(this);
    SSActiveToolBars1->setObjectName(QStringLiteral("SSActiveToolBars1"));
    AddTools(SSActiveToolBars1, this, kExpTools, [this](const QString &id) { ToolbarCommand(id); });
    page->addWidget(SSActiveToolBars1);

    auto label = [this](int index, const char *caption, QWidget *owner) {
        auto *l = Label1[index] = new QLabel(U(caption), owner);
        l->setObjectName(QStringLiteral("Label1_%1").arg(index));
        return l;
    };
    auto button = [this](std::map<int, QPushButton *> &array, const char *name, int index, const char *caption,
                         QWidget *owner, bool cs) {
        auto *b = array[index] = new QPushButton(U(caption), owner);
        b->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index));
        b->setAutoDefault(false);
        // One handler serves both button arrays; cs tells which of the two click methods receives
        // the index. This matters because both arrays use indexes 0 to 3 for different commands.
        connect(b, &QPushButton::clicked, this,
                [this, index, cs] { RunGuarded([&] { cs ? CsCmd_Click(index) : Cmd_Click(index); }); });
        return b;
    };
    auto input = [this](QWidget *owner, const QString &name, int width, bool number) {
        auto *e = new QLineEdit(owner);
        e->setObjectName(name);
        if (width > 0)
            e->setFixedWidth(width);
        if (number)
            e->setAlignment(Qt::AlignRight);
        return e;
    };

    auto *top = new QWidget(this);
    auto *grid = new QVBoxLayout(top);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *r1 = new QHBoxLayout;
    r1->addWidget(label(2, "①出力先ﾌｫﾙﾀﾞ", top));
    imTxt0 = input(top, QStringLiteral("imTxt_0"), 0, false);
    r1->addWidget(imTxt0, 1);
    r1->addWidget(button(Cmd, "Cmd", 0, "参照", top, false));
    grid->addLayout(r1);

    auto *r2 = new QHBoxLayout;
    r2->addWidget(label(1, "②出力県コード", top));
    // Both code and name pairs are made here, but only the prefecture pair goes into this row. The
    // municipality pair is placed in the next row, beside the radio button it belongs to.
    for (int i = 0; i < 2; ++i) {
        ImNumber1[i] = input(top, QStringLiteral("ImNumber1_%1").arg(i), 70, true);
        ImText1[i] = input(top, QStringLiteral("ImText1_%1").arg(i), 200, false);
        ImNumber1[i]->setToolTip(U(i == 0 ? "県コード" : "市区町村コード"));
        ImText1[i]->setToolTip(U(i == 0 ? "県名" : "市区町村名"));
    }
    r2->addWidget(ImNumber1[0]);
    r2->addWidget(ImText1[0]);
    r2->addStretch(1);
    grid->addLayout(r2);

    auto *r3 = new QHBoxLayout;
    r3->addWidget(label(3, "③出力市区町村", top));
    for (int i = 0; i < 2; ++i) {
        // The two buttons exclude each other because they share the parent widget; no button group
        // is needed as long as that holds.
        Opt[i] = new QRadioButton(U(i == 0 ? "市区町村を指定" : "全市区町村を出力"), top);
        Opt[i]->setObjectName(QStringLiteral("Opt_%1").arg(i));
    }
    // The run writes the title's municipality only; a file over all of them is not built.
    MarkUnavailable(Opt[1]);
    r3->addWidget(Opt[0]);
    r3->addWidget(ImNumber1[1]);
    r3->addWidget(ImText1[1]);
    r3->addWidget(Opt[1]);
    r3->addStretch(1);
    grid->addLayout(r3);

    auto *r4 = new QHBoxLayout;
    r4->addWidget(label(5, "④設定リスト", top));
    Cbo0 = new QComboBox(top);
    Cbo0->setObjectName(QStringLiteral("Cbo_0"));
    // Editable so that a new template name can be typed; saving takes the current text, not just a
    // listed entry.
    Cbo0->setEditable(true);
    Cbo0->setMinimumWidth(240);
    r4->addWidget(Cbo0);
    r4->addWidget(button(Cmd, "Cmd", 1, "削除", top, false));
    r4->addWidget(button(Cmd, "Cmd", 2, "保存", top, false));
    r4->addWidget(button(Cmd, "Cmd", 3, "設定出力", top, false));
    r4->addWidget(button(Cmd, "Cmd", 8, "設定取込", top, false));
    r4->addStretch(1);
    grid->addLayout(r4);
    grid->addWidget(label(0, "※設定内容変更後は設定リストの「保存」を行なって下さい。", top));
    page->addWidget(top);

    auto *middle = new QHBoxLayout;
    // The widgets display the form's own models, so the code below changes m_items and m_mapping
    // and does not go through the widgets.
    Spd[0] = new SpreadWidget(this, &m_items);
    Spd[0]->setObjectName(QStringLiteral("Spd_0"));
    Spd[1] = new SpreadWidget(this, &m_mapping);
    Spd[1]->setObjectName(QStringLiteral("Spd_1"));
    middle->addWidget(Spd[0], 3);
    auto *pick = new QVBoxLayout;
    pick->addStretch(1);
    pick->addWidget(button(CsCmd, "CsCmd", 0, "⑤　→    選択", this, true));
    pick->addWidget(button(CsCmd, "CsCmd", 3, "⑤　→   全選択", this, true));
    pick->addStretch(1);
    middle->addLayout(pick);
    middle->addWidget(Spd[1], 3);
    auto *moves = new QVBoxLayout;
    moves->addStretch(1);
    moves->addWidget(button(CsCmd, "CsCmd", 1, "上へ", this, true));
    moves->addWidget(button(CsCmd, "CsCmd", 2, "下へ", this, true));
    moves->addSpacing(20);
    moves->addWidget(button(Cmd, "Cmd", 5, "選択行削除", this, false));
    moves->addWidget(button(Cmd, "Cmd", 4, "全て削除", this, false));
    moves->addStretch(1);
    middle->addLayout(moves);
    page->addLayout(middle, 1);

    auto *bottom = new QHBoxLayout;
    Chk0 = new QCheckBox(U("先頭行に見出しを出力する"), this);
    Chk0->setObjectName(QStringLiteral("Chk_0"));
    bottom->addWidget(Chk0);
    bottom->addStretch(1);
    bottom->addWidget(button(Cmd, "Cmd", 6, "⑥出力開始", this, false));
    bottom->addWidget(button(Cmd, "Cmd", 7, "閉じる", this, false));
    page->addLayout(bottom);

    // Made last, since it takes the four inputs and the template list as finished widgets.
    m_codes = new CsvCodeInputs({this, {ImNumber1[0], ImNumber1[1]}, {ImText1[0], ImText1[1]}, Cbo0});
}

// Fills the screen before showing it. The title codes are read twice: silently during the
// preparation, then again here with the message, so that the box appears over a visible form.
// Without codes the form closes itself at once, and that close also goes through closeEvent.
void FrmCsvExp::Disp() {
    InitExportScreen();
    // Adding the form to the MDI area gives it a parent, so the parent test keeps a second Disp
    // from adding it again.
    if (MainWindow *main = FindMainWindow(); main && !parentWidget())
        main->mdiArea()->addSubWindow(this);
    show();
    FormFrame(this)->raise();
    if (!LoadTitleCodes(true))
        close();
}

// The order matters. Filling the template list can already load a template into the mapping;
// SetupExportGrids then drops those rows, and RestoreExportOptions deselects the list entry. The
// screen thus starts with an empty mapping and no template chosen.
void FrmCsvExp::InitExportScreen() {
    m_templates->ListTemplates(QString());
    SetupExportGrids();
    BuildExportItems();
    RestoreExportOptions();
}

// Empties both grids and gives them their columns, with the captions in row 0. The column count
// comes from the list passed in, so a new column needs only another pair there, plus a value in
// ExpMapCol for the mapping grid.
void FrmCsvExp::SetupExportGrids() {
    auto setup = [](GridModel &g, const std::vector<std::pair<const char *, double>> &cols) {
        g.SetMaxRows(0);
        g.SetMaxCols(int(cols.size()));
        for (int c = 1; c <= int(cols.size()); ++c) {
            g.SetText(c, 0, U(cols[c - 1].first));
            g.SetColWidth(c, cols[c - 1].second);
        }
        // The general height is set first and the header row's own height after it, so that the
        // header keeps its taller row.
        g.SetRowHeight(-1, 12);
        g.SetRowHeight(0, 24);
    };
    setup(m_items, {{"出力元列番号", 8}, {"出力元 項目", 41}});
    setup(m_mapping, {{"F_CODE", 6}, {"出力先 項目", 25}, {"対象列番号", 8}, {"対象文字列", 20}});
    // The hidden columns are still part of each row: MoveMappingRows exchanges them along with the
    // visible ones, and fillMappingRow writes the item name to MapText as well.
    m_mapping.SetColHidden(MapCode, true);
    m_mapping.SetColHidden(MapText, true);
}

// Row n holds item n, with its number in column 1 and its name in column 2. CsvTemplates depends
// on this: it takes a stored item number directly as the row to read the name from, so sorting or
// filtering this grid would break loaded templates.
void FrmCsvExp::BuildExportItems() {
    m_items.SetMaxRows(kCsvExportItemCount);
    for (int n = 1; n <= kCsvExportItemCount; ++n) {
        m_items.SetText(1, n, QString::number(n));
        m_items.SetText(2, n, U(CsvExportItemAt(n)->header));
    }
    const GridBlock all(1, 1, 2, kCsvExportItemCount);
    m_items.SetCellType(all, kCellTypeEdit);
    m_items.SetLock(all, true);
    m_items.SetForeColor(all, kExpGridBlue);
    m_items.SetRowHeight(-1, 12);
    m_items.SetRowHeight(0, 24);
    m_items.SetActiveCell(1, 1);
}

// Puts neutral values in first and the remembered ones after them. The codes start at "0", which
// RunExport refuses, so a title page without codes cannot lead to a run.
void FrmCsvExp::RestoreExportOptions() {
    imTxt0->clear();
    for (int i = 0; i < 2; ++i) {
        ImNumber1[i]->setText(QStringLiteral("0"));
        ImText1[i]->clear();
    }
    Chk0->setChecked(false);
    Cbo0->setCurrentIndex(-1);
    imTxt0->setText(ReadCsvPathSetting(kFormName, QStringLiteral("CsvOutPath")));
    Chk0->setChecked(ReadCsvTitleFlg(kFormName));
    Opt[0]->setChecked(true);
    LoadTitleCodes(false);
}

// Copies the title page's codes and names into the inputs. On failure the inputs keep what they
// had, and the box appears only when asked for.
bool FrmCsvExp::LoadTitleCodes(bool withMessage) {
    CsvTitleCodes codes;
    const bool ok = ReadCsvTitleCodes(codes);
    if (ok) {
        ImNumber1[0]->setText(codeText(codes.prefCode));
        ImText1[0]->setText(codes.prefName);
        ImNumber1[1]->setText(codeText(codes.cityCode));
        ImText1[1]->setText(codes.cityName);
    } else if (withMessage) {
        MsgBox(U("表題入力にて、初期設定を先に行ってください！"), vbExclamation);
    }
    return ok;
}

// Template buttons 1, 2, 3 and 8 are taken by CsvTemplates and never reach the switch. Both
// deletion questions preselect "No", so a stray Enter deletes nothing.
void FrmCsvExp::Cmd_Click(int index) {
    if (m_templates->Command(index))
        return;
    switch (index) {
    case 0:
        ChooseOutputFolder();
        break;
    case 4:
        if (MsgBox(U("全設定内容を削除しても良いですか？"), vbYesNo | vbQuestion | vbDefaultButton2) == vbYes)
            ClearMappingRows();
        break;
    case 5: {
        if (MsgBox(U("選択している行の内容を削除しても良いですか？"), vbYesNo | vbQuestion | vbDefaultButton2) != vbYes)
            break;
        int row = 0;
        if (activeMappingRow(row)) {
            // Deleting moves the later rows up but leaves the row count alone, so the count is
            // lowered separately. With 5 rows and row 2 deleted, rows 3 to 5 become 2 to 4 and the
            // blank fifth row is cut off.
            m_mapping.DeleteRows(row);
            m_mapping.SetMaxRows(m_mapping.MaxRows() - 1);
        }
        break;
    }
    case 6:
        RunExport();
        break;
    case 7:
        close();
        break;
    default:
        break;
    }
}

void FrmCsvExp::CsCmd_Click(int index) {
    switch (index) {
    case 0:
        PickExportItem();
        break;
    case 1:
        MoveMappingRows(true);
        break;
    case 2:
        MoveMappingRows(false);
        break;
    case 3:
        PickAllExportItems();
        break;
    default:
        break;
    }
}

void FrmCsvExp::ToolbarCommand(const QString &id) {
    if (id == u"ID_戻る")
        close();
}

// True when the active row is a real mapping row, not the header or a position in an empty grid.
// The row is written in either case, so callers must use it only after a true result.
bool FrmCsvExp::activeMappingRow(int &row) const {
    row = m_mapping.ActiveRow();
    return m_mapping.MaxRows() > 0 && row >= 1 && row <= m_mapping.MaxRows();
}

// Copies one item into an existing mapping row. Item row 5 puts "5" into MapItem, the value a
// template stores and the export request carries, and the item's name into both name columns. The
// cells are locked because the mapping is changed by the buttons, not by typing.
void FrmCsvExp::fillMappingRow(int row, int itemRow) {
    const QString name = m_items.GetText(2, itemRow);
    m_mapping.SetText(MapName, row, name);
    m_mapping.SetText(MapText, row, name);
    m_mapping.SetText(MapItem, row, m_items.GetText(1, itemRow));
    const GridBlock cells(1, row, 4, row);
    m_mapping.SetCellType(cells, kCellTypeEdit);
    m_mapping.SetLock(cells, true);
    m_mapping.SetForeColor(cells, kExpGridBlue);
}

// Adds the active item to the mapping. With the last mapping row active, or with no rows, the item
// is appended; otherwise it goes in at the active row. In a grid of 3 rows, active row 3 gives a
// new row 4, while active row 2 pushes the old rows 2 and 3 down to 3 and 4.
void FrmCsvExp::PickExportItem() {
    const int itemRow = m_items.ActiveRow();
    if (itemRow < 1 || itemRow > m_items.MaxRows())
        return;
    int row = 0;
    if (activeMappingRow(row)) {
        if (row == m_mapping.MaxRows()) {
            m_mapping.SetMaxRows(row + 1);
            ++row;
        } else {
            // The grid is lengthened before the insert so that the last row has somewhere to move
            // to; in the other order it would be pushed out.
            m_mapping.SetMaxRows(m_mapping.MaxRows() + 1);
            m_mapping.InsertRows(row);
        }
    } else {
        row = m_mapping.MaxRows() + 1;
        m_mapping.SetMaxRows(row);
    }
    m_mapping.SetActiveCell(MapName, row);
    fillMappingRow(row, itemRow);
    // Both cursors move on, so repeated clicks pick successive items in order. After an insert at
    // row 2 the mapping cursor goes to row 3 and the next item lands below the first. After an
    // append it stays on the new last row, so the next one is appended too.
    if (itemRow < m_items.MaxRows()) {
        m_items.SetActiveCell(std::max(1, m_items.ActiveCol()), itemRow + 1);
        m_mapping.SetActiveCell(MapName, row + 1 <= m_mapping.MaxRows() ? row + 1 : row);
    }
}

void FrmCsvExp::PickAllExportItems() {
    if (m_mapping.MaxRows() > 0 &&
        MsgBox(U("既に設定されている項目はクリアされます。\nよろしいですか？"), vbYesNo | vbQuestion) != vbYes)
        return;
    // Going through zero rows discards the old cells before the grid is sized to one row per item.
    m_mapping.SetMaxRows(0);
    m_mapping.SetMaxRows(m_items.MaxRows());
    for (int r = 1; r <= m_items.MaxRows(); ++r)
        fillMappingRow(r, r);
}

// Exchanges the active row with its neighbour by swapping the texts of all four columns; cell
// type, lock and colour stay with the row position. At either end the user is told, while a grid
// without an active row is left alone silently.
void FrmCsvExp::MoveMappingRows(bool up) {
    int row = 0;
    if (!activeMappingRow(row))
        return;
    if ((up && row == 1) || (!up && row == m_mapping.MaxRows())) {
        MsgBox(U("これ以上移動できません。"), vbInformation, kCaption);
        return;
    }
    const int other = up ? row - 1 : row + 1;
    for (int c = 1; c <= 4; ++c) {
        const QString a = m_mapping.GetText(c, row);
        m_mapping.SetText(c, row, m_mapping.GetText(c, other));
        m_mapping.SetText(c, other, a);
    }
    // The cursor follows the moved item, so repeated clicks carry the same item further.
    m_mapping.SetActiveCell(std::max(1, m_mapping.ActiveCol()), other);
}

void FrmCsvExp::ClearMappingRows() {
    m_mapping.SetMaxRows(0);
}

// Only an existing folder picked here is remembered for the next time. A folder typed into the
// input is used by RunExport but not stored.
void FrmCsvExp::ChooseOutputFolder() {
    QString title;
    const QString chosen = BrowseForFolderAt2(this, QString(), title);
    imTxt0->setText(chosen);
    if (!chosen.isEmpty() && FolderExists(chosen))
        SaveCsvPathSetting(kFormName, QStringLiteral("CsvOutPath"), chosen);
}

// Checks the folder, the two codes and the municipality's database file in turn, stopping at the
// first one missing with its own message, and only then builds the request.
void FrmCsvExp::RunExport() {
    const QString folder = Trim(imTxt0->text());
    if (folder.isEmpty()) {
        MsgBox(U("出力先フォルダが設定されていません。"), vbInformation);
        return;
    }
    // Val reads the leading number and gives 0 for a blank or non-numeric input, so those are
    // refused just like a code of 0.
    if (Val(ImNumber1[0]->text()) == 0) {
        MsgBox(U("県コードが設定されていません。"), vbInformation);
        return;
    }
    const double city = Val(ImNumber1[1]->text());
    if (city == 0) {
        MsgBox(U("市区町村が設定されていません。"), vbInformation);
        return;
    }
    // The database file is named after the municipality code, so a missing file means there are no
    // records for that municipality to export.
    if (!FileExists(expWorkPath(RegisterDbFileName(long(city))))) {
        MsgBox(codeText(city) + u' ' + ImText1[1]->text() + U(" の標準宅地調書が存在しませんでした。"), vbOKOnly);
        return;
    }
    CsvExportRequest request;
    request.workFolder = LotWorkFolder();
    request.outputFolder = folder;
    // The two lists run parallel in grid order: if row 1 holds item 7, itemNumbers[0] is "7" and
    // headers[0] is its name. Rows must be added to both together.
    for (int r = 1; r <= m_mapping.MaxRows(); ++r) {
        request.itemNumbers << m_mapping.GetText(MapItem, r);
        request.headers << m_mapping.GetText(MapName, r);
    }
    request.prefectureText = ImNumber1[0]->text();
    request.headerLine = Chk0->isChecked();
    CsvExportResult result;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The destructor puts the cursor back even if the export throws. The enclosing block ends
        // before the message box, so the box does not appear under the wait cursor.
        struct Restore {
            ~Restore() { QApplication::restoreOverrideCursor(); }
        } restore;
        result = RunCsvExport(request);
    }
    // Only a completed run is announced here; for other results this method ends without a box.
    if (result == CsvExportResult::Completed)
        MsgBox(U("CSV出力が完了しました。"), vbInformation);
}

// Saves the window position and the header option while the widgets still exist, then unloads the
// form and brings back the main menu.
void FrmCsvExp::closeEvent(QCloseEvent *event) {
    if (m_closing) {
        event->accept();
        return;
    }
    // Set before anything else runs, so that a further close event during the unloading is simply
    // accepted and does not save or open the menu a second time.
    m_closing = true;
    m_codes->HideList();
    SaveFormPosition(this);
    WriteCsvTitleFlg(kFormName, Chk0->isChecked());
    UnloadClosingForm(this, event);
    ShowMainMenu();
}

// The factory makes the form without a parent, which is the state in which Disp places it in the
// main window's MDI area.
void RegisterFrmCsvExp() {
    RegisterFormFactory(FrmCsvExp::kFormName, [] { return new FrmCsvExp; });
}

} // namespace doza
