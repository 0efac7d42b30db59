#pragma once
// What the print dialogs lay out alike and how they find their caller: the active form, a form's list grid, the
// red/white colours of a chosen option, the menu "ファイル(&F)", the bold title, and the status line with its
// meter that follow a run.
#include <QString>
#include <functional>
#include <map>
#include <vector>

#include "reports/appraisal/SitePrintProgress.h"

class QAction;
class QBoxLayout;
class QDialog;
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
// The buttons CSCmdBtn1_0 印刷開始, _1 キャンセル, _2 プレビュー, _3 PDF出力 and _4 閉じる (in the place of 印刷開始)
// calling `command` with their index.
std::vector<QPushButton *> AddPrintButtons(QDialog *dialog, QBoxLayout *layout, std::function<void(int)> command);
void ShowPrintProgress(const SitePrintProgress &progress, QLabel *status, QProgressBar *meter);
// The menu's commands for the dialog's printer settings.
void PrintFileMenuCommand(QDialog *dialog, const QString &formName, int index);

} // namespace doza
