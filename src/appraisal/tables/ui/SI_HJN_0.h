#pragma once
// "データ一覧" of the comparison tables of SI_HJN.MDB, opened from the comparison-table editor SI_HJN_1 (held
// in goDialogCaller while it opens the list, else the loaded editor).
#include <QPointer>

#include "appraisal/tables/ui/TableListForm.h"

namespace doza {

class SI_HJN_1;

class SI_HJN_0 : public TableListForm {
    Q_OBJECT
public:
    explicit SI_HJN_0(QWidget *parent = nullptr);

    Q_INVOKABLE void Disp();
    void Prepare() override;

protected:
    void OpenEntry(int row) override;
    void ClearEditor() override;
    void Print() override;
    QWidget *BulkCopyEditor() const override { return nullptr; }

private:
    QPointer<SI_HJN_1> m_editor;
};

void RegisterSI_HJN_0();

} // namespace doza
