/*
 * Supplies the building blocks and the life cycle of the print dialogs. Free functions find the
 * caller and its grid, lay out menus, buttons and status controls, and pass a chosen index to the
 * dialog's command callback. The dialog classes add the rest: controls are laid out first, then
 * the form is registered and the run's repaint callback is tied to the status line. While a run is
 * going, a close event is ignored and no further print mode is handed out. Closing and ending a
 * dialog meet in one unload step that a flag keeps from running twice.
 */
#include "reports/ui/PrintDialogParts.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>
#include <vector>

#include "controls/FileDialogs.h"
#include "controls/FormHelpers.h"
#include "controls/MainWindow.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "reports/output/PrintJob.h"
#include "reports/ui/PrinterOpt.h"

namespace doza {

namespace {

const QColor kTickedBack(192, 0, 0), kTickedText(Qt::white), kUntickedText(0, 0, 128), kOptionText(Qt::black);

} // namespace

// Tries the focus, then the active MDI child, then the loaded forms from the back of the list.
// `except` is passed over at each stage, so a dialog can leave itself out; the result is null when
// no other form is loaded.
QWidget *ActiveFormForDialog(const QWidget *except) {
    const QList<QWidget *> loaded = LoadedForms();
    // Climbs from a widget, itself included, to the nearest loaded form, so a focused edit field
    // leads to the form that holds it.
    auto loadedFormOf = [&](QWidget *w) -> QWidget * {
        for (; w; w = w->parentWidget())
            if (w != except && loaded.contains(w))
                return w;
        return nullptr;
    };
    if (QWidget *f = loadedFormOf(QApplication::focusWidget()))
        return f;
    if (MainWindow *main = FindMainWindow())
        if (QMdiSubWindow *sub = main->mdiArea()->activeSubWindow())
            if (QWidget *f = loadedFormOf(sub->widget()))
                return f;
    for (auto it = loaded.crbegin(); it != loaded.crend(); ++it)
        if (*it != except)
            return *it;
    return nullptr;
}

GridModel *FormGrid(QWidget *form, const QString &gridName) {
    if (!form)
        return nullptr;
    // The view is looked for first; a bare GridModel of that name counts only when there is no
    // such view.
    if (auto *view = form->findChild<SpreadWidget *>(gridName))
        return view->grid();
    return form->findChild<GridModel *>(gridName);
}

void PaintPrintChoice(QWidget *control, bool chosen, bool isCheck) {
    // The unchosen background is read from the palette at the time of the call, so it follows the
    // application's colours then in force.
    const QColor back = chosen ? kTickedBack : QApplication::palette().color(QPalette::Button);
    const QColor text = chosen ? kTickedText : isCheck ? kUntickedText : kOptionText;
    control->setStyleSheet(QStringLiteral("background-color: %1; color: %2;").arg(back.name(), text.name()));
}

// The callback gets the entry's index, and index 3 differs between the menus: プリンターの設定 in the long
// one, 終了 in the short one. PrintFileMenuCommand follows the long menu, so a dialog with the short
// one must handle 3 itself.
std::map<int, QAction *> AddPrintFileMenu(QDialog *dialog, QBoxLayout *layout, std::function<void(int)> command,
                                          bool withPrinterEntry) {
    std::map<int, QAction *> actions;
    auto *menuBar = new QMenuBar(dialog);
    QMenu *file = menuBar->addMenu(QStringLiteral("ファイル(&F)"));
    const std::vector<std::pair<int, const char *>> entries =
        withPrinterEntry ? std::vector<std::pair<int, const char *>>{{1, "印刷設定"},
                                                                     {2, nullptr},
                                                                     {3, "プリンターの設定"},
                                                                     {4, nullptr},
                                                                     {5, "終了"}}
                         : std::vector<std::pair<int, const char *>>{{1, "印刷設定"}, {2, nullptr}, {3, "終了"}};
    for (const auto &[index, caption] : entries) {
        // Separators use up an index but get no action, so the returned map has no key 2, nor 4 in
        // the long menu.
        if (!caption) {
            file->addSeparator();
            continue;
        }
        QAction *a = file->addAction(QString::fromUtf8(caption));
        a->setObjectName(QStringLiteral("menu01_01_%1").arg(index));
        // The index is copied into `i` because a structured binding cannot be captured directly
        // before C++20.
        QObject::connect(a, &QAction::triggered, dialog, [command, i = index] { command(i); });
        actions[index] = a;
    }
    layout->setMenuBar(menuBar);
    return actions;
}

void AddPrintTitle(QDialog *dialog, QBoxLayout *layout, const QString &name, const QString &title) {
    auto *label = new QLabel(title, dialog);
    label->setObjectName(name);
    QFont big = label->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    label->setFont(big);
    layout->addWidget(label);
}

void AddPrintStatus(QDialog *dialog, QBoxLayout *layout, QLabel *&status, QProgressBar *&meter) {
    status = new QLabel(dialog);
    status->setObjectName(QStringLiteral("Text1"));
    status->setFrameShape(QFrame::Panel);
    status->setFrameShadow(QFrame::Sunken);
    layout->addWidget(status);
    meter = new QProgressBar(dialog);
    meter->setObjectName(QStringLiteral("CSMeter1"));
    meter->setTextVisible(false);
    // Qt shows a moving busy bar for the range 0 to 0, so an idle meter gets 0 to 1.
    meter->setRange(0, 1);
    meter->setValue(0);
    layout->addWidget(meter);
}

void AddPrintCopies(QDialog *dialog, QBoxLayout *layout, const QString &copiesName, QSpinBox *&copies,
                    QSpinBox *&pdfLevel) {
    auto *numbers = new QHBoxLayout;
    numbers->addWidget(new QLabel(QStringLiteral("印刷部数"), dialog));
    // No range is set here, so the box has Qt's default of 0 to 99 until the caller sets another.
    copies = new QSpinBox(dialog);
    copies->setObjectName(copiesName);
    numbers->addWidget(copies);
    numbers->addWidget(new QLabel(QStringLiteral("部"), dialog));
    numbers->addSpacing(20);
    numbers->addWidget(new QLabel(QStringLiteral("PDFの画像圧縮の品質レベル"), dialog));
    pdfLevel = new QSpinBox(dialog);
    pdfLevel->setObjectName(QStringLiteral("imNumber2_0"));
    pdfLevel->setRange(0, 4);
    numbers->addWidget(pdfLevel);
    numbers->addWidget(new QLabel(QStringLiteral("（0:高～4:低）"), dialog));
    numbers->addStretch();
    layout->addLayout(numbers);
}

std::vector<QPushButton *> AddPrintButtons(QDialog *dialog, QBoxLayout *layout, std::function<void(int)> command,
                                           bool withClose) {
    std::vector<QPushButton *> out;
    auto *buttons = new QHBoxLayout;
    const char *captions[] = {"印刷開始", "キャンセル", "プレビュー", "PDF出力", "閉じる"};
    for (int i = 0; i < (withClose ? 5 : 4); ++i) {
        auto *b = new QPushButton(QString::fromUtf8(captions[i]), dialog);
        b->setObjectName(QStringLiteral("CSCmdBtn1_%1").arg(i));
        // Without this, Enter in a field of the dialog could press one of these buttons and start
        // a print.
        b->setAutoDefault(false);
        QObject::connect(b, &QPushButton::clicked, dialog, [command, i] { command(i); });
        // 閉じる takes the place of 印刷開始.
        if (i == 4)
            buttons->insertWidget(0, b);
        else
            buttons->addWidget(b);
        // The vector keeps index order whatever the layout: 閉じる stands first on the row but is
        // element 4.
        out.push_back(b);
    }
    layout->addLayout(buttons);
    return out;
}

void ShowPrintProgress(const SitePrintProgress &progress, QLabel *status, QProgressBar *meter) {
    // At least 1, so that a run without a known maximum does not turn the meter into a busy bar.
    const int top = std::max(1, progress.meterMax);
    status->setText(progress.status);
    meter->setRange(0, top);
    // QProgressBar ignores values outside its range; a value of 12 with a maximum of 10 is
    // therefore shown as 10.
    meter->setValue(std::min(progress.meterValue, top));
    // Paints at once instead of waiting for the event loop, which a run may be holding up.
    status->repaint();
}

// Translates the tool names into the numbers of the long menu; an unknown name does nothing.
void PrintToolCommand(QDialog *dialog, const QString &formName, const QString &toolId) {
    if (toolId == u"ID_印刷設定")
        PrintFileMenuCommand(dialog, formName, 1);
    else if (toolId == u"ID_プリンターの設定")
        PrintFileMenuCommand(dialog, formName, 3);
    else if (toolId == u"ID_戻る")
        dialog->close();
}

void PrintFileMenuCommand(QDialog *dialog, const QString &formName, int index) {
    if (index == 1) {
        PrinterOpt settings(dialog);
        settings.Disp(formName);
    } else if (index == 3) {
        ShowPrinterDialog(dialog);
    } else if (index == 5) {
        dialog->close();
    }
}

PrintRunDialog::PrintRunDialog(const QString &formName, QWidget *caller, QWidget *parent)
    : UnloadOnceDialog(parent), m_formName(formName) {
    setObjectName(formName);
    setWindowTitle(QStringLiteral("【印刷】"));
    // The dialog is not registered until finishBuild(), and it is excluded by name as well, so it
    // cannot become its own caller. The pointer turns null if the caller is destroyed.
    m_caller = caller ? caller : ActiveFormForDialog(this);
}

void PrintRunDialog::Disp() {
    exec();
}

void PrintRunDialog::addChecks(QBoxLayout *layout, const std::vector<std::pair<int, QString>> &checks, bool recolour) {
    for (const auto &[index, caption] : checks) {
        auto *c = new QCheckBox(caption, this);
        c->setObjectName(QStringLiteral("SSCheck%1").arg(index));
        // The signal comes on a change of state, so a check keeps its plain look until it is first
        // toggled.
        if (recolour)
            connect(c, &QCheckBox::toggled, c, [c](bool on) { PaintPrintChoice(c, on, true); });
        layout->addWidget(c);
        SSCheck[index] = c;
    }
}

int PrintRunDialog::printMode(int index, QCheckBox *duplex) {
    // The buttons stay enabled while a run lets events through; a second run is kept out.
    if (progress().running)
        return -1;
    if (index == 1) {
        close();
        return -1;
    }
    if (index == 0 || index == 2)
        return index == 0 ? kPrintPrinter : kPrintPreview;
    if (index != 3)
        return -1;
    // Cleared before the file is asked for, so it stays cleared when the file dialog is cancelled.
    // `duplex` must not be null for index 3.
    duplex->setChecked(false);
    const QString path = SavePdfDialog(this);
    if (path.isEmpty())
        return -1;
    printJob().gszPdfPath = path;
    return kPrintPdf;
}

void UnloadOnceDialog::followRunAndRegister(const QString &formName, QLabel *status, QProgressBar *meter) {
    // The callback keeps copies of both pointers, so the status line and the meter must exist
    // before this call.
    progress().repaint = [this, status, meter] { ShowPrintProgress(progress(), status, meter); };
    RegisterLoadedForm(this, formName);
    CenterFormOnScreen(this);
}

void PrintRunDialog::finishBuild() {
    followRunAndRegister(m_formName, Text1, CSMeter1);
}

void PrintRunDialog::showProgress() {
    ShowPrintProgress(progress(), Text1, CSMeter1);
}

void PrintRunDialog::showEvent(QShowEvent *event) {
    // Removes the status text of an earlier run when the dialog is shown again; Text1 must have
    // been laid out by then.
    Text1->clear();
    QDialog::showEvent(event);
}

void UnloadOnceDialog::unloadOnce() {
    if (m_unloaded)
        return;
    // Set before unload() runs, so that a close or end triggered from inside it does not start a
    // second unload.
    m_unloaded = true;
    // The dialog's own unload comes first, while the form is still registered.
    unload();
    UnloadFormByHwnd(this);
}

void UnloadOnceDialog::closeEvent(QCloseEvent *event) {
    if (progress().running) {
        event->ignore();
        return;
    }
    unloadOnce();
    // QDialog rejects a visible dialog here, which leads to done(); the unload there then finds
    // the flag set and does nothing.
    QDialog::closeEvent(event);
}

// Also covers endings that do not begin with a close event, such as accept().
void UnloadOnceDialog::done(int result) {
    unloadOnce();
    QDialog::done(result);
}

} // namespace doza
