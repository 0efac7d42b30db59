#pragma once
// The picture conversions the drawing screens hand to a converter: one input file, one output beside it or the
// file itself turned grey. Pictures are read by their content, never by their extension.
#include <QImage>
#include <QString>

namespace doza {

// The first page of a PDF file drawn at the resolution given; a null image when the file cannot be read or drawn.
QImage RenderPdfFirstPage(const QString &path, double dpi = 200);

// Converts the picture at source into target: mode 1, 4, 5 and 6 write JPEG (6 reads the first page of a
// PDF), 2 and 3 write a Windows bitmap. False when the input cannot be read, the mode is unknown or the
// target cannot be written (an existing target is then kept).
bool ConvertPictureFile(const QString &source, const QString &target, int mode);

// Turns the picture grey in place, keeping its format (JPEG stays JPEG, a bitmap a bitmap). False, the file
// unchanged, when it cannot be read or written.
bool GrayPictureFile(const QString &path);

} // namespace doza
