/*
 * Shows and edits the settings in one scrolling dialog. The widgets are built from tables by
 * section and frame; their handlers write into m_form, and Refresh copies m_form back to the
 * widgets with m_syncing raised, so that the copying is not taken for input. Disp either writes a
 * preset without a window or runs Prepare, which loads the settings database into m_form and picks
 * the sections, and then shows the dialog. Presets and resets change m_form; edits reach the
 * database through save, called by OK, the back command and the file exchange.
 */
#include "settings/ui/SI_SET_1.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "common/Context.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "controls/InputLimit.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ModalResult.h"
#include "controls/ScreenCopy.h"
#include "controls/WindowPos.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/db/DbError.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/DefaultInfo.h"
#include "settings/SettingsFormStore.h"
#include "settings/SettingsLoader.h"
#include "settings/SettingsPresets.h"
#include "settings/ui/SI_SET_1_EXP.h"
#include "settings/ui/SI_SET_1_IMP.h"
#include "settings/ui/SettingsDialogHooks.h"
#include "storage/FolderSettings.h"
#include "storage/SettingsDb.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("SI_SET_1");
const QString kCrLf = QStringLiteral("\r\n");

struct SectionDef {
    const char16_t *title;
    const char16_t *jump;
    int reset; // preset section of its reset button, -1 for none
    const char16_t *note;
};

// The position in this table is the section number used for PanSettei, CsCmdJump and SectionsFor.
// The reset number is a different count: section 0 resets preset section 9, section 1 resets 1.
// Moving a line here therefore means changing the section numbers in the frame table and in
// SectionsFor too.
constexpr SectionDef kSections[kSettingsSections] = {
    {u"比準設定", u"①比準設定", 9, nullptr},
    {u"スタイル設定", u"②スタイル", 1, nullptr},
    {u"地積設定", u"③地積", 2, nullptr},
    {u"取引事例カード入力設定", u"④取引事例カード", 3, nullptr},
    {u"取引事例比較法", u"取引事例比較法", -1, nullptr},
    {u"収益還元法設定", u"⑤収益還元法", 5, nullptr},
    {u"規（比）準価格設定", u"⑥規(比)準価格", 6, nullptr},
    {u"原価法設定", u"⑦原価法", 7, nullptr},
    {u"価格設定", u"⑧価格", 8, nullptr},
    {u"その他", u"その他", -1, nullptr},
    {u"要因別格差設定（旧書式＝標準宅地が親子関係をもつ場合）", u"⑨要因別格差", 10,
     u"※１評価書１標準宅地の場合はこの項目の設定は必要ありません。"},
    {u"印刷設定", u"⑩印刷", 11, nullptr},
};

// Notes shown at the end of a frame (index into SettingsFrames()).
struct FrameNote {
    int frame;
    const char16_t *text;
};
// Notes of the same frame appear in the order of this table, so the five lines for frame 35 have
// to stay in reading order.
constexpr FrameNote kFrameNotes[] = {
    {0, u"子の文章は、親の文章を複写"},
    {5, u"※規 定 値 は 「 2027標準 」 で す 。"},
    {35, u"★上記ﾁｪｯｸが未ﾁｪｯｸの場合は、下記の詳細設定が有効になります。"},
    {35, u"★上記表は、何桁目を四捨五入するかを設定します。(下から)"},
    {35, u"（例） 桁数に２を指定の四捨五入の場合　123,568->123,600となります。"},
    {35, u"切り捨て　上から　0、0、3、3、3、4、5、6、7、8、9"},
    {35, u"四捨五入　上から　0、0、1、2、3、4、5、6、7、8、9"},
    {36, u"※この設定は上記の環境条件又は行政条件の計算方法に”積”が設定されている場合のみ適用されます。"},
    {49, u"取引日が16日(2月は15日)以降は翌月"},
};

// Tool IDs: toolbar ones first; the menus group them.
const char16_t *const kToolbarIds[] = {u"ID_戻る",
                                       u"ID_一括で2027標準設定にする",
                                       u"ID_一括で2027rivuvi仕様に設定する",
                                       u"ID_Map設定",
                                       u"ID_全体印刷",
                                       u"ID_画面印刷",
                                       u"ID_ファイル複写",
                                       u"ID_ファイル復元"};
const QString kToolStandard = QStringLiteral("ID_一括で2027標準設定にする");
const QString kToolTokyo = QStringLiteral("ID_一括で2027rivuvi仕様に設定する");
const QString kToolH21 = QStringLiteral("ID_一括でH21標準設定にする");

// Summary styles the Tokyo Bureau edition does not offer.
constexpr int kNonTokyoSummaryStyles[] = {73, 12, 15, 16, 68, 40, 82};
// Area printing to the square metre or to ten square metres: one at most.
constexpr int kAreaRoundingChecks[] = {19, 84, 120};

const QColor kMarkBack(192, 0, 0);
const QColor kJumpBack(239, 181, 22);
const QColor kJumpText(48, 2, 3);
const QColor kJumpPlainBack(224, 224, 224);
constexpr long kButtonFace = 0x8000000F;
constexpr long kButtonText = 0x80000012;

QString Str(const char16_t *text) {
    return text ? QString::fromUtf16(text) : QString();
}

void Mark(QWidget *w, bool on) {
    // Check boxes and radio buttons do not paint their own background unless told to, so without
    // this the mark colour might not show.
    w->setAutoFillBackground(true);
    SetEnabledColours(w, on ? kMarkBack : QApplication::palette().color(QPalette::Button),
              on ? QColor(Qt::white) : QColor(Qt::black));
}

void DefaultScreenCopy(QWidget *window, bool landscape) {
    PrintScreenCopy(window, true, landscape);
}

ScreenCopyPrinter &screenCopyPrinter() {
    // Made at the first use and kept until the program ends; SetScreenCopyPrinter replaces its
    // value.
    static ScreenCopyPrinter printer = DefaultScreenCopy;
    return printer;
}

bool IsAreaRoundingCheck(int i) {
    return std::find(std::begin(kAreaRoundingChecks), std::end(kAreaRoundingChecks), i) !=
           std::end(kAreaRoundingChecks);
}

} // namespace

ScreenCopyPrinter SetScreenCopyPrinter(ScreenCopyPrinter printer) {
    // The printer in use so far is handed back so that the caller can set it again later. An empty
    // function brings back the default one.
    ScreenCopyPrinter previous = screenCopyPrinter();
    screenCopyPrinter() = printer ? std::move(printer) : ScreenCopyPrinter(DefaultScreenCopy);
    return previous;
}

SI_SET_1::SI_SET_1(QWidget *parent) : QDialog(parent) {
    // Makes the dialog findable by name while it is loaded, which the factory of SI_SET_1_EXP at
    // the end relies on.
    RegisterLoadedForm(this, kFormName);
    setWindowTitle(QStringLiteral("設定事項"));
    setSizeGripEnabled(true);
    resize(900, 700);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    MenuBar = new QMenuBar(this);
    root->setMenuBar(MenuBar);
    Toolbar = new QToolBar(this);
    Toolbar->setObjectName(QStringLiteral("Toolbar"));
    root->addWidget(Toolbar);
    buildCommands();

    PanJump = new QWidget(this);
    PanJump->setObjectName(QStringLiteral("PanJump"));
    auto *jumps = new QGridLayout(PanJump);
    jumps->setContentsMargins(4, 2, 4, 2);
    for (int i = 0; i < kSettingsSections; ++i) {
        CsCmdJump[i] = new QPushButton(Str(kSections[i].jump), PanJump);
        CsCmdJump[i]->setObjectName(QStringLiteral("CsCmdJump_%1").arg(i));
        // Push buttons in a dialog are auto-default otherwise, and Enter in a field would press
        // one of them.
        CsCmdJump[i]->setAutoDefault(false);
        jumps->addWidget(CsCmdJump[i], i / 6, i % 6);
        connect(CsCmdJump[i], &QPushButton::clicked, this, [this, i] { Jump(i); });
    }
    root->addWidget(PanJump);

    Scr = new QScrollArea(this);
    Scr->setObjectName(QStringLiteral("Scr"));
    // The container is sized by fitSections, not by the scroll area, so the sections keep their
    // full height and scroll.
    Scr->setWidgetResizable(false);
    m_container = new QWidget;
    buildSections();
    Scr->setWidget(m_container);
    Scr->viewport()->installEventFilter(this);
    root->addWidget(Scr, 1);

    PanFoot = new QWidget(this);
    PanFoot->setObjectName(QStringLiteral("PanFoot"));
    auto *foot = new QHBoxLayout(PanFoot);
    foot->addStretch(1);
    CsCmdOK = new QPushButton(QStringLiteral("OK(&O)"), PanFoot);
    CsCmdOK->setObjectName(QStringLiteral("CsCmdOK"));
    CsCmdCancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ(&Q)"), PanFoot);
    CsCmdCancel->setObjectName(QStringLiteral("CsCmdCancel"));
    for (QPushButton *b : {CsCmdOK, CsCmdCancel}) {
        b->setAutoDefault(false);
        foot->addWidget(b);
    }
    root->addWidget(PanFoot);
    connect(CsCmdOK, &QPushButton::clicked, this, &SI_SET_1::onOK);
    connect(CsCmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    connectControls();
    DisableSpinButtons(this);
    m_ime = new ClsIME;
    // SS1[3] exists only after buildSections has run, so the order of these steps matters. The
    // destructor releases the context before it deletes m_ime.
    m_ime->SetContext(SS1[3]);
    m_ime->CloseWhenEntered();

    // Until Disp chooses, every section but the two title-only ones is laid out.
    m_shownSections = SectionsFor(0);
    arrangeSections();
    Refresh();
}

SI_SET_1::~SI_SET_1() {
    if (m_ime) {
        m_ime->ReleaseContext();
        delete m_ime;
    }
    // The position is kept only when Disp has shown the window; a run that just writes a preset
    // leaves the stored one as it was. The child widgets are still there at this point, as the
    // base class deletes them later.
    if (m_shown)
        SaveFormPosition(this);
}

void SI_SET_1::buildCommands() {
    auto addTool = [this](const QString &id) {
        // The caption is the ID without its first three characters: ID_画面印刷 becomes 画面印刷. The back
        // command has a caption of its own because it also saves.
        const QString caption = id == QStringLiteral("ID_戻る") ? QStringLiteral("登録して戻る") : id.mid(3);
        auto *a = new QAction(caption, this);
        a->setObjectName(id);
        m_tools.insert(id, a);
        connect(a, &QAction::triggered, this, [this, id] { ToolClick(id); });
        return a;
    };
    for (const char16_t *id : kToolbarIds)
        Toolbar->addAction(addTool(Str(id)));
    // This command gets no toolbar button and is reached from the menu. The others share one
    // action between menu and toolbar, so disabling the action switches off both.
    addTool(kToolH21);

    QMenu *presets = MenuBar->addMenu(QStringLiteral("一括設定(&S)"));
    presets->addAction(m_tools.value(kToolStandard));
    presets->addAction(m_tools.value(kToolTokyo));
    presets->addAction(m_tools.value(kToolH21));
    QMenu *print = MenuBar->addMenu(QStringLiteral("印刷(&P)"));
    print->addAction(m_tools.value(QStringLiteral("ID_全体印刷")));
    print->addAction(m_tools.value(QStringLiteral("ID_画面印刷")));
    QMenu *tools = MenuBar->addMenu(QStringLiteral("ツール(&T)"));
    tools->addAction(m_tools.value(QStringLiteral("ID_ファイル複写")));
    tools->addAction(m_tools.value(QStringLiteral("ID_ファイル復元")));
}

void SI_SET_1::buildSections() {
    for (int k = 0; k < kSettingsSections; ++k)
        PanSettei[k] = buildSection(k);
}

QWidget *SI_SET_1::buildSection(int k) {
    auto *panel = new QFrame(m_container);
    panel->setObjectName(QStringLiteral("PanSettei_%1").arg(k));
    panel->setFrameShape(QFrame::Box);
    auto *layout = new QVBoxLayout(panel);

    auto *titleBar = new QWidget(panel);
    titleBar->setAutoFillBackground(true);
    QPalette tp = titleBar->palette();
    tp.setColor(QPalette::Window, QColor(0, 0, 128));
    tp.setColor(QPalette::WindowText, Qt::white);
    titleBar->setPalette(tp);
    auto *titleRow = new QHBoxLayout(titleBar);
    titleRow->setContentsMargins(6, 2, 6, 2);
    auto *title = new QLabel(Str(kSections[k].title), titleBar);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    titleRow->addWidget(title, 1);
    // SSCla is filled by preset section, not by panel number: panel 0 puts its button into
    // SSCla[9]. Sections with -1 get no button, and their number has no entry.
    if (const int n = kSections[k].reset; n >= 0) {
        SSCla[n] = new QPushButton(QStringLiteral("[ 標準設定に戻す ]"), titleBar);
        SSCla[n]->setObjectName(QStringLiteral("SSCla_%1").arg(n));
        SSCla[n]->setAutoDefault(false);
        titleRow->addWidget(SSCla[n]);
        connect(SSCla[n], &QPushButton::clicked, this, [this, n] { resetSection(n); });
    }
    layout->addWidget(titleBar);
    if (kSections[k].note)
        layout->addWidget(new QLabel(Str(kSections[k].note), panel));

    const auto frames = SettingsFrames();
    const auto controls = SettingsControls();
    // Outer group boxes stay open while consecutive frames share their caption.
    QStringList openPath;
    QList<QGroupBox *> openBoxes;
    auto containerFor = [&](const QStringList &path) -> QVBoxLayout * {
        int common = 0;
        // The last caption of a path is left out of the comparison, so a frame gets an innermost
        // box of its own even when it repeats the path before it. After "A > B", the path "A > C"
        // finds one caption in common, keeps box A open and adds a new box C inside it.
        while (common < openPath.size() && common < path.size() - 1 && openPath[common] == path[common])
            ++common;
        openPath = openPath.mid(0, common);
        openBoxes = openBoxes.mid(0, common);
        QVBoxLayout *parentLayout =
            openBoxes.isEmpty() ? layout : static_cast<QVBoxLayout *>(openBoxes.last()->layout());
        for (int i = common; i < path.size(); ++i) {
            auto *box = new QGroupBox(path[i]);
            new QVBoxLayout(box);
            parentLayout->addWidget(box);
            parentLayout = static_cast<QVBoxLayout *>(box->layout());
            openPath << path[i];
            openBoxes << box;
        }
        return parentLayout;
    };

    for (int f = 0; f < int(frames.size()); ++f) {
        if (frames[f].section != k)
            continue;
        const QString path = Str(frames[f].path);
        QVBoxLayout *into = layout;
        // A frame without a path goes straight onto the panel and closes the open boxes, so a
        // later frame with the same outer caption starts a new box below it rather than joining
        // the earlier one.
        if (path.isEmpty()) {
            openPath.clear();
            openBoxes.clear();
        } else {
            into = containerFor(path.split(QStringLiteral(" > ")));
        }
        for (const SettingsControl &c : controls) {
            // Controls and notes refer to a frame by its position in the whole frame table, not
            // within the section. Inside a frame the controls keep the order of their own table.
            if (c.frame != f)
                continue;
            const QString caption = Str(c.caption);
            switch (c.kind) {
            case SettingsControlKind::Check: {
                auto *w = new QCheckBox(caption);
                w->setObjectName(QStringLiteral("Check1_%1").arg(c.index));
                // The loops in connectControls and Refresh use every index below the control
                // counts without a null test, so the control table has to supply each of them. The
                // same holds for options, texts and grids.
                Check1[c.index] = w;
                if (c.index == 53) {
                    auto *row = new QHBoxLayout;
                    row->addWidget(w);
                    row->addWidget(new QLabel(QStringLiteral("←主税局は非対応")));
                    row->addStretch(1);
                    into->addLayout(row);
                } else {
                    into->addWidget(w);
                }
                break;
            }
            case SettingsControlKind::Option: {
                auto *w = new QRadioButton(caption);
                w->setObjectName(QStringLiteral("Option1_%1").arg(c.index));
                // Qt would make buttons with the same parent exclusive, which need not match the
                // option groups. m_form keeps the groups, and Refresh has to be able to uncheck a
                // button freely.
                w->setAutoExclusive(false);
                Option1[c.index] = w;
                into->addWidget(w);
                break;
            }
            case SettingsControlKind::Text: {
                auto *w = new QLineEdit;
                w->setObjectName(QStringLiteral("ImText1_%1").arg(c.index));
                LimitTextInput(w, {100, 0});
                ImText1[c.index] = w;
                auto *row = new QHBoxLayout;
                if (!caption.isEmpty())
                    row->addWidget(new QLabel(caption));
                row->addWidget(w, 1);
                into->addLayout(row);
                break;
            }
            case SettingsControlKind::Combo: {
                auto *w = new QComboBox;
                w->setObjectName(QStringLiteral("Combo1_%1").arg(c.index));
                w->setMinimumContentsLength(20);
                Combo1[c.index] = w;
                auto *row = new QHBoxLayout;
                row->addWidget(new QLabel(caption));
                row->addWidget(w);
                row->addStretch(1);
                into->addLayout(row);
                break;
            }
            case SettingsControlKind::Grid:
                // The button belongs to grid 3 and is created along with it; connectControls
                // expects it to exist.
                if (c.index == 3) {
                    Command1[0] = new QPushButton(QStringLiteral("主税局　千円表示で切り捨て設定"));
                    Command1[0]->setObjectName(QStringLiteral("Command1_0"));
                    Command1[0]->setAutoDefault(false);
                    into->addWidget(Command1[0], 0, Qt::AlignLeft);
                }
                buildGrid(c.index);
                into->addWidget(SS1[c.index], 0, Qt::AlignLeft);
                break;
            }
        }
        for (const FrameNote &note : kFrameNotes)
            if (note.frame == f)
                into->addWidget(new QLabel(Str(note.text)));
    }
    if (k == 0) {
        LabelHijun = new QLabel(panel);
        LabelHijun->setObjectName(QStringLiteral("LabelHijun"));
        layout->addWidget(LabelHijun);
    }
    layout->addStretch(1);
    return panel;
}

// GridModel and GridBlock take the column first, while GridCellKindOf and the GridText and
// GridNumber calls of m_form take the row first. Swapping them compiles without complaint, so
// check the order at each call.
void SI_SET_1::buildGrid(int n) {
    const SettingsGrid &def = SettingsGridOf(n);
    auto *w = new SpreadWidget;
    w->setObjectName(QStringLiteral("SS1_%1").arg(n));
    SS1[n] = w;
    GridModel *g = w->grid();
    g->SetMaxCols(def.columns);
    g->SetMaxRows(def.rows);
    const QStringList rowHeadings = GridRowHeadings(n);
    for (int c = 1; c <= def.columns; ++c)
        g->SetText(c, 0, Str(def.columnHeadings[c]));
    for (int r = 1; r <= def.rows; ++r) {
        // Grid 3 leaves its heading column blank, and below it is made just 1 wide; column 1 is
        // widened to 18 there.
        g->SetText(0, r, n == 3 ? QString() : rowHeadings.value(r));
        for (int c = 1; c <= def.columns; ++c) {
            const GridBlock cell(c, r);
            switch (GridCellKindOf(n, r, c)) {
            case GridCellKind::Label:
                g->SetCellType(cell, kCellTypeStaticText);
                g->SetText(c, r, rowHeadings.value(r));
                break;
            case GridCellKind::Text:
                g->SetCellType(cell, kCellTypeComboBox);
                // The choices depend on the row and are passed as one text separated by tabs.
                g->SetTypeComboBoxList(cell, GridCellChoices(n, r).join(QLatin1Char('\t')));
                // Only the factor grid takes typed text; its edits are checked against the list.
                g->SetTypeComboBoxEditable(cell, n == 2);
                break;
            case GridCellKind::Number:
                g->SetCellType(cell, kCellTypeInteger);
                break;
            }
        }
    }
    // Only the captions written above are shown, no letters or numbers.
    g->SetColHeaderDisplay(0);
    g->SetRowHeaderDisplay(0);
    const double cellWidth = n == 3 ? 15 : 12;
    g->SetColWidth(kGridAll, cellWidth);
    g->SetColWidth(0, n == 3 ? 1 : 9);
    if (n == 3)
        g->SetColWidth(1, 18);
    // The grid shows all its cells without scrolling.
    w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    w->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fitGrid(n);
    // Connected after the cells have been filled, so building the grid does not run onGridChanged.
    connect(g, &GridModel::Change, this, [this, n](int col, int row) { onGridChanged(n, col, row); });
}

void SI_SET_1::fitGrid(int n) {
    // Sized from the heading row as its captions wrap (two lines in the price and factor grids), so that
    // the last row is never cut off: without scroll bars it could be neither seen nor edited.
    SpreadWidget *w = SS1[n];
    int width = w->verticalHeader()->isHidden() ? 0 : w->verticalHeader()->sizeHint().width();
    for (int c = 0; c < w->model()->columnCount(); ++c)
        width += w->columnWidth(c);
    int height = w->horizontalHeader()->isHidden() ? 0 : w->horizontalHeader()->minimumHeight();
    for (int r = 0; r < w->model()->rowCount(); ++r)
        height += w->rowHeight(r);
    const QSize size(width + 2 * w->frameWidth() + 4, height + 2 * w->frameWidth() + 4);
    // fitSections calls this at every resize. Setting the fixed size again only when it has
    // changed spares needless layout passes, which could resize things in turn.
    if (w->size() != size || w->minimumSize() != size)
        w->setFixedSize(size);
}

// Check boxes and options use clicked, which a setChecked in Refresh does not raise. textChanged
// and currentIndexChanged also come from changes made by the program, so their handlers test
// m_syncing themselves.
void SI_SET_1::connectControls() {
    for (int i = 0; i < kSettingsChecks; ++i)
        connect(Check1[i], &QCheckBox::clicked, this, [this, i] { onCheckClicked(i); });
    for (int i = 0; i < kSettingsOptions; ++i)
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { onOptionClicked(i); });
    for (int i = 0; i < kSettingsTexts; ++i)
        connect(ImText1[i], &QLineEdit::textChanged, this, [this, i](const QString &text) {
            if (!m_syncing)
                m_form.SetText(i, text);
        });
    connect(Combo1[0], &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_syncing)
            m_form.SelectComboText(index >= 0 ? Combo1[0]->itemText(index) : QString());
    });
    connect(Command1[0], &QPushButton::clicked, this, &SI_SET_1::tokyoThousandsCut);
}

int SI_SET_1::Disp(int eHyokaSettei, int nMode) {
    // A batch left on by a stopped run ends here: the stores ask and save as usual again.
    workFile().gvBatchMode = 0;
    // Modes 1 and 2 write a preset and return its result without showing anything. Any other mode
    // opens the dialog.
    if (nMode == 1 || nMode == 2) {
        // The hidden run is the same as the one that gives a new work file its first settings.
        m_eHyokaSettei = eHyokaSettei;
        m_result = WriteSettingsPreset(nMode);
        return m_result;
    }
    // The order counts: Prepare picks the sections, the stored position sets the window's size and
    // place, and FitToRoom then enlarges that window for the tallest section picked.
    Prepare(eHyokaSettei);
    RestoreFormPosition(this);
    if (const QScreen *on = screen() ? screen() : QGuiApplication::primaryScreen())
        FitToRoom(on->availableGeometry());
    m_shown = true;
    // The result is 1 after a successful OK and stays 0 when the dialog is cancelled.
    return ExecAndRead(this, [this] { return m_result; });
}

int SI_SET_1::Disp(const QVariantList &args) {
    // Two values are the section choice and the mode. A single value is the mode: {2} runs Disp(0,
    // 2). An empty list opens the dialog with all the sections of choice 0.
    if (args.size() >= 2)
        return Disp(args.at(0).toInt(), args.at(1).toInt());
    return Disp(0, args.isEmpty() ? 0 : args.at(0).toInt());
}

void SI_SET_1::Prepare(int eHyokaSettei) {
    m_eHyokaSettei = eHyokaSettei;
    m_result = 0;
    workFile().gvBatchMode = 0;
    const QString folder = WorkFolderPath();
    // The folder has to exist before the database can be created in it, and the database before it
    // is loaded below.
    if (!FolderExists(folder))
        MakeFolderTree(folder);
    const QString file = SettingsDbPath();
    if (!FileExists(file))
        CreateDb_SI_SET_1(file);

    // The table names go in before the load. The default name further down is chosen only when
    // there is still no selection after it.
    m_form.SetComboItems(ComparisonTableNames(folder));
    try {
        LoadSettingsForm(m_form);
    } catch (const DbError &) {
        // The opener has told the user; the controls keep what they showed.
    }
    LabelHijun->setText(QStringLiteral("旧データを移行した場合は、2027標準は自動的に取り込まれません。") + kCrLf +
                        QStringLiteral("メインメニューの「比準表・要因項目データ授受」にて") + kCrLf +
                        QStringLiteral("基本マスタより取り込みを行ってください。"));
    if (!m_form.HasComboSelection())
        m_form.SelectComboText(QStringLiteral("2027標準"));

    // Standardizing by the table is offered in one prefecture only.
    m_check81Shown = defaultInfo().gaSetteiPrefCode[0] == 9;
    // The box is hidden in this case, so its tick is taken away too; otherwise a setting the user
    // cannot see would be saved with the rest.
    if (!m_check81Shown)
        m_form.SetCheck(81, 0);

    QAction *map = m_tools.value(QStringLiteral("ID_Map設定"));
    const SettingsDialogHooks &hooks = settingsDialogHooks();
    // A hook that is not set counts as no, since calling an empty function would throw.
    map->setVisible(hooks.mapFunctionsOn && hooks.mapFunctionsOn());
    // The map settings are a screen of their own; without it the command stays off.
    map->setEnabled(HasFormFactory(QStringLiteral("frmMapSetting")));

    // Prepare can run more than once on the same dialog, so locks and the disabled command from an
    // earlier run are lifted before the edition is checked.
    m_optionLocked.fill(false);
    m_tools.value(kToolStandard)->setEnabled(true);
    if (hooks.tokyoBureauEdition && hooks.tokyoBureauEdition()) {
        // In this edition the standard preset is switched off, option 27 is chosen at each opening
        // whatever was loaded, and the listed styles cannot be clicked.
        m_tools.value(kToolStandard)->setEnabled(false);
        m_form.SetOption(27, true);
        for (int o : kNonTokyoSummaryStyles)
            m_optionLocked[o] = true;
    }

    m_shownSections = SectionsFor(eHyokaSettei);
    arrangeSections();
    Refresh();
}

// Gives the section numbers from top to bottom, as fitSections stacks them in this order. Choice 5
// shows sections 0, 2 and 5. Sections 4 and 9 are in no list, and an unknown choice gives an empty
// one, which shows no section at all.
QList<int> SI_SET_1::SectionsFor(int eHyokaSettei) {
    switch (eHyokaSettei) {
    case 0:
        return {0, 1, 2, 3, 5, 6, 7, 8, 10, 11};
    case 1:
        return {0, 1, 11};
    case 4:
        return {0};
    case 5:
        return {0, 2, 5};
    case 6:
        return {0, 7};
    case 7:
        return {0, 6};
    case 8:
        return {8};
    case 12:
        return {11};
    default:
        return {};
    }
}

int SI_SET_1::WholePrintPages(int scrollHeight, int visibleHeight) {
    if (visibleHeight <= 0)
        return 1;
    // Counts the full views and one more for the rest: a height of 2500 with 600 visible gives 4 +
    // 1 = 5. A view without height is answered before, as it would divide by zero.
    return scrollHeight / visibleHeight + 1;
}

void SI_SET_1::arrangeSections() {
    for (int k = 0; k < kSettingsSections; ++k) {
        const bool shown = m_shownSections.contains(k);
        PanSettei[k]->setVisible(shown);
        CsCmdJump[k]->setEnabled(shown);
    }
    // With fewer than two sections there is nowhere to jump to, so the bar gives its room to the
    // view.
    PanJump->setVisible(m_shownSections.size() >= 2);
    Scr->horizontalScrollBar()->setValue(0);
    Scr->verticalScrollBar()->setValue(0);
    // Comes after the visibility has been set for all panels; it gives a place only to those in
    // m_shownSections.
    fitSections();
}

void SI_SET_1::fitSections() {
    // The grids come first because their fixed sizes go into the size hints of the panels measured
    // next.
    for (int n = 1; n <= kSettingsGrids; ++n)
        fitGrid(n);
    int width = Scr->viewport()->width();
    for (int k : m_shownSections)
        width = std::max(width, PanSettei[k]->sizeHint().width());
    int y = 0;
    for (int k : m_shownSections) {
        QWidget *panel = PanSettei[k];
        const int height = panel->sizeHint().height();
        // All panels get the width of the widest one, and at least that of the view. Heights of
        // 400 and 300 put the panels at 0 and 400 and make the container 700 high.
        panel->setGeometry(0, y, width, height);
        y += height;
    }
    // An empty section list still leaves a container one pixel high.
    m_container->resize(width, std::max(y, 1));
}

void SI_SET_1::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    fitSections();
}

bool SI_SET_1::eventFilter(QObject *watched, QEvent *event) {
    // The viewport also changes size without the window doing so, for example when a scroll bar
    // appears or goes.
    if (Scr && watched == Scr->viewport() && event->type() == QEvent::Resize)
        fitSections();
    return QDialog::eventFilter(watched, event);
}

// Copies m_form to all widgets; nothing flows the other way here. Call it after each change to
// m_form that did not come from the widget itself, since enabled states, colours and dependent
// options may change along with it. m_syncing is a counter and not a flag, so that a nested raise
// does not end the outer one too early.
void SI_SET_1::Refresh() {
    ++m_syncing;
    for (int i = 0; i < kSettingsChecks; ++i) {
        QCheckBox *w = Check1[i];
        const bool ticked = m_form.Check(i) != 0;
        w->setChecked(ticked);
        w->setEnabled(m_form.CheckEnabled(i));
        Mark(w, ticked);
    }
    // Box 86 is never shown, though its value stays in m_form. Box 42 belongs to option 8 and
    // shows only while that is chosen.
    Check1[86]->setVisible(false);
    Check1[81]->setVisible(m_check81Shown);
    Check1[42]->setVisible(m_form.Option(8));
    for (int i = 0; i < kSettingsOptions; ++i) {
        QRadioButton *w = Option1[i];
        const bool chosen = m_form.Option(i);
        w->setChecked(chosen);
        w->setEnabled(!m_optionLocked[i]);
        Mark(w, chosen);
    }
    for (int i = 0; i < kSettingsTexts; ++i)
        if (ImText1[i]->text() != m_form.Text(i))
            ImText1[i]->setText(m_form.Text(i));
    QComboBox *combo = Combo1[0];
    QStringList shownItems;
    for (int i = 0; i < combo->count(); ++i)
        shownItems << combo->itemText(i);
    // The list is rebuilt only when the names differ. Index -1 then shows an empty box when
    // nothing is selected.
    if (shownItems != m_form.ComboItems()) {
        combo->clear();
        combo->addItems(m_form.ComboItems());
    }
    combo->setCurrentIndex(m_form.HasComboSelection() ? int(m_form.ComboItems().indexOf(m_form.ComboText())) : -1);
    for (int n = 1; n <= kSettingsGrids; ++n) {
        const SettingsGrid &def = SettingsGridOf(n);
        GridModel *g = SS1[n]->grid();
        for (int r = 1; r <= def.rows; ++r)
            for (int c = 1; c <= def.columns; ++c) {
                const GridCellKind kind = GridCellKindOf(n, r, c);
                if (kind == GridCellKind::Text)
                    g->SetText(c, r, m_form.GridText(n, r, c));
                else if (kind == GridCellKind::Number)
                    g->SetText(c, r, QString::number(m_form.GridNumber(n, r, c)));
            }
    }
    // Runs while m_syncing is still raised, because it writes headings into grid 2. The loops
    // above leave row 0 alone, so the headings are set here each time.
    SET_SYUZEI();
    --m_syncing;
    update();
}

void SI_SET_1::SET_SYUZEI() {
    GridModel *g = SS1[2]->grid();
    const bool tokyo = m_form.Option(27);
    // Columns 1 to 4 of rows 1 to 3. With option 27 they are locked and drawn in the grey of a
    // button face; without it they can be edited again.
    const GridBlock categories(1, 1, 4, 3);
    g->SetLock(categories, tokyo);
    g->SetForeColor(categories, tokyo ? kButtonFace : kButtonText);
    g->SetText(5, 0, tokyo ? QStringLiteral("個性率") : QStringLiteral("地域格差"));
    g->SetText(6, 0, tokyo ? QStringLiteral("画地条件") : QStringLiteral("画地条件(個性率)"));
}

void SI_SET_1::onCheckClicked(int i) {
    if (m_syncing)
        return;
    m_form.SetCheck(i, Check1[i]->isChecked() ? 1 : 0);
    // A click on one of these boxes clears the other two: ticking 84 takes the ticks from 19 and
    // 120. Refresh below brings that to the screen.
    if (IsAreaRoundingCheck(i))
        for (int other : kAreaRoundingChecks)
            if (other != i)
                m_form.SetCheck(other, 0);
    Refresh();
}

void SI_SET_1::onOptionClicked(int i) {
    if (m_syncing)
        return;
    // A click always chooses; the other options of the group follow the form.
    m_form.SetOption(i, true);
    Refresh();
}

void SI_SET_1::onGridChanged(int n, int col, int row) {
    if (m_syncing)
        return;
    GridModel *g = SS1[n]->grid();
    QString text = g->GetText(col, row);
    switch (GridCellKindOf(n, row, col)) {
    case GridCellKind::Text:
        if (n == 2) {
            const QStringList choices = GridCellChoices(n, row);
            // The cells of grid 2 take typed text, so an entry outside the row's list is refused
            // with a message and replaced by the first choice. m_syncing is raised around the
            // write so that the replacement does not come back here as another change; the text is
            // then stored once below.
            if (!choices.contains(text)) {
                MsgBox(QStringLiteral("リストと一致しないデータは入力できません！"), vbExclamation);
                text = choices.value(0);
                ++m_syncing;
                g->SetText(col, row, text);
                --m_syncing;
            }
        }
        m_form.SetGridText(n, row, col, text);
        break;
    case GridCellKind::Number:
        // An empty cell or a text that is no number is stored as 0.
        m_form.SetGridNumber(n, row, col, text.toDouble());
        break;
    case GridCellKind::Label:
        break;
    }
}

// Only ever enlarges the window, so a size the user has made larger is kept.
void SI_SET_1::FitToRoom(const QRect &room) {
    if (layout())
        layout()->activate(); // the view's height as the window now lays it out
    int tallest = 0;
    for (int k : m_shownSections)
        tallest = std::max(tallest, PanSettei[k]->sizeHint().height());
    // What the window takes besides the view: its bars and buttons, and its frame (a title bar above, a border
    // below; as a window manager draws them before the window is shown).
    const int above = isVisible() ? geometry().top() - frameGeometry().top() : 30;
    const int frame = isVisible() ? frameGeometry().height() - height() : above + 10;
    // Wanted is the tallest section plus what the window needs around the view. With 900 for the
    // section, a window of 700 and a view of 500, that is 1100; a room of 1040 less a frame of 40
    // limits it to 1000.
    const int height = std::min(tallest + this->height() - Scr->viewport()->height(), room.height() - frame);
    if (height <= this->height())
        return;
    // The window is moved after it has grown, so that its lower edge stays in the room. The limit
    // on the height also keeps the clamp's lower bound from passing its upper one.
    resize(width(), height);
    // The window's frame on the screen: its title bar too.
    const int top = std::clamp(y() - above, room.top(), room.bottom() + 1 - height - frame);
    move(x(), top + (isVisible() ? 0 : above));
}

void SI_SET_1::Jump(int i) {
    if (i < 0 || i >= kSettingsSections)
        return;
    for (int j = 0; j < kSettingsSections; ++j) {
        QPushButton *b = CsCmdJump[j];
        const bool on = j == i;
        SetEnabledColours(b, on ? kJumpBack : kJumpPlainBack, on ? kJumpText : QColor(Qt::black));
        QFont f = b->font();
        f.setBold(on);
        b->setFont(f);
    }
    // isHidden asks for the panel's own state, so the jump also works before the window is on
    // screen. For a hidden section the buttons still change colour, but the view stays where it
    // is.
    if (PanSettei[i]->isHidden())
        return;
    QScrollBar *bar = Scr->verticalScrollBar();
    if (bar->value() != PanSettei[i]->y())
        bar->setValue(PanSettei[i]->y());
}

void SI_SET_1::resetSection(int n) {
    if (MsgBox(QStringLiteral("標準に戻します。よろしいですか？"), vbOKCancel | vbQuestion) != vbOK)
        return;
    // The number is that of the preset section, as in kSections. Only m_form changes: cancelling
    // the dialog afterwards drops the reset.
    SetSettingsDefaults(m_form, n, kStandardStyle2027);
    Refresh();
}

// Works on column 5 of grid 3: row 1 gets the rounding method as text, rows 2 and 3 get 0 and rows
// 4 to 12 get 3. Check 116 is cleared along with them.
void SI_SET_1::tokyoThousandsCut() {
    if (MsgBox(QStringLiteral("比準した価格の設定を、千円表示で「切り捨て」に設定しても良いですか？"),
               vbOKCancel | vbQuestion) != vbOK)
        return;
    m_form.SetCheck(116, 0);
    m_form.SetGridText(3, 1, 5, QStringLiteral("切り捨て"));
    for (int r = 2; r <= 12; ++r)
        m_form.SetGridNumber(3, r, 5, r <= 3 ? 0 : 3);
    Refresh();
}

void SI_SET_1::applyPreset(const QString &question, const std::function<void()> &apply) {
    // Cancel is the default button here, since a preset replaces settings across the whole form
    // and Enter pressed by habit should not do that.
    if (MsgBox(question, vbOKCancel | vbQuestion | vbDefaultButton2) != vbOK)
        return;
    apply();
    Refresh();
}

void SI_SET_1::ToolClick(const QString &id) {
    if (id == QStringLiteral("ID_戻る")) {
        // The back command saves and closes just as OK does. Leaving without saving goes through
        // the cancel button.
        onOK();
    } else if (id == kToolStandard) {
        applyPreset(QStringLiteral("一括で2027標準設定に戻します。よろしいですか？"),
                    [this] { SetSettingsDefaults(m_form, std::nullopt, kStandardStyle2027); });
    } else if (id == kToolTokyo) {
        applyPreset(QStringLiteral("一括で2027rivuvi仕様に変更します。よろしいですか？"),
                    [this] { SetSettingsDefaults(m_form, std::nullopt, kTokyoStyle2027); });
    } else if (id == kToolH21) {
        applyPreset(QStringLiteral("【旧様式設定】一括でH21標準設定に戻します。よろしいですか？"),
                    [this] { SetSettingsDefaultsH21(m_form); });
    } else if (id == QStringLiteral("ID_画面印刷")) {
        printScreen();
    } else if (id == QStringLiteral("ID_全体印刷")) {
        Prnt_FormALL();
    } else if (id == QStringLiteral("ID_Map設定")) {
        openMapSettings();
    } else if (id == QStringLiteral("ID_ファイル複写")) {
        exchangeFile(true);
    } else if (id == QStringLiteral("ID_ファイル復元")) {
        exchangeFile(false);
    }
}

void SI_SET_1::printScreen() {
    const QStringList lines{QStringLiteral("この画面を印刷します。"), QString(), QStringLiteral("[はい]・・横印刷"),
                            QStringLiteral("[いいえ]・・縦印刷"), QStringLiteral("[キャンセル]・・終了")};
    const int answer = MsgBox(lines.join(kCrLf), vbYesNoCancel | vbQuestion);
    // Yes prints landscape and No portrait; any other answer prints nothing.
    if (answer == vbYes || answer == vbNo)
        screenCopyPrinter()(this, answer == vbYes);
}

void SI_SET_1::Prnt_FormALL() {
    QScrollBar *bar = Scr->verticalScrollBar();
    // Scrolls to the top first, as the pages are printed from there and the count shown in the
    // question is worked out for the present window size.
    bar->setValue(0);
    const int visible = Scr->viewport()->height();
    const int pages = WholePrintPages(m_container->height(), visible);
    const QStringList lines{QStringLiteral("「") + QString::number(pages) +
                                QStringLiteral(" 枚」で全体画面が印刷されます。"),
                            QStringLiteral("画面を最大化すると枚数が少なくなります。"),
                            QString(),
                            QString(),
                            QStringLiteral("また、プリンタのステータスウィンドウが表示される場合は、"),
                            QStringLiteral("その画面も印刷されます。"),
                            QStringLiteral("「●表示しない」に設定をしてください。"),
                            QString(),
                            QString(),
                            QStringLiteral("[はい]・・横印刷"),
                            QStringLiteral("[いいえ]・・縦印刷"),
                            QStringLiteral("[キャンセル]・・終了")};
    const int answer = MsgBox(lines.join(kCrLf), vbYesNoCancel | vbQuestion | vbDefaultButton2);
    if (answer != vbYes && answer != vbNo)
        return;
    for (int page = 1; page <= pages; ++page) {
        screenCopyPrinter()(this, answer == vbYes);
        // Moves one view down after each print: with 600 visible the pages start at 0, 600, 1200
        // and so on. The scroll bar stops at its maximum, so the last page may repeat part of the
        // one before.
        bar->setValue(page * visible);
    }
    Jump(0);
}

void SI_SET_1::openMapSettings() {
    const QString name = QStringLiteral("frmMapSetting");
    if (!HasFormFactory(name))
        return;
    QWidget *form = NewFormInstance(name);
    if (!form)
        return;
    // The form is known here by name alone, so its Disp is looked up at run time and gets this
    // dialog's name as its argument. A dialog without that method is simply run.
    if (form->metaObject()->indexOfMethod("Disp(QVariantList)") >= 0)
        QMetaObject::invokeMethod(form, "Disp", Qt::DirectConnection, Q_ARG(QVariantList, QVariantList{kFormName}));
    else if (auto *dialog = qobject_cast<QDialog *>(form))
        dialog->exec();
    // Looked up again by name instead of using the pointer, which may no longer be valid once the
    // form has been closed.
    UnloadFormSafe(FindLoadedForm(name));
}

void SI_SET_1::exchangeFile(bool exportFile) {
    // The settings are saved first, so that the file holds what the screen shows before it is
    // exchanged. If that fails, neither dialog opens.
    if (!save())
        return;
    if (exportFile) {
        SI_SET_1_EXP dialog(m_form, this);
        dialog.Disp();
    } else {
        SI_SET_1_IMP dialog(m_form, this);
        dialog.Disp();
    }
    Refresh();
}

bool SI_SET_1::save() {
    try {
        SaveSettingsDb(m_form);
        return true;
    } catch (const DbError &e) {
        // An open failure has been shown by the opener; a failed write is shown here.
        if (e.number != dberr::CannotOpen)
            ShowErrorBox(e.number, e.description, SettingsDbPath());
        return false;
    }
}

void SI_SET_1::onOK() {
    // The result is set before saving and taken back when that fails; the dialog then stays open.
    m_result = 1;
    if (!save()) {
        m_result = 0;
        return;
    }
    accept();
}

void RegisterSI_SET_1() {
    RegisterFormFactory(kFormName, [] { return new SI_SET_1; });
    // Opened on its own while the settings dialog is loaded, the export writes that dialog's controls.
    RegisterFormFactory(QStringLiteral("SI_SET_1_EXP"), []() -> QWidget * {
        // Without a loaded settings dialog the export is built with no form passed to it.
        if (auto *settings = qobject_cast<SI_SET_1 *>(FindLoadedForm(kFormName)))
            return new SI_SET_1_EXP(settings->Form());
        return new SI_SET_1_EXP;
    });
}

} // namespace doza
