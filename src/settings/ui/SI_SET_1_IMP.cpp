#include "settings/ui/SI_SET_1_IMP.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/CaseDbLocation.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/SettingsText.h"

namespace doza {

SI_SET_1_IMP::SI_SET_1_IMP(SettingsForm &form, QWidget *parent) : QDialog(parent), m_form(form) {
    setObjectName(QStringLiteral("SI_SET_1_IMP"));
    setWindowTitle(QStringLiteral("ファイル復元"));
    auto *root = new QVBoxLayout(this);
    auto *name = new QLabel(kSettingsTextFileName, this);
    root->addWidget(name);

    AddSettingsTextFolderRow(this, root, ImText1[0], cmdTool1[0], cmdExp[0]);

    Meter = new QProgressBar(this);
    Meter->setRange(0, 1);
    Meter->hide();
    root->addWidget(Meter);

    Text1 = AddSettingsTextButtons(this, root, QStringLiteral("復元開始"), CSCmdBtn1);

    connect(cmdTool1[0], &QPushButton::clicked, this, &SI_SET_1_IMP::browse);
    connect(cmdExp[0], &QPushButton::clicked, this, [this] { ShowFolderContents(ImText1[0]->text()); });
    connect(CSCmdBtn1[0], &QPushButton::clicked, this, &SI_SET_1_IMP::Restore);
    connect(CSCmdBtn1[1], &QPushButton::clicked, this, &QDialog::reject);

    DisableSpinButtons(this);
    ImText1[0]->setText(DriveTxt_Read());
}

void SI_SET_1_IMP::Disp() {
    CenterFormOnScreen(this);
    exec();
}

void SI_SET_1_IMP::done(int result) {
    DriveTxt_Write(ImText1[0]->text());
    QDialog::done(result);
}

void ShowFolderContents(const QString &folder) {
    const QString name = QStringLiteral("KAN_EXP");
    if (DispFormByName(name, {folder}))
        UnloadFormSafe(FindLoadedForm(name));
}

void AddSettingsTextFolderRow(QDialog *dialog, QVBoxLayout *root, QLineEdit *&folder, QPushButton *&browse,
                              QPushButton *&contents) {
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(new QLabel(QStringLiteral("ﾌｧｲﾙの場所："), dialog));
    folder = new QLineEdit(dialog);
    folder->setObjectName(QStringLiteral("ImText1_0"));
    folderRow->addWidget(folder);
    browse = new QPushButton(QStringLiteral("参照"), dialog);
    browse->setObjectName(QStringLiteral("cmdTool1_0"));
    folderRow->addWidget(browse);
    contents = new QPushButton(QStringLiteral("..."), dialog);
    contents->setObjectName(QStringLiteral("cmdExp_0"));
    contents->setToolTip(QStringLiteral("フォルダ／ドライブの内容を表示します"));
    // The folder and drive browser is a screen of its own; without it the button stays off.
    contents->setEnabled(HasFormFactory(QStringLiteral("KAN_EXP")));
    folderRow->addWidget(contents);
    root->addLayout(folderRow);
}

QLabel *AddSettingsTextButtons(QDialog *dialog, QVBoxLayout *root, const QString &startCaption,
                               std::array<QPushButton *, 2> &buttons) {
    auto *row = new QHBoxLayout;
    buttons[0] = new QPushButton(startCaption, dialog);
    buttons[1] = new QPushButton(QStringLiteral("キャンセル"), dialog);
    for (int i = 0; i < 2; ++i) {
        buttons[i]->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(i));
        buttons[i]->setAutoDefault(false);
        row->addWidget(buttons[i]);
    }
    root->addLayout(row);
    auto *status = new QLabel(dialog);
    status->setObjectName(QStringLiteral("Text1"));
    root->addWidget(status);
    return status;
}

void SI_SET_1_IMP::browse() {
    BrowseIntoBox(this, ImText1[0]);
}

void SI_SET_1_IMP::Restore() {
    if (!FolderExists(JireiDB_Folder())) {
        MsgBox(QStringLiteral("復元先が存在しないか無効です！"), vbInformation);
        return;
    }
    const QString folder = ImText1[0]->text();
    if (!folder.isEmpty() && FileExists(ResolvePath(AddBackslash(folder) + kSettingsTextFileName))) {
        if (MsgBox(QStringLiteral("復元します。よろしいですか？"), vbOKCancel | vbQuestion) == vbCancel)
            return;
        Meter->setValue(0);
        Meter->show();
        Text1->setText(QStringLiteral("復元しています..."));
        if (ImportSettingsText(m_form, folder)) {
            Meter->setValue(1);
            MsgBox(QStringLiteral("復元しました！"), vbInformation);
        }
        Meter->hide();
    } else {
        const QString file = folder.trimmed().isEmpty() ? kSettingsTextFileName : AddBackslash(folder) + kSettingsTextFileName;
        MsgBox(QStringLiteral("[") + file +
                   QStringLiteral("]が見つかりません。復元するファイルのあるフォルダを指定してください。"),
               vbInformation);
    }
    Text1->clear();
}

} // namespace doza
