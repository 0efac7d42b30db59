#include "settings/ui/MasterEditorLayout.h"

#include <QAction>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QSplitter>
#include <QToolBar>
#include <algorithm>

#include "grid/ui/ColumnFit.h"
#include "grid/ui/SpreadWidget.h"

namespace doza {

namespace {

constexpr int kEditorHeight = 640;
// Room the grid keeps at least beside the list.
constexpr int kMinGridWidth = 360;

// The toolbar's width with its hidden tools shown as well.
int fullToolBarWidth(const QToolBar *bar) {
    int width = bar->sizeHint().width();
    const int spacing = bar->layout() ? bar->layout()->spacing() : 0;
    for (QAction *a : bar->actions()) {
        if (a->isVisible())
            continue;
        if (const QWidget *w = bar->widgetForAction(a))
            width += w->sizeHint().width() + spacing;
    }
    return width;
}

} // namespace

QSize MasterEditorSize(const QWidget *editor, const QToolBar *bar, const QRect &available) {
    int margins = 0;
    if (const QLayout *layout = editor->layout()) {
        const QMargins m = layout->contentsMargins();
        margins = m.left() + m.right();
    }
    const int width = fullToolBarWidth(bar) + margins;
    return {std::min(width, available.width()), std::min(kEditorHeight, available.height())};
}

QRect AvailableScreenArea(const QWidget *widget) {
    const QScreen *screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void FitMasterList(QSplitter *splitter, SpreadWidget *list, int editorWidth) {
    WidenColumnsToContent(list);
    const int listWidth = std::min(SpreadFullWidth(list), std::max(editorWidth - kMinGridWidth, 0));
    splitter->setSizes({listWidth, std::max(editorWidth - listWidth, 0)});
}

} // namespace doza
