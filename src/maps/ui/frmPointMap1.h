#pragma once
// The window "最寄駅・最寄バス停" (frmPointMap1): the target and options of a nearest-point search, the
// result grid with the route page of the chosen row, and the hand-back of the chosen row to the caller.
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

#include "common/ReportingErrors.h"
#include "grid/GridModel.h"
#include "maps/PointSearchRun.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSplitter;
class QToolBar;

namespace doza {

class SpreadWidget;
class WebMapPage;

class frmPointMap1 : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString SelectName READ SelectName)
    Q_PROPERTY(QString SelectName2 READ SelectName2)
    Q_PROPERTY(QString SelectRosen READ SelectRosen)
    Q_PROPERTY(double SelectDKyori READ SelectDKyori)
    Q_PROPERTY(double SelectCKyori READ SelectCKyori)
    Q_PROPERTY(int SelectRow READ SelectRow)
public:
    explicit frmPointMap1(QWidget *parent = nullptr);
    ~frmPointMap1() override;

    // Shows the window modally; -1 when the user took a row back, else 0.
    Q_INVOKABLE int ShowSearch(const QString &kind, double prefecture, double city, const QString &address,
                               double latitude, double longitude, int slot, int callMode);

    QString SelectName() const;
    QString SelectName2() const;
    QString SelectRosen() const;
    double SelectDKyori() const;
    double SelectCKyori() const;
    int SelectRow() const;
    QString KenName() const;
    QString SikuName() const;

    // The prefecture of the general settings that preselects the prefecture list (installed at start-up).
    static std::function<double()> &SettingsPrefecture();
    // The lines of a case master's pick list (path, item width) as every screen's list shows them (installed
    // at start-up); without it the lists stay empty.
    using MasterLinesReader = std::function<QStringList(const QString &path, int width)>;
    static MasterLinesReader &MasterLines();

    PointSearchRun &run() { return *m_run; }
    GridModel &grid() { return m_grid; }
    QString kind() const { return m_run->kind; }
    QString settingsFile() const;
    // The kind-and-slot section of the saved options.
    QString optionsSection() const;

    // Controls by their form names.
    QComboBox *Combo1_0 = nullptr; // sort
    QComboBox *Combo2_0 = nullptr; // range
    QComboBox *Combo3 = nullptr;   // kind
    QLineEdit *ImNumber1_2 = nullptr;
    QLineEdit *ImNumber1_3 = nullptr;
    QLineEdit *ImText1_0 = nullptr;
    QLineEdit *ImText1_1 = nullptr;
    QLineEdit *ImText2_0 = nullptr;
    QLineEdit *ImNumber2_0 = nullptr;
    QLineEdit *ImNumber2_1 = nullptr;
    std::array<QRadioButton *, 6> Option1{};
    std::array<QCheckBox *, 12> Check1{}; // 5 unused
    std::array<QGroupBox *, 4> Frame1{};
    QPushButton *cmdCalc = nullptr;
    QPushButton *cmdFolder = nullptr;
    std::array<QPushButton *, 2> CSCmdTool{};
    QLabel *lblErrMsg = nullptr;
    QLabel *lblNoServer = nullptr;
    QListWidget *List1 = nullptr;
    SpreadWidget *vaSpread1 = nullptr;
    WebMapPage *WebKokudo = nullptr;
    QToolBar *ssToolBars = nullptr;
    QAction *tool(const QString &id) const;

    // Commands (the buttons and tools run these).
    void Search();
    void AssignAndClose();
    void CloseWithoutResult();
    void OpenRouteInBrowser(int row);
    void PickCapturedPoint();
    void ChooseFolder();
    // The user's own points: "新規ポイント追加", the grid button "変更" of a row, "ポイント削除".
    void AddNewPoint();
    void ChangePointOfRow(int row);
    bool DeleteActivePoint();

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class PointHost; // the upkeep's view of this window, in frmPointMap1_Points.cpp
    QMetaObject::Connection m_focusWatch; // QApplication::focusChanged, cut before the children go
    void buildControls();
    void wireControls();
    // Target and options between the controls and the run.
    void readControls();
    void writeTarget();
    void setNumber(QLineEdit *box, double value, int decimals);
    void showHint();
    void firstActivation();
    void setBusy(bool busy);
    void navigate(const QString &pathAndQuery);
    QString pageScale();

    // Kind, defaults and saved options.
    void FillKindList();
    void SwitchKind(const QString &kind);
    void FillSortList();
    void ApplyKindDefaults();
    void LoadOptions();
    void SaveOptions();
    void RestoreTarget();
    void FillRangeList();
    QString NormalizeRange(const QString &text) const;
    void travelModeClicked(bool walk);
    void rangeEdited();
    // Pick lists of the prefecture and city codes.
    void showPickList(int mode);
    void pickListClicked(int index);
    void hidePickList();

    GridModel m_grid;
    std::unique_ptr<PointSearchRun> m_run;
    bool m_result = false;
    int m_callMode = 0;
    int m_slot = 0;
    int m_pickMode = -1;
    ToldOnce m_listRead;
    bool m_activated = false;
    bool m_filling = false;
    bool m_pointUpkeep = false; // the upkeep moves the active cell itself: no second mark and route page
};

void RegisterfrmPointMap1(std::function<double()> settingsPrefecture = {},
                          frmPointMap1::MasterLinesReader masterLines = {});

} // namespace doza
