#include "settings/ui/CodeMasterScreen.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>

#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/text/VbText.h"
#include "settings/CodeMasters.h"
#include "settings/DefaultInfo.h"
#include "settings/ui/MasterEditorLayout.h"

namespace doza {

namespace {

// Key codes as the keyboard gives them.
enum ScreenKeyCode { kScreenKeyEnter = 13, kScreenKeyPageUp = 33, kScreenKeyPageDown = 34 };
// Columns of the appraisers that the sort commands use.
enum AppraiserSortCol { kScreenKanaCol = 6, kScreenBunkaCol = 8 };

} // namespace

void FillMasterMarkList(GridModel *list, int cols, int rows, const QString &header,
                        const std::function<QString(int)> &name) {
    list->SetMaxCols(cols);
    list->SetMaxRows(rows);
    list->SetText(1, 0, QStringLiteral("印"));
    list->SetText(2, 0, header);
    list->SetCellType(GridBlock(1, 1, 1, rows), kCellTypeCheckBox);
    for (int n = 1; n <= rows; ++n) {
        list->SetText(1, n, QStringLiteral("0"));
        list->SetText(2, n, name(n));
    }
    list->SetLock(GridBlock(2, 1, cols, rows), true);
}

CodeMasterScreen::CodeMasterScreen(const CodeMasterScreenText &text, QWidget *parent)
    : QDialog(parent), m_list(new SpreadWidget), m_grid(new SpreadWidget), m_toolBar(new QToolBar(this)),
      m_sortMenu(new QMenu(text.sortMenu, this)), m_prefPanel(new QWidget),
      m_prefCode(new QLineEdit(QStringLiteral("0"))), m_prefName(new QLineEdit), m_prefList(new QListWidget(this)),
      m_frame(new QGroupBox(QStringLiteral("鑑定評価システムより取込み　【\\Vestrel\\RoDezavaを指定してください】"))),
      m_path(new QLineEdit), m_refer(new QPushButton(text.refer)), m_import(new QPushButton(text.import)),
      m_disc(new QPushButton(QStringLiteral("国土交通省CD読込"))), m_prefRow(new QHBoxLayout(m_prefPanel)),
      m_guarded(text.guarded) {
    setWindowTitle(text.caption);
    const std::pair<QObject *, QString> names[] = {
        {this, text.formName},
        {m_list, QStringLiteral("vaSpread1")},
        {m_grid, QStringLiteral("vaSpread2")},
        {m_toolBar, QStringLiteral("SSActiveToolBars1")},
        {m_prefPanel, QStringLiteral("panPref")},
        {m_prefCode, QStringLiteral("ImNumber1_0")},
        {m_prefName, QStringLiteral("ImText1_0")},
        {m_prefList, QStringLiteral("List1")},
        {m_frame, text.frameName},
        {m_path, QStringLiteral("ImTxtPath")},
        {m_refer, QStringLiteral("CsCmdRefer")},
        {m_import, QStringLiteral("CSCmdBtn1_0")},
        {m_disc, QStringLiteral("Command1_0")},
    };
    for (const auto &[object, name] : names)
        object->setObjectName(name);

    m_prefCode->setValidator(new QIntValidator(0, 99, m_prefCode));
    m_prefName->setReadOnly(true);
    m_prefRow->setContentsMargins(0, 0, 0, 0);
    m_prefRow->addWidget(new QLabel(QStringLiteral("県コード")));
    m_prefRow->addWidget(m_prefCode);
    m_prefRow->addWidget(m_prefName, 1);
    m_prefList->hide();
    connect(m_prefList, &QListWidget::itemDoubleClicked, this, [this] { runCommand([this] { List1_DblClick(); }); });

    auto *frameRow = new QHBoxLayout(m_frame);
    frameRow->addWidget(m_path, 1);
    frameRow->addWidget(m_refer);
    frameRow->addWidget(m_import);
    connect(m_refer, &QPushButton::clicked, this, [this] { CsCmdRefer_Click(); });
    connect(m_import, &QPushButton::clicked, this, [this] { runCommand([this] { CSCmdBtn1_Click(0); }); });
    connect(m_disc, &QPushButton::clicked, this, [this] { runCommand([this] { Command1_Click(0); }); });
    for (QPushButton *b : {m_refer, m_import, m_disc})
        b->setAutoDefault(false);

    for (QWidget *w : std::initializer_list<QWidget *>{m_prefCode, m_grid, m_list})
        w->installEventFilter(this);
    m_ime.SetContext(m_grid);
    m_ime.CloseWhenEntered();
}

void CodeMasterScreen::runCommand(const std::function<void()> &command) {
    if (m_guarded)
        RunGuarded(command);
    else
        command();
}

void CodeMasterScreen::reject() {
    close();
}

int CodeMasterScreen::PrefCode() const {
    return int(Val(m_prefCode->text()));
}

void CodeMasterScreen::mst_name(int index) {
    m_lookupMaster = index == 0 ? LotCodePath(LotCodePrefecture, 0) : QString();
}

void CodeMasterScreen::CsCmdRefer_Click() {
    BrowseIntoBox(this, m_path, QString(), true);
}

bool CodeMasterScreen::gridToolClick(const QString &id, int markRows, const QString &deleteQuestion) {
    GridModel *g = m_grid->grid();
    if (id == QStringLiteral("ID_戻る")) {
        close();
    } else if (id == QStringLiteral("ID_全印On") || id == QStringLiteral("ID_全印Off")) {
        m_list->grid()->SetText(GridBlock(1, 1, 1, markRows),
                                id == QStringLiteral("ID_全印On") ? QStringLiteral("1") : QStringLiteral("0"));
    } else if (id == QStringLiteral("ID_行挿入")) {
        InsertCodeGridRowAsked(g);
    } else if (id == QStringLiteral("ID_行削除")) {
        DeleteCodeGridRowsAsked(g, deleteQuestion);
    } else if (id == QStringLiteral("ID_範囲指定ﾓｰﾄﾞ")) {
        ToggleRangeMode(m_grid);
    } else if (id == QStringLiteral("ID_昇順") || id == QStringLiteral("ID_降順")) {
        if (g->ActiveCol() >= 1)
            SortCodeGrid(g, g->DataRowCnt(), {{1, true, id == QStringLiteral("ID_降順")}});
    } else {
        return false;
    }
    return true;
}

bool CodeMasterScreen::appraiserToolClick(const QString &id) {
    GridModel *g = m_grid->grid();
    if (id == QStringLiteral("ID_分科会クリア"))
        ClearSubcommitteesAsked(g, kScreenBunkaCol);
    else if (id == QStringLiteral("ID_評価員番号並び替え"))
        SortCodeGrid(g, g->MaxRows(), {{1}});
    else if (id == QStringLiteral("ID_分科会並び替え"))
        SortCodeGrid(g, g->MaxRows(), {{kScreenBunkaCol}, {1}});
    else if (id == QStringLiteral("ID_フリガナ並び替え"))
        SortCodeGrid(g, g->MaxRows(), {{kScreenKanaCol, false}});
    else
        return false;
    return true;
}

bool CodeMasterScreen::masterFileToolClick(const QString &id) {
    if (id == QStringLiteral("ID_ﾊﾞｯｸｱｯﾌﾟ"))
        backup();
    else if (id == QStringLiteral("ID_復元"))
        restore();
    else if (id == QStringLiteral("ID_基本マスタから読込"))
        baseReload();
    else
        return false;
    return true;
}

QStringList CodeMasterScreen::markedPatterns(int rows, const std::function<QString(int)> &pattern) const {
    QStringList patterns;
    for (int n = 1; n <= rows; ++n) {
        if (m_list->grid()->GetText(1, n) == QLatin1String("1"))
            patterns << pattern(n);
    }
    return patterns;
}

bool CodeMasterScreen::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == m_prefCode) {
            runCommand([this] { ImNumber1_GotFocus(0); });
        } else {
            m_prefList->hide();
        }
    } else if (event->type() == QEvent::KeyPress && watched == m_prefCode) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const int code = key == Qt::Key_PageUp                           ? kScreenKeyPageUp
                         : key == Qt::Key_PageDown                       ? kScreenKeyPageDown
                         : key == Qt::Key_Return || key == Qt::Key_Enter ? kScreenKeyEnter
                                                                         : 0;
        if (code != 0) {
            runCommand([this, code] { ImNumber1_KeyDown(0, code); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CodeMasterScreen::closeEvent(QCloseEvent *event) {
    if (!m_closed) {
        m_closed = true;
        runCommand([this] { saveShown(); });
        SaveRoDezavaFolder(m_path->text());
        m_ime.ReleaseContext();
    }
    event->accept();
    done(QDialog::Accepted);
}

} // namespace doza
