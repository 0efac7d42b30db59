#include "app/ui/AppStyle.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QLabel>
#include <QRawFont>
#include <QTextLayout>
#include <QImage>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <gtest/gtest.h>

#include "common/ReportFonts.h"
#include <memory>

namespace doza {
namespace {

// The icons the style reads itself must draw exactly what the style it covers draws, at every size and state a
// bar, a title bar or a menu may ask for, in both directions.
TEST(AppStyleTest, IconsReadAsPngDrawAsTheCoveredStyleDoes) {
    const QString name = QApplication::style()->name();
    std::unique_ptr<QStyle> plain(QStyleFactory::create(name));
    AppStyle style(QStyleFactory::create(name));
    const QStyle::StandardPixmap pixmaps[] = {
        QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
        QStyle::SP_TitleBarMaxButton, QStyle::SP_TitleBarMenuButton,
        QStyle::SP_TitleBarCloseButton, // one the style leaves to the covered style
    };
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QStyleOption option;
        option.direction = direction;
        for (QStyle::StandardPixmap pixmap : pixmaps) {
            SCOPED_TRACE(testing::Message() << "pixmap " << int(pixmap) << " direction " << int(direction));
            const QIcon ours = style.standardIcon(pixmap, &option);
            const QIcon theirs = plain->standardIcon(pixmap, &option);
            ASSERT_FALSE(ours.isNull());
            EXPECT_EQ(ours.availableSizes(), theirs.availableSizes());
            for (int side : {5, 8, 10, 13, 16, 20, 24, 32, 48, 64}) {
                for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                    const QImage a = ours.pixmap(QSize(side, side), mode).toImage();
                    const QImage b = theirs.pixmap(QSize(side, side), mode).toImage();
                    EXPECT_EQ(a, b) << "side " << side << " mode " << int(mode);
                }
            }
        }
    }
}

// The screens' text is drawn in the Japanese gothic face the reports use, at the theme's size; without that face
// the theme's font stays.
TEST(AppStyleTest, ScreensDrawInTheInstalledJapaneseGothicFace) {
    const QFont before = QApplication::font();
    const QString styleName = QApplication::style()->name();
    InstallAppStyle();
    const QFont after = QApplication::font();
    if (QFontDatabase::hasFamily(QStringLiteral("IPAexGothic"))) {
        EXPECT_EQ(QFontInfo(after).family(), QStringLiteral("IPAexGothic"));
        EXPECT_EQ(after.pointSizeF(), before.pointSizeF());
        EXPECT_EQ(QFontInfo(QWidget().font()).family(), QStringLiteral("IPAexGothic"));
    } else {
        EXPECT_EQ(after, before);
    }
    QApplication::setFont(before);
    QApplication::setStyle(QStyleFactory::create(styleName));
}

// A character the IPAex faces lack (𠮷 of a name) is drawn with a glyph of the Noto face of the same kind,
// on a screen's label as in a Mincho text, never with the missing-glyph box.
TEST(AppStyleTest, CharactersTheScreenFaceLacksAreDrawnByItsFallback) {
    if (!QFontDatabase::hasFamily(QStringLiteral("IPAexGothic")) ||
        !QFontDatabase::hasFamily(QStringLiteral("Noto Sans CJK JP")))
        GTEST_SKIP() << "IPAex or Noto CJK faces are not installed";
    const QFont before = QApplication::font();
    const QString styleName = QApplication::style()->name();
    InstallAppStyle();
    QLabel label(QStringLiteral("𠮷田"));
    QFont mincho(ReportFontFamily(QStringLiteral("ＭＳ 明朝")));
    const struct {
        QFont font;
        const char *fallback;
    } cases[] = {{label.font(), "Noto Sans CJK JP"}, {mincho, "Noto Serif CJK JP"}};
    for (const auto &c : cases) {
        QTextLayout layout(label.text(), c.font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QString drawnBy;
        for (const QGlyphRun &run : layout.glyphRuns()) {
            const QRawFont raw = run.rawFont();
            if (raw.supportsCharacter(U'𠮷') && !run.glyphIndexes().contains(0))
                drawnBy = raw.familyName();
        }
        EXPECT_EQ(drawnBy, QString::fromLatin1(c.fallback)) << c.font.family().toStdString();
    }
    QApplication::setFont(before);
    QApplication::setStyle(QStyleFactory::create(styleName));
}

} // namespace
} // namespace doza
