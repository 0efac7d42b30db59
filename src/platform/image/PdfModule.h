#pragma once
// The entry of the PDF drawing module (libdoza_pdf.so beside the program).
#include <QImage>
#include <QString>

// The first page of the PDF file drawn at `dpi` into `image`; false (a null image) when it cannot be read.
using DozaPdfFirstPageFn = bool (*)(const QString &path, double dpi, QImage &image);
inline constexpr const char *kDozaPdfModule = "doza_pdf";
inline constexpr const char *kDozaPdfFirstPage = "doza_pdf_first_page";
