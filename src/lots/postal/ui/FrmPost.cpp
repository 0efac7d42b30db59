/*
 * Edits the postal code records of one prefecture in a grid, loading them from that prefecture's
 * database file and writing changed rows back to it. ToolClick receives the menu and tool bar
 * commands; showRows fills the grid, cellChanged ticks a hidden Edited column for rows that are
 * typed into, and Save writes the ticked rows in one transaction. m_pref selects the file that is
 * read and written, while m_shownPref remembers which prefecture the displayed rows came from, so
 * the two must agree before a save. While a list is fully loaded its last row is a blank input row
 * that renumber labels "*". Saving happens on the save command, before each redisplay and on
 * closing.
 */
#include "lots/postal/ui/FrmPost.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/KeyboardState.h"
#include "controls/MainWindow.h"
#include "controls/ToolBars.h"
#include "grid/ClaSpread.h"
#include "grid/SortKeys.h"
#include "grid/ui/FrmRow.h"
#include "grid/ui/FrmSort.h"
#include "grid/ui/FrmSpreadCursor.h"
#include "grid/ui/SpreadWidget.h"
#include "lots/LotTransaction.h"
#include "platform/cursor/Hourglass.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

const QString FrmPost::kFormName = QStringLiteral("FrmPost");

namespace {

using namespace post_grid;

// One command: its id travels from the action to ToolClick, so an id added here also needs a
// branch there, or the command ends in the "does not exist" message.
struct PostTool {
    const char *id;
    const char *caption;
    const char *help;
    int menu;   // 0 ﾌｧｲﾙ, 1 編集, 2 ﾃﾞｰﾀ
    int bar;    // 0 none, 1 the first button bar, 2 the second
};

// Table order is also display order, in the menus as well as on the bars, because buildControls
// adds the actions in a single pass.
constexpr PostTool kTools[] = {
    {"ID_FILE_HOME", "戻る(&H)...", "ﾒﾆｭｰに戻ります。", 0, 1},
    {"ID_FILE_SAVE", "保存(&S)", "ﾃﾞｰﾀ保存を実行します。(戻るﾎﾞﾀﾝでも自動的に保存されます。)", 0, 1},
    {"ID_EDIT_INSERT_ROWEX", "行挿入(指定)(&S)...", "行数指定の挿入を行います。追加は現在ｶｰｿﾙがある行です。", 1, 1},
    {"ID_EDIT_INSERT_ROW", "行挿入(&I)", "", 1, 1},
    {"ID_EDIT_DELETE_ROW", "行削除(&D)", "『印』にﾁｪｯｸを入れた行の削除を実行します。", 1, 1},
    {"ID_EDIT_FIND", "検索(&F)...", "文字列の検索を行います。", 1, 1},
    {"ID_EDIT_SELECT", "すべて選択(&A)", "『印』を全ての行に対してﾁｪｯｸONします。", 1, 0},
    {"ID_EDIT_SELECTAS", "選択の切り替え(&I)",
     "『印』にﾁｪｯｸONされているものをﾁｪｯｸOFFに、ﾁｪｯｸOFFされているものをﾁｪｯｸONします。", 1, 0},
    {"ID_EDIT_SELECTCLA", "選択の解除(&E)", "『印』を全ての行に対してﾁｪｯｸOFFします。", 1, 0},
    {"ID_DATA_ALLDISP", "全件表示(&A)", "", 2, 2},
    {"ID_DATA_FILTER", "絞込み(&F)...", "表示方法の絞込みを行います。", 2, 2},
    {"ID_DATA_SORT", "ｿｰﾄ(&S)...", "指定ﾃﾞｰﾀの並び替えを行います。", 2, 2},
    {"ID_DATA_CURSOR", "ｶｰｿﾙ(&C)...", "[Enter]押下後のｶｰｿﾙ方向を設定します。", 2, 2},
};
const char *const kMenus[] = {"ﾌｧｲﾙ(&F)", "編集(&E)", "ﾃﾞｰﾀ(&D)"};

// Indexed by column number minus one, so the order must follow the post_grid columns; the entry
// for column 5 (Zip) is kHeaders[4].
const char *const kHeaders[] = {"ｺｰﾄﾞ", "ｿｰﾄ用作業領域", "編集", "印", "郵便番号(-無しで)", "市区町村名", "所在ｶﾅ(半角ｶﾅ)", "所在"};

const QString kCrLf = QStringLiteral("\r\n");

// Check cells are read as text through their numeric value, so "1" is ticked and "0" is not.
bool ticked(const GridModel &g, int col, int row) {
    return Val(g.GetText(col, row)) != 0;
}

// The stored postal code keeps its seven digits; an empty cell stays empty.
QString sevenDigits(const QString &cell) {
    if (Trim(cell).isEmpty())
        return QString();
    // The grid holds the code as a number without leading zeros, so they are put back here: a cell
    // showing 10000 is stored as "0010000".
    return QStringLiteral("%1").arg(qint64(Val(cell)), 7, 10, QLatin1Char('0'));
}

} // namespace

// Moves col and row one cell on for a search, in place. With wholeSheet the walk goes along the
// row and then to the neighbouring one, staying within Zip to maxCols so that the hidden columns
// and the mark are passed over; otherwise col is left alone and just the row moves. For example,
// with 8 columns, stepping down from column 8 of row 3 in a 10-row grid gives column 5 of row 4.
void PostSearchStep(int &col, int &row, int maxCols, int maxRows, bool wholeSheet, bool down) {
    if (wholeSheet) {
        if (down) {
            if (++col > maxCols) {
                col = Zip;
                if (++row >= maxRows)
                    row = 1;
            }
        } else if (col - 1 >= Zip) {
            // Stepping back stays in the row while the cell to the left is still Zip or later;
            // from Zip itself the walk goes on at the last column of the row before.
            --col;
        } else {
            col = maxCols;
            row = row <= 1 ? maxRows : row - 1;
        }
    } else if (down) {
        if (++row >= maxRows)
            row = 1;
    } else {
        row = row <= 1 ? maxRows : row - 1;
    }
}

// m_spd stays null until buildControls creates the widget around m_grid, so the model has to exist
// first. The grid gets its columns, and the filter its fields, later in Disp, once the folder and
// prefecture are known.
FrmPost::FrmPost(QWidget *parent) : QWidget(parent), m_grid(new GridModel(this)), m_spd(nullptr) {
    setObjectName(kFormName);
    setWindowTitle(U("郵便番号編集"));
    buildControls();
    m_filter.StartObject(false);
    RegisterLoadedForm(this, kFormName);
}

FrmPost::~FrmPost() = default;

// Builds the menus, both bars, the grid, the start message and the status bar, then connects the
// model's change signal. The grid and the start message have the same stretch and take turns: Disp
// hides the grid and showRows swaps the two.
void FrmPost::buildControls() {
    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    // Every action shares this handler, so menu and button go through the same ToolClick branch.
    const auto run = [this](const QString &id) { ToolClick(id); };
    m_menu = new QMenuBar(this);
    QMenu *menus[3];
    for (int i = 0; i < 3; ++i)
        menus[i] = m_menu->addMenu(U(kMenus[i]));
    // ﾂｰﾙ stays, its only tool hidden.
    QMenu *tools = m_menu->addMenu(U("ﾂｰﾙ(&T)"));
    NewToolAction(tools, QStringLiteral("ID_DATA_IMPORT"), U("ﾃﾞｰﾀ取込"), run)->setVisible(false);
    top->setMenuBar(m_menu);
    m_bar = new QToolBar(this);
    m_bar->setObjectName(QStringLiteral("TBar"));
    m_bar2 = new QToolBar(this);
    m_bar2->setObjectName(QStringLiteral("TBar2"));
    for (const PostTool &t : kTools) {
        QAction *a = NewToolAction(this, QString::fromUtf8(t.id), U(t.caption), run);
        a->setStatusTip(U(t.help));
        a->setToolTip(U(t.help));
        // The same QAction goes into the menu and onto the bar, so its enabled state, text and
        // tips are shared by both.
        menus[t.menu]->addAction(a);
        if (t.bar == 1)
            m_bar->addAction(a);
        else if (t.bar == 2)
            m_bar2->addAction(a);
    }
    top->addWidget(m_bar);
    top->addWidget(m_bar2);
    m_panTitle = new QLabel(U("郵便番号編集"), this);
    m_panTitle->setObjectName(QStringLiteral("PanMainTitle"));
    top->addWidget(m_panTitle);
    auto *guide = new QLabel(this);
    guide->setObjectName(QStringLiteral("PanGuide"));
    top->addWidget(guide);
    m_spd = new SpreadWidget(this, m_grid);
    m_spd->setObjectName(QStringLiteral("Spd"));
    // eventFilter handles F2 and focus changes of the grid, which are delivered to the grid widget
    // and not to this form.
    m_spd->installEventFilter(this);
    // The input method goes off whenever the grid or its cell editor takes the focus.
    KeepInputMethodOffWithin(m_spd);
    top->addWidget(m_spd, 1);
    m_panInit = new QLabel(U("データを表示するには『全件表示』または『絞込み』を使って表示させてください。"), this);
    m_panInit->setObjectName(QStringLiteral("PanInitMsg"));
    m_panInit->setAlignment(Qt::AlignCenter);
    top->addWidget(m_panInit, 1);
    m_status = new QStatusBar(this);
    m_status->setObjectName(QStringLiteral("SBar"));
    // The other panels: the editor's insert state (the grid's editor always inserts what is typed) and Num Lock,
    // which is read while the editor is shown; where the platform cannot tell, its panel stays empty.
    m_insPanel = new QLabel(QStringLiteral("INS"), m_status);
    m_insPanel->setObjectName(QStringLiteral("SBarIns"));
    m_numPanel = new QLabel(m_status);
    m_numPanel->setObjectName(QStringLiteral("SBarNum"));
    for (QLabel *panel : {m_insPanel, m_numPanel}) {
        panel->setAlignment(Qt::AlignCenter);
        // The width is taken from "NUM" plus a margin, so the panels keep their size when the Num
        // Lock text is empty.
        panel->setMinimumWidth(panel->fontMetrics().horizontalAdvance(QStringLiteral("NUM")) + 12);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        m_status->addPermanentWidget(panel);
    }
    m_lockTimer = new QTimer(this);
    // Num Lock is polled four times a second; the timer is started in showEvent and stopped in
    // hideEvent, so a hidden form does no polling.
    m_lockTimer->setInterval(250);
    connect(m_lockTimer, &QTimer::timeout, this, &FrmPost::showLockPanels);
    top->addWidget(m_status);
    connect(m_grid, &GridModel::Change, this, [this](int col, int row) { cellChanged(col, row); });
}

// Finds the action by object name among all descendants of the form and returns null for an id
// that no action carries.
QAction *FrmPost::Tool(const QString &id) const {
    return findChild<QAction *>(id);
}

// Three states: "NUM" enabled when the lock is on, "NUM" greyed when it is off, and an empty panel
// when the state is unknown.
void FrmPost::showLockPanels() {
    const std::optional<bool> num = NumLockOn();
    m_numPanel->setText(num ? QStringLiteral("NUM") : QString());
    m_numPanel->setEnabled(num.value_or(false));
}

QString FrmPost::statusText() const {
    return m_status->currentMessage();
}

void FrmPost::setStatus(const QString &text) {
    if (text.isEmpty())
        m_status->clearMessage();
    else
        m_status->showMessage(text);
    // Painted at once because the save, load and delete loops run without returning to the event
    // loop; otherwise the progress counts would not appear until the work was over.
    m_status->repaint();
}

// Unpacks the generic argument list, whose order is prefecture code, folder, caller, the reverse
// of the overload it calls. A missing entry becomes 0, an empty folder or a null caller.
void FrmPost::Disp(const QVariantList &args) {
    const int pref = args.value(0).toInt();
    const QString folder = args.value(1).toString();
    Disp(args.value(2).value<QWidget *>(), folder, pref);
}

// Prepares the form for one prefecture and shows it without any rows. The order matters: the
// prefecture and city lists are loaded first, since layoutGrid hands the city choices to the grid
// and buildFilter copies both lists into the filter.
void FrmPost::Disp(QWidget *caller, const QString &folder, int prefCode) {
    setWindowTitle(U("郵便番号編集"));
    m_caller = caller;
    m_folder = AddBackslash(folder);
    m_pref = m_shownPref = prefCode;
    // Adding the form to the MDI area gives it a parent, so a further call to Disp does not wrap
    // it in a second sub window.
    if (MainWindow *main = FindMainWindow(); main && !parentWidget()) {
        QMdiSubWindow *sub = main->mdiArea()->addSubWindow(this);
        // Left only through 戻る, which saves first. The frame draws a close box whenever it has a system menu,
        // and min/max boxes bring one back: a title and nothing more (it is kept maximised anyway).
        sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        // Lets eventFilter see the frame being activated, where it is maximised again.
        sub->installEventFilter(this);
    }
    DisableSpinButtons(this);
    try {
        loadPrefectures();
        loadCities(m_pref);
    } catch (const DbError &e) {
        ShowErrorBox(e);
    }
    layoutGrid();
    setStatus(QString());
    buildFilter();
    m_spd->hide();
    m_panInit->show();
    const QString direct = LoadSpreadDirect(kFormName);
    // The direction stored for this form is used if there is one; a blank entry means the Enter
    // key moves to the next cell.
    m_grid->SetEditEnterAction(Trim(direct).isEmpty() ? kEnterNext : int(Val(direct)));
    if (m_caller)
        m_caller->hide();
    FormFrame(this)->showMaximized();
    show();
}

// Refreshes the lock panel before starting the timer, so it is right at once and not one interval
// later. The frame test skips the case where the form has no separate frame.
void FrmPost::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    showLockPanels();
    m_lockTimer->start();
    if (QWidget *frame = FormFrame(this); frame != this && !frame->isMaximized())
        frame->showMaximized();
}

void FrmPost::hideEvent(QHideEvent *event) {
    m_lockTimer->stop();
    QWidget::hideEvent(event);
}

// Fills m_kens in code order. Code 0 is left out, which lets prefCodeOfName use 0 for "not found".
// A missing file leaves the list empty; a DbError passes to the caller, and Disp then skips
// loading the cities.
void FrmPost::loadPrefectures() {
    m_kens.clear();
    Database db;
    const QString path = KenMasterPath(m_folder);
    if (!FileExists(path) || !DB_Open(db, path))
        return;
    ClsTKen rec;
    Recordset rs = db.OpenRecordset(U("SELECT * FROM ") + rec.TableName() + U(" WHERE コード <> 0 ORDER BY コード"),
                                    RecordsetType::Snapshot);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        rec.RsToObj(rs);
        ClsTKen row;
        row.CopyData(rec);
        m_kens.push_back(row);
    }
    rs.Close();
    DB_Close(db);
}

// Reloads the city list and gives it to the City column's combo box. m_citiesPref is set before
// the file is looked for, so it names the last prefecture asked for even when its list turns out
// empty. Errors are reported here with the path, and the cities read up to that point are kept.
void FrmPost::loadCities(int prefCode) {
    m_citiesPref = prefCode;
    m_shis.clear();
    QStringList names;
    Database db;
    const QString path = ShiMasterPath(m_folder, prefCode);
    if (FileExists(path) && DB_Open(db, path)) {
        ClsTShi rec;
        try {
            Recordset rs = db.OpenRecordset(
                U("SELECT * FROM ") + rec.TableName() + U(" WHERE コード <> 0 ORDER BY コード"), RecordsetType::Snapshot);
            for (; !rs.IsEOF(); rs.MoveNext()) {
                rec.RsToObj(rs);
                ClsTShi row;
                row.CopyData(rec);
                names << row.COLDATA(U("印刷内容")).toString();
                m_shis.push_back(row);
            }
            rs.Close();
        } catch (const DbError &e) {
            ShowErrorBox(e, path);
        }
        DB_Close(db);
    }
    // The combo box takes its choices as one tab-separated string; it is kept in m_cityChoices
    // because layoutGrid applies it again after setting the cell type.
    m_cityChoices = names.join(QLatin1Char('\t'));
    m_grid->SetTypeComboBoxList(GridBlock(City, kGridAll), m_cityChoices);
}

// Gives the grid its columns and cell types and drops its rows. It reads m_cityChoices, so
// loadCities has to run before it.
void FrmPost::layoutGrid() {
    ClaSpread s;
    s.StartObject(m_grid);
    m_grid->SetMaxCols(Count);
    m_grid->SetMaxRows(0);
    s.SetupCellTypeEdit(Code, -1, 0, 60, 0, 1, false);
    s.SetupCellTypeEdit(Work, -1, 0, 1000, 0, 1, false);
    s.SetupCellTypeCheck(Edited, -1, true, QString());
    s.SetupCellTypeCheck(Mark, -1, true, QString());
    s.SetupCellTypeFloat(Zip, -1, 1, QStringLiteral("9999999"), QStringLiteral("0"), 0, false, false);
    s.SetupCellTypeComboBox(City, -1, false);
    s.SetupCellTypeEdit(Kana, -1, 0, 100, 0, 1, false);
    s.SetupCellTypeEdit(Town, -1, 0, 100, 0, 1, false);
    m_grid->SetTypeComboBoxList(GridBlock(City, kGridAll), m_cityChoices);
    for (int c = 1; c <= Count; ++c)
        m_grid->SetText(c, 0, U(kHeaders[c - 1]));
    // Locking takes effect together with protection: all cells are unlocked first, then the
    // bookkeeping columns Code to Edited are locked and hidden.
    m_grid->SetProtect(true);
    m_grid->SetLock(GridBlock(kGridAll, kGridAll), false);
    for (int c = Code; c <= Edited; ++c) {
        m_grid->SetLock(GridBlock(c, kGridAll), true);
        m_grid->SetColHidden(c, true);
    }
    m_grid->SetForeColor(GridBlock(kGridAll, kGridAll), 0);
    const double widths[] = {6, 0, 0, 0, 4, 9, 18, 20, 30};
    // The widths array is indexed by column, with 0 for the row header; the hidden columns 1 to 3
    // are skipped and their entries are just placeholders.
    for (int c = 0; c <= Count; ++c)
        if (c == 0 || c > Edited)
            m_grid->SetColWidth(c, widths[c]);
    m_grid->SetRowHeight(0, 40);
    s.EndObject();
}

// Describes the searchable fields to the filter. Prefecture and city choices are copied in from
// m_kens and m_shis, so later changes to the city list have to be passed on by FilterShiReload.
void FrmPost::buildFilter() {
    m_filter.Clear();
    ClsTPost post;
    const auto add = [&](const QString &name, const QString &title, const QString &type, int length, double max,
                         double min) -> FilterColumn & {
        FilterColumn &c = m_filter.Column(m_filter.SetColName(0, name));
        c.ColTitle = title;
        c.SetColType(type);
        c.FieldLength = length;
        c.FieldDBLength = length;
        c.MaxValue = max;
        c.MinValue = min;
        c.DecimalPlaces = 0;
        c.Money = false;
        c.Comma = false;
        return c;
    };
    FilterColumn &ken = add(QStringLiteral("F_KEN_NAME"), U("都道府県"), QStringLiteral("String"), 255, 0, 0);
    // A prefecture selects a whole file and is not a condition inside one, so one value is all
    // that makes sense: every slot after the first is disabled.
    for (int k = 2; k <= ken.SlotCount(); ++k)
        ken.SetEnable(k, false);
    ken.SetComboEdit(1, false);
    ken.Match = kFilterMatches;
    QString current;
    for (size_t i = 0; i < m_kens.size(); ++i) {
        // Combo entries count from 1 while the vector counts from 0.
        ken.SetCboData(int(i) + 1, m_kens[i].COLDATA(U("内容")).toString());
        if (m_kens[i].COLDATA(U("コード")).toInt() == m_pref)
            current = m_kens[i].COLDATA(U("内容")).toString();
    }
    ken.SetCOLDATA(1, current);
    add(U("フィールド3"), U("郵便番号(-無しで)"), QStringLiteral("Long"), 0, 9999888, 0);
    // Type and length of the text fields come from the record class, so the filter follows the
    // table definition.
    const auto text = [&](const QString &name, const QString &title, double max) -> FilterColumn & {
        return add(name, title, post.ColType(name), post.FieldLength(name), max, 0);
    };
    FilterColumn &city = text(U("フィールド8"), U("市区町村名"), 0);
    city.Century = true;
    city.DateFormatKbn = 0;
    city.Separator = QString();
    for (size_t i = 0; i < m_shis.size(); ++i)
        city.SetCboData(int(i) + 1, m_shis[i].COLDATA(U("印刷内容")).toString());
    text(U("フィールド6"), U("所在ｶﾅ(半角ｶﾅ)"), 999999);
    FilterColumn &town = text(U("フィールド9"), U("所在"), 0);
    town.Century = true;
    town.DateFormatKbn = 0;
    town.Separator = QString();
}

int FrmPost::prefCodeOfName(const QString &name) const {
    for (const ClsTKen &k : m_kens)
        if (k.COLDATA(U("内容")).toString() == name)
            return k.COLDATA(U("コード")).toInt();
    return 0;
}

QString FrmPost::postPath() const {
    return PostMasterPath(m_folder, m_pref);
}

// Tells whether the file of m_pref exists. It also has visible effects: the path goes into the
// window title on success, and a message box appears on failure.
bool FrmPost::postFileExists() {
    const QString path = postPath();
    if (FileExists(path)) {
        setWindowTitle(U("郵便番号編集") + U(" [") + path + U("]"));
        return true;
    }
    MsgBox(U("県ｺｰﾄﾞ = ") + QString::number(m_pref) + U("が存在しません。") + kCrLf +
               U("ﾏｽﾀを確認してもう一度実行してください。") + kCrLf + U("処理を中断します。"),
           vbExclamation | vbOKOnly);
    return false;
}

// --- saving ---

bool FrmPost::Save() {
    endEdit();
    HourglassCursor hourglass;
    // The row numbers are collected once, up front; the grid must not gain or lose rows until the
    // loop and the updates after the commit are done.
    setStatus(U("ただ今更新作業中です・・・"));
    std::vector<int> rows;
    for (int r = 1; r <= m_grid->MaxRows(); ++r)
        if (ticked(*m_grid, Edited, r))
            rows.push_back(r);
    bool opened = false;
    if (postFileExists()) {
        try {
            LotTransaction tx;
            Database *db = tx.Open(postPath());
            opened = db != nullptr;
            // The grid takes the new keys only once everything is committed.
            std::vector<std::pair<int, qint32>> newCodes;
            bool ok = opened;
            ClsTPost rec;
            int k = 0;
            for (const int r : rows) {
                if (!ok)
                    break;
                // 0 marks a row that has never been stored. Any other code is looked up, and if
                // its record is gone the row is inserted as a new one under a new key.
                const qint32 code = qint32(Val(m_grid->GetText(Code, r)));
                bool found = false;
                if (code != 0) {
                    rec.SetCOLDATA(U("F_CODE"), code);
                    found = rec.ReadPrimary(*db);
                }
                if (!found) {
                    // rec is reused for all rows, so the values of the previous one are cleared
                    // before inserting.
                    rec.Clear();
                    if (!rec.InsertRec(*db)) {
                        ok = false;
                        break;
                    }
                    // InsertRec supplies the key. The address fields are written by the UpdateRec
                    // below, for new and existing records alike.
                    newCodes.emplace_back(r, rec.COLDATA(U("F_CODE")).toInt());
                }
                rec.SetCOLDATA(U("フィールド3"), sevenDigits(m_grid->GetText(Zip, r)));
                rec.SetCOLDATA(U("フィールド8"), m_grid->GetText(City, r));
                rec.SetCOLDATA(U("フィールド6"), m_grid->GetText(Kana, r));
                rec.SetCOLDATA(U("フィールド9"), m_grid->GetText(Town, r));
                ok = rec.UpdateRec(*db);
                setStatus(QString::number(++k) + QStringLiteral("/") + QString::number(rows.size()));
            }
            // A failed insert or update leaves ok false, so nothing is committed and the Edited
            // ticks stay, which makes the next save try the same rows again.
            if (ok && tx.Commit()) {
                for (const auto &[r, code] : newCodes)
                    m_grid->SetText(Code, r, QString::number(code));
                for (const int r : rows)
                    m_grid->SetText(Edited, r, QStringLiteral("0"));
            }
        } catch (const DbError &e) {
            ShowErrorBox(e, postPath()); // rolled back: the rows stay edited
        }
    }
    setStatus(QString());
    return opened;
}

// --- showing rows ---

void FrmPost::appendNewInputRow() {
    m_grid->SetMaxRows(m_grid->MaxRows() + 1);
    setEmptyRow(m_grid->MaxRows());
}

// Resets a row to "not stored, not edited, not marked". With Edited at 0, Save passes over a blank
// row until something is typed into it.
void FrmPost::setEmptyRow(int row) {
    m_grid->SetText(Code, row, QStringLiteral("0"));
    m_grid->SetText(Edited, row, QStringLiteral("0"));
    m_grid->SetText(Mark, row, QStringLiteral("0"));
    for (int c = Zip; c <= Town; ++c)
        m_grid->SetText(c, row, QString());
}

void FrmPost::insertGridRow(int row) {
    // The grid keeps its row count on an insert: make room first.
    m_grid->SetMaxRows(m_grid->MaxRows() + 1);
    m_grid->InsertRows(row, 1);
}

void FrmPost::deleteGridRow(int row) {
    m_grid->DeleteRows(row, 1);
    m_grid->SetMaxRows(m_grid->MaxRows() - 1);
}

// Rewrites the row headers after the row count or order has changed. The last row gets "*"
// whatever it contains, so the input row must be in place first.
void FrmPost::renumber() {
    const int n = m_grid->MaxRows();
    for (int r = 1; r <= n; ++r)
        m_grid->SetText(0, r, r == n ? QStringLiteral("*") : QString::number(r));
}

// A row counts as the input row when it has no stored code, no edit tick and four empty data
// cells. The mark is ignored, and a row number outside the grid gives false.
bool FrmPost::isNewInputRow(int row) const {
    if (row < 1 || row > m_grid->MaxRows() || Val(m_grid->GetText(Code, row)) != 0 || ticked(*m_grid, Edited, row))
        return false;
    for (int c = Zip; c <= Town; ++c)
        if (!m_grid->GetText(c, row).isEmpty())
            return false;
    return true;
}

// Replaces the grid's rows with the records of m_pref's file. The conditions are appended directly
// after a WHERE clause, so they must bring their own leading connective, and params holds their
// values; an empty string lists everything.
void FrmPost::showRows(const QString &conditions, const QVariantList &params) {
    if (m_panInit->isVisible()) {
        m_spd->show();
        m_panInit->hide();
        repaint();
    }
    m_grid->SetMaxRows(0);
    m_grid->SetReDraw(false);
    HourglassCursor hourglass;
    setStatus(U("ただ今データを表示中です・・・"));
    Database db;
    const QString path = postPath();
    bool done = false;
    if (postFileExists() && DB_Open(db, path)) {
        try {
            ClsTPost rec;
            Recordset rs = db.OpenRecordset(U("SELECT * FROM KEN_ALL WHERE F_CODE > 0") + conditions +
                                                U(" ORDER BY フィールド3, フィールド6"),
                                            RecordsetType::Snapshot, params);
            for (; !rs.IsEOF(); rs.MoveNext()) {
                rec.RsToObj(rs);
                const int r = m_grid->MaxRows() + 1;
                m_grid->SetMaxRows(r);
                setEmptyRow(r);
                m_grid->SetText(Code, r, rec.COLDATA(U("F_CODE")).toString());
                const QString zip = rec.COLDATA(U("フィールド3")).toString();
                // The cell is numeric, so a stored "0010000" is shown as 10000; sevenDigits
                // reverses this when saving.
                m_grid->SetText(Zip, r, Trim(zip).isEmpty() ? QString() : CStr(Val(zip)));
                m_grid->SetText(City, r, rec.COLDATA(U("フィールド8")).toString());
                m_grid->SetText(Kana, r, rec.COLDATA(U("フィールド6")).toString());
                m_grid->SetText(Town, r, rec.COLDATA(U("フィールド9")).toString());
                setStatus(U("ただ今データを表示中です・・・") + U("(") + QString::number(r) + U(")"));
            }
            rs.Close();
            done = true;
        } catch (const DbError &e) {
            // The rows shown so far stay, without a new-input row; the user knows the list is cut short.
            ShowErrorBox(e, path);
        }
        if (done) {
            appendNewInputRow();
            renumber();
        }
        // Also set when reading broke off, because the rows already in the grid belong to this
        // prefecture and a save of them has to go to its file.
        m_shownPref = m_pref;
    }
    DB_Close(db);
    setStatus(QString());
    m_grid->SetReDraw(true);
}

void FrmPost::allDisp() {
    Save();
    showRows(QString(), {});
}

// Saves, asks for conditions and shows the matching rows. Saving has to come first: the prefecture
// can change from here on, and Save writes to whichever file m_pref names at that moment.
void FrmPost::filterDisp() {
    Save();
    FrmFilter dialog(this);
    if (dialog.Disp(this, &m_filter) == 2) {
        // FilterShiReload moves m_pref along with the prefecture chosen in the filter, so after a
        // cancel it can differ from the rows on screen.
        if (m_pref != m_shownPref) {
            // Back to the prefecture of the rows shown, so that a later save writes to their file.
            QString name;
            for (const ClsTKen &k : m_kens)
                if (k.COLDATA(U("コード")).toInt() == m_shownPref)
                    name = k.COLDATA(U("内容")).toString();
            m_filter.SetCOLDATA(QStringLiteral("F_KEN_NAME"), 1, name);
            FilterShiReload(m_filter);
            // FilterShiReload derives m_pref from the name and gets 0 when the name is not in the
            // list; this assignment restores the code in that case too.
            m_pref = m_shownPref;
        }
        return;
    }
    repaint();
    m_pref = prefCodeOfName(m_filter.COLDATA(QStringLiteral("F_KEN_NAME"), 1).toString());
    // Skipped when the list for this prefecture is already loaded, which saves opening the city
    // file again.
    if (m_pref != m_citiesPref)
        FilterShiReload(m_filter);
    QVariantList params;
    // The postal code is stored as seven-digit text: compared by the number it represents.
    QString where = m_filter.GetSQLCaseNumber(U("フィールド3"), &params);
    where.replace(U("フィールド3"), U("Val(フィールド3)"));
    for (const QString &col : {U("フィールド8"), U("フィールド6"), U("フィールド9")})
        where += m_filter.GetSQLCaseString(col, &params);
    showRows(where, params);
}

// Brings m_pref, the grid's city choices and the filter's city combo in line with the prefecture
// named in the filter. Old entries are cleared first, since a shorter list would otherwise leave
// some of them behind.
void FrmPost::FilterShiReload(ClsFilter &filter) {
    m_pref = prefCodeOfName(filter.COLDATA(QStringLiteral("F_KEN_NAME"), 1).toString());
    loadCities(m_pref);
    FilterColumn &city = filter.Column(U("フィールド8"));
    city.ClearCboData();
    for (size_t i = 0; i < m_shis.size(); ++i)
        city.SetCboData(int(i) + 1, m_shis[i].COLDATA(U("印刷内容")).toString());
}

// --- editing ---

void FrmPost::cellChanged(int col, int row) {
    if (col < Zip || col > Town || row < 1)
        return;
    m_grid->SetText(Edited, row, QStringLiteral("1"));
    if (row == m_grid->MaxRows()) {
        appendNewInputRow();
        renumber();
    }
}

// Puts one blank row above the active one. It is not stored until it has been typed into.
void FrmPost::insertRow() {
    const int row = m_grid->ActiveRow();
    if (row < 1 || row > m_grid->MaxRows())
        return;
    insertGridRow(row);
    setEmptyRow(row);
    renumber();
}

void FrmPost::insertRows() {
    const int row = m_grid->ActiveRow();
    if (row < 1 || row > m_grid->MaxRows())
        return;
    FrmRow dialog(this);
    if (dialog.Disp() == 2)
        return;
    const int n = dialog.EntryRow();
    repaint();
    setStatus(U("追加作業中です・・・"));
    m_grid->SetReDraw(false);
    for (int i = 1; i <= n; ++i) {
        insertGridRow(row + i - 1);
        setEmptyRow(row + i - 1);
        setStatus(QString::number(i) + QStringLiteral("/") + QString::number(n));
    }
    renumber();
    // The cursor follows the row it was on: with row 5 active and three rows inserted, the blanks
    // are 5 to 7 and the cursor goes to row 8.
    m_grid->SetActiveCell(m_grid->ActiveCol() < 1 ? Zip : m_grid->ActiveCol(), row + std::max(n, 0));
    m_grid->SetReDraw(true);
    setStatus(QString());
}

// Mode 1 ticks the mark of every row, 0 clears it and 2 inverts it. The input row is included.
void FrmPost::setMarks(int mode) {
    for (int r = 1; r <= m_grid->MaxRows(); ++r) {
        const bool on = mode == 2 ? !ticked(*m_grid, Mark, r) : mode == 1;
        m_grid->SetText(Mark, r, on ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

// Deletes the marked rows after a confirmation in which No is the default button. Rows with code 0
// were never stored, so they are removed from the grid alone.
void FrmPost::deleteRows() {
    std::vector<int> marked;
    for (int r = 1; r <= m_grid->MaxRows(); ++r)
        if (ticked(*m_grid, Mark, r))
            marked.push_back(r);
    const int n = int(marked.size());
    if (n == 0) {
        MsgBox(U("削除する行に印を入れてください。"), vbExclamation);
        return;
    }
    if (MsgBox(U("印を入れた") + QString::number(n) + U("件のﾃﾞｰﾀを削除してもよろしいですか？"),
               vbYesNo | vbQuestion | vbDefaultButton2) == vbNo)
        return;
    if (!postFileExists())
        return;
    HourglassCursor hourglass;
    setStatus(U("ただ今削除実行中です・・・"));
    m_grid->SetReDraw(false);
    try {
        // The stored rows go in one transaction; the grid loses its rows only once it is committed.
        LotTransaction tx;
        Database *db = tx.Open(postPath());
        if (db) {
            ClsTPost rec;
            int k = 0;
            for (const int r : marked) {
                const qint32 code = qint32(Val(m_grid->GetText(Code, r)));
                if (code != 0) {
                    rec.SetCOLDATA(U("F_CODE"), code);
                    rec.DeleteRec(*db);
                }
                setStatus(QString::number(++k) + QStringLiteral("/") + QString::number(n));
            }
            if (tx.Commit()) {
                // Read before the rows go: if the input row was marked too, it disappears with
                // them and a new one has to be added.
                const bool lastTicked = ticked(*m_grid, Mark, m_grid->MaxRows());
                // From the bottom up, because each removal moves the rows below it: for marks on 2
                // and 5, removing 2 first would turn row 5 into row 4.
                for (auto it = marked.rbegin(); it != marked.rend(); ++it)
                    deleteGridRow(*it);
                if (m_grid->MaxRows() == 0) {
                    appendNewInputRow();
                    m_grid->SetActiveCell(Zip, 1);
                } else if (lastTicked) {
                    appendNewInputRow();
                    m_grid->SetActiveCell(std::max(m_grid->ActiveCol(), 1), m_grid->MaxRows() - 1);
                }
                renumber();
            }
        }
    } catch (const DbError &e) {
        ShowErrorBox(e, postPath());
    }
    m_grid->SetReDraw(true);
    setStatus(QString());
}

// --- find, sort, cursor ---

void FrmPost::find() {
    if (m_grid->MaxRows() < 1)
        return;
    FrmFind dialog(this);
    dialog.Disp(this, m_folder, QString());
}

// Searches from the cell after the active one, in the direction and area chosen in the dialog, and
// moves the cursor to the first hit. The text either has to equal the cell or be contained in it,
// with case respected in both modes. The starting cell itself is not compared.
void FrmPost::SearchValue(FrmFind &dialog) {
    const QString text = dialog.SearchString();
    const bool down = dialog.SearchDirect() == 1;
    const bool whole = dialog.SearchArea() == 1;
    const bool exact = dialog.MatchJyoken() != 0;
    const int maxCols = m_grid->MaxCols(), maxRows = m_grid->MaxRows();
    const int startCol = m_grid->ActiveCol(), startRow = m_grid->ActiveRow();
    int col = startCol, row = startRow;
    const long cells = long(maxCols) * maxRows;
    // The number of cells bounds the walk, because it does not always return to its start: a
    // whole-sheet search begun in the mark column never lands there again.
    for (long step = 0; step < cells; ++step) {
        PostSearchStep(col, row, maxCols, maxRows, whole, down);
        if (col == startCol && row == startRow)
            break;
        const QString cell = m_grid->GetText(col, row);
        if (exact ? cell == text : cell.contains(text)) {
            m_grid->SetActiveCell(col, row);
            m_grid->ShowCell(col, row);
            return;
        }
    }
    MsgBox(U("検索文字列は見付かりませんでした。"), vbExclamation);
}

void FrmPost::endEdit() {
    // An edit still open goes into the grid.
    m_spd->EndEdit();
}

// Gives the grid's inactive selection the active colours, so the found cell stays clearly visible
// while another window has the focus.
void FrmPost::DispHighlightBar() {
    endEdit();
    QPalette palette = m_spd->palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    m_spd->setPalette(palette);
}

// Sorts by keys chosen from the headers of the columns from Zip on; the mark and the hidden
// columns are not offered. Without a choice the grid is left as it is.
void FrmPost::sortRows() {
    QStringList items;
    for (int c = Zip; c <= m_grid->MaxCols(); ++c)
        items << m_grid->GetText(c, 0);
    const auto keys = ChooseSortKeys(this, m_folder + QStringLiteral("QvSystem.ini"), kFormName, items);
    if (!keys)
        return;
    // The input row is kept out of the sort so that it stays at the bottom: with 11 rows and a
    // blank last one, rows 1 to 10 are sorted.
    const int last = m_grid->MaxRows() - (isNewInputRow(m_grid->MaxRows()) ? 1 : 0);
    if (last >= 1)
        SortRowsByKeyNames(*m_grid, 1, last, *keys);
    // A list whose loading broke off has no input row; sorting gives it one here.
    if (!isNewInputRow(m_grid->MaxRows()))
        appendNewInputRow();
    renumber();
}

void FrmPost::cursorDirection() {
    FrmSpreadCursor dialog(this);
    if (dialog.Disp(m_grid->EditEnterAction()) != 2)
        m_grid->SetEditEnterAction(dialog.CursorDirect());
}

// --- commands ---

void FrmPost::ToolClick(const QString &id) {
    try {
        endEdit(); // a command works on the cells as typed
        if (id == u"ID_FILE_HOME")
            close();
        else if (id == u"ID_FILE_SAVE")
            Save();
        else if (id == u"ID_EDIT_INSERT_ROWEX")
            insertRows();
        else if (id == u"ID_EDIT_INSERT_ROW")
            insertRow();
        else if (id == u"ID_EDIT_DELETE_ROW")
            deleteRows();
        else if (id == u"ID_EDIT_FIND")
            find();
        else if (id == u"ID_EDIT_SELECT")
            setMarks(1);
        else if (id == u"ID_EDIT_SELECTAS")
            setMarks(2);
        else if (id == u"ID_EDIT_SELECTCLA")
            setMarks(0);
        else if (id == u"ID_DATA_ALLDISP")
            allDisp();
        else if (id == u"ID_DATA_FILTER")
            filterDisp();
        else if (id == u"ID_DATA_SORT")
            sortRows();
        else if (id == u"ID_DATA_CURSOR")
            cursorDirection();
        else if (!id.startsWith(u"ID_MENU"))
            MsgBox(U("[ ") + id + U(" ] が存在しません！"), vbCritical);
    } catch (const std::exception &e) {
        ShowFailureBox(e);
    }
}

// Keeps the frame maximised whenever it is activated, opens the cell editor on F2 and closes an
// open edit when the grid itself gets the focus.
bool FrmPost::eventFilter(QObject *watched, QEvent *event) {
    if (watched == FormFrame(this) && watched != this && event->type() == QEvent::WindowActivate) {
        auto *frame = static_cast<QWidget *>(watched);
        if (!frame->isMaximized())
            frame->showMaximized();
    }
    if (watched == m_spd && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const int col = m_grid->ActiveCol(), row = m_grid->ActiveRow();
        if (key->key() == Qt::Key_F2) {
            if (m_grid->IsEditable(col, row))
                m_spd->edit(m_spd->currentIndex());
            // F2 is consumed on locked cells as well, so the grid's own handling never sees it.
            return true;
        }
        // F4 and Alt+Down open a municipality list: the grid does that itself.
    } else if (watched == m_spd && event->type() == QEvent::FocusIn) {
        // The grid leaves edit mode.
        endEdit();
    }
    return QWidget::eventFilter(watched, event);
}

// Saves the rows and the Enter direction, then brings the caller back. m_closing makes this happen
// once even if a further close event arrives, and the two saves are guarded separately from each
// other.
void FrmPost::closeEvent(QCloseEvent *event) {
    if (!m_closing) {
        m_closing = true;
        RunGuarded([this] { Save(); });
        RunGuarded([this] { SaveSpreadDirect(kFormName, m_grid->EditEnterAction()); });
        if (m_caller)
            m_caller->show();
    }
    UnloadClosingForm(this, event);
}

// The factory creates the form without a parent, which is the case in which Disp places it in the
// main window's MDI area.
void RegisterFrmPost() {
    RegisterFormFactory(FrmPost::kFormName, [] { return new FrmPost; });
}

} // namespace doza
