#include "settings/ui/kan_mcopy.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Paths.h"
#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/SiblingFolder.h"
#include "settings/SiblingMasters.h"
#include "settings/textmasters/SiblingCopy.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("kan_mcopy");

} // namespace

kan_mcopy::kan_mcopy(QWidget *parent) : QDialog(parent), m_folder(new QLineEdit(this)), m_status(new QLineEdit(this)) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("鑑定評価システムより複写"));
    m_folder->setObjectName(QStringLiteral("Pelmar_V1_Path"));
    m_status->setObjectName(QStringLiteral("Text1"));
    m_status->setReadOnly(true);
    auto *root = new QVBoxLayout(this);
    root->addWidget(new QLabel(QStringLiteral("鑑定評価システムのマスタファイル複写"), this));
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder, 1);
    m_buttons[2] = new QPushButton(QStringLiteral("..."), this);
    m_buttons[2]->setObjectName(QStringLiteral("CSCmdBtn1_5"));
    folderRow->addWidget(m_buttons[2]);
    root->addLayout(folderRow);
    root->addWidget(new QLabel(QStringLiteral("\\Vestrel\\RoDezavaを指定して下さい！"), this));
    root->addWidget(m_status);
    auto *commands = new QHBoxLayout;
    commands->addStretch(1);
    const char16_t *captions[] = {u"読込開始", u"キャンセル"};
    for (int i = 0; i < 2; ++i) {
        m_buttons[size_t(i)] = new QPushButton(QString::fromUtf16(captions[i]), this);
        m_buttons[size_t(i)]->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(i));
        m_buttons[size_t(i)]->setAutoDefault(false);
        commands->addWidget(m_buttons[size_t(i)]);
    }
    root->addLayout(commands);
    m_folder->setMinimumWidth(360);
    connect(m_buttons[0], &QPushButton::clicked, this, [this] { RunGuarded([this] { cnv_main(); }); });
    connect(m_buttons[1], &QPushButton::clicked, this, &QDialog::close);
    connect(m_buttons[2], &QPushButton::clicked, this, &kan_mcopy::Browse);
    DisableSpinButtons(this);
}

QPushButton *kan_mcopy::CSCmdBtn1(int i) const {
    switch (i) {
    case 0:
    case 1:
        return m_buttons[size_t(i)];
    case 5:
        return m_buttons[2];
    default:
        return nullptr;
    }
}

void kan_mcopy::Open() {
    m_folder->setText(LoadMasterSiblingFolder());
    CenterFormOnScreen(this);
}

void kan_mcopy::Disp() {
    Open();
    setModal(true);
    exec();
}

void kan_mcopy::Browse() {
    BrowseIntoBox(this, m_folder);
}

void kan_mcopy::cnv_main() {
    const QString folder = AddBackslash(m_folder->text());
    if (MsgBox(folder + QStringLiteral("より複写しても良いですか？"), vbOKCancel | vbQuestion) != vbOK)
        return;
    const SiblingFolderCheck check = CheckSiblingFolder(folder);
    if (check == SiblingFolderCheck::NoProgram) {
        MsgBox(folder + QStringLiteral("に鑑定評価システムがインストールされていません！"), vbExclamation);
        Browse();
        return;
    }
    m_status->setText(QStringLiteral("複写を開始します。"));
    if (check == SiblingFolderCheck::NoMasters) {
        MsgBox(folder + QStringLiteral("に鑑定評価システムのマスタがインストールされていません！"), vbExclamation);
        m_status->clear();
        return;
    }
    m_status->setText(QStringLiteral("ただ今、複写中・・・"));
    m_status->repaint();
    const SiblingCopyRun run = CopySiblingMasters(folder);
    if (run.cancelled)
        return;
    // Files that could not be converted are named once, at the end.
    if (!run.notes.isEmpty())
        MsgBox(QStringLiteral("次のファイルは複写できませんでした。\r\n") + run.notes.join(QStringLiteral("\r\n")),
               vbExclamation);
    m_status->setText(QStringLiteral("複写しました！"));
}

void kan_mcopy::closeEvent(QCloseEvent *event) {
    SaveMasterSiblingFolder(m_folder->text());
    event->accept();
    done(QDialog::Accepted);
}

void kan_mcopy::reject() {
    close();
}

void Registerkan_mcopy() {
    RegisterFormFactory(kFormName, [] { return new kan_mcopy; });
}

} // namespace doza
