// The layout checker's rules on small fixtures: wrapped grid headings, pick lists over their form, values
// cut by their box or column, inputs without a caption, windows off the screen, panels scrolled sideways.
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTableView>
#include <gtest/gtest.h>

#include "grid/ClaSpread.h"
#include "grid/GridModel.h"
#include "grid/ui/SpreadWidget.h"
#include "support/LayoutCheck.h"

namespace doza {
namespace {

QStringList issuesOf(QWidget *window, const QString &kind) {
    QCoreApplication::processEvents();
    QStringList out;
    for (const test::LayoutIssue &issue : test::CheckLayout(window, test::LayoutRules::Labels))
        if (issue.kind == kind)
            out << issue.describe();
    return out;
}

TEST(LayoutCheck, GridHeadingsWrapAndTheHeaderRowGrowsToTheirLines) {
    SpreadWidget grid;
    grid.resize(600, 300);
    grid.show();
    ClaSpread spread;
    spread.StartObject(grid.grid());
    grid.grid()->SetMaxCols(3);
    spread.ColWidth(1, 4.75);
    spread.ColWidth(2, 8);
    spread.CellValue(1, 0, QStringLiteral("用途 区分"));
    spread.CellValue(2, 0, QStringLiteral("公示分科会名"));
    QCoreApplication::processEvents();
    const int line = grid.horizontalHeader()->fontMetrics().height();
    EXPECT_GE(grid.horizontalHeader()->height(), 2 * line);
    EXPECT_EQ(grid.frozenView()->horizontalHeader()->height(), grid.horizontalHeader()->height());
    EXPECT_TRUE(issuesOf(&grid, QStringLiteral("header")).isEmpty())
        << issuesOf(&grid, QStringLiteral("header")).join('\n').toStdString();

    // A set height taller than the lines is kept; a word that cannot break is still cut.
    spread.RowHeight(0, 60);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.horizontalHeader()->height(), SpreadWidget::HeightToPixels(60));
    spread.CellValue(3, 0, QStringLiteral("ABCDEFGHIJKLMN"));
    spread.ColWidth(3, 4);
    EXPECT_EQ(issuesOf(&grid, QStringLiteral("header")).size(), 1);
}

TEST(LayoutCheck, AWrappedHeadingClippedByItsRowIsStillCut) {
    QStandardItemModel model(1, 1);
    model.setHorizontalHeaderLabels({QStringLiteral("その他を選択した時の内容")});
    QTableView view;
    view.setModel(&model);
    view.horizontalHeader()->resizeSection(0, 60);
    view.horizontalHeader()->setFixedHeight(view.horizontalHeader()->fontMetrics().height() + 4);
    view.resize(300, 200);
    view.show();
    EXPECT_EQ(issuesOf(&view, QStringLiteral("header")).size(), 1);
    view.horizontalHeader()->setFixedHeight(8 * view.horizontalHeader()->fontMetrics().height());
    EXPECT_TRUE(issuesOf(&view, QStringLiteral("header")).isEmpty());
}

TEST(LayoutCheck, APickListMayCoverItsFormOnlyWhileRaisedAboveIt) {
    QWidget form;
    form.resize(300, 300);
    auto *box = new QLineEdit(&form);
    box->setGeometry(10, 10, 120, 24);
    auto *other = new QLineEdit(&form);
    other->setGeometry(10, 60, 120, 24);
    auto *list = new QListWidget(&form);
    list->setGeometry(10, 34, 120, 100);
    form.show();
    list->raise();
    EXPECT_TRUE(issuesOf(&form, QStringLiteral("overlap")).isEmpty());
    other->raise();
    EXPECT_FALSE(issuesOf(&form, QStringLiteral("overlap")).isEmpty());
}

TEST(LayoutCheck, AValueWiderThanItsBoxOrColumnIsCut) {
    QWidget form;
    form.resize(400, 300);
    auto *label = new QLabel(QStringLiteral("計"), &form);
    label->setGeometry(10, 10, 40, 24);
    auto *box = new QLineEdit(QStringLiteral("-0.10"), &form);
    box->setGeometry(60, 10, 200, 24);
    auto *grid = new SpreadWidget(&form);
    grid->setGeometry(10, 60, 380, 200);
    ClaSpread spread;
    spread.StartObject(grid->grid());
    grid->grid()->SetMaxCols(2);
    grid->grid()->SetMaxRows(2);
    spread.ColWidth(1, 12);
    spread.CellValue(1, 2, QStringLiteral("2025/06/01"));
    form.show();
    EXPECT_TRUE(issuesOf(&form, QStringLiteral("value")).isEmpty())
        << issuesOf(&form, QStringLiteral("value")).join('\n').toStdString();

    box->setText(QStringLiteral("1,234,567,890.00"));
    box->resize(box->fontMetrics().horizontalAdvance(box->text()), 24);
    spread.ColWidth(1, 4);
    const QStringList cut = issuesOf(&form, QStringLiteral("value"));
    ASSERT_EQ(cut.size(), 2) << cut.join('\n').toStdString();
    EXPECT_TRUE(cut.filter(QStringLiteral("1,234,567,890.00")).size() == 1);
    EXPECT_TRUE(cut.filter(QStringLiteral("列1行2")).size() == 1);
}

TEST(LayoutCheck, AShownHeaderWithLettersOverUncaptionedColumnsIsFlagged) {
    QWidget form;
    form.resize(400, 300);
    auto *grid = new SpreadWidget(&form);
    grid->setGeometry(10, 10, 380, 200);
    GridModel &g = *grid->grid();
    g.SetMaxCols(4);
    g.SetMaxRows(2);
    g.SetText(1, 0, QStringLiteral("番号"));
    g.SetText(4, 0, QStringLiteral("価格"));
    form.show();
    const QStringList letters = issuesOf(&form, QStringLiteral("letters"));
    ASSERT_EQ(letters.size(), 1) << letters.join('\n').toStdString();
    EXPECT_TRUE(letters.front().contains(QStringLiteral("「B C」"))) << letters.front().toStdString();

    // A caption spanned over the columns heads them all; a hidden column shows nothing.
    g.AddCellSpan(1, 0, 2, 1);
    g.SetColHidden(3, true);
    EXPECT_TRUE(issuesOf(&form, QStringLiteral("letters")).isEmpty());
    g.SetColHidden(3, false);
    // Blank labels, or no letter row at all over a grid headed by its own rows.
    g.SetColHeaderDisplay(0);
    EXPECT_TRUE(issuesOf(&form, QStringLiteral("letters")).isEmpty());
    g.SetColHeaderDisplay(2);
    g.SetRowHidden(0, true);
    EXPECT_TRUE(issuesOf(&form, QStringLiteral("letters")).isEmpty());
}

TEST(LayoutCheck, AnInputNeedsACaptionBesideOrAboveItOrATooltip) {
    struct Case {
        const char *label; // the label's text, none when empty
        QRect labelAt;
        const char *tip;
        bool captioned;
    };
    const QRect box(100, 50, 120, 24);
    const Case cases[] = {
        {"価格年", {20, 50, 70, 24}, "", true},   // left on its row
        {"価格年", {100, 20, 70, 24}, "", true},  // above
        {"", {}, "価格年 年", true},              // a tooltip
        {"", {}, "", false},                      // nothing
        {"円/㎡", {20, 50, 70, 24}, "", false},   // a unit only
        {"/", {80, 50, 12, 24}, "", false},       // a separator only
        {"価格年", {20, 150, 70, 24}, "", false}, // another row
        {"価格年", {240, 50, 70, 24}, "", false}, // right of it: that is a unit or the next box's caption
    };
    for (const Case &c : cases) {
        QWidget form;
        form.resize(400, 200);
        auto *input = new QLineEdit(&form);
        input->setGeometry(box);
        input->setToolTip(QString::fromUtf8(c.tip));
        if (*c.label)
            (new QLabel(QString::fromUtf8(c.label), &form))->setGeometry(c.labelAt);
        form.show();
        EXPECT_EQ(issuesOf(&form, QStringLiteral("caption")).isEmpty(), c.captioned) << c.label << " " << c.tip;
    }
}

// A box named by its tooltip alone still shows a label beside it: the year after its era with 「年」 right of it
// passes, a bare one beside the era, or one beside an empty caption cell, does not.
TEST(LayoutCheck, ABoxNamedOnlyByItsTooltipShowsALabelBesideIt) {
    struct Case {
        const char *label; // beside the year box, none when empty
        QRect labelAt;
        bool labelled;
    };
    const QRect era(20, 50, 70, 24);
    const QRect year(92, 50, 50, 24);
    const Case cases[] = {
        {"年", {144, 50, 16, 24}, true},   // its unit just right of it
        {"－", {76, 50, 14, 24}, true},    // a separator just left of it (the era moved aside)
        {"", {144, 50, 16, 24}, false},    // an empty caption cell
        {"", {}, false},                   // nothing but the era beside it
        {"年", {220, 50, 16, 24}, false},  // a unit too far off to read as its own
        {"年", {144, 120, 16, 24}, false}, // on another row
    };
    for (const Case &c : cases) {
        QWidget form;
        form.resize(400, 200);
        auto *eraBox = new QLineEdit(&form);
        eraBox->setGeometry(QString::fromUtf8(c.label) == u"－" ? QRect(0, 50, 60, 24) : era);
        (new QLabel(QStringLiteral("価格年"), &form))->setGeometry(QRect(0, 20, 60, 24));
        auto *yearBox = new QLineEdit(&form);
        yearBox->setGeometry(year);
        yearBox->setToolTip(QStringLiteral("価格年 年"));
        (new QLabel(QString::fromUtf8(c.label), &form))->setGeometry(c.labelAt);
        form.show();
        const QStringList found = issuesOf(&form, QStringLiteral("label"));
        EXPECT_EQ(found.isEmpty(), c.labelled) << c.label << " " << found.join('\n').toStdString();
    }
}

// A grid without a vertical scroll bar shows all its rows: one row more than its window holds is cut.
TEST(LayoutCheck, AGridWithoutAScrollBarCutsTheRowsBelowItsWindow) {
    for (const int rows : {3, 4}) {
        SpreadWidget grid;
        grid.grid()->SetMaxCols(2);
        grid.grid()->SetMaxRows(rows);
        grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid.show();
        QCoreApplication::processEvents();
        int height = grid.horizontalHeader()->height() + 2 * grid.frameWidth();
        for (int r = 0; r < 3; ++r)
            height += grid.rowHeight(r);
        grid.resize(300, height);
        const QStringList cut = issuesOf(&grid, QStringLiteral("cut"));
        EXPECT_EQ(cut.size(), rows == 3 ? 0 : 1) << rows << " " << cut.join('\n').toStdString();
    }
}

// A preview window holding one box says in its title what the box shows; with a second box it no longer does.
TEST(LayoutCheck, TheOneInputOfATitledWindowIsNamedByTheTitle) {
    for (const bool second : {false, true}) {
        QWidget window;
        window.setWindowTitle(QStringLiteral("文章イメージ"));
        window.resize(400, 200);
        (new QLineEdit(&window))->setGeometry(100, 50, 120, 24);
        if (second)
            (new QLineEdit(&window))->setGeometry(100, 120, 120, 24);
        window.show();
        EXPECT_EQ(issuesOf(&window, QStringLiteral("caption")).size(), second ? 2 : 0) << second;
    }
}

TEST(LayoutCheck, AWindowMustLieOnTheScreen) {
    QWidget window;
    window.setGeometry(100, 100, 300, 200);
    window.show();
    EXPECT_TRUE(issuesOf(&window, QStringLiteral("cut")).isEmpty());
    window.move(100, -150);
    EXPECT_EQ(issuesOf(&window, QStringLiteral("cut")).size(), 1);
}

// A scrolled panel may run down past its window, not sideways: the first control past the right edge is cut.
TEST(LayoutCheck, AScrolledPanelWiderThanItsWindowCutsItsFirstControlPastTheEdge) {
    QWidget window;
    window.setGeometry(100, 100, 400, 300);
    auto *scroll = new QScrollArea(&window);
    scroll->setGeometry(0, 0, 400, 300);
    auto *panel = new QWidget;
    panel->resize(380, 900); // runs down only
    auto *left = new QLabel(QStringLiteral("所在"), panel);
    left->setGeometry(10, 10, 60, 20);
    auto *right = new QLabel(QStringLiteral("時点修正"), panel);
    right->setGeometry(300, 10, 60, 20);
    scroll->setWidget(panel);
    window.show();
    EXPECT_TRUE(issuesOf(&window, QStringLiteral("cut")).isEmpty());
    panel->resize(600, 900);
    right->move(450, 10);
    const QStringList cut = issuesOf(&window, QStringLiteral("cut"));
    ASSERT_EQ(cut.size(), 1);
    EXPECT_TRUE(cut[0].contains(QStringLiteral("時点修正"))) << cut[0].toStdString();
}

} // namespace
} // namespace doza
