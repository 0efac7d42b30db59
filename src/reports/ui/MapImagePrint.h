#pragma once
// The map window's page printed through the report engine: one landscape page holding the page's image, on
// the printer, in the preview or into a PDF file.
#include <QDialog>
#include <QImage>
#include <QString>
#include <vector>

class QPushButton;

namespace doza {

// Puts the image on one landscape page of the paper kept in the print settings of `formName` ("A3", "B4",
// anything else A4), moved by the settings' X and Y shifts, and outputs it in `mode` (printer, preview, or PDF
// into printJob().gszPdfPath). The settings' scale is not used. False, after telling the user, on failure.
bool MapImage_Print(const QImage &image, int mode, const QString &formName = QStringLiteral("FrmMapDisp"));

// Where the map goes after the print settings: 印刷開始, キャンセル, プレビュー, PDF出力.
class MapPrintChoice : public QDialog {
    Q_OBJECT
public:
    explicit MapPrintChoice(QWidget *parent = nullptr);
    // The print mode chosen (PDF: the file asked for and left in printJob().gszPdfPath); -1 when cancelled.
    int Disp();

    std::vector<QPushButton *> CSCmdBtn1;

private:
    int m_mode = -1;
};

// Installs the map window's print hooks: the print settings dialog, the choice, then MapImage_Print.
void InstallMapPrinting();

} // namespace doza
