/*
 * Shows a modal dialog that takes a source and a target row, checks them and hands the copy to
 * Data_Copy_VOVOV. Prepare fills the boxes and the hidden kind label, which later decides whether
 * a copy takes place. After the copy, WriteWorkFileListRow is called back to bring the open list
 * up to date. Every way of closing passes through done, which saves the window position that the
 * constructor restores.
 */
#include "backup/rowcopy/ui/KAN_COPY.h"

#include <QGridLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "backup/rowcopy/RowCopy.h"
#include "common/Paths.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "controls/WindowPos.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("KAN_COPY");
const QString kCrLf = QStringLiteral("\r\n");

// The row of the work-file list, when the list is loaded.
void WriteWorkFileListRow(int row, const CatalogueRow &entry) {
    QWidget *list = FindLoadedForm(QStringLiteral("SI_FILE"));
    auto *spread = list ? list->findChild<SpreadWidget *>(QStringLiteral("vaSpread1")) : nullptr;
    // With the list not loaded there is nothing to refresh, and the catalogue already holds the
    // entry.
    if (!spread || !spread->grid())
        return;
    GridModel &grid = *spread->grid();
    grid.SetText(1, row, entry.era);
    grid.SetText(2, row, QString::number(entry.year));
    grid.SetText(3, row, entry.title);
    grid.SetText(4, row, entry.city);
    grid.SetText(5, row, entry.appraiser);
}

} // namespace

void RegisterKAN_COPY() {
    RegisterFormFactory(kFormName, [] { return new KAN_COPY; });
}

KAN_COPY::KAN_COPY(QWidget *parent) : QDialog(parent) {
    setObjectName(kFormName);
    setWindowTitle(U("データの複写"));
    auto *root = new QVBoxLayout(this);
    Label3 = new QLabel(U("データの複写"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Kubun = new QLabel(this);
    Kubun->setObjectName(QStringLiteral("Kubun"));
    Kubun->hide();
    root->addWidget(Label3);
    root->addWidget(Kubun);

    auto *rows = new QGridLayout;
    // The first two captions stand beside the number boxes; the third is the progress notice,
    // hidden until the copy starts.
    const char *captions[] = {"行目のデータを", "行目に複写します。", "ただ今、複写中・・・"};
    for (int i = 0; i < 3; ++i) {
        Label2[size_t(i)] = new QLabel(U(captions[i]), this);
        Label2[size_t(i)]->setObjectName(QStringLiteral("Label2_%1").arg(i));
    }
    for (int i = 0; i < 2; ++i) {
        QLineEdit *box = ImNumber1[size_t(i)] = new QLineEdit(this);
        box->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
        // Zero is allowed because it stands for a target not yet chosen. The validator limits
        // typing, not setText, so the click handler checks the range again.
        box->setValidator(new QIntValidator(0, kCatalogueSlots, box));
        box->setAlignment(Qt::AlignRight);
        box->installEventFilter(this);
        rows->addWidget(box, i, 0);
        rows->addWidget(Label2[size_t(i)], i, 1);
    }
    root->addLayout(rows);
    root->addWidget(Label2[2]);
    Label2[2]->hide();

    auto *buttons = new QHBoxLayout;
    const char *buttonCaptions[] = {"複写開始", "キャンセル"};
    for (int i = 0; i < 2; ++i) {
        Command1[size_t(i)] = new QPushButton(U(buttonCaptions[i]), this);
        Command1[size_t(i)]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        // Keeps Enter from pressing a button by default; in the number boxes eventFilter uses that
        // key to move the focus.
        Command1[size_t(i)]->setAutoDefault(false);
        buttons->addWidget(Command1[size_t(i)]);
    }
    root->addLayout(buttons);
    connect(Command1[0], &QPushButton::clicked, this, &KAN_COPY::Command1_0_Click);
    connect(Command1[1], &QPushButton::clicked, this, &QDialog::close);
    DisableSpinButtons(this);
    // Unsized, a window is 640 by 480 and spreads these few rows over it.
    adjustSize();
    RestoreFormPosition(this);
}

KAN_COPY::~KAN_COPY() = default;

void KAN_COPY::Prepare(const QString &kind, int sourceRow, int targetRow) {
    Kubun->setText(kind);
    ImNumber1[0]->setText(QString::number(sourceRow));
    ImNumber1[1]->setText(QString::number(targetRow));
}

void KAN_COPY::Disp(const QString &kind, int sourceRow, int targetRow) {
    Prepare(kind, sourceRow, targetRow);
    exec();
}

int KAN_COPY::rowOf(int index) const {
    // Empty or non-numeric text becomes 0, which the checks in Command1_0_Click then refuse.
    return ImNumber1[size_t(index)]->text().trimmed().toInt();
}

void KAN_COPY::Command1_0_Click() {
    const int source = rowOf(0);
    const int target = rowOf(1);
    // Equality is tested first, so 0 and 0 reports identical rows, while 5 and 0 asks for a
    // target.
    if (source == target || target == 0) {
        MsgBox(U(source == target ? "選択された行は同じです。" : "複写先を指定してください。"), vbInformation);
        ImNumber1[1]->setFocus();
        return;
    }
    // Rows outside the list have no work folder of their own.
    if (source < 1 || source > kCatalogueSlots || target < 1 || target > kCatalogueSlots) {
        MsgBox(U("行番号は1から") + QString::number(kCatalogueSlots) + U("までで指定してください。"), vbInformation);
        // Focus goes to the source box if that number is out of range, otherwise to the target
        // box. An empty source with target 3 lands in the source box.
        ImNumber1[source < 1 || source > kCatalogueSlots ? 0 : 1]->setFocus();
        return;
    }
    // Refused outright here, with no offer to overwrite. A target folder that exists but passes
    // this check still brings up the second question in Data_Copy_VOVOV.
    if (FolderHasFiles(WorkFolderOfSlot(target))) {
        MsgBox(U("複写先の ") + QString::number(target) + U(" 行目には既にデータが入っています。") + kCrLf +
                   U("以下のいずれかの方法をとって複写しなおしてください。処理を中断します。") + kCrLf + kCrLf +
                   U("1.データが入っていない場所を指定する。") + kCrLf + U("2.現在指定の行を [ﾃﾞｰﾀ削除] する。"),
               vbExclamation);
        return;
    }
    Label2[2]->show();
    // The copy runs inside this click handler, so the notice is painted now instead of waiting for
    // the event loop.
    repaint();
    // Any other kind copies nothing. The dialog closes in either case, and also when the user
    // declines inside the copy.
    if (Kubun->text() == U("固定資産"))
        Data_Copy_VOVOV(source, target, WriteWorkFileListRow);
    close();
}

bool KAN_COPY::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == ImNumber1[0]) {
                SetFocusPair(ImNumber1[0], ImNumber1[1]);
                // Returning true consumes the key, so Enter walks from source to target to the
                // start button without reaching the dialog's own handling.
                return true;
            }
            if (watched == ImNumber1[1]) {
                SetFocusPair(ImNumber1[1], Command1[0]);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void KAN_COPY::done(int result) {
    // The cancel button and the close after a copy both arrive here through reject, so the
    // position is saved while the window is still open.
    SaveFormPosition(this);
    QDialog::done(result);
}

} // namespace doza
