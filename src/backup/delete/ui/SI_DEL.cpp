#include "backup/delete/ui/SI_DEL.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Context.h"
#include "common/SettingsRecord.h"
#include "controls/FormHelpers.h"
#include "controls/WindowPos.h"
#include "grid/GridModel.h"
#include "grid/GridTypes.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "storage/WorkFolderCleanup.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("SI_DEL");
constexpr int kFileCols = 3; // columns 3 to 5

const BulkDeleteRow &rowOf(int row) {
    return BulkDeleteRows()[size_t(row - 1)];
}

int rowCount() {
    return int(BulkDeleteRows().size());
}

} // namespace

void RegisterSI_DEL() {
    RegisterFormFactory(kFormName, [] { return new SI_DEL; });
}

SI_DEL::SI_DEL(QWidget *parent) : QDialog(parent) {
    setObjectName(kFormName);
    setWindowTitle(U("一括削除"));
    auto *root = new QVBoxLayout(this);
    for (const char *line : {"現在のファイル内の全ての対象地・事例を削除します。", "データファイルごとに削除したい場合に有効です。",
                             "削除したデータはごみ箱へ移動します。"})
        root->addWidget(new QLabel(U(line)));

    ssHyotaku = new SpreadWidget(this);
    ssHyotaku->setObjectName(QStringLiteral("ssHyotaku"));
    root->addWidget(ssHyotaku, 1);

    auto *presets = new QHBoxLayout;
    const std::pair<int, const char *> presetButtons[] = {{0, "再評価対象ON"}, {7, "全ON"}, {8, "全OFF"}};
    for (const auto &[index, caption] : presetButtons) {
        Command2[size_t(index)] = new QPushButton(U(caption), this);
        Command2[size_t(index)]->setObjectName(QStringLiteral("Command2_%1").arg(index));
        connect(Command2[size_t(index)], &QPushButton::clicked, this, [this, i = index] { Command2_Click(i); });
        presets->addWidget(Command2[size_t(index)]);
    }
    presets->addStretch(1);
    root->addLayout(presets);

    lblMsg = new QLabel(this);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    root->addWidget(lblMsg);
    CSMeter2 = new QProgressBar(this);
    CSMeter2->setObjectName(QStringLiteral("CSMeter2"));
    CSMeter2->setValue(0);
    root->addWidget(CSMeter2);

    auto *buttons = new QHBoxLayout;
    cmdGetAll = new QPushButton(U("削除開始(&G)"), this);
    cmdGetAll->setObjectName(QStringLiteral("cmdGetAll"));
    cmdDeleteTmp = new QPushButton(U("　作業ﾌｧｲﾙ　削除"), this);
    cmdDeleteTmp->setObjectName(QStringLiteral("cmdDeleteTmp"));
    cmdCancel = new QPushButton(U("閉じる(&C)"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(cmdGetAll);
    buttons->addWidget(cmdDeleteTmp);
    buttons->addStretch(1);
    buttons->addWidget(cmdCancel);
    root->addLayout(buttons);
    connect(cmdGetAll, &QPushButton::clicked, this, &SI_DEL::cmdGetAll_Click);
    connect(cmdDeleteTmp, &QPushButton::clicked, this, &SI_DEL::cmdDeleteTmp_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::close);

    fillGrid();
    connect(&grid(), &GridModel::ButtonClicked, this, [this](int col, int row, int) {
        if (col == 1 && row >= 1 && row <= rowCount() && rowOf(row).isGroup())
            GroupButton_Click(row);
    });
    resize(640, 720);
    CenterFormOnScreen(this);
    RestoreFormPosition(this);
}

SI_DEL::~SI_DEL() = default;

GridModel &SI_DEL::grid() const {
    return *ssHyotaku->grid();
}

void SI_DEL::fillGrid() {
    GridModel &g = grid();
    g.SetMaxCols(2 + kFileCols);
    g.SetMaxRows(rowCount());
    // Every column says what it holds, not its letter.
    g.SetText(1, 0, U("削除"));
    g.SetText(2, 0, U("ファイル種類"));
    for (int i = 1; i <= kFileCols; ++i)
        g.SetText(2 + i, 0, U("ファイル名") + QString::number(i));
    g.SetColWidth(1, 4);
    g.SetColWidth(2, 36);
    for (int c = 3; c <= 2 + kFileCols; ++c)
        g.SetColWidth(c, 16);
    for (int r = 1; r <= rowCount(); ++r) {
        const BulkDeleteRow &row = rowOf(r);
        if (row.isGroup()) {
            g.SetCellType(GridBlock(1, r), kCellTypeButton);
            g.SetTypeButtonText(GridBlock(1, r), QString());
        } else {
            g.SetCellType(GridBlock(1, r), kCellTypeCheckBox);
            g.SetTypeCheckCenter(GridBlock(1, r), true);
            g.SetText(1, r, QStringLiteral("0"));
        }
        g.SetCellType(GridBlock(2, r, 2 + kFileCols, r), kCellTypeStaticText);
        g.SetText(2, r, QString::fromUtf16(row.caption));
        for (int i = 0; i < row.files.size() && i < kFileCols; ++i)
            g.SetText(3 + i, r, row.files[i]);
    }
    g.SetActiveCell(1, 1);
}

bool SI_DEL::ticked(int row) const {
    return grid().GetText(1, row) == u"1";
}

void SI_DEL::setTicked(int row, bool on) {
    if (!rowOf(row).isGroup())
        grid().SetText(1, row, on ? QStringLiteral("1") : QStringLiteral("0"));
}

bool SI_DEL::fileRowShown(int row) const {
    return !grid().RowHidden(row);
}

void SI_DEL::Prepare(int mode) {
    grid().SetRowHidden(kBulkDeleteGroupRow, gtSettings().GroupEvaluation != 1);
    if (mode == 0 || mode == 7 || mode == 8)
        Command2_Click(mode);
}

void SI_DEL::Disp(int mode) {
    Prepare(mode);
    exec();
}

void SI_DEL::Command2_Click(int index) {
    for (int r = 1; r <= rowCount(); ++r) {
        if (rowOf(r).isGroup())
            continue;
        if (index == 0)
            setTicked(r, rowOf(r).reEvaluation);
        else if (index == 7 || index == 8)
            setTicked(r, index == 7);
    }
}

void SI_DEL::GroupButton_Click(int row) {
    for (int r = row + 1; r <= rowCount() && !rowOf(r).isGroup(); ++r)
        if (fileRowShown(r))
            setTicked(r, true);
}

void SI_DEL::setMessage(const QString &text) {
    lblMsg->setText(text);
    lblMsg->repaint();
}

DeleteTally SI_DEL::Picture_Del(int kind) {
    return doza::Picture_Del(kind, WorkFolderPath());
}

bool SI_DEL::anyTicked() const {
    for (int r = 1; r <= rowCount(); ++r)
        if (!rowOf(r).isGroup() && fileRowShown(r) && ticked(r))
            return true;
    return false;
}

void SI_DEL::cmdGetAll_Click() {
    // Asking to delete "the ticked files" when none is ticked would end in a run that deletes nothing.
    if (!anyTicked()) {
        MsgBox(U("削除するファイルにチェックを入れて下さい。"), vbExclamation);
        return;
    }
    const QString question = U("注意!\n\n□チェックの入っているファイルを削除しても良いですか？\n\n(データファイルは、ごみ箱へ移動します。)\n\n");
    if (MsgBox(question, vbYesNo | vbQuestion) != vbYes)
        return;
    cmdGetAll->setEnabled(false);
    CSMeter2->setRange(0, rowCount());
    CSMeter2->setValue(0);
    const QString folder = WorkFolderPath();
    DeleteTally tally;
    for (int r = 1; r <= rowCount(); ++r) {
        CSMeter2->setValue(r);
        const BulkDeleteRow &row = rowOf(r);
        if (row.isGroup() || !fileRowShown(r) || !ticked(r))
            continue;
        DeleteTally rowTally;
        // The drawing images first, while the lists that name them are still there.
        if (row.drawings == 1) {
            setMessage(U("図面ファイルを削除しています..."));
            rowTally += Picture_Del(1);
        } else if (row.drawings == 0) {
            setMessage(U("現況図ファイルを削除しています..."));
            rowTally += Picture_Del(0);
        }
        for (const QString &name : row.files) {
            setMessage(U("'") + name + U("'を削除しています..."));
            rowTally += DeleteWorkFiles(folder, name);
        }
        // A row with a file that stayed keeps its tick, so that the next run tries it again.
        if (rowTally.failed == 0)
            setTicked(r, false);
        tally += rowTally;
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    QString done = U("完了しました！\n\nごみ箱へ移動したファイル：") + QString::number(tally.moved) + U("件");
    if (tally.failed > 0)
        done += U("\n削除できなかったファイル：") + QString::number(tally.failed) + U("件") +
                U("\n\n削除できなかったファイルの行は、印を残しています。");
    MsgBox(done, tally.failed > 0 ? vbExclamation : vbInformation);
    setMessage(QString());
    CSMeter2->setValue(0);
    cmdGetAll->setEnabled(true);
}

void SI_DEL::cmdDeleteTmp_Click() {
    if (MsgBox(U("ファイル内の一時ファイルを削除します。\nよろしいですか？"), vbOKCancel | vbQuestion | vbDefaultButton2) !=
        vbOK)
        return;
    if (!CleanWorkFolder(WorkFolderPath(), true)) {
        MsgBox(U("一時ファイルの一部を削除できませんでした。"), vbExclamation);
        return;
    }
    MsgBox(U("正常に終了しました！"), vbInformation);
}

void SI_DEL::done(int result) {
    SaveFormPosition(this);
    QDialog::done(result);
}

} // namespace doza
