/*
 * Edits the three range grids of one use at a time and runs the income check over the cases the
 * caller passes in. Disp turns its argument list into an IncomeCheckSource, Prepare resets the
 * screen, and exec runs until closeSaving or a cancel ends it. The grids are views on models
 * inside m_settings, so loading, saving and the check work on the data shown. The use is changed
 * through SelectUse, whether by the user, the caller's hint or the running check. Enter walks
 * through the input cells of the grids, and the rent grid offers a code list beside it.
 */
#include "reports/lists/ui/SI_OPT_002_SET.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "controls/FormHelpers.h"
#include "controls/PagePrinter.h"
#include "controls/ScreenCopy.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "controls/WindowPos.h"
#include "grid/GridPrint.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "reports/lists/ui/SI_OPT_002_IMP.h"
#include "settings/ui/frmListBox.h"
#include "storage/MasterLookups.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("SI_OPT_002_SET");

QString TabStyle(bool chosen) {
    return chosen ? QStringLiteral("background-color: rgb(239,181,22); color: rgb(48,2,3);")
                  : QStringLiteral("background-color: rgb(224,224,224); color: black;");
}

// The height a grid needs to show every row without its own scroll bar.
int GridHeight(int rows) {
    // A fixed 26 pixels plus 22 for each row: 10 rows give 246.
    return 26 + rows * 22;
}

} // namespace

SI_OPT_002_SET::SI_OPT_002_SET(QWidget *parent) : QDialog(parent) {
    // The position is restored after build, because build ends with its own resize to 960 x 760,
    // which would override a restored size.
    build();
    RestoreFormPosition(this);
}

SI_OPT_002_SET::~SI_OPT_002_SET() = default;

void SI_OPT_002_SET::buildMenus(QVBoxLayout *root) {
    auto *bar = new QMenuBar(this);
    // The owner is a template parameter so that one helper serves both menus and the toolbar. The
    // id becomes the object name and also the text ToolClick compares, so a changed id has to be
    // changed there too.
    auto add = [this](auto *owner, const char *id, const char *caption) {
        QAction *action = owner->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromUtf8(id));
        const QString tool = QString::fromUtf8(id);
        connect(action, &QAction::triggered, this, [this, tool] { RunGuarded([&] { ToolClick(tool); }); });
    };
    QMenu *edit = bar->addMenu(QStringLiteral("編集(&E)"));
    add(edit, "ID_初期値へ戻す", "初期値へ戻す");
    add(edit, "ID_初期値へ登録", "初期値へ登録");
    QMenu *tools = bar->addMenu(QStringLiteral("ツール(&T)"));
    add(tools, "ID_ファイル複写", "ファイル複写");
    add(tools, "ID_ファイル復元", "ファイル復元");
    root->setMenuBar(bar);
    auto *toolbar = new QToolBar(this);
    add(toolbar, "ID_登録して戻る", "登録して戻る");
    root->addWidget(toolbar);
}

void SI_OPT_002_SET::build() {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("設定"));
    auto *root = new QVBoxLayout(this);
    buildMenus(root);
    auto *heading = new QLabel(QStringLiteral("収益還元法適用数値検討"), this);
    heading->setObjectName(QStringLiteral("lblTitle"));
    root->addWidget(heading);

    auto *tabs = new QHBoxLayout;
    const char *tabCaptions[] = {"　設定値", "　 チェック"};
    for (int i = 0; i < 2; ++i) {
        cmdTab[i] = new QPushButton(QString::fromUtf8(tabCaptions[i]), this);
        cmdTab[i]->setObjectName(QStringLiteral("cmdTab_%1").arg(i));
        // Inside a QDialog push buttons are auto-default, and Enter would press one of them. It is
        // switched off on the buttons here because Enter is used to step through the grids.
        cmdTab[i]->setAutoDefault(false);
        tabs->addWidget(cmdTab[i]);
        connect(cmdTab[i], &QPushButton::clicked, this, [this, i] { ShowPage(i); });
    }
    tabs->addStretch();
    root->addLayout(tabs);

    pages = new QStackedWidget(this);
    root->addWidget(pages, 1);

    // Page 0: the use and the three grids in one scrolling area.
    auto *settingsPage = new QWidget(pages);
    auto *settingsLayout = new QVBoxLayout(settingsPage);
    auto *useRow = new QHBoxLayout;
    useRow->addWidget(new QLabel(QStringLiteral("用途区分を選択してください："), settingsPage));
    cboUse = new QComboBox(settingsPage);
    cboUse->setObjectName(QStringLiteral("cboUse"));
    useRow->addWidget(cboUse);
    useRow->addWidget(new QLabel(QStringLiteral("設定値を確認し、[チェック]を開始してください。"), settingsPage), 1);
    cmdPrintCopy = new QPushButton(QStringLiteral("印刷"), settingsPage);
    cmdPrintCopy->setObjectName(QStringLiteral("cmdPrintCopy"));
    cmdPrintCopy->setAutoDefault(false);
    useRow->addWidget(cmdPrintCopy);
    settingsLayout->addLayout(useRow);
    scrSettings = new QScrollArea(settingsPage);
    scrSettings->setObjectName(QStringLiteral("scrSettings"));
    scrSettings->setWidgetResizable(true);
    auto *grids = new QWidget(scrSettings);
    auto *gridsLayout = new QVBoxLayout(grids);
    // The model stays with m_settings and the view only refers to it. The fixed height leaves
    // scrolling to scrSettings, which moves the three grids together, and the event filter brings
    // the Enter key of each grid to eventFilter.
    auto makeView = [&](GridModel &model, const char *name, int rows) {
        auto *spread = new SpreadWidget(grids, &model);
        spread->setObjectName(QString::fromUtf8(name));
        spread->setFixedHeight(GridHeight(rows));
        spread->installEventFilter(this);
        gridsLayout->addWidget(spread);
        return spread;
    };
    for (GridModel *g : {&m_settings.rent, &m_settings.life, &m_settings.cost})
        g->SetColWidth(-1, 8);
    m_settings.rent.SetColWidth(0, 34);
    m_settings.life.SetColWidth(-1, 5);
    m_settings.life.SetColWidth(0, 20);
    m_settings.cost.SetColWidth(0, 20);
    spdRent = makeView(m_settings.rent, "vaSpread1", m_settings.rent.MaxRows());
    spdLife = makeView(m_settings.life, "vaSpread2", m_settings.life.MaxRows());
    spdCost = makeView(m_settings.cost, "vaSpread3", m_settings.cost.MaxRows());
    scrSettings->setWidget(grids);
    settingsLayout->addWidget(scrSettings, 1);
    pages->addWidget(settingsPage);

    // Page 1: the check list.
    auto *checkPage = new QWidget(pages);
    auto *checkLayout = new QVBoxLayout(checkPage);
    auto *checkButtons = new QHBoxLayout;
    cmdCheckPage = new QPushButton(QStringLiteral("チェック開始"), checkPage);
    cmdCheckPage->setObjectName(QStringLiteral("cmdCheckPage"));
    cmdPrintCheck = new QPushButton(QStringLiteral("印刷"), checkPage);
    cmdPrintCheck->setObjectName(QStringLiteral("cmdPrintCheck"));
    for (QPushButton *b : {cmdCheckPage, cmdPrintCheck}) {
        b->setAutoDefault(false);
        checkButtons->addWidget(b);
    }
    checkButtons->addStretch();
    checkLayout->addLayout(checkButtons);
    // Row 0 holds the caption and findings start at row 1, so MaxRows is also the number of
    // findings. Check_Msg_IN, PrintCheckList and the clearing in StartCheck rely on this.
    checkList.SetMaxCols(1);
    checkList.SetMaxRows(0);
    checkList.SetText(1, 0,
                      QStringLiteral("チェックリスト 　　　※ここに表示される内容は、必ずしもエラーではありません。"));
    checkList.SetCellType(GridBlock(1, -1, 1, -1), kCellTypeStaticText);
    checkList.SetLock(GridBlock(1, -1, 1, -1), true);
    checkList.SetColWidth(1, 90);
    spdCheck = new SpreadWidget(checkPage, &checkList);
    spdCheck->setObjectName(QStringLiteral("vaSpread4"));
    checkLayout->addWidget(spdCheck, 1);
    lblProgress = new QLabel(checkPage);
    lblProgress->setObjectName(QStringLiteral("lblProgress"));
    checkLayout->addWidget(lblProgress);
    Meter = new QProgressBar(checkPage);
    Meter->setObjectName(QStringLiteral("Meter"));
    // A range of 0 to 0 would make Qt show the moving busy bar; 0 to 1 with value 0 shows an empty
    // one.
    Meter->setRange(0, 1);
    Meter->setValue(0);
    checkLayout->addWidget(Meter);
    pages->addWidget(checkPage);

    auto *footer = new QHBoxLayout;
    footer->addStretch();
    cmdCheck = new QPushButton(QStringLiteral("チェック開始"), this);
    cmdCheck->setObjectName(QStringLiteral("cmdCheck"));
    cmdClose = new QPushButton(QStringLiteral("閉じる"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    for (QPushButton *b : {cmdCheck, cmdClose}) {
        b->setAutoDefault(false);
        footer->addWidget(b);
    }
    root->addLayout(footer);

    pickList = new frmListBox(this);
    pickList->hide();

    // The activated signal comes from a choice by the user, not from setCurrentIndex, so showUse
    // can correct the box without starting another change of use.
    connect(cboUse, &QComboBox::activated, this,
            [this](int index) { RunGuarded([&] { SelectUse(cboUse->itemText(index)); }); });
    connect(cmdPrintCopy, &QPushButton::clicked, this, [this] { RunGuarded([&] { PrintDialogCopy(); }); });
    connect(cmdCheckPage, &QPushButton::clicked, this, [this] { RunGuarded([&] { StartCheck(false); }); });
    connect(cmdCheck, &QPushButton::clicked, this, [this] { RunGuarded([&] { StartCheck(true); }); });
    connect(cmdPrintCheck, &QPushButton::clicked, this, [this] { RunGuarded([&] { PrintCheckList(); }); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { RunGuarded([&] { closeSaving(); }); });
    // The handler takes the cell being entered, not the one being left, so the pick list fits the
    // cell the user is about to edit. The life and cost grids have no such list and are not
    // connected.
    connect(&m_settings.rent, &GridModel::LeaveCell, this,
            [this](int, int, int newCol, int newRow, bool *) { ShowCodePickList(newCol, newRow); });
    connect(pickList, &frmListBox::ListEnter, this, &SI_OPT_002_SET::ApplyCodePick);

    resize(960, 760);
    ShowPage(0);
}

// QVariantList::value gives an invalid QVariant for a missing index, so short lists are allowed
// and a missing hint becomes an empty string. A third argument that holds an IncomeCheckSource is
// taken whole. Otherwise four or more arguments describe a case card, and with fewer the
// default-constructed source is used.
int SI_OPT_002_SET::Disp(const QVariantList &arguments) {
    IncomeCheckSource source;
    const QVariant third = arguments.value(2);
    if (third.metaType() == QMetaType::fromType<IncomeCheckSource>()) {
        source = third.value<IncomeCheckSource>();
    } else if (arguments.size() >= 4) {
        source.kind = IncomeCheckSource::CaseCard;
        source.kanri1 = third.toString();
        source.kanri2 = arguments.value(3).toDouble();
    }
    Prepare(source, arguments.value(1).toString());
    // Opened by name the dialog frees itself when it ends, inside exec: the result is taken while it lives.
    int result = m_result;
    // Capturing the local by reference works because exec blocks in this same frame until the
    // dialog has finished.
    connect(this, &QDialog::finished, this, [this, &result] { result = m_result; });
    exec();
    return result;
}

void SI_OPT_002_SET::Prepare(const IncomeCheckSource &source, const QString &useHint) {
    m_source = source;
    // 2 is the answer for any way out except closeSaving, and it is set again here so that an
    // earlier save-and-close does not carry over.
    m_result = 2;
    {
        // Refilling the list and setting index -1 must not look like a choice; the box starts with
        // no use selected.
        const QSignalBlocker block(cboUse);
        cboUse->clear();
        cboUse->addItems({kResidentialUse, kCommercialUse});
        cboUse->setCurrentIndex(-1);
    }
    // An empty currentUse means that no use is chosen yet; openFilesScreen then skips both its
    // save and its reload.
    m_settings.currentUse.clear();
    scrSettings->verticalScrollBar()->setValue(0);
    // Coming from the menu there are no cases to check. Hiding the second tab also puts the check
    // page's own start button out of reach, and StepToNextInput makes the same test before it
    // switches pages.
    const bool offersCheck = source.kind != IncomeCheckSource::Menu;
    cmdTab[1]->setVisible(offersCheck);
    cmdCheck->setVisible(offersCheck);
    // The hint must match one of the two words exactly. With any other hint no use is selected and
    // the user has to pick one.
    if (useHint == QStringLiteral("住宅"))
        SelectUse(kResidentialUse);
    else if (useHint == QStringLiteral("商業"))
        SelectUse(kCommercialUse);
    ShowPage(0);
}

// findText returns -1 for a text that is not in the list, which leaves the box blank, for example
// while currentUse is empty.
void SI_OPT_002_SET::showUse(const QString &use) {
    const QSignalBlocker block(cboUse);
    cboUse->setCurrentIndex(cboUse->findText(use));
}

// The box is set from currentUse and not from the requested use. If the change is refused, it
// therefore goes back to the use that m_settings still holds, and the caller gets false.
bool SI_OPT_002_SET::SelectUse(const QString &use) {
    const bool ok = m_settings.SelectCheckUse(use);
    showUse(m_settings.currentUse);
    return ok && m_settings.currentUse == use;
}

void SI_OPT_002_SET::ShowPage(int page) {
    pages->setCurrentIndex(page);
    for (int i = 0; i < 2; ++i)
        cmdTab[i]->setStyleSheet(TabStyle(i == page));
}

// A failed save keeps the dialog open with the entries still in the grids. m_result has to be set
// before accept, since the finished handler in Disp copies it during that call.
void SI_OPT_002_SET::closeSaving() {
    if (!m_settings.SaveCheckRanges())
        return;
    m_result = 1;
    accept();
}

// accept and reject both end in done, so the pick list is hidden and the window position kept
// whether the user saves, presses Esc or closes the window.
void SI_OPT_002_SET::done(int result) {
    pickList->Hide();
    SaveFormPosition(this);
    QDialog::done(result);
}

// Both file screens work on stored files, not on the grids. The current ranges are therefore saved
// first, so that a copy includes the latest entries, and loaded again afterwards, so that restored
// files show up in the grids. If the save fails the screen is not opened. Any name other than
// SI_OPT_002_EXP opens the restore screen.
void SI_OPT_002_SET::openFilesScreen(const QString &name) {
    if (!m_settings.currentUse.isEmpty() && !m_settings.SaveCheckRanges()) {
        MsgBox(QStringLiteral("保存できません！"), vbExclamation);
        return;
    }
    if (name == QStringLiteral("SI_OPT_002_EXP")) {
        SI_OPT_002_EXP screen(this);
        screen.Disp(IncomeCheckWorkFolder());
    } else {
        SI_OPT_002_IMP screen(this);
        screen.Disp();
    }
    if (!m_settings.currentUse.isEmpty())
        m_settings.LoadCheckRanges();
}

void SI_OPT_002_SET::ToolClick(const QString &id) {
    if (id == u"ID_登録して戻る") {
        closeSaving();
    } else if (id == u"ID_初期値へ戻す") {
        // vbDefaultButton2 makes Cancel the default, so pressing Enter at once does not replace
        // the entries in the grids.
        if (MsgBox(QStringLiteral("初期値へ戻します。よろしいですか？"), vbOKCancel | vbQuestion | vbDefaultButton2) ==
            vbOK)
            m_settings.LoadCheckRanges(IncomeCheckTemplateFolder());
    } else if (id == u"ID_初期値へ登録") {
        // Cancel is the default here as well, because OK writes the current ranges to the template
        // folder from which the initial values are read back.
        if (MsgBox(QStringLiteral("初期値へ登録します。よろしいですか？"),
                   vbOKCancel | vbQuestion | vbDefaultButton2) == vbOK)
            m_settings.SaveCheckRanges(IncomeCheckTemplateFolder());
    } else if (id == u"ID_ファイル複写") {
        openFilesScreen(QStringLiteral("SI_OPT_002_EXP"));
    } else if (id == u"ID_ファイル復元") {
        openFilesScreen(QStringLiteral("SI_OPT_002_IMP"));
    }
}

// Adds a row at the end and writes into it: with 3 findings present, MaxRows becomes 4 and the
// text goes to row 4. The row must exist before its text is set.
void SI_OPT_002_SET::Check_Msg_IN(const QString &text) {
    const int row = checkList.MaxRows() + 1;
    checkList.SetMaxRows(row);
    checkList.SetText(1, row, text);
}

void SI_OPT_002_SET::StartCheck(bool fromFooter) {
    if (MsgBox(QStringLiteral("収益チェックを行います。\nよろしいですか？"), vbOKCancel | vbQuestion) != vbOK)
        return;
    if (fromFooter)
        ShowPage(1);
    // The check itself knows no widgets; it reports through these callbacks, which all act on this
    // dialog.
    IncomeCheckHost host;
    host.clearFindings = [this] { checkList.SetMaxRows(0); };
    host.finding = [this](const QString &text) { Check_Msg_IN(text); };
    host.progressText = [this](const QString &text) { lblProgress->setText(text); };
    host.meter = [this](int value, int maximum) {
        Meter->setRange(0, maximum);
        Meter->setValue(value);
    };
    // The check can switch the use by itself. It goes through SelectUse, so the use box follows,
    // and it learns from the result whether the switch worked.
    host.selectUse = [this](const QString &use) { return SelectUse(use); };
    host.processEvents = [this] {
        update();
        QCoreApplication::processEvents();
    };
    // The run lets events through; the commands stay off until it ends.
    cmdCheck->setEnabled(false);
    cmdCheckPage->setEnabled(false);
    // The destructor turns the two start buttons on again however the run ends, also when an
    // exception leaves this function.
    struct Enable {
        SI_OPT_002_SET *self;
        ~Enable() {
            self->cmdCheck->setEnabled(true);
            self->cmdCheckPage->setEnabled(true);
        }
    } enable{this};
    RunIncomeCheck(m_settings, m_source, host);
}

void SI_OPT_002_SET::PrintCheckList() {
    // The empty list is tested first, so the user is not asked to confirm a print that has no
    // content.
    if (checkList.MaxRows() == 0) {
        MsgBox(QStringLiteral("印刷する内容はありません！"), vbInformation);
        return;
    }
    if (MsgBox(QStringLiteral("チェックリストを印刷しても良いですか？"), vbYesNo | vbQuestion) != vbYes)
        return;
    QString error;
    std::unique_ptr<Printer> printer = OpenReportPrinter(QString(), &error);
    // Without a printer the text put into error is shown and nothing is printed.
    if (!printer) {
        MsgBox(error, vbExclamation);
        return;
    }
    printer->setDocName(QStringLiteral("チェックリスト"));
    GridPrintOptions options;
    options.jobName = QStringLiteral("チェックリスト");
    options.header = QStringLiteral("/r") + CurrentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
    options.rowHeaders = false;
    PrintGrid(checkList, printer->device(), options);
}

void SI_OPT_002_SET::PrintDialogCopy() {
    if (MsgBox(QStringLiteral("この画面を印刷します。\nよろしいですか？"), vbOKCancel | vbQuestion) != vbOK)
        return;
    PrintScreenCopy(this, true, true);
}

SpreadWidget *SI_OPT_002_SET::view(RangeGrid grid) const {
    return grid == RangeGrid::Rent ? spdRent : grid == RangeGrid::Life ? spdLife : spdCost;
}

// Enter runs through the grids in the order rent, life, cost. After the last input cell of one
// grid it continues at cell (1, 1) of the next, and after the cost grid it opens the check page,
// unless the dialog came from the menu.
void SI_OPT_002_SET::StepToNextInput(RangeGrid which) {
    GridModel &g = m_settings.grid(which);
    const int col = g.ActiveCol(), row = g.ActiveRow();
    if (IsLastInputCell(which, col, row)) {
        pickList->Hide();
        if (which == RangeGrid::Cost) {
            if (m_source.kind != IncomeCheckSource::Menu)
                ShowPage(1);
            return;
        }
        const RangeGrid next = which == RangeGrid::Rent ? RangeGrid::Life : RangeGrid::Cost;
        SpreadWidget *nextView = view(next);
        nextView->setFocus();
        scrSettings->ensureWidgetVisible(nextView);
        // y() is the grid's offset inside the scrolled widget, so this brings its top edge to the
        // top of the visible area; ensureWidgetVisible alone may leave it lower down.
        scrSettings->verticalScrollBar()->setValue(nextView->y());
        m_settings.grid(next).SetActiveCell(1, 1);
        return;
    }
    // The search starts one column to the right of the active cell, and c goes back to 1 for each
    // further row. In a grid of 5 columns, starting from column 5 of row 2, c begins at 6, the
    // inner loop is skipped and the search goes on at column 1 of row 3. Locked cells are passed
    // over; if no unlocked cell follows, the active cell stays.
    for (int r = row, c = col + 1; r <= g.MaxRows(); ++r, c = 1) {
        for (; c <= g.MaxCols(); ++c) {
            if (!g.Lock(c, r)) {
                g.SetActiveCell(c, r);
                // In the rent grid the list is left alone, because ShowCodePickList hides or
                // refills it when the cell changes.
                if (which != RangeGrid::Rent)
                    pickList->Hide();
                return;
            }
        }
    }
}

// Only columns 4 and 5 in rows 2 to 5 of the rent grid take codes. The list is hidden and
// m_pickColumn set to 0 before any test, so a return on the way leaves no list that ApplyCodePick
// would accept.
void SI_OPT_002_SET::ShowCodePickList(int col, int row) {
    pickList->Hide();
    m_pickColumn = 0;
    if (row < 2 || row > 5 || (col != 4 && col != 5))
        return;
    QString master = AddPathSep(folders().gszCaseMasterPath);
    int width = 8;
    if (col == 4) {
        master += QStringLiteral("MST_002.MDB");
    } else {
        // The choices for column 5 depend on the code in column 4 of the same row, which selects
        // the file: 7 gives MST_003_07.MDB and 13 gives MST_003_13.MDB. Without a code there is no
        // file to choose, so no list appears.
        const double pref = Val(m_settings.rent.GetText(4, row));
        if (pref == 0)
            return;
        master += QStringLiteral("MST_003_") + QString::number(int(pref)).rightJustified(2, QLatin1Char('0')) +
                  QStringLiteral(".MDB");
        width = 20;
    }
    m_pickColumn = col;
    RunGuarded([&] { Mst_FillPickListInto(*pickList, kFormName, master, 2, qint16(width)); });
    pickList->SetListColors(qRgb(0, 128, 128), qRgb(255, 255, 255));
    // The list stands at the right edge of the rent grid, level with its top and equally high. The
    // corner is mapped to dialog coordinates first, as the grid lies inside a scroll area, and
    // pixels are converted because the list is placed in twips.
    const QPoint corner = spdRent->mapTo(this, QPoint(spdRent->width(), 0));
    pickList->ScreenTop(this, PixelsToTwips(corner.y()));
    pickList->ScreenLeft(this, PixelsToTwips(corner.x()));
    pickList->ScreenWidth(this, 2130 - 200);
    pickList->ScreenHeight(this, PixelsToTwips(spdRent->height()));
    pickList->Show();
}

// The code is read from the last five characters of the chosen line and written as a number, so
// "00013" is stored as "13". It goes into the active row of the column the list was opened for;
// column 0 means that no list is open and the pick is ignored.
void SI_OPT_002_SET::ApplyCodePick(const QString &line) {
    if (m_pickColumn == 0)
        return;
    const double code = Val(line.right(5));
    m_settings.rent.SetText(m_pickColumn, m_settings.rent.ActiveRow(), QString::number(code));
    pickList->Hide();
    spdRent->setFocus();
}

bool SI_OPT_002_SET::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            for (RangeGrid g : {RangeGrid::Rent, RangeGrid::Life, RangeGrid::Cost}) {
                if (watched == view(g)) {
                    RunGuarded([&] { StepToNextInput(g); });
                    // Returning true consumes the key, so neither the grid nor the dialog acts on
                    // the same Enter; other keys take the normal way.
                    return true;
                }
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void RegisterSI_OPT_002_SET() {
    RegisterFormFactory(kFormName, [] { return new SI_OPT_002_SET; });
}

} // namespace doza
