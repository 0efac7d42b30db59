/*
 * Leads the user through a bulk transfer of several kinds, or the transfer of one kind, with m_run
 * holding the option, paths, ticks, grid contents and results. Prepare opens m_run, adapts the
 * form to the mode and shows the first page; next lets the user go on only when m_run accepts the
 * page, and start performs the run on the last one. Widgets write their values into m_run and are
 * refilled from it by showOption, showInputs and showList. m_filling marks such refills, so that
 * option, file and path handlers do not start the choice again. Both ways of closing meet in
 * finish, which releases m_run once.
 */
#include "appraisal/tables/ui/SI_WizHijunAll.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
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

#include "storage/ComparisonTableDbs.h"
#include "controls/InputLimit.h"
#include "common/Paths.h"
#include "controls/FileDialogs.h"
#include "controls/FloatingListGuard.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "controls/WindowPos.h"
#include "grid/GridTypes.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/ListKeepers.h"
#include "settings/ui/ListEmptyHint.h"

namespace doza {

namespace {

// The fourth text is replaced by showOption for the two job options and taken from here again for
// the others.
constexpr const char *kPageLabels[kBulkPages] = {"STEP 1 処理を選択します。", "STEP 2 対象データの種類を選択します。",
                                                 "STEP 3 対象の比準表名を選択します。", "STEP 4 比準表名を変更します。",
                                                 "STEP 5 準備完了！"};
constexpr const char *kWizardCaption = "比準表・要因項目データ授受ウィザード";
constexpr const char *kBulkTitle = "比準表・要因項目一括データ授受";
// The option buttons in their order on the page; 5 and 6 belong to an older product and stay hidden.
constexpr int kShownOptions[] = {kBulkFromKihon, kBulkToKihon, kBulkOtherFile,
                                 kBulkKouji,     kBulkCousa,   kBulkPrevEdition};
// Headings of columns 1 to 7 in order; the first is blank because column 1 holds the tick.
constexpr const char *kListHeaders[] = {"", "用途区域", "比準表名", "条　件", "項　目　名", "用途区域番号", "条件番号"};

} // namespace

SI_WizHijunAll::SI_WizHijunAll(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SI_WizHijunAll"));
    setModal(true);
    resize(TwipsToPixels(10000), TwipsToPixels(10000));
    auto *root = new QVBoxLayout(this);
    lblTitle = new QLabel(U(kBulkTitle), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    root->addWidget(lblTitle);
    pages = new QStackedWidget(this);
    root->addWidget(pages, 1);
    for (int i = 0; i < kBulkPages; ++i) {
        PanWiz[i] = new QWidget(pages);
        PanWiz[i]->setObjectName(QStringLiteral("PanWiz_%1").arg(i));
        auto *layout = new QVBoxLayout(PanWiz[i]);
        Lbl[i] = new QLabel(U(kPageLabels[i]), PanWiz[i]);
        layout->addWidget(Lbl[i]);
        pages->addWidget(PanWiz[i]);
    }
    // The order matters: buildPage3 attaches handlers to the two fields that buildPage2 creates,
    // and buildControls adds its panel below the pages already in the root layout.
    buildPage0();
    buildPage1();
    buildPage2();
    buildPage3();
    buildPage4();
    buildControls();

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setStyleSheet(QStringLiteral("QListWidget { background-color: #008080; color: white; }"));
    List1->hide();
    connect(List1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { chooseDropEntry(List1->row(item)); });
    // Esc closes the list, not the wizard; the list gives way to whatever the user turns to.
    m_listGuard = new FloatingListGuard(List1, [this] { hideList(); });

    m_run.onStatus = [this](const QString &text) {
        ImText2_1->setText(text);
        // Painted at once, because the run occupies the thread and an ordinary update would wait
        // for the next round of events.
        ImText2_1->repaint();
    };
    // The maximum is set before the value, and both are bounded because QProgressBar ignores a
    // value outside its range. A call with 12 of 10 shows 10, and a maximum of 0 becomes 1 so that
    // no busy indicator appears.
    m_run.onProgress = [this](int value, int maximum) {
        CSMeter1->setMaximum(std::max(maximum, 1));
        CSMeter1->setValue(std::min(value, CSMeter1->maximum()));
        CSMeter1->show();
    };
    // Lets a click on cmdBreak get through while RunImport is working.
    m_run.onProcessEvents = [] { QApplication::processEvents(); };
    DisableSpinButtons(this);
    RestoreFormPosition(this);
}

void SI_WizHijunAll::buildPage0() {
    auto *layout = static_cast<QVBoxLayout *>(PanWiz[0]->layout());
    for (int opt : kShownOptions) {
        // Buttons are stored under their option number and not under their place on the page, so
        // SSOption1 has to be indexed with the option constants.
        SSOption1[opt] = new QRadioButton(BulkImport::OptionCaption(opt), PanWiz[0]);
        SSOption1[opt]->setObjectName(QStringLiteral("SSOption1_%1").arg(opt));
        layout->addWidget(SSOption1[opt]);
        // Unlike clicked, toggled also fires on setChecked and once more for the button that goes
        // off. The test of on keeps one call per choice, and m_filling keeps showOption from
        // choosing the option again.
        connect(SSOption1[opt], &QRadioButton::toggled, this, [this, opt](bool on) {
            if (on && !m_filling)
                optionChosen(opt);
        });
    }
    auto *fileRow = new QHBoxLayout;
    Combo1Label = new QLabel(U("読み込み元："), PanWiz[0]);
    Combo1_1 = new QComboBox(PanWiz[0]);
    Combo1_1->setObjectName(QStringLiteral("Combo1_1"));
    fileRow->addWidget(Combo1Label);
    fileRow->addWidget(Combo1_1, 1);
    layout->addLayout(fileRow);
    connect(Combo1_1, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_filling || index < 0)
            return;
        // The position is enough here, since showOption fills the combo from m_run.files in the
        // same order.
        m_run.ChooseFile(index);
        showInputs();
        showList();
    });

    // The two widgets come in as references to pointers, so one call both creates them and stores
    // them in the form's members. The frame is returned so that showOption can show or hide the
    // whole group.
    auto folderFrame = [&](const char *title, QLineEdit *&input, QPushButton *&refer, const char *inputName,
                           const char *referName) {
        auto *frame = new QGroupBox(U(title), PanWiz[0]);
        auto *row = new QHBoxLayout(frame);
        input = new QLineEdit(frame);
        input->setObjectName(U(inputName));
        refer = new QPushButton(U("参照(&R)"), frame);
        refer->setObjectName(U(referName));
        row->addWidget(input, 1);
        row->addWidget(refer);
        layout->addWidget(frame);
        return frame;
    };
    FrameRoDezava = folderFrame("鑑定評価ｼｽﾃﾑのﾊﾟｽ指定 (\\Vestrel\\RoDezavaのフォルダを指定してください。)",
                                ImRoDezavaTxtPath, CsCmdRefer_RoDezava, "ImRoDezavaTxtPath", "CsCmdRefer_RoDezava");
    FrameVovov = folderFrame("旧固定資産のﾊﾟｽ指定(\\Vestrel\\QvVovov_2024のフォルダを指定してください。)",
                             ImVovovTxtPath, CsCmdRefer_Vovov, "ImVovovTxtPath", "CsCmdRefer_Vovov");
    // Kept hidden; it only carries the path between Prepare and m_run.pelmarPath.
    ImPelmarTxtPath = new QLineEdit(PanWiz[0]);
    ImPelmarTxtPath->setObjectName(QStringLiteral("ImPelmarTxtPath"));
    ImPelmarTxtPath->hide();
    // The path is stored on every change, but the option is chosen again only for a change by the
    // user. That reloads what depends on the folder, while Prepare can set several paths without a
    // reload for each.
    connect(ImRoDezavaTxtPath, &QLineEdit::textChanged, this, [this](const QString &t) {
        m_run.roDezavaPath = t;
        if (!m_filling)
            optionChosen(m_run.option);
    });
    connect(ImVovovTxtPath, &QLineEdit::textChanged, this, [this](const QString &t) {
        m_run.vovovPath = t;
        if (!m_filling)
            optionChosen(m_run.option);
    });
    connect(ImPelmarTxtPath, &QLineEdit::textChanged, this, [this](const QString &t) { m_run.pelmarPath = t; });
    connect(CsCmdRefer_Vovov, &QPushButton::clicked, this, [this] { referVovov(); });
    connect(CsCmdRefer_RoDezava, &QPushButton::clicked, this, [this] { referRoDezava(); });
    layout->addStretch(1);
}

void SI_WizHijunAll::buildPage1() {
    auto *layout = static_cast<QVBoxLayout *>(PanWiz[1]->layout());
    auto *grid = new QGridLayout;
    Command2[5] = new QPushButton(U("比準表"), PanWiz[1]);
    Command2[6] = new QPushButton(U("要因項目"), PanWiz[1]);
    grid->addWidget(Command2[5], 0, 0);
    grid->addWidget(Command2[6], 1, 0);
    for (int i = 0; i < kBulkKinds; ++i) {
        Check1[i] = new QCheckBox(BulkImport::KindCaption(i), PanWiz[1]);
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        // Kind 0 stands in row 0 next to the comparison-table button; the others start in row 1
        // next to the factor-item button, so kind 4 lands in row 4.
        grid->addWidget(Check1[i], i == 0 ? 0 : 1 + (i - 1), 1);
        connect(Check1[i], &QCheckBox::toggled, this, [this, i](bool on) { m_run.kinds[i] = on; });
    }
    // Kind 3 is still created and connected, only not shown, so the loops over Check1 need no
    // exception for it.
    Check1[3]->hide();
    layout->addLayout(grid);
    layout->addStretch(1);
}

void SI_WizHijunAll::buildPage2() {
    auto *layout = static_cast<QVBoxLayout *>(PanWiz[2]->layout());
    lblFullPath = new QLabel(PanWiz[2]);
    lblFullPath->setObjectName(QStringLiteral("lblFullPath"));
    layout->addWidget(lblFullPath);
    auto *inputs = new QGridLayout;
    for (int i : {2, 3}) {
        ImText1[i] = new QLineEdit(PanWiz[2]);
        ImText1[i]->setObjectName(QStringLiteral("ImText1_%1").arg(i));
        inputs->addWidget(new QLabel(i == 2 ? U("用途区分") : U("比準表名"), PanWiz[2]), i - 2, 0);
        inputs->addWidget(ImText1[i], i - 2, 1);
    }
    layout->addLayout(inputs);
    ListArea = new QWidget(PanWiz[2]);
    auto *area = new QVBoxLayout(ListArea);
    area->setContentsMargins(0, 0, 0, 0);
    // The widget shows m_run.list itself and not a copy, so ticks made by the user are in m_run
    // without a handler for them.
    vaSpread1 = new SpreadWidget(ListArea, &m_run.list);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1_1"));
    area->addWidget(vaSpread1, 1);
    auto *buttons = new QHBoxLayout;
    const char *captions[] = {"全ON", "全OFF", "抽出　", "全表示"};
    for (int i = 0; i < 4; ++i) {
        CSCmdBtn1[i] = new QPushButton(U(captions[i]), ListArea);
        CSCmdBtn1[i]->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(i));
    }
    // Puts the extract button last on the screen; the index of a button is therefore not its
    // position.
    for (int i : {0, 1, 3, 2})
        buttons->addWidget(CSCmdBtn1[i]);
    area->addLayout(buttons);
    layout->addWidget(ListArea, 1);
    for (int c = 1; c <= 7; ++c)
        m_run.list.SetText(c, 0, U(kListHeaders[c - 1]));
    vaSpread1->installEventFilter(this);
    connect(CSCmdBtn1[0], &QPushButton::clicked, this, [this] {
        hideList();
        // No redraw follows because TickAll works on the model the grid is showing.
        m_run.TickAll(true);
    });
    connect(CSCmdBtn1[1], &QPushButton::clicked, this, [this] {
        hideList();
        m_run.TickAll(false);
    });
    connect(CSCmdBtn1[2], &QPushButton::clicked, this, [this] {
        hideList();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Mode 0 lists comparison tables, any other mode the item sets of that kind. The button is
        // visible only in the single-kind form, where the mode is a kind number.
        if (m_run.mode == 0)
            m_run.ListSourceTables(m_run.BuildFilter(0));
        else
            m_run.ListSourceItemSets(m_run.mode, m_run.BuildFilter(m_run.mode));
        QApplication::restoreOverrideCursor();
        showList();
    });
    connect(CSCmdBtn1[3], &QPushButton::clicked, this, [this] {
        hideList();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Lists without a filter built here, in contrast to the extract button, and showList then
        // gives the new rows their tick boxes.
        m_run.ListAll();
        QApplication::restoreOverrideCursor();
        showList();
    });
}

void SI_WizHijunAll::buildPage3() {
    auto *layout = static_cast<QVBoxLayout *>(PanWiz[3]->layout());
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(U("変更する\n比準表名"), PanWiz[3]));
    ImText1[0] = new QLineEdit(PanWiz[3]);
    ImText1[0]->setObjectName(QStringLiteral("ImText1_0"));
    // The new name is the key of the tables and sets the run writes.
    LimitTextInput(ImText1[0], {ComparisonTableTextSize(U("比準表名")), 0});
    row->addWidget(ImText1[0], 1);
    layout->addLayout(row);
    layout->addWidget(new QLabel(U("※空白の場合は取り込み元の比凖表名を使用します。"), PanWiz[3]));
    picList2 = new QWidget(PanWiz[3]);
    picList2->setObjectName(QStringLiteral("picList2"));
    auto *gridRow = new QHBoxLayout(picList2);
    gridRow->setContentsMargins(0, 0, 0, 0);
    // Shows m_run.districtGrid directly, so a district entered in column 2 needs no copying before
    // the run.
    Spd = new SpreadWidget(picList2, &m_run.districtGrid);
    Spd->setObjectName(QStringLiteral("Spd"));
    Spd->installEventFilter(this);
    gridRow->addWidget(Spd, 1);
    gridRow->addWidget(new QLabel(U("※固定の用途区分に、指定されたデータのみ取り込みます。"), picList2));
    layout->addWidget(picList2, 1);
    m_run.districtGrid.SetText(1, 0, U("鑑定の用途区分"));
    m_run.districtGrid.SetText(2, 0, U("変更する固定の用途区分"));
    m_run.districtGrid.SetRowHeight(0, 30);
    m_run.districtGrid.SetColWidth(1, 15);
    m_run.districtGrid.SetColWidth(2, 15);
    // Covers all three text fields of the wizard, including the two of the page before. The
    // handler does not look at m_filling, so m_run follows the field on a refill as well as on
    // typing.
    for (int i : {0, 2, 3}) {
        ImText1[i]->installEventFilter(this);
        connect(ImText1[i], &QLineEdit::textChanged, this, [this, i](const QString &t) {
            (i == 0 ? m_run.newName : i == 2 ? m_run.useDistrict : m_run.tableName) = t;
        });
    }
    connect(ImText1[2], &QLineEdit::returnPressed, this, [this] { ImText1[3]->setFocus(); });
}

void SI_WizHijunAll::buildPage4() {
    auto *layout = static_cast<QVBoxLayout *>(PanWiz[4]->layout());
    layout->addWidget(new QLabel(U("情報の収集が完了しました。『開始』ﾎﾞﾀﾝを押すと処理を開始します。"), PanWiz[4]));
    auto *row = new QHBoxLayout;
    CmdOK = new QPushButton(U("開始(&G)"), PanWiz[4]);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    // The stop button sits on the page and not in PanCtl, because start disables that panel for
    // the length of the run.
    cmdBreak = new QPushButton(U("中止(&X)"), PanWiz[4]);
    cmdBreak->setObjectName(QStringLiteral("cmdBreak"));
    cmdBreak->hide();
    row->addWidget(CmdOK);
    row->addWidget(cmdBreak);
    row->addStretch(1);
    layout->addLayout(row);
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(new QLabel(U("フォルダの中身を確認します。"), PanWiz[4]));
    folderRow->addWidget(new QPushButton(U("フォルダ表示"), PanWiz[4]));
    layout->addLayout(folderRow);
    // Notes for the job options only; start shows them after a run and back hides them again.
    SSPanel1 = new QWidget(PanWiz[4]);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    auto *notes = new QVBoxLayout(SSPanel1);
    notes->addWidget(new QLabel(U("鑑定評価システムからの比準表の取り込みを行いました。"), SSPanel1));
    notes->addWidget(new QLabel(U("要因項目等の内容は基本マスタから取り込んでいます。"), SSPanel1));
    auto *red =
        new QLabel(U("比準方法をリニアにしたい場合は、\n比準項目(地域格差)にて、設定を行ってください。"), SSPanel1);
    red->setStyleSheet(QStringLiteral("color: red;"));
    notes->addWidget(red);
    SSPanel1->hide();
    layout->addWidget(SSPanel1);
    layout->addStretch(1);
    connect(CmdOK, &QPushButton::clicked, this, [this] { start(); });
    // Sets a flag and nothing more; start clears it before a run and reads it afterwards to choose
    // the closing message.
    connect(cmdBreak, &QPushButton::clicked, this, [this] { m_run.cancel = true; });
}

void SI_WizHijunAll::buildControls() {
    // Navigation, status line and meter share one parent, so start can lock them with a single
    // call. The status and the meter are still updated while disabled.
    PanCtl = new QWidget(this);
    PanCtl->setObjectName(QStringLiteral("PanCtl"));
    auto *layout = new QVBoxLayout(PanCtl);
    auto *buttons = new QHBoxLayout;
    CmdBack = new QPushButton(U("< 戻る(&B)..."), PanCtl);
    CmdNext = new QPushButton(U("次へ(&N) >..."), PanCtl);
    CmdCancel = new QPushButton(U("ｷｬﾝｾﾙ"), PanCtl);
    CmdBack->setObjectName(QStringLiteral("CmdBack"));
    CmdNext->setObjectName(QStringLiteral("CmdNext"));
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    buttons->addStretch(1);
    buttons->addWidget(CmdBack);
    buttons->addWidget(CmdNext);
    buttons->addWidget(CmdCancel);
    layout->addLayout(buttons);
    ImText2_1 = new QLineEdit(PanCtl);
    ImText2_1->setObjectName(QStringLiteral("ImText2_1"));
    ImText2_1->setReadOnly(true);
    ImText2_1->setToolTip(U("処理状況"));
    CSMeter1 = new QProgressBar(PanCtl);
    CSMeter1->setObjectName(QStringLiteral("CSMeter1"));
    CSMeter1->setTextVisible(false);
    layout->addWidget(ImText2_1);
    layout->addWidget(CSMeter1);
    // The cast relies on the constructor having given the dialog a QVBoxLayout; another layout
    // type there would make it invalid.
    static_cast<QVBoxLayout *>(this->layout())->addWidget(PanCtl);
    connect(CmdBack, &QPushButton::clicked, this, [this] { back(); });
    connect(CmdNext, &QPushButton::clicked, this, [this] { next(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { close(); });
}

// Only the second argument is read, and -1 is passed when it is missing or a bool. Converted to a
// number, a bool would become 0 or 1 and be taken for a kind.
void SI_WizHijunAll::Disp(const QVariantList &args) {
    int wizMode = -1;
    if (args.size() > 1 && args[1].typeId() != QMetaType::Bool)
        wizMode = args[1].toInt();
    Prepare(wizMode);
    exec();
}

// m_run is opened first because everything after it reads the mode, paths and ticks from there.
// The fields are set under m_filling; otherwise each path would choose the option again before the
// form was set up.
void SI_WizHijunAll::Prepare(int wizMode) {
    ++m_filling;
    m_run.Open(wizMode);
    ImRoDezavaTxtPath->setText(m_run.roDezavaPath);
    ImVovovTxtPath->setText(m_run.vovovPath);
    ImPelmarTxtPath->setText(m_run.pelmarPath);
    for (int i = 0; i < kBulkKinds; ++i)
        Check1[i]->setChecked(m_run.kinds[i]);
    --m_filling;
    setupForMode();
    showOption();
    m_step = 1;
    // With a single kind the option page is skipped. GoToStep prints m_step in the title, so the
    // counter has to be set before this call.
    GoToStep(m_run.IsSingleKind() ? 1 : 0);
}

// A single kind can be narrowed to individual tables or sets, so it gets the list and the extract
// button, and its kind boxes are locked. In bulk mode the user picks kinds instead and the list
// area is hidden.
void SI_WizHijunAll::setupForMode() {
    const bool single = m_run.IsSingleKind();
    ListArea->setVisible(single);
    Command2[5]->setEnabled(!single);
    Command2[6]->setEnabled(!single);
    CSCmdBtn1[2]->setVisible(single);
    for (QCheckBox *c : Check1)
        c->setEnabled(!single);
    lblTitle->setText(single ? BulkImport::KindCaption(m_run.mode) + U("データ授受") : U(kBulkTitle));
    // The condition and item-name columns are dropped when the single kind is not 0.
    m_run.list.SetColHidden(4, single && m_run.mode != 0);
    m_run.list.SetColHidden(5, single && m_run.mode != 0);
}

// ChooseOption comes first, since showOption only displays what m_run holds afterwards.
void SI_WizHijunAll::optionChosen(int opt) {
    m_run.ChooseOption(opt);
    showOption();
}

// The page texts, frames, file list and inputs as the option leaves them.
void SI_WizHijunAll::showOption() {
    // setChecked below emits toggled, which would lead through optionChosen back into this method
    // without the guard.
    ++m_filling;
    const int opt = m_run.option;
    for (int o : kShownOptions) {
        SSOption1[o]->setEnabled(m_run.OptionOffered(o));
        SSOption1[o]->setChecked(o == opt);
    }
    // The two job options share the folder frame, the district grid and a page text of their own;
    // the other options hide them.
    const bool job = opt == kBulkKouji || opt == kBulkCousa;
    Check1[4]->setVisible(opt != kBulkPrevEdition);
    Lbl[3]->setText(job ? U("STEP 4 鑑定の用途区分を固定の用途区分に変更します。") : U(kPageLabels[3]));
    Combo1Label->setVisible(opt != kBulkFromKihon && opt != kBulkToKihon);
    Combo1_1->setVisible(opt != kBulkFromKihon && opt != kBulkToKihon);
    FrameRoDezava->setVisible(job);
    picList2->setVisible(job);
    FrameVovov->setVisible(opt == kBulkPrevEdition);
    // The combo is rebuilt and then set to m_run.fileIndex, so a file chosen earlier is kept as
    // long as m_run keeps it. The guard stops each step of the refill from choosing a file.
    Combo1_1->clear();
    for (const BulkFileEntry &e : m_run.files)
        Combo1_1->addItem(e.text, QVariant::fromValue<qlonglong>(e.number));
    Combo1_1->setCurrentIndex(m_run.fileIndex);
    --m_filling;
    showInputs();
    showList();
}

// The textChanged handlers of the three fields run here too, so a field and its value in m_run
// hold the same text afterwards.
void SI_WizHijunAll::showInputs() {
    ++m_filling;
    ImText1[0]->setText(m_run.newName);
    ImText1[2]->setText(m_run.useDistrict);
    ImText1[3]->setText(m_run.tableName);
    lblFullPath->setText(m_run.fullPath);
    --m_filling;
}

void SI_WizHijunAll::showList() {
    lblFullPath->setText(m_run.fullPath);
    // Only the cell type is set, because the texts are already in the model. Rows start at 1, so
    // an empty list leaves the loop without work.
    for (int r = 1; r <= m_run.list.MaxRows(); ++r)
        m_run.list.SetCellType(GridBlock(1, r), kCellTypeCheckBox);
}

void SI_WizHijunAll::referVovov() {
    BrowseIntoBox(this, ImVovovTxtPath);
    // The check reads the box and not a result of the browse, so it judges whatever path stands
    // there. A refused path stays in the box for the user to correct.
    if (!BulkImport::IsPrevEditionFolder(ImVovovTxtPath->text())) {
        MsgBox(U("旧システムの\\Vestrel\\QvVovovのフォルダを指定してください。"), vbExclamation);
        return;
    }
    optionChosen(m_run.option);
}

void SI_WizHijunAll::referRoDezava() {
    BrowseIntoBox(this, ImRoDezavaTxtPath);
    // Upper case makes the test ignore case, and it looks at the whole path: a folder below
    // "Pelmar" is refused as well.
    if (ImRoDezavaTxtPath->text().toUpper().contains(U("PELMAR"))) {
        MsgBox(U("新システムの\\Vestrel\\RoDezavaのフォルダを指定してください。"), vbExclamation);
        return;
    }
    optionChosen(m_run.option);
}

// The page is not checked here; next and back stop at the last and first page, so callers have to
// pass 0 to kBulkPages - 1.
void SI_WizHijunAll::GoToStep(int page) {
    hideList();
    setWindowTitle(U(kWizardCaption) + U("　 Step ") + QString::number(m_step) + U("/") + QString::number(kBulkPages));
    m_page = page;
    pages->setCurrentIndex(page);
    // Lists on entry only while m_run.listed is false, so returning to the page keeps the ticks
    // and does not read the source again.
    if (page == 2 && !m_run.listed) {
        m_run.ListAll();
        showInputs();
        showList();
    }
    CmdBack->setEnabled(page != 0);
    CmdNext->setEnabled(page != kBulkPages - 1);
}

// CheckPage returns an empty text when the page is in order. Otherwise its message is shown and
// neither the page nor the step count changes.
void SI_WizHijunAll::next() {
    hideList();
    if (m_page == kBulkPages - 1)
        return;
    const QString message = m_run.CheckPage(m_page);
    if (!message.isEmpty()) {
        MsgBox(message, vbExclamation);
        return;
    }
    ++m_step;
    // The district map is built after the check and before the next page shows it. Going back and
    // forward again runs this once more.
    if (m_page == 2 && m_run.IsJobOption()) {
        m_run.FillUseDistrictMap();
        setupUseDistrictGrid();
    }
    GoToStep(m_page + 1);
}

// Column 1 the job's use districts (locked), column 2 a combo of this system's use districts.
void SI_WizHijunAll::setupUseDistrictGrid() {
    GridModel &g = m_run.districtGrid;
    // Without rows the blocks below would run from row 1 to row 0.
    const int rows = g.MaxRows();
    if (rows < 1)
        return;
    g.SetCellType(GridBlock(1, 1, 1, rows), kCellTypeEdit);
    g.SetTypeMaxEditLen(GridBlock(1, 1, 1, rows), 100);
    g.SetLock(GridBlock(1, 1, 1, rows), true);
    g.SetCellType(GridBlock(2, 1, 2, rows), kCellTypeComboBox);
    // The combo is editable, so a district that is not among the choices can be typed.
    g.SetTypeComboBoxEditable(GridBlock(2, 1, 2, rows), true);
    g.SetTypeComboBoxList(GridBlock(2, 1, 2, rows), m_run.useDistrictChoices.join(QLatin1Char('\t')));
}

void SI_WizHijunAll::back() {
    if (m_page == 0)
        return;
    // Takes away the notes of a finished run, which would otherwise still be there when the user
    // returns to the last page.
    SSPanel1->hide();
    --m_step;
    GoToStep(m_page - 1);
}

// Runs the import on the thread of the form and returns when it is over. Until then the stop
// button is live only through onProcessEvents.
void SI_WizHijunAll::start() {
    m_run.SetFolders();
    // Cleared before the run, since the value is read again at the end and one left from an
    // earlier stop would give the wrong message.
    m_run.cancel = false;
    CmdOK->hide();
    cmdBreak->show();
    // Both are painted now, because the swap would otherwise appear only when events are next
    // processed.
    CmdOK->repaint();
    cmdBreak->repaint();
    PanCtl->setEnabled(false);
    const BulkImport::RunEnd end = m_run.RunImport();
    // An abandoned run shows neither the notes nor a closing message, but the buttons below are
    // put back in every case.
    if (end != BulkImport::RunEnd::Abandoned && m_run.IsJobOption())
        SSPanel1->show();
    CmdOK->show();
    cmdBreak->hide();
    PanCtl->setEnabled(true);
    if (end == BulkImport::RunEnd::Abandoned)
        return;
    // A stopped run also gets here unless it ended as Abandoned, so the flag and not the result
    // decides between the two messages.
    MsgBox(m_run.cancel ? U("処理を中止しました。") : U("完了しました。"), vbInformation);
}

// Serves three fields: 0 is the new name, 2 the use district, 3 the table name. The list is
// fetched again each time it opens, so it reflects the state of m_run at that moment.
void SI_WizHijunAll::showDropList(int owner) {
    QLineEdit *input = ImText1[owner];
    if (!input)
        return;
    QStringList entries;
    if (owner == 2)
        entries = m_run.KuikiChoices();
    else if (owner == 3)
        entries = m_run.TableNameChoices();
    else
        entries = m_run.NewNameChoices();
    listOwner = owner;
    m_listGuard->setOwner(input);
    List1->clear();
    List1->addItems(entries);
    // A land-price job's tables are kept by the appraisal system, not by a screen of this one.
    QString hint;
    if (!m_run.IsJobOption() || owner == 0)
        hint = EmptyListHintFor(QString::fromUtf16(kComparisonTableScreenCaption)); // the district column's too
    ShowListEmptyHint(List1, hint);
    // Positions are in dialog coordinates because List1 is a child of the dialog. For a field at
    // (20, 60), 200 wide and 24 high, the district list opens at (20, 84) and is 400 wide, the
    // name list at the same point and 200 wide. The list for the new name opens to the right of
    // its field.
    const QPoint at = input->mapTo(this, QPoint(0, 0));
    const int height = TwipsToPixels(3000);
    if (owner == 0)
        List1->setGeometry(at.x() + input->width() + TwipsToPixels(700), at.y(), input->width(), height);
    else
        List1->setGeometry(at.x(), at.y() + input->height(), input->width() * (owner == 2 ? 2 : 1), height);
    List1->raise();
    List1->show();
}

void SI_WizHijunAll::chooseDropEntry(int row) {
    if (row < 0 || row >= List1->count())
        return;
    // Copied before anything moves the focus, because opening another list clears List1 and
    // deletes the item.
    const QString text = List1->item(row)->text();
    switch (listOwner) {
    case 0:
        ImText1[0]->setText(text);
        break;
    case 2:
        ImText1[2]->setText(text);
        CmdNext->setFocus();
        break;
    // The chosen source name, without trailing blanks, is also put in as the new name and replaces
    // what stood there, so by default the table keeps its name.
    case 3: {
        const QString name = RTrimBlanks(text);
        ImText1[3]->setText(name);
        ImText1[0]->setText(name);
        ImText1[2]->setFocus();
        break;
    }
    default:
        break;
    }
    // Has to come last: moving the focus to the district field can open that field's list through
    // eventFilter.
    hideList();
}

// The owner is reset together with the list; if it stayed set, eventFilter would not open the list
// again when the same field gets the focus.
void SI_WizHijunAll::hideList() {
    List1->hide();
    listOwner = -1;
}

bool SI_WizHijunAll::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == vaSpread1 || watched == Spd) {
            hideList();
        } else {
            // A field that already owns the list is left alone, so the focus coming back to it
            // does not rebuild the list. The event is passed on in all cases.
            for (int i : {0, 2, 3})
                if (watched == ImText1[i] && listOwner != i)
                    showDropList(i);
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Closing the window can come through closeEvent and done in turn, so the flag makes the second
// call do nothing. The position is saved here, before the base class takes the dialog down.
void SI_WizHijunAll::finish() {
    if (m_closed)
        return;
    m_closed = true;
    hideList();
    SaveFormPosition(this);
    m_run.Close();
}

void SI_WizHijunAll::done(int result) {
    finish();
    QDialog::done(result);
}

// Cleans up before the base class handles the event, because QDialog may answer it by calling
// reject and so reach done.
void SI_WizHijunAll::closeEvent(QCloseEvent *event) {
    finish();
    QDialog::closeEvent(event);
}

// Each call of the lambda creates a fresh form, so an m_run that has been closed is not used again
// for the next call.
void RegisterSI_WizHijunAll() {
    RegisterFormFactory(QStringLiteral("SI_WizHijunAll"), [] { return new SI_WizHijunAll; });
}

} // namespace doza
