#include "cases/calc/ui/SI_JITEN_IMP.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "cases/calc/RateTable.h"
#include "cases/calc/ui/SI_JITEN_EXP.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "grid/ColumnLayout.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/ui/SI_SET_1_IMP.h"

namespace doza {

namespace {

constexpr int kMarkCol = 1;
constexpr int kCols = 2 + kRateCopyValues;

} // namespace

SI_JITEN_IMP::SI_JITEN_IMP(GridModel &rates, QWidget *parent) : QDialog(parent), m_rates(rates) {
    setObjectName(QStringLiteral("SI_JITEN_IMP"));
    setWindowTitle(QStringLiteral("ファイル復元"));
    auto *root = new QVBoxLayout(this);
    AddSettingsTextFolderRow(this, root, ImText1[0], cmdTool1[0], cmdExp[0]);

    auto *marks = new QHBoxLayout;
    CSCmdBtn1[4] = new QPushButton(QStringLiteral("表示"), this);
    Command1[0] = new QPushButton(QStringLiteral("全印On"), this);
    Command1[1] = new QPushButton(QStringLiteral("全印Oｆｆ"), this);
    CSCmdBtn1[4]->setObjectName(QStringLiteral("CSCmdBtn1_4"));
    for (int i = 0; i < 2; ++i)
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
    for (QPushButton *b : {CSCmdBtn1[4], Command1[0], Command1[1]}) {
        b->setAutoDefault(false);
        marks->addWidget(b);
    }
    marks->addStretch();
    root->addLayout(marks);

    grid.SetMaxCols(kCols);
    grid.SetMaxRows(0);
    grid.SetCellType(GridBlock(kMarkCol, kGridAll), kCellTypeCheckBox);
    grid.SetLock(GridBlock(2, kGridAll, kCols, kGridAll), true);
    grid.SetText(kMarkCol, 0, QStringLiteral("印"));
    grid.SetText(2, 0, QStringLiteral("地域名"));
    // The value columns carry the captions of the rate grid's columns 2 to 24.
    for (int c = 3; c <= kCols; ++c)
        grid.SetText(c, 0, RateColumnCaption(c - 1));
    vaSpread1 = new SpreadWidget(this, &grid);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->setMinimumHeight(240);
    root->addWidget(vaSpread1);

    CSMeter1 = new QProgressBar(this);
    CSMeter1->setObjectName(QStringLiteral("CSMeter1"));
    CSMeter1->setRange(0, 1);
    CSMeter1->setValue(0);
    root->addWidget(CSMeter1);
    std::array<QPushButton *, 2> buttons{};
    Text1 = AddSettingsTextButtons(this, root, QStringLiteral("復元開始"), buttons);
    CSCmdBtn1[0] = buttons[0];
    CSCmdBtn1[1] = buttons[1];

    ConnectRateFolderButtons(this, ImText1[0], cmdTool1[0], cmdExp[0]);
    connect(CSCmdBtn1[4], &QPushButton::clicked, this, &SI_JITEN_IMP::ShowFile);
    connect(Command1[0], &QPushButton::clicked, this, [this] { Grid_CheckColumn(grid, 1, kMarkCol); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { Grid_CheckColumn(grid, 2, kMarkCol); });
    connect(CSCmdBtn1[0], &QPushButton::clicked, this, &SI_JITEN_IMP::Restore);
    connect(CSCmdBtn1[1], &QPushButton::clicked, this, &QDialog::reject);
    // A folder typed in shows its file at once when it has one.
    connect(ImText1[0], &QLineEdit::editingFinished, this, [this] {
        const QString folder = ImText1[0]->text();
        if (!folder.trimmed().isEmpty() && FileExists(ResolvePath(AddBackslash(folder) + kRateCopyFileName)))
            ShowFile();
    });
    DisableSpinButtons(this);
    ImText1[0]->setText(DriveTxt_Read());
}

void SI_JITEN_IMP::Disp() {
    CenterFormOnScreen(this);
    exec();
}

void SI_JITEN_IMP::ShowFile() {
    grid.SetMaxRows(0);
    m_rows = ReadRateCopyFolder(ImText1[0]->text());
    const int n = int(m_rows.size());
    grid.SetMaxRows(n);
    for (int r = 1; r <= n; ++r) {
        grid.SetText(2, r, m_rows[r - 1].name);
        for (int k = 0; k < kRateCopyValues; ++k)
            grid.SetText(k + 3, r, CStr(m_rows[r - 1].values[k]));
    }
    if (n > 0)
        Grid_CheckColumn(grid, 1, kMarkCol);
}

void SI_JITEN_IMP::Restore() {
    std::vector<RateCopyRow> marked;
    for (int r = 1; r <= grid.MaxRows() && r <= int(m_rows.size()); ++r)
        if (grid.GetText(kMarkCol, r) == QLatin1String("1"))
            marked.push_back(m_rows[r - 1]);
    if (marked.empty()) {
        MsgBox(QStringLiteral("復元したい行に印をつけてください！"), vbInformation);
        return;
    }
    CSMeter1->setRange(0, int(marked.size()));
    CSMeter1->setValue(0);
    if (MsgBox(QStringLiteral("復元します。よろしいですか？"), vbOKCancel | vbQuestion) == vbCancel)
        return;
    QStringList tooLong;
    const int written = RestoreRateRows(m_rates, marked, [this](int k) { CSMeter1->setValue(k); }, &tooLong);
    RateRestoreEndMessage(written, tooLong);
    Text1->clear();
}

void SI_JITEN_IMP::done(int result) {
    DriveTxt_Write(ImText1[0]->text());
    QDialog::done(result);
}

} // namespace doza
