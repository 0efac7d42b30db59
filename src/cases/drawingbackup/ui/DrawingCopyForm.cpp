/*
 * Shows a small modal screen that writes the marked drawings of another screen into a backup
 * folder. Disp notes the calling screen and fills in the remembered folder before the dialog
 * opens; the start button then looks up the caller's grid and kind afresh and hands them to the
 * backup run. The caller is held through a guarded pointer, so its list and kind turn null and
 * empty once it is gone. Lots and cases share this code and differ in the grid name, the case kind
 * and what happens after a finished run.
 */
#include "cases/drawingbackup/ui/DrawingCopyForm.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/text/TextLiterals.h"
#include "controls/FocusOrder.h"
#include "controls/FormHelpers.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

// A view widget of that name is tried first and gives its own grid; a bare model is taken only
// when there is no such view.
GridModel *gridNamed(QObject *caller, const QString &name) {
    if (!caller)
        return nullptr;
    if (auto *view = caller->findChild<SpreadWidget *>(name))
        return view->grid();
    return caller->findChild<GridModel *>(name);
}

} // namespace

DrawingCopyForm::DrawingCopyForm(DrawingSetKind kind, const QString &formName, const QString &caption,
                                 QWidget *parent)
    : FolderBoxScreen(formName, caption, parent), m_kind(kind) {
    auto *layout = new QVBoxLayout(this);
    auto *hint = new QHBoxLayout;
    hint->addWidget(new QLabel(U("一覧の印欄で"), this));
    hint->addWidget(new QLabel(U("✔"), this));
    hint->addWidget(new QLabel(U("（チェック）したデータを"), this));
    hint->addStretch();
    layout->addLayout(hint);

    addFolderRow(layout, U("保存先"));
    // The first value of a pair is the slot in CSCmdBtn1, the order of the pairs is the order on
    // screen. Slots 2 to 4 stay null here.
    addButtonRow(layout, CSCmdBtn1, {{5, "参照"}, {0, "複写開始"}, {1, "キャンセル"}});
    Text1 = addStatusLine(layout, QStringLiteral("Text1"));
    CSMeter1 = addMeter(layout);

    connect(CSCmdBtn1[0], &QPushButton::clicked, this, [this] { COPY_START(); });
    connect(CSCmdBtn1[1], &QPushButton::clicked, this, [this] { close(); });
    connect(CSCmdBtn1[5], &QPushButton::clicked, this, [this] { browse(); });

    DisableSpinButtons(this);
    resize(520, sizeHint().height());
}

void DrawingCopyForm::Disp(const QVariantList &args) {
    Prepare(args);
    showCentred();
}

void DrawingCopyForm::Prepare(const QVariantList &args) {
    // An argument that holds no QObject also gives null and so falls back to the parent or the
    // active window.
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

void DrawingCopyForm::COPY_START() {
    if (!confirmFolder(U("に複写しても良いですか？")))
        return;
    const QString target = FD_Path->text();
    ResetMeter(CSMeter1);
    // Stands in when the caller has no list: the run takes a reference, so it gets a grid without
    // rows in place of a null pointer.
    GridModel empty;
    GridModel *list = callerList();
    const DrawingBackupOutcome outcome =
        BackUpMarkedDrawings(m_kind, list ? *list : empty, callerKind(),
                             ScreenDrawingProgress(this, Text1, CSMeter1, m_caller), target);
    Text1->clear();
    // Only the lot screen closes itself, and only after the packing was reached and finished. In
    // the other cases it stays open with its folder, ready for another start.
    if (m_kind == DrawingSetKind::Lots && outcome.packed && outcome.pack == DrawingPackResult::Done)
        close();
}

SI_pic_copy::SI_pic_copy(QWidget *parent)
    : DrawingCopyForm(DrawingSetKind::Lots, QStringLiteral("SI_pic_copy"), U("標準宅地調書　図面ファイル保存"), parent) {}

KAN_MAP_copy::KAN_MAP_copy(QWidget *parent)
    : DrawingCopyForm(DrawingSetKind::Cases, QStringLiteral("KAN_MAP_copy"), U("事例地の図面ファイル保存"), parent) {}

void RegisterDrawingCopyForms() {
    // The factories make the form without a parent, so a form opened by name depends on the
    // argument, or else on the active window, to find its caller.
    RegisterFormFactory(QStringLiteral("SI_pic_copy"), [] { return new SI_pic_copy; });
    RegisterFormFactory(QStringLiteral("KAN_MAP_copy"), [] { return new KAN_MAP_copy; });
}

} // namespace doza
