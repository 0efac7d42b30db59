#pragma once
// 設定: the scanner settings of "Vovov.ini" [スキャナ設定] (source, paper, resolution, display of the scanner's
// own window, pixel type, the quality and grey-scale keys the drawing tools read). Inputs the dialog does not
// show are loaded and saved all the same.
#include <QDialog>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace doza {

class ScanDevice;

class FrmDlgScanOpt : public QDialog {
    Q_OBJECT
public:
    explicit FrmDlgScanOpt(QWidget *parent = nullptr);
    ~FrmDlgScanOpt() override;

    // Shows the dialog modally.
    Q_INVOKABLE void Disp();

    void LoadSettings(); // every key into the inputs (done on showing)
    bool GetSources();   // 取得; false when no scanner answered
    void SaveSettings(); // 決定
    void PixelTypeChosen(int index);

    QComboBox *cboSource = nullptr;
    QPushButton *cmdGet = nullptr;
    QRadioButton *optPaper[4] = {};
    QLineEdit *txtDPI = nullptr;
    QRadioButton *optUI[3] = {};
    QRadioButton *optPixel[4] = {};
    QLineEdit *txtBitPixel = nullptr;
    QRadioButton *optFeed[3] = {};
    QRadioButton *optUnit[3] = {};
    QCheckBox *chkIK6 = nullptr;
    QLineEdit *txtBright = nullptr;
    QLineEdit *txtContrast = nullptr;
    QLineEdit *txtGamma = nullptr;
    QLineEdit *txtHighlight = nullptr;
    QLineEdit *txtThreshold = nullptr;
    QLineEdit *txtShadow = nullptr;
    QRadioButton *optIndicator[2] = {};
    QSpinBox *spnQuality = nullptr;
    QCheckBox *chkCompress = nullptr;
    QCheckBox *chkGrey = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    QButtonGroup *group(QRadioButton **buttons, int count, const QString &name, const QStringList &captions);

    QButtonGroup *m_paper = nullptr, *m_ui = nullptr, *m_pixel = nullptr, *m_feed = nullptr, *m_unit = nullptr,
                 *m_indicator = nullptr;
    std::unique_ptr<ScanDevice> m_device;
    bool m_loaded = false;
};

// Registers the form and installs the sound of the scan messages.
void RegisterFrmDlgScanOpt();

} // namespace doza
