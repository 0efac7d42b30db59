#pragma once
// The floor of a report PDF: pages the program printed once (recorded), drawn again straight onto QPdfWriter with
// QPainter: every visible object's line, box, ellipse, picture and text and every drawing of the drawers, at its
// place, aligned, in its face, each text line with one drawText. No form file, no field look-up, no pitch layout.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <functional>
#include <vector>

#include "reports/output/PagePainter.h"
#include "reports/output/PdfSink.h"
#include "reports/output/PrintJob.h"
#include "reports/output/RecordingSink.h"
#include "reports/output/ReportForm.h"
#include "reports/output/ui/PageSinks.h"

namespace doza::bench {

// The program's forms (the Zav_U8 folder beside the bench) into the work file's form folder.
inline void CopyProgramForms() {
    const QString from = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Zav_U8"));
    const QString to = ReportFormFolder();
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + file.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(file, target);
    }
}

// The pages a print leaves on the recording back end (the printer and the preview recorded for its run, the
// program's back ends put back after it).
inline std::vector<ReportPage> RecordPages(const std::function<void()> &print) {
    RecordPrinterAndPreview();
    ClearRecordedJobs();
    print();
    std::vector<ReportPage> pages;
    for (const RecordedJob &job : recordedJobs())
        for (const ReportPage &p : job.pages)
            pages.push_back(p);
    ClearRecordedJobs();
    RegisterPageSinks();
    return pages;
}

// With DOZA_BENCH_KEEP set, a copy of the file in the temporary folder, for a look at the pages.
// The engine's side: the recorded pages opened again on their forms, their objects and drawings put back, and
// output into one PDF job at `path`.
inline void ReplayThroughEngine(const std::vector<ReportPage> &pages, const QString &path) {
    printJob().gszPdfPath = path;
    printJob().giPageCount = 0;
    for (const ReportPage &prepared : pages) {
        OpenPageArgs a;
        a.formPath = prepared.path();
        a.mode = kPrintPdf;
        a.beginJob = true;
        auto page = OpenReportPage(nullptr, a);
        if (!page)
            continue;
        for (const ReportObject &o : prepared.objects())
            if (!o.name.isEmpty())
                if (ReportObject *target = page->object(o.name))
                    *target = o;
        for (const ReportPage::Placed &d : prepared.drawings()) {
            page->setActiveLayer(d.layer);
            page->draw(d.drawing);
        }
        CloseReportPage(page, kPrintPdf);
    }
    EndPrintJob(kPrintPdf, false);
}

inline void KeepForALook(const QString &file) {
    if (!qEnvironmentVariableIsSet("DOZA_BENCH_KEEP"))
        return;
    const QString copy = QDir::temp().filePath(QFileInfo(file).fileName());
    QFile::remove(copy);
    QFile::copy(file, copy);
}

class DirectPdf {
public:
    // Draws the pages into a new file at `path` (600 dpi, as the program's PDFs).
    void draw(const QString &path, const std::vector<ReportPage> &pages) {
        QPdfWriter writer(path);
        writer.setResolution(600);
        QPainter p;
        for (size_t i = 0; i < pages.size(); ++i) {
            const ReportPage &page = pages[i];
            writer.setPageLayout(PageLayoutOf(page.output));
            if (i == 0)
                p.begin(&writer);
            else
                writer.newPage();
            p.save();
            const double scale = (page.output.scale > 0 ? page.output.scale : 100) / 100.0;
            p.scale(600 / 2540.0 * scale, 600 / 2540.0 * scale);
            p.translate(page.output.originX, page.output.originY);
            for (const ReportLayer &layer : page.layers()) {
                if (!layer.visible)
                    continue;
                p.save();
                p.translate(layer.shiftX, layer.shiftY);
                for (const ReportObject &o : page.objects())
                    if (o.visible && o.layer == layer.name)
                        object(p, page, o);
                p.restore();
            }
            for (const ReportPage::Placed &d : page.drawings()) {
                if (!layerShown(page, d.layer))
                    continue;
                p.save();
                p.translate(d.shiftX, d.shiftY);
                drawing(p, d.drawing);
                p.restore();
            }
            p.restore();
        }
        if (p.isActive())
            p.end();
    }

private:
    static bool layerShown(const ReportPage &page, const QString &name) {
        for (const ReportLayer &l : page.layers())
            if (l.name == name)
                return l.visible;
        return true;
    }
    const QFont &font(const ReportFont &f) {
        const QString key =
            f.zenName + QString::number(f.zenHeight) + (f.bold ? u'b' : u'-') + (f.italic ? u'i' : u'-');
        auto it = m_fonts.constFind(key);
        if (it == m_fonts.constEnd()) {
            QFont font(ReportFontFamily(f.zenName));
            font.setPixelSize(std::max(1, f.zenHeight));
            font.setBold(f.bold);
            font.setItalic(f.italic);
            it = m_fonts.insert(key, font);
        }
        return *it;
    }
    // Each line with one drawText; a right or centred line placed by the page's pitch widths (arithmetic only).
    void text(QPainter &p, const QString &text, const QRect &box, const ReportFont &f, int alignment) {
        if (text.isEmpty())
            return;
        p.setPen(Qt::black);
        p.setFont(font(f));
        const int height = std::max(f.zenHeight, f.hanHeight);
        int y = box.top();
        for (const QString &line : text.split(u'\n')) {
            double x = box.left();
            if (alignment != kAlignLeft) {
                const double free = box.width() - ReportTextWidth(line, f);
                x += alignment == kAlignRight ? free : free / 2;
            }
            p.drawText(QPointF(x, y + height * 0.88), line);
            y += height;
        }
    }
    static void pen(QPainter &p, int width, unsigned colour) {
        QPen pen(VbColour(colour));
        pen.setWidth(std::max(1, width));
        p.setPen(pen);
    }
    void object(QPainter &p, const ReportPage &page, const ReportObject &o) {
        const QRect box(QPoint(o.startX, o.startY), QPoint(o.endX - 1, o.endY - 1));
        switch (o.kind) {
        case ReportObjectKind::Line:
            pen(p, o.lineWidth, o.lineColor);
            p.drawLine(o.startX, o.startY, o.endX, o.endY);
            break;
        case ReportObjectKind::Box:
            if (o.lineWidth > 0) {
                pen(p, o.lineWidth, o.lineColor);
                p.drawRect(box);
            }
            break;
        case ReportObjectKind::Ellipse:
            pen(p, o.lineWidth, o.lineColor);
            p.drawEllipse(box);
            break;
        case ReportObjectKind::Picture:
            if (!o.pictureFile.isEmpty()) {
                const QImage image(QFileInfo(o.pictureFile).isAbsolute()
                                       ? o.pictureFile
                                       : QDir(page.baseFolder).filePath(o.pictureFile));
                if (!image.isNull())
                    p.drawImage(QRectF(box), image);
            }
            break;
        case ReportObjectKind::Text:
        case ReportObjectKind::Field:
            text(p, o.text, box, o.font, o.alignment);
            break;
        case ReportObjectKind::List: {
            const int rowHeight = o.height() / std::max(1, o.rows), colWidth = o.width() / std::max(1, o.columns);
            for (int r = 0; r < o.rows; ++r)
                for (int c = 0; c < o.columns; ++c)
                    text(p, o.listText(c, r),
                         QRect(o.startX + c * colWidth, o.startY + r * rowHeight, colWidth, rowHeight), o.font,
                         o.alignment);
            break;
        }
        }
    }
    void drawing(QPainter &p, const PageDrawing &d) {
        switch (d.kind) {
        case PageDrawing::Line:
            pen(p, d.lineWidth, d.lineColor);
            p.drawLine(d.x, d.y, d.x + d.width, d.y + d.height);
            break;
        case PageDrawing::Ellipse:
            pen(p, d.lineWidth, d.lineColor);
            p.drawEllipse(QRect(d.x, d.y, d.width, d.height));
            break;
        case PageDrawing::TextBox:
            text(p, d.text, QRect(d.x, d.y, d.width, d.height), d.font, d.alignment);
            break;
        }
    }
    QHash<QString, QFont> m_fonts;
};

} // namespace doza::bench
