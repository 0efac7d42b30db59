#pragma once
// What the two CSV import screens share: the file input and 参照, the header check box, the prefecture and
// municipality code inputs with their pick list, the appraiser options, the template controls, the mapping
// grid (column 3 the source column) with the source-column grid filled from the file's first record, the ⑥
// pick and the two clear buttons, and the options they remember.
#include <QWidget>
#include <map>
#include <memory>

#include "grid/GridModel.h"
#include "handover/csv/CsvTemplates.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolBar;

namespace doza {

class SpreadWidget;
class CsvCodeInputs;

inline constexpr long kCsvImpBlue = 0xFF0000L;        // RGB(0, 0, 255)
inline constexpr long kCsvImpWhite = 0xFFFFFFL;
inline constexpr long kCsvImpLightOrange = 0xC0E0FFL; // RGB(255, 224, 192)

class CsvImportScreen : public QWidget {
    Q_OBJECT
public:
    ~CsvImportScreen() override;

    GridModel &mapping() { return m_spd0; } // Spd(0)
    GridModel &sources() { return m_spd1; } // Spd(1)
    // The two code inputs and their pick list.
    CsvCodeInputs &codeInputs() { return *m_codes; }
    CsvTemplates &templates() { return *m_templates; }

    // Cmd(0) 参照 and the shared commands 4 and 5; the screen's own commands go to screenCommand.
    void Cmd_Click(int index);
    void ToolbarCommand(const QString &id);
    // True when a file was chosen and taken.
    bool ChooseCsvFile();
    // The path typed into ①取込元ﾌｧｲﾙ, when the input is left: another existing file is taken as 参照 takes
    // it; a path of no file empties the source columns, which belonged to the file before.
    void TakeTypedCsvPath();
    void LoadSourceColumns();
    void PickSourceColumn();
    void ClearMapping(bool all);
    void ShowAppraiserRows();
    int appraiserOption() const;
    // Reads the title page's prefecture and municipality into the code inputs; false (and the box when asked)
    // when the page lacks either.
    bool LoadTitleCodes(bool showMessage);
    // Whether the mapping names the items a run needs (the screen's own rule).
    virtual bool CheckRequiredItems() = 0;
    // The code master of input 0 (prefecture), 1 (municipality) or 10 (the run's appraiser master).
    QString SetCodeMasterPath(int index) const;
    // The whole number the code input holds.
    double codeValue(int index) const;
    // True when the "対象列番号" cell of the row shows the button face.
    bool rowDisabled(int row) const;

    QToolBar *TBar = nullptr;
    QLineEdit *imTxt0 = nullptr;
    QCheckBox *Chk0 = nullptr;
    std::map<int, QLineEdit *> ImNumber1;
    std::map<int, QLineEdit *> ImText1;
    std::map<int, QRadioButton *> Opt;
    std::map<int, QRadioButton *> Opt_Hyokain;
    QComboBox *Cbo0 = nullptr;
    std::map<int, QPushButton *> Cmd;
    QPushButton *CsCmd0 = nullptr;
    SpreadWidget *Spd0 = nullptr;
    SpreadWidget *Spd1 = nullptr;

protected:
    struct Setup {
        QString formName;
        QString caption;
        CsvTemplateKind kind;
        QString mappingColumn3; // header of the mapping grid's column 3
        std::vector<int> appraiserRows; // item rows of the appraiser's number and name
    };
    CsvImportScreen(const Setup &setup, QWidget *parent);

    // Empties the grids, lays them out, adds the item rows, restores the options and reads the source columns.
    void InitImportScreen();
    virtual void BuildImportItems() = 0;
    virtual void screenCommand(int index) = 0;
    // A screen's own handling of a shared command; true when it took it.
    virtual bool ownCommand(int) { return false; }
    // Asked before the screen closes; false keeps it open.
    virtual bool mayClose() { return true; }
    // After another file's columns were read into the source-column grid.
    virtual void csvFileTaken() {}
    void appendItemRow(int no, const QString &name);
    // The refusals before a run, each told in its box: no CSV file, no prefecture or municipality code, a
    // required item unmapped. True when the run may go on.
    bool RunMayStart();
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void build();
    void SetupImportGrids();
    void RestoreImportOptions();
    // Both grids end 1,765 twips above the form's bottom edge.
    void ResizeImportGrids();

    Setup m_setup;
    GridModel m_spd0;
    GridModel m_spd1;
    std::unique_ptr<CsvTemplates> m_templates;
    CsvCodeInputs *m_codes = nullptr;
    bool m_closing = false;
    QString m_loadedPath; // the file whose first record the source-column grid shows
};

} // namespace doza
