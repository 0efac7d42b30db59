#pragma once
// The correction-rate list "地価公示・基準地補正率一覧表(主税局仕様)": the standard lots of the work file that
// coincide with an official or a benchmark point, one list per point kind on two tabs, imported from the
// assigned lots, computed per row, printed ten a page, and kept in "SI_OPT_9.MDB". The main menu opens it;
// closing it saves both lists and shows the menu again.
#include <QWidget>
#include <array>

#include "reports/lists/RateListStore.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolBar;

namespace doza {

class GridModel;
class SpreadWidget;
class frmListBox;

class SI_OPT_009 : public QWidget {
    Q_OBJECT
public:
    explicit SI_OPT_009(QWidget *parent = nullptr);
    ~SI_OPT_009() override;

    // Shows the screen, creates the store when missing, fills the title panel and both lists.
    Q_INVOKABLE void Disp();
    // Tab 0 公示地, 1 基準地.
    void SelectTab(int index);
    // The toolbar's commands by tool id; they act on the list of the visible panel.
    void RunTool(const QString &id);
    // The panel buttons of a list: import, 行挿入, 行削除, and the three print commands (tool ids
    // "ID_印刷", "ID_プレビュー", "ID_PDF出力").
    void Import(RateListKind kind);
    void InsertRow(RateListKind kind);
    void DeleteRow(RateListKind kind);
    void Print(RateListKind kind, const QString &toolId);
    // The "内訳" button of a row.
    void OpenBreakdown(RateListKind kind, int row);
    // The point-number pick list for a cell (List_Disp_KO / List_Disp_CO), and its choice.
    void ShowPointList(RateListKind kind, int col, int row);
    void pr_fmListBox_ListEnter(const QString &text);
    void HidePointList();

    GridModel &list(RateListKind kind) { return *m_lists[int(kind)]; }
    int currentTab() const { return m_tab; }
    // The settings as the title panel shows them.
    RateListSettings settings() const;
    frmListBox *pickList() const { return m_pickList; }

    static const QString kFormName;

    QToolBar *SSActiveToolBars1 = nullptr;
    std::array<QLineEdit *, 3> ImText1{};
    QLineEdit *ImNumber1_0 = nullptr;
    QLabel *LblPriceDate = nullptr;
    std::array<QCheckBox *, 3> Check1{};
    QCheckBox *Check12 = nullptr;
    std::array<QPushButton *, 2> Tab{};
    QStackedWidget *Panels = nullptr;
    std::array<SpreadWidget *, 2> vaSpread{};
    std::array<QRadioButton *, 2> Option1{};
    std::array<QRadioButton *, 2> Option2{};
    std::array<QPushButton *, 2> CmdImport{};
    std::array<QPushButton *, 2> CmdInsert{};
    std::array<QPushButton *, 2> CmdDelete{};

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    QWidget *buildTitlePanel();
    QWidget *buildPanel(RateListKind kind);
    void applySettings(const RateListSettings &s);
    void colourOptions();
    RateListKind visibleKind() const { return m_tab == 0 ? RateListKind::Official : RateListKind::Benchmark; }

    std::array<GridModel *, 2> m_lists{};
    frmListBox *m_pickList = nullptr;
    int m_pickListKind = -1;
    int m_tab = 0;
    RateListSettings m_loaded;
};

void RegisterSI_OPT_009();

} // namespace doza
