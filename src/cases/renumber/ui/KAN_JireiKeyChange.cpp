/*
 * Shows the cases of one kind in a grid, collects the new keys typed beside the current ones and
 * hands the grid to the renumbering run. The calling form decides everything else: load() turns
 * its name into m_kind, and from that come the title, the database path, the columns and the first
 * listing. The buttons and menus then edit the shared grid in place, and a run that reports
 * success is followed by a fresh listing. load() has to come before any listing, so the
 * constructor, Disp() and showEvent() each start it if they are first to be able to. Closing goes
 * through unloadSteps(), which also sets the result that Disp() returns.
 */
#include "cases/renumber/ui/KAN_JireiKeyChange.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>

#include "cases/datalist/DataListState.h"
#include "cases/datalist/ui/KAN_JireiIchiran.h"
#include "cases/renumber/KeyChangeCommands.h"
#include "cases/renumber/KeyChangeKinds.h"
#include "cases/renumber/KeyChangeList.h"
#include "cases/renumber/PublicCaseFile.h"
#include "common/Context.h"
#include "common/Paths.h"
#include "controls/ListPlacement.h"
#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/PagePrinter.h"
#include "controls/Twips.h"
#include "grid/GridPrint.h"
#include "grid/ui/FrmSort.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/CaseKinds.h"
#include "storage/WorkFolderCleanup.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("KAN_JireiKeyChange");
const QString kDataList = QStringLiteral("KAN_JireiIchiran");

// The calling form and its name: the card behind the case data list, else the form itself.
struct CallerForm {
    // Null when no caller was found or when the data list has no form behind it. The name can
    // still be filled in that second case, because it is taken from the list's caller card first.
    QObject *form = nullptr;
    QString name;
};
CallerForm behindDataList(QObject *form) {
    if (auto *list = qobject_cast<KAN_JireiIchiran *>(form)) {
        // The card's own callerForm() wins over the object name of the form behind the list; with
        // neither, the name stays empty.
        const DataListCaller *card = list->state().caller;
        QObject *mae = list->MaeFormObj();
        return {mae, card ? card->callerForm() : mae ? mae->objectName() : QString()};
    }
    return {form, form ? form->objectName() : QString()};
}

// Without a caller: the last loaded case card, main menu or case data list.
QWidget *lastCaseForm(const QWidget *self) {
    const QList<QWidget *> loaded = LoadedForms();
    // Walks from the back to get the latest one. This dialog has registered itself in its
    // constructor by now, so it must be passed over.
    for (auto it = loaded.crbegin(); it != loaded.crend(); ++it)
        if (*it != self && ((*it)->objectName() == kDataList || KeyChangeKindForForm((*it)->objectName())))
            return *it;
    return nullptr;
}

QPushButton *newButton(QWidget *parent, const QString &caption, const QString &name) {
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in one of the
    // inputs would then press a button.
    b->setAutoDefault(false);
    return b;
}

QLabel *newLabel(QWidget *parent, std::map<int, QLabel *> &labels, int index, const QString &text) {
    auto *l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("Label1_%1").arg(index));
    // The map gives later code access by number; Caption_Set() rewrites label 0 through it.
    labels[index] = l;
    return l;
}

// Grid commands report what fails inside them and keep what was done before.
template <class Fn> void guarded(Fn &&fn) {
    try {
        fn();
    } catch (const std::exception &e) {
        // The failed work may have left a wait cursor set, and the message box would appear under
        // it. The call does nothing when no override cursor is set.
        QApplication::restoreOverrideCursor();
        MsgBox(QStringLiteral("エラー番号：") + QStringLiteral("0 ") + QString::fromUtf8(e.what()), vbCritical);
    }
}

} // namespace

KAN_JireiKeyChange::KAN_JireiKeyChange(QObject *caller, QWidget *parent) : QDialog(parent) {
    setObjectName(kFormName);
    RegisterLoadedForm(this, kFormName);
    setWindowTitle(QString::fromUtf16(kKeyChangeNoKindCaption));
    resize(TwipsToPixels(15000), TwipsToPixels(9000));
    // Set before load() can run; setRecordsFactory() can swap it afterwards. Zokusei_Load() calls
    // it for a new reader at each read.
    m_records = [] { return NewPublicCaseRecords(); };
    buildControls();
    // Without a caller the load is put off until Disp() or the first show, when the forms already
    // open can be searched for one.
    if (caller)
        load(caller);
}

KAN_JireiKeyChange::~KAN_JireiKeyChange() = default;

void KAN_JireiKeyChange::buildControls() {
    auto *root = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    root->addLayout(top);

    Frame1 = new QGroupBox(QStringLiteral("管理番号"), this);
    Frame1->setObjectName(QStringLiteral("Frame1_0"));
    auto *callUps = new QHBoxLayout(Frame1);
    // The inputs by index: 0 is the call-up key, 1 and 2 are the key to replace and its
    // replacement, 3 and 4 the same for the case number, 5 the prefix. The event filter is what
    // opens the pick list when one of them gets the focus.
    for (int i = 0; i < 6; ++i) {
        ImText1[i] = new QLineEdit(this);
        ImText1[i]->setObjectName(QStringLiteral("ImText1_%1").arg(i));
        ImText1[i]->installEventFilter(this);
    }
    callUps->addWidget(ImText1[0]);
    const char16_t *callUpCaptions[] = {u" 呼出 ", u" 全呼出 ", u" 規定評価員呼出 ", u" 採用呼出 "};
    for (int i = 0; i < 4; ++i) {
        CSCmdBtn2[i] = newButton(Frame1, QString::fromUtf16(callUpCaptions[i]), QStringLiteral("CSCmdBtn2_%1").arg(i));
        callUps->addWidget(CSCmdBtn2[i]);
        connect(CSCmdBtn2[i], &QPushButton::clicked, this, [this, i] { callUp(i); });
    }
    top->addWidget(Frame1, 1);

    // The replace lines, the prefix and the options.
    auto *edits = new QVBoxLayout;
    top->addLayout(edits, 1);
    auto *keyLine = new QHBoxLayout;
    keyLine->addWidget(newLabel(this, Label1, 0, QStringLiteral("管理番号")));
    keyLine->addWidget(ImText1[1]);
    keyLine->addWidget(newLabel(this, Label1, 1, QStringLiteral("を")));
    keyLine->addWidget(ImText1[2]);
    keyLine->addWidget(newLabel(this, Label1, 3, QStringLiteral("へ")));
    edits->addLayout(keyLine);
    SSPanel1 = new QFrame(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    auto *caseLine = new QHBoxLayout(SSPanel1);
    caseLine->setContentsMargins(0, 0, 0, 0);
    caseLine->addWidget(newLabel(SSPanel1, Label1, 5, QStringLiteral("事例番号")));
    caseLine->addWidget(ImText1[3]);
    caseLine->addWidget(newLabel(SSPanel1, Label1, 2, QStringLiteral("を")));
    caseLine->addWidget(ImText1[4]);
    caseLine->addWidget(newLabel(SSPanel1, Label1, 4, QStringLiteral("へ")));
    edits->addWidget(SSPanel1);
    Frame2 = new QFrame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto *prefix = new QHBoxLayout(Frame2);
    prefix->setContentsMargins(0, 0, 0, 0);
    const char16_t *checkCaptions[] = {u"管理番号", u"事例番号", u"図面（位置図・地形図）のファイル名も変更する",
                                       u"評価書も連動する"};
    for (int i = 0; i < 4; ++i) {
        Check1[i] = new QCheckBox(QString::fromUtf16(checkCaptions[i]), this);
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        // The two prefix targets (0 and 1) start unticked; renaming the drawing files (2) and
        // carrying the change into the approach records (3) start ticked.
        Check1[i]->setChecked(i >= 2);
    }
    prefix->addWidget(Check1[0]);
    prefix->addWidget(Check1[1]);
    prefix->addWidget(newLabel(Frame2, Label1, 9, QStringLiteral("を")));
    prefix->addWidget(ImText1[5]);
    prefix->addWidget(newLabel(Frame2, Label1, 8, QStringLiteral("の頭に")));
    edits->addWidget(Frame2);
    auto *options = new QHBoxLayout;
    options->addWidget(Check1[2]);
    options->addWidget(Check1[3]);
    edits->addLayout(options);

    auto *markLine = new QHBoxLayout;
    root->addLayout(markLine);
    CSCmdBtn1[0] = newButton(this, QStringLiteral("全ON"), QStringLiteral("CSCmdBtn1_0"));
    CSCmdBtn1[1] = newButton(this, QStringLiteral("全OFF"), QStringLiteral("CSCmdBtn1_1"));
    for (int i = 0; i < 2; ++i) {
        markLine->addWidget(CSCmdBtn1[i]);
        connect(CSCmdBtn1[i], &QPushButton::clicked, this, [this, i] { marks(i); });
    }
    markLine->addWidget(newLabel(this, Label1, 7, QStringLiteral("※自動的に番号を振りなおす")));
    QLabel *hint =
        newLabel(this, Label1, 6,
                 QStringLiteral("変更する番号の列で開始行から終了行までドラッグし、右クリックをしてください。"
                                "　開始行に入っている番号より自動振りなおしをします。"));
    hint->setWordWrap(true);
    markLine->addWidget(hint, 1);

    // The kind is not known yet, so the grid gets the layout for no kind; load() lays it out again
    // once it has m_kind.
    LayOutKeyChangeGrid(grid, nullptr);
    vaSpread1 = new SpreadWidget(this, &grid);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1_0"));
    vaSpread1->installEventFilter(this);
    root->addWidget(vaSpread1, 1);

    sspBottom = new QFrame(this);
    sspBottom->setObjectName(QStringLiteral("sspBottom"));
    // Two rows of buttons: in one row they would make the window wider than a 1024-dot screen.
    auto *bottom = new QVBoxLayout(sspBottom);
    QHBoxLayout *rows[] = {new QHBoxLayout, new QHBoxLayout};
    for (QHBoxLayout *row : rows)
        bottom->addLayout(row);
    struct Button {
        // The number goes into the object name, the Command1 slot and the switch in command(), so
        // a button may change its row or caption freely but not its index. 8 and 12 have no
        // button.
        int index;
        const char16_t *caption;
        int row;
    };
    static constexpr Button kButtons[] = {{0, u"変換開始", 0},
                                          {2, u"変更後の内容を一括クリア", 0},
                                          {3, u"置換", 0},
                                          {4, u"置換", 0},
                                          {5, u"追加", 0},
                                          {6, u"表印刷", 0},
                                          {7, u"事例番号→管理番号", 1},
                                          {9, u"印→複写", 1},
                                          {10, u"印消去", 1},
                                          {11, u"並替", 1},
                                          {13, u"属性情報整理番号取得", 1},
                                          {1, u"閉じる", 1}};
    for (const Button &b : kButtons) {
        QPushButton *button =
            newButton(sspBottom, QString::fromUtf16(b.caption), QStringLiteral("Command1_%1").arg(b.index));
        Command1[b.index] = button;
        rows[b.row]->addWidget(button);
        const int index = b.index;
        connect(button, &QPushButton::clicked, this, [this, index] { command(index); });
    }
    Command1[7]->setToolTip(QStringLiteral("[現在の事例番号]を、[変更する管理番号]欄に代入する。"));
    Command1[13]->setToolTip(
        QStringLiteral("属性ファイルで整理番号が一致する事例は、その事例の整理番号を管理番号を取得します。"));
    // Both stay hidden until load() knows the kind: 7 follows the case number columns, 13 the
    // kind's attributeRead.
    Command1[7]->hide();
    Command1[13]->hide();
    root->addWidget(sspBottom);

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setStyleSheet(QStringLiteral("QListWidget { background: rgb(0, 128, 128); color: white; }"));
    List1->hide();
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { pickListClicked(item->text()); });

    Menu01 = new QMenu(QStringLiteral("編集"), this);
    Menu01->addAction(QStringLiteral("自動的に番号を振りなおす"), this, [this] { menuRenumber(); })
        ->setObjectName(QStringLiteral("Menu01_01"));
    Menu02 = new QMenu(QStringLiteral("編集2"), this);
    Menu02->addAction(QStringLiteral("コピー"), this, [this] { menuCopy(); })
        ->setObjectName(QStringLiteral("Menu_Copy"));
    Menu02->addAction(QStringLiteral("コピーした内容を貼り付け"), this, [this] { menuPaste(); })
        ->setObjectName(QStringLiteral("Menu_Past"));
    Menu02->addAction(QStringLiteral("クリア"), this, [this] { menuClear(); })
        ->setObjectName(QStringLiteral("Menu_Clear"));

    connect(&grid, &GridModel::ButtonClicked, this, [this](int col, int row, int) { buttonCell(col, row); });
    connect(vaSpread1, &SpreadWidget::Click, this, [this](int col, int row) { Mst_Disp(col, row); });
    connect(&grid, &GridModel::LeaveCell, this, [this](int col, int row, int, int, bool *) { Mst_Disp(col, row); });
    connect(vaSpread1, &SpreadWidget::RightClick, this, [this](int col, int row, const QPoint &pos) {
        // popupFor() answers 0 for cells without a menu, 1 for the renumbering menu and 2 for the
        // copy, paste and clear menu.
        if (const int menu = popupFor(col, row))
            (menu == 1 ? Menu01 : Menu02)->popup(pos);
    });
}

void KAN_JireiKeyChange::load(QObject *caller) {
    // Set first, so that a later Disp() or showEvent() does not load a second time and throw away
    // what is in the grid.
    m_loaded = true;
    DisableSpinButtons(this);
    CenterFormOnScreen(this);
    m_activated = false;
    m_ime = std::make_unique<ClsIME>();
    m_ime->SetContext(vaSpread1);
    m_ime->CloseWhenEntered();
    // A caller passed in wins; otherwise the latest loaded case form is used. Either way a data
    // list is replaced by the form behind it, since the kind hangs on that form's name.
    const CallerForm c = behindDataList(caller ? caller : static_cast<QObject *>(lastCaseForm(this)));
    m_caller = c.form;
    m_callerName = c.name;
    m_kind = KeyChangeKindForForm(m_callerName);
    LayOutKeyChangeGrid(grid, m_kind);
    if (m_kind) {
        setWindowTitle(QString::fromUtf16(m_kind->caption));
        // Must be set before Kensaku(), which reads the cases from this path.
        m_dbPath = WorkFolderPath() + CaseKindText(m_kind->row->workFile);
        SetJireiNoVisible(m_kind->caseNumbers);
        Command1[13]->setVisible(m_kind->attributeRead);
        Kensaku(QString(), false);
    } else {
        // With no kind the dialog still opens, case number controls included, but nothing is
        // listed here and runRenumbering() refuses to start.
        SetJireiNoVisible(true);
        setWindowTitle(QString::fromUtf16(kKeyChangeNoKindCaption));
    }
    Caption_Set();
}

// The arguments are an optional caller, then the "list everything" flag, then the path of an
// attribute file. With (form, true) next is 1 and the flag is args[1]; with (true) alone next
// stays 0 and the flag is args[0]. Missing ones count as false and empty.
bool KAN_JireiKeyChange::Disp(const QVariantList &args) {
    int next = 0;
    QObject *caller = nullptr;
    if (!args.isEmpty() && (args[0].metaType().flags() & QMetaType::PointerToQObject)) {
        caller = args[0].value<QObject *>();
        next = 1;
    }
    // If the constructor was given a caller the form is loaded already, and a caller passed here
    // has no effect.
    if (!m_loaded)
        load(caller);
    m_dispData = args.size() > next && args[next].toBool();
    m_ptfPath = args.size() > next + 1 ? args[next + 1].toString() : QString();
    // The return code of exec() is not used: unloadSteps() sets m_result to true when the dialog
    // closes.
    m_result = false;
    exec();
    return m_result;
}

void KAN_JireiKeyChange::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (!m_loaded)
        load(nullptr);
    if (!m_activated)
        QTimer::singleShot(0, this, [this] { FirstActivation(); });
}

void KAN_JireiKeyChange::FirstActivation() {
    // Several shows can queue a call before the first one runs; the ones after it stop here.
    if (m_activated)
        return;
    m_activated = true;
    // With the flag set, all cases are listed and the attribute file is left alone even if a path
    // was given.
    if (m_dispData) {
        Kensaku(QString(), false);
        return;
    }
    Kensaku(QString(), true);
    MsgBox(QStringLiteral("規定評価員で呼び出しました！"), vbInformation);
    if (!m_ptfPath.isEmpty())
        Zokusei_Load(m_ptfPath);
}

void KAN_JireiKeyChange::Caption_Set() {
    const QString word = QStringLiteral("管理");
    Check1[0]->setText(QStringLiteral("管理番号"));
    Check1[0]->setMinimumWidth(TwipsToPixels(690));
    Frame1->setTitle(word + QStringLiteral("番号"));
    Label1[0]->setText(word + QStringLiteral("番号"));
    // Row 0 is the header row, so the columns must have been laid out before these captions are
    // written.
    grid.SetText(KeyCol::CurKey1, 0, QStringLiteral("現在の") + word);
    grid.SetText(KeyCol::NewKey1, 0, QStringLiteral("変更する") + word);
}

// Goes by the caller's name, not by the state of the columns. An empty name gives true, which
// agrees with what load() shows when there is no kind. The bulk copy uses this, while the copy
// button of a single row asks the grid whether CurCase is hidden.
bool KAN_JireiKeyChange::JireiNoVisible() const {
    return m_callerName != u"SI_T01" && m_callerName != u"SI_MENU1";
}

void KAN_JireiKeyChange::SetJireiNoVisible(bool shown) {
    // The prefix command reads this box whether or not it can be seen, so a tick left on a hidden
    // box would still put the prefix on case numbers.
    if (!shown)
        Check1[1]->setChecked(false);
    Check1[1]->setVisible(shown);
    SSPanel1->setVisible(shown);
    Command1[7]->setVisible(shown);
    ShowKeyChangeCaseNumbers(grid, shown);
}

// An empty kanriName lists without a key filter, and hyokain asks for the 規定評価員 listing. Errors
// end in a message box, so callers carry on and get no sign of failure.
void KAN_JireiKeyChange::Kensaku(const QString &kanriName, bool hyokain) {
    guarded([&] { ListKeyChangeCases(grid, m_kind, m_dbPath, kanriName, hyokain); });
}

void KAN_JireiKeyChange::JIREI_LOAD_SAIYO(const QString &, const QString &) {
    guarded([&] { ListAdoptedCases(grid, m_kind, m_dbPath); });
}

// Appends to List1 without clearing it, so the caller must have emptied it first, as pickListFor()
// does. bangou is the header field whose values are offered.
void KAN_JireiKeyChange::Bangou_get(const QString &bangou) {
    if (!m_kind || !FileExists(m_dbPath))
        return;
    const QStringList values = KeyChangeHeaderValues(m_dbPath, CaseKindText(m_kind->row->header), bangou);
    if (values.isEmpty()) {
        // pickListFor() has already shown the list; with nothing to offer it has to go away again.
        List1->hide();
        return;
    }
    List1->addItems(values);
}

void KAN_JireiKeyChange::Mst_Disp(int, int) {
    List1->hide();
}

void KAN_JireiKeyChange::callUp(int index) {
    switch (index) {
    case 0:
        // An empty input makes this the same call as 全呼出 below.
        Kensaku(ImText1[0]->text(), false);
        break;
    case 1:
        Kensaku(QString(), false);
        break;
    case 2:
        Kensaku(QString(), true);
        break;
    case 3:
        JIREI_LOAD_SAIYO(m_kind ? QString::fromUtf16(m_kind->word) : QString(), QString());
        break;
    default:
        break;
    }
}

void KAN_JireiKeyChange::marks(int index) {
    // Button 0 is 全ON, so index 0 sets the marks and index 1 takes them off.
    KeyChangeSetAllMarks(grid, index == 0);
}

void KAN_JireiKeyChange::command(int index) {
    // The cases are the Command1 numbers from buildControls(), not positions on the screen.
    switch (index) {
    case 0:
        runRenumbering();
        break;
    case 1:
        close();
        break;
    case 2:
        KeyChangeClearAll(grid);
        break;
    case 3:
        KeyChangeReplaceKey(grid, ImText1[1]->text(), ImText1[2]->text());
        break;
    case 4:
        KeyChangeReplaceCase(grid, ImText1[3]->text(), ImText1[4]->text());
        break;
    case 5:
        KeyChangePrefix(grid, ImText1[5]->text(), Check1[0]->isChecked(), Check1[1]->isChecked());
        break;
    case 6:
        printTable();
        break;
    case 7:
        KeyChangeCaseToKey(grid);
        break;
    case 9:
        KeyChangeMarkedCopy(grid, JireiNoVisible());
        break;
    case 10:
        KeyChangeMarkedClear(grid);
        break;
    case 11:
        // Built on first use, so a function already set in m_sortDialog is kept and used instead
        // of the FrmSort dialog.
        if (!m_sortDialog)
            m_sortDialog = [this](const QStringList &items, std::vector<SortKeyName> &keys) {
                FrmSort dialog(this);
                // Anything but 1 counts as cancelled, and the false return tells
                // KeyChangeNarabikae() so.
                if (dialog.Disp(items, keys) != 1)
                    return false;
                keys = dialog.Keys();
                return true;
            };
        KeyChangeNarabikae(grid, m_sortDialog);
        break;
    case 13:
        Zokusei_Load(QString());
        break;
    default:
        break;
    }
}

void KAN_JireiKeyChange::runRenumbering() {
    if (!m_kind) {
        MsgBox(QStringLiteral("変換可能な番号はありませんでした。"), vbExclamation);
        return;
    }
    // The paths and the two option boxes are read once here, so the whole run works with the same
    // settings.
    const KeyChangeRun run{*m_kind, WorkFolderPath(), Check1[2]->isChecked(), Check1[3]->isChecked()};
    bool ran = false;
    // If the run throws, guarded() reports it and ran stays false. The grid is then not listed
    // again, so a failed or refused run does not cost the user the keys typed in.
    guarded([&] { ran = RunCaseKeyRenumber(run, grid); });
    if (ran) {
        // The current keys in the grid are out of date after a run. The call-up input is emptied
        // too, because the new listing is not limited to the key it holds.
        ImText1[0]->clear();
        Kensaku(QString(), false);
    }
}

void KAN_JireiKeyChange::printTable() {
    if (MsgBox(QStringLiteral("表を印刷しますか？"), vbYesNo | vbQuestion) != vbYes)
        return;
    GridPrintOptions o;
    o.jobName = QStringLiteral("スプレッドシート");
    o.border = o.colHeaders = o.rowHeaders = o.gridLines = o.shadows = true;
    o.color = false;
    o.marginTop = o.marginBottom = 500;
    o.marginLeft = o.marginRight = 0;
    o.usedAreaOnly = false;
    PrintPagesOnPrinter(objectName(), [&](QPagedPaintDevice &device) { return PrintGrid(grid, device, o); });
}

void KAN_JireiKeyChange::buttonCell(int col, int row) {
    // Keeps the header row (0) and anything past the last row away from the row commands.
    if (row < 1 || row > grid.MaxRows())
        return;
    if (col == KeyCol::Copy)
        KeyChangeCopyRow(grid, row, !grid.ColHidden(KeyCol::CurCase));
    else if (col == KeyCol::Clear)
        KeyChangeClearRow(grid, row);
}

void KAN_JireiKeyChange::enterKey(int col, int row) {
    const GridBlock next = KeyChangeEnterStep(col, row);
    // On the last row a step that leads downwards ends here, and the active cell stays where it
    // is.
    if (next.row > grid.MaxRows())
        return;
    grid.SetActiveCell(next.col, next.row);
    // Opens the editor at the view's current index, so this has to come after SetActiveCell(). A
    // cell that is not editable becomes active without an editor.
    if (vaSpread1->isVisible() && grid.IsEditable(next.col, next.row))
        vaSpread1->edit(vaSpread1->currentIndex());
}

// The text columns (NewKey1, NewCase) get the clipboard menu and the number columns (NewKey2,
// NewCaseNo) the automatic renumbering. The header and the other columns have no menu.
int KAN_JireiKeyChange::popupFor(int col, int row) const {
    if (row < 1)
        return 0;
    if (col == KeyCol::NewKey1 || col == KeyCol::NewCase)
        return 2;
    if (col == KeyCol::NewKey2 || col == KeyCol::NewCaseNo)
        return 1;
    return 0;
}

void KAN_JireiKeyChange::menuRenumber() {
    guarded([&] { KeyChangeRenumberDown(grid, grid.SelBlock()); });
}

void KAN_JireiKeyChange::menuCopy() {
    guarded([&] {
        // While a cell is being edited the menu acts on the text in its editor, otherwise on the
        // selected block. Paste and clear make the same choice.
        auto *editor = qobject_cast<QLineEdit *>(vaSpread1->activeEditor());
        if (grid.EditMode() && editor)
            QApplication::clipboard()->setText(editor->selectedText());
        else
            grid.ClipboardCopy(grid.SelBlock());
    });
}

void KAN_JireiKeyChange::menuPaste() {
    const QString text = QApplication::clipboard()->text();
    // The text is also empty when the clipboard holds something other than text, such as an image,
    // so that ends in the same message.
    if (text.isEmpty()) {
        MsgBox(QStringLiteral("データの型が一致しません！"), vbExclamation);
        return;
    }
    // Switched off and on outside guarded(), which swallows standard exceptions; a paste that
    // fails halfway therefore still gets its redraw back.
    grid.SetReDraw(false);
    guarded([&] {
        auto *editor = qobject_cast<QLineEdit *>(vaSpread1->activeEditor());
        if (grid.EditMode() && editor)
            editor->insert(text);
        else
            KeyChangePasteText(grid, grid.SelBlock(), text);
    });
    grid.SetReDraw(true);
}

void KAN_JireiKeyChange::menuClear() {
    guarded([&] {
        auto *editor = qobject_cast<QLineEdit *>(vaSpread1->activeEditor());
        if (grid.EditMode() && editor)
            editor->del();
        else
            grid.ClearText(grid.SelBlock());
    });
}

void KAN_JireiKeyChange::pickListFor(int index) {
    List1->hide();
    // Remembered for pickListClicked(), which has to know which input the chosen value goes to.
    m_pickBox = index;
    QString field;
    int top = 1300, left = 0;
    if (index == 0) {
        field = QStringLiteral("管理１");
        top = 720;
        left = 180;
    } else if (index == 1) {
        field = QStringLiteral("管理１");
        // -1 is not a position but a sign to take the x of input 1 itself, worked out below. The
        // other lefts are fixed, in twips: input 3 gets 5355 with the default top of 1300.
        left = -1;
    } else if (index == 3) {
        field = QStringLiteral("事例番号");
        left = 5355;
    } else {
        // Inputs 2, 4 and 5 take new values, so there is nothing to pick; the list of the input
        // left before is already hidden above.
        return;
    }
    const int x = left < 0 ? ImText1[1]->mapTo(this, QPoint(0, 0)).x() : TwipsToPixels(left);
    // At the place of the input where that leaves it and the other inputs free, else beside it.
    List1->clear();
    PlaceOwnList(List1, ImText1[index],
                 QRect(mapToGlobal(QPoint(x, TwipsToPixels(top))), QSize(TwipsToPixels(3200), TwipsToPixels(5000))));
    // Shown before it is filled, because Bangou_get() hides the list when it finds no values.
    // Showing it afterwards would bring the empty list back.
    List1->show();
    List1->raise();
    Bangou_get(field);
}

void KAN_JireiKeyChange::pickListClicked(const QString &text) {
    // m_pickBox indexes the six inputs, so a value outside 0 to 5 must not get past here.
    if (m_pickBox < 0 || m_pickBox > 5)
        return;
    ImText1[m_pickBox]->setText(text);
    // The control that naturally follows: the 呼出 button after input 0, and the replacement input
    // after 1 or 3.
    QWidget *next = m_pickBox == 0   ? static_cast<QWidget *>(CSCmdBtn2[0])
                    : m_pickBox == 1 ? ImText1[2]
                    : m_pickBox == 3 ? ImText1[4]
                                     : nullptr;
    if (next && next->isVisible())
        next->setFocus();
    List1->hide();
    enterKey(grid.ActiveCol(), grid.ActiveRow());
}

void KAN_JireiKeyChange::Zokusei_Load(const QString &archive) {
    // Attribute files are read for these two kinds alone; for others the call returns without a
    // message, even when Disp() was given a path.
    if (!m_kind || (QStringView(m_kind->word) != u"取引宅地" && QStringView(m_kind->word) != u"取引林地"))
        return;
    QString path = archive;
    if (path.isEmpty()) {
        const QString pattern = QString::fromUtf16(kPublicCaseFilePattern);
        QString folder;
        QString title = QStringLiteral("読込元ファイルを指定して下さい。");
        // The zero character separates the filter's description from its pattern.
        path = OpenFileDialog2(this, QStringLiteral("ptfﾌｧｲﾙ(") + pattern + QStringLiteral(")") + QChar(0) + pattern,
                               folder, title, false);
        // Still empty means no file was chosen, and the grid is left as it is.
        if (path.isEmpty())
            return;
    }
    // The factory may return null, and then nothing is read. The reader lives just for this one
    // read.
    if (std::unique_ptr<PublicCaseRecords> records = m_records())
        guarded([&] { ReadPublicCaseFile(grid, path, *records); });
}

void KAN_JireiKeyChange::setRecordsFactory(std::function<std::unique_ptr<PublicCaseRecords>()> factory) {
    // The function must be callable: Zokusei_Load() calls it without a check, and an empty
    // std::function throws.
    m_records = std::move(factory);
}

void KAN_JireiKeyChange::Form_Layout() {
    // Does nothing until both the grid and the list exist, as the lines below need the two of
    // them.
    if (!vaSpread1 || !List1)
        return;
    const QRect g = vaSpread1->geometry();
    const int width = TwipsToPixels(1725);
    // A strip 1725 twips wide along the right side, 100 twips from the edge, with the top and
    // height of the grid.
    const QRect place(this->width() - width - TwipsToPixels(100), g.top(), width, g.height());
    // As a window of its own the list is placed in screen coordinates, as a child in those of the
    // dialog.
    List1->setGeometry(List1->isWindow() ? QRect(mapToGlobal(place.topLeft()), place.size()) : place);
}

void KAN_JireiKeyChange::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    Form_Layout();
}

bool KAN_JireiKeyChange::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusIn) {
        for (int i = 0; i < 6; ++i)
            if (watched == ImText1[i])
                pickListFor(i);
    } else if (event->type() == QEvent::KeyPress && watched == vaSpread1) {
        // The key is looked at but not consumed: the event goes on to the base filter, so the grid
        // still handles Enter itself.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Read now, because the active cell may have changed by the time the timer fires, and
            // the step has to start from the cell where Enter was pressed.
            const int col = grid.ActiveCol(), row = grid.ActiveRow();
            // After the grid has taken the key (and committed an edit).
            QTimer::singleShot(0, this, [this, col, row] { enterKey(col, row); });
        }
    }
    return QDialog::eventFilter(watched, event);
}

void KAN_JireiKeyChange::unloadSteps() {
    // A form can get more than one close event; the steps below are done for the first one.
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_result = true;
    CleanWorkFolder(QString(), true);
    // Null if the dialog is closed without load() having run. The context is released before the
    // object goes.
    if (m_ime)
        m_ime->ReleaseContext();
    m_ime.reset();
}

void KAN_JireiKeyChange::closeEvent(QCloseEvent *event) {
    unloadSteps();
    UnloadClosingForm(this, event);
}

// Esc closes as the close box does.
void KAN_JireiKeyChange::reject() {
    // QDialog::reject() would hide the dialog without a close event, so unloadSteps() would not
    // run and Disp() would return false.
    close();
}

void RegisterKAN_JireiKeyChange() {
    // The factory passes no caller, so a form made this way is loaded by Disp() or by its first
    // show.
    RegisterFormFactory(kFormName, [] { return new KAN_JireiKeyChange; });
}

} // namespace doza
