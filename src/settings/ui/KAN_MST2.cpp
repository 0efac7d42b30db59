#include "settings/ui/KAN_MST2.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "common/Context.h"
#include "common/Paths.h"
#include "controls/InputLimit.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/KanaCaptureEdit.h"
#include "controls/Twips.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/StrConv.h"
#include "settings/ListKeepers.h"
#include "settings/textmasters/CaseTextMasters.h"
#include "settings/textmasters/KanaFetch.h"
#include "settings/ui/BackupDialog.h"
#include "settings/ui/MasterEditorLayout.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("KAN_MST2");
const QString kCaption = QString::fromUtf16(kCaseTextScreenCaption);
const QString kSiblingCopyForm = QStringLiteral("kan_mcopy");

// What is typed into a kana box comes in as full-width katakana, as with the input method switched to that mode
// (which Qt cannot choose): hiragana and half-width kana are turned as they arrive, the caret kept beside them.
void TypeAsWideKatakana(QLineEdit *box, const QString &typed) {
    const int caret = box->cursorPosition();
    const QString text = StrConv(typed, vbWide | vbKatakana);
    if (text == typed)
        return;
    box->setText(text);
    box->setCursorPosition(int(StrConv(typed.left(caret), vbWide | vbKatakana).size()));
}

constexpr ToolDef kTools[] = {
    {"ID_戻る", "戻る"},
    {"ID_全印On", "全印On"},
    {"ID_全印Off", "全印Off"},
    {"ID_行削除", "行削除"},
    {"ID_鑑定評価システムよりデータ複写", "鑑定評価システムよりデータ複写"},
    {"ID_ﾊﾞｯｸｱｯﾌﾟ", "バックアップ"},
    {"ID_復元", "復元"},
    {"ID_所在ｶﾅ取得", "カナ取得"},
};
constexpr ToolDef kFileMenu[] = {
    {"ID_鑑定評価システムよりデータ複写", "鑑定評価システムよりデータ複写"},
    {"ID_復元", "復元"},
    {"ID_ﾊﾞｯｸｱｯﾌﾟ", "バックアップ"},
    {"ID_戻る", "戻る"},
};
constexpr ToolDef kEditMenu[] = {
    {"ID_全印On", "全印On"},
    {"ID_全印Off", "全印Off"},
    {"ID_行削除", "行削除"},
};

// The backup dialog's sets of the case-master folder: the whole folder and the staging folder.
constexpr MasterBackupSets kCaseMasterSets{"MST", "MST_BK"};
constexpr int kKanaWidth = kCaseTextKanaChars;
const QString kMarked = QStringLiteral("1");

bool isMasterRow(int row) {
    return row >= 1 && row <= kCaseTextListRows && CaseTextMaster(row + 7);
}

void toggleMark(GridModel &grid, int row) {
    grid.SetText(1, row, grid.GetText(1, row) == kMarked ? QStringLiteral("0") : kMarked);
}

// The boxes' width on screen: 95 twips a character up to 60 characters, 120 for the shortest texts.
int boxWidth(int width) {
    const int chars = std::min(width, 60);
    return TwipsToPixels(chars * (chars <= 4 ? 120 : 95));
}

} // namespace

KAN_MST2::KAN_MST2(QWidget *parent)
    : QDialog(parent), m_list(new SpreadWidget), m_items(new SpreadWidget), m_toolBar(new QToolBar(this)) {
    setObjectName(kFormName);
    setWindowTitle(kCaption);
    m_list->setObjectName(QStringLiteral("vaSpread1"));
    m_items->setObjectName(QStringLiteral("vaSpread2"));
    m_toolBar->setObjectName(QStringLiteral("SSActiveToolBars1"));
    const ToolRun run = [this](const QString &id) { ToolClick(id); };
    for (QAction *a : AddTools(m_toolBar, m_toolBar, kTools, run))
        m_tools.insert(a->objectName(), a);
    auto *menus = new QMenuBar(this);
    QMenu *file = menus->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    QMenu *edit = menus->addMenu(QStringLiteral("編集(&E)"));
    std::vector<QAction *> actions = AddTools(file, file, kFileMenu, run);
    for (QAction *a : AddTools(edit, edit, kEditMenu, run))
        actions.push_back(a);
    for (QAction *a : m_tools)
        actions.push_back(a);
    // The backup dialog and the copy are screens of their own; without them their commands stay off.
    const bool backupThere = BackupDialogAvailable();
    const bool copyThere = HasFormFactory(kSiblingCopyForm);
    for (QAction *a : actions) {
        const QString id = a->objectName();
        if (id == QStringLiteral("ID_ﾊﾞｯｸｱｯﾌﾟ") || id == QStringLiteral("ID_復元"))
            a->setEnabled(backupThere);
        else if (id == QStringLiteral("ID_鑑定評価システムよりデータ複写"))
            a->setEnabled(copyThere);
    }

    GridModel *list = m_list->grid();
    list->SetMaxCols(3);
    list->SetMaxRows(kCaseTextListRows);
    list->SetText(1, 0, QStringLiteral("印"));
    list->SetText(2, 0, QStringLiteral("項　　目"));
    list->SetText(3, 0, QStringLiteral("Byte"));
    list->SetCellType(GridBlock(1, 1, 1, kCaseTextListRows), kCellTypeCheckBox);
    for (int row = 1; row <= kCaseTextListRows; ++row) {
        if (const CaseTextMasterDef *def = CaseTextMaster(row + 7)) {
            list->SetText(1, row, QStringLiteral("0"));
            list->SetText(2, row, QString::fromUtf16(def->name));
            list->SetText(3, row, QString::number(def->width));
        }
        list->SetRowHidden(row, CaseTextListRowHidden(row));
    }
    list->SetColHidden(3, true);
    // The marks are toggled by the screen's click handling, which also marks ranges.
    list->SetLock(GridBlock(1, 1, 3, kCaseTextListRows), true);
    OnMasterRowChosen(list, this, [this](int row) { masterChosen(row); });
    connect(m_list, &SpreadWidget::Click, this, &KAN_MST2::ListClick);

    auto *pane = new QWidget;
    auto *paneLayout = new QVBoxLayout(pane);
    m_boxes = new QGridLayout;
    m_boxes->setColumnStretch(2, 1); // the room the boxes leave goes right of them, not between label and box
    m_textLabel = new QLabel(pane);
    m_kanaLabel = new QLabel(pane);
    m_text = new KanaCaptureEdit(pane);
    m_text->setObjectName(QStringLiteral("ImText1"));
    m_text->setAttribute(Qt::WA_InputMethodEnabled, true);
    m_kana = new QLineEdit(pane);
    m_kana->setObjectName(QStringLiteral("ImText2"));
    m_kana->setStyleSheet(QStringLiteral("background-color: white;"));
    LimitTextInput(m_kana, {kKanaWidth, 0});
    paneLayout->addLayout(m_boxes);
    paneLayout->addWidget(new QLabel(QStringLiteral("※範囲指定　始点をｸﾘｯｸして、終点をShift＋ｸﾘｯｸ"), pane));
    paneLayout->addWidget(new QLabel(QStringLiteral("※登録内容を入力してリターンキーを叩いて下さい。"), pane));
    paneLayout->addWidget(m_items, 1);
    auto *buttons = new QHBoxLayout;
    const char16_t *markCaptions[] = {u"全印On", u"全印Off"};
    for (int i = 0; i < 2; ++i) {
        m_marks[size_t(i)] = new QPushButton(QString::fromUtf16(markCaptions[i]), pane);
        m_marks[size_t(i)]->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(i));
        m_marks[size_t(i)]->setAutoDefault(false);
        buttons->addWidget(m_marks[size_t(i)]);
    }
    buttons->addStretch(1);
    paneLayout->addLayout(buttons);
    connect(m_marks[0], &QPushButton::clicked, this, [this] { markItems(true); });
    connect(m_marks[1], &QPushButton::clicked, this, [this] { markItems(false); });

    connect(m_text, &QLineEdit::returnPressed, this, [this] { RunGuarded([this] { textEntered(); }); });
    connect(m_kana, &QLineEdit::returnPressed, this, [this] { RunGuarded([this] { kanaEntered(); }); });
    connect(m_text, &KanaCaptureEdit::readingConfirmed, this, &KAN_MST2::readingTyped);
    // The kana box, and for the replacement pairs both boxes, take the input method in full-width katakana.
    connect(m_kana, &QLineEdit::textEdited, this, [this](const QString &t) { TypeAsWideKatakana(m_kana, t); });
    connect(m_text, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (m_master == kKanaReplaceMaster)
            TypeAsWideKatakana(m_text, t);
    });
    connect(m_text, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.isEmpty())
            m_kana->clear();
    });
    connect(m_items, &SpreadWidget::Click, this,
            [this](int col, int row) { ItemClick(col, row, QApplication::keyboardModifiers() & Qt::ShiftModifier); });
    connect(m_items->grid(), &GridModel::activeCellChanged, this, [this](int, int row) {
        if (row == m_rowEntered)
            return;
        m_rowLeft = m_rowEntered;
        m_rowEntered = row;
    });

    LayOutMasterEditor(this, m_toolBar, m_list, pane, widestPaneWidth());
    layout()->setMenuBar(menus);
    DisableSpinButtons(this);
}

// The item pane's width with the grid of the widest master, so that the window shows every master whole where the
// screen is wide enough.
int KAN_MST2::widestPaneWidth() {
    int widest = 0;
    for (int row = 1; row <= kCaseTextListRows; ++row) {
        if (const CaseTextMasterDef *def = CaseTextMaster(row + 7)) {
            kan_mst2_sp_init(def->no, def->width);
            widest = std::max(widest, m_items->ColumnsFitWidth());
        }
    }
    int margins = 0;
    if (const QLayout *pane = m_items->parentWidget()->layout())
        margins = pane->contentsMargins().left() + pane->contentsMargins().right();
    return widest + margins;
}

void KAN_MST2::kan_mst2_sp_init(int no, int width) {
    const bool kana = CaseTextMasterHasKana(no);
    const bool pairs = no == kKanaReplaceMaster;
    GridModel *g = m_items->grid();
    g->SetMaxRows(0);
    g->SetMaxCols(kana ? 3 : 2);
    g->SetText(1, 0, QStringLiteral("印"));
    g->SetText(2, 0, pairs ? QStringLiteral("置換前カナ") : QStringLiteral("登録内容"));
    g->SetCellType(GridBlock(1, -1), kCellTypeCheckBox);
    g->SetLock(GridBlock(1, -1), true);
    g->SetCellType(GridBlock(2, -1), kCellTypeEdit);
    g->SetTypeMaxEditLen(GridBlock(2, -1), width);
    g->SetColWidth(2, pairs ? 40 : 0.8 * std::min(width, 60));
    if (kana) {
        g->SetText(3, 0, pairs ? QStringLiteral("置換後カナ") : QStringLiteral("カナ"));
        g->SetCellType(GridBlock(3, -1), kCellTypeEdit);
        g->SetTypeMaxEditLen(GridBlock(3, -1), kKanaWidth);
        g->SetColWidth(3, pairs ? 40 : 50);
    }

    // Kana masters show the kana box above the text; for the replacement pairs the before-kana comes first.
    while (m_boxes->count() > 0)
        m_boxes->takeAt(0);
    m_textLabel->setText(pairs ? QStringLiteral("置換前カナ") : QStringLiteral("登録内容"));
    m_kanaLabel->setText(pairs ? QStringLiteral("置換後カナ") : QStringLiteral("カナ"));
    const int textRow = kana && !pairs ? 1 : 0;
    m_boxes->addWidget(m_textLabel, textRow, 0);
    m_boxes->addWidget(m_text, textRow, 1, Qt::AlignLeft);
    m_boxes->addWidget(m_kanaLabel, 1 - textRow, 0);
    m_boxes->addWidget(m_kana, 1 - textRow, 1, Qt::AlignLeft);
    m_kana->setVisible(kana);
    m_kanaLabel->setVisible(kana);
    LimitTextInput(m_text, {std::max(width, 1), 0});
    m_text->setFixedWidth(boxWidth(width));
    m_kana->setFixedWidth(boxWidth(width));
    m_text->clear();
    m_kana->clear();
    m_tools.value(QStringLiteral("ID_所在ｶﾅ取得"))->setVisible(kana && !pairs);
}

void KAN_MST2::kan_mst2_get(int no) {
    m_loading = true;
    m_master = no;
    const int width = doza::kan_mst2_init(no);
    setWindowTitle(kCaption + QStringLiteral(" [") + CaseTextMasterPath(no) + QStringLiteral("]"));
    kan_mst2_sp_init(no, width);
    const std::vector<CaseTextEntry> entries = CaseTextEntries(no);
    const bool kana = CaseTextMasterHasKana(no);
    GridModel *g = m_items->grid();
    g->SetMaxRows(int(entries.size()));
    for (int row = 1; row <= int(entries.size()); ++row) {
        g->SetText(1, row, QStringLiteral("0"));
        g->SetText(2, row, entries[size_t(row - 1)].text);
        if (kana)
            g->SetText(3, row, entries[size_t(row - 1)].kana);
    }
    g->SetActiveCell(1, g->MaxRows());
    m_rowLeft = m_rowEntered = g->MaxRows();
    m_loading = false;
}

void KAN_MST2::kan_mst2_put(int no, const QString &text, const QString &kana, bool reload) {
    if (!SaveCaseTextEntry(no, text, kana))
        return;
    if (reload)
        kan_mst2_get(no);
}

void KAN_MST2::kan_mst2_del(int no) {
    GridModel *g = m_items->grid();
    QStringList texts;
    std::vector<int> rows;
    for (int row = 1; row <= g->MaxRows(); ++row) {
        if (g->GetText(1, row) == kMarked) {
            texts << g->GetText(2, row);
            rows.push_back(row);
        }
    }
    if (texts.isEmpty())
        return;
    const std::vector<bool> found = DeleteCaseTextEntries(no, texts);
    for (size_t i = 0; i < rows.size() && i < found.size(); ++i)
        if (found[i])
            g->SetText(1, rows[i], QStringLiteral("0"));
}

void KAN_MST2::SavePending() {
    kan_mst2_put(m_master, m_text->text(), m_kana->text(), false);
}

void KAN_MST2::Open(int lnRow) {
    const int row = isMasterRow(lnRow) ? lnRow : 1;
    kan_mst2_get(row + 7);
    m_loading = true;
    m_list->grid()->SetActiveCell(2, row);
    m_list->grid()->ShowCell(2, row);
    m_loading = false;
    m_text->setFocus();
}

void KAN_MST2::Disp(int lnRow) {
    Open(lnRow);
    setModal(true);
    exec();
}

void KAN_MST2::masterChosen(int row) {
    if (m_loading || !isMasterRow(row) || row + 7 == m_master)
        return;
    RunGuarded([&] {
        SavePending();
        kan_mst2_get(row + 7);
    });
}

void KAN_MST2::textEntered() {
    kan_mst2_put(m_master, m_text->text(), m_kana->text(), true);
}

void KAN_MST2::kanaEntered() {
    kan_mst2_put(m_master, m_text->text(), m_kana->text(), true);
    m_text->setFocus();
}

void KAN_MST2::readingTyped(const QString &reading) {
    if (m_kana->isHidden())
        return;
    // A reading that would take the kana past its field stays out (its save would fail), and the box says so.
    const QString kana = m_kana->text() + TypedKanaReading(m_master, reading);
    const auto *limit = qobject_cast<const TextLimitValidator *>(m_kana->validator());
    if (limit && !limit->limit().fits(kana)) {
        ShowInputNote(m_kana, KanaTooLongNote(limit->limit()));
        return;
    }
    m_kana->setText(kana);
}

void KAN_MST2::markItems(bool on) {
    GridModel *g = m_items->grid();
    if (g->MaxRows() > 0)
        g->SetText(GridBlock(1, 1, 1, g->MaxRows()), on ? kMarked : QStringLiteral("0"));
}

void KAN_MST2::ItemClick(int col, int row, bool shift) {
    GridModel *g = m_items->grid();
    if (row < 1 || row > g->MaxRows())
        return;
    if (col == 1)
        toggleMark(*g, row);
    if (col == 1 && shift && m_rowLeft <= m_rowEntered) {
        for (int r = std::max(m_rowLeft, 1); r <= std::min(m_rowEntered, g->MaxRows()); ++r)
            if (g->GetText(1, r) != kMarked)
                g->SetText(1, r, kMarked);
    }
    m_text->setText(g->GetText(2, row));
    if (CaseTextMasterHasKana(m_master))
        m_kana->setText(g->GetText(3, row));
    else
        m_kana->clear();
}

void KAN_MST2::ListClick(int col, int row) {
    if (col == 1 && isMasterRow(row))
        toggleMark(*m_list->grid(), row);
}

void KAN_MST2::ToolClick(const QString &id) {
    GridModel *list = m_list->grid();
    if (id == QStringLiteral("ID_戻る")) {
        close();
    } else if (id == QStringLiteral("ID_全印On") || id == QStringLiteral("ID_全印Off")) {
        const QString mark = id == QStringLiteral("ID_全印On") ? kMarked : QStringLiteral("0");
        for (int row = 1; row <= kCaseTextListRows; ++row)
            if (isMasterRow(row))
                list->SetText(1, row, mark);
    } else if (id == QStringLiteral("ID_行削除")) {
        deleteMarked();
    } else if (id == QStringLiteral("ID_鑑定評価システムよりデータ複写")) {
        copyFromSibling();
    } else if (id == QStringLiteral("ID_ﾊﾞｯｸｱｯﾌﾟ")) {
        backup();
    } else if (id == QStringLiteral("ID_復元")) {
        restore();
    } else if (id == QStringLiteral("ID_所在ｶﾅ取得")) {
        // The boxes are cleared with the rows fetched; a cancelled or refused fetch keeps what is typed in them.
        if (FetchMarkedKana(m_master, *m_items->grid()) > 0) {
            m_text->clear();
            m_kana->clear();
        }
    }
}

void KAN_MST2::deleteMarked() {
    if (MsgBox(QStringLiteral("印欄にチェックの入っている内容を削除しても良いですか？"), vbQuestion | vbYesNo) != vbYes)
        return;
    kan_mst2_del(m_master);
    kan_mst2_get(m_master);
}

void KAN_MST2::copyFromSibling() {
    SavePending();
    DispFormByName(kSiblingCopyForm);
    kan_mst2_get(m_master);
}

void KAN_MST2::backup() {
    SavePending();
    QStringList marked;
    for (int row = 1; row <= kCaseTextListRows; ++row)
        if (isMasterRow(row) && m_list->grid()->GetText(1, row) == kMarked)
            marked << PathFileName(CaseTextMasterPath(row + 7));
    if (RunMasterBackup(kCaseMasterSets, folders().gszCaseMasterPath, marked))
        kan_mst2_get(m_master);
}

void KAN_MST2::restore() {
    SavePending();
    DispBackupDialog(MasterRestoreCall(kCaseMasterSets));
    kan_mst2_get(m_master);
}

void KAN_MST2::closeEvent(QCloseEvent *event) {
    RunGuarded([this] { SavePending(); });
    event->accept();
    done(QDialog::Accepted);
}

void KAN_MST2::reject() {
    close();
}

void RegisterKAN_MST2() {
    RegisterFormFactory(kFormName, [] { return new KAN_MST2; });
}

} // namespace doza
