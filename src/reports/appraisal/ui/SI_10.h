#pragma once
// The report cover screen "評価書表紙": the common values above, the per-lot table below, the work file's
// sentence pattern and its texts. The widgets mirror a CoverSheet, which holds the values and does the
// loading, copying and saving; the form keeps no data of its own.
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <map>

#include "controls/FocusOrder.h"
#include "reports/appraisal/Cover.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLayout;
class QMenu;
class QPushButton;
class QScrollArea;
class QSplitter;

namespace doza {

class SpreadWidget;

class SI_10 : public QWidget {
    Q_OBJECT
public:
    explicit SI_10(QWidget *parent = nullptr);
    ~SI_10() override;

    // Callers pass an empty key: the screen always lists every lot.
    Q_INVOKABLE void Disp(const QString &szLoadName3, double dLoadName4, double dLoadName5);
    // The layout that follows the settings; again after the settings dialog saved.
    void Disp_Init();

    CoverSheet &sheet() { return m_sheet; }
    // Runs a tool by its ID as the toolbar does; other IDs do nothing.
    void RunTool(const QString &toolId);
    QAction *tool(const QString &toolId) const;
    // Shows panel 0 (the common values) or 1 (the per-lot table).
    void SelectPanel(int n);
    int selectedPanel() const { return m_panel; }
    // Enter in ImText1(index): the next input as the screen orders them, then the assessor number in four digits.
    void EnterIn(int index);
    // Puts the widgets' values into the record and back (tests, after the record changed underneath).
    void syncToRecord();
    void syncFromRecord();

    // What closing towards the main menu shows again; set by the program's screen registry.
    static void SetReturnToMenu(std::function<void()> show);

    std::array<QWidget *, CoverSheet::kInputs> ImText1{}; // line or multi-line text inputs
    std::map<int, QPushButton *> SSCommand1;
    QPushButton *SSCommand2 = nullptr; // 別紙入力
    QPushButton *Command1_0 = nullptr; // 代入
    QComboBox *Combo1 = nullptr;
    QCheckBox *Check1 = nullptr;
    QGroupBox *tokyoFrame = nullptr; // 東京都様式
    QLabel *Label_Bun = nullptr;
    QLabel *Label_No = nullptr;
    QLabel *Label_Date = nullptr;
    QLabel *tokyoNote = nullptr;
    std::array<QPushButton *, 2> TabTitle{};
    std::array<QWidget *, 2> panels{};
    QWidget *PnlOn = nullptr;
    SpreadWidget *vaSpread1 = nullptr;
    QSplitter *SSSplitter1 = nullptr;
    QScrollArea *SSScroll1 = nullptr;
    QMenu *Menu01 = nullptr;
    QAction *Menu_Copy = nullptr;
    QAction *Menu_Paste = nullptr;
    QAction *Menu_Clear = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    QWidget *buildCommonPanel();
    QWidget *buildListPanel();
    QWidget *buildOnPanel();
    void addInputRow(QGridLayout *grid, int row, int index, const char *label, int copyButton,
                     QLayout *field = nullptr);
    void onCommand(int index);
    // The grid below the common values keeps a few rows in sight whatever the splitter is given.
    void keepGridRowsInSight();
    void fitRowHeights(int first, int last);
    void setInputText(int index, const QString &text);
    QString inputText(int index) const;
    void commonInputChanged(int index);
    void gridMenu(int which);
    void openSettings();
    void printReport();

    CoverSheet m_sheet;
    ClsIME m_ime;
    int m_panel = 0;
    bool m_activated = false;
    bool m_returnToMenu = true;
    bool m_syncing = false;
    bool m_closed = false;
};

void RegisterSI_10();

} // namespace doza
