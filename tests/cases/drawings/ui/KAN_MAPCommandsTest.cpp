// The drawing screen's commands offscreen: the refusals of each command, the map capture take-over with its
// replace questions, the scales written into the case card, paste, drop, the file browser, conversions and
// standard names.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QUrl>
#include <gtest/gtest.h>

#include "cases/drawings/ui/KAN_MAPCommandsFixture.h"

#include "cases/DevelopmentCard.h"
#include "cases/TransactionCard.h"
#include "cases/drawings/CaseDrawingLists.h"
#include "cases/drawings/CaseMapFixture.h"
#include "cases/CaseDrawingStore.h"
#include "cases/drawings/ui/KAN_MAP.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "controls/ImageCutView.h"
#include "grid/ColumnLayout.h"
#include "maps/MapCaptureResult.h"
#include "maps/ui/KAN_MAP_Disp.h"
#include "platform/msgbox/MsgBox.h"
#include "shell/AppContext.h"
#include "shell/ScreenSwitcher.h"
#include "shell/ui/MainMenu.h"
#include "support/WhenShown.h"
#include "support/DbTestUtil.h"

namespace doza::test {
namespace {

TEST_F(KAN_MAPCommandsTest, CommandsWithoutWhatTheyNeedRefuseWithTheirMessages) {
    KAN_MAP f;
    listCases(f);
    const QString none = U("対象データが選択されていません。");
    const struct {
        const char *id;
        QString message;
    } kTools[] = {{"ID_FD複写", none},
                  {"ID_BMPをJPGへ", none},
                  {"ID_TIFFをJPGへ", none},
                  {"ID_図面名変更", none},
                  {"ID_地図ｸﾞﾚｰｽｹｰﾙ", none}, // once, the reduction after it does not ask again
                  {"ID_JAREA取込", U("取込する事例の印欄に、チェックを入れてください。")},
                  {"ID_位置図名ｸﾘｱ", U("印欄にチェックを入れてください。")},
                  {"ID_図面ﾌｧｲﾙｻｲｽﾞ縮小", U("クオリティー設定を行ってください。")}};
    for (const auto &t : kTools) {
        SCOPED_TRACE(t.id);
        MsgBoxResponder box;
        box.answer(vbOK, t.message);
        f.ToolCommand(U(t.id));
        EXPECT_TRUE(box.allAnswered());
        EXPECT_EQ(box.calls().size(), 1u);
    }
    EXPECT_FALSE(opened.contains(U("KAN_MAP_copy")));
    const struct {
        int index;
        QString message;
    } kButtons[] = {{23, U("削除したい図面をマウスで選択してください。")},
                    {0, U("ファイル又はフォルダが選択されていません。")},
                    {15, U("貼り付けるデータがありませんでした。")}};
    QGuiApplication::clipboard()->clear();
    for (const auto &b : kButtons) {
        SCOPED_TRACE(b.index);
        MsgBoxResponder box;
        box.answer(vbOK, b.message);
        f.Command2_Click(b.index);
        EXPECT_EQ(box.calls().size(), 1u);
    }
    // With a tick the backup opens.
    tick(f, {2});
    f.ToolCommand(U("ID_FD複写"));
    EXPECT_TRUE(opened.contains(U("KAN_MAP_copy")));
}

TEST_F(KAN_MAPCommandsTest, AnEmptyListRefusesScanPasteAndCut) {
    KAN_MAP f;
    f.Disp({QVariant(), QVariant(), 0});
    settle();
    QGuiApplication::clipboard()->setImage(QImage(4, 4, QImage::Format_RGB32));
    const std::pair<int, const char *> kCases[] = {{13, "スキャンする事例にカーソルをあわせてください。"},
                                                   {16, "貼り付ける事例にカーソルをあわせてください。"},
                                                   {17, "カーソルを移動してください。"}};
    for (const auto &[index, text] : kCases) {
        MsgBoxResponder box;
        box.answer(vbOK, U(text));
        f.Command2_Click(index);
        EXPECT_TRUE(box.allAnswered()) << index;
    }
}

TEST_F(KAN_MAPCommandsTest, MapCaptureTakesOverTheCapturedMapsAfterItsQuestions) {
    const struct {
        const char *name;
        int zu1, zu2;
        bool oldFiles;
        std::vector<std::pair<int, const char *>> answers;
        bool replaced;
    } kCases[] = {
        {"only the topographic map over an old one", 0, 1, true, {{vbYes, "地形図画像ファイルを置き換えてよろしいですか？"}}, true},
        {"both over old ones, Yes", 1, 1, true, {{vbYes, "位置図･地形図画像ファイルを置き換えてよろしいですか？"}}, true},
        {"both over old ones, No", 1, 1, true, {{vbNo, "位置図･地形図画像ファイルを置き換えてよろしいですか？"}}, false},
        {"both without old files", 1, 1, false, {}, true},
    };
    bool first = true;
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        KAN_MAP f;
        listCases(f, first);
        first = false;
        f.grid.SetActiveCell(CaseMapCol::Location, 2);
        if (c.oldFiles) {
            writeImage(U("old位.bmp"), "BMP");
            writeImage(U("old地.bmp"), "BMP");
            f.grid.SetText(CaseMapCol::Location, 2, U("old位.bmp"));
            f.grid.SetText(CaseMapCol::Terrain, 2, U("old地.bmp"));
        }
        QVariantList args;
        capture = [&](const QVariantList &a) {
            args = a;
            if (c.zu1)
                writeImage(U("Tmp_位置図.bmp"), "BMP");
            if (c.zu2)
                writeImage(U("Tmp_地形図.bmp"), "BMP");
            LastMapCapture() = {35.5, 139.7, c.zu1, c.zu2, 1700, 2500};
        };
        MsgBoxResponder box;
        for (const auto &[answer, text] : c.answers)
            box.answer(answer, U(text));
        f.ToolCommand(U("ID_地図表示"));
        EXPECT_TRUE(box.allAnswered());
        EXPECT_EQ(box.calls().size(), c.answers.size());
        ASSERT_EQ(args.size(), 6);
        EXPECT_EQ(args[1].toString(), U("A"));
        EXPECT_EQ(args[2].toDouble(), 2);
        EXPECT_EQ(args[3].toString(), U("SI_T01.MDB"));
        EXPECT_EQ(f.grid.GetText(CaseMapCol::Latitude, 2), U("35.5"));
        EXPECT_EQ(f.grid.GetText(CaseMapCol::Longitude, 2), U("139.7"));
        const char *terrain = c.replaced ? "A-2_T01地.bmp" : "old地.bmp";
        EXPECT_EQ(f.grid.GetText(CaseMapCol::Terrain, 2), U(terrain));
        if (c.replaced) {
            EXPECT_FALSE(exists("Tmp_地形図.bmp"));
            EXPECT_EQ(kindOf("A-2_T01地.bmp"), 3); // re-encoded as JPEG under its .bmp name
            EXPECT_EQ(f.grid.GetText(CaseMapCol::TerrainScale, 2), U("2500"));
            EXPECT_EQ(exists("old地.bmp"), false);
            EXPECT_TRUE(f.drawingPaneShown());
        } else {
            EXPECT_TRUE(exists("Tmp_地形図.bmp")); // the declined capture stays
            EXPECT_TRUE(exists("old地.bmp"));
            EXPECT_EQ(f.grid.GetText(CaseMapCol::Location, 2), U("old位.bmp"));
            // The kept drawings are not re-encoded.
            EXPECT_EQ(kindOf("old位.bmp"), 1);
            EXPECT_EQ(kindOf("old地.bmp"), 1);
        }
        if (c.zu1 && c.replaced)
            EXPECT_EQ(f.grid.GetText(CaseMapCol::LocationScale, 2), U("1700"));
        if (!c.zu1)
            EXPECT_EQ(f.grid.GetText(CaseMapCol::Location, 2), U(c.oldFiles ? "old位.bmp" : ""));
        f.grid.SetMaxRows(0); // nothing to save on closing
        f.close();
        for (const char *n : {"Tmp_位置図.bmp", "Tmp_地形図.bmp", "old位.bmp", "old地.bmp", "A-2_T01位.bmp", "A-2_T01地.bmp"})
            QFile::remove(caseFile(U(n)));
    }
}

TEST_F(KAN_MAPCommandsTest, LeavingWritesTheScalesIntoTheCaseCards) {
    {
        KAN_MAP f;
        listCases(f);
        f.grid.SetText(CaseMapCol::LocationScale, 1, U("1700"));
        f.grid.SetText(CaseMapCol::TerrainScale, 3, U("2500"));
        MsgBoxResponder box;
        box.answer(vbYes, U("地形で貼り付けた縮尺を事例カードに保存してもよろしいですか？"));
        f.ToolCommand(U("ID_戻る"));
        EXPECT_TRUE(box.allAnswered());
        EXPECT_EQ(box.calls().size(), 1u);
    }
    EXPECT_EQ(values(), (QStringList{U("1/3/22=1700"), U("3/3/23=2500")}));
    EXPECT_EQ(transactionCardSession().cardState, 1);

    // No scale: no question, nothing written, the card still reloads.
    transactionCardSession().cardState = 0;
    {
        KAN_MAP f;
        f.Disp({QVariant(), QVariant(), 0});
        settle();
        f.Combo1->setCurrentIndex(0);
        f.Command1[0]->click();
        MsgBoxResponder box;
        f.ToolCommand(U("ID_戻る"));
        EXPECT_TRUE(box.calls().empty());
    }
    EXPECT_EQ(values().size(), 2);
    EXPECT_EQ(transactionCardSession().cardState, 1);
}

// A scale the case file refuses is told, and the scales go into the cards together or not at all.
TEST_F(KAN_MAPCommandsTest, AScaleTheCardsRefuseIsToldAndNoneIsWritten) {
    for (double k2 : {1.0, 2.0, 3.0})
        addCase("T01", U("A"), k2, {{"事例番号", U("ト")}}, {{1, 4, k2}});
    ASSERT_TRUE(DB_ChangePassword(caseFile(U("SI_T01.MDB")), QString())); // plain, so the engine takes a trigger
    ASSERT_EQ(test::ExecEngineSql(caseFile(U("SI_T01.MDB")), "CREATE TRIGGER refuse BEFORE INSERT ON 取引宅地2 WHEN "
                                                             "NEW.値番号 = 23 BEGIN SELECT RAISE(ABORT, 'refused'); END"),
              "");
    const QStringList before = values();
    {
        KAN_MAP f;
        listCases(f, false);
        f.grid.SetText(CaseMapCol::LocationScale, 1, U("1700"));
        f.grid.SetText(CaseMapCol::TerrainScale, 3, U("2500"));
        MsgBoxResponder box;
        box.answer(vbYes, U("地形で貼り付けた縮尺を事例カードに保存してもよろしいですか？"));
        box.answer(vbOK, U("ｴﾗｰ番号："));
        f.ToolCommand(U("ID_戻る"));
        EXPECT_TRUE(box.allAnswered());
    }
    EXPECT_EQ(values(), before);
}

// The rental and development cards take the two scales on their own pages and items.
TEST_F(KAN_MAPCommandsTest, LeavingWritesTheScalesOfRentalAndDevelopmentCases) {
    const struct {
        int kindIndex;
        const char *code, *values;
        const char *expected;
    } cases[] = {{1, "S05", "賃貸事例２", "2/23=1200 2/24=600"}, {2, "Z01", "造成２", "3/15=1200 3/16=600"}};
    for (const auto &c : cases) {
        addCase(c.code, U("R"), 1, {{"事例番号", U("例")}}, {{1, 4, 1}});
        {
            KAN_MAP f;
            f.Disp({QVariant(), QVariant(), 0});
            settle();
            f.Combo1->setCurrentIndex(c.kindIndex);
            f.Command1[0]->click();
            ASSERT_EQ(f.grid.MaxRows(), 1) << c.code;
            f.grid.SetText(CaseMapCol::LocationScale, 1, U("1200"));
            f.grid.SetText(CaseMapCol::TerrainScale, 1, U("600"));
            MsgBoxResponder box;
            box.answer(vbYes, U("縮尺を事例カードに保存してもよろしいですか？"));
            f.ToolCommand(U("ID_戻る"));
            EXPECT_TRUE(box.allAnswered()) << c.code;
        }
        Database db;
        ASSERT_TRUE(DB_Open(db, caseFile(U("SI_") + U(c.code) + U(".MDB"))));
        QStringList got;
        Recordset rs = db.OpenRecordset(U("SELECT 頁番号, 値番号, 値 FROM ") + U(c.values) +
                                            U(" WHERE 頁番号 > 1 ORDER BY 頁番号, 値番号"),
                                        RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext())
            got << U("%1/%2=%3").arg(rs.Value(0).toInt()).arg(rs.Value(1).toInt()).arg(rs.Value(2).toDouble());
        rs.Close();
        DB_Close(db);
        EXPECT_EQ(got.join(u' '), U(c.expected)) << c.code;
    }
}

TEST_F(KAN_MAPCommandsTest, PasteKeepsTheNamesExtensionClassAndTheCompression) {
    KAN_MAP f;
    listCases(f);
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QGuiApplication::clipboard()->setImage(picture);
    f.grid.SetText(CaseMapCol::Location, 1, U("plan.BMP"));
    f.grid.SetText(CaseMapCol::Location, 2, U("plan.png"));
    f.grid.SetText(CaseMapCol::LocationScale, 1, U("1700"));
    {
        MsgBoxResponder box;
        f.grid.SetActiveCell(CaseMapCol::Location, 1);
        box.answer(vbYes, U("plan.bmp の名前で貼り付けても良いですか？"));
        f.Command2_Click(15);
        f.grid.SetActiveCell(CaseMapCol::Location, 2);
        box.answer(vbNo, U("plan.jpg の名前で貼り付けても良いですか？"));
        f.Command2_Click(15);
        // An empty cell takes the standard name; the cut tool's hand-back runs the same paste.
        f.grid.SetActiveCell(CaseMapCol::Terrain, 3);
        box.answer(vbYes, U("A-3_T01地.bmp の名前で貼り付けても良いですか？"));
        f.ClipBrdCopy(2);
        EXPECT_TRUE(box.allAnswered());
    }
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Location, 1), U("plan.bmp"));
    EXPECT_EQ(f.grid.GetText(CaseMapCol::LocationScale, 1), QString());
    EXPECT_EQ(kindOf("plan.bmp"), 1);
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Location, 2), U("plan.png")); // declined
    EXPECT_EQ(kindOf("A-3_T01地.bmp"), 1);

    // With compression at 60 the bitmap is re-encoded as JPEG under its name.
    WriteIni(U("スキャナ設定"), U("圧縮"), QString(), U("1"));
    WriteIni(U("スキャナ設定"), U("クオリティー"), QString(), U("60"));
    f.grid.SetActiveCell(CaseMapCol::Location, 1);
    MsgBoxResponder box;
    box.answer(vbYes, U("plan.bmp"));
    f.Command2_Click(15);
    EXPECT_EQ(kindOf("plan.bmp"), 3);
}

TEST_F(KAN_MAPCommandsTest, ScanProposesTheExtensionOfThePixelType) {
    KAN_MAP f;
    listCases(f);
    WriteIni(U("スキャナ設定"), U("ピクセルタイプ"), QString(), U("1"));
    f.grid.SetText(CaseMapCol::Location, 1, U("X-1_T01位.bmp"));
    f.grid.SetActiveCell(CaseMapCol::Location, 1);
    MsgBoxResponder box;
    box.answer(vbNo, U("X-1_T01位.jpg の名前でスキャンしても良いですか？"));
    f.Command2_Click(13);
    EXPECT_TRUE(box.allAnswered());
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Location, 1), U("X-1_T01位.bmp"));
}

TEST_F(KAN_MAPCommandsTest, DroppedFilesAreCopiedAndConverted) {
    KAN_MAP f;
    listCases(f);
    QTemporaryDir outside;
    const QString pdf = outside.filePath(U("site.pdf"));
    {
        QPdfWriter writer(pdf);
        QPainter painter(&writer);
        painter.fillRect(QRect(0, 0, 2000, 2000), Qt::black);
    }
    const QString tiff = outside.filePath(U("scan.tif"));
    QImage(10, 10, QImage::Format_RGB32).save(tiff, "TIFF");
    auto dropped = [](const QString &path) {
        auto *data = new QMimeData;
        if (!path.isEmpty())
            data->setUrls({QUrl::fromLocalFile(path)});
        return std::unique_ptr<QMimeData>(data);
    };
    f.grid.SetActiveCell(CaseMapCol::Location, 1);
    {
        MsgBoxResponder box;
        box.answer(vbOK, U("ファイルがドロップされていません。"));
        f.DropFiles(1, dropped(QString()).get());
        box.answer(vbOK, U("は対応できない画像形式です。\n指定できる画像形式は「BMP」「JPG」「PDF」です。"));
        f.DropFiles(1, dropped(tiff).get());
        box.answer(vbOK, U("は存在しませんでした。"));
        f.DropFiles(1, dropped(outside.filePath(U("gone.png"))).get());
        box.answer(vbYes, U("A-1に指定した図面"));
        f.DropFiles(2, dropped(pdf).get());
        EXPECT_TRUE(box.allAnswered());
        EXPECT_EQ(box.calls().back().prompt.contains(U("ごみ箱")), false);
    }
    // The copy keeps the file's own name; the PDF copy stays beside its JPEG.
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Terrain, 1), U("site.jpg"));
    EXPECT_EQ(kindOf("site.jpg"), 3);
    EXPECT_TRUE(exists("site.pdf"));
    EXPECT_FALSE(exists("A-1_T01地.jpg"));
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Location, 1), QString());

    // Over a named slot the old drawing goes to the trash after the question.
    writeImage(U("old.bmp"), "BMP");
    f.grid.SetText(CaseMapCol::Location, 1, U("old.bmp"));
    const QString bmp = outside.filePath(U("new.bmp"));
    QImage(8, 8, QImage::Format_RGB32).save(bmp, "BMP");
    MsgBoxResponder box;
    box.answer(vbNo, U("現在登録されている図面は「ごみ箱」へ移動します。"));
    f.DropFiles(1, dropped(bmp).get());
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Location, 1), U("old.bmp"));
    box.answer(vbYes);
    f.DropFiles(1, dropped(bmp).get());
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Location, 1), U("new.bmp"));
    EXPECT_FALSE(exists("old.bmp"));
    EXPECT_TRUE(exists("new.bmp"));

    // A drawing another row or another kind's case names stays in the folder when this case takes another.
    writeImage(U("shared.bmp"), "BMP");
    writeImage(U("other.bmp"), "BMP");
    f.grid.SetText(CaseMapCol::Terrain, 2, U("shared.bmp"));
    ASSERT_TRUE(CaseDrawing_Write(QString(), {U("賃貸事例"), U("Ｂ"), 7, U("other.bmp"), QString()}));
    int n = 0;
    for (const char *old : {"shared.bmp", "other.bmp"}) {
        f.grid.SetText(CaseMapCol::Location, 1, U(old));
        const QString next = outside.filePath(QStringLiteral("next%1.bmp").arg(++n));
        QImage(8, 8, QImage::Format_RGB32).save(next, "BMP");
        box.answer(vbYes, U("現在登録されている図面は「ごみ箱」へ移動します。"));
        f.DropFiles(1, dropped(next).get());
        EXPECT_EQ(f.grid.GetText(CaseMapCol::Location, 1), QFileInfo(next).fileName());
        EXPECT_TRUE(exists(old)) << old;
    }
}

// A file dropped or picked in the file browser keeps its name; a second case's file of the same name would
// write over the first case's drawing, so it takes the second case's own name: replacing one case's drawing
// leaves the other's as it was. Names an earlier version stored (one file for two cases) still show, and a
// paste over such a name takes the case's own.
TEST_F(KAN_MAPCommandsTest, PicturesOfTwoCasesNeverShareAFileBecauseTheirSourcesShareAName) {
    KAN_MAP f;
    listCases(f);
    MsgBoxHandler previous = SetMsgBoxHandler([](const MsgBoxCall &) { return vbYes; });
    QTemporaryDir sources[3];
    auto source = [&](int i, const char *name, Qt::GlobalColor colour) {
        QImage image(10 + i, 10, QImage::Format_RGB32);
        image.fill(colour);
        const QString p = sources[i].filePath(U(name));
        EXPECT_TRUE(image.save(p, QFileInfo(p).suffix().toUpper() == u"BMP" ? "BMP" : "JPG"));
        return p;
    };
    auto bytes = [](const QString &p) {
        QFile file(p);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    struct Way {
        const char *name;
        int col;
        const char *file;
        const char *own[2]; // the names rows 1 and 2 get
    };
    const Way ways[] = {{"drop", CaseMapCol::Location, "map.jpg", {"map.jpg", "A-2_T01位.jpg"}},
                        {"pick", CaseMapCol::Terrain, "plan.bmp", {"plan.bmp", "A-2_T01地.bmp"}}};
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        auto bring = [&](int row, const QString &path) {
            f.grid.SetActiveCell(way.col, row);
            if (way.col == CaseMapCol::Location) {
                QMimeData data;
                data.setUrls({QUrl::fromLocalFile(path)});
                f.DropFiles(1, &data);
                return;
            }
            f.CsCmdChange_Click(0);
            f.ImTxtDrive->setText(QFileInfo(path).absolutePath());
            const auto items = f.ListView1->findItems(QFileInfo(path).fileName(), Qt::MatchExactly, 0);
            ASSERT_EQ(items.size(), 1);
            f.ListView1->setCurrentItem(items[0]);
            items[0]->setSelected(true);
            f.PickListFile();
        };
        const QString a = source(0, way.file, Qt::red), b = source(1, way.file, Qt::green);
        bring(1, a);
        bring(2, b);
        EXPECT_EQ(f.grid.GetText(way.col, 1), U(way.own[0]));
        EXPECT_EQ(f.grid.GetText(way.col, 2), U(way.own[1]));
        EXPECT_EQ(bytes(caseFile(U(way.own[0]))), bytes(a));
        EXPECT_EQ(bytes(caseFile(U(way.own[1]))), bytes(b));
        const QString c = source(2, way.file, Qt::blue);
        bring(1, c);
        EXPECT_EQ(bytes(caseFile(U(way.own[0]))), bytes(c));
        EXPECT_EQ(bytes(caseFile(U(way.own[1]))), bytes(b)); // the other case's drawing is unchanged
    }
    SetMsgBoxHandler(previous);

    // One file two cases name, as an earlier version stored it: it shows, and a paste into case 1 takes
    // case 1's own name, so case 2's drawing stays.
    writeImage(U("shared.jpg"), "JPG");
    const QByteArray sharedBytes = bytes(caseFile(U("shared.jpg")));
    f.grid.SetText(CaseMapCol::Location, 1, U("shared.jpg"));
    f.grid.SetText(CaseMapCol::Location, 2, U("shared.jpg"));
    f.grid.SetActiveCell(CaseMapCol::Location, 2);
    f.CsCmdChange_Click(1);
    EXPECT_TRUE(f.pictureShown(0));
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QGuiApplication::clipboard()->setImage(picture);
    f.grid.SetActiveCell(CaseMapCol::Location, 1);
    MsgBoxResponder box;
    box.answer(vbYes, U("A-1_T01位.jpg の名前で貼り付けても良いですか？"));
    f.Command2_Click(15);
    EXPECT_TRUE(box.allAnswered());
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Location, 1), U("A-1_T01位.jpg"));
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Location, 2), U("shared.jpg"));
    EXPECT_EQ(bytes(caseFile(U("shared.jpg"))), sharedBytes);
}

TEST_F(KAN_MAPCommandsTest, RenamingNeverCopiesOverAFileAnotherCaseUses) {
    KAN_MAP f;
    listCases(f);
    writeImage(U("a.jpg"), "JPG");
    writeImage(U("A-1_T01位.jpg"), "PNG"); // case 2 holds case 1's standard name (say, from before a renumbering)
    const QByteArray kept = readFile(U("A-1_T01位.jpg"));
    f.grid.SetText(CaseMapCol::Location, 1, U("a.jpg"));
    f.grid.SetText(CaseMapCol::Location, 2, U("A-1_T01位.jpg"));
    tick(f, {1});
    MsgBoxResponder box;
    box.answer(vbYes, U("管理番号と同じに変更しても良いですか？"));
    box.answer(vbOK, U("図面名変更処理が完了しました。"));
    f.ToolCommand(U("ID_図面名変更"));
    EXPECT_TRUE(box.allAnswered());
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Location, 1), U("A-1_T01位_2.jpg"));
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Location, 2), U("A-1_T01位.jpg"));
    EXPECT_EQ(readFile(U("A-1_T01位.jpg")), kept);
    EXPECT_EQ(readFile(U("A-1_T01位_2.jpg")), readFile(U("a.jpg")));
}

// Case 1 names X.bmp and case 2 X.jpg: case 1's bitmap becomes a JPEG under a free name, and case 2's file
// stays as it was; a free-looking name a stray file holds is passed over too.
TEST_F(KAN_MAPCommandsTest, ConvertingNeverWritesOverAFileAnotherCaseNames) {
    KAN_MAP f;
    listCases(f);
    writeImage(U("X.bmp"), "BMP");
    writeImage(U("X.jpg"), "PNG");
    writeImage(U("X_2.jpg"), "PNG"); // no case names it
    const QByteArray other = readFile(U("X.jpg")), stray = readFile(U("X_2.jpg"));
    f.grid.SetText(CaseMapCol::Location, 1, U("X.bmp"));
    f.grid.SetText(CaseMapCol::Location, 2, U("X.jpg"));
    tick(f, {1});
    MsgBoxResponder box;
    box.answer(vbYes, U("『印』にﾁｪｯｸを入れた画像を「.jpg」へ変換します。"));
    box.answer(vbOK, U("1件/1件変換しました。"));
    f.ToolCommand(U("ID_BMPをJPGへ"));
    EXPECT_TRUE(box.allAnswered());
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Location, 1), U("X_3.jpg"));
    EXPECT_EQ(kindOf("X_3.jpg"), 3);
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Location, 2), U("X.jpg"));
    EXPECT_EQ(readFile(U("X.jpg")), other);
    EXPECT_EQ(readFile(U("X_2.jpg")), stray);
    EXPECT_FALSE(exists("X.bmp"));
}

TEST_F(KAN_MAPCommandsTest, TickedRowsAreConvertedRenamedAndCleared) {
    KAN_MAP f;
    listCases(f);
    writeImage(U("a.bmp"), "BMP");
    writeImage(U("b.bmp"), "BMP");
    writeImage(U("c.jpg"), "JPG");
    f.grid.SetText(CaseMapCol::Location, 1, U("a.bmp"));
    f.grid.SetText(CaseMapCol::Terrain, 1, U("missing.bmp"));
    f.grid.SetText(CaseMapCol::Location, 2, U("b.bmp"));
    f.grid.SetText(CaseMapCol::Location, 3, U("c.jpg"));
    tick(f, {1, 2});
    {
        MsgBoxResponder box;
        box.answer(vbYes, U("『印』にﾁｪｯｸを入れた画像を「.jpg」へ変換します。"));
        box.answer(vbOK, U("2件/3件変換しました。"));
        f.ToolCommand(U("ID_BMPをJPGへ"));
        EXPECT_TRUE(box.allAnswered());
    }
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Location, 1), U("a.jpg"));
    EXPECT_EQ(kindOf("a.jpg"), 3);
    EXPECT_FALSE(exists("a.bmp"));

    // Standard names: each row its own key, the file's own extension; the old file stays.
    f.grid.SetText(CaseMapCol::Location, 3, U("A-3_T01位.jpg"));
    writeImage(U("A-3_T01位.jpg"), "JPG");
    tick(f, {3});
    {
        MsgBoxResponder box;
        box.answer(vbYes, U("管理番号と同じに変更しても良いですか？"));
        box.answer(vbOK, U("図面名変更処理が完了しました。"));
        f.ToolCommand(U("ID_図面名変更"));
        EXPECT_TRUE(box.allAnswered());
    }
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Location, 1), U("A-1_T01位.jpg"));
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Terrain, 1), U("missing.bmp"));
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Location, 2), U("A-2_T01位.jpg"));
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Location, 3), U("A-3_T01位.jpg"));
    EXPECT_TRUE(exists("A-1_T01位.jpg"));
    EXPECT_TRUE(exists("a.jpg"));
    EXPECT_TRUE(TickedRows(f.grid).empty());

    // The location clear over two ticked rows, one of them active.
    tick(f, {1, 2});
    f.grid.SetActiveCell(CaseMapCol::Location, 2);
    f.CsCmdChange_Click(1);
    EXPECT_TRUE(f.pictureShown(0));
    {
        MsgBoxResponder box;
        box.answer(vbYes, U("印の入っている事例の位置図をクリアしても良いですか？"));
        f.ToolCommand(U("ID_位置図名ｸﾘｱ"));
    }
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Location, 1), QString());
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Location, 2), QString());
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Terrain, 1), U("missing.bmp"));
    EXPECT_FALSE(f.pictureShown(0));
    EXPECT_TRUE(TickedRows(f.grid).empty());
}

TEST_F(KAN_MAPCommandsTest, TheFileBrowserListsPicksAndDeletes) {
    KAN_MAP f;
    listCases(f);
    QTemporaryDir outside;
    QImage(8, 8, QImage::Format_RGB32).save(outside.filePath(U("p.bmp")), "BMP");
    QImage(8, 8, QImage::Format_RGB32).save(outside.filePath(U("q.png")), "PNG");
    QDir(outside.path()).mkdir(U("sub"));
    f.CsCmdChange_Click(0);
    f.ImTxtDrive->setText(outside.path());
    QStringList names;
    for (int i = 0; i < f.ListView1->topLevelItemCount(); ++i)
        names << f.ListView1->topLevelItem(i)->text(0);
    EXPECT_EQ(names, (QStringList{U("sub"), U("p.bmp")})); // the first filter has no PNG

    auto pick = [&](const QString &name) {
        const auto items = f.ListView1->findItems(name, Qt::MatchExactly, 0);
        ASSERT_EQ(items.size(), 1);
        f.ListView1->setCurrentItem(items[0]);
        items[0]->setSelected(true);
        f.PickListFile();
    };
    {
        MsgBoxResponder box;
        f.grid.SetActiveCell(CaseMapCol::Address, 1);
        box.answer(vbOK, U("事例一覧のカーソルを【位置図】か【地形図】の欄に移動してください。"));
        pick(U("p.bmp"));
        EXPECT_EQ(f.grid.GetText(CaseMapCol::Location, 1), QString());
        // No to the copy still takes the name; the cursor moves on to 地形図.
        f.grid.SetActiveCell(CaseMapCol::Location, 1);
        box.answer(vbNo, U("作業フォルダに図面ファイルを複写しても良いですか"));
        pick(U("p.bmp"));
        EXPECT_TRUE(box.allAnswered());
    }
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Location, 1), U("p.bmp"));
    EXPECT_FALSE(exists("p.bmp"));
    EXPECT_EQ(f.grid.ActiveCol(), CaseMapCol::Terrain);

    // A folder is entered.
    pick(U("sub"));
    EXPECT_EQ(f.ImTxtDrive->text(), AddBackslash(outside.path()) + U("sub"));
    EXPECT_EQ(f.ListView1->topLevelItemCount(), 0);

    // The selected files go to the trash after OK.
    f.ImTxtDrive->setText(outside.path());
    f.Combo2->setCurrentText(U("*.BMP"));
    ASSERT_EQ(f.ListView1->topLevelItemCount(), 2);
    f.ListView1->findItems(U("p.bmp"), Qt::MatchExactly, 0)[0]->setSelected(true);
    MsgBoxResponder box;
    box.answer(vbCancel, U("1件、選択されているデータをゴミ箱に移動します。よろしいですか？"));
    f.Command2_Click(23);
    EXPECT_TRUE(QFile::exists(outside.filePath(U("p.bmp"))));
    EXPECT_EQ(MsgBoxDefaultButton(box.calls().back().buttons), 1);
    f.ListView1->findItems(U("p.bmp"), Qt::MatchExactly, 0)[0]->setSelected(true);
    box.answer(vbOK).answer(vbOK, U("1件、削除しました。"));
    f.Command2_Click(23);
    EXPECT_FALSE(QFile::exists(outside.filePath(U("p.bmp"))));
    EXPECT_EQ(f.ListView1->topLevelItemCount(), 1);
}

// Typing a folder path lists every folder it passes through and keeps the typing in the box.
TEST_F(KAN_MAPCommandsTest, TypingAFolderPathKeepsTheFocusInTheBox) {
    KAN_MAP f;
    listCases(f);
    QTemporaryDir outside;
    QDir(outside.path()).mkdir(U("sub"));
    QImage(8, 8, QImage::Format_RGB32).save(outside.filePath(U("sub/p.bmp")), "BMP");
    f.CsCmdChange_Click(0);
    f.activateWindow();
    f.ImTxtDrive->clear();
    f.ImTxtDrive->setFocus();
    settle();
    ASSERT_EQ(QApplication::focusWidget(), f.ImTxtDrive);
    const QString typed = outside.path() + U("/sub");
    for (const QChar c : typed) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(QApplication::focusWidget(), &press);
    }
    EXPECT_EQ(f.ImTxtDrive->text(), typed);
    EXPECT_EQ(QApplication::focusWidget(), f.ImTxtDrive);
    ASSERT_EQ(f.ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(f.ListView1->topLevelItem(0)->text(0), U("p.bmp"));
    f.close();
}

TEST_F(KAN_MAPCommandsTest, GreyAndReductionWorkOnTheTickedDrawingsInPlace) {
    KAN_MAP f;
    listCases(f);
    writeImage(U("red.bmp"), "BMP");
    f.grid.SetText(CaseMapCol::Location, 1, U("red.bmp"));
    tick(f, {1});
    {
        // Grey, then the reduction stops at the missing quality.
        MsgBoxResponder box;
        box.answer(vbOK, U("ｸﾞﾚｰｽｹｰﾙ変換処理が完了しました。"));
        box.answer(vbOK, U("クオリティー設定を行ってください。"));
        f.ToolCommand(U("ID_地図ｸﾞﾚｰｽｹｰﾙ"));
        EXPECT_TRUE(box.allAnswered());
    }
    const QImage grey(caseFile(U("red.bmp")));
    EXPECT_TRUE(grey.allGray());
    EXPECT_EQ(kindOf("red.bmp"), 1);

    WriteIni(U("スキャナ設定"), U("クオリティー"), QString(), U("50"));
    MsgBoxResponder box;
    box.answer(vbNo, U("50％のクオリティーにて\nﾌｧｲﾙｻｲｽﾞを縮小しても良いですか？"));
    f.ToolCommand(U("ID_図面ﾌｧｲﾙｻｲｽﾞ縮小"));
    EXPECT_EQ(kindOf("red.bmp"), 1);
    box.answer(vbYes).answer(vbOK, U("図面ﾌｧｲﾙｻｲｽﾞ縮小処理が完了しました。"));
    f.ToolCommand(U("ID_図面ﾌｧｲﾙｻｲｽﾞ縮小"));
    EXPECT_TRUE(box.allAnswered());
    EXPECT_EQ(kindOf("red.bmp"), 3); // JPEG data under the old name
}

// One file two cases name, as earlier versions stored it: grey, reduction and a capture under the standard name
// of a case change a copy under that case's own name, which its slot then names; the other case's drawing stays.
// A drawing that cannot be converted is named, with no completion message, and its slot is left alone.
TEST_F(KAN_MAPCommandsTest, ADrawingTwoCasesShareIsConvertedAsACopyAndAFailureIsTold) {
    KAN_MAP f;
    listCases(f);
    writeImage(U("shared.bmp"), "BMP");
    const QByteArray shared = readFile(U("shared.bmp"));
    for (int row : {1, 2, 3})
        f.grid.SetText(CaseMapCol::Location, row, U("shared.bmp"));
    tick(f, {1});
    command(f, "ID_地図ｸﾞﾚｰｽｹｰﾙ", {{vbOK, "ｸﾞﾚｰｽｹｰﾙ変換処理が完了しました。"}, {vbOK, "クオリティー設定を行ってください。"}});
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Location, 1), U("A-1_T01位.bmp"));
    EXPECT_TRUE(QImage(caseFile(U("A-1_T01位.bmp"))).allGray());
    EXPECT_EQ(readFile(U("shared.bmp")), shared);

    WriteIni(U("スキャナ設定"), U("クオリティー"), QString(), U("50"));
    f.Command1[2]->click(); // OFF
    tick(f, {2});
    command(f, "ID_図面ﾌｧｲﾙｻｲｽﾞ縮小", {{vbYes, "ﾌｧｲﾙｻｲｽﾞを縮小しても良いですか？"}, {vbOK, "図面ﾌｧｲﾙｻｲｽﾞ縮小処理が完了しました。"}});
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Location, 2), U("A-2_T01位.bmp"));
    EXPECT_EQ(kindOf("A-2_T01位.bmp"), 3);
    EXPECT_EQ(readFile(U("shared.bmp")), shared);
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Location, 3), U("shared.bmp"));

    // Case 3's map captured under its standard name, which case 2 already names (older data).
    f.grid.SetText(CaseMapCol::Location, 3, QString());
    f.grid.SetText(CaseMapCol::Location, 1, U("A-3_T01位.bmp"));
    writeImage(U("A-3_T01位.bmp"), "BMP");
    const QByteArray ofCase1 = readFile(U("A-3_T01位.bmp"));
    f.grid.SetActiveCell(CaseMapCol::Location, 3);
    capture = [&](const QVariantList &) {
        writeImage(U("Tmp_位置図.bmp"), "BMP", QSize(30, 30));
        LastMapCapture() = {35.5, 139.7, 1, 0, 1700, 0};
    };
    f.ToolCommand(U("ID_地図表示"));
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Location, 3), U("A-3_T01位_2.bmp"));
    EXPECT_EQ(QImage(caseFile(U("A-3_T01位_2.bmp"))).width(), 30);
    EXPECT_EQ(readFile(U("A-3_T01位.bmp")), ofCase1);

    // A file that is no picture, alone and shared: named in the box, nothing else shown or changed.
    const QByteArray greyOfCase1 = readFile(U("A-1_T01位.bmp"));
    writeBytes(U("bad.bmp"), "not a picture");
    f.grid.SetText(CaseMapCol::Location, 1, U("bad.bmp"));
    f.grid.SetText(CaseMapCol::Terrain, 1, U("bad.bmp"));
    f.Command1[2]->click();
    tick(f, {1});
    command(f, "ID_地図ｸﾞﾚｰｽｹｰﾙ", {{vbOK, "次の図面ファイルはｸﾞﾚｰｽｹｰﾙ変換できませんでした。\nbad.bmp\nbad.bmp"}});
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Location, 1), U("bad.bmp"));
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Terrain, 1), U("bad.bmp"));
    EXPECT_EQ(readFile(U("bad.bmp")), QByteArray("not a picture"));
    EXPECT_EQ(readFile(U("A-1_T01位.bmp")), greyOfCase1); // the file under case 1's own name stays
    EXPECT_FALSE(exists("~A-1_T01位.bmp"));
    f.grid.SetMaxRows(0);
    f.close();
}

// The menus and the toolbar with their separators; the two other clears; the restore saves, opens and lists
// again; the cut buttons hand their layout, slot and file to the cut tool; a capture without coordinates
// leaves the row's, and the large rental capture gets the rental tables.
TEST_F(KAN_MAPCommandsTest, MenusClearsRestoreCutsAndCaptureTables) {
    KAN_MAP f;
    listCases(f);
    const auto captions = [](const QList<QAction *> &actions) {
        QStringList out;
        for (QAction *a : actions)
            out << (a->isSeparator() ? U("-") : a->text());
        return out.join(u'|');
    };
    QStringList menus;
    for (QAction *m : f.MenuBar->actions())
        menus << m->text() + U(":") + captions(m->menu()->actions());
    EXPECT_EQ(menus, (QStringList{U("ﾌｧｲﾙ(&F):未設定ファイルの削除|スキャナー設定|-|戻る"),
                                  U("画像変換ﾂｰﾙ:BMPをJPGへ|-|JPGをBMPへ|-|TIFFをBMPへ|TIFFをJPGへ|-|図面名変更|-|"
                                    "図面ﾌｧｲﾙｻｲｽﾞ縮小|-|地図白黒変換"),
                                  U("図面名ｸﾘｱ:位置図名と地形図名ｸﾘｱ|-|位置図名ｸﾘｱ|-|地形図名ｸﾘｱ")}));
    EXPECT_EQ(captions(f.ToolBar1->actions()),
              U("戻る|-|スキャナー設定|-|ﾌｧｲﾙ複写|-|ﾌｧｲﾙ復元|-|地図表示|賃貸(大)地図表示|-|JAREAr図面取込（ｾﾞﾝﾘﾝｶｯﾄ図）"));

    writeImage(U("p.bmp"), "BMP");
    writeImage(U("t.bmp"), "BMP");
    for (int r : {1, 2}) {
        f.grid.SetText(CaseMapCol::Location, r, U("p.bmp"));
        f.grid.SetText(CaseMapCol::Terrain, r, U("t.bmp"));
    }
    f.grid.SetActiveCell(CaseMapCol::Location, 2);
    f.CsCmdChange_Click(1);
    ASSERT_TRUE(f.pictureShown(1));
    tick(f, {1, 2});
    command(f, "ID_地形図名ｸﾘｱ", {{vbNo, "印の入っている事例の地形図をクリアしても良いですか？"}});
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Terrain, 1), U("t.bmp"));
    EXPECT_EQ(TickedRows(f.grid).size(), 2u);
    command(f, "ID_地形図名ｸﾘｱ", {{vbYes, "印の入っている事例の地形図をクリアしても良いですか？"}});
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Terrain, 1), QString());
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Terrain, 2), QString());
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Location, 2), U("p.bmp"));
    EXPECT_FALSE(f.pictureShown(1));
    EXPECT_TRUE(f.pictureShown(0));
    tick(f, {1});
    command(f, "ID_位置図名と地形図名ｸﾘｱ", {{vbYes, "印の入っている事例の位置図と地形図をクリアしても良いですか？"}});
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Location, 1), QString());
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Location, 2), U("p.bmp"));
    EXPECT_TRUE(exists("p.bmp")); // only the names go

    // The restore: the names typed are stored first, and the list comes back from the store.
    f.grid.SetText(CaseMapCol::Terrain, 3, U("t.bmp"));
    f.ToolCommand(U("ID_FD復元"));
    EXPECT_TRUE(opened.contains(U("KAN_MAP_rest")));
    EXPECT_TRUE(mapRows().contains(U("取引(宅地・見込地)/A/3//t.bmp")));
    ASSERT_EQ(f.grid.MaxRows(), 3);
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Terrain, 3), U("t.bmp"));

    // The cut buttons: layout (by the frame it sizes), slot and file.
    f.grid.SetText(CaseMapCol::Terrain, 2, U("t.bmp"));
    f.grid.SetActiveCell(CaseMapCol::Location, 2);
    f.CsCmdChange_Click(1); // the labels the cut buttons read
    const struct {
        int index;
        QString title;
        QSize frame; // mm × 10 at 254 dpi
    } kCuts[] = {{17, U("図面切取ツール-1-") + caseFile(U("p.bmp")), {1450, 1000}},
                 {18, U("図面切取ツール-1-") + caseFile(U("p.bmp")), {1530, 1880}},
                 {19, U("図面切取ツール-2-") + caseFile(U("t.bmp")), {1450, 950}}};
    for (const auto &c : kCuts) {
        SCOPED_TRACE(c.index);
        QString title;
        QSize frame;
        whenShown<KAN_MAP_Disp>([&](KAN_MAP_Disp *d) {
            title = d->windowTitle();
            d->ImgView->model().setDpi(254);
            frame = d->ImgView->model().placeFrame(QPointF(5000, 5000)).size();
            d->close();
        });
        f.Command2_Click(c.index);
        EXPECT_EQ(QDir::fromNativeSeparators(title).toStdString(), QDir::fromNativeSeparators(c.title).toStdString());
        EXPECT_NEAR(frame.width(), c.frame.width(), 1);
        EXPECT_NEAR(frame.height(), c.frame.height(), 1);
    }

    // A capture that brings no latitude and no positive longitude leaves the row's coordinates.
    f.grid.SetText(CaseMapCol::Latitude, 2, U("35"));
    f.grid.SetText(CaseMapCol::Longitude, 2, U("139"));
    capture = [](const QVariantList &) { LastMapCapture() = {0, -1, 0, 0, 0, 0}; };
    f.ToolCommand(U("ID_地図表示"));
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Latitude, 2), U("35"));
    EXPECT_EQ(f.grid.GetText(CaseMapCol::Longitude, 2), U("139"));

    // The rental kind: the large tool opens the large window on the rental tables.
    addCase("S05", U("R"), 1, {{"事例番号", U("賃")}}, {});
    f.Combo1->setCurrentIndex(1);
    f.Command1[0]->click();
    ASSERT_EQ(f.grid.MaxRows(), 1);
    QVariantList args;
    const ScreenOpener before = SetScreenOpener([&](const ScreenOpenRequest &r) {
        opened << r.screen;
        args = r.args;
        return true;
    });
    f.ToolCommand(U("ID_賃貸(大)地図表示"));
    EXPECT_EQ(opened.last(), U("FrmMapCaptureL"));
    ASSERT_EQ(args.size(), 6);
    EXPECT_EQ(args[1].toString(), U("R"));
    EXPECT_EQ((QStringList{args[3].toString(), args[4].toString(), args[5].toString()}),
              (QStringList{U("SI_S05.MDB"), U("賃貸事例１"), U("賃貸事例２")}));
    f.ToolCommand(U("ID_地図表示"));
    EXPECT_EQ(opened.last(), U("FrmMapCapture"));
    SetScreenOpener(before);
    f.grid.SetMaxRows(0);
    f.close();
}

// Scales are saved only for the three card kinds and only into a value table that holds rows: the indirect kind
// and an empty development value table ask nothing; the development card still reloads.
TEST_F(KAN_MAPCommandsTest, LeavingSavesNoScaleForOtherKindsOrAnEmptyValueTable) {
    addCase("S02", U("K"), 1, {}, {{1, 4, 1}});
    addCase("Z01", U("Z"), 1, {}, {});
    developmentCardSession().cardState = 0;
    for (const char *kind : {"収益(間接)", "造成事例"}) {
        SCOPED_TRACE(kind);
        KAN_MAP f;
        f.Disp({QVariant(), QVariant(), 0});
        settle();
        f.Combo1->setEditText(U(kind));
        f.Command1[0]->click();
        ASSERT_EQ(f.grid.MaxRows(), 1);
        f.grid.SetText(CaseMapCol::LocationScale, 1, U("1700"));
        MsgBoxResponder box;
        f.ToolCommand(U("ID_戻る"));
        EXPECT_TRUE(box.calls().empty());
        EXPECT_FALSE(f.isVisible());
    }
    EXPECT_EQ(developmentCardSession().cardState, 1);
    EXPECT_EQ(transactionCardSession().cardState, 0);
}

// A selected file the trash cannot take (gone before the move) does not stop the others and is still counted.
TEST_F(KAN_MAPCommandsTest, AFileTheTrashMissesIsStillCounted) {
    KAN_MAP f;
    listCases(f);
    QTemporaryDir outside;
    QImage(8, 8, QImage::Format_RGB32).save(outside.filePath(U("p.bmp")), "BMP");
    QImage(8, 8, QImage::Format_RGB32).save(outside.filePath(U("r.bmp")), "BMP");
    f.CsCmdChange_Click(0);
    f.ImTxtDrive->setText(outside.path());
    f.Combo2->setCurrentText(U("*.BMP"));
    ASSERT_EQ(f.ListView1->topLevelItemCount(), 2);
    for (const char *name : {"p.bmp", "r.bmp"})
        f.ListView1->findItems(U(name), Qt::MatchExactly, 0)[0]->setSelected(true);
    ASSERT_TRUE(QFile::remove(outside.filePath(U("r.bmp"))));
    const QStringList trashedBefore = trashedNames();
    MsgBoxResponder box;
    box.answer(vbOK, U("2件、選択されているデータをゴミ箱に移動します。")).answer(vbOK, U("2件、削除しました。"));
    f.Command2_Click(23);
    EXPECT_TRUE(box.allAnswered());
    EXPECT_EQ(trashedNames().size(), trashedBefore.size() + 1);
    EXPECT_FALSE(QFile::exists(outside.filePath(U("p.bmp"))));
    EXPECT_EQ(f.ListView1->topLevelItemCount(), 0);
}

} // namespace
} // namespace doza::test
