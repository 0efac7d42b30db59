#pragma once
// "エクセル出力条件": the folder in which one workbook per standard site is made, remembered per calling dialog
// in "ExcelOutput.ini" of the open work folder.
#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;

namespace doza {

class FrmOutputExcel : public QDialog {
    Q_OBJECT
public:
    explicit FrmOutputExcel(QWidget *parent = nullptr);
    ~FrmOutputExcel() override;

    // Shows the dialog modally for the owner form ("SI_prn_01" or "SI_prn_02"); 1 after OK, 2 otherwise. The
    // answer is also left in excelOutputConditions().
    Q_INVOKABLE int Disp(QObject *owner);
    // Clears and fills the dialog as Disp does before it shows it.
    void Prepare(QObject *owner);

    QString GetNewExcelPath() const;
    QString GetExcelPass() const;
    bool GetUpdateFlg() const;

    QLineEdit *imTxt1;     // output folder
    QPushButton *Command1; // "参照(&R)..."
    QPushButton *CmdOk;
    QPushButton *CmdCancel;

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    void showEvent(QShowEvent *event) override;

private:
    void ok();
    void browse();
    void unload();

    QPointer<QObject> m_owner;
    QString m_section;
    bool m_unloaded = false;
    bool m_activated = false;
};

} // namespace doza
