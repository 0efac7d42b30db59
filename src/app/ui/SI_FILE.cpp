#include "app/ui/SI_FILE.h"

#include "app/VersionCheck.h"
#include "shell/ui/ConnectCheckPanel.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "backup/sets/WorkSetRestore.h"
#include "common/Context.h"
#include "shell/AppContext.h"
#include "storage/DbMaintenance.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/PickList.h"
#include "common/ShellOps.h"
#include "common/Version.h"
#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "lots/rename/MunicipalityConversion.h"
#include "merge/MergeUnit.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/net/WebServers.h"
#include "platform/text/VbText.h"
#include "settings/DefaultInfo.h"
#include "storage/WorkFolderCleanup.h"

namespace doza {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kConvertHeading = QStringLiteral("ただ今、旧バージョンのデータをコンバート中です。");
const QString kCleanupHeading = QStringLiteral("全フォルダ内の一時ファイルを削除しています...");

struct MenuEntry {
    const char *caption; // "-" for a separator
    const char *id;
};

// Menu bar: title, then its items; a submenu starts with ">" and ends with "<".
const MenuEntry kMenus[] = {
    {"ファイル(&F)", nullptr},
    {">重複起動チェック", nullptr},
    {"固定資産を行う", "ID_ZIRUVIDCHECK"},
    {"<", nullptr},
    {"バックアップ", "ID_ﾊﾞｯｸｱｯﾌﾟ"},
    {"復元", "ID_復元"},
    {"全マスタバックアップ...", "ID_全マスタバックアップ"},
    {"全マスタ復元...", "ID_全マスタ復元"},
    {"-", nullptr},
    {"ﾃﾞｰﾀ結合", "ID_ﾃﾞｰﾀ結合"},
    {"-", nullptr},
    {"旧システム移行ツール", "ID_旧システム移行ツール"},
    {"-", nullptr},
    {"ﾃﾞｰﾀﾌｫﾙﾀﾞ設定", "ID_ﾌｫﾙﾀﾞ設定"},
    {"-", nullptr},
    {"タイトル再構築", "ID_再構築"},
    {"-", nullptr},
    {"画面の位置をリセット", "ID_画面の位置をリセット"},
    {"-", nullptr},
    {"データベース(*.MDB)の再作成", "ID_FILEREMAKE"},
    {"ファイルの修復と最適化", "ID_ﾌｧｲﾙの修復と最適化"},
    {"-", nullptr},
    {"終了", "ID_終了"},
    {"編集(&E)", nullptr},
    {"開く", "ID_開く"},
    {"タイトル検索(&F)", "ID_検索"},
    {"ﾌｫﾙﾀﾞ表示", "ID_ﾌｫﾙﾀﾞ表示"},
    {"-", nullptr},
    {"ﾃﾞｰﾀ複写", "ID_ﾃﾞｰﾀ複写"},
    {"ﾃﾞｰﾀ削除", "ID_ﾃﾞｰﾀ削除"},
    {"メンテナンス(&M)", nullptr},
    {">事例マスタ", nullptr},
    {"事例コード", "ID_事例コード"},
    {"事例マスタ", "ID_事例マスタ"},
    {"-", nullptr},
    {"事例マスタバックアップ", "ID_事例マスタバックアップ"},
    {"事例マスタ復元", "ID_事例マスタ復元"},
    {"事例マスタ文章バックアップ", "ID_事例マスタ文章バックアップ"},
    {"事例マスタ文章復元", "ID_事例マスタ文章復元"},
    {"<", nullptr},
    {">固評コード", nullptr},
    {"固評コード", "ID_固評コード"},
    {"-", nullptr},
    {"固評コードバックアップ", "ID_固評コードバックアップ"},
    {"固評コード復元", "ID_固評コード復元"},
    {"<", nullptr},
    {">固評マスタ", nullptr},
    {"固評マスタ", "ID_固評マスタ"},
    {"-", nullptr},
    {"固評マスタバックアップ", "ID_固評マスタバックアップ"},
    {"固評マスタ復元", "ID_固評マスタ復元"},
    {"<", nullptr},
    {">評価書文章", nullptr},
    {"評価書文章バックアップ", "ID_評価書文章バックアップ"},
    {"評価書文章復元", "ID_評価書文章復元"},
    {"<", nullptr},
    {"-", nullptr},
    {"旧CD取込ウィザード", "ID_旧CD取込ウィザード"},
    {"-", nullptr},
    {"郵便番号編集", "ID_郵便番号編集"},
    {"基本マスタ(&K)", nullptr},
    {"比準表", "ID_比準表"},
    {"要因項目地域要因", "ID_要因項目地域要因"},
    {"要因項目個性率", "ID_要因項目個性率"},
    {"地域格差比準項目", "ID_地域格差比準項目4"},
    {"(旧)地域格差比準項目", "ID_地域格差比準項目"},
    {"-", nullptr},
    {"基本マスタバックアップ", "ID_基本マスタバックアップ"},
    {"基本マスタ復元", "ID_基本マスタ復元"},
    {"国土交通省コード", nullptr},
    {"国土交通省　事例コード１", "ID_国土交通省　事例コード１"},
    {"国土交通省　事例コード２", "ID_国土交通省　事例コード２"},
    {"-", nullptr},
    {"国土交通省　事例コードバックアップ", "ID_国土交通省　事例コードバックアップ"},
    {"国土交通省　事例コード復元", "ID_国土交通省　事例コード復元"},
    {"ヘルプ(&H)", nullptr},
    {"マニュアル(&M)", "ID_マニュアル"},
    {"ﾊﾞｰｼﾞｮﾝ情報", "ID_ﾊﾞｰｼﾞｮﾝ情報"},
    {"Qv事例ライブラリログイン情報", "ID_事例ライブラリログイン情報"},
};

const MenuEntry kTools[] = {
    {"終了", "ID_終了"},
    {"開く", "ID_開く"},
    {"ﾌｫﾙﾀﾞ表示", "ID_ﾌｫﾙﾀﾞ表示"},
    {"タイトル検索(&F)", "ID_検索"},
    {"ﾃﾞｰﾀ複写", "ID_ﾃﾞｰﾀ複写"},
    {"ﾃﾞｰﾀ削除", "ID_ﾃﾞｰﾀ削除"},
    {"バックアップ", "ID_ﾊﾞｯｸｱｯﾌﾟ"},
    {"復元", "ID_復元"},
    {"ﾃﾞｰﾀ結合", "ID_ﾃﾞｰﾀ結合"},
    {"ﾊﾞｰｼﾞｮﾝ情報", "ID_ﾊﾞｰｼﾞｮﾝ情報"},
    {"お問い合わせ", "ID_お問い合わせ"},
};

// Commands that open another screen by name, and what they hand to its Disp.
enum class FormArgs : quint8 {
    None,
    Backup,    // mode text, set name, restore-and-delete flag on
    CopyRow,   // "固定資産", the active row, 0
    Row,       // the active row
    Zero,      // 0
    One,       // 1
    HjnEditor, // the list and four empty texts
    ShowOnly,  // no Disp: the form is only shown
};
enum FormCommandFlag : quint8 {
    kNoFlags = 0,
    kKihonFolder = 1,   // works on the basic master folder
    kSettingsAfter = 2, // shows the general settings again afterwards
    kRepaint = 4,
    kFileNoRow = 8, // glFileNo takes the active row first
};
struct FormCommand {
    const char *id;
    const char *form;
    FormArgs args;
    const char *mode = nullptr; // backup dialog
    const char *set = nullptr;
    quint8 flags = kNoFlags;
};
const FormCommand kFormCommands[] = {
    {"ID_全マスタバックアップ", "KAN_BAKREST", FormArgs::Backup, "バックアップ", "ALL"},
    {"ID_全マスタ復元", "KAN_BAKREST", FormArgs::Backup, "復 元", "ALL", kSettingsAfter},
    {"ID_ﾊﾞｯｸｱｯﾌﾟ", "KAN_BAKREST", FormArgs::Backup, "バックアップ", "SI_FILE"},
    {"ID_ﾃﾞｰﾀ複写", "KAN_COPY", FormArgs::CopyRow},
    {"ID_ﾃﾞｰﾀ結合", "SI_Import", FormArgs::Row, nullptr, nullptr, kRepaint},
    {"ID_事例コード", "KAN_MST1", FormArgs::Zero},
    {"ID_事例マスタ", "KAN_MST2", FormArgs::One},
    {"ID_事例マスタバックアップ", "KAN_BAKREST", FormArgs::Backup, "バックアップ", "MST"},
    {"ID_事例マスタ復元", "KAN_BAKREST", FormArgs::Backup, "復 元", "MST", kSettingsAfter},
    {"ID_事例マスタ文章バックアップ", "KAN_BAKREST", FormArgs::Backup, "バックアップ", "BUN"},
    {"ID_事例マスタ文章復元", "KAN_BAKREST", FormArgs::Backup, "復 元", "BUN"},
    {"ID_固評コード", "SI_code1", FormArgs::Zero},
    {"ID_固評コードバックアップ", "KAN_BAKREST", FormArgs::Backup, "バックアップ", "CODE_SI"},
    {"ID_固評コード復元", "KAN_BAKREST", FormArgs::Backup, "復 元", "CODE_SI"},
    {"ID_固評マスタ", "SI_mst1", FormArgs::One},
    {"ID_固評マスタバックアップ", "KAN_BAKREST", FormArgs::Backup, "バックアップ", "MST_SI"},
    {"ID_固評マスタ復元", "KAN_BAKREST", FormArgs::Backup, "復 元", "MST_SI"},
    {"ID_国土交通省　事例コード１", "KAN_CODE1", FormArgs::ShowOnly},
    {"ID_国土交通省　事例コード２", "KAN_CODE2", FormArgs::ShowOnly},
    {"ID_国土交通省　事例コードバックアップ", "KAN_BAKREST", FormArgs::Backup, "バックアップ", "CODE"},
    {"ID_国土交通省　事例コード復元", "KAN_BAKREST", FormArgs::Backup, "復 元", "CODE"},
    {"ID_評価書文章バックアップ", "KAN_BAKREST", FormArgs::Backup, "バックアップ", "BUN_SI"},
    {"ID_評価書文章復元", "KAN_BAKREST", FormArgs::Backup, "復 元", "BUN_SI"},
    {"ID_ﾊﾞｰｼﾞｮﾝ情報", "SI_Ver", FormArgs::None},
    {"ID_比準表", "SI_HJN_1", FormArgs::HjnEditor, nullptr, nullptr, kKihonFolder},
    {"ID_要因項目地域要因", "SI_YOU_1", FormArgs::None, nullptr, nullptr, kKihonFolder},
    {"ID_要因項目個性率", "SI_YOU_2", FormArgs::None, nullptr, nullptr, kKihonFolder},
    {"ID_地域格差比準項目4", "SI_YOU_4", FormArgs::None, nullptr, nullptr, kKihonFolder},
    {"ID_地域格差比準項目", "SI_YOU_3", FormArgs::None, nullptr, nullptr, kKihonFolder},
    {"ID_基本マスタバックアップ", "KAN_BAKREST", FormArgs::Backup, "バックアップ", "KIHON", kKihonFolder},
    {"ID_基本マスタ復元", "KAN_BAKREST", FormArgs::Backup, "復 元", "KIHON", kKihonFolder},
    {"ID_旧システム移行ツール", "KAN_BAKREST", FormArgs::Backup, "移行ツール", "SI_FILE", kSettingsAfter},
    {"ID_FILEREMAKE", "frmDlgFileRemake", FormArgs::None, nullptr, nullptr, kFileNoRow},
    {"ID_事例ライブラリログイン情報", "FrmCaselibLogin", FormArgs::None},
};

// Commands handled on their own that need a screen of this name to do their main work.
const std::pair<const char *, const char *> kGuardedCommands[] = {
    {"ID_復元", "KAN_BAKREST"},
    {"ID_ﾌｫﾙﾀﾞ表示", "KAN_EXP"},
    {"ID_郵便番号編集", "FrmPost"},
    {"ID_ﾌｫﾙﾀﾞ設定", "KAN_SETFOLDER"},
    {"ID_旧CD取込ウィザード", "KAN_WizMST1"},
};

const char *const kMenuForms[] = {"KAN_SET", "SI_code1", "SI_mst1", "KAN_WizMST1", "KAN_MST1", "KAN_MST2"};

} // namespace

SI_FILE::SI_FILE(QWidget *parent) : QWidget(parent) {
    RegisterLoadedForm(this, QStringLiteral("SI_FILE"));
    setWindowTitle(QStringLiteral("ファイル選択 [") + folders().gszDataPath + QStringLiteral("]"));

    auto *root = new QVBoxLayout(this);
    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("ﾒﾆｭｰﾊﾞｰ"));
    buildMenus(bar);
    root->setMenuBar(bar);

    SSActiveToolBars1 = new QToolBar(this);
    SSActiveToolBars1->setObjectName(QStringLiteral("SSActiveToolBars1"));
    bool first = true;
    for (const MenuEntry &t : kTools) {
        if (!first)
            SSActiveToolBars1->addSeparator();
        first = false;
        const QString id = QString::fromUtf8(t.id);
        QAction *a = SSActiveToolBars1->addAction(QString::fromUtf8(t.caption));
        a->setObjectName(id);
        connect(a, &QAction::triggered, this, [this, id] { Command(id); });
    }
    root->addWidget(SSActiveToolBars1);

    auto *title = new QLabel(QStringLiteral("Ｑｖ固定      ファイル選択"), this);
    root->addWidget(title);

    auto *menuRow = new QHBoxLayout;
    const char *menuCaptions[] = {"規定情報設定",  "固評コード", "固評マスタ",
                                  "CD取込ｳｲｻﾞｰﾄﾞ", "事例コード", "事例マスタ"};
    for (int i = 0; i < 6; ++i) {
        auto *b = new QPushButton(QString::fromUtf8(menuCaptions[i]), this);
        b->setObjectName(QStringLiteral("SSMenu_%1").arg(i));
        connect(b, &QPushButton::clicked, this, [this, i] { SSMenuClick(i); });
        SSMenu.push_back(b);
        menuRow->addWidget(b);
    }
    root->addLayout(menuRow);

    auto *setRow = new QHBoxLayout;
    LabelKen = new QLabel(this);
    LabelKen->setObjectName(QStringLiteral("LabelKen"));
    LabelName = new QLabel(this);
    LabelName->setObjectName(QStringLiteral("LabelName"));
    LabelBun = new QLabel(this);
    LabelBun->setObjectName(QStringLiteral("LabelBun"));
    setRow->addWidget(LabelKen);
    setRow->addWidget(LabelName);
    setRow->addWidget(LabelBun);
    root->addLayout(setRow);

    SSPanelMsg = new QLabel(this);
    SSPanelMsg->setObjectName(QStringLiteral("SSPanelMsg"));
    root->addWidget(SSPanelMsg);

    m_grid.SetMaxCols(5);
    m_grid.SetMaxRows(kCatalogueSlots);
    // Era name and year of the price point stand under one caption.
    m_grid.SetText(1, 0, QStringLiteral("価格"));
    m_grid.AddCellSpan(1, 0, 2, 1);
    m_grid.SetText(3, 0, QStringLiteral("タ　イ　ト　ル"));
    m_grid.SetText(4, 0, QStringLiteral("市区町村"));
    m_grid.SetText(5, 0, QStringLiteral("担当鑑定士"));
    // Era and year are short; the title gets the room. Together they fill the list at 1280 pixels.
    const double widths[] = {7, 4, 75, 24, 22};
    for (int col = 1; col <= 5; ++col)
        m_grid.SetColWidth(col, widths[col - 1]);
    m_grid.SetRowHeaderDisplay(1);
    m_grid.SetLock(GridBlock(kGridAll, kGridAll), true);
    m_spread.StartObject(&m_grid);
    vaSpread1 = new SpreadWidget(this, &m_grid);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    connect(vaSpread1, &SpreadWidget::DblClick, this, [this](int col, int row) { OpenWorkFile(col, row); });
    // A right click copies the active row's work file onto the clicked row (which the press made active).
    connect(vaSpread1, &SpreadWidget::RightClick, this, [this](int, int row, const QPoint &) {
        const int source = vaSpread1->RowActiveBeforeRightPress();
        if (row > 0)
            openForm(QStringLiteral("KAN_COPY"), {QStringLiteral("固定資産"), source > 0 ? source : row, row});
    });
    auto *gridRow = new QHBoxLayout;
    gridRow->addWidget(vaSpread1, 1);
    gridRow->addWidget(new QLabel(QStringLiteral("※編集する行を\n【ダブルクリック】\nしてください。"), this));
    root->addLayout(gridRow, 1);

    auto *buttons = new QHBoxLayout;
    const char *cmdCaptions[] = {" 　  Ｑｖメモ2027 起動", "ＱｖＭａｐのサイトを起動します。"};
    for (int i = 0; i < 2; ++i) {
        auto *b = new QPushButton(QString::fromUtf8(cmdCaptions[i]), this);
        b->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        connect(b, &QPushButton::clicked, this, [this, i] { SSCommand1Click(i); });
        SSCommand1.push_back(b);
        buttons->addWidget(b);
    }
    buttons->addWidget(
        new QLabel(QStringLiteral("[ファイル]-[データフォルダ設定]にて指定したメモ価格が起動します。"), this));
    root->addLayout(buttons);

    // The two message panels float over the list and leave the layout alone.
    SSMsg = new ConvertMessagePanel(this);
    SSPanel1Heading = SSMsg->heading;
    LabelfileName = SSMsg->LabelfileName;
    SSConnect = new ConnectCheckPanel(this);

    StatusBar1 = new QLabel(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    root->addWidget(StatusBar1);

    // Load steps.
    if (!PassDuplicateStartCheck()) {
        // The main window sees this and ends the program before its event loop runs.
        m_startAllowed = false;
        return;
    }
    zirCheck->setChecked(DuplicateStartCheckOn());
    UpdateCommandStates();
    // A restore of a backup set that a crash cut short is rolled back (or finished) before the list is read.
    RecoverInterruptedRestore();
    PrepareCatalogue();
    LOAD_SI_FILE();
    Disp_SET();
    m_opening = 0;
    m_firstActivation = true;
    StatusBar1->setText(QStringLiteral("タイトル・価格時点の入力は、次画面の表題入力で入力します。"));
}

SI_FILE::~SI_FILE() {
    m_spread.EndObject();
}

void SI_FILE::buildMenus(QMenuBar *bar) {
    QMenu *top = nullptr;
    QMenu *current = nullptr;
    for (const MenuEntry &e : kMenus) {
        const QString caption = QString::fromUtf8(e.caption);
        if (!e.id && caption != QStringLiteral("-") && !caption.startsWith(QLatin1Char('>')) &&
            caption != QStringLiteral("<")) {
            top = current = bar->addMenu(caption);
        } else if (caption.startsWith(QLatin1Char('>'))) {
            current = top->addMenu(caption.mid(1));
        } else if (caption == QStringLiteral("<")) {
            current = top;
        } else if (caption == QStringLiteral("-")) {
            current->addSeparator();
        } else {
            const QString id = QString::fromUtf8(e.id);
            QAction *a = current->addAction(caption);
            a->setObjectName(id);
            if (id == QStringLiteral("ID_ZIRUVIDCHECK")) {
                a->setCheckable(true);
                zirCheck = a;
            }
            connect(a, &QAction::triggered, this, [this, id] { Command(id); });
        }
    }
}

void SI_FILE::LOAD_SI_FILE() {
    m_grid.SetMaxRows(kCatalogueSlots);
    m_grid.ClearText(GridBlock(1, 1, 5, kCatalogueSlots));
    const CatalogueRows rows = LoadCatalogue();
    for (int n = 1; n <= kCatalogueSlots; ++n) {
        if (rows[size_t(n)].isEmpty())
            continue;
        for (int col = 1; col <= 5; ++col)
            m_grid.SetText(col, n, rows[size_t(n)].columnText(col));
    }
}

void SI_FILE::SAVE_SI_FILE() {
    SaveBookmark();
}

void SI_FILE::setActiveRow(int row) {
    m_spread.MoveActiveCell(1, row);
}

void SI_FILE::Activate() {
    if (!m_startAllowed)
        return;
    if (m_firstActivation) {
        m_firstActivation = false;
        HoldInput(true);
        if (!appContext().settingsCheckedThisRun) {
            appContext().settingsCheckedThisRun = true;
            SET_Check();
        }
        CatalogueRows rows(kCatalogueSlots + 1);
        for (int n = 1; n <= kCatalogueSlots; ++n)
            for (int col = 1; col <= 5; ++col)
                rows[size_t(n)].title += m_grid.GetText(col, n); // only emptiness counts here
        setActiveRow(InitialActiveRow(workFile().glFileNo, rows));
        SSPanelMsg->setText(ListNoticeLine());
        // The panel, which has to be painted at once, only comes up while the one-time clean-up is still due.
        if (OldWorkFolderCleanupDue()) {
            SSPanel1Heading->setText(kCleanupHeading);
            showMessagePanel();
            CleanupOldWorkFolders();
            SSMsg->hide();
            SSPanel1Heading->setText(kConvertHeading);
        }
        HoldInput(false);
        // The load has just shown the settings, and the check shows them again when it changed them.
        return;
    }
    Disp_SET();
}

void SI_FILE::HoldInput(bool hold) {
    const int before = m_inputHolds;
    m_inputHolds = std::max(0, m_inputHolds + (hold ? 1 : -1));
    // The clicks and keys meant for the list are held back while it waits, and it is not greyed: greying it
    // for the version check and back had the whole list drawn twice at every start.
    if (before == 0 && m_inputHolds > 0)
        qApp->installEventFilter(this);
    else if (before > 0 && m_inputHolds == 0)
        qApp->removeEventFilter(this);
    vaSpread1->setFocus();
}

bool SI_FILE::eventFilter(QObject *watched, QEvent *event) {
    if (m_inputHolds > 0) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            // Its menus, tools and their pop-ups are its children.
            for (const QObject *o = watched; o; o = o->parent())
                if (o == this)
                    return true;
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SI_FILE::showMessagePanel() {
    SSMsg->recentre();
    SSMsg->show();
    SSMsg->raise();
    // The work that follows does not return to the event loop; paint the panel now.
    repaint();
}

void SI_FILE::ShowConvertingFile(const QString &fileName) {
    LabelfileName->setText(fileName);
    showMessagePanel();
}

void SI_FILE::HidePanel() {
    SSMsg->hide();
}

void SI_FILE::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // The list fills the main window.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()); sub && !sub->isMaximized())
        sub->showMaximized();
    // Its first questions come once the main window behind it has been drawn.
    if (m_firstActivation && m_startAllowed)
        QTimer::singleShot(0, this, [this] {
            if (m_firstActivation)
                Activate();
        });
}

void SI_FILE::OpenWorkFile(int /*col*/, int row) {
    if (row <= 0) {
        QApplication::beep();
        return;
    }
    // A municipality change stopped after its commit is finished before anything reads the folder.
    SettleCityChange(WorkFolderOfSlot(row));
    MergeUnit::SettleInterrupted(WorkFolderOfSlot(row));
    if (!PrepareWorkFile(row, m_grid.GetText(3, row), this))
        return;
    m_opening = 1;
    QWidget *frame = FormFrame(this);
    frame->close();
}

void SI_FILE::closeEvent(QCloseEvent *event) {
    // A refused second start loaded nothing, so it saves nothing over what the running instance uses.
    if (!m_startAllowed) {
        event->accept();
        return;
    }
    if (m_opening == 1) {
        SAVE_SI_FILE();
        if (!HandOverWorkFile()) {
            m_opening = 0;
            event->ignore();
            return;
        }
        m_opening = 0;
        QPointer<QMdiArea> area;
        if (auto *sub = qobject_cast<QMdiSubWindow *>(FormFrame(this)))
            area = sub->mdiArea();
        // The menu follows once the list has gone, so that its first questions do not stand over the list.
        QTimer::singleShot(0, qApp, [area] {
            if (!HasFormFactory(QStringLiteral("SI_MENU1")))
                return;
            if (QWidget *menu = NewFormInstance(QStringLiteral("SI_MENU1"))) {
                if (area)
                    area->addSubWindow(menu)->showMaximized();
                else
                    menu->show();
            }
        });
        UnloadFormByHwnd(this);
        event->accept();
        return;
    }
    // The user's close: the list's own window, or its frame's close box (the frame closes it while it is still
    // loaded and the main window is not ending).
    auto *main = qobject_cast<MainWindow *>(window());
    const bool framed = main && main != static_cast<QWidget *>(this);
    const bool byUser = event->spontaneous() ||
                        (framed && !main->ending() && FindLoadedForm(QStringLiteral("SI_FILE")) == this);
    if (byUser &&
        MsgBox(QStringLiteral("固定資産評価システムを終了しても良いですか？"), vbYesNo | vbQuestion) != vbYes) {
        event->ignore();
        return;
    }
    if (byUser && framed) {
        // The main window asks in its turn and closes the list when it ends; its no keeps the list, so that
        // the program never stands without it.
        event->ignore();
        QMetaObject::invokeMethod(main, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    SAVE_SI_FILE();
    UnloadFormByHwnd(this);
    event->accept();
    if (QWidget *top = window(); top && top != this && !m_closing) {
        m_closing = true;
        QMetaObject::invokeMethod(top, &QWidget::close, Qt::QueuedConnection);
    }
}

void SI_FILE::Disp_SET() {
    folders().giJireiStoreMode = 3;
    Settings_Load001();
    Settings_Load002();
    Settings_Load003();
    const DefaultInfoContext &d = defaultInfo();
    const double pref = d.gaSetteiPrefCode[0];
    LabelKen->setText(pref == 0 ? QStringLiteral("規定県コード：未設定")
                                : QStringLiteral("規定県コード：[") + VbFormat(pref, QStringLiteral("00")) +
                                      QStringLiteral("]") + d.gszSetteiPrefName);
    LabelName->setText(d.gaSetteiAppraiserName[0].trimmed().isEmpty()
                           ? QStringLiteral("未設定")
                           : QStringLiteral("[") + VbFormat(d.gdSetteiAppraiserCode, QStringLiteral("####0")) +
                                 QStringLiteral("]") + d.gaSetteiAppraiserName[0]);
    LabelBun->setText(d.gaszSetteiName[0].trimmed().isEmpty()
                          ? QStringLiteral("未設定")
                          : QStringLiteral("[") + VbFormat(d.gdSetteiBunkakaiCode, QStringLiteral("00")) +
                                QStringLiteral("]") + d.gaszSetteiName[0]);
}

void SI_FILE::ZpfReMake_SI_FILE() {
    if (!RebuildCatalogue())
        return;
    m_grid.ClearText(GridBlock(1, 1, 5, kCatalogueSlots));
    LOAD_SI_FILE();
}

bool SI_FILE::openForm(const QString &name, const QVariantList &arguments) {
    return DispFormByName(name, arguments);
}

void SI_FILE::UpdateCommandStates() {
    const auto enable = [this](const QString &id, bool on) {
        for (QAction *a : findChildren<QAction *>(id))
            a->setEnabled(on);
    };
    for (const FormCommand &c : kFormCommands)
        enable(QString::fromUtf8(c.id), HasFormFactory(QString::fromUtf8(c.form)));
    for (const auto &[id, form] : kGuardedCommands)
        enable(QString::fromUtf8(id), HasFormFactory(QString::fromUtf8(form)));
    for (int i = 0; i < SSMenu.size(); ++i)
        SSMenu[i]->setEnabled(HasFormFactory(QString::fromUtf8(kMenuForms[i])));
}

void SI_FILE::SSMenuClick(int index) {
    if (index < 0 || index >= 6)
        return;
    const QString form = QString::fromUtf8(kMenuForms[index]);
    switch (index) {
    case 0:
        Settings_Load001();
        openForm(form, {static_cast<int>(defaultInfo().gaSetteiPrefCode[0])});
        Disp_SET();
        break;
    case 3:
        Settings_Load001();
        openForm(form, {static_cast<int>(defaultInfo().gaSetteiPrefCode[0]), 0});
        break;
    case 1:
    case 4:
        openForm(form, {0});
        break;
    default:
        openForm(form, {1});
        break;
    }
}

namespace {
// A page of the maker's web server; the path starts with "/".
QString MakerPage(const QString &path) {
    QString server = MakerServerAddress();
    while (server.endsWith(QLatin1Char('/')))
        server.chop(1);
    return server + path;
}
} // namespace

int SI_FILE::fMapUrlDisp(const QString &url) {
    ShellOpen(url);
    return 0;
}

void SI_FILE::SSCommand1Click(int index) {
    if (index == 1) {
        fMapUrlDisp(MakerPage(QStringLiteral("/~jirei/ViVev2027/QvMapLogin.html")));
        return;
    }
    if (index != 0)
        return;
    const QString folder = ReadIni(QStringLiteral("KAN_SETFOLDER"), QStringLiteral("QvPnote_2027パス"),
                                   AddBackslash(AppPath()) + QStringLiteral("SETFOLDER.Ini"));
    QString program;
    if (!folder.isEmpty()) {
        program = AddBackslash(folder) + QStringLiteral("QvPnote_2027.exe");
    } else {
        const QString root = DriveRoot(AppPath());
        program = root.isEmpty() ? QStringLiteral("C:/Vestrel/QvPnote_2027/QvPnote_2027.exe")
                                 : AddBackslash(root) + QStringLiteral("Vestrel/QvPnote_2027/QvPnote_2027.exe");
    }
    program = ResolvePath(NativeSeparators(program));
    if (!FileExists(program)) {
        const QString text = QStringLiteral("「Vuvivodadizu2027」が見つかりません。") + kCrLf + kCrLf +
                             QStringLiteral("※オプションツールをご購入しセットアップ済みの場合は、") + kCrLf +
                             QStringLiteral("　[ﾌｧｲﾙ]―[ﾃﾞｰﾀﾌｫﾙﾀﾞ設定]にて、参照設定を行ってください。") + kCrLf +
                             kCrLf + QStringLiteral("　参照設定を行いますか？") + kCrLf;
        if (MsgBox(text, vbYesNo | vbQuestion) == vbYes)
            Command(QStringLiteral("ID_ﾌｫﾙﾀﾞ設定"));
        return;
    }
    QProcess::startDetached(program, {});
}

int SI_FILE::SET_Check() {
    Settings_Load001UnlessCurrent();
    int result = 0;
    if (defaultInfo().gaSetteiPrefCode[0] == 0 &&
        MsgBox(QStringLiteral("【規定県コード】が未設定です。") + kCrLf + kCrLf +
                   QStringLiteral("このまま『規定情報設定』を行いますか？") + kCrLf,
               vbYesNo | vbQuestion | kEscapeAnswersNo) == vbYes) {
        result = 1;
    } else {
        Settings_Load002UnlessCurrent();
        if (!defaultInfo().gaSetteiAppraiserName[0].isEmpty())
            return 0;
        if (MsgBox(QStringLiteral("【規定評価員名】が未設定です。") + kCrLf + kCrLf +
                       QStringLiteral("このまま『規定情報設定』を行いますか？") + kCrLf,
                   vbYesNo | vbQuestion | kEscapeAnswersNo) != vbYes)
            return 0;
        result = 2;
    }
    SSMenuClick(0);
    MsgBox(QStringLiteral("規定情報設定を行いました！") + kCrLf + kCrLf +
               QStringLiteral("新規に作成する場合は新しい行をダブルクックしてください。") + kCrLf +
               QStringLiteral("旧データを読み込む場合は[ファイル]－[旧システム移行ツール]でデータを移行してください。"),
           vbInformation);
    return result;
}

void SI_FILE::Command(const QString &id) {
    const int row = m_grid.ActiveRow();
    if (id == QStringLiteral("ID_終了")) {
        m_opening = 0;
        if (QWidget *main = window(); main && main != this)
            main->close();
        else
            close();
    } else if (id == QStringLiteral("ID_開く")) {
        OpenWorkFile(1, row);
    } else if (id == QStringLiteral("ID_ﾃﾞｰﾀ削除")) {
        if (DeleteWorkFileSlot(row))
            m_grid.ClearText(GridBlock(1, row, 5, row));
    } else if (id == QStringLiteral("ID_再構築")) {
        ZpfReMake_SI_FILE();
    } else if (id == QStringLiteral("ID_ﾌｧｲﾙの修復と最適化")) {
        QString start = AddBackslash(row < 1 ? folders().gszDataPath : WorkFolderOfSlot(row));
        QString title = QStringLiteral("ファイルを指定してください。");
        const QString file = OpenFileDialog(
            this, QStringLiteral("Accessファイル (*.mdb)") + QChar(0) + QStringLiteral("*.mdb"), start, title, false);
        if (!file.isEmpty() && DB_CompactFile(file) == 0)
            MsgBox(QStringLiteral("修復と最適化を完了しました。"), vbInformation);
    } else if (id == QStringLiteral("ID_復元")) {
        if (!RestoreTargetIsTaken(row))
            openForm(QStringLiteral("KAN_BAKREST"), {QStringLiteral("復 元"), QStringLiteral("SI_FILE"), -1});
    } else if (id == QStringLiteral("ID_ZIRUVIDCHECK")) {
        SetDuplicateStartCheck(zirCheck->isChecked());
    } else if (id == QStringLiteral("ID_画面の位置をリセット")) {
        if (MsgBox(QStringLiteral("全ての画面の位置をリセットします。よろしいですか？"),
                   vbOKCancel | vbQuestion | vbDefaultButton2) == vbOK) {
            KillIfExists(ResolvePath(AddBackslash(AppPath()) + QStringLiteral("WindowPos.ini")));
            if (QWidget *main = window(); main && main != this) {
                main->move(0, 0);
                main->showMaximized();
            }
        }
    } else if (id == QStringLiteral("ID_ﾌｫﾙﾀﾞ表示")) {
        if (row >= 1 && FolderExists(WorkFolderOfSlot(row)) && HasFormFactory(QStringLiteral("KAN_EXP")))
            openForm(QStringLiteral("KAN_EXP"), {WorkFolderOfSlot(row)});
        else if (row < 1 || !FolderExists(WorkFolderOfSlot(row)))
            MsgBox(QStringLiteral("フォルダは作成されていません。"), vbInformation);
    } else if (id == QStringLiteral("ID_郵便番号編集")) {
        if (defaultInfo().gaSetteiPrefCode[0] != 0)
            openForm(QStringLiteral("FrmPost"),
                     {static_cast<int>(defaultInfo().gaSetteiPrefCode[0]), AddBackslash(folders().gszCaseMasterPath),
                      QVariant::fromValue<QWidget *>(this)});
        else
            MsgBox(QStringLiteral("規定県ｺｰﾄﾞが設定されていません。") + kCrLf +
                       QStringLiteral("規定県ｺｰﾄﾞを設定してから実行してください。"),
                   vbExclamation);
    } else if (id == QStringLiteral("ID_検索")) {
        FrmFind dialog(this);
        dialog.Disp(this, folders().gszDataPath, QStringLiteral("タイトル検索"));
    } else if (id == QStringLiteral("ID_お問い合わせ")) {
        const ProgramVersionInfo v = ProgramVersion();
        ShellOpen(
            MakerPage(QStringLiteral("/VireraInq/?Item=VOVOV&Ver=%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision)));
    } else if (id == QStringLiteral("ID_ﾌｫﾙﾀﾞ設定")) {
        openForm(QStringLiteral("KAN_SETFOLDER"), {});
        Disp_SET();
        // The data folder may have changed.
        PrepareCatalogue();
        LOAD_SI_FILE();
        Disp_SET();
    } else if (id == QStringLiteral("ID_マニュアル")) {
        ShellOpen(MakerPage(QStringLiteral("/dl/QvVovov_2027/manual/QvVovov_2027.pdf")));
    } else if (id == QStringLiteral("ID_旧CD取込ウィザード")) {
        SSMenuClick(3);
    } else {
        for (int i = 0; i < static_cast<int>(std::size(kFormCommands)); ++i) {
            if (id == QString::fromUtf8(kFormCommands[i].id)) {
                runFormCommand(i, row);
                break;
            }
        }
    }
}

void SI_FILE::runFormCommand(int command, int row) {
    const FormCommand &c = kFormCommands[command];
    const QString form = QString::fromUtf8(c.form);
    if (c.flags & kKihonFolder)
        workFile().gszWorkPath = KihonFolder();
    if (c.flags & kFileNoRow)
        workFile().glFileNo = row;
    const QString none;
    switch (c.args) {
    case FormArgs::None:
        openForm(form, {});
        break;
    case FormArgs::Backup:
        openForm(form, {QString::fromUtf8(c.mode), QString::fromUtf8(c.set), -1});
        break;
    case FormArgs::CopyRow:
        openForm(form, {QStringLiteral("固定資産"), row, 0});
        break;
    case FormArgs::Row:
        openForm(form, {row});
        break;
    case FormArgs::Zero:
        openForm(form, {0});
        break;
    case FormArgs::One:
        openForm(form, {1});
        break;
    case FormArgs::HjnEditor:
        pickList().hjnKey = HijunTableKey{};
        openForm(form, {QVariant::fromValue<QWidget *>(this), none, none, none, none});
        break;
    case FormArgs::ShowOnly:
        if (HasFormFactory(form)) {
            if (QWidget *w = NewFormInstance(form))
                w->show();
        }
        break;
    }
    if (c.flags & kSettingsAfter)
        Disp_SET();
    if (c.flags & kRepaint)
        vaSpread1->viewport()->update(); // the view's own update leaves its cells unpainted
}

void SI_FILE::SearchValue(FrmFind &dialog) {
    CatalogueSearch search;
    search.text = dialog.SearchString();
    search.forward = dialog.SearchDirect() == 1;
    search.allCells = dialog.SearchArea() == 1;
    search.wholeCell = dialog.MatchJyoken() == 1;
    const auto hit =
        SearchCatalogueGrid([this](int col, int row) { return m_grid.GetText(col, row); }, m_grid.ActiveRow(), search);
    if (hit)
        m_spread.MoveActiveCell(hit->col, hit->row);
}

void SI_FILE::DispHighlightBar() {
    // The dialog holds the focus while it is open: the grid must not dim its selection when it loses the
    // focus, so that each hit shows as strongly as in the focused grid.
    QPalette palette = vaSpread1->palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    vaSpread1->setPalette(palette);
}

void RegisterWorkFileListForm() {
    RegisterFormFactory(QStringLiteral("SI_FILE"), [] { return new SI_FILE; });
}

} // namespace doza
