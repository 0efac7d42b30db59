/*
 * Builds a CSV import screen from the Setup it is given and runs everything around the import:
 * choosing the file, listing its columns, mapping them to items and checking that a run may start.
 * The file's first record fills the source grid m_spd1, and PickSourceColumn copies a row of it
 * into columns 3 and 4 of the item grid m_spd0. Template work goes to CsvTemplates and the code
 * inputs to CsvCodeInputs. The constructor only creates the controls; InitImportScreen has to
 * follow to fill them. Closing stores the options that the next opening restores.
 */
#include "handover/csv/ui/CsvImportScreen.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QToolBar>
#include <QVBoxLayout>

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
#include "handover/csv/CsvImportReport.h"
#include "handover/csv/ui/CsvCodeInputs.h"
#include "lots/LotKey.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"
#include "shell/ui/MainMenu.h"

namespace doza {

namespace {
const ToolDef kTools[] = {{"ID_戻る", "戻る"}};
} // namespace

CsvImportScreen::CsvImportScreen(const Setup &setup, QWidget *parent) : QWidget(parent), m_setup(setup) {
    setObjectName(setup.formName);
    setWindowTitle(setup.caption);
    // The controls must exist before the next two objects are made, since both take pointers to
    // them.
    build();
    m_templates = std::make_unique<CsvTemplates>(
        CsvTemplateControls{setup.kind, this, Cbo0, Cmd[1], &m_spd0, &m_spd1});
    // The screen becomes the parent of this object, so Qt deletes it and no delete is needed here.
    m_codes = new CsvCodeInputs({this, {ImNumber1[0], ImNumber1[1]}, {ImText1[0], ImText1[1]}, Cbo0});
    RegisterLoadedForm(this, setup.formName);
    DisableSpinButtons(this);
}

CsvImportScreen::~CsvImportScreen() {
    // The path input loses the focus as the window's children go: no longer this screen's to take up then.
    if (imTxt0)
        imTxt0->disconnect(this);
}

void CsvImportScreen::build() {
    auto *page = new QVBoxLayout(this);
    TBar = new QToolBar(this);
    TBar->setObjectName(QStringLiteral("TBar"));
    AddTools(TBar, this, kTools, [this](const QString &id) { ToolbarCommand(id); });
    page->addWidget(TBar);

    // Every button reports to Cmd_Click under its index, so the numbers given here must match the
    // cases there and in CsvTemplates::Command.
    auto button = [this](int index, const QString &caption) {
        auto *b = Cmd[index] = new QPushButton(caption, this);
        b->setObjectName(QStringLiteral("Cmd_%1").arg(index));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, index] { RunGuarded([&] { Cmd_Click(index); }); });
        return b;
    };
    auto *top = new QGridLayout;
    top->addWidget(new QLabel(U("①取込元ﾌｧｲﾙ"), this), 0, 0);
    imTxt0 = new QLineEdit(this);
    imTxt0->setObjectName(QStringLiteral("imTxt_0"));
    // editingFinished comes on Enter and again when the focus leaves, so the slot must cope with
    // being called twice for the same text.
    connect(imTxt0, &QLineEdit::editingFinished, this, [this] { RunGuarded([&] { TakeTypedCsvPath(); }); });
    top->addWidget(imTxt0, 0, 1, 1, 3);
    top->addWidget(button(0, U("参照")), 0, 4);
    Chk0 = new QCheckBox(U("先頭行を見出しとする（1行目は取り込まない）"), this);
    top->addWidget(Chk0, 1, 1, 1, 3);
    for (int i = 0; i < 2; ++i) {
        top->addWidget(new QLabel(i == 0 ? U("②県コード") : U("③市区町村"), this), 2 + i, 0);
        ImNumber1[i] = new QLineEdit(this);
        ImNumber1[i]->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
        ImNumber1[i]->setAlignment(Qt::AlignRight);
        ImNumber1[i]->setMaximumWidth(80);
        ImText1[i] = new QLineEdit(this);
        ImText1[i]->setObjectName(QStringLiteral("ImText1_%1").arg(i));
        ImText1[i]->setToolTip(i == 0 ? U("県名") : U("市区町村名"));
        top->addWidget(ImNumber1[i], 2 + i, 1);
        top->addWidget(ImText1[i], 2 + i, 2);
    }
    Opt[0] = new QRadioButton(U("市区町村を指定"), this);
    Opt[1] = new QRadioButton(U("市区町村をCSVから取込"), this);
    // Items 1 and 2 cannot be mapped and every record goes to the screen's municipality: nothing to choose.
    MarkUnavailable(Opt[1]);
    top->addWidget(Opt[0], 3, 3);
    top->addWidget(Opt[1], 3, 4);
    top->addWidget(new QLabel(U("④鑑定評価員"), this), 4, 0);
    const char *hyokain[] = {"CSVから取得する", "ｺｰﾄﾞのみを指定しマスタから取得する",
                             "表題入力の担当不動産鑑定士から取得する"};
    auto *hyoRow = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        Opt_Hyokain[i] = new QRadioButton(U(hyokain[i]), this);
        Opt_Hyokain[i]->setObjectName(QStringLiteral("Opt_Hyokain_%1").arg(i));
        // clicked is sent for a user's click only, not for setChecked; code that sets an option
        // must call ShowAppraiserRows itself.
        connect(Opt_Hyokain[i], &QRadioButton::clicked, this, [this] { ShowAppraiserRows(); });
        hyoRow->addWidget(Opt_Hyokain[i]);
    }
    top->addLayout(hyoRow, 4, 1, 1, 4);
    // The municipality and appraiser options are two groups of their own.
    auto *cityGroup = new QButtonGroup(this);
    auto *hyoGroup = new QButtonGroup(this);
    // Radio buttons under one parent exclude each other in Qt, so without these groups an
    // appraiser choice would clear the municipality choice.
    for (auto &[i, b] : Opt)
        cityGroup->addButton(b, i);
    for (auto &[i, b] : Opt_Hyokain)
        hyoGroup->addButton(b, i);
    top->addWidget(new QLabel(U("⑤設定リスト"), this), 5, 0);
    Cbo0 = new QComboBox(this);
    Cbo0->setEditable(true);
    Cbo0->setObjectName(QStringLiteral("Cbo_0"));
    top->addWidget(Cbo0, 5, 1, 1, 2);
    auto *tplRow = new QHBoxLayout;
    for (auto [i, cap] : {std::pair{1, "削除"}, {2, "保存"}, {3, "設定出力"}, {8, "設定取込"}})
        tplRow->addWidget(button(i, U(cap)));
    top->addLayout(tplRow, 5, 3, 1, 2);
    page->addLayout(top);
    auto *hint = new QLabel(U("※設定内容変更後は設定リストの「保存」を行なって下さい。"), this);
    page->addWidget(hint);

    auto *grids = new QHBoxLayout;
    Spd0 = new SpreadWidget(this, &m_spd0);
    Spd0->setObjectName(QStringLiteral("Spd_0"));
    grids->addWidget(Spd0, 3);
    CsCmd0 = new QPushButton(U("⑥　←    選択"), this);
    CsCmd0->setObjectName(QStringLiteral("CsCmd_0"));
    CsCmd0->setAutoDefault(false);
    connect(CsCmd0, &QPushButton::clicked, this, [this] { RunGuarded([&] { PickSourceColumn(); }); });
    grids->addWidget(CsCmd0);
    Spd1 = new SpreadWidget(this, &m_spd1);
    Spd1->setObjectName(QStringLiteral("Spd_1"));
    grids->addWidget(Spd1, 2);
    page->addLayout(grids, 1);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(button(4, U("全てｸﾘｱ")));
    bottom->addWidget(button(5, U("選択行ｸﾘｱ")));
    bottom->addStretch(1);
    bottom->addWidget(button(6, U("⑦取込開始")));
    bottom->addWidget(button(7, U("閉じる")));
    page->addLayout(bottom);
    // The grids take a fixed height (ResizeImportGrids); what is left stays below the buttons.
    page->addStretch(1);
}

void CsvImportScreen::InitImportScreen() {
    // The order of these steps matters. The item rows must exist before RestoreImportOptions
    // colours the appraiser rows, and the path must be restored before LoadSourceColumns reads it
    // from the input.
    m_templates->ListTemplates(QString());
    SetupImportGrids();
    m_spd0.SetReDraw(false);
    BuildImportItems();
    m_spd0.SetReDraw(true);
    RestoreImportOptions();
    ResizeImportGrids();
    LoadSourceColumns();
}

void CsvImportScreen::ResizeImportGrids() {
    // The 1765 twips, about 118 pixels at 96 dpi, stay free below the grids for the buttons. With
    // a height of 700 and the grid at 250, about 332 pixels are left; a very low window gives 0
    // instead of a negative height.
    const int h = std::max(0, height() - Spd0->y() - TwipsToPixels(1765));
    Spd0->setFixedHeight(h);
    Spd1->setFixedHeight(h);
}

void CsvImportScreen::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    ResizeImportGrids();
}

void CsvImportScreen::SetupImportGrids() {
    // cols and len run in parallel: len needs an entry for each column, or the loop reads past its
    // end.
    auto layout = [](GridModel &g, const std::vector<std::pair<QString, double>> &cols, const std::vector<int> &len) {
        g.SetReDraw(false);
        g.SetMaxRows(0);
        g.SetMaxCols(int(cols.size()));
        for (int c = 1; c <= int(cols.size()); ++c) {
            g.SetText(c, 0, cols[size_t(c - 1)].first);
            g.SetColWidth(c, cols[size_t(c - 1)].second);
            g.SetCellType(GridBlock(c, -1), kCellTypeEdit);
            g.SetTypeMaxEditLen(GridBlock(c, -1), len[size_t(c - 1)]);
        }
        g.SetRowHeight(-1, 12);
        g.SetRowHeight(0, 24);
        // The cells are locked against typing; the mapping changes only through the program, such
        // as PickSourceColumn, ClearMapping or a template.
        g.SetLock(GridBlock(-1, -1), true);
        g.SetForeColor(GridBlock(-1, -1), kCsvImpBlue);
        g.SetReDraw(true);
    };
    layout(m_spd0, {{U("F_CODE"), 6}, {U("取込先 項目"), 27}, {m_setup.mappingColumn3, 8}, {U("対象文字列"), 20}},
           {60, 60, 60, 200});
    m_spd0.SetColHidden(1, true);
    layout(m_spd1, {{U("取込元列番号"), 8}, {U("取込元 文字列"), 41}}, {60, 200});
    // Both source columns in view, so that a click never scrolls the number column away.
    Spd1->setMinimumWidth(Spd1->ColumnsFitWidth());
}

void CsvImportScreen::appendItemRow(int no, const QString &name) {
    // The new row is the next free one, so the order of the calls decides the row numbers, which
    // m_setup.appraiserRows relies on.
    const int r = m_spd0.MaxRows() + 1;
    m_spd0.SetMaxRows(r);
    m_spd0.SetLock(GridBlock(-1, r), true);
    m_spd0.SetForeColor(GridBlock(-1, r), kCsvImpBlue);
    m_spd0.SetText(1, r, QString::number(no));
    m_spd0.SetText(2, r, name);
}

void CsvImportScreen::RestoreImportOptions() {
    imTxt0->clear();
    // The zeros stay when no title record can be read, and RunMayStart then refuses to run until
    // codes are entered.
    for (auto &[i, w] : ImNumber1)
        w->setText(QStringLiteral("0"));
    for (auto &[i, w] : ImText1)
        w->clear();
    imTxt0->setText(ReadCsvPathSetting(m_setup.formName, QStringLiteral("CsvPath")));
    Chk0->setChecked(ReadCsvTitleFlg(m_setup.formName));
    Opt[0]->setChecked(true);
    // With 0 passed as current the reader returns 0 to 2 for any stored text, so the index always
    // finds a button.
    Opt_Hyokain[ReadCsvHyokainFlg(m_setup.formName, 0)]->setChecked(true);
    ShowAppraiserRows();
    // A missing title record is no error while the screen opens, so no box is shown.
    LoadTitleCodes(false);
}

bool CsvImportScreen::RunMayStart() {
    const QString path = Trim(imTxt0->text());
    // The file is tested again here because it may have been moved or deleted since its columns
    // were listed. The checks stop at the first failure, so the user sees one box at a time.
    if (path.isEmpty() || !FileExists(path)) {
        MsgBox(U("CSVファイルを指定して下さい。"), vbInformation);
        return false;
    }
    // An empty input, text without a number and "0.5" all read as 0 and are refused here.
    if (codeValue(0) == 0) {
        MsgBox(U("県コードが設定されていません。"), vbInformation);
        return false;
    }
    if (codeValue(1) == 0) {
        MsgBox(U("市区町村が設定されていません。"), vbInformation);
        return false;
    }
    if (!CheckRequiredItems()) {
        MsgBox(U("必須項目が設定されていません。"), vbInformation);
        return false;
    }
    return true;
}

bool CsvImportScreen::LoadTitleCodes(bool showMessage) {
    CsvTitleCodes codes;
    const bool ok = ReadCsvTitleCodes(codes);
    // On failure the inputs keep what they hold, so codes typed by the user are not lost.
    if (ok) {
        ImNumber1[0]->setText(CStr(codes.prefCode));
        ImText1[0]->setText(codes.prefName);
        ImNumber1[1]->setText(CStr(codes.cityCode));
        ImText1[1]->setText(codes.cityName);
    } else if (showMessage) {
        MsgBox(U("表題入力にて、初期設定を先に行ってください！"), vbExclamation);
    }
    return ok;
}

void CsvImportScreen::LoadSourceColumns() {
    const QString path = Trim(imTxt0->text());
    if (path.isEmpty() || !FileExists(path))
        return;
    m_spd1.SetReDraw(false);
    m_spd1.SetMaxRows(0);
    // The path is noted before the file is read. A refused file then counts as taken, and the box
    // does not come back each time the input loses the focus.
    m_loadedPath = path;
    QString refused;
    try {
        const QStringList fields = ReadCsvFirstRecord(path);
        for (int k = 0; k < fields.size(); ++k) {
            m_spd1.SetMaxRows(k + 1);
            // Column numbers start at 1: the third field shows "3", which CsvImportSourceIndex
            // turns back into index 2.
            m_spd1.SetText(1, k + 1, QString::number(k + 1));
            m_spd1.SetText(2, k + 1, fields[k]);
        }
    } catch (const CsvFileRefused &e) {
        // An empty list alone would leave the user with the run's "必須項目" refusal and no word of the file.
        refused = e.message;
    } catch (...) {
        // The rows filled so far stay.
    }
    m_spd1.SetReDraw(true);
    // The box waits until drawing is on again, so the grid behind it shows its real state.
    if (!refused.isEmpty())
        MsgBox(refused, vbExclamation);
}

bool CsvImportScreen::ChooseCsvFile() {
    QString start = Trim(imTxt0->text());
    QString title = U("CSVファイルを指定して下さい。");
    // The filter is a row of text and pattern pairs, each part ended by a null character.
    const QString filter = U("TXTﾌｧｲﾙ(*.CSV;*.txt)") + QChar(0) + U("*.CSV;*.txt") + QChar(0) + U("すべてのﾌｧｲﾙ(*.*)") +
                           QChar(0) + U("*.*") + QChar(0);
    const QString chosen = OpenFileDialog(this, filter, start, title, false);
    // Cancelling changes nothing: the input, the saved path and the source grid stay as they were.
    if (chosen.isEmpty() || !FileExists(chosen))
        return false;
    // LoadSourceColumns reads the path from the input, so the text must be set first. setText
    // sends no editingFinished, hence the direct call below.
    imTxt0->setText(chosen);
    SaveCsvPathSetting(m_setup.formName, QStringLiteral("CsvPath"), chosen);
    LoadSourceColumns();
    csvFileTaken();
    return true;
}

void CsvImportScreen::TakeTypedCsvPath() {
    const QString path = Trim(imTxt0->text());
    // The input loses the focus as the screen closes: no file to list then.
    if (path == m_loadedPath || m_closing)
        return;
    if (path.isEmpty() || !FileExists(path)) {
        // A path without a file is remembered too, so the next loss of focus with the same text
        // ends early. The saved setting keeps the last file that existed.
        m_loadedPath = path;
        m_spd1.SetMaxRows(0);
        return;
    }
    SaveCsvPathSetting(m_setup.formName, QStringLiteral("CsvPath"), path);
    LoadSourceColumns();
    csvFileTaken();
}

bool CsvImportScreen::rowDisabled(int row) const {
    // The background of column 3 is the only mark of a disabled row. ShowAppraiserRows sets it, so
    // changing a colour there also changes which rows can be mapped.
    return m_spd0.BackColor(3, row) == kColorButtonFace;
}

void CsvImportScreen::PickSourceColumn() {
    const int r = m_spd0.ActiveRow();
    if (r < 1 || r > m_spd0.MaxRows())
        return;
    // With item row 5 and source row 3 active, row 5 receives "3" and its text, and the cursors go
    // on to 6 and 4. Repeated clicks thus map neighbouring columns in order.
    if (!rowDisabled(r)) {
        const int s = m_spd1.ActiveRow();
        if (s >= 1 && s <= m_spd1.MaxRows()) {
            m_spd0.SetText(3, r, m_spd1.GetText(1, s));
            m_spd0.SetText(4, r, m_spd1.GetText(2, s));
        }
        if (s < m_spd1.MaxRows())
            m_spd1.SetActiveCell(std::max(1, m_spd1.ActiveCol()), s + 1);
    }
    // This step is taken for a disabled row as well. The source cursor has not moved then, so the
    // same column is offered to the next item.
    if (r < m_spd0.MaxRows())
        m_spd0.SetActiveCell(std::max(1, m_spd0.ActiveCol()), r + 1);
}

void CsvImportScreen::ClearMapping(bool all) {
    if (all) {
        // Only columns 3 and 4 are cleared; the item number and name must stay. The test avoids a
        // block from row 1 to row 0 in an empty grid.
        if (m_spd0.MaxRows() > 0)
            m_spd0.ClearText(GridBlock(3, 1, 4, m_spd0.MaxRows()));
        return;
    }
    const int r = m_spd0.ActiveRow();
    if (r >= 1 && r <= m_spd0.MaxRows())
        m_spd0.ClearText(GridBlock(3, r, 4, r));
}

int CsvImportScreen::appraiserOption() const {
    return Opt_Hyokain.at(0)->isChecked() ? 0 : Opt_Hyokain.at(1)->isChecked() ? 1 : 2;
}

void CsvImportScreen::ShowAppraiserRows() {
    // The setup may name no appraiser rows, and the item rows may not be built yet; in both cases
    // there is nothing to colour.
    if (m_setup.appraiserRows.size() < 2 || m_spd0.MaxRows() < m_setup.appraiserRows[1])
        return;
    const int option = appraiserOption();
    const int number = m_setup.appraiserRows[0], name = m_setup.appraiserRows[1];
    // Option 0 leaves both rows open, option 1 greys only the name row and option 2 greys both.
    // Only the colour changes: a mapping already in a greyed row stays in the grid.
    m_spd0.SetBackColor(GridBlock(2, number, 4, number), option == 2 ? kColorButtonFace : kCsvImpWhite);
    m_spd0.SetBackColor(GridBlock(2, name, 4, name), option == 0 ? kCsvImpWhite : kColorButtonFace);
}

double CsvImportScreen::codeValue(int index) const {
    return m_codes->CodeValue(index);
}

QString CsvImportScreen::SetCodeMasterPath(int index) const {
    // Index 10 is the appraiser master of the prefecture entered; CsvCodeInputs answers 0 and 1
    // and returns an empty path for the rest.
    if (index == 10)
        return LotCodePath(LotCodeAppraiser, int(codeValue(0)));
    return m_codes->MasterPath(index);
}

void CsvImportScreen::Cmd_Click(int index) {
    // ownCommand is asked first and can take over any button, even one handled below. The
    // templates come next, and the switch sees only what both left.
    if (ownCommand(index))
        return;
    if (m_templates->Command(index))
        return;
    switch (index) {
    case 0:
        ChooseCsvFile();
        break;
    case 4:
        // The second button is the default, so pressing Enter by habit answers no and keeps the
        // mapping.
        if (MsgBox(U("全設定内容をクリアしても良いですか？"), vbYesNo | vbQuestion | vbDefaultButton2) == vbYes)
            ClearMapping(true);
        break;
    case 5:
        if (MsgBox(U("選択している行の内容をクリアしても良いですか？"), vbYesNo | vbQuestion | vbDefaultButton2) ==
            vbYes)
            ClearMapping(false);
        break;
    case 7:
        close();
        break;
    default:
        // Button 6, the start of the import, has no case above and arrives here unless ownCommand
        // took it.
        screenCommand(index);
        break;
    }
}

void CsvImportScreen::ToolbarCommand(const QString &id) {
    if (id == u"ID_戻る")
        close();
}

void CsvImportScreen::closeEvent(QCloseEvent *event) {
    // A close event that arrives while the screen is already closing is accepted at once, so
    // nothing is asked or saved twice.
    if (m_closing) {
        event->accept();
        return;
    }
    if (!mayClose()) {
        event->ignore();
        return;
    }
    // The flag is set before the focus can move during unloading, because TakeTypedCsvPath checks
    // it and then leaves the file alone.
    m_closing = true;
    m_codes->HideList();
    SaveFormPosition(this);
    // The options are stored only once the close is certain, and before unloading, while the
    // controls can still be read.
    WriteCsvTitleFlg(m_setup.formName, Chk0->isChecked());
    WriteCsvHyokainFlg(m_setup.formName, appraiserOption());
    UnloadClosingForm(this, event);
    ShowMainMenu();
}

} // namespace doza
