#pragma once
// The CSV import of register records, memo prices and time-correction rates "CSVデータ取込".
#include "handover/csv/ui/CsvImportScreen.h"

namespace doza {

class FrmCsvImp : public CsvImportScreen {
    Q_OBJECT
public:
    static const QString kFormName;

    explicit FrmCsvImp(QWidget *parent = nullptr);

    // Fills the screen, shows it, and closes it again when the title page lacks its codes.
    Q_INVOKABLE void Disp();
    // Fills the screen without showing it.
    void InitScreen() { InitImportScreen(); }
    bool CheckRequiredItems() override;
    void RunCsvImport();

protected:
    void BuildImportItems() override;
    void screenCommand(int index) override;
};

void RegisterFrmCsvImp();

} // namespace doza
