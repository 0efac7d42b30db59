#pragma once
// "データ一覧" of the factor-item sets of one kind, opened from the factor-item editor SI_YOU_1 to SI_YOU_4
// held in goDialogCaller: its form name gives the kind, its record (youinItemSet of the kind) the key inputs
// the list reads and the entry it loads. The editor shows its record again once the list has closed.
#include <QPointer>

#include "appraisal/tables/ui/TableListForm.h"

class QLabel;

namespace doza {

class SI_YOU_0 : public TableListForm {
    Q_OBJECT
public:
    explicit SI_YOU_0(QWidget *parent = nullptr);

    Q_INVOKABLE void Disp();
    void Prepare() override;

    // Hidden: the editor's form name ("SI_YOU_1" … "SI_YOU_4"), which the master copy dialog reads.
    QLabel *Label2 = nullptr;

protected:
    void OpenEntry(int row) override;
    void ClearEditor() override;
    void Print() override;
    QWidget *BulkCopyEditor() const override;

private:
    // The editor's record; null without an editor of a known kind.
    YouinItemSet *record() const;
    void refreshEditor();

    QPointer<QObject> m_editor;
};

void RegisterSI_YOU_0();

} // namespace doza
