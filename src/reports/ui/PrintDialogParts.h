#pragma once
// What the print dialogs lay out alike and how they find their caller: the active form, a form's list grid, the
// red/white colours of a chosen option, the menu "ファイル(&F)", the bold title, and the status line with its
// meter that follow a run; and the window of the list print dialogs.
#include <QDialog>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "reports/appraisal/SitePrintProgress.h"

class QAction;
class QBoxLayout;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QWidget;

namespace doza {

class GridModel;

// The active form: the window that has the focus, or the MDI child shown in the main window, or the last form
// loaded.
QWidget *ActiveFormForDialog(const QWidget *except);
// The named grid of a form: a SpreadWidget's grid or a GridModel child; none when the form has neither.
GridModel *FormGrid(QWidget *form, const QString &gridName);
// A ticked check or chosen option shows white on dark red; otherwise navy (checks) or black (options).
void PaintPrintChoice(QWidget *control, bool chosen, bool isCheck);

// What the print dialogs lay out alike: the menu "ファイル(&F)" (menu01_01: 1 印刷設定, 3 プリンターの
// 設定, 5 終了, separators at 2 and 4; without the printer entry 1 印刷設定 and 3 終了) calling `command`, the bold
// title, and the status line Text1 with the meter CSMeter1 that follow a run.
std::map<int, QAction *> AddPrintFileMenu(QDialog *dialog, QBoxLayout *layout, std::function<void(int)> command,
                                          bool withPrinterEntry = true);
void AddPrintTitle(QDialog *dialog, QBoxLayout *layout, const QString &name, const QString &title);
void AddPrintStatus(QDialog *dialog, QBoxLayout *layout, QLabel *&status, QProgressBar *&meter);
// 印刷部数 (unit 部, named `copiesName`) and the PDF level "imNumber2_0" (0 to 4, "（0:高～4:低）") on one row.
void AddPrintCopies(QDialog *dialog, QBoxLayout *layout, const QString &copiesName, QSpinBox *&copies,
                    QSpinBox *&pdfLevel);
// The buttons CSCmdBtn1_0 印刷開始, _1 キャンセル, _2 プレビュー, _3 PDF出力 and, when asked for, _4 閉じる (in the
// place of 印刷開始), calling `command` with their index.
std::vector<QPushButton *> AddPrintButtons(QDialog *dialog, QBoxLayout *layout, std::function<void(int)> command,
                                           bool withClose = true);
void ShowPrintProgress(const SitePrintProgress &progress, QLabel *status, QProgressBar *meter);
// The menu's commands for the dialog's printer settings.
void PrintFileMenuCommand(QDialog *dialog, const QString &formName, int index);
// The toolbar of a print dialog: "ID_印刷設定", "ID_プリンターの設定" and "ID_戻る".
void PrintToolCommand(QDialog *dialog, const QString &formName, const QString &toolId);

// A print dialog over a run: closing is refused while the run goes, and the form unloads once, whether the dialog
// is closed or ended, after the dialog's own unload (saving its options).
class UnloadOnceDialog : public QDialog {
    Q_OBJECT
protected:
    using QDialog::QDialog;
    virtual SitePrintProgress &progress() = 0;
    virtual void unload() {}
    // The run's progress shown on the status line and its meter; the form registered and centred.
    void followRunAndRegister(const QString &formName, QLabel *status, QProgressBar *meter);

    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;

private:
    void unloadOnce();

    bool m_unloaded = false;
};

// The window of a list print dialog over its run: the controls by the form's names, the status line that follows
// the run, and the unload that saves the options once, whether the dialog is closed or ended; closing is refused
// while the run goes. A dialog lays out its controls, then calls finishBuild().
class PrintRunDialog : public UnloadOnceDialog {
    Q_OBJECT
public:
    Q_INVOKABLE void Disp();
    QWidget *caller() const { return m_caller; }

    std::map<int, QCheckBox *> SSCheck;
    std::vector<QPushButton *> CSCmdBtn1;
    std::map<int, QAction *> menu01_01;
    QLabel *Text1 = nullptr;
    QProgressBar *CSMeter1 = nullptr;

protected:
    // Named by its form and titled "【印刷】"; the caller is the active form unless given.
    PrintRunDialog(const QString &formName, QWidget *caller, QWidget *parent);
    SitePrintProgress &progress() override = 0;
    // Reads and saves the options and gives the focus back to the caller; once, before the form unloads.
    void unload() override = 0;

    // The check boxes "SSCheck<index>" with their captions, one a row; repainted by their state when `recolour`.
    void addChecks(QBoxLayout *layout, const std::vector<std::pair<int, QString>> &checks, bool recolour);
    // The print mode of a button (0 印刷開始, 2 プレビュー, 3 PDF出力: the duplex check cleared and the file asked
    // for), or -1 when nothing is printed: a run going, another button, no file chosen; キャンセル closes the dialog.
    int printMode(int index, QCheckBox *duplex);
    // The run's progress shown on the status line; the form registered and centred.
    void finishBuild();
    void showProgress();

    void showEvent(QShowEvent *event) override;

private:
    QString m_formName;
    QPointer<QWidget> m_caller;
};

} // namespace doza
