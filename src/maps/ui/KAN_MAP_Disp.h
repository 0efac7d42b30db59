#pragma once
// 図面切取ツール: one drawing file at its real resolution with a frame of the size the printed page reserves for
// the drawing; 切り取り cuts the framed part, puts it on the clipboard and hands it to the opener's ClipBrdCopy.
#include <QDialog>
#include <QSizeF>

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolBar;

namespace doza {

class DrawingSlotHost;
class ImageCutView;

// The frame's width × height in millimetres for a report layout and slot; 0 × 0 for a layout without one.
QSizeF CutFrameSizeMm(int lnShosiki, int PicNo);

// The quality label of the tool: the design caption unless 圧縮 is "1"; then "クオリティー:" and the quality
// with "%" when it lies within 15 to 100, else the empty text.
QString CutQualityCaption();

// The resolution (DPI) a bitmap, JPEG or PNG file stores; 0 when it stores none, -1 for a file of another kind
// or one that cannot be read.
int StoredImageDpi(const QString &path);

class KAN_MAP_Disp : public QDialog {
    Q_OBJECT
public:
    explicit KAN_MAP_Disp(QWidget *parent = nullptr);

    // Opens the tool (modal) for the opener, layout, slot and file; true when a cut was handed back.
    bool Disp(DrawingSlotHost *opener, int lnShosiki, int PicNo, const QString &szFileName);

    void DispIni();
    // Loads the file named by Disp or the file dialog (the argument is not used).
    void Load_File(const QString &szFileName = QString());
    void Cut(); // 切り取り
    void RunTool(const QString &id);

    ImageCutView *ImgView = nullptr;
    QPushButton *cmdCut = nullptr;
    QLabel *lblQuality = nullptr;
    QSpinBox *imnDPI = nullptr;
    QDoubleSpinBox *imnScale = nullptr;
    QToolBar *ActiveBar1 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void loadDropped(const QString &path);

    DrawingSlotHost *m_opener = nullptr;
    int m_picNo = 0;
    QString m_fileName;
    bool m_handedBack = false;
};

} // namespace doza
