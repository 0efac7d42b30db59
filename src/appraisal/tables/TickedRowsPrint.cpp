#include "appraisal/tables/TickedRowsPrint.h"

#include <QFont>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "grid/GridModel.h"
#include "platform/text/VbText.h"

namespace doza {

QSizeF PrintPageUnits() {
    return {29700, 21000};
}

void DrawPrintTexts(QPainter &painter, const QRectF &target, const std::vector<PrintTextBox> &texts) {
    const QSizeF units = PrintPageUnits();
    const double sx = target.width() / units.width(), sy = target.height() / units.height();
    painter.save();
    painter.setPen(Qt::black);
    for (const PrintTextBox &t : texts) {
        QFont font(QStringLiteral("ＭＳ 明朝"));
        font.setPixelSize(std::max(1, int(std::lround(t.fontHeight * sy))));
        font.setStretch(int(std::lround(100 * t.fontWidth / t.fontHeight)));
        painter.setFont(font);
        const QRectF box(target.left() + t.x * sx, target.top() + t.y * sy, t.width * sx, t.fontHeight * sy * 2);
        painter.drawText(box, Qt::TextDontClip | Qt::AlignTop | (t.align == 2 ? Qt::AlignRight : Qt::AlignLeft),
                         t.text);
    }
    painter.restore();
}

int RunTickedRowsJob(GridModel &list, const std::function<void(int row, const PrintStatus &status)> &printRow,
                     const PrintProgress &progress) {
    int total = 0;
    for (int row = 1; row <= list.MaxRows(); ++row)
        total += IsListRowTicked(list, row);
    if (total == 0)
        return 0;
    progress(QString(), 0, total);
    int done = 0;
    for (int row = 1; row <= list.MaxRows(); ++row) {
        if (!IsListRowTicked(list, row))
            continue;
        printRow(row, [&](const QString &status) { progress(status, done, total); });
        list.SetText(1, row, QStringLiteral("0"));
        progress(QString(), ++done, total);
    }
    progress(QStringLiteral("印刷終了しました！"), done, total);
    return total;
}

void PrintLandscapePages(QPagedPaintDevice &device, int count,
                         const std::function<void(QPainter &, const QRectF &, int)> &draw) {
    if (count <= 0)
        return;
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
    QPainter painter(&device);
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            device.newPage();
        draw(painter, QRectF(0, 0, device.width(), device.height()), i);
    }
}

} // namespace doza
