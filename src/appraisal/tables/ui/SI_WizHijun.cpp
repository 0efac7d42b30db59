/*
 * Turns clicks and typed text into calls on one TableExchange and redraws its two grids and path
 * label from what that object then holds. The constructor builds the pages and signals once;
 * Prepare puts in the exchange for the requested kind, picks an operation and opens page 1, and
 * Disp adds the modal loop. GoToStep lists the source when page 2 is first shown, and start checks
 * the pages, runs the exchange and reports how it ended. While the form fills its own widgets it
 * raises m_filling, so change handlers do not take the fill for user input. Closing goes through
 * done, which saves the window position and closes the exchange once.
 */
#include "appraisal/tables/ui/SI_WizHijun.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "factors/ComparisonTable.h"
#include "appraisal/tables/ui/SI_HJN_1.h"
#include "controls/FloatingListGuard.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "controls/WindowPos.h"
#include "grid/GridTypes.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/ListKeepers.h"
#include "settings/ui/ListEmptyHint.h"

namespace doza {

namespace {

// Indexed by page number, 0 to 4, so the STEP shown in a text is one more than the page GoToStep
// takes.
constexpr const char *kStepTexts[] = {"STEP 1 対象データの種類を選択します。", "STEP 2 処理を選択します。",
                                      "STEP 3 対象の比準表名を選択します。", "STEP 4 取込先の比準表名を選択します。",
                                      "STEP 5 準備完了！"};
// The position is the operation number given to SelectOperation and OperationEnabled, so
// reordering the captions alone would attach them to other operations.
constexpr const char *kOperations[] = {"基本マスタから読込", "データを基本マスタへ転送", "別のファイルから読込"};
constexpr const char *kListHeads[] = {"", "用途区域", "比準表名", "条　件", "項　目　名", "用途区域番号", "条件番号"};
constexpr int kListCols = 7;

// Auto-default is switched off because a QDialog otherwise lets Enter press one of its push
// buttons, while Enter in the first filter field has to move to the second.
QPushButton *Button(QWidget *parent, const QString &caption, const QString &name) {
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// Fifteen significant digits without padding, so whole numbers show no decimals: 3.0 gives "3" and
// 12.5 gives "12.5".
QString Number(double value) {
    return QString::number(value, 'g', 15);
}

} // namespace

// Most handlers reach the exchange through m_exchange at the moment they run, so Prepare can
// replace the object without connecting anything again. The pointer is still null until the end of
// this constructor, so nothing before that may set off a handler that uses it.
SI_WizHijun::SI_WizHijun(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SI_WizHijun"));
    setWindowTitle(U("比準表・要因項目データ授受"));
    resize(TwipsToPixels(9000), TwipsToPixels(7500));
    auto *root = new QVBoxLayout(this);
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    root->addWidget(lblTitle);
    m_pages = new QStackedWidget(this);
    root->addWidget(m_pages, 1);
    std::array<QVBoxLayout *, 5> page{};
    for (int i = 0; i < 5; ++i) {
        auto *w = new QWidget(m_pages);
        w->setObjectName(QStringLiteral("Frame_%1").arg(i));
        page[i] = new QVBoxLayout(w);
        page[i]->addWidget(new QLabel(U(kStepTexts[i]), w));
        m_pages->addWidget(w);
    }

    // STEP 1: the kind, fixed by the caller.
    QWidget *p0 = m_pages->widget(0);
    // These boxes only display the kind: Prepare ticks the one that matches and disables all five.
    for (int k = 0; k < 5; ++k) {
        Check1[k] = new QCheckBox(ExchangeKindCaption(k), p0);
        Check1[k]->setObjectName(QStringLiteral("Check1_%1").arg(k));
        page[0]->addWidget(Check1[k]);
    }
    // Only slots 5 and 6 of Command2 are filled here; 0 to 4 stay null, so a loop over the whole
    // array needs a null check.
    Command2[5] = Button(p0, U("比準表"), QStringLiteral("Command2_5"));
    Command2[6] = Button(p0, U("要因項目"), QStringLiteral("Command2_6"));
    page[0]->addWidget(Command2[5]);
    page[0]->addWidget(Command2[6]);
    page[0]->addStretch();

    // STEP 2: the operation and, for another file, the work-file list.
    QWidget *p1 = m_pages->widget(1);
    for (int i = 0; i < 3; ++i) {
        SSOption1[i] = new QRadioButton(U(kOperations[i]), p1);
        SSOption1[i]->setObjectName(QStringLiteral("SSOption1_%1").arg(i));
        page[1]->addWidget(SSOption1[i]);
        // The clicked signal does not fire on setChecked, so Prepare can select a button without
        // coming through here and calls optionClicked itself.
        connect(SSOption1[i], &QRadioButton::clicked, this, [this, i] { optionClicked(i); });
    }
    auto *fileRow = new QHBoxLayout;
    lblSource = new QLabel(U("読み込み元："), p1);
    lblSource->setObjectName(QStringLiteral("lblSource"));
    Combo1_1 = new QComboBox(p1);
    Combo1_1->setObjectName(QStringLiteral("Combo1_1"));
    fileRow->addWidget(lblSource);
    fileRow->addWidget(Combo1_1, 1);
    page[1]->addLayout(fileRow);
    page[1]->addStretch();
    // This signal also fires while the combo is cleared and filled by code; workFileChosen drops
    // those calls by looking at m_filling.
    connect(Combo1_1, &QComboBox::currentIndexChanged, this, &SI_WizHijun::workFileChosen);

    // STEP 3: the filter, the list of the source's units.
    QWidget *p2 = m_pages->widget(2);
    auto *filter = new QGridLayout;
    const char *filterLabels[] = {"用途区分", "比準表名"};
    // Slots 2 and 3 are the two filters and sit in grid rows 0 and 1; slots 0 and 1 stay null in
    // this form.
    for (int i = 2; i <= 3; ++i) {
        ImText1[i] = new QLineEdit(p2);
        ImText1[i]->setObjectName(QStringLiteral("ImText1_%1").arg(i));
        ImText1[i]->installEventFilter(this);
        filter->addWidget(new QLabel(U(filterLabels[i - 2]), p2), i - 2, 0);
        filter->addWidget(ImText1[i], i - 2, 1);
        connect(ImText1[i], &QLineEdit::textChanged, this, [this, i](const QString &t) {
            (i == 2 ? m_exchange->kuikiFilter : m_exchange->nameFilter) = t;
            // The filter text is stored in every case, but the list is rebuilt only when the user
            // types in the field that owns it. Without the m_filling test, picking an entry would
            // rebuild the list in the middle of the pick.
            if (!m_filling && List1->isVisible() && m_dropOwner == i)
                fillDropList();
        });
    }
    connect(ImText1[2], &QLineEdit::returnPressed, this, [this] { ImText1[3]->setFocus(); });
    const char *listButtons[] = {"全ON", "全OFF", "抽出　", "全表示"};
    for (int i = 0; i < 4; ++i) {
        CSCmdBtn1[i] = Button(p2, U(listButtons[i]), QStringLiteral("CSCmdBtn1_%1").arg(i));
        filter->addWidget(CSCmdBtn1[i], 2, i);
    }
    page[2]->addLayout(filter);
    grid1.SetMaxCols(kListCols);
    grid1.SetMaxRows(0);
    grid1.SetCellType(GridBlock(1, kGridAll), kCellTypeCheckBox);
    // Columns 2 to 7 are locked, which leaves the tick in column 1 as the only cell the user can
    // change.
    grid1.SetLock(GridBlock(2, kGridAll, kListCols, kGridAll), true);
    for (int c = 1; c <= kListCols; ++c)
        grid1.SetText(c, 0, U(kListHeads[c - 1]));
    vaSpread1 = new SpreadWidget(p2, &grid1);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->installEventFilter(this);
    page[2]->addWidget(vaSpread1, 1);
    lblFullPath = new QLabel(p2);
    lblFullPath->setObjectName(QStringLiteral("lblFullPath"));
    page[2]->addWidget(lblFullPath);
    connect(CSCmdBtn1[0], &QPushButton::clicked, this, [this] {
        m_exchange->MarkAllUnits(true);
        showUnits();
    });
    connect(CSCmdBtn1[1], &QPushButton::clicked, this, [this] {
        m_exchange->MarkAllUnits(false);
        showUnits();
    });
    connect(CSCmdBtn1[2], &QPushButton::clicked, this, [this] {
        // Qt keeps override cursors on a stack, so each set needs its restore; an early return
        // between the two would leave the wait cursor on for the whole application.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_exchange->ListSource(true);
        QApplication::restoreOverrideCursor();
        showUnits();
    });
    connect(CSCmdBtn1[3], &QPushButton::clicked, this, [this] {
        m_exchange->ShowAll();
        showUnits();
    });
    connect(&grid1, &GridModel::Change, this, [this](int col, int row) {
        if (m_filling || col != 1)
            return;
        // Row 0 is the heading, so grid row 3 is units[2]. The name map is redrawn after the tick
        // because its content is read from the same exchange.
        m_exchange->SetUnitMarked(row - 1, grid1.GetText(1, row) == U("1"));
        showNameMap();
    });

    // STEP 4: the name map.
    QWidget *p3 = m_pages->widget(3);
    grid2.SetMaxCols(3);
    grid2.SetMaxRows(0);
    grid2.SetCellType(GridBlock(1, kGridAll), kCellTypeCheckBox);
    // Only the source name is locked; the tick and the target name stay open to the user.
    grid2.SetLock(GridBlock(2, kGridAll), true);
    grid2.SetText(2, 0, U("取込元"));
    grid2.SetText(3, 0, U("取込先"));
    vaSpread2 = new SpreadWidget(p3, &grid2);
    vaSpread2->setObjectName(QStringLiteral("vaSpread2"));
    page[3]->addWidget(vaSpread2, 1);
    auto *mapButtons = new QHBoxLayout;
    const std::pair<int, const char *> mapCaptions[] = {{4, "全ON"}, {5, "全OFF"}, {7, "取込先と同じ"}};
    for (const auto &[i, caption] : mapCaptions) {
        // The slot numbers are 4, 5 and 7; slot 6 of CSCmdBtn1 stays null.
        CSCmdBtn1[i] = Button(p3, U(caption), QStringLiteral("CSCmdBtn1_%1").arg(i));
        mapButtons->addWidget(CSCmdBtn1[i]);
    }
    page[3]->addLayout(mapButtons);
    connect(CSCmdBtn1[4], &QPushButton::clicked, this, [this] {
        m_exchange->MarkAllNames(true);
        showNameMap();
    });
    connect(CSCmdBtn1[5], &QPushButton::clicked, this, [this] {
        m_exchange->MarkAllNames(false);
        showNameMap();
    });
    connect(CSCmdBtn1[7], &QPushButton::clicked, this, [this] {
        m_exchange->CopySameName();
        showNameMap();
    });
    connect(&grid2, &GridModel::Change, this, [this](int col, int row) {
        if (m_filling || row < 1 || row > static_cast<int>(m_exchange->nameMap.size()))
            return;
        // The edit goes straight into the map, row 2 into nameMap[1], and needs no redraw because
        // the grid already shows it. The reference is valid only while nameMap keeps its size, so
        // it must not be held beyond this call.
        ExchangeNameRow &r = m_exchange->nameMap[static_cast<size_t>(row - 1)];
        if (col == 1)
            r.marked = grid2.GetText(1, row) == U("1");
        else if (col == 3)
            r.target = grid2.GetText(3, row);
    });

    // STEP 5.
    page[4]->addWidget(
        new QLabel(U("情報の収集が完了しました。『開始』ﾎﾞﾀﾝを押すと処理を開始します。"), m_pages->widget(4)));
    page[4]->addStretch();

    // The status line and the meter belong to the dialog and not to a page, so they stay in view
    // on each step.
    ImText2_1 = new QLineEdit(this);
    ImText2_1->setObjectName(QStringLiteral("ImText2_1"));
    ImText2_1->setReadOnly(true);
    ImText2_1->setToolTip(U("処理状況"));
    root->addWidget(ImText2_1);
    CSMeter1 = new QProgressBar(this);
    CSMeter1->setObjectName(QStringLiteral("CSMeter1"));
    CSMeter1->setRange(0, 1);
    CSMeter1->setValue(0);
    root->addWidget(CSMeter1);
    auto *panel = new QHBoxLayout;
    CmdBack = Button(this, U("< 戻る(&B)..."), QStringLiteral("CmdBack"));
    CmdNext = Button(this, U("次へ(&N) >..."), QStringLiteral("CmdNext"));
    CmdCancel = Button(this, U("ｷｬﾝｾﾙ"), QStringLiteral("CmdCancel"));
    CmdOK = Button(this, U("開始(&G)"), QStringLiteral("CmdOK"));
    cmdBreak = Button(this, U("中止(&X)"), QStringLiteral("cmdBreak"));
    // Shown only during a run, when setRunning puts it in place of CmdOK.
    cmdBreak->hide();
    panel->addStretch();
    for (QPushButton *b : {CmdBack, CmdNext, CmdCancel, CmdOK, cmdBreak})
        panel->addWidget(b);
    root->addLayout(panel);
    connect(CmdBack, &QPushButton::clicked, this, [this] { GoToStep(currentStep() - 1); });
    connect(CmdNext, &QPushButton::clicked, this, [this] { GoToStep(currentStep() + 1); });
    connect(CmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(CmdOK, &QPushButton::clicked, this, &SI_WizHijun::start);
    // Only a flag is set here. The click can arrive in the middle of a run because onPending
    // processes events.
    connect(cmdBreak, &QPushButton::clicked, this, [this] { m_exchange->cancelRequested = true; });

    // The drop list of the two filter inputs, above the pages.
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->hide();
    connect(List1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { dropListChosen(List1->row(item)); });
    // Esc closes the list, not the wizard; the list gives way to whatever the user turns to.
    m_listGuard = new FloatingListGuard(List1, [this] { List1->hide(); });

    DisableSpinButtons(this);
    RestoreFormPosition(this);
    // A kind 0 exchange stands in until Prepare, so that exchange() and the handlers have an
    // object to work on.
    m_exchange = std::make_unique<TableExchange>(0);
}

SI_WizHijun::~SI_WizHijun() = default;

// Missing arguments are tolerated: without a caller the pointer is null, and without a kind 0 is
// used. The call returns only when the dialog is closed.
void SI_WizHijun::Disp(const QVariantList &args) {
    QObject *caller = args.isEmpty() ? nullptr : args[0].value<QObject *>();
    const int kind = args.size() > 1 ? args[1].toInt() : 0;
    // The cast gives null for a null caller and for any form that is not an SI_HJN_1; Prepare then
    // receives no table.
    auto *editor = qobject_cast<SI_HJN_1 *>(caller);
    Prepare(kind, editor ? &editor->editor().table : nullptr);
    exec();
}

// The exchange must be in place before anything else here, because the enabled operations, the
// default operation and the lists are read from it.
void SI_WizHijun::Prepare(int kind, HijunTable *editor) {
    m_exchange.reset(); // the batch mode of the placeholder ends before the real one starts
    m_exchange = std::make_unique<TableExchange>(kind, editor);
    for (int k = 0; k < 5; ++k) {
        Check1[k]->setChecked(k == kind);
        Check1[k]->setEnabled(false);
    }
    lblTitle->setText(ExchangeKindCaption(kind) + U("データ授受"));
    // The condition and item-name columns are shown for kind 0 only.
    grid1.SetColHidden(4, kind != 0);
    grid1.SetColHidden(5, kind != 0);
    Command2[5]->setEnabled(false);
    Command2[6]->setEnabled(false);
    CSCmdBtn1[2]->show();
    for (int i = 0; i < 3; ++i)
        SSOption1[i]->setEnabled(m_exchange->OperationEnabled(i));
    const int operation = m_exchange->DefaultOperation();
    // Setting the button by code does not emit clicked, so the handler is called directly; without
    // that call the exchange would not learn of the operation.
    SSOption1[operation]->setChecked(true);
    optionClicked(operation);
    // The wizard opens on the second page because the kind is already settled; Back still leads to
    // the first one.
    GoToStep(1);
}

int SI_WizHijun::currentStep() const {
    return m_pages->currentIndex();
}

// A page outside 0 to 4 is ignored, so Back and Next can pass the current page minus or plus one
// without a check. The title counts from one: page 1 reads "Step 2/5".
void SI_WizHijun::GoToStep(int page) {
    if (page < 0 || page > 4)
        return;
    List1->hide();
    setWindowTitle(U("比準表・要因項目データ授受ウィザード") + U("　 Step ") + QString::number(page + 1) + U("/") +
                   U("5"));
    m_pages->setCurrentIndex(page);
    // The source is read on entering the page and only while listed() is false, so moving back and
    // forth does not list it again and the ticks survive.
    if (page == 2 && !m_exchange->listed()) {
        m_exchange->EnterListPage();
        showUnits();
    }
    CmdBack->setEnabled(page != 0);
    CmdNext->setEnabled(page != 4);
}

// The operation is selected first, since the units, the work files and the path drawn afterwards
// all come from the exchange in its new state.
void SI_WizHijun::optionClicked(int index) {
    m_exchange->SelectOperation(index);
    Combo1_1->setVisible(index == kExchangeFromOtherFile);
    lblSource->setVisible(index == kExchangeFromOtherFile);
    showUnits();
    if (index == kExchangeFromOtherFile) {
        ++m_filling;
        Combo1_1->clear();
        // The file number travels in the item data as a 64-bit value, and workFileChosen turns it
        // back into a long.
        for (const ExchangeWorkFile &f : m_exchange->FillWorkFileList())
            Combo1_1->addItem(f.text, QVariant::fromValue<qlonglong>(f.number));
        Combo1_1->setCurrentIndex(0);
        --m_filling;
    }
    // Read once more because showUnits set the label before the work-file list was filled.
    lblFullPath->setText(m_exchange->listedPath());
}

// An index of -1 means that the combo has no current entry, as after clear, so there is no file to
// choose.
void SI_WizHijun::workFileChosen(int index) {
    if (m_filling || index < 0)
        return;
    m_exchange->ChooseWorkFile(static_cast<long>(Combo1_1->itemData(index).toLongLong()));
    if (index > 0)
        showUnits();
}

// Copies in one direction, from the exchange to the grid, so callers change the exchange first and
// then call this. m_filling is a counter and not a flag, which lets fills nest without the inner
// one lifting the guard of the outer one.
void SI_WizHijun::showUnits() {
    ++m_filling;
    const auto &units = m_exchange->units;
    grid1.SetMaxRows(static_cast<int>(units.size()));
    for (int r = 1; r <= static_cast<int>(units.size()); ++r) {
        const ExchangeUnit &u = units[static_cast<size_t>(r - 1)];
        grid1.SetText(1, r, u.marked ? U("1") : U("0"));
        grid1.SetText(2, r, u.youtoKuiki);
        grid1.SetText(3, r, u.name);
        grid1.SetText(4, r, u.joken);
        grid1.SetText(5, r, u.komoku);
        grid1.SetText(6, r, Number(u.youtoKuikiNo));
        // The condition number is filled for kind 0 only; other kinds get an empty cell, which
        // also wipes a value left from an earlier fill.
        grid1.SetText(7, r, m_exchange->kind() == 0 ? Number(u.jokenNo) : QString());
    }
    lblFullPath->setText(m_exchange->listedPath());
    --m_filling;
    showNameMap();
}

void SI_WizHijun::showNameMap() {
    ++m_filling;
    const auto &map = m_exchange->nameMap;
    grid2.SetMaxRows(static_cast<int>(map.size()));
    // With an empty map the block would run from row 1 to row 0, so the combo setup is skipped.
    if (!map.empty()) {
        const GridBlock targets(3, 1, 3, static_cast<int>(map.size()));
        grid2.SetCellType(targets, kCellTypeComboBox);
        grid2.SetTypeComboBoxEditable(targets, true);
        // The grid takes the choices as one string with tabs between them. The cells are editable,
        // so a target name outside this list can be typed.
        grid2.SetTypeComboBoxList(targets, m_exchange->targetChoices.join(u'\t'));
    }
    for (int r = 1; r <= static_cast<int>(map.size()); ++r) {
        const ExchangeNameRow &row = map[static_cast<size_t>(r - 1)];
        grid2.SetText(1, r, row.marked ? U("1") : U("0"));
        grid2.SetText(2, r, row.source);
        grid2.SetText(3, r, row.target);
    }
    --m_filling;
}

// Opens the list when a filter field gets the focus and hides it when the grid does. The event is
// passed on, so the widgets still handle their own focus.
bool SI_WizHijun::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == ImText1[2])
            openDropList(2);
        else if (watched == ImText1[3])
            openDropList(3);
        else if (watched == vaSpread1)
            List1->hide();
    }
    return QDialog::eventFilter(watched, event);
}

// The owner has to be set before fillDropList, which uses it to decide between districts and
// names.
void SI_WizHijun::openDropList(int input) {
    m_dropOwner = input;
    m_listGuard->setOwner(ImText1[input]);
    // List1 is a child of the dialog, so the field's lower left corner is converted to dialog
    // coordinates: for a field 24 pixels high, the point (0, 24) in the field becomes the list's
    // top left corner.
    const QPoint below = ImText1[input]->mapTo(this, QPoint(0, ImText1[input]->height()));
    List1->setGeometry(below.x(), below.y(), ImText1[input]->width(), TwipsToPixels(2400));
    fillDropList();
    List1->show();
    List1->raise();
}

void SI_WizHijun::fillDropList() {
    List1->clear();
    List1->addItems(m_dropOwner == 2 ? m_exchange->KuikiChoices() : m_exchange->NameChoices());
    // Both lists are read from the comparison tables themselves (the district column too), so both are kept there.
    ShowListEmptyHint(List1, EmptyListHintFor(QString::fromUtf16(kComparisonTableScreenCaption)));
}

// The text and the owner are copied first, so the rest does not depend on the list item or on
// m_dropOwner staying as they are.
void SI_WizHijun::dropListChosen(int row) {
    if (row < 0 || m_dropOwner < 0)
        return;
    const QString text = List1->item(row)->text();
    const int owner = m_dropOwner;
    ++m_filling;
    // textChanged still stores the new filter here; m_filling only stops the list from being
    // refilled. Names lose their trailing blanks, districts are taken as they stand.
    ImText1[owner]->setText(owner == 3 ? RTrimBlanks(text) : text);
    --m_filling;
    List1->hide();
    if (owner == 2)
        vaSpread1->setFocus();
}

// Swaps the start and stop buttons and locks navigation, so the page cannot be changed through the
// buttons while the exchange runs.
void SI_WizHijun::setRunning(bool running) {
    CmdOK->setVisible(!running);
    cmdBreak->setVisible(running);
    for (QPushButton *b : {CmdBack, CmdNext, CmdCancel})
        b->setEnabled(!running);
    // Enabling the three buttons together ignores the ends of the wizard, so the limits are
    // applied again: after a run on page 4, Next goes back to disabled.
    if (!running) {
        CmdBack->setEnabled(currentStep() != 0);
        CmdNext->setEnabled(currentStep() != 4);
    }
}

// The folders are set before the check, and nothing is written to the form's running state until
// the check has passed.
void SI_WizHijun::start() {
    m_exchange->SetFolders();
    // A failed check names the page at fault, and the wizard goes there after the message so the
    // user can correct the entry.
    if (const auto failed = m_exchange->CheckPages()) {
        MsgBox(failed->message, vbExclamation);
        GoToStep(failed->page);
        return;
    }
    // Clears the request left by an earlier stopped run, which would otherwise still be set when
    // this one begins.
    m_exchange->cancelRequested = false;
    setRunning(true);
    m_exchange->onStatus = [this](const QString &text) {
        ImText2_1->setText(text);
        ImText2_1->repaint();
    };
    m_exchange->onMeter = [this](int value, int maximum) {
        // QProgressBar shows a busy indicator for the range 0 to 0, so a maximum of 0 is raised to
        // 1.
        CSMeter1->setRange(0, std::max(maximum, 1));
        CSMeter1->setValue(value);
    };
    // The exchange runs on the thread of the form, so pending events must be processed during the
    // run or the stop button would not react.
    m_exchange->onPending = [] { QCoreApplication::processEvents(); };
    const ExchangeEnd end = m_exchange->RunExchange();
    setRunning(false);
    // Any other end shows no message here.
    if (end == ExchangeEnd::Cancelled)
        MsgBox(U("処理を中止しました。"), vbInformation);
    else if (end == ExchangeEnd::Completed)
        MsgBox(U("完了しました。"), vbInformation);
}

// Cancel, Esc and the window's close button all end here. The flag keeps the position from being
// saved and the exchange from being closed a second time.
void SI_WizHijun::done(int result) {
    if (!m_closed) {
        m_closed = true;
        SaveFormPosition(this);
        m_exchange->Close();
    }
    QDialog::done(result);
}

// The lambda builds a new form on each call, so no page, filter or tick carries over from an
// earlier use.
void RegisterSI_WizHijun() {
    RegisterFormFactory(QStringLiteral("SI_WizHijun"), [] { return new SI_WizHijun; });
}

} // namespace doza
