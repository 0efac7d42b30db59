#include <QHeaderView>
#include <QImage>
#include <QPalette>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <functional>
#include <gtest/gtest.h>

#include "controls/CachedScrollBar.h"

using namespace doza;

namespace {

// The bar as the style draws it, and as the cached bar shows it.
QImage Drawn(QScrollBar &bar) {
    return bar.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void Configure(QScrollBar &bar) {
    bar.resize(300, 16);
    bar.setRange(0, 500);
    bar.setPageStep(40);
    bar.setValue(10);
}

} // namespace

// Each change the style draws shows on the cached bar as on a plain one; a paint with nothing changed reuses the
// kept drawing.
TEST(CachedScrollBar, ShowsWhatAPlainBarShowsAfterEachChange) {
    const std::vector<std::pair<const char *, std::function<void(QScrollBar &)>>> changes = {
        {"value", [](QScrollBar &b) { b.setValue(300); }},
        {"range", [](QScrollBar &b) { b.setRange(0, 80); }},
        {"page step", [](QScrollBar &b) { b.setPageStep(200); }},
        {"size", [](QScrollBar &b) { b.resize(180, 16); }},
        {"disabled", [](QScrollBar &b) { b.setEnabled(false); }},
        {"inverted", [](QScrollBar &b) { b.setInvertedAppearance(true); }},
        {"palette",
         [](QScrollBar &b) {
             QPalette p = b.palette();
             p.setColor(QPalette::Button, Qt::darkGreen);
             b.setPalette(p);
         }},
    };
    for (const auto &[name, change] : changes) {
        SCOPED_TRACE(name);
        CachedScrollBar cached(Qt::Horizontal);
        QScrollBar plain(Qt::Horizontal);
        Configure(cached);
        Configure(plain);
        EXPECT_EQ(Drawn(cached), Drawn(plain));
        EXPECT_EQ(Drawn(cached), Drawn(plain));
        EXPECT_EQ(cached.styleDraws(), 1);
        change(cached);
        change(plain);
        EXPECT_EQ(Drawn(cached), Drawn(plain));
        EXPECT_EQ(cached.styleDraws(), 2);
    }
}

// An item view given cached bars still scrolls by them, and its own links to them hold.
TEST(CachedScrollBar, ItemViewScrollsByTheCachedBars) {
    QStandardItemModel model(50, 30);
    QTableView view;
    view.setModel(&model);
    view.resize(200, 150);
    UseCachedScrollBars(&view, Qt::Horizontal | Qt::Vertical);
    ASSERT_NE(dynamic_cast<CachedScrollBar *>(view.horizontalScrollBar()), nullptr);
    ASSERT_NE(dynamic_cast<CachedScrollBar *>(view.verticalScrollBar()), nullptr);
    view.show();
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
    view.verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_GT(view.horizontalHeader()->offset(), 0);
    EXPECT_GT(view.columnAt(0), 0);
    EXPECT_GT(view.rowAt(0), 0);
}
