#pragma once
// "PDF出力条件" (or, for the report data output screen, "エクセル出力条件" / "CSV出力条件"): the appraiser number,
// the output folder and, for a PDF, one file per standard site or one for all. The last values are
// remembered in the program folder's "Vovov.ini", apart for the data output screen.
#include <QDialog>
#include <QPointer>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace doza {

class FrmOutputPdf_SI_H24 : public QDialog {
    Q_OBJECT
public:
    explicit FrmOutputPdf_SI_H24(QWidget *parent = nullptr);
    ~FrmOutputPdf_SI_H24() override;

    // Shows the dialog modally for the owner form; 1 when the output was started, 2 when cancelled. The
    // answer is also left in pdfOutputConditions().
    Q_INVOKABLE int Disp(QObject *owner, int mode);
    // Clears and fills the dialog as Disp does before it shows it.
    void Prepare(QObject *owner, int mode);

    std::array<QLineEdit *, 2> imTxt;  // 0 appraiser number, 1 output folder
    QGroupBox *Frame1;                 // "出力タイプ"
    std::array<QRadioButton *, 2> Opt; // "標準宅地毎", "一括"
    std::array<QPushButton *, 3> Cmd;  // start, "キャンセル", "参照"
    QLabel *Label1_2;                  // the note about the handwritten appraiser name
    std::array<QLabel *, 2> Image1;    // PDF output icon, data output icon

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void start();
    void cancel();
    void browse();
    void unload();

    QPointer<QObject> m_owner;
    QString m_ownerName;
    int m_mode = 0;
    bool m_unloaded = false;
};

} // namespace doza
