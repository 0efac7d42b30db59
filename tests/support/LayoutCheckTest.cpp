// The layout checker's rules on small fixtures: wrapped grid headings, and pick lists over their form.
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <gtest/gtest.h>

#include "grid/ClaSpread.h"
#include "grid/ui/SpreadWidget.h"
#include "support/LayoutCheck.h"

namespace doza {
namespace {

QStringList issuesOf(QWidget *window, const QString &kind) {
    QCoreApplication::processEvents();
    QStringList out;
    for (const test::LayoutIssue &issue : test::CheckLayout(window))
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

} // namespace
} // namespace doza
