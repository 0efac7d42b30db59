#include "settings/ui/SI_SET_1_EXP.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/IniFiles.h"
#include "common/Paths.h"
#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "platform/db/DbError.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ChoiceMasters.h"
#include "settings/SettingsFormStore.h"
#include "settings/SettingsItems.h"
#include "settings/SettingsLoader.h"
#include "settings/SettingsPresets.h"
#include "settings/SettingsText.h"
#include "settings/ui/SI_SET_1_IMP.h"
#include "settings/ui/SettingsDialogHooks.h"
#include "storage/FolderSettings.h"
#include "storage/SettingsDb.h"

namespace doza {

namespace {

// The controls the export writes when it is opened on its own.
std::unique_ptr<SettingsForm> StoredForm() {
    auto form = std::make_unique<SettingsForm>();
    form->SetComboItems(ComparisonTableNames(WorkFolderPath()));
    SetSettingsDefaults(*form, std::nullopt, kStandardStyle2027);
    try {
        LoadSettingsForm(*form);
    } catch (const DbError &) {
        // The opener has told the user; the preset stands.
    }
    if (!form->HasComboSelection())
        form->SelectComboText(QStringLiteral("2027標準"));
    return form;
}

} // namespace

SI_SET_1_EXP::SI_SET_1_EXP(const SettingsForm &form, QWidget *parent) : QDialog(parent), m_form(&form) {
    build();
}

SI_SET_1_EXP::SI_SET_1_EXP(QWidget *parent) : QDialog(parent), m_own(StoredForm()), m_form(m_own.get()) {
    build();
}

SI_SET_1_EXP::~SI_SET_1_EXP() = default;

void SI_SET_1_EXP::build() {
    setObjectName(QStringLiteral("SI_SET_1_EXP"));
    setWindowTitle(QStringLiteral("ファイル複写"));
    auto *root = new QVBoxLayout(this);
    root->addWidget(new QLabel(kSettingsTextFileName, this));

    auto *format = new QGroupBox(QStringLiteral("ファイル形式"), this);
    auto *formatLayout = new QVBoxLayout(format);
    OptFormat[0] = new QRadioButton(kSettingsTextTag, format);
    OptFormat[0]->setObjectName(QStringLiteral("OptFormat_0"));
    OptFormat[0]->setChecked(true);
    formatLayout->addWidget(OptFormat[0]);
    root->addWidget(format);

    AddSettingsTextFolderRow(this, root, ImText1[0], cmdTool1[0], cmdExp[0]);

    PanProgress = new QWidget(this);
    PanProgress->setObjectName(QStringLiteral("PanProgress"));
    auto *progress = new QHBoxLayout(PanProgress);
    progress->addWidget(new QLabel(QStringLiteral("複写しています...　"), PanProgress));
    Meter = new QProgressBar(PanProgress);
    Meter->setRange(0, 1);
    progress->addWidget(Meter, 1);
    PanProgress->hide();
    root->addWidget(PanProgress);

    Text1 = AddSettingsTextButtons(this, root, QStringLiteral("複写開始"), CSCmdBtn1);

    connect(cmdTool1[0], &QPushButton::clicked, this, &SI_SET_1_EXP::browse);
    connect(cmdExp[0], &QPushButton::clicked, this, [this] { ShowFolderContents(ImText1[0]->text()); });
    connect(CSCmdBtn1[0], &QPushButton::clicked, this, &SI_SET_1_EXP::Copy);
    connect(CSCmdBtn1[1], &QPushButton::clicked, this, &QDialog::reject);

    DisableSpinButtons(this);
    ImText1[0]->setText(DriveTxt_Read());
}

void SI_SET_1_EXP::Disp() {
    CenterFormOnScreen(this);
    exec();
}

void SI_SET_1_EXP::done(int result) {
    DriveTxt_Write(ImText1[0]->text());
    QDialog::done(result);
}

void SI_SET_1_EXP::browse() {
    BrowseIntoBox(this, ImText1[0]);
}

void SI_SET_1_EXP::Copy() {
    const QString folder = ImText1[0]->text();
    if (folder.trimmed().isEmpty() || !FolderExists(folder)) {
        MsgBox(QStringLiteral("複写先が存在しないか無効です！"), vbInformation);
        return;
    }
    if (MsgBox(QStringLiteral("'") + folder + QStringLiteral("' に複写しても良いですか？"), vbOKCancel | vbQuestion) ==
        vbCancel)
        return;
    Meter->setValue(0);
    PanProgress->show();
    const SettingsDialogHooks &hooks = settingsDialogHooks();
    if (hooks.startOverwriteRun)
        hooks.startOverwriteRun();

    bool write = true;
    const QString target = AddBackslash(folder) + kSettingsTextFileName;
    if (FileExists(ResolvePath(target))) {
        const QString question =
            QStringLiteral("[") + target + QStringLiteral("]は既に存在します。上書きしてもよろしいですか？");
        switch (hooks.askOverwrite ? hooks.askOverwrite(this, question) : 3) {
        case 0:
        case 2:
            break;
        case 3:
            Beep();
            MsgBox(QStringLiteral("処理を中止しました。"));
            write = false;
            break;
        default:
            write = false;
            break;
        }
    }
    if (write) {
        Text1->setText(kSettingsTextFileName + QStringLiteral("を出力しています..."));
        if (ExportSettingsText(*m_form, folder)) {
            Meter->setValue(1);
            MsgBox(QStringLiteral("複写しました！"), vbInformation);
        }
    }
    PanProgress->hide();
    Text1->clear();
}

} // namespace doza
