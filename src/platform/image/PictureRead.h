#pragma once
// Reading a picture file as every screen shows it and every form prints it: its format taken from the content
// (a ".bmp" drawing may hold JPEG data), turned as its orientation tag says (a photo taken on its side stands
// upright).
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace doza {

// A null image when the file holds no picture Qt reads.
QImage ReadPictureFile(const QString &path);
// The same for bytes already read; `format`, when given, gets the format found ("jpeg", "bmp", …).
QImage ReadPictureData(const QByteArray &data, QByteArray *format = nullptr);
// The size ReadPictureFile would give, from the file's header where it tells it; invalid when it does not.
QSize PictureFileSize(const QString &path);

} // namespace doza
