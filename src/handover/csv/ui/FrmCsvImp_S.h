#pragma once
// CSVデータ取込(収益): maps the 227 items of a direct-method income card to the columns of a CSV file and runs
// the import of one card per record.
#include "handover/csv/ui/CsvImportScreen.h"

class QCheckBox;

namespace doza {

class FrmCsvImp_S : public CsvImportScreen {
    Q_OBJECT
public:
    static const QString kFormName;
    explicit FrmCsvImp_S(QWidget *parent = nullptr);

    // Fills and shows the screen; closes it again when the title page lacks its codes.
    Q_INVOKABLE void Disp();
    bool CheckRequiredItems() override;
    void RunCsvImport();

    QCheckBox *CheckBan = nullptr; // 管理番号自動生成

protected:
    void BuildImportItems() override;
    void screenCommand(int index) override;
    bool ownCommand(int index) override;
    bool mayClose() override;
    void csvFileTaken() override;

private:
    void ShowCaseKeyRows();
    void SyncSourceRow(int newRow);
    double rowValue(int row);
};

void RegisterFrmCsvImp_S();

} // namespace doza
