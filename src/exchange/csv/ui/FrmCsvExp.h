#pragma once
// The CSV export screen: the user lays out the output columns from the fixed item table (or a stored
// template), names the output folder and writes the standard lots of the title's municipality to one CSV
// file. Modeless inside the main window; closing it shows the main menu again.
#include <QString>
#include <QWidget>
#include <map>
#include <memory>

#include "grid/GridModel.h"
#include "settings/ChoiceMasters.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolBar;

namespace doza {

class CsvTemplates;
class SpreadWidget;

class FrmCsvExp : public QWidget, public ListBoxOwner {
    Q_OBJECT
public:
    static const QString kFormName;
    static const QString kCaption; // "CSVデータ出力"

    explicit FrmCsvExp(QWidget *parent = nullptr);
    ~FrmCsvExp() override;

    // Fills the screen, shows it and closes it again when the title record gives no codes.
    Q_INVOKABLE void Disp();

    GridModel &items() { return m_items; }
    GridModel &mapping() { return m_mapping; }
    CsvTemplates &templates() { return *m_templates; }

    void Cmd_Click(int index);
    void CsCmd_Click(int index);
    void ToolbarCommand(const QString &id);
    // False (after its message) when the title record has no prefecture or municipality code.
    bool LoadTitleCodes(bool withMessage);
    void PickExportItem();
    void PickAllExportItems();
    void MoveMappingRows(bool up);
    void ClearMappingRows();
    void ChooseOutputFolder();
    void RunExport();
    // The pick list of code input i (0 prefecture, 1 municipality).
    void ShowCodePickList(int index);
    // Enter in code input i.
    void CodeEnter(int index);
    // PageUp (33) and PageDown (34) in the open pick list.
    void CodePageKey(int keyCode);
    // A click on entry `row` (from 0) of the pick list.
    void ListClicked(int row);
    // The code input whose pick list is open: -1 none.
    int listIndex() const { return m_listIndex; }

    // ListBoxOwner
    void ClearList() override;
    void AddListItem(const QString &text) override;
    void HideList() override;
    void SetListBackColor(QRgb color) override;

    QToolBar *SSActiveToolBars1 = nullptr;
    std::map<int, QLabel *> Label1;
    QLineEdit *imTxt0 = nullptr;
    std::map<int, QLineEdit *> ImNumber1;
    std::map<int, QLineEdit *> ImText1;
    std::map<int, QRadioButton *> Opt;
    QComboBox *Cbo0 = nullptr;
    std::map<int, QPushButton *> Cmd;
    std::map<int, QPushButton *> CsCmd;
    QCheckBox *Chk0 = nullptr;
    std::map<int, SpreadWidget *> Spd;
    QListWidget *List1 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void InitExportScreen();
    void SetupExportGrids();
    void BuildExportItems();
    void RestoreExportOptions();
    void SetCodeMasterPath(int index);
    void NextInputFocus(int index);
    void fillMappingRow(int row, int itemRow);
    bool activeMappingRow(int &row) const;

    GridModel m_items;
    GridModel m_mapping;
    std::unique_ptr<CsvTemplates> m_templates;
    int m_listIndex = -1;
    QString m_master;                    // the code master of the open pick list
    std::map<int, QString> m_focusValue; // each code input's value when it got the focus
    bool m_closing = false;
};

void RegisterFrmCsvExp();

} // namespace doza
