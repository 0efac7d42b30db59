#include "handover/othersystems/ui/ImportFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "grid/ColumnLayout.h"
#include "grid/ui/SpreadWidget.h"
#include "handover/othersystems/ImportLotGrid.h"
#include "handover/ui/TitleBand.h"
#include "lots/RegisterStore.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "shell/ui/MainMenu.h"

namespace doza {

namespace {

const ToolDef kTools[] = {{"ID_戻る", "戻る"}};

// The dialog ended without a choice in the original's error numbering: nothing to tell.
constexpr long kDialogCancelled = 3055;

// The lots a run left out, one a line; a long run names the first ones and counts the rest.
QString LeftOutLotsText(const QStringList &lines) {
    constexpr qsizetype kShown = 20;
    QString text = U("次の宅地は取り込みませんでした（チェックを残しています）。");
    for (qsizetype i = 0; i < std::min(kShown, lines.size()); ++i)
        text += u'\n' + lines.at(i);
    if (lines.size() > kShown)
        text += u'\n' + U("ほか%1件").arg(lines.size() - kShown);
    return text;
}

} // namespace

QString ImportFileFilter(int filterNo) {
    switch (filterNo) {
    case 1:
        return U("標準宅地ﾌｧｲﾙ(標準宅地.txt)|*標準宅地.txt|ﾃｷｽﾄﾌｧｲﾙ(*.txt)|*.txt|すべてのﾌｧｲﾙ (*.*)|*.*");
    case 2:
        return U("ﾃｷｽﾄﾌｧｲﾙ(*.csv)|*.csv|すべてのﾌｧｲﾙ (*.*)|*.*");
    case 3:
        return U("Excel97-2003ブック (*.xls)|*.xls|Excelブック(*.xlsx)|*.xlsx");
    case 4:
        return U("ﾃｷｽﾄﾌｧｲﾙ (*.txt)|*.txt");
    default:
        return QString();
    }
}

QString ChooseImportFile(QWidget *owner, int filterNo) {
    return SelectFileCD(owner, U("ﾌｧｲﾙの参照"), QString(), ImportFileFilter(filterNo), QString());
}

ImportFrame::ImportFrame(ImportFrameOptions options, QWidget *parent) : QWidget(parent), m_options(std::move(options)) {
    setObjectName(m_options.formName);
    setWindowTitle(m_options.title);
    build();
    RegisterLoadedForm(this, m_options.formName);
    // Load.
    DisableSpinButtons(this);
    m_ime.SetContext(vaSpread1);
    m_ime.CloseWhenEntered();
}

ImportFrame::~ImportFrame() = default;

void ImportFrame::build() {
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(2);
    SSActiveToolBars1 = new QToolBar(this);
    SSActiveToolBars1->setObjectName(QStringLiteral("SSActiveToolBars1"));
    AddTools(SSActiveToolBars1, this, kTools, [this](const QString &id) { ToolbarCommand(id); });
    page->addWidget(SSActiveToolBars1);

    const TitleBand band = MakeTitleBand(this, m_options.title);
    SSTitlePanel = band.panel;
    Picture1 = band.icon;
    Label3 = band.title;
    QHBoxLayout *titleRow = band.row;
    if (!m_options.expectedFiles.isEmpty()) {
        Label4 = new QLabel(m_options.expectedFiles, SSTitlePanel);
        Label4->setObjectName(QStringLiteral("Label4"));
        titleRow->addWidget(Label4);
    }
    titleRow->addStretch(1);
    page->addWidget(SSTitlePanel);

    // The grid fills its panel less 100 twips at the right and the bottom, as the frame's arrangement keeps it.
    SSPanel1 = new QWidget(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    auto *gridBox = new QVBoxLayout(SSPanel1);
    const int margin = TwipsToPixels(100);
    gridBox->setContentsMargins(0, 0, margin, margin);
    vaSpread1 = new SpreadWidget(SSPanel1, &m_lots);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    SetupImportLotGrid(m_lots);
    gridBox->addWidget(vaSpread1);
    List1 = new QListWidget(SSPanel1);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(0, 0, TwipsToPixels(1900), TwipsToPixels(1500));
    page->addWidget(SSPanel1, 1);
    vaSpread1->installEventFilter(this);
    vaSpread1->viewport()->installEventFilter(this);
    connect(vaSpread1, &SpreadWidget::DblClick, this,
            [this](int col, int row) { RunGuarded([&] { vaSpread1_DblClick(col, row); }); });

    SSPanel2 = new QWidget(this);
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    auto *panel2 = new QHBoxLayout(SSPanel2);
    m_noteLayout = new QVBoxLayout;
    for (int i = 0; i < m_options.notes.size(); ++i) {
        auto *note = new QLabel(m_options.notes.at(i), SSPanel2);
        note->setObjectName(QStringLiteral("Note%1").arg(i));
        note->setStyleSheet(QStringLiteral("color: #c00000;"));
        m_noteLayout->addWidget(note);
    }
    if (!m_options.sourcePrompt.isEmpty()) {
        Label2 = new QLabel(m_options.sourcePrompt, SSPanel2);
        Label2->setObjectName(QStringLiteral("Label2"));
        Label2->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_noteLayout->addWidget(Label2);
    }
    panel2->addLayout(m_noteLayout, 1);
    const std::pair<int, const char *> captions[] = {
        {0, "表示"}, {1, "全ON"}, {2, "全OFF"}, {3, "取込開始"}, {5, "参照"}};
    for (const auto &[i, caption] : captions) {
        auto *b = CSCmdBtn1[i] = new QPushButton(U(caption), SSPanel2);
        b->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(i));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i = i] { RunGuarded([&] { CSCmdBtn1_Click(i); }); });
    }
    for (int i : {5, 0, 1, 2, 3})
        panel2->addWidget(CSCmdBtn1[i]);
    page->addWidget(SSPanel2);

    SSPanel4 = new QWidget(this);
    SSPanel4->setObjectName(QStringLiteral("SSPanel4"));
    auto *bottom = new QHBoxLayout(SSPanel4);
    Text1 = new QLineEdit(SSPanel4);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setFocusPolicy(Qt::NoFocus);
    Text1->setToolTip(U("処理状況"));
    bottom->addWidget(Text1, 2);
    CSMeter1 = new QProgressBar(SSPanel4);
    CSMeter1->setObjectName(QStringLiteral("CSMeter1"));
    CSMeter1->setRange(0, 1);
    CSMeter1->setValue(0);
    CSMeter1->setTextVisible(false);
    bottom->addWidget(CSMeter1, 1);
    page->addWidget(SSPanel4);
}

void ImportFrame::Disp() {
    if (MainWindow *main = FindMainWindow(); main && !parentWidget())
        main->mdiArea()->addSubWindow(this);
    FormFrame(this)->move(0, 0);
    FormFrame(this)->showMaximized();
    show();
    FormFrame(this)->raise();
    List1->raise();
    m_lots.SetMaxRows(0);
    m_lots.SetActiveCell(1, 1);
}

void ImportFrame::setStatus(const QString &text) {
    Text1->setText(text);
}

void ImportFrame::CSCmdBtn1_Click(int index) {
    if (m_running)
        return;
    switch (index) {
    case 0:
        DISP_DATA();
        break;
    case 1:
        Grid_CheckColumn(m_lots, 1, import_grid::Tick);
        break;
    case 2:
        Grid_CheckColumn(m_lots, 2, import_grid::Tick);
        break;
    case 3:
        MAIN_CNV();
        break;
    case 5:
        ChooseSource();
        break;
    default:
        break;
    }
}

void ImportFrame::ToolbarCommand(const QString &id) {
    if (id == u"ID_戻る")
        close();
}

void ImportFrame::vaSpread1_DblClick(int col, int row) {
    if (m_running || col != import_grid::Tick || row < 1 || row > m_lots.MaxRows())
        return;
    // The grid has already toggled the box on the first click of the double click (or not, outside the
    // box): the result is measured from the value the press found.
    const bool pressedHere = m_pressCol == col && m_pressRow == row;
    const QString before = pressedHere ? m_pressValue : m_lots.GetText(col, row);
    m_pressCol = m_pressRow = -1;
    const bool ticked = Val(before) != 0; // as the run reads a tick: an empty cell is unticked
    m_lots.SetText(col, row, ticked ? QStringLiteral("0") : QStringLiteral("1"));
}

int ImportFrame::MAIN_BAN() {
    TickedCount = int(TickedRows(m_lots, import_grid::Tick).size());
    return TickedCount;
}

void ImportFrame::MAIN_CNV() {
    if (m_running || (m_options.checkBeforeRows && !CheckBeforeRun()) || m_lots.MaxRows() < 1)
        return;
    if (MAIN_BAN() == 0) {
        MsgBox(U("取り込みたい宅地にチェックして下さい！"), vbExclamation);
        return;
    }
    if (!m_options.checkBeforeRows && !CheckBeforeRun())
        return;
    const int total = TickedCount;
    CSMeter1->setRange(0, total);
    CSMeter1->setValue(0);
    m_running = true;
    m_stop = false;
    for (auto &[i, b] : CSCmdBtn1)
        b->setEnabled(false);
    // Whatever ends the run gives the screen back.
    struct RunEnd {
        ImportFrame &f;
        ~RunEnd() {
            if (f.m_options.redrawOffDuringRun)
                f.m_lots.SetReDraw(true);
            for (auto &[i, b] : f.CSCmdBtn1)
                b->setEnabled(true);
            f.m_running = false;
            if (f.m_closeAfterRun) {
                f.m_closeAfterRun = false;
                ImportFrame *form = &f;
                QMetaObject::invokeMethod(
                    form, [form] { form->close(); }, Qt::QueuedConnection);
            }
        }
    } end{*this};
    if (m_options.redrawOffDuringRun)
        m_lots.SetReDraw(false);
    int done = 0, handled = 0;
    QStringList leftOut;
    for (int row = 1; row <= m_lots.MaxRows() && !m_stop; ++row) {
        if (m_options.activateVisitedRow)
            m_lots.SetActiveCell(import_grid::Tick, row);
        if (!IsListRowTicked(m_lots, row, import_grid::Tick))
            continue;
        const LotKey key = ImportRowKey(m_lots, row, m_options.keyWithShiku);
        setStatus(ImportStatusText(key));
        m_leftOut = false;
        m_leftOutReason.clear();
        ImportLot(row, key);
        CSMeter1->setValue(std::min(++handled, total));
        // The meter and the status line move; a close asked for meanwhile stops the run after this lot.
        QApplication::processEvents();
        // Only a lot that was written counts and loses its tick.
        if (m_leftOut) {
            if (!m_leftOutReason.isEmpty())
                leftOut << U("標準宅地「") + key.lotNo + U("」：") + m_leftOutReason;
            continue;
        }
        ++done;
        m_lots.SetText(import_grid::Tick, row, QStringLiteral("0"));
    }
    m_lots.SetActiveCell(1, 1);
    const bool stopped = m_stop;
    setStatus(stopped ? U("中止しました。") : U("終了しました。"));
    if (!stopped && m_options.announceCount && done > 0)
        MsgBox(QString::number(done) + U("件のデータを取り込みました！"), vbInformation);
    if (!leftOut.isEmpty())
        MsgBox(LeftOutLotsText(leftOut), vbExclamation);
    if (!stopped)
        AfterRun(done);
}

void ImportFrame::leaveOut(const QString &reason) {
    m_leftOut = true;
    m_leftOutReason = reason;
}

void ImportFrame::ChooseSource() {
    if (m_options.listOnChoice)
        m_lots.SetMaxRows(0);
    disp_file();
}

void ImportFrame::disp_file() {
    try {
        const QString path = ChooseImportFile(this, m_options.fileFilter);
        if (!path.isEmpty()) {
            if (Label2)
                Label2->setText(path);
            if (m_options.listOnChoice)
                DISP_DATA();
        } else if (Label2) {
            Label2->setText(m_options.missingCaption);
        }
    } catch (const DbError &e) {
        if (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        if (e.number != kDialogCancelled)
            MsgBox(U("ｴﾗｰ番号：") + QString::number(e.number) + U(" ") + e.description, vbCritical);
    } catch (const std::exception &e) {
        if (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        MsgBox(U("ｴﾗｰ番号：0 ") + QString::fromUtf8(e.what()), vbCritical);
    }
}

bool ImportFrame::eventFilter(QObject *watched, QEvent *event) {
    if (watched == vaSpread1 && event->type() == QEvent::FocusIn) {
        List1->hide();
    } else if (watched == vaSpread1->viewport() && event->type() == QEvent::MouseButtonPress) {
        const QModelIndex idx = vaSpread1->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint());
        m_pressCol = idx.isValid() ? idx.column() + 1 : -1;
        m_pressRow = idx.isValid() ? idx.row() + 1 : -1;
        m_pressValue = idx.isValid() ? m_lots.GetText(m_pressCol, m_pressRow) : QString();
    }
    return QWidget::eventFilter(watched, event);
}

void ImportFrame::closeEvent(QCloseEvent *event) {
    if (m_running) {
        // The lot in hand is finished first; the run then ends and the screen closes.
        m_stop = true;
        m_closeAfterRun = true;
        event->ignore();
        return;
    }
    if (m_closing) {
        event->accept();
        return;
    }
    m_closing = true;
    m_ime.ReleaseContext();
    Unloading();
    registerEntry().registerKey = LotKey{};
    UnloadClosingForm(this, event);
    ShowMainMenu();
}

} // namespace doza
