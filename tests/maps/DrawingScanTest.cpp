/*
 * Checks the drawing scan functions against a fake scanner and scripted message boxes, so that no
 * device or user is needed. A test writes scan settings to the ini section, installs a FakeScanner
 * behind the device factory, runs the acquisition and then reads what the fake recorded. The
 * message box answer has to be queued and the fake installed before the acquisition starts. The
 * fixture also swaps the beep for a counter and puts the old one back at the end.
 */
#include <QImage>
#include <gtest/gtest.h>

#include "common/IniFiles.h"
#include "common/Paths.h"
#include "maps/DrawingScan.h"
#include "maps/FakeScanDevice.h"
#include "maps/ScanSettings.h"
#include "platform/msgbox/MsgBox.h"
#include "support/TestEnv.h"

namespace doza {
namespace {

class DrawingScanTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // The replacement captures this fixture, so the old beep is kept and TearDown restores it
        // before the fixture goes away.
        oldBeep = SetDrawingScanBeep([this] { ++beeps; });
        // A test that stores "test:0" as its source can select it; a test that wants a missing
        // source clears this list.
        scanner.reachable = {QStringLiteral("test:0")};
    }
    void TearDown() override {
        SetDrawingScanBeep(std::move(oldBeep));
        TestEnv::TearDown();
    }
    void set(const QString &key, const QString &value) { WriteIni(ScanSettingsSection(), key, QString(), value); }
    // One solid colour per page lets a test recognise a page from a single pixel.
    static QImage page(QColor colour) {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }

    test::FakeScanner scanner;
    ScanBeep oldBeep;
    int beeps = 0;
};

TEST_F(DrawingScanTest, WithoutASourceTellsHowToSetOneAndNeverStartsTheScanner) {
    test::FakeScannerInstalled fake(scanner);
    MsgBoxResponder boxes;
    boxes.answer(
        vbOK,
        QStringLiteral("TWAINソースが設定されていません。メニューバー　－『スキャナ設定』より設定を行ってください。"));
    int delivered = 0;
    // The comma operator counts the page and still returns true, which asks for the next one.
    EXPECT_FALSE(DrawingScan_Acquire(nullptr, [&](const QImage &) { return ++delivered, true; }));
    // The device's constructor raises made, so zero shows that no device was even created.
    EXPECT_EQ(scanner.made, 0);
    EXPECT_EQ(delivered, 0);
    EXPECT_TRUE(boxes.allAnswered());
    EXPECT_EQ(boxes.calls().at(0).buttons, vbInformation);
}

TEST_F(DrawingScanTest, ScannerThatCannotStartOrIsAbsent) {
    set(QStringLiteral("TWAINソース"), QStringLiteral("test:0"));
    // With false the device fails to open; with true it opens but the source cannot be selected.
    // Both end in the same message and one close.
    for (const bool opens : {false, true}) {
        // A fresh copy per round starts the counters at zero. It is declared before the installer
        // because the fake device keeps a reference to it.
        test::FakeScanner s = scanner;
        s.opens = opens;
        s.reachable.clear(); // the stored source is not there
        test::FakeScannerInstalled fake(s);
        MsgBoxResponder boxes;
        boxes.answer(vbOK, QStringLiteral("ｽｷｬﾅの初期化に失敗しました。再度実行してみてください。"));
        EXPECT_FALSE(DrawingScan_Acquire(nullptr, [](const QImage &) { return true; })) << opens;
        EXPECT_TRUE(boxes.allAnswered()) << opens;
        EXPECT_TRUE(s.acquired.empty()) << opens;
        EXPECT_EQ(s.closed, 1) << opens;
    }
}

TEST_F(DrawingScanTest, EachPageIsDeliveredWithTheStoredSettingsUntilTheReceiverStops) {
    set(QStringLiteral("TWAINソース"), QStringLiteral("test:0"));
    set(QStringLiteral("用紙サイズ"), QStringLiteral("3"));
    set(QStringLiteral("取込単位"), QStringLiteral("1"));
    set(QStringLiteral("解像度"), QStringLiteral("200"));
    set(QStringLiteral("ピクセルタイプ"), QStringLiteral("1"));
    scanner.pages = {page(Qt::red), page(Qt::green), page(Qt::blue)};
    test::FakeScannerInstalled fake(scanner);
    std::vector<QRgb> got;
    EXPECT_TRUE(DrawingScan_Acquire(nullptr, [&](const QImage &image) {
        got.push_back(image.pixel(0, 0));
        // After red the size is 1 and the answer is true; after green it is 2 and the answer is
        // false, so blue is not delivered.
        return got.size() < 2;
    }));
    EXPECT_EQ(got, (std::vector<QRgb>{QColor(Qt::red).rgb(), QColor(Qt::green).rgb()}));
    EXPECT_EQ(scanner.selected, QStringLiteral("test:0"));
    ASSERT_EQ(scanner.acquired.size(), 1u);
    const ScanParams &p = scanner.acquired[0];
    EXPECT_EQ(p.pixelType, 1);
    EXPECT_EQ(p.xResolution, 200);
    EXPECT_EQ(p.units, 1);
    // The stored paper size 3 becomes a scan area of 29.7 by 42.0, the measures of an A3 sheet in
    // centimetres.
    EXPECT_DOUBLE_EQ(p.right, 29.7);
    EXPECT_DOUBLE_EQ(p.bottom, 42.0);
    EXPECT_EQ(scanner.closed, 1);
    EXPECT_EQ(beeps, 0);
}

TEST_F(DrawingScanTest, FailedAcquisitionBeepsAndShowsTheErrorNumber) {
    set(QStringLiteral("TWAINソース"), QStringLiteral("test:0"));
    // An ordinary error puts its number in the text, while the out-of-memory error has a message
    // of its own without a number.
    const std::pair<int, QString> cases[] = {{9, QStringLiteral("画像の取込に失敗しました。ErrNo = 9")},
                                             {kScanErrorNoMemory, QStringLiteral("メモリが足りません。")}};
    for (const auto &[error, message] : cases) {
        test::FakeScanner s = scanner;
        s.fails = true;
        s.error = error;
        test::FakeScannerInstalled fake(s);
        MsgBoxResponder boxes;
        boxes.answer(vbOK, message);
        // The counter belongs to the fixture, not to the per-round scanner, so it has to be reset
        // by hand.
        beeps = 0;
        EXPECT_FALSE(DrawingScan_Acquire(nullptr, [](const QImage &) { return true; }));
        EXPECT_TRUE(boxes.allAnswered()) << error;
        EXPECT_EQ(boxes.calls().at(0).buttons, vbOKOnly) << error;
        EXPECT_EQ(beeps, 1) << error;
    }
}

TEST_F(DrawingScanTest, SavedAsBitmapOrJpegByPixelTypeWhateverTheName) {
    // Stored pixel type and the file kind expected from it. A missing choice ("") gives the same
    // kind as "0".
    const std::pair<const char *, int> cases[] = {{"", 1}, {"0", 1}, {"2", 1}, {"1", 3}, {"3", 3}};
    for (const auto &[type, kind] : cases) {
        set(QStringLiteral("ピクセルタイプ"), QString::fromUtf8(type));
        // The name ends in .bmp in every round, including those that expect kind 3, so the
        // extension cannot be what decides the format.
        const QString file = path(QStringLiteral("001-中央3-01.bmp"));
        ASSERT_TRUE(DrawingScan_SaveImage(page(Qt::gray), file)) << type;
        EXPECT_EQ(ImageFileKind(file), kind) << type;
        EXPECT_EQ(GetType_BMP(), kind == 1) << type;
    }
}

} // namespace
} // namespace doza
