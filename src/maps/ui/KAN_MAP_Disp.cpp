/*
 * Shows a drawing at a known resolution, lets the user place a millimetre-sized frame on it and
 * returns the framed part as an image. Disp sets the frame from layout and slot, loads the file
 * and blocks in exec until the dialog ends; Cut or the toolbar normally ends it. The image model
 * inside ImgView holds picture, resolution, frame and corners, so the spin boxes, Load_File and
 * Cut all work through it. The free functions read a resolution from file headers, choose the
 * frame size and word the quality label.
 */
#include "maps/ui/KAN_MAP_Disp.h"
#include "platform/image/PictureRead.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>

#include "common/Rounding.h"
#include "controls/FileDialogs.h"
#include "controls/ImageCutView.h"
#include "controls/ToolBars.h"
#include "maps/ScanSettings.h"
#include "maps/ui/DrawingSlotHost.h"
#include "platform/cursor/Hourglass.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

const QString kQualityDesignCaption = QStringLiteral("クオリティー設定：");

// The ids are what RunTool compares against, so an id changed here must change there too.
const ToolDef kTools[] = {{"ID_ファイルを開く", "ファイルを開く"}, {"ID_戻る", "戻る"}};

// Little-endian, as bitmap headers store numbers. The caller must make sure four bytes exist from
// the offset.
quint32 le32(const QByteArray &b, qsizetype at) {
    const auto *p = reinterpret_cast<const uchar *>(b.constData()) + at;
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

// Big-endian, for JPEG and PNG: the bytes 0x01 0x2C give 300. The uchar cast keeps bytes from 0x80
// up from being sign-extended.
quint32 be(const QByteArray &b, qsizetype at, int bytes) {
    quint32 v = 0;
    for (int i = 0; i < bytes; ++i)
        v = v << 8 | uchar(b.at(at + i));
    return v;
}

// An inch is 0.0254 m. Rounding matters: 11811 dots per metre come to 299.9994, which must give
// 300 and not 299.
int dpiOfMetres(double perMetre) {
    return int(std::nearbyint(perMetre * 0.0254));
}

} // namespace

// Reads at most the first 65536 bytes and picks the format by its signature, not by the file name.
// Only the horizontal resolution is used.
int StoredImageDpi(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray head = f.read(1 << 16);
    // The horizontal pixels per metre stand at offset 38; 3780 there gives 96 DPI.
    if (head.startsWith("BM") && head.size() >= 46)
        return dpiOfMetres(double(qint32(le32(head, 38))));
    if (head.startsWith("\xFF\xD8")) {
        // Walks the segments after the two-byte start marker, each being 0xFF, a marker byte and a
        // two-byte length, until the JFIF segment turns up.
        for (qsizetype at = 2; at + 4 <= head.size() && uchar(head.at(at)) == 0xFF;) {
            const int marker = uchar(head.at(at + 1));
            const qsizetype length = qsizetype(be(head, at + 2, 2));
            if (marker == 0xE0 && at + 16 <= head.size() && head.mid(at + 4, 5) == QByteArray("JFIF\0", 5)) {
                const int units = uchar(head.at(at + 11));
                const int density = int(be(head, at + 12, 2));
                // Unit 1 is dots per inch and unit 2 dots per centimetre, so 118 becomes 299.72
                // and then 300. Other units give only an aspect ratio, hence 0.
                return units == 1 ? density : units == 2 ? int(std::nearbyint(density * 2.54)) : 0;
            }
            // Compressed picture data follows the 0xDA segment, and a length counts its own two
            // bytes, so less than 2 is malformed.
            if (marker == 0xDA || length < 2)
                break;
            at += 2 + length;
        }
        return -1;
    }
    if (head.startsWith("\x89PNG")) {
        // After the four-letter chunk name come the horizontal and vertical densities, four bytes
        // each, and a unit byte, where 1 means per metre.
        const qsizetype at = head.indexOf("pHYs");
        if (at < 0 || at + 13 > head.size())
            return 0;
        return uchar(head.at(at + 12)) == 1 ? dpiOfMetres(be(head, at + 4, 4)) : 0;
    }
    return -1;
}

QSizeF CutFrameSizeMm(int lnShosiki, int PicNo) {
    switch (lnShosiki) {
    case 1:
        return {131, 85};
    case 2:
    case 4:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
        return {123, 95};
    case 3:
        return PicNo == 0 ? QSizeF(121, 145) : QSizeF(117, 76);
    case 5:
        return {123, 133};
    case 6:
        return PicNo == 0 ? QSizeF(125, 166) : QSizeF(127, 81);
    case 14:
        return {142, 120};
    // Here slots 0 and 1 both get the tall frame; in layouts 3 and 6 only slot 0 does.
    case 22:
        return PicNo == 0 || PicNo == 1 ? QSizeF(125, 166) : QSizeF(145, 95);
    case 101:
        return {145, 100};
    case 102:
        return {145, 95};
    case 103:
        return {153, 188};
    case 104:
        return {153, 240};
    default:
        return {0, 0};
    }
}

QString CutQualityCaption() {
    const ScanSettings s = ScanSettings_Read();
    if (!ScanSettings_Compress(s))
        return kQualityDesignCaption;
    const int quality = ScanSettings_Quality(s);
    if (quality <= 0)
        return {};
    return QStringLiteral("クオリティー:") + VbFormat(quality, QStringLiteral("##0")) + u'%';
}

KAN_MAP_Disp::KAN_MAP_Disp(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("KAN_MAP_Disp"));
    setWindowTitle(QStringLiteral("図面切取ツール"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    auto *layout = new QVBoxLayout(this);
    ActiveBar1 = new QToolBar;
    ActiveBar1->setObjectName(QStringLiteral("ActiveBar1"));
    AddTools(ActiveBar1, this, kTools, [this](const QString &id) { RunTool(id); });
    layout->addWidget(ActiveBar1);

    auto *top = new QHBoxLayout;
    auto *lines = new QVBoxLayout;
    lines->addWidget(new QLabel(QStringLiteral("事例地をクリックすると、四角の枠が表示されます。")));
    lines->addWidget(new QLabel(QStringLiteral("切り取る位置が定まったら、切り取りボタンをクリックしてください。")));
    top->addLayout(lines);
    cmdCut = new QPushButton(QStringLiteral("切り取り"));
    cmdCut->setObjectName(QStringLiteral("cmdCut"));
    cmdCut->setEnabled(false);
    top->addWidget(cmdCut);
    lblQuality = new QLabel(kQualityDesignCaption);
    lblQuality->setObjectName(QStringLiteral("lblQuality"));
    top->addWidget(lblQuality);
    top->addWidget(new QLabel(QStringLiteral("解 像 度")));
    imnDPI = new QSpinBox;
    imnDPI->setObjectName(QStringLiteral("imnDPI"));
    imnDPI->setRange(0, 99999);
    imnDPI->setButtonSymbols(QAbstractSpinBox::NoButtons);
    top->addWidget(imnDPI);
    top->addWidget(new QLabel(QStringLiteral("DPI")));
    top->addWidget(new QLabel(QStringLiteral("ｽｹｰﾙ比率")));
    imnScale = new QDoubleSpinBox;
    imnScale->setObjectName(QStringLiteral("imnScale"));
    imnScale->setDecimals(1);
    imnScale->setRange(0, 99999);
    imnScale->setValue(100);
    imnScale->setButtonSymbols(QAbstractSpinBox::NoButtons);
    top->addWidget(imnScale);
    top->addStretch(1);
    layout->addLayout(top);

    ImgView = new ImageCutView;
    layout->addWidget(ImgView, 1);

    connect(cmdCut, &QPushButton::clicked, this, [this] { RunGuarded([this] { Cut(); }); });
    // Passes on a resolution typed by hand, which is needed when the file stores none.
    connect(imnDPI, &QSpinBox::valueChanged, this, [this](int dpi) { ImgView->model().setDpi(dpi); });
    // A zero or empty ratio is ignored.
    connect(imnScale, &QDoubleSpinBox::valueChanged, this, [this](double ratio) { ImgView->setScalePercent(ratio); });
    connect(ImgView, &ImageCutView::fileDropped, this, [this](const QString &path) { loadDropped(path); });
    DispIni();
}

bool KAN_MAP_Disp::Disp(DrawingSlotHost *opener, int lnShosiki, int PicNo, const QString &szFileName) {
    m_opener = opener;
    m_picNo = PicNo;
    m_fileName = szFileName;
    m_handedBack = false;
    setWindowTitle(QStringLiteral("図面切取ツール") + u'-' + QString::number(PicNo) + u'-' + szFileName);
    const QSizeF frame = CutFrameSizeMm(lnShosiki, PicNo);
    // Set before the file is loaded.
    ImgView->model().setFrameSizeMm(frame.width(), frame.height());
    DispIni();
    lblQuality->setText(CutQualityCaption());
    if (!szFileName.isEmpty())
        Load_File(szFileName);
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
    ImgView->model().clear();
    ImgView->redisplay();
    // The opener is kept only while the dialog runs.
    m_opener = nullptr;
    return m_handedBack;
}

void KAN_MAP_Disp::DispIni() {
    ImgView->redisplay();
}

// Drops the old picture first, so a file that cannot be read leaves the view empty.
void KAN_MAP_Disp::Load_File(const QString &) {
    ImgView->model().clear();
    ImgView->redisplay();
    QImage picture;
    {
        HourglassCursor hourglass;
        picture = ReadPictureFile(m_fileName);
    }
    if (picture.isNull())
        return;
    ImgView->model().setImage(picture);
    ImgView->redisplay();
    // What the file stores, not the reader's stand-in for a file that stores none.
    int dpi = StoredImageDpi(m_fileName);
    // Only -1 falls back to the reader's value; 0 stays 0 and leads to the prompt below.
    if (dpi < 0)
        dpi = int(std::nearbyint(picture.dotsPerMeterX() * 0.0254));
    imnDPI->setValue(dpi);
    // Set directly as well, because the spin box sends no signal when its value does not change,
    // as with two files of equal resolution.
    ImgView->model().setDpi(dpi);
    // Returning here also keeps a zero out of the division below.
    if (dpi <= 1) {
        MsgBox(QStringLiteral("解像度を入力してください。"), vbInformation);
        imnDPI->setFocus();
        return;
    }
    // Scales to 72 dots per inch: a 300 DPI file gives 24 percent.
    imnScale->setValue(RoundValue(72.0 / dpi * 100.0, 1, -1));
    ImgView->setScalePercent(imnScale->value());
    DispIni();
    cmdCut->setEnabled(true);
}

// Replaces only the picture; file name, resolution and scale stay as they stand.
void KAN_MAP_Disp::loadDropped(const QString &path) {
    QImage picture;
    {
        HourglassCursor hourglass;
        picture = ReadPictureFile(path);
    }
    ImgView->model().clear();
    if (!picture.isNull())
        ImgView->model().setImage(picture);
    ImgView->redisplay();
}

void KAN_MAP_Disp::Cut() {
    ImageCutModel &model = ImgView->model();
    if (!model.hasImage())
        return;
    QImage piece;
    {
        HourglassCursor hourglass;
        piece = model.cut();
    }
    if (piece.isNull())
        return;
    // The clipboard must be filled before ClipBrdCopy tells the opener which slot the cut belongs
    // to.
    QGuiApplication::clipboard()->setImage(piece);
    model.clearCorners();
    m_handedBack = true;
    if (m_opener)
        m_opener->ClipBrdCopy(m_picNo);
    accept();
}

void KAN_MAP_Disp::RunTool(const QString &id) {
    if (id == QStringLiteral("ID_ファイルを開く")) {
        QString folder, title;
        const QString path = OpenFileDialog(this,
                                            QStringList{QStringLiteral("画像ファイル (*.bmp;*.jpg;*.png;*.tif)"),
                                                        QStringLiteral("*.bmp;*.jpg;*.jpeg;*.png;*.tif;*.tiff"),
                                                        QStringLiteral("すべてのファイル (*.*)"), QStringLiteral("*.*")}
                                                .join(QChar(0)),
                                            folder, title, false);
        if (path.isEmpty())
            return;
        // Must be set before the call, since Load_File reads this member and ignores its argument.
        m_fileName = path;
        Load_File(path);
    } else if (id == QStringLiteral("ID_戻る")) {
        reject();
    }
}

void KAN_MAP_Disp::closeEvent(QCloseEvent *event) {
    ImgView->model().clear();
    ImgView->redisplay();
    QDialog::closeEvent(event);
}

} // namespace doza
