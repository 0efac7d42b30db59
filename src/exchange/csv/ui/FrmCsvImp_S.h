#pragma once
// CSVデータ取込(収益): maps the 227 items of a direct-method income card to the columns of a CSV file and runs
// the import of one card per record.
#include <QWidget>
#include <memory>

#include "grid/GridModel.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace doza {

class CsvTemplates;
class SpreadWidget;

class FrmCsvImp_S : public QWidget {
    Q_OBJECT
public:
    static const QString kFormName;
    explicit FrmCsvImp_S(QWidget *parent = nullptr);
    ~FrmCsvImp_S() override;

    // Fills and shows the screen; closes it again when the title page lacks its codes.
    Q_INVOKABLE void Disp();

    // The controls by their array and index, for the dispatch and for tests.
    QPushButton *cmd(int index) const;
    QPushButton *csCmd() const { return m_csCmd; }
    QLineEdit *imTxt() const { return m_path; }
    QLineEdit *imNumber1(int index) const { return m_code[index]; }
    QLineEdit *imText1(int index) const { return m_name[index]; }
    QCheckBox *chk() const { return m_title; }
    QCheckBox *checkBan() const { return m_checkBan; }
    QRadioButton *opt(int index) const { return m_opt[index]; }
    QRadioButton *optHyokain(int index) const { return m_hyokain[index]; }
    QComboBox *cbo() const { return m_cbo; }
    GridModel &mapping() { return m_map; }
    GridModel &sources() { return m_src; }

    void PickSourceColumn();
    void LoadSourceColumns();
    bool CheckRequiredItems();
    void RunCsvImport();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void InitImportScreen();
    void BuildImportItems();
    void RestoreImportOptions();
    bool LoadTitleCodes(bool withMessage);
    void ChooseCsvFile();
    void ClearMapping(bool allRows);
    void ShowAppraiserRows();
    void ShowCaseKeyRows();
    void SyncSourceRow(int newRow);
    void onCmd(int index);
    bool isDisabledRow(int row) const;
    double rowValue(int row) const;
    int appraiserOption() const;

    GridModel m_map;
    GridModel m_src;
    SpreadWidget *m_mapView = nullptr;
    SpreadWidget *m_srcView = nullptr;
    QPushButton *m_cmd[9] = {};
    QPushButton *m_csCmd = nullptr;
    QLineEdit *m_path = nullptr;
    QLineEdit *m_code[2] = {};
    QLineEdit *m_name[2] = {};
    QCheckBox *m_title = nullptr;
    QCheckBox *m_checkBan = nullptr;
    QRadioButton *m_opt[2] = {};
    QRadioButton *m_hyokain[3] = {};
    QComboBox *m_cbo = nullptr;
    std::unique_ptr<CsvTemplates> m_templates;
    bool m_closing = false;
};

void RegisterFrmCsvImp_S();

} // namespace doza
