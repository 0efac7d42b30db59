#include "settings/ui/SI_mst1.h"

#include <QAction>
#include <QCloseEvent>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "common/Context.h"
#include "controls/InputLimit.h"
#include "grid/GridModel.h"
#include "grid/ui/ColumnFit.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasterEditor.h"
#include "settings/ChoiceMasters.h"
#include "settings/ListKeepers.h"
#include "settings/textmasters/KanaFetch.h"
#include "settings/ui/BackupDialog.h"
#include "settings/ui/MasterEditorLayout.h"
#include "storage/MasterLookups.h"

namespace doza {

namespace {

// After kMasterGridTools.
constexpr ToolDef kTools[] = {
    {"ID_ﾊﾞｯｸｱｯﾌﾟ", "バックアップ"},         {"ID_復元", "復元"},
    {"ID_所在ｶﾅ取得", "カナ取得"},           {"ID_用途区分を複写", "用途区分を複写"},
    {"ID_地区区分を追加", "地区区分を追加"},
};

constexpr int kUseClassMaster = 2;
constexpr int kTaxUseClassMaster = 44;
constexpr int kKanaFieldChars = 100; // 項目２ of a master with kana

} // namespace

SI_mst1::SI_mst1(QWidget *parent)
    : QDialog(parent), m_list(new SpreadWidget), m_items(new SpreadWidget), m_toolBar(new QToolBar(this)) {
    setObjectName(QStringLiteral("SI_mst1"));
    setWindowTitle(QString::fromUtf16(kLotMasterScreenCaption));
    m_list->setObjectName(QStringLiteral("vaSpread1"));
    m_items->setObjectName(QStringLiteral("vaSpread2"));
    m_toolBar->setObjectName(QStringLiteral("SSActiveToolBars1"));
    for (const auto &tools : {std::span<const ToolDef>(kMasterGridTools), std::span<const ToolDef>(kTools)})
        for (QAction *a : AddTools(m_toolBar, m_toolBar, tools, [this](const QString &id) { ToolClick(id); }))
            m_tools.insert(a->objectName(), a);
    // The backup dialog is a screen of its own; without it the two commands stay off.
    const bool backup = BackupDialogAvailable();
    m_tools.value(QStringLiteral("ID_ﾊﾞｯｸｱｯﾌﾟ"))->setEnabled(backup);
    m_tools.value(QStringLiteral("ID_復元"))->setEnabled(backup);

    GridModel *list = m_list->grid();
    list->SetMaxCols(3);
    list->SetMaxRows(kLotMasterCount);
    list->SetText(1, 0, QStringLiteral("印"));
    list->SetText(2, 0, QStringLiteral("コード項目"));
    list->SetText(3, 0, QStringLiteral("BYTE"));
    list->SetCellType(GridBlock(1, 1, 1, kLotMasterCount), kCellTypeCheckBox);
    for (int n = 1; n <= kLotMasterCount; ++n) {
        list->SetText(1, n, QStringLiteral("0"));
        list->SetText(2, n, QString::fromUtf8(LotMasterList(n)->name));
        list->SetText(3, n, QString::number(LotMasterList(n)->bytes));
    }
    list->SetLock(GridBlock(2, 1, 3, kLotMasterCount), true);
    OnMasterRowChosen(list, this, [this](int row) {
        if (!m_loading && row >= 1 && row <= kLotMasterCount && row != m_master)
            SwitchMaster(row);
    });
    connect(m_items->grid(), &GridModel::Change, this, [this](int col, int row) { itemChanged(col, row); });

    LayOutMasterEditor(this, m_toolBar, m_list, m_items, widestGridWidth());
}

// The item grid's width with the columns of the widest master, so that the window shows every master whole where
// the screen is wide enough.
int SI_mst1::widestGridWidth() {
    int widest = 0;
    for (m_master = 1; m_master <= kLotMasterCount; ++m_master) {
        setupGrid();
        WidenColumnsToContent(m_items); // as a load lays it out
        widest = std::max(widest, m_items->ColumnsFitWidth());
    }
    m_master = 1;
    return widest;
}

void SI_mst1::setupGrid() {
    GridModel *g = m_items->grid();
    const bool kana = LotMasterHasKana(m_master);
    const int bytes = LotMasterList(m_master)->bytes;
    g->SetMaxCols(kana ? 3 : 2);
    g->SetMaxRows(kChoiceEditorRows);
    g->ClearText(GridBlock(1, 1, g->MaxCols(), kChoiceEditorRows));
    g->SetText(1, 0, QStringLiteral("印"));
    g->SetText(2, 0, QStringLiteral("項目"));
    if (kana)
        g->SetText(3, 0, QStringLiteral("カナ"));
    g->SetCellType(GridBlock(1, 1, 1, kChoiceEditorRows), kCellTypeCheckBox);
    for (int col = 2; col <= g->MaxCols(); ++col) {
        g->SetCellType(GridBlock(col, 1, col, kChoiceEditorRows), kCellTypeEdit);
        g->SetTypeMaxEditLen(GridBlock(col, 1, col, kChoiceEditorRows), bytes);
        g->SetTypeMaxEditLenInBytes(GridBlock(col, 1, col, kChoiceEditorRows), true);
        g->SetColWidth(col, bytes > 9 ? bytes * 0.95 : bytes);
    }
    m_tools.value(QStringLiteral("ID_所在ｶﾅ取得"))->setVisible(kana);
}

void SI_mst1::loadEditor() {
    m_loading = true;
    const QString path = EnsureLotMaster(m_master);
    setWindowTitle(QString::fromUtf16(kLotMasterScreenCaption) + QStringLiteral(" [") + path + QStringLiteral("]"));
    setupGrid();
    GridModel *g = m_items->grid();
    const QVector<ChoiceMasterRow> rows = LoadChoiceMasterRows(m_master);
    const bool kana = LotMasterHasKana(m_master);
    for (int i = 0; i < rows.size(); ++i) {
        g->SetText(2, i + 1, rows[i].item);
        if (kana)
            g->SetText(3, i + 1, rows[i].kana);
    }
    WidenColumnsToContent(m_items);
    g->SetActiveCell(2, 1);
    m_loading = false;
}

void SI_mst1::saveGrid() {
    // What is still being typed in a cell is the user's last word on it.
    m_items->EndEdit();
    GridModel *g = m_items->grid();
    const bool kana = LotMasterHasKana(m_master);
    QVector<ChoiceMasterRow> rows(kChoiceEditorRows);
    for (int i = 0; i < kChoiceEditorRows; ++i) {
        rows[i].item = g->GetText(2, i + 1);
        if (kana)
            rows[i].kana = g->GetText(3, i + 1);
    }
    SaveChoiceMasterRows(m_master, rows);
}

void SI_mst1::showMaster44Tools() {
    const bool show = m_master == kTaxUseClassMaster;
    m_tools.value(QStringLiteral("ID_用途区分を複写"))->setVisible(show);
    m_tools.value(QStringLiteral("ID_地区区分を追加"))->setVisible(show);
}

void SI_mst1::Open(int n) {
    m_master = n < 1 || n > kLotMasterCount ? 1 : n;
    loadEditor();
    m_loading = true;
    m_list->grid()->SetActiveCell(2, m_master);
    m_loading = false;
    showMaster44Tools();
    m_items->setFocus();
}

void SI_mst1::Disp(int n) {
    Open(n);
    setModal(true);
    exec();
}

void SI_mst1::SwitchMaster(int n) {
    if (n < 1 || n > kLotMasterCount)
        return;
    saveGrid();
    m_master = n;
    if (m_list->grid()->ActiveRow() != n) {
        m_loading = true;
        m_list->grid()->SetActiveCell(2, n);
        m_loading = false;
    }
    loadEditor();
    showMaster44Tools();
}

void SI_mst1::itemChanged(int col, int row) {
    if (m_loading || col != 2 || !LotMasterHasKana(m_master))
        return;
    GridModel *g = m_items->grid();
    const QString item = g->GetText(2, row);
    if (item.isEmpty())
        g->SetText(3, row, QString());
    else if (g->GetText(3, row).isEmpty()) {
        // A dictionary that cannot be loaded is named at the first item of the screen, not at every one.
        if (!m_readings && !m_readingsRefused) {
            m_readings = OpenKanaReadings();
            m_readingsRefused = !m_readings;
        }
        if (!m_readings)
            return;
        // The cell's typing limit is for what the user types: a reading is bounded by the kana field only, and one
        // past it stays out with a word why.
        const QString reading = GetKanaReading(item, m_readings.get());
        const TextLimit limit{kKanaFieldChars, 0};
        if (limit.fits(reading))
            g->SetText(3, row, reading);
        else // once the cell's editor has closed, whose focus change would hide it at once
            QTimer::singleShot(0, m_items, [this, limit] { ShowInputNote(m_items, KanaTooLongNote(limit)); });
    }
}

void SI_mst1::ToolClick(const QString &id) {
    // A command works on the cells as typed, an open cell's text included.
    m_items->EndEdit();
    GridModel *list = m_list->grid();
    if (id == QStringLiteral("ID_戻る")) {
        close();
    } else if (id == QStringLiteral("ID_全印On") || id == QStringLiteral("ID_全印Off")) {
        list->SetText(GridBlock(1, 1, 1, kLotMasterCount),
                      id == QStringLiteral("ID_全印On") ? QStringLiteral("1") : QStringLiteral("0"));
    } else if (id == QStringLiteral("ID_行挿入")) {
        insertOrDeleteRow(true);
    } else if (id == QStringLiteral("ID_行削除")) {
        insertOrDeleteRow(false);
    } else if (id == QStringLiteral("ID_範囲指定ﾓｰﾄﾞ")) {
        m_items->grid()->SetProtect(!m_items->grid()->Protect());
        m_items->setEditTriggers(m_items->editTriggers() == QAbstractItemView::NoEditTriggers
                                     ? QAbstractItemView::AllEditTriggers
                                     : QAbstractItemView::NoEditTriggers);
    } else if (id == QStringLiteral("ID_ﾊﾞｯｸｱｯﾌﾟ")) {
        backup();
    } else if (id == QStringLiteral("ID_復元")) {
        restore();
    } else if (id == QStringLiteral("ID_所在ｶﾅ取得")) {
        fetchKana();
    } else if (id == QStringLiteral("ID_用途区分を複写")) {
        copyUseClasses();
    } else if (id == QStringLiteral("ID_地区区分を追加")) {
        addDistrictClasses();
    }
}

void SI_mst1::insertOrDeleteRow(bool insert) {
    GridModel *g = m_items->grid();
    const int row = g->ActiveRow();
    if (row < 1)
        return;
    const QString question =
        VbFormat(row, QStringLiteral("###")) +
        (insert ? QStringLiteral("行目に行を挿入しても良いですか？") : QStringLiteral("行目を削除しても良いですか？"));
    if (MsgBox(question, vbQuestion | vbOKCancel) != vbOK)
        return;
    m_loading = true;
    if (insert) {
        g->InsertRows(row);
        g->SetMaxRows(kChoiceEditorRows);
    } else {
        g->DeleteRows(row);
        g->SetMaxRows(kChoiceEditorRows);
    }
    // Rows that come in from below or are inserted take the column types again.
    const int cols = g->MaxCols();
    const int bytes = LotMasterList(m_master)->bytes;
    g->SetCellType(GridBlock(1, 1, 1, kChoiceEditorRows), kCellTypeCheckBox);
    g->SetCellType(GridBlock(2, 1, cols, kChoiceEditorRows), kCellTypeEdit);
    g->SetTypeMaxEditLen(GridBlock(2, 1, cols, kChoiceEditorRows), bytes);
    g->SetTypeMaxEditLenInBytes(GridBlock(2, 1, cols, kChoiceEditorRows), true);
    g->SetRowHeight(-1, 12);
    m_loading = false;
}

void SI_mst1::fetchKana() {
    if (LotMasterHasKana(m_master))
        FetchMarkedKanaRows(*m_items->grid(), kChoiceEditorRows, {kKanaFieldChars, 0}, nullptr);
}

void SI_mst1::copyUseClasses() {
    if (MsgBox(QStringLiteral("課税用途区分に「用途区分」で入力した内容を複写しても良いですか？"),
               vbQuestion | vbYesNo) != vbYes)
        return;
    const auto items = ChoiceMasterItems(kUseClassMaster);
    if (items.isEmpty()) {
        MsgBox(QStringLiteral("用途区分のデータが空でした。"), vbInformation);
        return;
    }
    GridModel *g = m_items->grid();
    g->ClearText(GridBlock(2, 1, 2, kChoiceEditorRows));
    for (const auto &[row, item] : items) {
        if (row >= 1 && row <= kChoiceEditorRows)
            g->SetText(2, row, item);
    }
}

void SI_mst1::addDistrictClasses() {
    if (MsgBox(QStringLiteral("課税用途区分に「地区区分」を追加しても良いですか？"), vbQuestion | vbYesNo) != vbYes)
        return;
    GridModel *g = m_items->grid();
    int last = 0;
    for (int row = kChoiceEditorRows; row >= 1 && last == 0; --row) {
        if (!g->GetText(2, row).isEmpty())
            last = row;
    }
    int row = last;
    QStringList left;
    for (const QString &name : DistrictClassNames()) {
        if (++row > kChoiceEditorRows)
            left << name;
        else
            g->SetText(2, row, name);
    }
    // The grid ends at its last row: what found no row is named, not dropped.
    if (!left.isEmpty()) {
        const QString crLf = QStringLiteral("\r\n");
        MsgBox(QStringLiteral("行が足りないため、次の地区区分は追加できませんでした。") + crLf + left.join(crLf) + crLf +
                   QStringLiteral("不要な行を削除してから、もう一度追加してください。"),
               vbExclamation);
    }
}

void SI_mst1::backup() {
    saveGrid();
    QStringList marked;
    for (int n = 1; n <= kLotMasterCount; ++n) {
        if (m_list->grid()->GetText(1, n) == QLatin1String("1"))
            marked << LotMasterFileName(n);
    }
    if (RunMasterBackup(kChoiceMasterSets, folders().gszLotMasterPath, marked))
        loadEditor();
}

void SI_mst1::restore() {
    saveGrid();
    DispBackupDialog(MasterRestoreCall(kChoiceMasterSets));
    loadEditor();
}

void SI_mst1::closeEvent(QCloseEvent *event) {
    saveGrid();
    event->accept();
    done(QDialog::Accepted);
}

void SI_mst1::reject() {
    close();
}

} // namespace doza
