#include "settings/ui/KAN_MST0.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/IniFiles.h"
#include "common/Paths.h"
#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/instance/ProgramFolder.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/CodeMasterEditor.h"
#include "settings/discimport/DiscArchives.h"
#include "settings/discimport/DiscCodeReaders.h"
#include "settings/ui/MasterEditorLayout.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("KAN_MST0");
const QString kOldSection = QStringLiteral("国土庁CD");
const QString kSystemSection = QStringLiteral("国土交通省CD読み込み");
const QString kPathKey = QStringLiteral("Path");

QString systemIni() {
    return AddBackslash(AppPath()) + QStringLiteral("QvSystem.ini");
}

} // namespace

void RegisterKAN_MST0() {
    RegisterFormFactory(kFormName, [] { return new KAN_MST0; });
}

void PutDiscRows(GridModel *grid, const QList<QStringList> &rows) {
    if (!grid)
        return;
    if (rows.size() > grid->MaxRows()) {
        const double height = grid->MaxRows() > 0 ? grid->RowHeight(1) : 12;
        grid->SetMaxRows(int(rows.size()));
        grid->SetRowHeight(-1, height);
    }
    WriteCodeGridRows(grid, rows);
}

KAN_MST0::KAN_MST0(QWidget *parent) : QDialog(parent) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("CD読込"));
    auto *root = new QVBoxLayout(this);

    auto *title = new QLabel(QStringLiteral("国土交通省ＣＤ読込"));
    title->setObjectName(QStringLiteral("lblTitle"));
    auto *note = new QLabel(QStringLiteral("H18地価公示以降は、国土交通省から配布される点検支援システムのCDより"
                                           "【複合化された】ＦＤを挿入してください。"));
    note->setWordWrap(true);
    root->addWidget(title);
    root->addWidget(note);

    Frame4 = new QGroupBox(QStringLiteral("形式"));
    Frame4->setObjectName(QStringLiteral("Frame4"));
    auto *format = new QGridLayout(Frame4);
    Option1 = {new QRadioButton(QStringLiteral("H23形式(Zip)")), new QRadioButton(QStringLiteral("H22形式(cp3)"))};
    imTextPass = new QLineEdit;
    imTextPass->setObjectName(QStringLiteral("imTextPass"));
    // A password is not shown on the screen.
    imTextPass->setEchoMode(QLineEdit::Password);
    auto *passNote = new QLabel(QStringLiteral("※パスワードが不明な場合は、取り込めません。"
                                               "各ｺｰﾄﾞ画面にて手入力をしてください。"));
    passNote->setWordWrap(true);
    for (int i = 0; i < 2; ++i) {
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        format->addWidget(Option1[i], 0, i);
    }
    format->addWidget(new QLabel(QStringLiteral("パスワード")), 1, 0);
    format->addWidget(imTextPass, 1, 1);
    format->addWidget(passNote, 2, 0, 1, 2);
    root->addWidget(Frame4);

    Frame2 = new QGroupBox(QStringLiteral("ﾃﾞｰﾀ取得元"));
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto *source = new QGridLayout(Frame2);
    ImTxtPath = new QLineEdit;
    ImTxtPath->setObjectName(QStringLiteral("ImTxtPath"));
    CsCmdRefer = new QPushButton(QStringLiteral("参照(&R)"));
    CsCmdRefer->setObjectName(QStringLiteral("CsCmdRefer"));
    Label1 = {new QLabel(QStringLiteral("読込ファイル名：")),
              new QLabel(QStringLiteral("※【\\DATA\\DataXX】のﾌｫﾙﾀﾞを指定してください。"))};
    Label1[0]->setObjectName(QStringLiteral("Label1_0"));
    Label1[1]->setObjectName(QStringLiteral("Label1_1"));
    source->addWidget(ImTxtPath, 0, 0);
    source->addWidget(CsCmdRefer, 0, 1);
    source->addWidget(Label1[1], 1, 0, 1, 2);
    root->addWidget(Frame2);
    root->addWidget(Label1[0]);

    Text1 = new QLabel;
    Text1->setObjectName(QStringLiteral("Text1"));
    root->addWidget(Text1);
    auto *buttons = new QHBoxLayout;
    CSCmdBtn1 = {new QPushButton(QStringLiteral("読込開始")), new QPushButton(QStringLiteral("キャンセル"))};
    buttons->addStretch();
    for (int i = 0; i < 2; ++i) {
        CSCmdBtn1[i]->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(i));
        CSCmdBtn1[i]->setAutoDefault(false);
        connect(CSCmdBtn1[i], &QPushButton::clicked, this, [this, i] { CSCmdBtn1_Click(i); });
        buttons->addWidget(CSCmdBtn1[i]);
    }
    root->addLayout(buttons);
    connect(CsCmdRefer, &QPushButton::clicked, this, [this] { CsCmdRefer_Click(); });
    Option1[0]->setChecked(true);
    DisableSpinButtons(this);
}

void KAN_MST0::Open(QWidget *caller) {
    m_caller = caller;
    m_closed = false;
    TXT_FILENAME();
    ImTxtPath->setText(ReadIni(kSystemSection, kPathKey, systemIni()));
    CenterFormOnScreen(this);
}

void KAN_MST0::Disp(QWidget *caller) {
    Open(caller);
    exec();
}

void KAN_MST0::TXT_FILENAME() {
    m_archive = DiscArchiveName(giCodeMasterKind(), Option1[0]->isChecked());
    Label1[0]->setText(QStringLiteral("読込ファイル名：[") + m_archive + QStringLiteral("]"));
}

GridModel *KAN_MST0::callerGrid() const {
    if (!m_caller)
        return nullptr;
    auto *spread = m_caller->findChild<SpreadWidget *>(QStringLiteral("vaSpread2"));
    return spread ? spread->grid() : nullptr;
}

void KAN_MST0::cnv_main() {
    Text1->setText(QStringLiteral("読込を開始します。"));
    TXT_FILENAME();
    DiscImportRequest request;
    request.kind = giCodeMasterKind();
    request.folder = ImTxtPath->text();
    request.zip = Option1[0]->isChecked();
    request.password = imTextPass->text();
    if (m_caller) {
        if (auto *code = m_caller->findChild<QLineEdit *>(QStringLiteral("ImNumber1_0")))
            request.prefCode = Val(code->text());
        if (auto *name = m_caller->findChild<QLineEdit *>(QStringLiteral("ImText1_0")))
            request.prefName = name->text();
    }
    request.status = [this](const QString &s) { Text1->setText(s); };
    CodeGridRows rows;
    if (RunDiscImport(request, rows) != DiscImportOutcome::Stopped)
        PutDiscRows(callerGrid(), rows);
    Text1->setText(QStringLiteral("終了しました！"));
}

void KAN_MST0::CSCmdBtn1_Click(int index) {
    if (index == 1) {
        close();
        return;
    }
    if (index != 0)
        return;
    if (ImTxtPath->text().isEmpty()) {
        MsgBox(QStringLiteral("『参照』ﾎﾞﾀﾝを押下してﾃﾞｰﾀが入っている場所を指定してください。"), vbInformation);
        return;
    }
    cnv_main();
    WriteIni(kSystemSection, kPathKey, systemIni(), ImTxtPath->text());
}

void KAN_MST0::CsCmdRefer_Click() {
    QString title;
    const QString chosen = BrowseForFolderAt2(this, ImTxtPath->text(), title);
    if (!chosen.isEmpty())
        ImTxtPath->setText(chosen);
}

void KAN_MST0::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (!m_activated) {
        m_activated = true;
        ImTxtPath->setText(ReadIni(kOldSection, kPathKey));
    }
}

void KAN_MST0::closeEvent(QCloseEvent *event) {
    if (!m_closed) {
        m_closed = true;
        WriteIni(kOldSection, kPathKey, QString(), ImTxtPath->text());
    }
    event->accept();
    done(QDialog::Rejected);
}

void KAN_MST0::reject() {
    close();
}

} // namespace doza
