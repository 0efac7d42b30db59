#pragma once
// The scanner settings of the program folder's "Vovov.ini", section [スキャナ設定]: the texts as stored, what an
// acquisition takes from them, and the quality, compression and grey keys the drawing tools read.
#include <QString>
#include <QStringList>

#include "platform/scan/ScanDevice.h"

namespace doza {

// Every key as its text (empty when missing).
struct ScanSettings {
    QString source;     // TWAINソース
    QString uiMode;     // UI表示: 0 hidden, 1 shown (multifunction), 2 shown and closed
    QString dpi;        // 解像度
    QString pixelType;  // ピクセルタイプ: 0 black and white, 1 grey, 2 palette, 3 RGB
    QString bitPixel;   // ビットピクセル
    QString paper;      // 用紙サイズ: 0 A4, 1 B5, 2 A5, 3 A3
    QString feeder;     // 給紙方法: 0 flatbed, 1 feeder one side, 2 both sides
    QString units;      // 取込単位: 0 inches, 1 centimetres, 2 pixels
    QString ik6Mode;    // IK6 Mode
    QString brightness; // ブライトネス
    QString contrast;   // コントラスト
    QString gamma;      // ガンマ
    QString highlight;  // ハイライト
    QString threshold;  // しきい値
    QString shadow;     // シャドウ
    QString indicator;  // インジケータ
    QString quality;    // クオリティー
    QString compress;   // 圧縮 ("1" or "0")
    QString grey;       // グレースケール ("1" or "0")
};

QString ScanSettingsSection(); // "スキャナ設定"

ScanSettings ScanSettings_Read();
// Writes every key in the stored order (UI表示 … グレースケール, TWAINソース last). False when the file could not
// be written.
bool ScanSettings_Write(const ScanSettings &settings);

// The JPEG quality when it lies within 15 to 100, else 0.
int ScanSettings_Quality(const ScanSettings &settings);
// 圧縮 and グレースケール are "1".
bool ScanSettings_Compress(const ScanSettings &settings);
bool ScanSettings_Grey(const ScanSettings &settings);

// The bits per pixel a pixel type gives: "1", "8", "8", "24"; empty for another type.
QString ScanBitPixelFor(int pixelType);

// The scan frame of a paper size in a unit (0 inches, 1 centimetres, 2 pixels at the resolution): the device's
// unit code (0, 1, 5) and the right and bottom edges. False for a unit or paper the table does not know.
bool ScanPaperFrame(int paper, int units, int dpi, int &unitCode, double &right, double &bottom);

// What an acquisition is given for the settings.
ScanParams ScanSettings_Params(const ScanSettings &settings);

// The scanner's source list text: the part before the first "," is the current source, each further part
// followed by a "," a source of the list. Only the first 1,024 characters count.
struct ScanSourceList {
    QString current;
    QStringList sources;
};
ScanSourceList ParseScanSources(const QString &text);

} // namespace doza
