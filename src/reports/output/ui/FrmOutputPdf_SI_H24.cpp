/*
 * Asks for the appraiser number, the output folder and the PDF grouping, and leaves them in the
 * shared pdfOutputConditions() record. Disp calls Prepare, which fits captions, icons and the type
 * frame to the owner, and then runs the dialog modally. Starting checks the input, fills the
 * record and remembers the values; cancelling puts the record back to its defaults. The owner's
 * object name selects the INI sections, so it must be known before values are read or stored.
 */
#include "reports/output/ui/FrmOutputPdf_SI_H24.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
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

namespace doza {

namespace {

// Serves both as the registered form name and as the INI key. The section, not the key, tells the
// number from the folder.
const QString kName = QString::fromLatin1(kFrmOutputPdf);

// The report print dialog's "様式１の不動産鑑定士名は印刷しない(手書きする)": its check box Check2, or a
// property of that name when the dialog keeps its options in a record.
bool handwrittenNameTicked(QObject *owner) {
    // Other owners never show the note, even if they have a child or property called Check2.
    if (!owner || owner->objectName() != QLatin1String("SI_prn_01"))
        return false;
    if (auto *box = owner->findChild<QAbstractButton *>(QStringLiteral("Check2")))
        return box->isChecked();
    // property() gives an invalid variant for an unknown name, which counts as not ticked.
    const QVariant v = owner->property("Check2");
    return v.isValid() && v.toInt() != 0;
}

// A value of blanks alone counts as nothing remembered; any other value comes back with its blanks
// kept.
QString remembered(const QString &section) {
    const QString value = ReadIni(section, kName);
    return Trim(value).isEmpty() ? QString() : value;
}

} // namespace

FrmOutputPdf_SI_H24::FrmOutputPdf_SI_H24(QWidget *parent) : QDialog(parent) {
    RegisterLoadedForm(this, kName);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // The loop variable must be a reference, since the new pointers are stored into the array
    // through it.
    for (auto &t : imTxt)
        t = new QLineEdit(this);
    imTxt[0]->setObjectName(QStringLiteral("imTxt_0"));
    imTxt[1]->setObjectName(QStringLiteral("imTxt_1"));
    Frame1 = new QGroupBox(QStringLiteral("出力タイプ"), this);
    Opt[0] = new QRadioButton(QStringLiteral("標準宅地毎"), Frame1);
    Opt[1] = new QRadioButton(QStringLiteral("一括"), Frame1);
    Cmd[0] = new QPushButton(this);
    Cmd[1] = new QPushButton(QStringLiteral("キャンセル"), this);
    Cmd[2] = new QPushButton(QStringLiteral("参照"), this);
    Label1_2 = new QLabel(this);
    Label1_2->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    Image1[0] = new QLabel(this);
    Image1[0]->setPixmap(style()->standardIcon(QStyle::SP_FileIcon).pixmap(32, 32));
    Image1[1] = new QLabel(this);
    Image1[1]->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(32, 32));

    auto *inputs = new QGridLayout;
    inputs->addWidget(new QLabel(QStringLiteral("評価員番号"), this), 0, 0);
    inputs->addWidget(imTxt[0], 0, 1, 1, 2);
    inputs->addWidget(new QLabel(QStringLiteral("出力先フォルダ"), this), 1, 0);
    inputs->addWidget(imTxt[1], 1, 1);
    inputs->addWidget(Cmd[2], 1, 2);
    imTxt[1]->setMinimumWidth(320);

    // Both radio buttons are children of the frame, which makes Qt treat them as one exclusive
    // pair.
    auto *types = new QGridLayout(Frame1);
    types->addWidget(Opt[0], 0, 0);
    types->addWidget(
        new QLabel(QStringLiteral("XXXX（評価員番号）のXX-XXXX（標準宅地番号）.pdf が作成されます。"), Frame1), 0, 1);
    types->addWidget(Opt[1], 1, 0);
    types->addWidget(new QLabel(QStringLiteral("XXXX（評価員番号）評価書.pdf が作成されます。"), Frame1), 1, 1);

    auto *icons = new QVBoxLayout;
    icons->addWidget(Image1[0]);
    icons->addWidget(Image1[1]);
    icons->addStretch();
    auto *top = new QHBoxLayout;
    top->addLayout(icons);
    top->addLayout(inputs, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Label1_2, 1);
    buttons->addWidget(Cmd[0]);
    buttons->addWidget(Cmd[1]);

    auto *v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(Frame1);
    v->addLayout(buttons);

    connect(Cmd[0], &QPushButton::clicked, this, [this] { start(); });
    connect(Cmd[1], &QPushButton::clicked, this, [this] { cancel(); });
    connect(Cmd[2], &QPushButton::clicked, this, [this] { browse(); });
    for (QPushButton *b : Cmd)
        b->setAutoDefault(false);

    adjustSize();
    RestoreFormPosition(this);
}

FrmOutputPdf_SI_H24::~FrmOutputPdf_SI_H24() {
    unload();
}

void FrmOutputPdf_SI_H24::Prepare(QObject *owner, int mode) {
    m_owner = owner;
    // The name is copied because the INI sections are still needed in start(), while the guarded
    // owner pointer may have turned null by then.
    m_ownerName = owner ? owner->objectName() : QString();
    m_mode = mode;
    imTxt[0]->clear();
    imTxt[1]->clear();
    pdfOutputConditions() = PdfOutputConditions();

    // The mode matters only for the data output screen: there 1 gives the CSV captions and 0 the
    // Excel ones, both without the type frame. For another owner the PDF captions appear whatever
    // the mode.
    const bool dataOutput = m_ownerName == QLatin1String(kFrmExcelOut);
    if (dataOutput) {
        setWindowTitle(mode == 1 ? QStringLiteral("CSV出力条件") : QStringLiteral("エクセル出力条件"));
        Cmd[0]->setText(mode == 1 ? QStringLiteral("CSV出力開始") : QStringLiteral("エクセル出力開始"));
    } else {
        setWindowTitle(QStringLiteral("PDF出力条件"));
        Cmd[0]->setText(QStringLiteral("ＰＤＦ出力開始"));
    }
    Frame1->setVisible(!dataOutput);
    Image1[0]->setVisible(!dataOutput);
    Image1[1]->setVisible(dataOutput);

    // Hidden first, because a form prepared a second time could still show the note for its
    // previous owner.
    Label1_2->hide();
    if (handwrittenNameTicked(owner)) {
        Label1_2->setText(QStringLiteral("※[詳細設定]にて、\r\n　様式１の不動産鑑定士名は印刷しない(手書きする)\r\n"
                                         "　に設定されています。"));
        Label1_2->show();
    }
    // The grouping is not remembered: each run starts with one file per site. Data output, where
    // the frame is hidden, therefore records 0 as the type.
    Opt[0]->setChecked(true);

    imTxt[0]->setText(remembered(PdfNumberSection(m_ownerName)));
    imTxt[1]->setText(remembered(PdfFolderSection(m_ownerName)));
}

int FrmOutputPdf_SI_H24::Disp(QObject *owner, int mode) {
    Prepare(owner, mode);
    // This must follow Prepare, which replaces the whole record and would overwrite the result.
    pdfOutputConditions().result = 2;
    exec();
    return pdfOutputConditions().result;
}

// The checks run in the order number, folder given, folder exists, and the first failure puts the
// focus in its field. Nothing is recorded or remembered until all three pass.
void FrmOutputPdf_SI_H24::start() {
    const QString number = imTxt[0]->text();
    const QString folder = imTxt[1]->text();
    if (Trim(number).isEmpty()) {
        MsgBox(QStringLiteral("評価員番号を指定してください。"), vbExclamation);
        SetFocusSafe(imTxt[0]);
        return;
    }
    if (Trim(folder).isEmpty()) {
        MsgBox(QStringLiteral("保存先フォルダを指定してください。"), vbExclamation);
        SetFocusSafe(imTxt[1]);
        return;
    }
    if (!FolderExists(folder)) {
        MsgBox(QStringLiteral("有効な保存先フォルダを指定してください。"), vbExclamation);
        SetFocusSafe(imTxt[1]);
        return;
    }
    PdfOutputConditions &c = pdfOutputConditions();
    // 1 stands for a single file with all sites, 0 for one file per site.
    c.pu_iPdfKbn = Opt[1]->isChecked() ? 1 : 0;
    c.pu_sHyokainNo = number;
    c.pu_sPdfFolderPath = folder;
    // Values are remembered only here, so cancelling keeps those of the last started output.
    WriteIni(PdfNumberSection(m_ownerName), kName, QString(), number);
    WriteIni(PdfFolderSection(m_ownerName), kName, QString(), folder);
    c.result = 1;
    done(Accepted);
}

void FrmOutputPdf_SI_H24::cancel() {
    // The whole record is replaced, so no number or folder from an earlier run is left beside a
    // cancelled result.
    pdfOutputConditions() = PdfOutputConditions();
    done(Rejected);
}

// Sends Escape, which QDialog turns into reject(), through the same reset as the cancel button. As
// cancel() uses done(), it does not come back here.
void FrmOutputPdf_SI_H24::reject() {
    cancel();
}

void FrmOutputPdf_SI_H24::browse() {
    BrowseIntoBox(this, imTxt[1]);
}

void FrmOutputPdf_SI_H24::closeEvent(QCloseEvent *event) {
    // A visible dialog is cancelled instead of closed; the position is saved only when a hidden
    // one is closed or destroyed.
    if (isVisible()) {
        // The close box is the cancel button.
        event->ignore();
        cancel();
        return;
    }
    unload();
    QDialog::closeEvent(event);
}

// Runs once, from the close event or the destructor. Only the position is saved, as start()
// already stored the values.
void FrmOutputPdf_SI_H24::unload() {
    if (m_unloaded)
        return;
    m_unloaded = true;
    SaveFormPosition(this);
    m_owner = nullptr;
}

} // namespace doza
