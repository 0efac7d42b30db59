#include "reports/lists/ui/SI_OPT_002_EXP.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/CaseDbLocation.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "grid/ColumnLayout.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/lists/IncomeCheckRanges.h"
#include "settings/ChoiceMasters.h"
#include "shell/AppContext.h"
#include "shell/OverwriteQuestion.h"

namespace doza {

namespace {

const QString kFilePrefix = QStringLiteral("SI_OPT_002_");
const QString kFileSuffix = QStringLiteral(".ini");

QString JoinFolder(const QString &folder, const QString &name) {
    return folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')) ? folder + name
                                                                                   : folder + QLatin1Char('/') + name;
}

} // namespace

IncomeSettingFilesDialog::IncomeSettingFilesDialog(bool restore, QWidget *parent)
    : QDialog(parent), m_restore(restore) {
    const QString title = restore ? QStringLiteral("ファイル復元") : QStringLiteral("ファイル複写");
    setWindowTitle(title);
    auto *root = new QVBoxLayout(this);
    auto *heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("lblTitle"));
    root->addWidget(heading);

    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(new QLabel(restore ? QStringLiteral("ﾌｧｲﾙの場所：") : QStringLiteral("複写先："), this));
    ImText1 = new QLineEdit(this);
    ImText1->setObjectName(QStringLiteral("ImText1"));
    folderRow->addWidget(ImText1, 1);
    cmdTool1 = new QPushButton(QStringLiteral("参照"), this);
    cmdTool1->setObjectName(QStringLiteral("cmdTool1"));
    folderRow->addWidget(cmdTool1);
    cmdExp = new QPushButton(QStringLiteral("..."), this);
    cmdExp->setObjectName(QStringLiteral("cmdExp"));
    cmdExp->setToolTip(QStringLiteral("フォルダ／ドライブの内容を表示します"));
    folderRow->addWidget(cmdExp);
    root->addLayout(folderRow);

    list.SetMaxCols(3);
    list.SetMaxRows(0);
    list.SetText(1, 0, QStringLiteral("印"));
    list.SetText(2, 0, QStringLiteral("用途区分"));
    list.SetText(3, 0, QStringLiteral("ファイル名"));
    list.SetCellType(GridBlock(1, -1, 1, -1), kCellTypeCheckBox);
    list.SetCellType(GridBlock(2, -1, 3, -1), kCellTypeStaticText);
    list.SetLock(GridBlock(2, -1, 3, -1), true);
    // On the restore list a click on the tick cell inverts it, so the box does not toggle itself too.
    if (restore)
        list.SetLock(GridBlock(1, -1, 1, -1), true);
    list.SetColWidth(1, 4);
    list.SetColWidth(2, 14);
    list.SetColWidth(3, 30);
    spdList = new SpreadWidget(this, &list);
    spdList->setObjectName(QStringLiteral("vaSpread1"));
    root->addWidget(spdList, 1);

    auto *marks = new QHBoxLayout;
    const char *markCaptions[] = {"全印On", "全印Oｆｆ", "表示"};
    for (int i = 0; i < 3; ++i) {
        cmdMark[i] = new QPushButton(QString::fromUtf8(markCaptions[i]), this);
        cmdMark[i]->setObjectName(QStringLiteral("cmdMark_%1").arg(i));
        cmdMark[i]->setAutoDefault(false);
        marks->addWidget(cmdMark[i]);
    }
    marks->addStretch();
    root->addLayout(marks);

    Text1 = new QLabel(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    root->addWidget(Text1);
    Meter = new QProgressBar(this);
    Meter->setObjectName(QStringLiteral("Meter"));
    Meter->setRange(0, 1);
    Meter->setValue(0);
    root->addWidget(Meter);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    CSCmdBtn1[0] = new QPushButton(restore ? QStringLiteral("復元開始") : QStringLiteral("複写開始"), this);
    CSCmdBtn1[1] = new QPushButton(QStringLiteral("キャンセル"), this);
    for (int i = 0; i < 2; ++i) {
        CSCmdBtn1[i]->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(i));
        CSCmdBtn1[i]->setAutoDefault(false);
        buttons->addWidget(CSCmdBtn1[i]);
    }
    root->addLayout(buttons);
    resize(560, 380);

    connect(cmdTool1, &QPushButton::clicked, this, &IncomeSettingFilesDialog::Browse);
    connect(cmdExp, &QPushButton::clicked, this, [this] {
        // The folder and drive browser is a screen of its own; without it the folder browser stands in.
        const QString name = QStringLiteral("KAN_EXP");
        if (HasFormFactory(name)) {
            if (DispFormByName(name, {ImText1->text()}))
                UnloadFormSafe(FindLoadedForm(name));
            return;
        }
        QString caption;
        const QString start = FolderExists(ImText1->text()) ? ImText1->text() : QString();
        const QString chosen = BrowseForFolderAt(this, caption, start, false);
        if (!chosen.isEmpty())
            ImText1->setText(chosen);
    });
    connect(cmdMark[0], &QPushButton::clicked, this, [this] { Grid_CheckColumn(list, 1, 1); });
    connect(cmdMark[1], &QPushButton::clicked, this, [this] { Grid_CheckColumn(list, 2, 1); });
    connect(cmdMark[2], &QPushButton::clicked, this, &IncomeSettingFilesDialog::ShowList);
    connect(CSCmdBtn1[0], &QPushButton::clicked, this, &IncomeSettingFilesDialog::Run);
    connect(CSCmdBtn1[1], &QPushButton::clicked, this, &QDialog::reject);
    if (restore)
        connect(spdList, &SpreadWidget::Click, this, &IncomeSettingFilesDialog::ToggleRestoreTick);

    DisableSpinButtons(this);
    ImText1->setText(DriveTxt_Read());
}

void IncomeSettingFilesDialog::done(int result) {
    DriveTxt_Write(ImText1->text());
    QDialog::done(result);
}

void IncomeSettingFilesDialog::ListSettingFiles(const QString &folder) {
    list.SetMaxRows(0);
    const QStringList names =
        QDir(folder).entryList({kFilePrefix + QStringLiteral("*") + kFileSuffix}, QDir::Files, QDir::Unsorted);
    for (const QString &name : names) {
        // The pattern matches without regard to case; the use is what lies between prefix and ending.
        const int row = list.MaxRows() + 1;
        list.SetMaxRows(row);
        list.SetText(2, row, name.mid(kFilePrefix.size(), name.size() - kFilePrefix.size() - kFileSuffix.size()));
        list.SetText(3, row, name);
    }
    if (list.MaxRows() > 0)
        Grid_CheckColumn(list, 1, 1);
}

void IncomeSettingFilesDialog::Browse() {
    BrowseIntoBox(this, ImText1);
}

void IncomeSettingFilesDialog::ShowList() {
    ListSettingFiles(m_restore ? ImText1->text() : m_source);
}

void IncomeSettingFilesDialog::ToggleRestoreTick(int col, int row) {
    if (col != 1 || row < 1 || row > list.MaxRows())
        return;
    list.SetText(1, row, IsListRowTicked(list, row) ? QStringLiteral("0") : QStringLiteral("1"));
}

void IncomeSettingFilesDialog::Run() {
    const QString folder = ImText1->text();
    const QString work = JireiDB_Folder();
    if (m_restore) {
        if (!FolderExists(work)) {
            MsgBox(QStringLiteral("復元先が存在しないか無効です！"), vbInformation);
            return;
        }
    } else if (folder.trimmed().isEmpty() || !FolderExists(folder)) {
        MsgBox(QStringLiteral("複写先が存在しないか無効です！"), vbInformation);
        return;
    }
    const std::vector<int> ticked = TickedRows(list);
    if (ticked.empty()) {
        MsgBox(m_restore ? QStringLiteral("復元したい行に印をつけてください！")
                         : QStringLiteral("対象のデータに印をつけてください！"),
               vbInformation);
        return;
    }
    Meter->setRange(0, int(ticked.size()));
    Meter->setValue(0);
    const QString question = m_restore ? QStringLiteral("復元します。よろしいですか？")
                                       : QStringLiteral("'") + folder + QStringLiteral("' に複写しても良いですか？");
    if (MsgBox(question, vbOKCancel | vbQuestion) == vbCancel)
        return;
    const QString from = m_restore ? folder : work;
    const QString to = m_restore ? work : folder;
    int answer = 0; // はい
    // Only the files written are counted; a row passed over or whose copy failed keeps its tick.
    int j = 0;
    CopyTally tally;
    for (int row : ticked) {
        ++j;
        Meter->setValue(j);
        const QString name = list.GetText(3, row);
        const QString source = name.isEmpty() ? QString() : ResolvePath(JoinFolder(from, name));
        if (source.isEmpty() || !FileExists(source)) {
            ++tally.passed;
            continue;
        }
        const QString target = JoinFolder(to, name);
        const QString existing = ResolvePath(target);
        if (FileExists(existing) && answer != 2) {
            appContext().gszMsg1Text =
                QStringLiteral("[") + name + QStringLiteral("]は既に存在します。上書きしてもよろしいですか？");
            answer = AskOverwrite();
            if (answer == 1) {
                ++tally.passed;
                continue;
            }
            if (answer == 3) {
                Beep();
                MsgBox(QStringLiteral("処理を中止しました。"));
                Text1->clear();
                return;
            }
        }
        Text1->setText(name + QStringLiteral("をコピーしています..."));
        if (!CopyFileAsFile(source, FileExists(existing) ? existing : target)) {
            ++tally.failed;
            continue;
        }
        list.SetText(1, row, QStringLiteral("0"));
        ++tally.copied;
    }
    MsgBox(tally.message(m_restore ? QStringLiteral("復元") : QStringLiteral("複写")), tally.icon());
    Text1->clear();
}

SI_OPT_002_EXP::SI_OPT_002_EXP(QWidget *parent) : IncomeSettingFilesDialog(false, parent) {
    setObjectName(QStringLiteral("SI_OPT_002_EXP"));
}

void SI_OPT_002_EXP::Prepare(const QString &folder) {
    m_source = folder.isEmpty() ? IncomeCheckWorkFolder() : folder;
    ListSettingFiles(m_source);
}

void SI_OPT_002_EXP::Disp(const QString &folder) {
    Prepare(folder);
    CenterFormOnScreen(this);
    exec();
}

void RegisterSI_OPT_002_EXP() {
    RegisterFormFactory(QStringLiteral("SI_OPT_002_EXP"), [] { return new SI_OPT_002_EXP; });
}

} // namespace doza
