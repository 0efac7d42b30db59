#pragma once
// The frame of the print dialogs of the table lists: the menu "【ファイル】" (print settings under the
// dialog's form name, printer choice, end), the panel title, the dialog's own options, the status text, the
// meter and the buttons "印刷開始", "プレビュー", "キャンセル" and "PDF出力" (the file asked first). A job
// runs over the ticked rows of the list and the dialog closes after it.
#include <QDialog>
#include <array>
#include <functional>

#include "appraisal/tables/TickedRowsPrint.h"

class QAbstractButton;
class QColor;
class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace doza {

class TablePrintDialog : public QDialog {
    Q_OBJECT
public:
    // formName: the name its print settings are kept under ("SI_HJN_P01", "SI_YOU_P01").
    TablePrintDialog(const QString &formName, const QString &panelTitle, QWidget *owner);

    // Runs the job in print mode 0 (printer), 1 (preview) or 2 (PDF to the chosen file), then closes.
    virtual void PRN_MAIN(int mode) = 0;

    std::array<QPushButton *, 4> CSCmdBtn1{}; // 印刷開始, プレビュー, キャンセル, PDF出力
    QLabel *Text1 = nullptr;
    QProgressBar *CSMeter1 = nullptr;

    // Shows an option of the dialog in white on dark red when on, else in offText on the button face.
    static void PaintOption(QAbstractButton *option, const QColor &offText);

protected:
    // Where the dialog puts its options (above the status text).
    QVBoxLayout *optionsLayout() const { return m_options; }
    // The meter and status text follow the job; pending events run so that the window repaints.
    PrintProgress progress();
    // Runs job in the mode (the PDF file of mode 2 the one asked for): job calls begin, which begins the print
    // job, once it has counted its ticked rows, puts its pages out in the mode and ends the job (RunTickedRowsJob);
    // nothing is begun or ended when no row was ticked. Then the dialog closes.
    using JobBody = std::function<void(const std::function<void()> &begin)>;
    void RunJob(int mode, const JobBody &job);

private:
    void PdfClicked();

    QString m_formName;
    QString m_pdfPath;
    QVBoxLayout *m_options = nullptr;
};

} // namespace doza
