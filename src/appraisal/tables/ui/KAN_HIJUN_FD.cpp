/*
 * Copies the ticked kinds of comparison-table data out to a folder as archives, or takes archives
 * back from one. The widgets push ticks, table name and path into m_exchange, which does the work
 * and reports back through two callbacks, one for the status line and one for repainting. Disp
 * runs Prepare, which opens the exchange and fills the name list, and then shows the dialog
 * modally. The buttons lead to copyStart, browse and restoreStart, and closing the dialog goes
 * through finish, which closes the exchange once.
 */
#include "appraisal/tables/ui/KAN_HIJUN_FD.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "cases/calc/JitenPeriod.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "common/ZipCommands.h"
#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/ToolBars.h"
#include "controls/Twips.h"
#include "controls/WindowPos.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// The master copy dialog, when the program has it, writes the archives from this screen's lists.
constexpr const char *kCopyDialog = "SI_TXT_COPY";

} // namespace

KAN_HIJUN_FD::KAN_HIJUN_FD(QWidget *parent) : QDialog(parent) {
    RegisterLoadedForm(this, QStringLiteral("KAN_HIJUN_FD"));
    setWindowTitle(U("比準表・要因項目一括ファイル授受"));
    resize(TwipsToPixels(9000), TwipsToPixels(7000));

    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(U("比準表・要因項目一括ファイル授受"), this);
    QFont big = title->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    title->setFont(big);
    layout->addWidget(title);

    auto *panel = new QWidget(this);
    auto *panelLayout = new QVBoxLayout(panel);
    layout->addWidget(panel, 1);

    auto *boxes = new QGridLayout;
    for (int i = 0; i < kBulkKinds; ++i) {
        const BulkKind &k = BulkKindOf(i);
        Check1[i] = new QCheckBox(U(k.caption), panel);
        // The tick is taken from the exchange before the signal is connected, so building the
        // dialog writes nothing back to m_exchange.
        Check1[i]->setChecked(m_exchange.Check1[size_t(i)]);
        connect(Check1[i], &QCheckBox::toggled, this, [this, i](bool on) { m_exchange.Check1[size_t(i)] = on; });
    }
    // Kind 3 keeps its box and its flag in the exchange, but it is hidden and left out of the row
    // order below.
    Check1[3]->setVisible(false);
    int line = 0;
    // Rows do not follow the index: row 0 shows kind 0, row 1 kind 4, row 2 kind 2 and row 3 kind
    // 1.
    for (int i : {0, 4, 2, 1}) {
        boxes->addWidget(Check1[i], line, 0);
        boxes->addWidget(new QLabel(U(BulkKindOf(i).archive), panel), line, 1);
        ++line;
    }
    panelLayout->addLayout(boxes);

    auto *copyFrame = new QGroupBox(U("複写"), panel);
    auto *copyLayout = new QHBoxLayout(copyFrame);
    copyLayout->addWidget(new QLabel(U("比準表名："), copyFrame));
    Combo1 = new QComboBox(copyFrame);
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    copyLayout->addWidget(Combo1, 1);
    CSCmdBtn1[1] = new QPushButton(U("複写開始"), copyFrame);
    copyLayout->addWidget(CSCmdBtn1[1]);
    panelLayout->addWidget(copyFrame);

    auto *restoreFrame = new QGroupBox(U("復元"), panel);
    auto *restoreLayout = new QHBoxLayout(restoreFrame);
    restoreLayout->addWidget(new QLabel(U("場所："), restoreFrame));
    FD_Path = new QLineEdit(restoreFrame);
    restoreLayout->addWidget(FD_Path, 1);
    CSCmdBtn1[3] = new QPushButton(U("参照"), restoreFrame);
    restoreLayout->addWidget(CSCmdBtn1[3]);
    CSCmdBtn1[2] = new QPushButton(U("復元開始"), restoreFrame);
    restoreLayout->addWidget(CSCmdBtn1[2]);
    panelLayout->addWidget(restoreFrame);

    CSCmdBtn1[0] = new QPushButton(U("閉じる"), panel);
    auto *closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(CSCmdBtn1[0]);
    panelLayout->addLayout(closeRow);
    panelLayout->addStretch();

    Text1 = new QLabel(this);
    Text1->setFrameShape(QFrame::Panel);
    Text1->setFrameShadow(QFrame::Sunken);
    layout->addWidget(Text1);

    connect(Combo1, &QComboBox::currentTextChanged, this, [this](const QString &text) {
        // Typing and picking both choose a table set. While Prepare refills the list the counter
        // is above 0 and the change is ignored.
        if (m_filling == 0)
            m_exchange.ChooseTableSet(text);
    });
    connect(FD_Path, &QLineEdit::textChanged, this, [this](const QString &text) { m_exchange.FD_Path = text; });
    connect(CSCmdBtn1[0], &QPushButton::clicked, this, [this] { close(); });
    connect(CSCmdBtn1[1], &QPushButton::clicked, this, [this] { copyStart(); });
    connect(CSCmdBtn1[2], &QPushButton::clicked, this, [this] { restoreStart(); });
    connect(CSCmdBtn1[3], &QPushButton::clicked, this, [this] { browse(); });

    m_exchange.showStatus = [this](const QString &text) { Text1->setText(text); };
    // repaint draws the dialog at once while the exchange is busy. processEvents also delivers
    // other pending events, so handlers of this dialog can run in the middle of that work.
    m_exchange.repaint = [this] {
        repaint();
        QCoreApplication::processEvents();
    };

    DisableSpinButtons(this);
    RestoreFormPosition(this);
}

void KAN_HIJUN_FD::Disp(const QVariantList & /*args*/) {
    Prepare();
    exec();
}

// Open has to come first, because the table names and the path shown here are read from the
// exchange afterwards.
void KAN_HIJUN_FD::Prepare() {
    m_exchange.Open();
    // Clearing and filling the combo can emit currentTextChanged. Without the counter that would
    // choose a table set nobody picked.
    ++m_filling;
    Combo1->clear();
    Combo1->addItems(m_exchange.TableNames());
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(QString());
    --m_filling;
    FD_Path->setText(m_exchange.FD_Path);
}

// Hands the whole job to the copy dialog when that is registered. Otherwise it asks for a folder,
// confirms it, lets the exchange write the archives and reports from the copied and skipped lists.
void KAN_HIJUN_FD::copyStart() {
    gszCallerName() = QStringLiteral("KAN_HIJUN_FD");
    if (HasFormFactory(U(kCopyDialog))) {
        DispFormByName(U(kCopyDialog), {0});
        return;
    }
    // Without the master copy dialog: the target folder asked for here, remembered as the dialog does.
    QString title;
    const QString target = BrowseForFolderAt(this, title, ReadIni(QStringLiteral("FD"), QStringLiteral("Path")), false);
    // A blank folder ends the copy without a message and leaves the remembered path as it was.
    if (Trim(target).isEmpty())
        return;
    if (MsgBox(AddBackslash(target) + U("に複写しても良いですか？"), vbOKCancel | vbQuestion) != vbOK)
        return;
    // Stored after the user agrees but before the copy, so the folder is remembered even if
    // CopyOut then writes nothing.
    WriteIni(QStringLiteral("FD"), QStringLiteral("Path"), QString(), target);
    // Nothing was written after the message naming the texts the files cannot carry.
    if (m_exchange.CopyOut(target) < 0)
        return;
    const QStringList &copied = m_exchange.copiedArchives, &skipped = m_exchange.skippedArchives;
    if (copied.isEmpty() && skipped.isEmpty()) {
        // No ticked kind had a ticked table or item set: nothing was copied, nor said to be.
        MsgBox(U("データが選択されていません。"), vbExclamation);
        return;
    }
    // With one archive copied and one skipped, both are named and the folder is offered. With
    // skipped ones only, the warning stands alone and no folder is offered.
    if (!skipped.isEmpty()) {
        // Only what was written is called copied; what was not is named.
        const QString notCopied = U("「") + skipped.join(U("」「")) + U("」は複写しませんでした。");
        if (copied.isEmpty()) {
            MsgBox(notCopied, vbExclamation);
            Text1->clear();
            return;
        }
        if (MsgBox(U("「") + copied.join(U("」「")) + U("」を複写しました。\n") + notCopied +
                       U("\n\nフォルダを開きますか？"),
                   vbOKCancel | vbExclamation) == vbOK)
            ExploreFolder(this, target);
        Text1->clear();
        return;
    }
    if (MsgBox(U("複写しました。\n\nフォルダを開きますか？"), vbOKCancel | vbInformation) == vbOK)
        ExploreFolder(this, target);
    Text1->clear();
}

// Starts the picker in the typed folder if it exists, else opens the general picker. An empty
// answer leaves the typed path untouched.
void KAN_HIJUN_FD::browse() {
    const QString typed = FD_Path->text();
    QString chosen;
    if (!Trim(typed).isEmpty() && FolderExists(typed)) {
        QString title;
        chosen = BrowseForFolderAt(this, title, typed, false);
    } else {
        chosen = BrowseForFolder(this, QString(), QString(), true, false);
    }
    if (!chosen.isEmpty())
        FD_Path->setText(chosen);
}

void KAN_HIJUN_FD::restoreStart() {
    m_exchange.FD_Path = FD_Path->text();
    m_exchange.Restore();
}

// QDialog::closeEvent calls reject on a visible dialog, so one close can come here twice. m_closed
// lets the exchange be closed and the position saved on the first call only.
void KAN_HIJUN_FD::finish() {
    if (m_closed)
        return;
    m_closed = true;
    m_exchange.FD_Path = FD_Path->text();
    m_exchange.Close();
    SaveFormPosition(this);
}

void KAN_HIJUN_FD::closeEvent(QCloseEvent *event) {
    finish();
    QDialog::closeEvent(event);
}

void KAN_HIJUN_FD::reject() {
    finish();
    QDialog::reject();
}

void RegisterKAN_HIJUN_FD() {
    RegisterFormFactory(QStringLiteral("KAN_HIJUN_FD"), [] { return new KAN_HIJUN_FD; });
}

} // namespace doza
