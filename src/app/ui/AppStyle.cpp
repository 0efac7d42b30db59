#include "app/ui/AppStyle.h"

#include "reports/output/PagePainter.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QImageReader>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <iterator>

namespace doza {

namespace {

// The files the style builds these icons from, each added at its own size.
struct PngIcon {
    QStyle::StandardPixmap pixmap;
    bool mirrored; // right to left has files of its own
    const char *files[3];
    const char *rtlFiles[3];
};
const PngIcon kPngIcons[] = {
    {QStyle::SP_ToolBarHorizontalExtensionButton,
     true,
     {"styles/commonstyle/images/toolbar-ext-h-8.png", "styles/commonstyle/images/toolbar-ext-h-16.png",
      "styles/commonstyle/images/toolbar-ext-h-32.png"},
     {"styles/commonstyle/images/toolbar-ext-h-rtl-8.png", "styles/commonstyle/images/toolbar-ext-h-rtl-16.png",
      "styles/commonstyle/images/toolbar-ext-h-rtl-32.png"}},
    {QStyle::SP_ToolBarVerticalExtensionButton,
     false,
     {"styles/commonstyle/images/toolbar-ext-v-5.png", "styles/commonstyle/images/toolbar-ext-v-10.png",
      "styles/commonstyle/images/toolbar-ext-v-20.png"},
     {}},
    {QStyle::SP_TitleBarMaxButton,
     false,
     {"styles/commonstyle/images/titlebar-max-16.png", "styles/commonstyle/images/titlebar-max-32.png",
      "styles/commonstyle/images/titlebar-max-48.png"},
     {}},
    // The style's small picture comes first (see below).
    {QStyle::SP_TitleBarMenuButton, false, {"qmessagebox/images/qtlogo-64.png"}, {}},
};

// Null when a file is missing, so that the style's own icon is used.
QIcon readPngIcon(const PngIcon &entry, bool rtl, const QStyle *base) {
    QIcon icon;
    if (entry.pixmap == QStyle::SP_TitleBarMenuButton) {
        const QPixmap small = base->standardPixmap(entry.pixmap, nullptr, nullptr);
        if (small.isNull())
            return {};
        icon.addPixmap(small);
    }
    for (const char *file : (rtl && entry.mirrored) ? entry.rtlFiles : entry.files) {
        if (!file)
            continue;
        QImageReader reader(QStringLiteral(":/qt-project.org/") + QLatin1String(file), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (image.isNull())
            return {};
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace

AppStyle::AppStyle(QStyle *base) : QProxyStyle(base) {}

QIcon AppStyle::standardIcon(StandardPixmap pixmap, const QStyleOption *option, const QWidget *widget) const {
    const auto entry = std::find_if(std::begin(kPngIcons), std::end(kPngIcons),
                                    [pixmap](const PngIcon &e) { return e.pixmap == pixmap; });
    if (entry == std::end(kPngIcons))
        return QProxyStyle::standardIcon(pixmap, option, widget);
    const bool rtl = entry->mirrored &&
                     (option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft());
    const int key = rtl ? -int(pixmap) - 1 : int(pixmap);
    auto it = m_icons.find(key);
    if (it == m_icons.end())
        it = m_icons.insert(key, readPngIcon(*entry, rtl, baseStyle()));
    return it->isNull() ? QProxyStyle::standardIcon(pixmap, option, widget) : *it;
}

void InstallAppStyle() {
    QApplication::setStyle(new AppStyle(QStyleFactory::create(QApplication::style()->name())));
    // The screens draw in the Japanese gothic face the reports stand for "ＭＳ ゴシック" with, as the system's
    // screens draw in a Japanese face: in the theme's Latin face every Japanese text first went through the font
    // fallback search (a sixth of the start-up). Without that face the theme's stays.
    const QString face = ReportFontFamily(QStringLiteral("MS UI Gothic"));
    if (!QFontDatabase::hasFamily(face))
        return;
    QFont font = QApplication::font();
    font.setFamily(face);
    QApplication::setFont(font);
}

} // namespace doza
