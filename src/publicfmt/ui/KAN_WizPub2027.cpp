/*
 * Runs a four-step dialog that reads cases of public-appraisal files into a list and imports the
 * ticked ones into the case database. The kind and mode chosen in the first two steps select the
 * name pattern and the stored location. BuildSourceList turns them into a list of files, and
 * LOAD_DATA stages one file and fills both m_rows and the grid. CmdOK_Click then takes the files
 * in turn: MAIN_CNV copies grid and options into a PubImportRun and hands it to the importer,
 * whose hooks report back to the dialog. A change of kind, mode or location must empty the list,
 * since rows, staged path and source file belong together.
 */
#include "publicfmt/ui/KAN_WizPub2027.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

#include "backup/browser/ui/KAN_EXP.h"
#include "cases/convert/ConvertSources.h"
#include "common/Context.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/TextBytes.h"
#include "common/TitleInfo.h"
#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/RowRangeTick.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "controls/WindowPos.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/cursor/Hourglass.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "publicfmt/import/PubImportRun.h"
#include "publicfmt/ui/FrmKenShiSelect.h"
#include "settings/DefaultInfo.h"
#include "shell/AppContext.h"
#include "storage/WorkFolderCleanup.h"

namespace doza {

namespace {

// Serves three ends: the name the form is registered and loaded under, the section of its keys in
// the INI file, and the name given to the frame.
const QString kFormName = QStringLiteral("KAN_WizPub2027");
constexpr int kListCols = 14;
// The column with the position a row had when the file was read. It ties a grid row to its entry
// in m_rows after the grid has been sorted.
constexpr int kColOrder = 12;
constexpr long kUnregisteredColor = 192; // RGB(192, 0, 0)
// The two pick targets tell List1_Click which box the shared pop-up list is serving.
constexpr int kPickPrefecture = 100;
constexpr int kPickEvaluator = 0;

// Ticks are held as the texts 1 and 0, which ticked() reads back as numbers.
QString tickText(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

QString numberText(double v) {
    return CStr(v);
}

} // namespace

// Lets the form be created by name, without the caller knowing the class.
void RegisterKAN_WizPub2027() {
    RegisterFormFactory(kFormName, [] { return new KAN_WizPub2027; });
}

// Builds the pages in step order, then replaces the frame's navigation and sets up the grid. No
// stored setting is read here; Open does that once the widgets exist.
KAN_WizPub2027::KAN_WizPub2027(QWidget *parent)
    : WizardFrame(kFormName, U("事例公的評価フォマット読込ウィザード"),
                  U("公的評価フォーマットを事例マスタに読込　(2027年度形式)"),
                  {U("STEP 1 事例の種類を選択します。"), U("STEP 2 読込元の場所を指定します。"),
                   U("STEP 3 読込みたい事例を選択します。"), U("STEP 4 準備完了！")},
                  parent) {
    // Paired with UnloadFormByHwnd in the destructor, so the register of loaded forms does not
    // keep a dead window.
    RegisterLoadedForm(this, kFormName);
    auto *root = qobject_cast<QVBoxLayout *>(layout());
    auto *tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("ToolBar1"));
    static const ToolDef kTools[] = {{"ID_戻る", "戻る"}};
    AddTools(tools, this, kTools, [this](const QString &id) {
        if (id == u"ID_戻る")
            close();
    });
    root->setMenuBar(tools);
    ImText2_0 = new QLineEdit(this);
    ImText2_0->setObjectName(QStringLiteral("ImText2_0"));
    ImText2_0->setReadOnly(true);
    ImText2_1->setToolTip(U("処理の状況"));
    root->insertWidget(1, ImText2_0);

    auto button = [this](const QString &caption, const QString &name) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };

    // Step 1: the kind of file.
    {
        auto *grid = new QGridLayout;
        struct Kind {
            int index;
            const char *caption;
            const char *label;
            const char *notes;
        };
        const Kind kinds[] = {
            {0, "①取引事例（宅地）", "<KOTEI_2026*.ptf>",
             "ダウンロード３次データ\n閲覧キーを含む全項目を取り込みます。"},
            {12, "②取引事例", "<KOTEI_ZOKUSEI_2026*.ptf>",
             "属性データ・閲覧４次データ\n同一事例番号が存在した場合、\n閲覧キー以外の全項目を更新します。"},
            {4, "賃貸事例", "<PCF.txt>", "交換データ"},
        };
        int line = 0;
        for (const Kind &k : kinds) {
            auto *option = new QRadioButton(U(k.caption), this);
            option->setObjectName(QStringLiteral("SSOption1_%1").arg(k.index));
            SSOption1[k.index] = option;
            auto *label = new QLabel(U(k.label), this);
            label->setObjectName(QStringLiteral("lblSSOption1_%1").arg(k.index));
            // The attribute kind starts hidden and Open shows it together with its label, which is
            // why the label is kept in a member.
            if (k.index == kPubKindAttribute) {
                lblKind12 = label;
                option->hide();
                label->hide();
            }
            grid->addWidget(option, line, 0);
            grid->addWidget(label, line, 1);
            grid->addWidget(new QLabel(U(k.notes), this), line, 2);
            ++line;
            // The handler runs long after this loop has ended, so it captures a copy of the number
            // and not the reference k, whose array is gone by then.
            const int index = k.index;
            connect(option, &QRadioButton::clicked, this,
                    [this, index] { RunGuarded([&] { SSOption1_Click(index); }); });
        }
        pageLayout(0)->addLayout(grid);
        pageLayout(0)->addWidget(
            new QLabel(U("■二度の取り込みを行う\n①にて、３次データを取得\n②にて、閲覧４次データに更新"), this));
        pageLayout(0)->addStretch(1);
    }

    // Step 2: the location.
    {
        SSOption4[0] = new QRadioButton(U("ファイル名を指定（個別）"), this);
        SSOption4[1] = new QRadioButton(U("フォルダを指定（一括）"), this);
        auto *modes = new QHBoxLayout;
        for (int m = 0; m < 2; ++m) {
            SSOption4[size_t(m)]->setObjectName(QStringLiteral("SSOption4_%1").arg(m));
            modes->addWidget(SSOption4[size_t(m)]);
            // The clicked signal comes from the user and not from setChecked, so code that checks
            // a button must call the handler itself, as Open does.
            connect(SSOption4[size_t(m)], &QRadioButton::clicked, this, [this, m] { SSOption4_Click(m); });
        }
        modes->addStretch(1);
        pageLayout(1)->addLayout(modes);
        Label1_9 = new QLabel(this);
        Label1_9->setObjectName(QStringLiteral("Label1_9"));
        pageLayout(1)->addWidget(Label1_9);
        auto *where = new QHBoxLayout;
        ImTxtDrive = new QLineEdit(this);
        ImTxtDrive->setObjectName(QStringLiteral("ImTxtDrive"));
        Command1 = button(U("参照"), QStringLiteral("Command1"));
        cmdExp_0 = button(U("..."), QStringLiteral("cmdExp_0"));
        cmdExp_0->setToolTip(U("フォルダ／ドライブの内容を表示します"));
        where->addWidget(ImTxtDrive, 1);
        where->addWidget(Command1);
        where->addWidget(cmdExp_0);
        pageLayout(1)->addLayout(where);
        pageLayout(1)->addStretch(1);
        connect(Command1, &QPushButton::clicked, this, [this] { RunGuarded([this] { Command1_Click(); }); });
        connect(cmdExp_0, &QPushButton::clicked, this, [this] { RunGuarded([this] { cmdExp_Click(); }); });
        // A location typed anew no longer belongs to the list read from the old one.
        connect(ImTxtDrive, &QLineEdit::textEdited, this, [this] { clearList(); });
    }

    // Step 3: the list.
    {
        auto *top = new QHBoxLayout;
        top->addWidget(new QLabel(U("評価員："), this));
        ImNumber1_0 = new QSpinBox(this);
        ImNumber1_0->setObjectName(QStringLiteral("ImNumber1_0"));
        ImNumber1_0->setRange(0, 99);
        ImNumber1_0->setButtonSymbols(QAbstractSpinBox::NoButtons);
        ImText1_0 = new QLineEdit(this);
        ImText1_0->setObjectName(QStringLiteral("ImText1_0"));
        top->addWidget(ImNumber1_0);
        top->addWidget(ImText1_0, 1);
        top->addWidget(new QLabel(U("表示順 ："), this));
        Combo1 = new QComboBox(this);
        Combo1->setObjectName(QStringLiteral("Combo1"));
        top->addWidget(Combo1);
        pageLayout(2)->addLayout(top);
        vaSpread1 = new SpreadWidget(this);
        vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
        pageLayout(2)->addWidget(vaSpread1, 1);
        auto *buttons = new QHBoxLayout;
        const std::pair<int, const char *> captions[] = {{0, "全On"},     {1, "全Off"},  {2, "再呼出"},
                                                         {5, "評価員On"}, {6, "他人On"}, {7, "市区町村選択"}};
        for (const auto &[index, caption] : captions) {
            QPushButton *b = button(U(caption), QStringLiteral("CSCmdBtn1_%1").arg(index));
            CSCmdBtn1[index] = b;
            buttons->addWidget(b);
            // The structured binding is copied into a plain variable because a lambda cannot
            // portably capture the binding itself before C++20.
            const int i = index;
            connect(b, &QPushButton::clicked, this, [this, i] { RunGuarded([&] { CSCmdBtn1_Click(i); }); });
        }
        buttons->addStretch(1);
        pageLayout(2)->addLayout(buttons);
        // A child of the step 3 panel outside its layout, so it can float over the list.
        // ShowPickList places it in that panel's coordinates.
        List1 = new QListWidget(PanWiz[2]);
        List1->setObjectName(QStringLiteral("List1"));
        List1->setFocusPolicy(Qt::NoFocus); // a click on it leaves the focus in the box it serves
        List1->setStyleSheet(QStringLiteral("background-color: #008080;"));
        List1->hide();
        connect(List1, &QListWidget::itemClicked, this,
                [this](QListWidgetItem *item) { List1_Click(List1->row(item)); });
        ImNumber1_0->installEventFilter(this);
        // The editor inside a spin box is a widget of its own that receives the mouse events over
        // the text. A filter on the box alone would miss the double click.
        ImNumber1_0->findChild<QLineEdit *>()->installEventFilter(this);
        ImText1_0->installEventFilter(this);
        // The activated signal is sent for a choice by the user and not for setCurrentIndex, so
        // filling the combo in Open does not sort the list.
        connect(Combo1, &QComboBox::activated, this, [this] { RunGuarded([this] { Combo1_Click(); }); });
    }

    // Step 4: the options and the start.
    {
        // The numbers 1, 11 and 15 are also part of the INI keys and of the object names, so
        // renumbering a box would lose its stored state.
        Check1[1] = new QCheckBox(U("所在の丁目の漢数字は数字へ変換する"), this);
        pageLayout(3)->addWidget(Check1[1]);
        pageLayout(3)->addWidget(new QLabel(U("例：一丁目　→　１丁目"), this));
        Frame1_3 = new QGroupBox(U("相続税路線価の価格水準"), this);
        Frame1_3->setObjectName(QStringLiteral("Frame1_3"));
        auto *frame = new QGridLayout(Frame1_3);
        Check1[11] = new QCheckBox(U("相続税路線価①を価格水準へ複写"), Frame1_3);
        Check1[15] = new QCheckBox(U("価格水準補正率"), Frame1_3);
        ImNumber1_15 = new QLineEdit(Frame1_3);
        ImNumber1_15->setObjectName(QStringLiteral("ImNumber1_15"));
        // Every text the box lets through is a whole rate: the run reads the box as it stands.
        ImNumber1_15->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9]{0,4}(\\.[0-9]{0,4})?")), ImNumber1_15));
        frame->addWidget(Check1[11], 0, 0, 1, 2);
        frame->addWidget(Check1[15], 1, 0);
        frame->addWidget(ImNumber1_15, 1, 1);
        // Has to follow the creation of all three boxes, since it names just those already in the
        // map.
        for (auto &[index, box] : Check1)
            box->setObjectName(QStringLiteral("Check1_%1").arg(index));
        pageLayout(3)->addWidget(Frame1_3);
        Command2 = button(U("管理番号置換"), QStringLiteral("Command2"));
        Command2->hide();
        pageLayout(3)->addWidget(Command2);
        pageLayout(3)->addWidget(
            new QLabel(U("情報の収集が完了しました。\n『開始』ﾎﾞﾀﾝを押すと処理を開始します。"), this));
        pageLayout(3)->addStretch(1);
        connect(Command2, &QPushButton::clicked, this, [this] { RunGuarded([this] { Command2_Click(); }); });
    }

    // The frame's navigation and start are this wizard's own: 次へ skips step 3 in folder mode, 戻る returns to
    // step 2 from step 4, and the run asks its questions before and between the files.
    disconnect(CmdNext, &QPushButton::clicked, nullptr, nullptr);
    // Null for receiver and slot cuts each connection of the signal. Without it the frame's
    // handler would run beside this one and a single click could move two steps.
    disconnect(CmdBack, &QPushButton::clicked, nullptr, nullptr);
    disconnect(CmdOK, &QPushButton::clicked, nullptr, nullptr);
    connect(CmdNext, &QPushButton::clicked, this, [this] { RunGuarded([this] { CmdNext_Click(); }); });
    connect(CmdBack, &QPushButton::clicked, this, [this] { RunGuarded([this] { CmdBack_Click(); }); });
    connect(CmdOK, &QPushButton::clicked, this, [this] { RunGuarded([this] { CmdOK_Click(); }); });
    // Only raises a flag. The import goes on until it calls CheckAbort, which asks the user and
    // decides.
    connect(cmdBreak, &QPushButton::clicked, this, [this] { AbortRequested = true; });

    GridModel &g = list();
    g.SetMaxCols(kListCols);
    g.SetMaxRows(0);
    // Index 0 is a filler, so that the array index equals the grid's column number, which starts
    // at 1.
    const char16_t *headers[kListCols + 1] = {
        u"",         u" ",      u"公示年",     u"事例番号",     u"",
        u"管理番号", u"",       u"郵便番号",   u"所在及び地番", u"作　成　者",
        u"区域区分", u"評価員", u"初期行番号", u"県コード",     u"市区町村コード"};
    for (int c = 1; c <= kListCols; ++c)
        g.SetText(c, 0, QString::fromUtf16(headers[c]));
    // The two parts of 事例番号 and of 管理番号 share their heading; the tick column has a blank one.
    g.AddCellSpan(3, 0, 2, 1);
    g.AddCellSpan(5, 0, 2, 1);
    const double widths[kListCols + 1] = {0, 3, 6, 14, 7, 14, 7, 9, 30, 16, 8, 7, 8, 7, 10};
    for (int c = 1; c <= kListCols; ++c)
        g.SetColWidth(c, widths[c]);
    // Row -1 addresses a whole column, so types and locks can be set here while the list has no
    // rows.
    g.SetCellType(GridBlock(1, -1), kCellTypeCheckBox);
    g.SetTypeCheckCenter(GridBlock(1, -1), true);
    g.SetCellType(GridBlock(2, -1, kListCols, -1), kCellTypeStaticText);
    // Overrides the static text type set just above for the number columns, so this loop must come
    // after it.
    for (int c : {4, 6, 11, 12, 13, 14}) {
        // Numbers sort as numbers.
        g.SetCellType(GridBlock(c, -1), kCellTypeFloat);
        g.SetTypeFloatDecimalPlaces(GridBlock(c, -1), 0);
        g.SetTypeFloatMax(GridBlock(c, -1), 1e12);
        g.SetTypeFloatMin(GridBlock(c, -1), -1e12);
    }
    g.SetLock(GridBlock(2, -1, kListCols, -1), true);
    // The two 管理番号 columns stay hidden until the first LOAD_DATA that has a valid kind.
    g.SetColHidden(5, true);
    g.SetColHidden(6, true);
    // The helper knows the list through four callbacks: the row count, whether a row is ticked,
    // how to tick it, and whether the tick column is active. Both viewports are passed because the
    // frozen part of the grid draws in a view of its own.
    m_range = new RowRangeTick({vaSpread1->viewport(), vaSpread1->frozenView()->viewport()},
                               {[this] { return list().MaxRows(); }, [this](int r) { return ticked(r); },
                                [this](int r) { list().SetText(1, r, tickText(true)); },
                                [this] { return list().ActiveCol() == 1; }});
    // Tells the range helper of each row change, from which it knows the rows a Shift range spans.
    connect(&g, &GridModel::LeaveCell, this,
            [this](int, int row, int, int newRow, bool *) { m_range->RowChanged(row, newRow); });

    resize(TwipsToPixels(11685), TwipsToPixels(9000));
    DisableSpinButtons(this);
    CenterFormOnScreen(this);
}

KAN_WizPub2027::~KAN_WizPub2027() {
    UnloadFormByHwnd(this);
}

GridModel &KAN_WizPub2027::list() const {
    return *vaSpread1->grid();
}

// A blank tick cell counts as unticked, because Val gives 0 for text without a number.
bool KAN_WizPub2027::ticked(int row) const {
    return Val(list().GetText(1, row)) != 0;
}

QString KAN_WizPub2027::iniFile() const {
    return AddBackslash(AppPath()) + QStringLiteral("QvSystem.ini");
}

QString KAN_WizPub2027::readKey(const QString &key) const {
    return ReadIni(kFormName, key, iniFile());
}

void KAN_WizPub2027::writeKey(const QString &key, const QString &value) const {
    WriteIni(kFormName, key, iniFile(), value);
}

// Puts the dialog into its starting state and reads the stored settings. The order matters: both
// indexes go to -1 first, so that the click handlers called below do not save over stored values
// before these are read.
void KAN_WizPub2027::Open() {
    StagedFilePath.clear();
    // With ModeIndex at -1 SaveSourceOptions returns at once. Left at the value of an earlier
    // opening, the first handler below would store the text of the box under the wrong key.
    KindIndex = ModeIndex = -1;
    if (folders().giJireiStoreMode == 2 || folders().giJireiStoreMode == 3)
        ImText2_0->setText(titleInfo().gszWorkFileTitle);
    ImNumber1_0->setValue(int(defaultInfo().gaSetteiPrefCode[0]));
    ImText1_0->setText(defaultInfo().gaSetteiAppraiserName[0]);

    SSOption1[kPubKindDownload]->setChecked(true);
    SSOption1_Click(kPubKindDownload);
    SSOption4[0]->setChecked(true);
    SSOption4_Click(0);
    Combo1->clear();
    Combo1->addItems(DisplayOrderNames());
    Combo1->setCurrentIndex(0);
    // The mode is stored per kind, so the kind must be set before this key is read. File mode was
    // chosen first and is replaced here if the stored value is not 0.
    if (Val(readKey(QStringLiteral("SSOption4-") + QString::number(KindIndex))) != 0) {
        SSOption4[1]->setChecked(true);
        SSOption4_Click(1);
    }
    // A missing key leaves the box as it was, which differs from a stored 0 that unticks it.
    for (int index : {1, 11}) {
        const QString stored = readKey(QStringLiteral("Check1(%1)").arg(index));
        if (!stored.isEmpty())
            Check1[index]->setChecked(Val(stored) != 0);
    }
    Check1[15]->setChecked(true);
    const QString rate = readKey(QStringLiteral("ImNumber1(15)"));
    if (!rate.isEmpty())
        ImNumber1_15->setText(rate);

    ShowWizardStep(0);
    SSOption1[kPubKindAttribute]->show();
    lblKind12->show();
}

void KAN_WizPub2027::Disp() {
    Open();
    exec();
}

// The block after the guard runs on the first show only; hiding and showing the dialog again keeps
// the list and the prefecture the user entered.
void KAN_WizPub2027::showEvent(QShowEvent *event) {
    WizardFrame::showEvent(event);
    if (m_activated)
        return;
    m_activated = true;
    clearList();
    if (defaultInfo().gaSetteiPrefCode[0] != 0)
        ImNumber1_0->setValue(int(defaultInfo().gaSetteiPrefCode[0]));
}

// Drops everything that describes the file last read. SourceFiles is kept on purpose: CmdOK_Click
// walks through it while LOAD_DATA calls this method for each file.
void KAN_WizPub2027::clearList() {
    list().SetMaxRows(0);
    m_rows.clear();
    StagedFilePath.clear();
    ListedSourceFile.clear();
    ListingComplete = false;
}

// Saving comes before the change of KindIndex, because the box still holds the location of the
// kind being left. After it the new kind's location is loaded and the old list emptied.
void KAN_WizPub2027::SSOption1_Click(int index) {
    SaveSourceOptions();
    KindIndex = index;
    LoadSourceOptions();
    clearList();
    Frame1_3->setVisible(index == kPubKindDownload || index == kPubKindAttribute);
}

// Same order as for the kind: the location is stored under the old mode, then the one of the new
// mode is fetched.
void KAN_WizPub2027::SSOption4_Click(int index) {
    SaveSourceOptions();
    ModeIndex = index;
    LoadSourceOptions();
    clearList(); // the list belongs to the location, which the mode has just changed
}

QString KAN_WizPub2027::SourcePattern() const {
    // The qualifier picks the free function; inside the class the bare name would find this
    // method, which takes no argument.
    return doza::SourcePattern(KindIndex);
}

// Keeps a separate location for each pair of kind and mode. Kind 4 uses the key ImTxtDrive-4 for a
// file and ImTxtDriveAll-4 for a folder.
void KAN_WizPub2027::SaveSourceOptions() {
    if (ModeIndex == -1)
        return;
    const QString n = QString::number(KindIndex);
    writeKey(QStringLiteral("SSOption4-") + n, ModeIndex == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    // An emptied box is not written, so the location stored last comes back the next time this
    // kind and mode are chosen.
    if (!ImTxtDrive->text().isEmpty())
        writeKey((ModeIndex == 1 ? QStringLiteral("ImTxtDriveAll-") : QStringLiteral("ImTxtDrive-")) + n,
                 ImTxtDrive->text());
}

// Reads with the keys SaveSourceOptions writes. A mode of -1 counts as file mode, which happens
// during Open when the kind is set before the mode.
void KAN_WizPub2027::LoadSourceOptions() {
    const QString n = QString::number(KindIndex);
    const bool folder = ModeIndex == 1;
    cmdExp_0->setEnabled(folder);
    ImTxtDrive->setText(readKey((folder ? QStringLiteral("ImTxtDriveAll-") : QStringLiteral("ImTxtDrive-")) + n));
    Label1_9->setText(SourcePattern() + (folder ? U("の場所を指定してください") : U("を指定してください")));
}

// Asks for a folder or a file according to the mode. A cancelled dialog returns an empty text and
// leaves both location and list untouched. setText does not send textEdited, so the list has to be
// emptied here by hand.
void KAN_WizPub2027::Command1_Click() {
    QString start = PathParentPart(ImTxtDrive->text());
    if (folderMode()) {
        const QString chosen = BrowseForFolder(this, QString(), ImTxtDrive->text(), true, false);
        if (!chosen.isEmpty()) {
            ImTxtDrive->setText(chosen);
            clearList(); // the list belongs to the location
        }
        return;
    }
    QString filter;
    const QString pattern = SourcePattern();
    // Description and pattern are joined by a null character, the form in which Windows file
    // dialogs take their filter pairs.
    if (!pattern.isEmpty())
        filter =
            (KindIndex == kPubKindDownload ? U("PTFﾌｧｲﾙ(") : U("TXTﾌｧｲﾙ(")) + pattern + U(")") + QChar(0) + pattern;
    QString title = U("読込元ファイルを指定して下さい。");
    const QString chosen = OpenFileDialog2(this, filter, start, title, false);
    if (!chosen.isEmpty()) {
        ImTxtDrive->setText(chosen);
        clearList();
    }
}

void KAN_WizPub2027::cmdExp_Click() {
    KAN_EXP viewer(this);
    viewer.Disp(ImTxtDrive->text());
}

// Watches the two boxes above the list and opens or closes the pick list by focus. The events are
// then passed on to the frame, so the boxes keep their normal behaviour.
bool KAN_WizPub2027::eventFilter(QObject *watched, QEvent *event) {
    const bool prefectureBox = watched == ImNumber1_0 || watched == ImNumber1_0->findChild<QLineEdit *>();
    if (prefectureBox && event->type() == QEvent::FocusIn) {
        ShowPickList(kPickPrefecture);
    } else if (prefectureBox && event->type() == QEvent::MouseButtonDblClick) {
        ResetPrefectureBox();
    } else if (watched == ImText1_0 && event->type() == QEvent::FocusIn) {
        ShowPickList(kPickEvaluator);
    } else if (watched == ImText1_0 && event->type() == QEvent::FocusOut) {
        hidePickList();
    }
    return WizardFrame::eventFilter(watched, event);
}

// Fills the shared list for the given box and lays it just below. The target is remembered because
// List1_Click has to know which box receives the choice.
void KAN_WizPub2027::ShowPickList(int target) {
    PickTarget = target;
    QWidget *box = target == kPickPrefecture ? static_cast<QWidget *>(ImNumber1_0) : ImText1_0;
    const QPoint at = box->mapTo(PanWiz[2], QPoint(0, box->height() + TwipsToPixels(5)));
    // Reaches nearly to the bottom of the panel but keeps at least 60 pixels, so that the list
    // stays usable in a low window.
    const int height = std::max(60, PanWiz[2]->height() - at.y() - TwipsToPixels(100));
    List1->setGeometry(at.x(), at.y(), TwipsToPixels(target == kPickPrefecture ? 1200 : 2000), height);
    List1->clear();
    if (target == kPickPrefecture) {
        List1->addItems(PrefecturePickLines());
        // With an empty prefecture box the settings' own entry is highlighted. Code 13 selects
        // index 12, provided the list has 13 lines or more.
        const int settings = int(defaultInfo().gaSetteiPrefCode[0]);
        if (ImNumber1_0->value() == 0 && settings != 0 && settings <= List1->count())
            List1->setCurrentRow(settings - 1);
    } else {
        // The names offered depend on the prefecture in the number box, so that box should be
        // filled first.
        List1->addItems(AppraiserPickLines(ImNumber1_0->value()));
    }
    List1->show();
    List1->raise();
}

void KAN_WizPub2027::List1_Click(int row) {
    if (row < 0 || row >= List1->count())
        return;
    const QString item = List1->item(row)->text();
    if (PickTarget == kPickPrefecture) {
        // The code is taken from the last five characters of the line, so the lines of
        // PrefecturePickLines must end with it.
        ImNumber1_0->setValue(int(Val(item.right(5))));
        hidePickList();
        // Moving the focus to the name box opens the list again through eventFilter, this time
        // with that prefecture's appraisers. The list is therefore hidden before and not after.
        SetFocusSafe(ImText1_0);
        return;
    }
    // Takes the first 20 bytes of the line, counted in the ANSI code page. That is ten characters
    // where each takes two bytes.
    ImText1_0->setText(MidB_Ansi(item, 1, 20));
    hidePickList();
}

void KAN_WizPub2027::ResetPrefectureBox() {
    // Zero is also the condition under which ShowPickList highlights the settings' prefecture.
    ImNumber1_0->setValue(0);
    ShowPickList(PickTarget);
}

void KAN_WizPub2027::hidePickList() {
    List1->hide();
}

// Reads the file on the first visit only. Coming back from step 4 finds rows in the list and so
// keeps the user's ticks.
void KAN_WizPub2027::enteringStep(int step) {
    if (step == 2 && list().MaxRows() == 0) {
        CSCmdBtn1_Click(2);
        tickAll(true);
    }
}

// Steps count from 0 here. Folder mode goes from 1 straight to 3, because picking single cases
// makes no sense when whole files are taken. The first file is still read on the way and ticked
// throughout.
void KAN_WizPub2027::CmdNext_Click() {
    const int step = currentStep();
    if (step >= stepCount() - 1 || !CheckStep(step))
        return;
    if (step == 1 && folderMode()) {
        CSCmdBtn1_Click(2);
        tickAll(true);
        ShowWizardStep(3);
        return;
    }
    ShowWizardStep(step + 1);
}

void KAN_WizPub2027::CmdBack_Click() {
    const int step = currentStep();
    if (step == 0)
        return;
    // Mirrors the jump in CmdNext_Click: with a folder, step 3 goes back to 1, with a single file
    // to 2.
    ShowWizardStep(step == 3 && folderMode() ? 1 : step - 1);
}

// Checks from the general to the special, and the first failure gives the message. A folder needs
// no more than to exist; a single file must also match the name pattern of the chosen kind.
bool KAN_WizPub2027::CheckSourceLocation() {
    auto fail = [](const QString &text) {
        MsgBox(text, vbExclamation | vbOKOnly);
        return false;
    };
    const QString location = ImTxtDrive->text();
    if (location.isEmpty())
        return fail(U("読込元ファイルが指定されていません。"));
    if (folderMode()) {
        if (!IsDirectory(location))
            return fail(U("読込元フォルダが存在しません。"));
        return true;
    }
    if (!IsFilePath(location))
        return fail(U("読込元ファイルが存在しません。"));
    if (!SourceNameMatches(location, SourcePattern()))
        return fail(U("読込元ファイル名が[") + SourcePattern() + U("]ではありません。"));
    return true;
}

// Used for one step by CmdNext_Click and for all steps in turn by CmdOK_Click, so each case must
// stand on its own. It shows its own message when it returns false.
bool KAN_WizPub2027::CheckStep(int n) {
    switch (n) {
    case 1:
        return CheckSourceLocation();
    case 2:
        for (const auto &[index, option] : SSOption1)
            if (option->isChecked() && option->isEnabled())
                return true;
        MsgBox(U("事例の種類が選択されていません。"), vbExclamation | vbOKOnly);
        return false;
    case 3:
        // A folder run ticks every row of each file it reads, so there is no choice to check.
        if (folderMode())
            return true;
        for (int r = 1; r <= list().MaxRows(); ++r)
            if (ticked(r))
                return true;
        MsgBox(U("事例が選択されていません。"), vbExclamation | vbOKOnly);
        return false;
    default:
        return true;
    }
}

bool KAN_WizPub2027::CheckAbort() {
    // The import blocks the event loop, so a click on cmdBreak arrives only while events are
    // processed here.
    QApplication::processEvents();
    if (!AbortRequested)
        return false;
    if (MsgBox(U("処理を中止します。よろしいですか？"), vbYesNo | vbQuestion) == vbYes)
        return true;
    // The user chose to go on. If the flag stayed set, the next call would ask again and the run
    // would end up reported as stopped.
    AbortRequested = false;
    return false;
}

// Derives the importer's kind from the chosen option. It falls to 0, which the callers treat as
// nothing chosen, if the option button is not checked.
void KAN_WizPub2027::LOAD_CHEK() {
    ImportKind = ImportKindOf(KindIndex);
    for (const auto &[index, option] : SSOption1)
        if (index == KindIndex && !option->isChecked())
            ImportKind = 0;
}

void KAN_WizPub2027::BuildSourceList() {
    SourceFiles = doza::BuildSourceList(ImTxtDrive->text(), folderMode(), SourcePattern());
}

// Counts from 1; a number outside the list gives an empty path, which JIREI_Disp ignores.
QString KAN_WizPub2027::SourceItem(int n) const {
    return n >= 1 && n <= SourceFiles.size() ? SourceFiles[n - 1] : QString();
}

// Replaces the list with the cases of one file. Emptying comes first, so after a failed read no
// rows or staged path of an earlier file can be taken for this one.
void KAN_WizPub2027::LOAD_DATA(const QString &sourcePath) {
    clearList();
    LOAD_CHEK();
    if (ImportKind == 0) {
        MsgBox(U("呼び出したい事例を、表示選択の中から選択して下さい！"), vbExclamation | vbOKOnly);
        return;
    }
    list().SetColHidden(5, false);
    list().SetColHidden(6, false);
    JIREI_Disp(ImportKind == 1 ? QStringLiteral("T01") : QStringLiteral("S05"), sourcePath);
    list().ShowCell(1, 1, 1);
    vaSpread1->repaint();
}

// Has the file staged and read, then records path, source and completeness before filling the
// grid. FillImportRun later relies on these three to describe the same file as the rows.
void KAN_WizPub2027::JIREI_Disp(const QString &kindCode, const QString &sourcePath) {
    if (sourcePath.isEmpty() || !IsFilePath(sourcePath))
        return;
    ImText2_1->clear();
    ImText2_1->repaint();
    const PubListing listing = ReadPublicSource(kindCode, sourcePath, [this](int count) {
        ImText2_1->setText(U("ただ今、　") + VbFormat(count, QStringLiteral("#####")) + U("　件　呼出中・・・"));
        ImText2_1->repaint();
    });
    StagedFilePath = listing.stagedFilePath;
    ListedSourceFile = sourcePath;
    ListingComplete = listing.complete;
    fillList(listing);
    list().SetActiveCell(1, 1);
    // A file that was not staged, or was staged without data, was not read: no count, and none of an
    // earlier file (the line was emptied above).
    if (listing.begun)
        ImText2_1->setText(VbFormat(double(listing.rows.size()), QStringLiteral("###,##0")) +
                           U("　件　のデータを呼び出しました。"));
    // In folder mode the message is left out, since it would halt the batch at each file until
    // somebody confirmed it.
    if (listing.unregistered.count > 0 && !folderMode())
        MsgBox(listing.unregistered.message(), vbInformation | vbOKOnly);
}

// Rows start unticked; callers that want them ticked call tickAll afterwards. Entry r - 1 of
// m_rows becomes grid row r, and that r is written into the order column.
void KAN_WizPub2027::fillList(const PubListing &listing) {
    m_rows = listing.rows;
    GridModel &g = list();
    // Drawing is held back until all cells are set, which spares a repaint for each of the 14
    // columns of each row.
    g.SetReDraw(false);
    g.SetMaxRows(int(m_rows.size()));
    for (int r = 1; r <= int(m_rows.size()); ++r) {
        const PubListRow &row = m_rows[size_t(r - 1)];
        g.SetText(1, r, tickText(false));
        // Without collected data both 事例番号 cells stay blank, where a number would otherwise show
        // as 0.
        if (row.collected) {
            g.SetText(3, r, row.collect1);
            g.SetText(4, r, numberText(row.collect2));
        }
        g.SetText(5, r, row.key1);
        g.SetText(6, r, numberText(row.key2));
        g.SetText(7, r, row.postcode);
        g.SetText(8, r, row.location);
        g.SetText(9, r, row.evaluatorName);
        g.SetText(10, r, row.area);
        g.SetText(11, r, numberText(row.evaluatorNo));
        g.SetText(kColOrder, r, numberText(r));
        g.SetText(13, r, numberText(row.prefecture));
        g.SetText(14, r, numberText(row.city));
        if (row.unregistered)
            g.SetForeColor(GridBlock(-1, r), kUnregisteredColor);
    }
    g.SetReDraw(true);
}

void KAN_WizPub2027::tickAll(bool on) {
    // Skipped for an empty list, as the block would then end at row 0, the heading.
    if (list().MaxRows() > 0)
        list().SetText(GridBlock(1, 1, 1, list().MaxRows()), tickText(on));
}

QStringList KAN_WizPub2027::CityCodesOfList() const {
    return doza::CityCodesOfList(m_rows);
}

void KAN_WizPub2027::CSCmdBtn1_Click(int index) {
    GridModel &g = list();
    switch (index) {
    case 0:
    case 1:
        tickAll(index == 0);
        break;
    // Rebuilds the list of files but reads just the first of them. In folder mode the others are
    // read by CmdOK_Click when their turn comes. The rows come back unticked.
    case 2:
        BuildSourceList();
        if (SourceCount() >= 1)
            LOAD_DATA(SourceItem(1));
        break;
    case 5:
    case 6: {
        // Both buttons set every row anew, so earlier ticks are lost. Button 5 ticks the rows
        // whose creator equals the name in the box, button 6 exactly the rest; blanks around the
        // names do not count.
        const QString own = Trim(ImText1_0->text());
        for (int r = 1; r <= g.MaxRows(); ++r) {
            const bool same = Trim(g.GetText(9, r)) == own;
            g.SetText(1, r, tickText(index == 5 ? same : !same));
        }
        break;
    }
    case 7:
        if (g.MaxRows() > 0) {
            QStringList codes = CityCodesOfList();
            FrmKenShiSelect selector(this);
            selector.Disp(this, g, ImText1_0->text(), codes);
        }
        break;
    default:
        break;
    }
}

// Sorts whole rows, ticks included, with the first column given as the main key. m_rows keeps the
// file's order, so afterwards a row finds its entry through the order column and not through its
// position.
void KAN_WizPub2027::sortList(const std::vector<int> &columns) {
    GridModel &g = list();
    if (g.MaxRows() == 0 || columns.empty())
        return;
    HourglassCursor hourglass;
    std::vector<GridSortKey> keys;
    for (int c : columns)
        keys.push_back({c, kSortAscending});
    g.Sort(GridBlock(1, 1, g.MaxCols(), g.MaxRows()), kSortByRow, keys);
}

void KAN_WizPub2027::Combo1_Click() {
    sortList(DisplayOrderColumns(Combo1->currentText()));
    SetFocusSafe(vaSpread1);
}

// Ends the range as if the Shift key had been let go.
void KAN_WizPub2027::ListShiftRelease() {
    m_range->Release(Qt::ShiftModifier);
}

// Counts from the cells each time, so changes made by buttons, by hand or by the importer are all
// included.
void KAN_WizPub2027::MAIN_BAN() {
    TickedCount = 0;
    for (int r = 1; r <= list().MaxRows(); ++r)
        TickedCount += ticked(r) ? 1 : 0;
}

// Copies the list and options into the run and ties its hooks to this dialog. The hooks capture
// the run by reference as well as this, so the run must neither be copied elsewhere nor outlive
// either of them.
void KAN_WizPub2027::FillImportRun(PubImportRun &run) {
    GridModel &g = list();
    run.stagedFilePath = StagedFilePath;
    run.currentSourceFile = CurrentSourceFile;
    // A complete listing counts only for the file it was read from. If the list belongs to another
    // file, the importer is told it is not complete.
    run.listingComplete = ListingComplete && ListedSourceFile == CurrentSourceFile;
    run.kindOption = KindIndex;
    run.rows.clear();
    for (int r = 1; r <= g.MaxRows(); ++r) {
        PubImportRow row;
        row.ticked = ticked(r);
        // The order column leads back to the entry read from the file: order 3 takes m_rows[2]. A
        // value outside the list gives record number 0.
        const int order = int(Val(g.GetText(kColOrder, r)));
        row.recordNo = order >= 1 && order <= int(m_rows.size()) ? m_rows[size_t(order - 1)].recordNo : 0;
        row.collect1 = g.GetText(3, r);
        row.collect2 = Val(g.GetText(4, r));
        row.key1 = g.GetText(5, r);
        row.key2 = Val(g.GetText(6, r));
        run.rows.push_back(row);
    }
    run.options.chomeDigits = Check1[1]->isChecked();
    run.options.priceLevelFromRoute = Check1[11]->isChecked();
    run.options.priceLevelRate = Check1[15]->isChecked();
    run.options.priceLevelRateValue = Val(ImNumber1_15->text());
    run.options.uniCodeFolder = folders().gszUnifiedCodePath;
    run.options.masterFolder = folders().gszCaseMasterPath;
    run.hooks.checkAbort = [this] { return CheckAbort(); };
    // The importer counts rows from 0 and the grid from 1, so index 4 is grid row 5. Run and grid
    // are changed together, and this holds only as long as the grid is not sorted during the
    // import.
    run.hooks.untick = [this, &run](int i) {
        if (i < 0 || i >= int(run.rows.size()))
            return;
        run.rows[size_t(i)].ticked = false;
        list().SetText(1, i + 1, tickText(false));
    };
    run.hooks.status = [this](const QString &text) {
        ImText2_1->setText(text);
        ImText2_1->repaint();
    };
    run.hooks.progress = [this](int done, int total) {
        // The upper limit is at least 1, because a Qt progress bar with the range 0 to 0 shows a
        // busy animation. The value is capped, since Qt ignores one beyond the range.
        CSMeter1->setRange(0, std::max(total, 1));
        CSMeter1->setValue(std::min(done, std::max(total, 1)));
    };
    run.showRow = [this](int i) {
        list().SetActiveCell(1, i + 1);
        list().ShowCell(1, i + 1);
    };
}

// Imports the ticked rows of the current file. The early returns lie before the sort, so a refused
// run leaves the user's order as it is.
void KAN_WizPub2027::MAIN_CNV() {
    MAIN_BAN();
    if (TickedCount == 0) {
        MsgBox(U("取り込みたい事例にチェックして下さい！"), vbExclamation | vbOKOnly);
        return;
    }
    LOAD_CHEK();
    if (ImportKind == 0) {
        MsgBox(U("読み込みたい事例を、STEP 2 事例種類を選択して下さい！"), vbExclamation | vbOKOnly);
        return;
    }
    // Cleared so that a 3 found after the import was set by this import and not by an earlier one.
    appContext().giMsg1Answer = 0;
    // Back to the order of the file, so that rows are imported in the sequence they were read. It
    // must happen before FillImportRun, which ties run index to grid row.
    sortList({kColOrder});
    if (folders().giJireiStoreMode == 3) {
        // The folder of the work file is its number padded to four digits: number 12 gives 0012
        // below the data path.
        const QString folder =
            AddBackslash(folders().gszDataPath) + VbFormat(double(workFile().glFileNo), QStringLiteral("0000"));
        PubImportRun run;
        FillImportRun(run);
        CSMeter1->setRange(0, std::max(TickedCount, 1));
        CSMeter1->setValue(0);
        if (ImportKind == 1) {
            ImText2_1->setText(U("ただいま、取引事例（宅地）読込中・・"));
            JIREI_T01(folder, QStringLiteral("SI_T01.MDB"), run);
        } else {
            ImText2_1->setText(U("ただいま、賃貸事例読込中・・"));
            JIREI_S05(folder, QStringLiteral("SI_S05.MDB"), run);
        }
        // Stays set once a file has failed, and CmdOK_Click ends its loop on it.
        RunFailed = RunFailed || run.openFailed;
        // Tells CmdOK_Click whether the importer itself ended the file. A failed open or an abort
        // by the user counts as None here, since RunFailed and AbortRequested already report
        // those. Answer 3 means the stop was shown, so no second message is due.
        LastImporterStop = !run.stopped || run.openFailed || AbortRequested ? ImporterStop::None
                           : appContext().giMsg1Answer == 3                 ? ImporterStop::StopShown
                                                                            : ImporterStop::Silent;
        // Rows the importer marked as handled lose their tick; rows it skipped keep theirs.
        for (size_t i = 0; i < run.rows.size() && int(i) < list().MaxRows(); ++i)
            if (!run.rows[i].ticked)
                list().SetText(1, int(i) + 1, tickText(false));
        list().SetActiveCell(1, 1);
    }
    // Restores the order chosen in the combo after the import in file order.
    sortList(DisplayOrderColumns(Combo1->currentText()));
    ImText2_1->setText(U("終了しました。"));
}

// Checks all steps, asks for confirmation and imports the files one after another. Controls are
// locked only after the folder question, so answering it with cancel leaves nothing to undo.
void KAN_WizPub2027::CmdOK_Click() {
    // The import processes events in CheckAbort, so a second start could arrive while the first is
    // still running.
    if (m_running)
        return;
    for (int n = 0; n < stepCount(); ++n) {
        if (!CheckStep(n)) {
            // Takes the user to the first step that fails, whose message has just been shown.
            ShowWizardStep(n);
            return;
        }
    }
    // A folder run over a list emptied since it was read (another kind, mode or location) first reads the
    // folder of now, as 次へ would: the files to import are those of the kind and place the wizard shows.
    if (folderMode() && list().MaxRows() == 0) {
        CSCmdBtn1_Click(2);
        tickAll(true);
    }
    // Cancel is the default button, so pressing Enter by habit does not start an import of a whole
    // folder.
    const QString pattern = SourcePattern();
    if (folderMode() &&
        MsgBox(U("【一括取込】\n指定した場所の") + pattern + U("が全て取り込まれます。\nよろしいですか？"),
               vbOKCancel | vbQuestion | vbDefaultButton2) != vbOK)
        return;
    // Left from an earlier run, either flag would make this one end as stopped, so all three
    // results are reset first.
    AbortRequested = false;
    RunFailed = false;
    LastImporterStop = ImporterStop::None;
    m_running = true;
    CmdOK->hide();
    cmdBreak->show();
    // Locks the navigation panel, so that kind, location and list cannot change under the import.
    PanCtl->setEnabled(false);
    // Undoes the four changes above and must run on each way out after them, or the dialog stays
    // locked and cannot be closed.
    auto endRun = [this] {
        CmdOK->show();
        cmdBreak->hide();
        PanCtl->setEnabled(true);
        m_running = false;
    };
    for (int i = 1; i <= SourceCount(); ++i) {
        CurrentSourceFile = SourceItem(i);
        // Each file is imported from its own list: the list left by an earlier folder run is of its last file.
        if (i > 1 || ListedSourceFile != CurrentSourceFile) {
            // For a single file already listed this is skipped, because reading it again would
            // throw away the ticks set by the user.
            LOAD_DATA(CurrentSourceFile);
            if (folderMode())
                tickAll(true);
        }
        // Asked once, before the first file is imported. In folder mode the question names the
        // pattern and so covers all files of the run.
        if (i == 1 && KindIndex == kPubKindDownload) {
            const QString named = folderMode() ? pattern : CurrentSourceFile;
            if (MsgBox(U("完了したら読込元ファイル<") + named + U(">は削除します。よろしいですか？"),
                       vbOKCancel | vbQuestion) != vbOK) {
                AbortRequested = true;
                endRun();
                return;
            }
        }
        MAIN_CNV();
        if (RunFailed)
            break; // the case database the other files would go to cannot be used either
    }
    // Comes before the closing messages, so the dialog is usable again as soon as they are
    // confirmed.
    endRun();
    // A file the importer ended is not reported as done: the user stopped it there.
    const bool importerStopped = !folderMode() && LastImporterStop != ImporterStop::None;
    // The importer has already told the user about this stop.
    if (importerStopped && LastImporterStop == ImporterStop::StopShown)
        return;
    if (AbortRequested || RunFailed || importerStopped) {
        MsgBox(U("処理を中止しました。"), vbInformation | vbOKOnly);
        return;
    }
    QString text = U("完了しました。");
    if (KindIndex == kPubKindAttribute)
        text +=
            U("\n\n※ "
              "公的フォーマット取り込み後、価格年が空欄なので\n事例カードのデータ一覧にて[時点修正変換]"
              "を行ってください。\n\n"
              "※ 事例の管理番号を、属性情報の管理番号に置き換える場合は、\n[管理番号置換]ボタンを押してください。\n");
    MsgBox(text, vbInformation | vbOKOnly);
    // The replacement of 管理番号 is offered once an attribute import has finished; until then its
    // button stays hidden.
    if (KindIndex == kPubKindAttribute)
        Command2->show();
}

// Closes the wizard and opens the form for replacing the numbers. The path is taken beforehand,
// while the box still belongs to an open wizard; a folder run has no single file to name and
// passes an empty text.
void KAN_WizPub2027::Command2_Click() {
    const QString archive = folderMode() ? QString() : ImTxtDrive->text();
    close();
    DispFormByName(QStringLiteral("KAN_JireiKeyChange"), {true, archive});
}

// A dialog's own reject would just hide it. Going through close() sends a close event, so
// closeEvent can decide.
void KAN_WizPub2027::reject() {
    // Escape during a run does not close the wizard under it.
    if (!m_running)
        close();
}

void KAN_WizPub2027::closeEvent(QCloseEvent *event) {
    // Its own run, beside the frame's.
    if (m_running) {
        // The import still uses the grid and the members of this object, so the window must stay
        // until endRun has cleared the flag.
        event->ignore();
        return;
    }
    WizardFrame::closeEvent(event);
}

// Stores the location of the current kind and mode, the window position and the options of step 4
// under the keys Open uses, then clears the work folder. Earlier pairs of kind and mode were
// stored when the user switched away from them.
void KAN_WizPub2027::closing() {
    SaveSourceOptions();
    SaveFormPosition(this);
    for (int index : {1, 11, 15})
        writeKey(QStringLiteral("Check1(%1)").arg(index), tickText(Check1[index]->isChecked()));
    writeKey(QStringLiteral("ImNumber1(15)"), ImNumber1_15->text());
    CleanWorkFolder(QString(), true);
}

} // namespace doza
