#pragma once
// "比準表・要因項目一括ファイル授受": hands the comparison tables and factor-item sets of one table set out as
// password archives (one per kind) and takes a folder of such archives back into the current folder. A
// view over BulkFileExchange, which holds the lists and does the work.
#include <QDialog>

#include "appraisal/tables/BulkFileExchange.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace doza {

class KAN_HIJUN_FD : public QDialog {
    Q_OBJECT
public:
    explicit KAN_HIJUN_FD(QWidget *parent = nullptr);

    // (caller form): opens modally.
    Q_INVOKABLE void Disp(const QVariantList &args);
    // The steps of Disp before the form shows.
    void Prepare();

    BulkFileExchange &exchange() { return m_exchange; }

    QCheckBox *Check1[kBulkKinds] = {};
    QComboBox *Combo1 = nullptr;
    QLineEdit *FD_Path = nullptr;
    // 0 "閉じる", 1 "複写開始", 2 "復元開始", 3 "参照".
    QPushButton *CSCmdBtn1[4] = {};
    QLabel *Text1 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void copyStart();
    void browse();
    void restoreStart();
    void finish();

    BulkFileExchange m_exchange;
    int m_filling = 0;
    bool m_closed = false;
};

void RegisterKAN_HIJUN_FD();

} // namespace doza
