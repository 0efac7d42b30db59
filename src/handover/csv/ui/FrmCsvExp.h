#pragma once
// The CSV export screen: the user lays out the output columns from the fixed item table (or a stored
// template), names the output folder and writes the standard lots of the title's municipality to one CSV
// file. Modeless inside the main window; closing it shows the main menu again.
#include <QString>
#include <QWidget>
#include <map>
#include <memory>

#include "grid/GridModel.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolBar;

namespace doza {

class CsvCodeInputs;
class CsvTemplates;
class SpreadWidget;

class FrmCsvExp : public QWidget {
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
    // The two code inputs and their pick list.
    CsvCodeInputs &codeInputs() { return *m_codes; }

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

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    void InitExportScreen();
    void SetupExportGrids();
    void BuildExportItems();
    void RestoreExportOptions();
    void fillMappingRow(int row, int itemRow);
    bool activeMappingRow(int &row) const;

    GridModel m_items;
    GridModel m_mapping;
    std::unique_ptr<CsvTemplates> m_templates;
    CsvCodeInputs *m_codes = nullptr;
    bool m_closing = false;
};

void RegisterFrmCsvExp();

} // namespace doza
