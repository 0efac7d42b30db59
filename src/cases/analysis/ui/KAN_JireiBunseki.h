#pragma once
// "事例分析": the totals, averages and counts of thirteen quantities over the cases ticked in the list of the
// calling form (its grid vaSpread1: tick in column 1, 管理１ in column 2, 管理２ in column 3), for the
// residential transaction cases; for another kind the table shows its captions and units only.
#include <QDialog>
#include <QPointer>

#include "cases/analysis/CaseAnalysis.h"
#include "controls/FocusOrder.h"

class QToolBar;

namespace doza {

class SpreadWidget;

class KAN_JireiBunseki : public QDialog {
    Q_OBJECT
public:
    explicit KAN_JireiBunseki(QWidget *parent = nullptr);
    ~KAN_JireiBunseki() override;

    // Keeps the caller, the case database and the kind, analyses once and shows the screen modally.
    Q_INVOKABLE void Disp(QObject *obFrm, const QString &szJireiFileName, const QString &szJireiKubun);
    // What Disp does before it shows the window.
    void Prepare(QObject *obFrm, const QString &szJireiFileName, const QString &szJireiKubun);
    void Bunseki_Start();
    void Bunseki_Clear();
    // Asks, then prints the table.
    void Bunseki_Print();
    // A toolbar command by its tool ID; unknown IDs do nothing.
    void DoBunsekiCommand(const QString &id);

    SpreadWidget *vaSpread1() const { return m_grid; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showTotals(const CaseAnalysisTotals &totals);
    std::vector<CaseKey> tickedCases() const;

    SpreadWidget *m_grid;
    QToolBar *m_toolBar;
    ClsIME m_ime;
    QPointer<QObject> m_caller;
    QString m_file;
    QString m_kind;
};

// Puts "KAN_JireiBunseki" into the form registry.
void RegisterKAN_JireiBunseki();

} // namespace doza
