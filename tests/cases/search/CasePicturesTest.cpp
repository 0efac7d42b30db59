#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>

#include "cases/TransactionCard.h"
#include "cases/search/CaseDbFixture.h"
#include "cases/search/CasePictures.h"
#include "cases/transaction/CardFormFixture.h"
#include "cases/transaction/ui/SI_T01.h"
#include "controls/FormHelpers.h"
#include "storage/TransactionCaseDb.h"
#include "platform/text/TextLiterals.h"

using namespace doza;

namespace {

class CasePicturesTest : public test::CaseDbFixture {
protected:
    QString picture(const char *name, int w, int h, const char *format) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString p = path(U("Data/0001/") + U(name));
        EXPECT_TRUE(image.save(p, format));
        return p;
    }
};

TEST_F(CasePicturesTest, OnlyBitmapsAndJpegFilesAreDrawn) {
    const QImage big = Jirei_DrawPicture(picture("big.bmp", 400, 300, "BMP"), 200, 200);
    EXPECT_EQ(big.size(), QSize(200, 150));
    EXPECT_EQ(Jirei_DrawPicture(picture("small.jpg", 100, 50, "JPG"), 200, 200).size(), QSize(100, 50));
    EXPECT_EQ(Jirei_DrawPicture(picture("odd.bmp", 301, 100, "BMP"), 200, 200).size(), QSize(200, 66));
    EXPECT_TRUE(Jirei_DrawPicture(picture("plan.png", 10, 10, "PNG"), 200, 200).isNull());
    writeFile(U("Data/0001/broken.jpg"), QByteArray("\xFF\xD8\xFF\xE0 not really", 15));
    EXPECT_TRUE(Jirei_DrawPicture(path(U("Data/0001/broken.jpg")), 200, 200).isNull());
    EXPECT_TRUE(Jirei_DrawPicture(path(U("Data/0001/none.bmp")), 200, 200).isNull());
    EXPECT_TRUE(Jirei_DrawPicture(path(U("Data/0001")), 200, 200).isNull()); // a folder
}

TEST_F(CasePicturesTest, ContractDateOfAStoredTransactionCase) {
    EXPECT_EQ(T01_ContractDate(U("A"), 1, QString(), false), QString()); // no database yet
    makeDb(U("取引宅地"), U("T01.MDB"), [](const QString &p) {
        Database db;
        Create_TorihikiDB("SI_T01", p, db);
    });
    // Contract dates on page 1: year 38, month 37, day 39; registration-cause dates: 24, 25, 26.
    const auto contract = [&](double kanri2, int month, int day) {
        addCase(U("A"), kanri2, {{"契約日和暦", U("令和")}},
                {{1, 38, 6}, {1, 37, double(month)}, {1, 39, double(day)}});
    };
    contract(1, 2, 14);
    contract(2, 2, 15);
    contract(3, 4, 15);
    contract(4, 4, 16);
    contract(5, 1, 31);  // into February: the last day of the month
    contract(6, 12, 20); // into the next year
    addCase(U("B"), 1, {{"契約日和暦", U("令和")}, {"取引和暦", U("平成")}},
            {{1, 38, 6}, {1, 37, 0}, {1, 39, 1}, {1, 24, 30}, {1, 25, 4}, {1, 26, 20}});
    addCase(U("C"), 1, {{"契約日和暦", U("")}, {"取引和暦", U("平成")}}, {{1, 24, 30}, {1, 25, 4}});
    addCase(U("D"), 1, {{"契約日和暦", U("未知")}}, {{1, 38, 6}, {1, 37, 1}, {1, 39, 1}});
    closeDb();

    const struct {
        const char *kanri1;
        double kanri2;
        bool carry;
        const char *expected;
    } cases[] = {
        {"A", 1, true, "2024/02/14"}, {"A", 2, true, "2024/03/15"},  {"A", 3, true, "2024/04/15"},
        {"A", 4, true, "2024/05/16"}, {"A", 4, false, "2024/04/16"}, {"A", 5, true, "2024/02/29"},
        {"A", 6, true, "2025/01/20"}, {"B", 1, false, "2018/04/20"}, // incomplete contract: registration cause
        {"B", 1, true, "2018/05/20"}, {"C", 1, false, ""},           // cause date without a day
        {"D", 1, false, ""},          {"X", 1, false, ""},           // unknown era, missing case
        {"", 0, false, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(T01_ContractDate(U(c.kanri1), c.kanri2, QString(), c.carry), U(c.expected))
            << c.kanri1 << c.kanri2 << " carry " << c.carry;
    EXPECT_EQ(T01_ContractDate(U("A"), 3, U("yyyy年mm月dd日"), false), U("2024年04月15日"));
}

class CasePictureFormTest : public test::CardFormFixture {
protected:
    void SetUp() override {
        CardFormFixture::SetUp();
        // Closing without a caller goes to the main menu.
        RegisterFormFactory(QStringLiteral("SI_MENU1"), [] { return new QWidget; });
    }
    // A 400×300 bitmap in the work folder.
    QString redBitmap() {
        makeDb();
        QDir().mkpath(path("Data/0001"));
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString bmp = path("Data/0001/pos.bmp");
        EXPECT_TRUE(image.save(bmp, "BMP"));
        return bmp;
    }
    static SI_T01 *openCard() {
        auto *f = new SI_T01;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->Disp({QString()});
        return f;
    }
};

TEST_F(CasePictureFormTest, TheCardDrawsTheShrunkPictureAtTheTopLeft) {
    const QString bmp = redBitmap();
    SI_T01 *f = openCard();
    auto *pic = f->findChild<QLabel *>(U("Pic_0"));
    ASSERT_NE(pic, nullptr);
    pic->setFixedSize(200, 200);
    f->card().setVisible({U("sspPic"), 0}, false); // as the case's pictures are shown
    f->card().setText("Pic", 0, bmp);
    EXPECT_EQ(pic->pixmap().size(), QSize(200, 150));
    EXPECT_EQ(pic->alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_TRUE(f->findChild<QLabel *>(U("sspPic_0"))->isHidden());

    f->card().setText("Pic", 0, path("Data/0001/none.bmp")); // a file the card cannot draw: the panel
    EXPECT_TRUE(pic->pixmap().isNull());
    EXPECT_FALSE(f->findChild<QLabel *>(U("sspPic_0"))->isHidden());
    f->close();
}

// The picture pane opened without a change of 拡大表示 still gives its drawings their frame, not a dot.
TEST_F(CasePictureFormTest, TheOpenedPaneDrawsAtTheFrameSize) {
    const QString bmp = redBitmap();
    SI_T01 *f = openCard();
    f->show();
    f->ZpfPicPanel(true);
    QApplication::processEvents();
    f->card().setVisible({U("sspPic"), 0}, false);
    f->card().setText("Pic", 0, bmp);
    const auto *pic = f->findChild<QLabel *>(U("Pic_0"));
    ASSERT_NE(pic, nullptr);
    EXPECT_GE(pic->pixmap().width(), 200);
    f->close();
}

} // namespace
