#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <climits>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <gtest/gtest.h>
#include <memory>

#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "storage/MasterLookups.h"
#include "common/PickList.h"
#include "controls/FormHelpers.h"
#include "controls/ListPlacement.h"
#include "controls/Twips.h"
#include "settings/ui/frmListBox.h"
#include "settings/ChoiceMasters.h"
#include "settings/CodeMasters.h"
#include "settings/DefaultInfo.h"
#include "settings/MasterListSupport.h"
#include "storage/MasterDbs.h"
#include "support/TestEnv.h"
#include "support/ListCover.h"
#include "support/WidgetKeys.h"
#include "platform/text/TextLiterals.h"

using namespace doza;
using doza::test::InsertRows;

namespace frm_list_box_test {

// Stand-ins for the maintenance screens the list opens; each records its call and changes its master.
struct MaintenanceCalls {
    QList<QVariantList> calls;
    std::function<void()> onDisp;
};
MaintenanceCalls &maintenance() {
    static MaintenanceCalls m;
    return m;
}

class TextMasterScreen : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE void Disp(int row) {
        maintenance().calls << QVariantList{row};
        if (maintenance().onDisp)
            maintenance().onDisp();
        close();
    }
};

class ChoiceEditorScreen : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE void Disp(double master) {
        maintenance().calls << QVariantList{master};
        close();
    }
};

// The choice-master editor where the user enters the first use division.
class ChoiceEditorThatAdds : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE void Disp(double master) {
        maintenance().calls << QVariantList{master};
        LotMaster_AddItem(LotMasterPath(int(master)), 6, QString::fromUtf8("普住"));
        close();
    }
};

class TableEditorScreen : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE void Disp(QWidget *caller, const QString &a, const QString &b, const QString &c, const QString &d) {
        maintenance().calls << QVariantList{QVariant::fromValue<QObject *>(caller), a, b, c, d};
        close();
    }
};

// The texts a widget draws, with where they start and how wide they are, for checking that nothing is cut.
struct DrawnText {
    QString text;
    QPointF at;
    qreal width;
};
class TextRecorder : public QPaintEngine {
public:
    QList<DrawnText> texts;
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF &p, const QTextItem &item) override {
        const QPointF at = painter()->transform().map(p);
        texts.push_back({item.text(), at, item.width()});
    }
    Type type() const override { return QPaintEngine::User; }
};
class TextRecordingDevice : public QPaintDevice {
public:
    explicit TextRecordingDevice(QSize size) : m_size(size) {}
    QPaintEngine *paintEngine() const override { return &m_engine; }
    QList<DrawnText> texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    QSize m_size;
    mutable TextRecorder m_engine;
};
QList<DrawnText> textsDrawnIn(QWidget *widget) {
    TextRecordingDevice device(widget->size());
    widget->render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
    return device.texts();
}

class PickListWindow : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        folders().gszCaseMasterPath = path("MASTER");
        folders().gszUnifiedCodePath = path("CODE");
        QDir().mkpath(path("MASTER"));
        QDir().mkpath(path("CODE"));
        maintenance() = MaintenanceCalls{};
        window = std::make_unique<frmListBox>();
        QObject::connect(window.get(), &frmListBox::ListEnter, [this](const QString &s) { picks << s; });
    }
    void TearDown() override {
        window.reset();
        host.reset();
        SetListTargetFinder(nullptr);
        frmListBox::SetHeadingFiller(nullptr);
        TestEnv::TearDown();
    }

    QString master(const QString &name) const { return path("MASTER/") + name; }

    QString makeNumbered(const QString &name, const std::vector<QVariantList> &rows) {
        const QString file = master(name);
        Database db;
        Create_MasterDB(1, 40, file, db);
        InsertRows(file, U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (?, ?, ?)"), rows);
        return file;
    }
    QString makeReadings(const QString &name) {
        const QString file = master(name);
        Database db;
        Create_MasterDB(6, 20, file, db);
        InsertRows(file, U("INSERT INTO マスタ (内容, 内容２) VALUES (?, ?)"),
                   {{U("大野"), U("ｵｵﾉ")}, {U("小川"), U("ｵｶﾞﾜ")}, {U("秋山"), U("ｱｷﾔﾏ")}});
        return file;
    }
    QString makeAppraisers() {
        const QString file = master(U("MST_004_13.MDB"));
        Database db;
        Create_MasterDB(2, 0, file, db);
        InsertRows(file, U("INSERT INTO マスタ (コード, 評価員, 分科会コード) VALUES (?, ?, ?)"),
                   {{1.0, U("青木"), 3.0}, {2.0, U("井上"), 1.0}, {3.0, U("上田"), 3.0}});
        return file;
    }

    void key(int k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(window->List1(), &press);
    }

    // A top-level window at a pixel position holding one control of the given size.
    template <class W> W *placeControl(QPoint windowPos, QSize size) {
        host = std::make_unique<QWidget>();
        host->setGeometry(QRect(windowPos, QSize(400, 300)));
        auto *control = new W(host.get());
        control->setGeometry(QRect(QPoint(10, 20), size));
        host->show();
        return control;
    }

    // An input of a shown window, given the focus (which some platforms refuse).
    QLineEdit *focusedInput() {
        auto *edit = placeControl<QLineEdit>(QPoint(30, 40), QSize(150, 20));
        host->activateWindow();
        edit->setFocus();
        QApplication::processEvents();
        return edit;
    }

    QRect screenTwips() const {
        const QRect px = QGuiApplication::primaryScreen()->geometry();
        return QRect(0, 0, PixelsToTwips(px.width()), PixelsToTwips(px.height()));
    }

    std::unique_ptr<QWidget> host;
    std::unique_ptr<frmListBox> window;
    QStringList picks;
};

TEST_F(PickListWindow, LoadsItsFilterSettingsAndSavesThemOnUnload) {
    window.reset();
    WriteIni(U("frmListBox"), U("Check1(0)"), path("QvSystem.ini"), U("1"));
    defaultInfo().gdSetteiBunkakaiCode = 4;
    pickList().giPickListMasterKind = 3;
    window = std::make_unique<frmListBox>();
    EXPECT_EQ(window->ImNumber1(0)->value(), 4);
    EXPECT_TRUE(window->Check1(0)->isChecked());
    EXPECT_EQ(pickList().giPickListMasterKind, 0);
    EXPECT_EQ(window->windowTitle(), U("マスタ"));
    EXPECT_EQ(window->ImNumber1(0)->buttonSymbols(), QAbstractSpinBox::NoButtons);
    EXPECT_EQ(window->objectName(), U("frmListBox"));

    window->ImNumber1(0)->setValue(6);
    window->Check1(0)->setChecked(false);
    window.reset();
    EXPECT_EQ(ReadIni(U("frmListBox"), U("imNumber1(0)"), path("QvSystem.ini")), U("6"));
    EXPECT_EQ(ReadIni(U("frmListBox"), U("Check1(0)"), path("QvSystem.ini")), U("0"));
}

TEST_F(PickListWindow, ClearAndAddItem) {
    window->ShowBunkaPanel();
    window->ShowFillterPanel();
    window->AddItem(U("old"));
    window->Clear(QString());
    EXPECT_EQ(window->windowTitle(), U("リスト"));
    EXPECT_EQ(window->ListCount(), 0);
    EXPECT_TRUE(window->panBunka()->isHidden());
    EXPECT_TRUE(window->panFillter()->isHidden());

    window->cmdShowMst()->setEnabled(true);
    window->AddItem(QString());
    EXPECT_EQ(window->ListCount(), 0);
    EXPECT_FALSE(window->cmdShowMst()->isEnabled());
    window->AddItem(U("A"));
    EXPECT_EQ(window->ListItem(0), U("A"));
}

TEST_F(PickListWindow, ScreenSizes) {
    const int bar = PixelsToTwips(window->picBottom()->height());
    const std::vector<std::pair<int, int>> widths = {{1799, 1900}, {1800, 2000}, {0, 1900}, {3000, 3200}};
    for (const auto &[w, expected] : widths) {
        window->ScreenWidth(nullptr, w);
        EXPECT_EQ(window->Width(), expected) << w;
    }
    const std::vector<std::pair<int, int>> heights = {{2499 - bar, 2500}, {2500 - bar, 2800}, {0, 2500}};
    for (const auto &[h, expected] : heights) {
        window->ScreenHeight(nullptr, h);
        EXPECT_EQ(window->Height(), expected) << h;
    }
}

// Nothing in the bottom bar covers another control or runs past its bar, however narrow the list is and
// whichever panel and hint are shown.
TEST_F(PickListWindow, BottomBarControlsKeepApart) {
    const auto apart = [](const std::vector<QWidget *> &controls, const QRect &room, const char *where) {
        for (size_t i = 0; i < controls.size(); ++i) {
            EXPECT_TRUE(room.contains(controls[i]->geometry())) << where << " " << i;
            for (size_t j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry())) << where << " " << i << j;
        }
    };
    for (int width : {0, 1500, 2800, 4500}) {
        for (int shown = 0; shown < 3; ++shown) { // the extraction panel; 分科会 alone; 分科会 with the hint
            SCOPED_TRACE(testing::Message() << width << " " << shown);
            window->Clear(QString());
            window->lblMsg()->setVisible(shown == 2);
            QWidget *panel = shown == 0 ? window->panFillter() : window->panBunka();
            panel->show();
            window->ScreenWidth(nullptr, width);
            window->ScreenHeight(nullptr, 2000);
            std::vector<QWidget *> bar{window->cmdShowMst(), window->cmdAdd(0), window->cmdOK(), panel};
            if (shown == 2)
                bar.push_back(window->lblMsg());
            apart(bar, window->picBottom()->rect(), "bar");
            EXPECT_LE(window->List1()->geometry().bottom(), window->picBottom()->geometry().top());
            std::vector<QWidget *> inside;
            for (QWidget *w : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                inside.push_back(w);
            apart(inside, panel->rect(), "panel");
        }
    }
}

TEST_F(PickListWindow, ScreenPositionIsRelativeToTheWindowsClientArea) {
    placeControl<QLineEdit>(QPoint(100, 50), QSize(80, 20));
    window->ScreenTop(host.get(), 2000);
    window->ScreenLeft(host.get(), 8000);
    EXPECT_EQ(window->Top(), PixelsToTwips(50 + 133));
    EXPECT_EQ(window->Left(), PixelsToTwips(100 + 533)); // through whole pixels
}

TEST_F(PickListWindow, BelowAnInputOrAboveItNearTheBottom) {
    const QRect screen = screenTwips();
    auto *edit = placeControl<QLineEdit>(QPoint(30, 40), QSize(150, 20));
    window->SetPos(edit, false, 0, 0, 0, 0, false);
    EXPECT_EQ(window->Left(), PixelsToTwips(30 + 10));
    EXPECT_EQ(window->Top(), PixelsToTwips(40 + 20 + 20));
    EXPECT_EQ(window->Width(), 2250); // the input is wider than 1900 twips
    EXPECT_EQ(window->Height(), 3240);

    // Top plus twice the height beyond the screen height less 3000: above, 80 twips clear of the input.
    const int editTop = (screen.height() - 3000 - 2 * 300) / 15 + 1; // pixels
    edit = placeControl<QLineEdit>(QPoint(30, editTop - 20), QSize(60, 20));
    window->SetPos(edit, false, 0, 0, 0, 0, false);
    EXPECT_EQ(window->Width(), 1900);
    EXPECT_EQ(window->Top() + window->Height(), PixelsToTwips(editTop) - 80);
    // One pixel higher it still goes below.
    edit = placeControl<QLineEdit>(QPoint(30, editTop - 21), QSize(60, 20));
    window->SetPos(edit, false, 0, 0, 0, 0, false);
    EXPECT_EQ(window->Top(), PixelsToTwips(editTop - 1 + 20));

    // Past the right edge: moved left onto it. Only the place changes with bTopLeftOnly.
    edit = placeControl<QLineEdit>(QPoint(screen.width() / 15 - 60, 40), QSize(30, 20));
    window->ScreenWidth(nullptr, 4000);
    window->SetPos(edit, true, 0, 0, 0, 0, true);
    EXPECT_EQ(window->Width(), 4200);
    EXPECT_EQ(window->Left(), screen.width() - 4200);

    // Given sizes replace the defaults but not the least ones.
    window->SetPos(edit, false, 0, 0, 3800, 5000, false);
    EXPECT_EQ(window->Width(), 3800);
    EXPECT_EQ(window->Height(), 5000);
    window->SetPos(edit, false, 0, 0, 1000, 1000, false);
    EXPECT_EQ(window->Width(), 1900);
    EXPECT_EQ(window->Height(), 2500);
}

// Below its input the list would cover the inputs of the next lines and take the click meant for them: it goes
// beside the input on its right where nothing stands. With the name beside the code too, every place beside the
// code covers some input but the corner under the name: the list goes there, not past the name further along its
// line; with inputs there too, it stands where the rules put it, below, leaving the name free.
TEST_F(PickListWindow, TheListGoesWhereItCoversNoOtherInput) {
    auto *code = placeControl<QLineEdit>(QPoint(30, 40), QSize(50, 20));
    for (int y : {45, 70})
        (new QLineEdit(host.get()))->setGeometry(10, y, 50, 20);
    auto *button = new QPushButton(QStringLiteral("抽出開始"), host.get());
    button->setGeometry(10, 95, 50, 24);
    for (QWidget *w : host->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        w->show(); // made after their window was shown
    window->SetPos(code, false, 0, 0, 0, 0, false);
    window->Show();
    const QRect list = window->frameGeometry();
    for (QWidget *w : host->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w != code)
            EXPECT_FALSE(list.intersects(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()))) << w->geometry().x() << ","
                                                                                         << w->geometry().y();
    EXPECT_EQ(list.left(), code->mapToGlobal(QPoint(0, 0)).x() + code->width());
    EXPECT_EQ(list.top(), code->mapToGlobal(QPoint(0, 0)).y());

    auto *name = new QLineEdit(host.get()); // the code's name, where the user goes on to
    name->setGeometry(65, 20, 120, 20);
    name->show();
    QWidget::setTabOrder(code, name);
    QApplication::processEvents();
    window->SetPos(code, false, 0, 0, 0, 0, false);
    const QRect beside = window->frameGeometry();
    const QRect input(code->mapToGlobal(QPoint(0, 0)), code->size());
    EXPECT_TRUE(ControlsCoveredBy(host.get(), beside, window.get(), {code}).isEmpty());
    EXPECT_LE(std::max({0, beside.left() - input.right() - 1, input.left() - beside.right() - 1}), 2);
    EXPECT_LE(std::max({0, beside.top() - input.bottom() - 1, input.top() - beside.bottom() - 1}), 2);
    EXPECT_LT(beside.left(), name->mapToGlobal(QPoint(0, 0)).x() + name->width());
    // Lines of inputs under the corner too: below, as the rules put it, leaving the name free.
    (new QLineEdit(host.get()))->setGeometry(65, 45, 120, 20);
    for (QWidget *w : host->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        w->show();
    QApplication::processEvents();
    window->SetPos(code, false, 0, 0, 0, 0, false);
    EXPECT_EQ(window->Top(), PixelsToTwips(40 + 20 + 20));
    EXPECT_EQ(window->Left(), PixelsToTwips(30 + 10));
    window->hide();
}

// Free room away from its input (further along its line, or a few lines off in its window) is not taken: there
// the list would not be read as the input's. It stands next to the input, touching it, covering another input
// if it must, whole on the screen; an empty list too, with only its hint to show.
TEST_F(PickListWindow, FreeRoomAwayFromItsInputIsNotTaken) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const auto touches = [](const QRect &input, const QRect &list) {
        const int dx = std::max({0, input.left() - list.right() - 1, list.left() - input.right() - 1});
        const int dy = std::max({0, input.top() - list.bottom() - 1, list.top() - input.bottom() - 1});
        return !list.intersects(input) && dx <= 2 && dy <= 2;
    };
    {
        SCOPED_TRACE("free only further along its line");
        auto *code = placeControl<QLineEdit>(QPoint(0, 40), QSize(50, 20));
        host->setGeometry(QRect(QPoint(0, 40), QSize(screen.width(), 300)));
        (new QPlainTextEdit(host.get()))->setGeometry(65, 0, 835, 300); // free only past x = 900
        (new QLineEdit(host.get()))->setGeometry(10, 45, 50, 250);
        for (QWidget *w : host->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            w->show();
        window->SetPos(code, false, 0, 0, 0, 0, false);
        window->Show();
        const QRect list = window->frameGeometry();
        const QRect input(code->mapToGlobal(QPoint(0, 0)), code->size());
        EXPECT_TRUE(touches(input, list)) << list.x() << "," << list.y();
        EXPECT_LT(list.left(), 900);
        EXPECT_TRUE(screen.contains(list));
        window->hide();
    }
    struct Case {
        int rows;
        int freeHeight; // free of inputs from the window's top down
    } cases[] = {{10, 260}, {0, 200}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, " << c.freeHeight << " px free a few lines up");
        auto *code = placeControl<QLineEdit>(QPoint(0, 0), QSize(50, 20));
        host->setGeometry(screen);
        const int codeTop = c.freeHeight + 160;
        code->move(10, codeTop);
        (new QPlainTextEdit(host.get()))->setGeometry(65, c.freeHeight, screen.width() - 65, screen.height() - c.freeHeight);
        (new QPlainTextEdit(host.get()))->setGeometry(10, c.freeHeight, 50, codeTop - c.freeHeight - 5);
        (new QPlainTextEdit(host.get()))->setGeometry(10, codeTop + 25, 50, screen.height() - codeTop - 25);
        for (QWidget *w : host->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            w->show();
        window->Clear(QString());
        for (int i = 0; i < c.rows; ++i)
            window->AddItem(QStringLiteral("%1 行").arg(i + 1));
        window->SetPos(code, false, 0, 0, 0, 0, false);
        window->Show();
        const QRect list = window->frameGeometry();
        const QRect input(code->mapToGlobal(QPoint(0, 0)), code->size());
        EXPECT_TRUE(touches(input, list)) << list.x() << "," << list.y() << "+" << list.height();
        EXPECT_TRUE(screen.contains(list));
        window->hide();
    }
}

// Where every place covers some input, the list leaves free the input the user goes on to.
TEST_F(PickListWindow, WithNoFreePlaceTheNextInputStaysUncovered) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    auto *code = placeControl<QLineEdit>(QPoint(0, 40), QSize(50, 20));
    host->setGeometry(QRect(QPoint(0, 40), QSize(screen.width(), 300)));
    auto *next = new QLineEdit(host.get()); // next in the focus chain, on the line below
    next->setGeometry(10, 45, 50, 20);
    auto *line = new QLineEdit(host.get()); // the rest of the code's line, to the screen's edge
    line->setGeometry(65, 20, screen.width() - 75, 20);
    next->show();
    line->show();
    window->SetPos(code, false, 0, 0, 0, 0, false);
    const QRect list = window->frameGeometry();
    EXPECT_FALSE(list.intersects(QRect(next->mapToGlobal(QPoint(0, 0)), next->size())));
}

// Where every place near it covers some input, the list stands where the rules put it, below its input and
// moved left onto the screen at its right edge (an era box of the sales screen), not above it or far along its
// lines where fewer inputs happen to be covered.
TEST_F(PickListWindow, WithNoFreePlaceTheListStandsWhereTheRulesPutIt) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int w = screen.width();
    auto *code = placeControl<QLineEdit>(QPoint(0, 0), QSize(50, 20));
    host->setGeometry(screen);
    code->move(w - 60, 300);
    auto *next = new QLineEdit(host.get()); // next in the focus chain, left of the code on its line
    next->setGeometry(w - 120, 300, 55, 20);
    // One button above the code's end of the line, rows of inputs everywhere else.
    (new QPushButton(QStringLiteral("８．一括表示"), host.get()))->setGeometry(w - 210, 160, 210, 130);
    for (int y = 0; y < screen.height() - 20; y += 30) {
        if (y >= 150 && y < 330 && y != 300)
            continue;
        for (int x = 0; x + 60 < (y == 300 ? w - 130 : w); x += 70)
            (new QLineEdit(host.get()))->setGeometry(x, y, 60, 20);
    }
    for (int y = 150; y < 300; y += 30)
        for (int x = 0; x + 60 < w - 220; x += 70)
            (new QLineEdit(host.get()))->setGeometry(x, y, 60, 20);
    for (QWidget *c : host->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        c->show();
    for (const char *era : {"1867 明治", "1911 大正", "1925 昭和", "1988 平成", "2018 令和"})
        window->AddItem(U(era));
    QApplication::processEvents(); // the window stands where the window system put it
    window->SetPos(code, false, 0, 0, 0, 0, false);
    window->Show();
    QApplication::processEvents();
    const QRect list = window->frameGeometry();
    const QRect input(code->mapToGlobal(QPoint(0, 0)), code->size());
    EXPECT_EQ(list.top(), input.bottom() + 1);
    EXPECT_EQ(list.right(), screen.right());
    EXPECT_FALSE(list.intersects(input));
    EXPECT_FALSE(list.intersects(QRect(next->mapToGlobal(QPoint(0, 0)), next->size())));
    window->hide();
}

// A caption is kept free where room beside the input leaves it so: the list below its input would hide what
// the next input is for.
TEST_F(PickListWindow, ACaptionIsKeptFreeWhereRoomBesideTheInputIs) {
    auto *code = placeControl<QLineEdit>(QPoint(30, 40), QSize(150, 20));
    auto *caption = new QLabel(U("所在地番"), host.get());
    caption->setGeometry(10, 45, 150, 20);
    caption->show();
    for (const char *row : {"first", "second", "third"})
        window->AddItem(U(row));
    window->SetPos(code, false, 0, 0, 0, 0, false);
    window->Show();
    QApplication::processEvents();
    const QRect list = window->frameGeometry();
    const QRect input(code->mapToGlobal(QPoint(0, 0)), code->size());
    EXPECT_FALSE(list.intersects(QRect(caption->mapToGlobal(QPoint(0, 0)), caption->size())));
    EXPECT_LE(std::max({0, list.left() - input.right(), input.left() - list.right()}), list.width());
    EXPECT_LE(std::max({0, list.top() - input.bottom(), input.top() - list.bottom()}), 3 * input.height());
    window->hide();
}

// Where every place covers some input, a long list keeps the height asked beside its input: shortened it would
// cover fewer, but show fewer rows than its screen asks.
TEST_F(PickListWindow, WithNoFreePlaceALongListKeepsItsHeight) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    auto *code = placeControl<QLineEdit>(QPoint(0, 0), QSize(50, 20));
    host->setGeometry(screen);
    code->move(10, 10);
    // Rows of inputs every 30 pixels over the whole screen.
    for (int y = 40; y + 20 < screen.height(); y += 30)
        for (int x = 0; x + 60 < screen.width(); x += 70)
            (new QLineEdit(host.get()))->setGeometry(x, y, 60, 20);
    for (int x = 70; x + 60 < screen.width(); x += 70)
        (new QLineEdit(host.get()))->setGeometry(x, 10, 60, 20);
    for (QWidget *w : host->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        w->show();
    for (int i = 0; i < 20; ++i)
        window->AddItem(QStringLiteral("%1 行").arg(i + 1));
    QApplication::processEvents(); // the window stands where the window system put it
    window->SetPos(code, false, 0, 0, 0, 0, false);
    window->Show();
    QApplication::processEvents();
    EXPECT_EQ(window->height(), TwipsToPixels(3240));
    test::ExpectListNextTo(window.get(), QRect(code->mapToGlobal(QPoint(0, 0)), code->size()));
    window->hide();
}

// The list never opens off the screen: above a tall input without the room there it goes below it, below an
// input scrolled up out of view it starts at the screen's top edge.
TEST_F(PickListWindow, TheListStaysOnTheScreen) {
    const QRect screen = screenTwips();
    struct Case {
        QPoint window;
        QSize input;
        int top; // twips; -1: just below the input; -2: beside it on its right, from its top
    };
    // Pixels: its bottom lies in the screen's last 3000 twips, and no room below or above it holds the list,
    // which goes beside it rather than over it.
    const int tall = screen.height() / 15 - 200;
    const Case cases[] = {
        {{30, 40}, {150, tall}, -2},
        {{30, -300}, {150, 20}, 0},
        {{-300, 40}, {150, 20}, -1},
    };
    // Shown, the list has its frame whatever lists were shown before; the frame too stays on the screen.
    window->Show();
    QApplication::processEvents();
    const int frame = PixelsToTwips(window->frameGeometry().height() - window->height());
    for (const Case &c : cases) {
        auto *edit = placeControl<QLineEdit>(c.window, c.input);
        window->SetPos(edit, false, 0, 0, 0, 0, false);
        const QPoint at = edit->mapToGlobal(QPoint(0, 0));
        if (c.top == -2) {
            EXPECT_FALSE(window->frameGeometry().intersects(QRect(at, c.input)));
            EXPECT_EQ(window->Left(), PixelsToTwips(at.x() + c.input.width()));
            EXPECT_EQ(window->Top(), PixelsToTwips(at.y()));
            continue;
        }
        const int top =
            c.top >= 0 ? c.top
                       : std::min(PixelsToTwips(at.y() + c.input.height()), screen.height() - window->Height() - frame);
        EXPECT_EQ(window->Top(), top) << c.window.x() << "," << c.window.y();
        EXPECT_GE(window->Left(), 0);
        EXPECT_LE(window->Top() + window->Height() + frame, screen.height());
    }
}

// The list goes with its input when the input's screen scrolls, and closes once the input is out of sight: a
// list left where it stood would serve nothing the user sees, or stand over another input.
TEST_F(PickListWindow, TheListFollowsItsInputWhenItsScreenScrollsOrCloses) {
    host = std::make_unique<QWidget>();
    host->setGeometry(QRect(QPoint(30, 40), QSize(400, 300)));
    auto *area = new QScrollArea(host.get());
    area->setGeometry(0, 0, 400, 300);
    auto *card = new QWidget;
    card->resize(380, 1200);
    auto *edit = new QLineEdit(card);
    edit->setGeometry(10, 120, 80, 20);
    area->setWidget(card);
    host->show();
    QApplication::processEvents();
    window->SetPos(edit, false, 0, 0, 0, 0, false);
    window->Show();
    QApplication::processEvents();
    const QPoint before = window->pos();
    // One step may move the input more than once (across, then down into view): what counts is where it ends.
    area->verticalScrollBar()->setValue(600);
    area->verticalScrollBar()->setValue(40);
    QApplication::processEvents();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->pos(), before - QPoint(0, 40));
    EXPECT_FALSE(window->frameGeometry().intersects(QRect(edit->mapToGlobal(QPoint(0, 0)), edit->size())));
    area->verticalScrollBar()->setValue(600);
    QApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
}

// A grid cell's list closes once its cell is out of sight, as an input's list does, though the grid itself is
// still partly in view: when the card scrolls the cell away, and when the grid scrolls it away itself. Until
// then it goes with its cell.
TEST_F(PickListWindow, AGridCellsListClosesWhenItsCellLeavesTheView) {
    host = std::make_unique<QWidget>();
    host->setGeometry(QRect(QPoint(30, 40), QSize(400, 300)));
    auto *area = new QScrollArea(host.get());
    area->setGeometry(0, 0, 400, 300);
    auto *card = new QWidget;
    card->resize(380, 1200);
    auto *grid = new QTableWidget(30, 3, card);
    grid->setGeometry(10, 100, 360, 400);
    area->setWidget(card);
    host->show();
    QApplication::processEvents();
    const auto cellOnScreen = [&](int row) {
        const QRect cell = grid->visualRect(grid->model()->index(row - 1, 1));
        return QRect(grid->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    };
    const auto showAt = [&](int row) {
        window->SetPos(grid, true, 2, row, 0, 0, false);
        window->Show();
        QApplication::processEvents();
        EXPECT_TRUE(window->isVisible());
    };
    showAt(2);
    const QPoint offset = window->pos() - cellOnScreen(2).topLeft();
    area->verticalScrollBar()->setValue(20); // the cell still in view
    QApplication::processEvents();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->pos() - cellOnScreen(2).topLeft(), offset);
    area->verticalScrollBar()->setValue(260); // row 2 above the view, later rows still shown
    QApplication::processEvents();
    ASSERT_FALSE(grid->visibleRegion().isEmpty());
    EXPECT_FALSE(window->isVisible());

    area->verticalScrollBar()->setValue(0);
    grid->scrollToTop();
    QApplication::processEvents();
    showAt(3);
    grid->verticalScrollBar()->setValue(1); // one row: the cell still in view, a row higher
    QApplication::processEvents();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->frameGeometry().intersects(cellOnScreen(3)));
    grid->verticalScrollBar()->setValue(10);
    QApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(PickListWindow, BesideAGridCell) {
    const QRect screen = screenTwips();
    auto *grid = placeControl<QTableWidget>(QPoint(20, 30), QSize(360, 260));
    grid->setRowCount(5);
    grid->setColumnCount(3);
    grid->setCurrentCell(1, 2);
    const QRect cell = grid->visualRect(grid->model()->index(1, 2)).translated(grid->viewport()->pos());
    const QPoint origin = grid->mapToGlobal(QPoint(0, 0));

    window->SetPos(grid, false, 0, 0, 0, 0, false); // the current cell
    EXPECT_EQ(window->Left(), PixelsToTwips(origin.x() + cell.x()));
    EXPECT_EQ(window->Top(), PixelsToTwips(origin.y() + cell.y() + cell.height()));
    EXPECT_EQ(window->Width(), 2500);
    window->SetPos(grid, true, 3, 2, 0, 0, false);
    EXPECT_EQ(window->Left(), PixelsToTwips(origin.x() + cell.x() + cell.width()));
    EXPECT_EQ(window->Top(), PixelsToTwips(origin.y() + cell.y()));

    // Near the bottom the list ends 200 twips above the cell.
    grid = placeControl<QTableWidget>(QPoint(20, screen.height() / 15 - 120), QSize(360, 100));
    grid->setRowCount(2);
    grid->setColumnCount(2);
    const QRect low = grid->visualRect(grid->model()->index(0, 0)).translated(grid->viewport()->pos());
    window->SetPos(grid, false, 1, 1, 0, 0, false);
    EXPECT_EQ(window->Top() + window->Height(), PixelsToTwips(grid->mapToGlobal(QPoint(0, 0)).y() + low.y()) - 200);
}

TEST_F(PickListWindow, ShowFormPlacesTheListBelowTheFocusedInput) {
    QLineEdit *edit = focusedInput();
    if (QApplication::focusWidget() != edit)
        GTEST_SKIP() << "no focus on this platform";
    pickList().giPickListType = 0;
    window->ShowForm(true);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Width(), 3800);
    EXPECT_EQ(window->Height(), 5000);
    EXPECT_EQ(window->Top(), PixelsToTwips(40 + 20 + 20));
    EXPECT_EQ(QApplication::focusWidget(), edit);
}

// Once the user has clicked into the list, Esc hides it without a pick and the focus goes back to the input
// it was shown for, from the list or from its buttons.
TEST_F(PickListWindow, EscapeHidesTheListAndGivesTheFocusBackToItsInput) {
    QLineEdit *edit = focusedInput();
    if (QApplication::focusWidget() != edit)
        GTEST_SKIP() << "no focus on this platform";
    auto *other = new QLineEdit(host.get());
    other->setGeometry(10, 100, 150, 20);
    other->show();
    window->Clear(U("リスト"));
    window->AddItem(U("一"));
    window->AddItem(U("二"));
    for (QWidget *inside : std::vector<QWidget *>{window->List1(), window->findChild<QPushButton *>()}) {
        ASSERT_NE(inside, nullptr);
        pickList().giPickListType = 0;
        window->ShowForm(true);
        ASSERT_TRUE(window->isVisible());
        window->activateWindow();
        inside->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(inside, &press);
        QApplication::processEvents();
        EXPECT_FALSE(window->isVisible()) << inside->metaObject()->className();
        EXPECT_EQ(QApplication::focusWidget(), edit) << inside->metaObject()->className();
        // The screen's focus handler asks for the list again: it stays closed until the focus has left.
        window->ShowForm(true);
        EXPECT_FALSE(window->isVisible()) << inside->metaObject()->className();
        other->setFocus();
        edit->setFocus();
        QApplication::processEvents();
    }
    pickList().giPickListType = 0;
    window->ShowForm(true);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(picks.isEmpty());
}

// A click on the screen beside the list's input (保存, another button) closes the list and still reaches its
// target, and the list comes back with the focus; Esc in the input closes it for good and goes no further. A
// click into the input itself leaves it open.
TEST_F(PickListWindow, ClicksAndEscapeOnItsScreenCloseTheList) {
    auto *edit = placeControl<QLineEdit>(QPoint(30, 40), QSize(150, 20));
    auto *save = new QPushButton(U("保存"), host.get());
    save->setGeometry(200, 20, 80, 24);
    save->show();
    int saves = 0;
    QObject::connect(save, &QPushButton::clicked, [&] { ++saves; });
    int escapes = 0;
    struct EscapeCounter : QObject {
        int *count;
        bool eventFilter(QObject *, QEvent *e) override {
            if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape)
                ++*count;
            return false;
        }
    } counter;
    counter.count = &escapes;
    edit->installEventFilter(&counter);
    QApplication::setActiveWindow(host.get()); // the clicks move the focus
    auto reopen = [&] {
        window->Clear(U("リスト"));
        window->AddItem(U("一"));
        window->SetPos(edit, false, 0, 0, 0, 0, false);
        window->Show();
        ASSERT_TRUE(window->isVisible());
    };
    reopen();
    test::ClickAsUser(edit);
    EXPECT_TRUE(window->isVisible());
    test::ClickAsUser(save);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(saves, 1);
    // Back in its input, the list the user turned away from stands again where it stood.
    const QPoint stood = window->pos();
    test::ClickAsUser(edit);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->pos(), stood);

    reopen();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(edit, &esc);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(escapes, 0);
    EXPECT_TRUE(picks.isEmpty());
    // Closed by the user, it stays closed when the input gets the focus back.
    test::ClickAsUser(save);
    test::ClickAsUser(edit);
    EXPECT_FALSE(window->isVisible());
    // Closed by its screen while the focus was elsewhere, it does not come back either.
    reopen();
    test::ClickAsUser(save);
    window->hide();
    test::ClickAsUser(edit);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(PickListWindow, PreparingForAMaster) {
    const QString general = makeNumbered(U("MST_011.MDB"), {{1.0, 1.0, U("A")}});
    window->GET_MST(general, 1, 4, QString(), true, 0);
    EXPECT_EQ(window->MasterIndex(), 4);
    EXPECT_EQ(window->ListBackColor(), qRgb(0, 0, 128));
    EXPECT_EQ(window->ListTextColor(), qRgb(255, 255, 255));
    EXPECT_EQ(window->windowTitle(), U("マスタ － [MST_011]"));
    EXPECT_TRUE(window->cmdShowMst()->isEnabled()); // a case text master
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(pickList().visibleList, window.get());
    EXPECT_EQ(window->ListItem(0), U("A   "));

    window->GET_MST(makeAppraisers(), 0, 4, QString(), true, 3);
    EXPECT_EQ(window->MasterIndex(), 4);
    EXPECT_EQ(window->ListBackColor(), qRgb(0, 128, 128));
    EXPECT_EQ(window->windowTitle(), U("県別マスタ － [MST_004_13]"));
    EXPECT_FALSE(window->panBunka()->isHidden());
    EXPECT_EQ(window->ImNumber1(0)->value(), 3);
    EXPECT_FALSE(window->cmdShowMst()->isEnabled());

    const QString codes = path("CODE/CODE_003.MDB");
    Database db;
    Create_CodeDB(1, 0, codes, db);
    window->GET_MST(codes, 3, 4, QString(), true, 0);
    EXPECT_EQ(window->windowTitle(), U("統一コード － [CODE_003]"));
    EXPECT_EQ(window->MasterIndex(), 0);
    EXPECT_FALSE(window->cmdShowMst()->isEnabled());

    window->GET_MST(general, 1000, 4, QString(), true, 0);
    EXPECT_EQ(window->ListBackColor(), qRgb(255, 255, 128));
    EXPECT_EQ(window->ListTextColor(), qRgb(0, 0, 0));
    EXPECT_EQ(window->windowTitle(), U("直接法マスタ"));
}

TEST_F(PickListWindow, ExtractionByReading) {
    const QString file = makeReadings(U("MST_029.MDB")); // master index 22
    window->GET_MST(file, 6, 4, QString(), true, 0);
    EXPECT_EQ(window->MasterIndex(), 22);
    EXPECT_FALSE(window->panFillter()->isHidden());
    EXPECT_TRUE(window->lblMsg()->isHidden());
    EXPECT_EQ(window->ListCount(), 3);

    window->ImText1(0)->setText(U("ｵ"));
    window->cmdFillter(1)->click();
    EXPECT_EQ(window->ListCount(), 2);
    EXPECT_EQ(window->ListItem(0), U("大野"));
    EXPECT_TRUE(window->ImText1(0)->text().isEmpty());

    window->ImText1(0)->setText(U("ｱ"));
    window->cmdFillter(0)->click();
    EXPECT_EQ(window->ListCount(), 3);
}

TEST_F(PickListWindow, SubcommitteeFilter) {
    const QString file = makeAppraisers();
    window->GET_MST(file, 0, 4, QString(), true, 3);
    EXPECT_EQ(window->ListCount(), 3);
    window->Check1(0)->click();
    EXPECT_EQ(window->ListCount(), 2);
    window->ImNumber1(0)->setValue(1);
    EXPECT_EQ(window->ListCount(), 1);
    EXPECT_TRUE(window->ListItem(0).startsWith(U("井上")));
}

TEST_F(PickListWindow, Picking) {
    window->Show();
    for (const char *row : {"first   ", "second", "third"})
        window->AddItem(U(row));
    key(Qt::Key_Return);
    EXPECT_EQ(picks, QStringList({U("first")}));
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(window->List1()->currentRow(), 0);

    // The arrows move the highlight without a pick; Enter takes it.
    window->Show();
    key(Qt::Key_Down);
    EXPECT_EQ(picks.size(), 1);
    EXPECT_TRUE(window->isVisible());
    key(Qt::Key_Return);
    EXPECT_EQ(picks.last(), U("second"));
    window->Show();
    window->List1()->setCurrentRow(2);
    window->cmdOK()->click();
    EXPECT_EQ(picks.last(), U("third"));

    // The right button hides without a pick.
    window->Show();
    const QPoint at(5, 5);
    QMouseEvent release(QEvent::MouseButtonRelease, at, window->List1()->viewport()->mapToGlobal(at), Qt::RightButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window->List1()->viewport(), &release);
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(picks.size(), 3);

    window->Clear(QString());
    window->cmdOK()->click();
    EXPECT_EQ(picks.last(), QString());
}

// A single click takes a row only where the list covers no other input: over one, the click may have been meant
// for it, so it only highlights the row, and a double click, Enter or OK takes it.
TEST_F(PickListWindow, ASingleClickTakesARowOnlyWhereTheListCoversNoInput) {
    auto *input = placeControl<QLineEdit>(QPoint(30, 40), QSize(150, 20));
    auto *other = new QLineEdit(host.get());
    other->setGeometry(10, 200, 150, 20);
    other->show();
    for (const char *row : {"first", "second", "third"})
        window->AddItem(U(row));
    window->SetPos(input, false, 0, 0, 0, 0, false);
    window->Show();
    QApplication::processEvents();
    ASSERT_TRUE(test::CoveredNames(window.get(), input).isEmpty()) << test::CoveredNames(window.get(), input).join(U(", ")).toStdString();
    test::ClickRow(window->List1(), 1);
    EXPECT_EQ(picks, QStringList({U("second")}));

    // Over the other input: the click highlights, the double click takes.
    window->Show();
    QApplication::processEvents();
    window->move(other->mapToGlobal(QPoint(0, -10)));
    ASSERT_FALSE(test::CoveredNames(window.get(), input).isEmpty());
    test::ClickRow(window->List1(), 2);
    EXPECT_EQ(picks.size(), 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->List1()->currentRow(), 2);
    test::ClickRow(window->List1(), 0, true);
    EXPECT_EQ(picks.last(), U("first"));
    EXPECT_TRUE(window->isHidden());
}

// OK with the cursor on a row but no selection (cleared, or moved without selecting) takes that row, not the
// first one.
TEST_F(PickListWindow, OkTakesTheHighlightedRowWhenNoneIsSelected) {
    const QStringList eras{U("明治"), U("大正"), U("昭和"), U("平成"), U("令和")};
    for (const bool clearedAfter : {true, false}) {
        SCOPED_TRACE(clearedAfter);
        window->Clear(QString());
        window->Show();
        for (const QString &era : eras)
            window->AddItem(era);
        QListWidget *list = window->List1();
        if (clearedAfter) {
            list->setCurrentRow(4);
            list->clearSelection();
        } else {
            list->clearSelection(); // the first row comes highlighted
            list->setCurrentRow(4, QItemSelectionModel::NoUpdate);
        }
        ASSERT_TRUE(list->selectedItems().isEmpty());
        window->cmdOK()->click();
        EXPECT_EQ(picks.last(), U("令和"));
        EXPECT_EQ(list->currentRow(), 4);
    }
    // Neither selected nor highlighted: the first row.
    window->Clear(QString());
    window->Show();
    for (const QString &era : eras)
        window->AddItem(era);
    window->cmdOK()->click();
    EXPECT_EQ(picks.last(), U("明治"));
}

TEST_F(PickListWindow, AddButtonIsReported) {
    int clicks = 0;
    QObject::connect(window.get(), &frmListBox::AddItemClick, [&] { ++clicks; });
    window->cmdAdd(0)->click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PickListWindow, FillersFindTheListOnlyWhileItIsVisible) {
    const QString file = makeNumbered(U("MST_046.MDB"), {{1.0, 5.0, U("A")}});
    InstallPickListTargetFinder();
    QString path = file;
    Mst_FillPickList(path, 2, 4, U("frmListBox"));
    EXPECT_EQ(window->ListCount(), 0);
    EXPECT_EQ(FindListTarget(U("FRMLISTBOX")), nullptr);

    window->Show();
    EXPECT_EQ(FindListTarget(U("FRMLISTBOX")), window.get());
    Mst_FillPickList(path, 2, 4, U("frmListBox"));
    EXPECT_EQ(window->ListItem(0), U("A   \t\t    5"));
    EXPECT_EQ(window->MasterFile(), file);
    EXPECT_EQ(window->ListType(), 2);
    EXPECT_EQ(window->ItemWidth(), 4);
    window->Hide();
    EXPECT_EQ(pickList().visibleList, nullptr);
}

TEST_F(PickListWindow, MaintenanceScreenOfACaseTextMaster) {
    const QString file = makeNumbered(U("MST_046.MDB"), {{1.0, 5.0, U("A")}});
    window->GET_MST(file, 1, 4, QString(), true, 0);
    ASSERT_TRUE(window->cmdShowMst()->isEnabled());
    RegisterFormFactory(U("KAN_MST2"), [] { return new TextMasterScreen; });
    maintenance().onDisp = [file] {
        InsertRows(file, U("INSERT INTO マスタ (行番号, コード, 内容) VALUES (2, 6, 'B')"), {{}});
    };
    window->cmdShowMst()->click();
    ASSERT_EQ(maintenance().calls.size(), 1);
    EXPECT_EQ(maintenance().calls[0], QVariantList({39}));
    EXPECT_EQ(window->ListCount(), 2);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(PickListWindow, MaintenanceScreensThatAreNotThereDoNothing) {
    // Other tests register a stand-in for this screen; here it is missing.
    RegisterFormFactory(U("KAN_MST2"), nullptr);
    pickList().giPickListMasterKind = 3;
    pickList().gszPickListNo = U("4");
    pickList().gszPickListFile = path("sicd_004.MDB");
    window->SetMstButtomEnablead();
    ASSERT_TRUE(window->cmdShowMst()->isEnabled());
    window->AddItem(U("kept"));
    window->cmdShowMst()->setEnabled(true);
    window->cmdShowMst()->click(); // no screen, no message, no refill
    EXPECT_EQ(window->ListItem(0), U("kept"));
    EXPECT_FALSE(DispFormByName(U("KAN_MST2"), {4}));
}

TEST_F(PickListWindow, ComparisonTableEditorGetsItsKey) {
    RegisterFormFactory(U("SI_HJN_1"), [] { return new TableEditorScreen; });
    QStringList refills;
    frmListBox::SetHeadingFiller([&](PickListTarget &target, const QString &youto, const QString &item) {
        EXPECT_EQ(&target, static_cast<PickListTarget *>(window.get()));
        refills << youto + U("/") + item;
    });
    PickListState &shared = pickList();
    shared.giPickListMasterKind = 4;
    shared.gszPickListNo = U("住宅地");
    shared.gszListParam2 = U("2027標準");
    shared.gszListParam3 = U("街路条件");
    shared.gszListParam4 = U("幅員");
    shared.gszListParam5 = U("2");
    shared.gszListParam6 = U("1");
    window->SetMstButtomEnablead();
    window->cmdShowMst()->click();

    const HijunTableKey &key = pickList().hjnKey;
    EXPECT_EQ(key.gszHjnYoutoKuiki, U("住宅地"));
    EXPECT_EQ(key.gszHjnHijunName, U("2027標準"));
    EXPECT_EQ(key.gszHjnJoken, U("街路条件"));
    EXPECT_EQ(key.gszHjnKomokuName, U("幅員"));
    EXPECT_EQ(key.gdHjnYoutoKuikiNo, 2);
    EXPECT_EQ(key.gdHjnYoutoNo, 1);
    ASSERT_EQ(maintenance().calls.size(), 1);
    EXPECT_EQ(maintenance().calls[0][0].value<QObject *>(), window.get());
    EXPECT_EQ(refills, QStringList({U("住宅地/幅員")}));
}

// Master entries show as a code column and the item; the pick still hands on the row as it is.
TEST_F(PickListWindow, MasterEntriesShowTheirCodeAndItemApartAndArePickedWhole) {
    const struct {
        const char *row;
        const char *code;
        const char *item;
        bool split;
    } cases[] = {
        {"  101|山田太郎", "101", "山田太郎", true},   // a code master entry
        {"  3|北", "3", "北", true},                   // a choice master entry
        {"    0|", "0", "", true},                     // code without a name
        {"A   \t\t    5", "", "A   \t\t    5", false}, // a case-code row
        {"東|西", "", "東|西", false},                 // no number before the bar
        {"|西", "", "|西", false},
    };
    for (const auto &c : cases) {
        const ListEntryColumns shown = SplitListEntryForDisplay(U(c.row));
        EXPECT_EQ(shown.split, c.split) << c.row;
        EXPECT_EQ(shown.code, U(c.code)) << c.row;
        EXPECT_EQ(shown.item, U(c.item)) << c.row;
    }

    window->Show();
    window->AddItem(U("  101|山田太郎  "));
    window->List1()->resize(300, 100);
    (void)window->List1()->grab(); // the two-column painter runs
    key(Qt::Key_Return);
    EXPECT_EQ(picks, QStringList({U("  101|山田太郎")}));
}

// A narrow list grows to show its rows and its title whole, the title bar's buttons beside it, never past the
// screen; a short one keeps the width it was given; an empty one grows for its title.
TEST_F(PickListWindow, TheListIsWideEnoughForItsRowsAndTitle) {
    const struct {
        const char *title;
        std::vector<const char *> rows;
        bool grows;
    } cases[] = {
        {"県別マスタ [和暦 ST_001]", {"  1867|明治", "  2018|平成三十年の改元前の暦年"}, true},
        {"リスト", {"東京都千代田区丸の内一丁目一番一号　大手町ビルディング"}, true},
        {"リスト", {"  1|北"}, false},
        // An empty master's list still names its master whole.
        {"固定マスタ － [simt_039]", {}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        window->Clear(U(c.title));
        window->resize(218, window->height());
        for (const char *row : c.rows)
            window->AddItem(U(row));
        window->Show();
        QApplication::processEvents();
        EXPECT_EQ(window->width() > 218, c.grows);
        QListWidget *list = window->List1();
        EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
        // The title bar keeps room beside the title for the window's icon, its three buttons and their gaps
        // (112 pixels under the usual themes), or the window system cuts the title.
        EXPECT_LE(window->fontMetrics().horizontalAdvance(window->windowTitle()) + 112, window->width());
        EXPECT_LE(window->width(), window->screen()->geometry().width());
        window->hide();
    }
}

// A master whose list comes out empty names the screen where its rows are entered; rows hide the line again,
// and a master no screen here keeps shows none.
TEST_F(PickListWindow, AnEmptyListNamesTheScreenThatKeepsIt) {
    folders().gszLotCodePath = path("CODE_SI");
    folders().gszLotMasterPath = path("MST_SI");
    QDir().mkpath(folders().gszLotCodePath);
    QDir().mkpath(folders().gszLotMasterPath);
    Database db;
    const QString landKinds = path("CODE/CODE_106.MDB");
    Create_CodeDB(1, 0, landKinds, db);
    const QString factors = path("CODE/CODE_026_010101.MDB");
    Create_CodeDB(1, 0, factors, db);
    const QString municipalities = EnsureLotCode(LotCodeCity, 14);
    const QString choices = EnsureLotMaster(39);
    const QString caseMaster = makeNumbered(U("MST_011.MDB"), {});
    const QString subcommittees = makeNumbered(U("MST_005_14.MDB"), {}); // a case card's 分科会
    const QString unkept = makeNumbered(U("LIST_1.MDB"), {});
    struct Case {
        QString file;
        qint16 type;
        const char *hint; // empty: none shown
    } cases[] = {
        {landKinds, 3, "※このリストは未登録です。「国土交通省　統一コードメンテナンス(一般)」で登録してください。"},
        {factors, 3, "※このリストは未登録です。「国土交通省　統一コードメンテナンス(要因)」で登録してください。"},
        {municipalities, 0, "※このリストは未登録です。「固評コード」で登録してください。"},
        {choices, 0, "※このリストは未登録です。「固評マスタ」で登録してください。"},
        {caseMaster, 1, "※このリストは未登録です。「事例マスタメンテナンス」で登録してください。"},
        {subcommittees, 2, "※このリストは未登録です。「事例コードメンテナンス」で登録してください。"},
        {unkept, 1, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // As small as a grid cell's list: the hint is still read whole.
        window->ScreenWidth(nullptr, 600);
        window->ScreenHeight(nullptr, 900);
        window->GET_MST(c.file, c.type, 4, QString(), true, 0);
        ASSERT_EQ(window->ListCount(), 0);
        EXPECT_EQ(window->lblEmptyHint()->isVisible(), *c.hint != 0);
        if (*c.hint) {
            EXPECT_EQ(window->lblEmptyHint()->text(), U(c.hint));
            const QLabel *hint = window->lblEmptyHint();
            EXPECT_LE(hint->heightForWidth(hint->width()), hint->height()) << window->Width();
        }
        // Written in the list's own text colour, readable on its background.
        EXPECT_EQ(window->lblEmptyHint()->palette().color(QPalette::WindowText).rgb(), window->ListTextColor());
        EXPECT_TRUE(window->List1()->geometry().contains(
            window->lblEmptyHint()->geometry().translated(window->List1()->pos())));
    }

    // The title page fills its lists straight from the fillers: a choice list after a code list names its own
    // keeper, not the code list's.
    LotCode_FillList(*window, municipalities);
    EXPECT_EQ(window->lblEmptyHint()->text(), U("※このリストは未登録です。「固評コード」で登録してください。"));
    LotMaster_FillList(*window, choices);
    ASSERT_EQ(window->ListCount(), 0);
    EXPECT_EQ(window->lblEmptyHint()->text(), U("※このリストは未登録です。「固評マスタ」で登録してください。"));
    LotCode_FillList(*window, municipalities);
    EXPECT_EQ(window->lblEmptyHint()->text(), U("※このリストは未登録です。「固評コード」で登録してください。"));

    InsertRows(landKinds, U("INSERT INTO コード表 (行番号, コード, 内容) VALUES (?, ?, ?)"), {{1.0, 1.0, U("宅地")}});
    window->GET_MST(landKinds, 3, 4, QString(), true, 0);
    EXPECT_EQ(window->ListCount(), 1);
    EXPECT_FALSE(window->lblEmptyHint()->isVisible());
    window->GET_MST(municipalities, 0, 4, QString(), true, 0);
    EXPECT_TRUE(window->lblEmptyHint()->isVisible());
    window->AddItem(U("own row"));
    EXPECT_FALSE(window->lblEmptyHint()->isVisible());
    window->SetListColors(qRgb(255, 255, 128), qRgb(0, 0, 0));
    EXPECT_EQ(window->lblEmptyHint()->palette().color(QPalette::WindowText).rgb(), qRgb(0, 0, 0));
}

// マスタ表示 follows the list's own last fill: rows the screen added, a code master, or a choice-master kind left
// by another list never open the choice-master editor; the choice master's own list does, on its number.
TEST_F(PickListWindow, MasterButtonOpensTheChoiceEditorOnlyForAChoiceMastersRows) {
    folders().gszLotMasterPath = path("MST_SI");
    folders().gszLotCodePath = path("CODE_SI");
    QDir().mkpath(folders().gszLotMasterPath);
    QDir().mkpath(folders().gszLotCodePath);
    const QString choices = EnsureLotMaster(39);
    InsertRows(choices, U("INSERT INTO 主テーブル (行番号, 項目) VALUES (?, ?)"), {{1.0, U("市長")}});
    const QString codes = EnsureLotCode(LotCodeAppraiser, 13);
    InsertRows(codes, U("INSERT INTO 主テーブル (行番号, コード, 項目１) VALUES (?, ?, ?)"),
               {{1.0, 101.0, U("山田太郎")}});
    RegisterFormFactory(U("SI_mst1"), [] { return new ChoiceEditorScreen; });
    frmListBox other;

    // Another list leaves the shared kind of a choice master.
    LotMaster_FillList(other, choices);
    ASSERT_EQ(pickList().giPickListMasterKind, 1);
    ASSERT_TRUE(other.cmdShowMst()->isEnabled());

    // Rows of the screen's own, then shown.
    window->Clear(QString());
    window->AddItem(U("  101|山田太郎"));
    window->ShowForm(false);
    EXPECT_FALSE(window->cmdShowMst()->isEnabled());
    window->cmdShowMst()->setEnabled(true);
    window->cmdShowMst()->click();
    EXPECT_TRUE(maintenance().calls.isEmpty());

    // A code master's rows, then the other list is filled again before this one is shown.
    LotCode_FillList(*window, codes);
    LotMaster_FillList(other, choices);
    window->ShowForm(false);
    EXPECT_FALSE(window->cmdShowMst()->isEnabled());
    window->cmdShowMst()->setEnabled(true);
    window->cmdShowMst()->click();
    EXPECT_TRUE(maintenance().calls.isEmpty());
    EXPECT_EQ(window->ListItem(0), U("  101|山田太郎"));

    // The choice master's own list.
    LotCode_FillList(*window, codes);
    other.ShowForm(false);
    ASSERT_TRUE(other.cmdShowMst()->isEnabled());
    other.cmdShowMst()->click();
    ASSERT_EQ(maintenance().calls.size(), 1);
    EXPECT_EQ(maintenance().calls[0], QVariantList({39.0}));
    EXPECT_EQ(other.ListItem(0), U("  1|市長"));
    RegisterFormFactory(U("SI_mst1"), nullptr);
}

// A list that takes no new entries (逆登録 is refused on it) and has no row yet still opens its master's editor,
// where the first entries are made; the list then offers them.
TEST_F(PickListWindow, AnEmptyFixedListOpensTheEditorWhereItsFirstRowsAreEntered) {
    folders().gszLotMasterPath = path("MST_SI");
    QDir().mkpath(folders().gszLotMasterPath);
    const QString uses = EnsureLotMaster(2);
    RegisterFormFactory(U("SI_mst1"), [] { return new ChoiceEditorThatAdds; });
    LotMaster_FillList(*window, uses);
    window->SetListColors(kCodeListBackColor, window->ListTextColor());
    window->ShowForm(false);
    ASSERT_EQ(window->ListCount(), 0);
    EXPECT_TRUE(window->lblEmptyHint()->isVisible());
    ASSERT_TRUE(window->cmdShowMst()->isEnabled());
    window->cmdShowMst()->click();
    ASSERT_EQ(maintenance().calls.size(), 1);
    EXPECT_EQ(maintenance().calls[0], QVariantList({2.0}));
    ASSERT_EQ(window->ListCount(), 1);
    EXPECT_EQ(window->ListItem(0), U("  6|普住"));
    EXPECT_FALSE(window->lblEmptyHint()->isVisible());
    RegisterFormFactory(U("SI_mst1"), nullptr);
}

// Rows of the fillers' tab form (name padded to its bytes, two tabs, the code in five characters) in a list as
// narrow as a short input, filled after the list is shown as the cards do: the window widens until every row's
// name and code are drawn whole inside the list.
TEST_F(PickListWindow, TabRowsShowTheirNameAndCodeWhole) {
    const struct {
        const char *row, *name, *code;
    } rows[] = {
        {"千代田区    \t\t  101", "千代田区", "101"},
        {"西多摩郡奥多摩町\t\t  308", "西多摩郡奥多摩町", "308"},
        {"東大和市    \t\t13207", "東大和市", "13207"},
        {"住宅地  \t\t告示一\t    3", "住宅地  告示一", "3"},
    };
    window->resize(160, window->height());
    window->Show();
    window->Clear(U("市区町村"));
    for (const auto &r : rows)
        window->AddItem(U(r.row));
    QApplication::processEvents();
    QListWidget *list = window->List1();
    EXPECT_GT(window->width(), 160);
    EXPECT_LE(window->width(), window->screen()->geometry().width());
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);

    const QList<DrawnText> drawn = textsDrawnIn(list->viewport());
    for (int i = 0; i < int(std::size(rows)); ++i) {
        SCOPED_TRACE(rows[i].row);
        const QRect item = list->visualRect(list->model()->index(i, 0));
        QStringList texts;
        for (const DrawnText &t : drawn) {
            if (!item.contains(QPoint(item.center().x(), int(t.at.y())))) // the texts on this row
                continue;
            texts << t.text;
            EXPECT_GE(t.at.x(), 0);
            EXPECT_LE(t.at.x() + t.width, list->viewport()->width()) << t.text.toStdString();
        }
        // A text item may break at a change of script; the row's pieces hold the name and the code uncut.
        EXPECT_TRUE(texts.join(QString()).contains(U(rows[i].name))) << texts.join(QLatin1Char('/')).toStdString();
        EXPECT_TRUE(texts.contains(U(rows[i].code))) << texts.join(QLatin1Char('/')).toStdString();
    }
}

} // namespace frm_list_box_test

#include "frmListBoxTest.moc"
