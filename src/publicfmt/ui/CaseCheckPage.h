#pragma once
// The case-check step of the creation and history wizards: the check list of the public-evaluation case file
// (one finding a row, an error marked "×" in column 2 and written in red), its start, its two filters and its
// print.
#include <QWidget>

class QPushButton;

namespace doza {

class GridModel;
class SpreadWidget;
class WizardFrame;

class CaseCheckPage : public QWidget {
    Q_OBJECT
public:
    // gridName: the list's name on its wizard; wizardTitle heads the printed list.
    CaseCheckPage(const QString &gridName, const QString &wizardTitle, QWidget *parent);

    GridModel &grid() const;
    void Check_Msg_IN(const QString &text);
    void Check_Msg_IN_Err();
    // "×のみ表示" (true) and "全表示" (false).
    void ShowErrorsOnly(bool only);
    void PrintCheckList();
    // The check run on the wizard (MAIN_Check): the list emptied, the check of the work folder's case file when
    // it applies (the transaction cases, storage mode 2 or 3), then the print enabled.
    void RunCheck(WizardFrame &wizard, const QString &workFolder, bool transactionKind);

    SpreadWidget *spread;
    QPushButton *cmdCheck;
    QPushButton *cmdErrorsOnly;
    QPushButton *cmdShowAll;
    QPushButton *cmdPrintCheck;

Q_SIGNALS:
    // "チェック開始": the wizard runs MAIN_Check.
    void checkRequested();

private:
    QString m_title;
};

} // namespace doza
