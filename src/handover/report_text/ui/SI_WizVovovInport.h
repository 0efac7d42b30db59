#pragma once
// "固定資産評価書フォーマット取込": an appraisal-report text file read into a grid, one row per lot, and the
// ticked rows stored into the open work file (the header's settings first, then ImportRun's store loop).
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <vector>

#include "controls/FocusOrder.h"
#include "exchange/report/ReportTextRecord.h"
#include "grid/ClaSpread.h"
#include "grid/GridModel.h"

class QAction;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace doza {

class SpreadWidget;

class SI_WizVovovInport : public QWidget {
    Q_OBJECT
public:
    static const QString kFormName;
    explicit SI_WizVovovInport(QWidget *parent = nullptr);
    ~SI_WizVovovInport() override;

    // The calling form ("SI_MENU1" from the main menu's toolbar, the hub, or none).
    Q_INVOKABLE void Disp();
    Q_INVOKABLE void Disp(const QString &caller);
    // As the hub and the main menu open it: the calling form itself.
    Q_INVOKABLE void Disp(QObject *caller);

    void InitImportScreen();
    void Command1_Click(int index);
    void ImportToolbarCommand(const QString &id);
    QString ImportStartFolder() const;
    void ImportAppraisalReports();
    // "取込開始": the tick check, the question, the header's settings, the store loop.
    void StartImport();
    void Form_Activate();
    QAction *tool(const QString &id) const;

    // The header items of the last file whose first line passed the check.
    const QStringList &HeaderItems() const { return m_header; }
    // The lines of the file last read that the grid does not hold (from a damaged line on).
    const QStringList &UnreadLines() const { return m_unread; }

    QString pr_strParent;
    ClsTVovovFmt2024 format;
    GridModel grid; // vaSpread1(0)
    ClaSpread spread;

    std::array<QLineEdit *, 4> ImText1{};
    std::array<QLineEdit *, 3> ImNumber1{};
    std::array<QPushButton *, 3> Command1{};
    QLabel *ImText2_1 = nullptr;
    QLabel *LblMsg = nullptr;
    QProgressBar *CSMeter1 = nullptr;
    SpreadWidget *vaSpread1_0 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    void resetProgress();
    void readFile();
    void chooseFile();

    bool m_closing = false;
    QObject *m_lastActive = nullptr; // the screen last active in the main window
    bool m_running = false;
    QStringList m_header;
    QStringList m_unread;
    std::vector<QAction *> m_tools;
    ClsIME m_ime; // of the grid: keys reach its cells without the input method
};

void RegisterSI_WizVovovInport();

} // namespace doza
