/*
 * Asks for the folder that receives the workbooks and leaves the answer in the shared
 * excelOutputConditions() record. Disp prepares the dialog for its owner, runs it modally and
 * returns the record's result, while the getters read the same record afterwards. The owner's
 * object name selects the INI section from which the folder is read at the start and to which it
 * is written at unload.
 */
#include "reports/output/ui/FrmOutputExcel.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/IniFiles.h"
#include "common/Paths.h"
#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/WindowPos.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "reports/output/OutputConditions.h"
#include "reports/output/ReportFields.h"

namespace doza {

FrmOutputExcel::FrmOutputExcel(QWidget *parent) : QDialog(parent) {
    RegisterLoadedForm(this, QString::fromLatin1(kFrmOutputExcel));
    setWindowTitle(QStringLiteral("エクセル出力条件"));
    // No close box: only the two buttons end the dialog.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto *heading = new QLabel(QStringLiteral("Excelファイルの出力先を指定します。"), this);
    imTxt1 = new QLineEdit(this);
    imTxt1->setObjectName(QStringLiteral("imTxt_1"));
    imTxt1->setMinimumWidth(360);
    Command1 = new QPushButton(QStringLiteral("参照(&R)..."), this);
    CmdOk = new QPushButton(QStringLiteral("OK"), this);
    CmdCancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);

    auto *notes = new QFrame(this);
    notes->setFrameShape(QFrame::Panel);
    notes->setFrameShadow(QFrame::Sunken);
    auto *nv = new QVBoxLayout(notes);
    for (const QString &line :
         {QStringLiteral("※作成されるＥｘｃｅｌファイルの名称は"),
          QStringLiteral("　「標準宅地番号.xlsx」となります。"),
          QStringLiteral("同一名のファイルがある場合、ファイルは上書きされます。"),
          QStringLiteral("※エクセルが起動していると正常に動作しません。"),
          QStringLiteral("※この機能は、Excelがインストールされていないパソコンでは、正常に動作しません。")})
        nv->addWidget(new QLabel(line, notes));

    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(new QLabel(QStringLiteral("出力先フォルダ："), this));
    folderRow->addWidget(imTxt1, 1);
    folderRow->addWidget(Command1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdOk);
    buttons->addWidget(CmdCancel);

    auto *v = new QVBoxLayout(this);
    v->addWidget(heading);
    v->addLayout(folderRow);
    v->addWidget(notes);
    v->addLayout(buttons);

    connect(CmdOk, &QPushButton::clicked, this, [this] { ok(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(Command1, &QPushButton::clicked, this, [this] { browse(); });
    // QDialog makes its push buttons auto-default, so Enter in the folder field would press one of
    // them. Turning this off leaves Enter without a button.
    for (QPushButton *b : {Command1, CmdOk, CmdCancel})
        b->setAutoDefault(false);

    adjustSize();
    RestoreFormPosition(this);
}

FrmOutputExcel::~FrmOutputExcel() {
    unload();
}

// Resets the shared record, so an answer from an earlier run cannot be taken for a new one. With
// no owner, or one without an object name, the section is empty and no folder is read here or
// stored at unload.
void FrmOutputExcel::Prepare(QObject *owner) {
    m_owner = owner;
    m_section = owner ? owner->objectName() : QString();
    excelOutputConditions() = ExcelOutputConditions();
    imTxt1->clear();
    if (!m_section.isEmpty())
        imTxt1->setText(ReadIni(m_section, QString::fromUtf8(kExcelFolderKey), ExcelOutputIniPath()));
}

int FrmOutputExcel::Disp(QObject *owner) {
    Prepare(owner);
    exec();
    // The result comes from the shared record, not from the code that exec() returns.
    return excelOutputConditions().result;
}

// The getters hold no copy of their own: they give the current shared record, and the next Prepare
// clears it.
QString FrmOutputExcel::GetNewExcelPath() const {
    return excelOutputConditions().folder;
}

QString FrmOutputExcel::GetExcelPass() const {
    return excelOutputConditions().password;
}

bool FrmOutputExcel::GetUpdateFlg() const {
    return excelOutputConditions().updateFlag;
}

// Both checks come before the record is touched, so a refused folder leaves it as it was and the
// dialog stays open with the focus back in the field.
void FrmOutputExcel::ok() {
    const QString folder = imTxt1->text();
    if (Trim(folder).isEmpty()) {
        MsgBox(QStringLiteral("エクセルの出力先を指定してください。"), vbExclamation);
        SetFocusSafe(imTxt1);
        return;
    }
    if (!FolderExists(Trim(folder))) {
        MsgBox(QStringLiteral("エクセルの出力先が見つかりません。\r\nフォルダを再度選択してください。"), vbExclamation);
        SetFocusSafe(imTxt1);
        return;
    }
    // No spreadsheet program is driven here (the workbooks are written directly), so there is no running
    // instance to refuse.
    ExcelOutputConditions &c = excelOutputConditions();
    c.folder = folder;
    // The dialog has no field for a password or an update flag, so OK sets both to fixed values.
    c.password.clear();
    c.updateFlag = false;
    c.result = 1;
    done(Accepted);
}

// Escape arrives here as well as the cancel button, because QDialog calls this virtual method for
// it. Calling done() instead of the base method still ends exec().
void FrmOutputExcel::reject() {
    excelOutputConditions().result = 2;
    done(Rejected);
}

void FrmOutputExcel::browse() {
    const QString start = Out_FolderOfPath(imTxt1->text());
    const QString chosen = BrowseForFolder(
        this, QStringLiteral("作成するExcelファイルの出力フォルダを指定して下さい。"), start, true, false);
    // An empty choice leaves the typed folder in place.
    if (!chosen.isEmpty())
        imTxt1->setText(chosen);
}

void FrmOutputExcel::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Only the first show moves the focus to the folder field; later show events do not.
    if (!m_activated) {
        m_activated = true;
        SetFocusSafe(imTxt1);
    }
}

void FrmOutputExcel::closeEvent(QCloseEvent *event) {
    if (isVisible()) {
        // A close from outside the buttons (Alt+F4) hides the dialog; the result stays as it is.
        event->ignore();
        done(Rejected);
        return;
    }
    // A dialog that is already hidden is really closing, so its position and folder are saved now.
    unload();
    QDialog::closeEvent(event);
}

void FrmOutputExcel::unload() {
    if (m_unloaded)
        return;
    m_unloaded = true;
    SaveFormPosition(this);
    // The folder is stored from the field at unload, whichever way the dialog ended, so a folder
    // typed and then cancelled is remembered too.
    if (!m_section.isEmpty())
        WriteIni(m_section, QString::fromUtf8(kExcelFolderKey), ExcelOutputIniPath(), imTxt1->text());
    m_owner = nullptr;
}

} // namespace doza
