#include "cases/drawingbackup/ui/DrawingCopyForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/IniFiles.h"
#include "common/Paths.h"
#include "platform/text/TextLiterals.h"
#include "controls/FileDialogs.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "storage/WorkFolderCleanup.h"

namespace doza {

namespace {

GridModel *gridNamed(QObject *caller, const QString &name) {
    if (!caller)
        return nullptr;
    if (auto *view = caller->findChild<SpreadWidget *>(name))
        return view->grid();
    return caller->findChild<GridModel *>(name);
}

} // namespace

QString RememberedDrawingFolder() {
    return ReadIni(QStringLiteral("FD"), QStringLiteral("Path"));
}

void RememberDrawingFolder(const QString &folder) {
    WriteIni(QStringLiteral("FD"), QStringLiteral("Path"), QString(), folder);
}

void DrawingScreen::finish() {
    if (m_closed)
        return;
    m_closed = true;
    RememberDrawingFolder(FD_Path->text());
    CleanWorkFolder(QString(), true);
}

void DrawingScreen::closeEvent(QCloseEvent *event) {
    finish();
    QDialog::closeEvent(event);
}

void DrawingScreen::reject() {
    finish();
    QDialog::reject();
}

void BrowseDrawingFolder(QWidget *owner, QLineEdit *box) {
    const QString typed = box->text();
    QString chosen;
    if (!Trim(typed).isEmpty() && FolderExists(typed)) {
        chosen = BrowseForFolder(owner, QString(), typed, true, false);
    } else {
        QString title;
        chosen = BrowseForFolderAt(owner, title, QString(), false);
    }
    if (!chosen.isEmpty())
        box->setText(chosen);
}

DrawingProgress ScreenDrawingProgress(QWidget *screen, QLabel *status, QProgressBar *meter, QObject *caller) {
    DrawingProgress p;
    p.owner = screen;
    const QPointer<QObject> callerAlive(caller);
    const auto repaint = [screen, callerAlive] {
        screen->repaint();
        if (auto *w = qobject_cast<QWidget *>(callerAlive.data()))
            w->repaint();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    p.status = [status, repaint](const QString &text) {
        status->setText(text);
        repaint();
    };
    p.meter = [meter, repaint](int value, int maximum) {
        if (maximum >= 0)
            meter->setRange(0, std::max(maximum, 1));
        meter->setValue(std::min(value, meter->maximum()));
        repaint();
    };
    return p;
}

DrawingCopyForm::DrawingCopyForm(DrawingSetKind kind, const QString &formName, const QString &caption,
                                 QWidget *parent)
    : DrawingScreen(parent), m_kind(kind) {
    RegisterLoadedForm(this, formName);
    setWindowTitle(caption);
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    auto *hint = new QHBoxLayout;
    hint->addWidget(new QLabel(U("一覧の印欄で"), this));
    hint->addWidget(new QLabel(U("✔"), this));
    hint->addWidget(new QLabel(U("（チェック）したデータを"), this));
    hint->addStretch();
    layout->addLayout(hint);

    auto *target = new QHBoxLayout;
    target->addWidget(new QLabel(U("保存先"), this));
    FD_Path = new QLineEdit(this);
    FD_Path->setObjectName(QStringLiteral("FD_Path"));
    target->addWidget(FD_Path, 1);
    layout->addLayout(target);

    auto *buttons = new QHBoxLayout;
    const std::pair<int, const char *> labels[] = {{5, "参照"}, {0, "複写開始"}, {1, "キャンセル"}};
    for (const auto &[i, text] : labels) {
        CSCmdBtn1[i] = new QPushButton(U(text), this);
        CSCmdBtn1[i]->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(i));
        CSCmdBtn1[i]->setAutoDefault(false);
        buttons->addWidget(CSCmdBtn1[i]);
    }
    layout->addLayout(buttons);

    Text1 = new QLabel(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFrameShape(QFrame::Panel);
    Text1->setFrameShadow(QFrame::Sunken);
    layout->addWidget(Text1);
    CSMeter1 = new QProgressBar(this);
    CSMeter1->setObjectName(QStringLiteral("CSMeter1"));
    CSMeter1->setRange(0, 1);
    CSMeter1->setValue(0);
    layout->addWidget(CSMeter1);

    connect(CSCmdBtn1[0], &QPushButton::clicked, this, [this] { COPY_START(); });
    connect(CSCmdBtn1[1], &QPushButton::clicked, this, [this] { close(); });
    connect(CSCmdBtn1[5], &QPushButton::clicked, this, [this] { browse(); });

    DisableSpinButtons(this);
    resize(520, sizeHint().height());
}

void DrawingCopyForm::Disp(const QVariantList &args) {
    Prepare(args);
    CenterFormOnScreen(this);
    exec();
}

void DrawingCopyForm::Prepare(const QVariantList &args) {
    QObject *caller = args.isEmpty() ? nullptr : args.first().value<QObject *>();
    if (!caller)
        caller = parentWidget() ? static_cast<QObject *>(parentWidget()) : QApplication::activeWindow();
    m_caller = caller;
    FD_Path->setText(RememberedDrawingFolder());
}

GridModel *DrawingCopyForm::callerList() const {
    return gridNamed(m_caller, m_kind == DrawingSetKind::Lots ? QStringLiteral("SpdList") : QStringLiteral("vaSpread1"));
}

QString DrawingCopyForm::callerKind() const {
    if (m_kind != DrawingSetKind::Cases || !m_caller)
        return QString();
    auto *combo = m_caller->findChild<QComboBox *>(QStringLiteral("Combo1"));
    return combo ? RTrimBlanks(combo->currentText()) : QString();
}

void DrawingCopyForm::browse() {
    BrowseDrawingFolder(this, FD_Path);
}

void DrawingCopyForm::COPY_START() {
    if (FD_Path->text().isEmpty()) {
        MsgBox(U("3.5インチＦＤを指定してください。"), vbOKOnly | vbExclamation);
        browse();
        return;
    }
    const QString target = FD_Path->text();
    if (MsgBox(AddBackslash(target) + U("に複写しても良いですか？"), vbOKCancel | vbQuestion) != vbOK)
        return;
    CSMeter1->setRange(0, 1);
    CSMeter1->setValue(0);
    GridModel empty;
    GridModel *list = callerList();
    const DrawingBackupOutcome outcome =
        BackUpMarkedDrawings(m_kind, list ? *list : empty, callerKind(),
                             ScreenDrawingProgress(this, Text1, CSMeter1, m_caller), target);
    Text1->clear();
    if (m_kind == DrawingSetKind::Lots && outcome.packed && outcome.pack == DrawingPackResult::Done)
        close();
}

SI_pic_copy::SI_pic_copy(QWidget *parent)
    : DrawingCopyForm(DrawingSetKind::Lots, QStringLiteral("SI_pic_copy"), U("標準宅地調書　図面ファイル保存"), parent) {}

KAN_MAP_copy::KAN_MAP_copy(QWidget *parent)
    : DrawingCopyForm(DrawingSetKind::Cases, QStringLiteral("KAN_MAP_copy"), U("事例地の図面ファイル保存"), parent) {}

void RegisterDrawingCopyForms() {
    RegisterFormFactory(QStringLiteral("SI_pic_copy"), [] { return new SI_pic_copy; });
    RegisterFormFactory(QStringLiteral("KAN_MAP_copy"), [] { return new KAN_MAP_copy; });
}

} // namespace doza
