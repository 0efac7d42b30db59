#pragma once
// Re-saving drawing pictures in another format: a picture file is loaded (its kind told from its content) and
// saved with the encoder the format text names, JPEG with a quality. Used to shrink drawing files and to
// re-encode converted pages, also over the file itself.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace doza {

// The encoder of a format text, regardless of case: "JPG" JPEG, "GIF" GIF, "TIF" TIFF, "PNG" PNG, anything
// else BMP. The name is Qt's image format name ("jpeg", "gif", "tiff", "png", "bmp").
QByteArray ConvImage_Encoder(const QString &format);
// The JPEG quality of a given number: its absolute value, at most 100.
int ConvImage_JpegQuality(long quality);

// True when the path names an existing file (not a folder).
bool ConvImage_IsFile(const QString &path);
// The picture of the file with any transparency laid over black; a null image when it cannot be read.
QImage ConvImage_LoadFile(const QString &path);
// Saves the picture to the path with the format's encoder (through a temporary file, so a failed save leaves
// what was there). False for a null picture or a failed save; GIF cannot be written here and always fails.
bool ConvImage_SaveImage(const QImage &image, const QString &path, const QString &format, long quality);

// Loads the source and saves it to the target in the format (source and target may be the same file). A
// missing source ("指定された画像ファイルが存在しません。") or a failed load or save ("画像の保存に失敗しました。")
// is reported with the critical icon. True when saved.
bool ConvImage_ConvertFile(const QString &source, const QString &target, const QString &format, long quality);

} // namespace doza
