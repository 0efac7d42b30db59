/*
 * Takes the user from choosing a municipality to writing the ticked lots. Opening the screen fills
 * the number, the name and the output folder from the title page and the ini file, and entering
 * either municipality input offers a pick list whose choice replaces both. 表示 fills m_lots from
 * the register and sets m_listed; the export takes its lot keys from the one and its database
 * names from the other, so lots have to be listed before they can be written. WriteTopologyText
 * makes the file itself.
 */
#include "handover/lottext/ui/SI_OPT_5006.h"

#include <QCloseEvent>
#include <QDir>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/DbOpener.h"
#include "common/ReportingErrors.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ListHelpers.h"
#include "controls/MainWindow.h"
#include "controls/ToolBars.h"
#include "grid/ColumnLayout.h"
#include "grid/ui/SpreadWidget.h"
#include "handover/lottext/StandardLotText.h"
#include "handover/lottext/TopologyOutput.h"
#include "handover/othersystems/ImportLotGrid.h"
#include "handover/ui/TitleBand.h"
#include "lots/LotKey.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"
#include "settings/ui/frmListBox.h"
#include "shell/ui/MainMenu.h"
#include "storage/MemoPriceDbs.h"
#include "storage/RegisterDb.h"

namespace doza {

// The object name, the loaded-form registration and the form factory share this one constant, so
// the screen goes by the same name in all three.
const QString SI_OPT_5006::kFormName = QStringLiteral("SI_OPT_5006");

namespace {

using namespace import_grid;

const ToolDef kTools[] = {{"ID_戻る", "戻る"}};

// A file of the open work folder, found regardless of letter case.
QString workPath(const QString &name) {
    return ResolvePath(LotFilePath(name));
}

QString titlePagePath() {
    return workPath(QStringLiteral("SI_01.MDB"));
}

// The first row of the title page, read-only; empty when the file or the row is missing.
QVariantMap firstTitleRow() {
    QVariantMap row;
    const QString path = titlePagePath();
    if (!FileExists(path))
        return row;
    Database db;
    if (!DB_OpenReadOnly(db, path))
        return row;
    // Read again whenever the code list opens: a title page that keeps failing is told once.
    static ToldOnce told;
    if (!told.run(
            [&] {
                Recordset rs = db.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Dynaset);
                if (!rs.IsEOF()) {
                    // A throw between two fields would leave a partly filled row. The row is
                    // cleared after a failed run, so callers get either all three fields or an
                    // empty map.
                    for (const char16_t *field : {u"市区町村コード№", u"市区町村コード", u"県コード№"})
                        row.insert(U(field), rs.Value(U(field)));
                }
                rs.Close();
            },
            path))
        row.clear();
    DB_Close(db);
    return row;
}

QString missingText(const QString &path) {
    return QDir::toNativeSeparators(path) + U("がありません。");
}

} // namespace

// InitTopologyScreen reads the folder from this path and ChooseOutputFolder writes it there, so
// both have to go through this function.
QString TopologyOutputIni() {
    return LotFilePath(QStringLiteral("QvSystem.ini"));
}

SI_OPT_5006::SI_OPT_5006(QWidget *parent) : QWidget(parent) {
    setObjectName(kFormName);
    setWindowTitle(U("トポロジーデータ出力"));
    build();
    // The screen's own pick list for its life.
    m_list = new frmListBox(this);
    m_list->hide();
    connect(m_list, &frmListBox::ListEnter, this, &SI_OPT_5006::pr_obFrmList_ListEnter);
    RegisterLoadedForm(this, kFormName);
    DisableSpinButtons(this);
}

// m_list is a QPointer and turns null if the list has already been destroyed; the unload is then
// skipped and the delete does nothing.
SI_OPT_5006::~SI_OPT_5006() {
    if (m_list)
        UnloadFormSafe(m_list);
    delete m_list;
}

void SI_OPT_5006::build() {
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(2);
    TBar = new QToolBar(this);
    TBar->setObjectName(QStringLiteral("TBar"));
    AddTools(TBar, this, kTools, [this](const QString &id) { ToolbarCommand(id); });
    page->addWidget(TBar);

    const TitleBand band = MakeTitleBand(this, U("トポロジーデータ出力"));
    SSTitlePanel = band.panel;
    Label3 = band.title;
    band.row->addStretch(1);
    page->addWidget(SSTitlePanel);

    // The index is both the key in Cmd and the case in Cmd_Click, so a button's number has to
    // agree in both places. The slot captures it by value because it runs long after build has
    // returned.
    auto button = [this](int index, const char *caption, QWidget *owner) {
        auto *b = Cmd[index] = new QPushButton(U(caption), owner);
        b->setObjectName(QStringLiteral("Cmd_%1").arg(index));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, index] { RunGuarded([&] { Cmd_Click(index); }); });
        return b;
    };
    auto *inputs = new QWidget(this);
    auto *row = new QHBoxLayout(inputs);
    row->addWidget(new QLabel(U("市区町村"), inputs));
    ImNum0 = new QLineEdit(inputs);
    ImNum0->setObjectName(QStringLiteral("ImNum_0"));
    ImNum0->setMaximumWidth(80);
    ImNum0->setAlignment(Qt::AlignRight);
    row->addWidget(ImNum0);
    ImTxt0 = new QLineEdit(inputs);
    ImTxt0->setObjectName(QStringLiteral("ImTxt_0"));
    ImTxt0->setMaximumWidth(200);
    row->addWidget(ImTxt0);
    row->addWidget(button(0, "表示", inputs));
    row->addSpacing(20);
    row->addWidget(new QLabel(U("出力先"), inputs));
    ImTxtPath = new QLineEdit(inputs);
    ImTxtPath->setObjectName(QStringLiteral("ImTxtPath"));
    row->addWidget(ImTxtPath, 1);
    row->addWidget(button(4, "参照", inputs));
    row->addSpacing(20);
    row->addWidget(button(1, "全ON", inputs));
    row->addWidget(button(2, "全OFF", inputs));
    row->addWidget(button(3, "出力開始", inputs));
    page->addWidget(inputs);
    // Only these two inputs are watched; eventFilter opens the pick list when one of them gains
    // the focus.
    ImNum0->installEventFilter(this);
    ImTxt0->installEventFilter(this);

    Spd = new SpreadWidget(this, &m_lots);
    Spd->setObjectName(QStringLiteral("Spd"));
    SetupImportLotGrid(m_lots);
    page->addWidget(Spd, 1);

    // The bottom band stays empty: this screen reports through message boxes only.
    Panel = new QWidget(this);
    Panel->setObjectName(QStringLiteral("Panel"));
    Panel->setMinimumHeight(20);
    page->addWidget(Panel);
}

void SI_OPT_5006::Disp() {
    InitTopologyScreen();
    // The screen opens with the focus on the list: the pick list waits until the user enters an input.
    m_opening = true;
    // Adding the screen to the MDI area gives it a parent, so a second Disp on the same screen
    // does not add it again.
    if (MainWindow *main = FindMainWindow(); main && !parentWidget())
        main->mdiArea()->addSubWindow(this);
    FormFrame(this)->move(0, 0);
    FormFrame(this)->showMaximized();
    show();
    FormFrame(this)->raise();
    Spd->setFocus();
    m_opening = false;
}

void SI_OPT_5006::InitTopologyScreen() {
    m_lots.SetMaxRows(0);
    const QVariantMap title = firstTitleRow();
    // Without a title row both inputs keep what they hold; the output folder below is read either
    // way.
    if (!title.isEmpty()) {
        ImNum0->setText(CStr(Nz_Num(title.value(U("市区町村コード№")))));
        ImTxt0->setText(Nz_Str(title.value(U("市区町村コード"))));
    }
    ImTxtPath->setText(ReadIni(U(kTopologyOutputSection), U(kTopologyOutputKey), TopologyOutputIni()));
}

void SI_OPT_5006::Cmd_Click(int index) {
    switch (index) {
    case 0:
        ShowTopologyLots();
        break;
    case 1:
        SetAllTicks(true);
        break;
    case 2:
        SetAllTicks(false);
        break;
    case 3:
        ExportTopologyText();
        break;
    case 4:
        ChooseOutputFolder();
        break;
    default:
        break;
    }
}

void SI_OPT_5006::ToolbarCommand(const QString &id) {
    if (id == u"ID_戻る")
        close();
}

void SI_OPT_5006::ShowTopologyLots() {
    m_lots.SetMaxRows(0);
    m_lots.SetReDraw(false);
    // The export uses this number and not the input's current text. If 101 is listed and the input
    // is then changed to 102, the export still reads the files of 101, which the listed rows came
    // from.
    m_listed = long(Val(ImNum0->text()));
    const QString path = workPath(RegisterDbFileName(m_listed));
    // A missing register leaves the list empty without a message; the export then stops at its
    // first check and asks the user to list the lots.
    if (FileExists(path)) {
        Database db;
        if (DB_Open(db, path)) {
            // A failure ends the listing, told, so that no lot is output from a list cut short unknowingly; the
            // rows filled so far stay.
            reportingErrors([&] {
                Recordset rs = db.OpenRecordset(U("SELECT * FROM 主テーブル ORDER BY 整理番号"), RecordsetType::Snapshot);
                for (; !rs.IsEOF(); rs.MoveNext()) {
                    // Grid rows count from 1. The row count is raised before the cells are set, so
                    // the first record makes row 1 and fills it, the second row 2.
                    const int r = m_lots.MaxRows() + 1;
                    m_lots.SetMaxRows(r);
                    auto text = [&](int col, const char16_t *field) { m_lots.SetText(col, r, Nz_Str(rs.Value(U(field)))); };
                    auto number = [&](int col, const char16_t *field) {
                        m_lots.SetText(col, r, CStr(Nz_Num(rs.Value(U(field)))));
                    };
                    text(Shiku, u"市区町村");
                    number(SeiriNo, u"整理番号");
                    text(LotNo, u"標準宅地番号");
                    number(LotNo1, u"標準宅地番号１");
                    number(LotNo2, u"標準宅地番号２");
                    text(Abbrev, u"略称");
                    text(Use, u"用途区分");
                    text(Group, u"分科会");
                    text(Appraiser, u"担当鑑定士");
                    text(Location, u"所在地番");
                    number(CityCode, u"市区町村№");
                }
                rs.Close();
            }, path);
            DB_Close(db);
        }
    }
    // Also reached when the file is missing or does not open; otherwise the grid would stay with
    // redrawing switched off.
    m_lots.SetReDraw(true);
}

void SI_OPT_5006::SetAllTicks(bool on) {
    // Off is passed as 2, not as 0.
    Grid_CheckColumn(m_lots, on ? 1 : 2, Tick);
}

void SI_OPT_5006::ChooseOutputFolder() {
    const QString chosen = BrowseFromTyped(this, Trim(ImTxtPath->text()));
    // A cancelled dialog or a folder that does not exist changes neither the input nor the ini
    // file. Only a folder chosen here is remembered: one typed into the input serves the export
    // but is not stored.
    if (chosen.isEmpty() || !FolderExists(chosen))
        return;
    ImTxtPath->setText(chosen);
    WriteIni(U(kTopologyOutputSection), U(kTopologyOutputKey), TopologyOutputIni(), chosen);
}

void SI_OPT_5006::ExportTopologyText() {
    if (m_lots.MaxRows() < 1) {
        MsgBox(U("市区町村を選択して表示ﾎﾞﾀﾝをｸﾘｯｸしてください。"), vbInformation);
        return;
    }
    // Listing needs the register alone, while the export also reads the memo-price database and
    // the title page, so a lot list on the screen does not mean that all three files are there.
    // The first missing one is named and ends the run.
    for (const QString &path : {workPath(RegisterDbFileName(m_listed)),
                                workPath(MemoPriceDbFileName(m_listed, MemoPriceDb::M)), titlePagePath()}) {
        if (!FileExists(path)) {
            MsgBox(missingText(path), vbInformation);
            return;
        }
    }
    const QString folder = Trim(ImTxtPath->text());
    if (folder.isEmpty() || !FolderExists(folder)) {
        MsgBox(U("指定した保存先がありません。"), vbInformation);
        return;
    }
    if (TickedRows(m_lots, Tick).empty()) {
        MsgBox(U("出力するﾃﾞｰﾀにﾁｪｯｸしてください。"), vbInformation);
        return;
    }
    // Nothing is shown here on failure, because the message has already come from the step that
    // failed: the database opener, the box about texts the file cannot carry, or the file writer.
    if (writeLots(folder))
        MsgBox(U("完了しました。"), vbInformation);
    m_lots.SetReDraw(true);
}

bool SI_OPT_5006::writeLots(const QString &folder) {
    const QString target = AddBackslash(folder) + U(kStandardLotFileName);
    std::vector<LotKey> keys;
    // The keys keep the order in which TickedRows returns the rows, and the lines of the file
    // follow it.
    for (int row : TickedRows(m_lots, Tick))
        keys.push_back(ImportRowKey(m_lots, row, true));
    const TopologyWrite done =
        WriteTopologyText(target, workPath(RegisterDbFileName(m_listed)),
                          workPath(MemoPriceDbFileName(m_listed, MemoPriceDb::M)), titlePagePath(), keys);
    // NotOpened and Failed both become false; the caller only decides whether to report
    // completion.
    return done == TopologyWrite::Written;
}

bool SI_OPT_5006::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusIn && (watched == ImNum0 || watched == ImTxt0)) {
        // The window coming to the front (or a message box closing) hands the focus back without the user
        // entering the input: no list then, so a missing master is not told over and over.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (!m_opening && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            openPickList(static_cast<QLineEdit *>(watched));
    }
    // The focus event is passed on even when the pick list has opened, so the input still handles
    // it as usual.
    return QWidget::eventFilter(watched, event);
}

void SI_OPT_5006::openPickList(QLineEdit *beside) {
    // Set by pr_obFrmList_ListEnter. Without it, the focus returning to an input after a pick
    // would open the list again at once. It holds for one entry into either input and is then used
    // up.
    if (m_justPicked) {
        m_justPicked = false;
        return;
    }
    if (!m_list)
        return;
    // The prefecture is read from the title page at each opening of the list, since it decides
    // which municipality master is used.
    const int prefCode = int(Nz_Num(firstTitleRow().value(U("県コード№"))));
    // Kept in a member because the pick arrives later, and its record number is valid only for the
    // master that the list was filled from.
    m_master = LotCodePath(LotCodeCity, prefCode);
    LotCode_FillList(*m_list, m_master);
    // Checked after the fill, so the fill runs for a missing master too; the list is then hidden
    // instead of being placed beside the input.
    if (!FileExists(m_master)) {
        m_list->hide();
        return;
    }
    m_list->SetListColors(kCodeListBackColor, m_list->ListTextColor());
    m_list->SetPos(beside, false, 0, 0, 0, 0, false);
    m_list->ShowForm(false);
}

// The text handed over is ignored: the entry is found by the record number of the current row,
// looked up in m_master.
void SI_OPT_5006::pr_obFrmList_ListEnter(const QString &) {
    const int rowNo = m_list ? ListRecordNo(m_list->List1(), m_list->List1()->currentRow()) : 0;
    if (m_list)
        m_list->hide();
    // These starting values stay when there is no list, no record number or no master, and the
    // inputs then become 0 and empty.
    double code = 0;
    QString name;
    if (rowNo > 0 && !m_master.isEmpty())
        LotCode_LookupOut(m_master, rowNo, QStringLiteral("IDX1"), code, name);
    name = Trim(name);
    // A blank name counts as no municipality, so its number is dropped as well: code 205 with a
    // name of blanks gives 0 and an empty text.
    if (name.isEmpty())
        code = 0;
    // Only the inputs change here. The listed lots and m_listed stay as they are until 表示 is
    // clicked.
    ImNum0->setText(CStr(code));
    ImTxt0->setText(name);
    m_justPicked = true;
}

void SI_OPT_5006::closeEvent(QCloseEvent *event) {
    // A further close event, for instance one raised while the form is being unloaded, is simply
    // accepted, so the unloading and the return to the main menu happen once.
    if (m_closing) {
        event->accept();
        return;
    }
    m_closing = true;
    if (m_list)
        m_list->hide();
    UnloadClosingForm(this, event);
    ShowMainMenu();
}

void RegisterSI_OPT_5006() {
    // The screen is made without a parent, which is the case in which Disp places it in the main
    // window's MDI area.
    RegisterFormFactory(SI_OPT_5006::kFormName, [] { return new SI_OPT_5006; });
}

} // namespace doza
