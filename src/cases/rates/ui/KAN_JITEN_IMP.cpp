/*
 * Lists the rate rows saved in a folder and merges the ticked ones into the grid of the open rate
 * table. ShowFile fills the display grid and m_rows in the same order, so Restore can use the
 * number of a ticked row to fetch its values from m_rows. The open table's grid is changed in
 * place and has to outlive the dialog.
 */
#include "cases/rates/ui/KAN_JITEN_IMP.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "cases/calc/RateTableCopy.h"
#include "cases/rates/TimeRateTable.h"
#include "common/Paths.h"
#include "controls/FormHelpers.h"
#include "grid/ColumnLayout.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

constexpr int kTick = 1;

} // namespace

KAN_JITEN_IMP::KAN_JITEN_IMP(GridModel &rates, QWidget *parent) : QDialog(parent), m_rates(rates) {
    frame.build(this, QStringLiteral("KAN_JITEN_IMP"), QStringLiteral("ファイル復元"), QStringLiteral("復元開始"));
    grid.SetMaxCols(4);
    grid.SetMaxRows(0);
    grid.SetCellType(GridBlock(kTick, kGridAll), kCellTypeCheckBox);
    // Only the tick column stays open to the user: Restore takes the values from m_rows, so an
    // edit in these columns would be lost.
    grid.SetLock(GridBlock(2, kGridAll, 4, kGridAll), true);
    grid.SetTypeMaxEditLen(GridBlock(2, kGridAll), kTimeRateNameChars);
    for (int c = 3; c <= 4; ++c) {
        grid.SetCellType(GridBlock(c, kGridAll), kCellTypeFloat);
        grid.SetTypeFloatDecimalPlaces(GridBlock(c, kGridAll), 2);
        grid.SetTypeFloatMin(GridBlock(c, kGridAll), -999.99);
        grid.SetTypeFloatMax(GridBlock(c, kGridAll), 999.99);
    }
    grid.SetText(2, 0, QStringLiteral("地　域　名"));
    grid.SetText(3, 0, QStringLiteral("年間変動率"));
    grid.SetText(4, 0, QStringLiteral("月率変動率"));
    vaSpread1 = frame.addList(this, grid, CSCmdBtn1_4, Command1);

    connect(CSCmdBtn1_4, &QPushButton::clicked, this, &KAN_JITEN_IMP::ShowFile);
    connect(frame.CSCmdBtn1[0], &QPushButton::clicked, this, &KAN_JITEN_IMP::Restore);
    // A folder that holds the file shows it at once, the remembered one included.
    auto showWhenThere = [this] {
        const QString folder = frame.ImText1[0]->text();
        if (!folder.trimmed().isEmpty() && FileExists(ResolvePath(AddBackslash(folder) + kTimeRateFileName)))
            ShowFile();
    };
    connect(frame.ImText1[0], &QLineEdit::textChanged, this, showWhenThere);
    // frame.build put the remembered folder into the input before textChanged was connected, so
    // the first look has to be made by hand.
    showWhenThere();
}

void KAN_JITEN_IMP::Disp() {
    CenterFormOnScreen(this);
    exec();
}

void KAN_JITEN_IMP::ShowFile() {
    // Down to no rows first, so that no tick of the folder shown before stays on a new row.
    grid.SetMaxRows(0);
    m_rows = ReadTimeRateFolder(frame.ImText1[0]->text());
    const int n = int(m_rows.size());
    grid.SetMaxRows(n);
    for (int r = 1; r <= n; ++r) {
        grid.SetText(2, r, m_rows[size_t(r - 1)].name);
        grid.SetText(3, r, CStr(m_rows[size_t(r - 1)].annual));
        grid.SetText(4, r, CStr(m_rows[size_t(r - 1)].monthly));
    }
    // The rows start ticked, as after "全印On"; the user takes off what is not wanted.
    if (n > 0)
        Grid_CheckColumn(grid, 1, kTick);
}

void KAN_JITEN_IMP::Restore() {
    std::vector<TimeRateRow> ticked;
    // Grid rows count from 1 and m_rows from 0: a tick in row 3 takes m_rows[2]. The second bound
    // keeps the index inside m_rows.
    for (int r = 1; r <= grid.MaxRows() && r <= int(m_rows.size()); ++r)
        if (grid.GetText(kTick, r) == QLatin1String("1"))
            ticked.push_back(m_rows[size_t(r - 1)]);
    if (ticked.empty()) {
        MsgBox(QStringLiteral("復元したい行に印をつけてください！"), vbInformation);
        return;
    }
    frame.meter(int(ticked.size()), 0);
    if (MsgBox(QStringLiteral("復元します。よろしいですか？"), vbOKCancel | vbQuestion) == vbCancel)
        return;
    QStringList tooLong;
    const int written =
        RestoreTimeRateRows(m_rates, ticked, [this](int k) { frame.CSMeter1->setValue(k); }, &tooLong);
    RateRestoreEndMessage(written, tooLong);
    frame.endRun();
}

void KAN_JITEN_IMP::done(int result) {
    frame.rememberFolder();
    QDialog::done(result);
}

} // namespace doza
