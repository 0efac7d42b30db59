#include "backup/datacopy/ui/SI_DAT_COPY.h"

#include <QGridLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "approach/ui/ApproachFrame.h"
#include "controls/FormHelpers.h"
#include "controls/WindowPos.h"
#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

const QString kFormName = QStringLiteral("SI_DAT_COPY");

} // namespace

void RegisterSI_DAT_COPY() {
    RegisterFormFactory(kFormName, [] { return new SI_DAT_COPY; });
}

SI_DAT_COPY::SI_DAT_COPY(QWidget *parent) : QDialog(parent) {
    setObjectName(kFormName);
    setWindowTitle(U("データの複写"));
    auto *root = new QVBoxLayout(this);
    Label3 = new QLabel(U("データの複写"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Kubun = new QLabel(this);
    Kubun->setObjectName(QStringLiteral("Kubun"));
    root->addWidget(Label3);
    root->addWidget(Kubun);

    auto *rows = new QGridLayout;
    const char *captions[] = {"行目のデータを", "行目に複写します。", "ただ今、複写中・・・"};
    for (int i = 0; i < 3; ++i) {
        Label2[size_t(i)] = new QLabel(U(captions[i]), this);
        Label2[size_t(i)]->setObjectName(QStringLiteral("Label2_%1").arg(i));
    }
    for (int i = 0; i < 2; ++i) {
        QLineEdit *box = ImNumber1[size_t(i)] = new QLineEdit(this);
        box->setObjectName(QStringLiteral("ImNumber1_%1").arg(i));
        box->setValidator(new QIntValidator(0, 99999, box));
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
        Command1[size_t(i)]->setAutoDefault(false);
        buttons->addWidget(Command1[size_t(i)]);
    }
    root->addLayout(buttons);
    connect(Command1[0], &QPushButton::clicked, this, &SI_DAT_COPY::Command1_0_Click);
    connect(Command1[1], &QPushButton::clicked, this, &QDialog::close);
    RestoreFormPosition(this);
}

SI_DAT_COPY::~SI_DAT_COPY() = default;

QString SI_DAT_COPY::SheetForm(const QString &kind) {
    static const std::pair<const char *, const char *> sheets[] = {
        {"取引事例比較法", "SI_05"}, {"収益還元法", "SI_06"},         {"原価法", "SI_07"},
        {"規（比）準とした価格", "SI_08"}, {"標準価格・鑑定評価額の決定", "SI_09"},
    };
    for (const auto &[name, form] : sheets)
        if (kind == U(name))
            return U(form);
    return QString();
}

void SI_DAT_COPY::Prepare(const QString &kind, int sourceRow, int targetRow, QObject *sheet) {
    Kubun->setText(kind);
    ImNumber1[0]->setText(QString::number(sourceRow));
    ImNumber1[1]->setText(QString::number(targetRow));
    m_sheet = sheet;
}

void SI_DAT_COPY::Disp(const QString &kind, int sourceRow, int targetRow, QObject *sheet) {
    Prepare(kind, sourceRow, targetRow, sheet);
    exec();
}

int SI_DAT_COPY::rowOf(int index) const {
    return ImNumber1[size_t(index)]->text().trimmed().toInt();
}

ApproachFrame *SI_DAT_COPY::sheetScreen(const QString &form) const {
    // The screen that opened the dialog, when it is that sheet; else the loaded one.
    if (auto *caller = qobject_cast<ApproachFrame *>(m_sheet); caller && caller->objectName() == form)
        return caller;
    return qobject_cast<ApproachFrame *>(FindLoadedForm(form));
}

void SI_DAT_COPY::Command1_0_Click() {
    const int source = rowOf(0);
    const int target = rowOf(1);
    auto refuse = [this](const char *text, bool focusTarget) {
        MsgBox(U(text), vbInformation);
        if (focusTarget)
            ImNumber1[1]->setFocus();
    };
    if (source == target)
        return refuse("選択された行は同じです。", true);
    if (target == 0)
        return refuse("複写先を指定してください。", true);
    ApproachFrame *sheet = sheetScreen(SheetForm(Kubun->text()));
    if (!sheet)
        return refuse("対象画面が指定されていません。", false);
    if (target > sheet->lotList().MaxRows())
        return refuse("複写先が存在しません。", true);
    Label2[2]->show();
    repaint();
    sheet->Pus_SI_Copy(target);
    close();
}

bool SI_DAT_COPY::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == ImNumber1[0]) {
                ImNumber1[1]->setFocus();
                return true;
            }
            if (watched == ImNumber1[1]) {
                Command1[0]->setFocus();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SI_DAT_COPY::done(int result) {
    SaveFormPosition(this);
    QDialog::done(result);
}

} // namespace doza
