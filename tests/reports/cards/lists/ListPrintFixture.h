#pragma once
// The case list prints over the card-print work folder: the income kinds' case databases present as files (the
// runs only test that they exist; the cases come from memory), pages opened straight from the list forms, and
// the texts a row drew found by their place.
#include <QFile>

#include "cases/DirectCard.h"
#include "cases/IndirectCard.h"
#include "cases/RentalCard.h"
#include "cases/TransactionCard.h"
#include "reports/cards/CardPrintFixture.h"
#include "reports/cards/CardPrintFrame.h"
#include "reports/cards/lists/ListRows.h"
#include "reports/output/PrintJob.h"
#include "settings/DefaultInfo.h"

namespace doza::test {

class ListPrintFixture : public CardPrintFixture {
protected:
    void SetUp() override {
        CardPrintFixture::SetUp();
        for (const char *db : {"S01.MDB", "S02.MDB", "S05.MDB"}) {
            QFile f(JireiDB_Path(U(db), 3));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        previousPref = defaultInfo().gaSetteiPrefCode[0];
    }
    void TearDown() override {
        defaultInfo().gaSetteiPrefCode[0] = previousPref;
        CardPrintFixture::TearDown();
    }

    // A fresh page of a list form, as the run would open it.
    static ReportPage formPage(const char *form) {
        const QString path = ReportFormPath(U(form));
        QString error;
        std::optional<ReportForm> f = LoadReportForm(path, &error);
        EXPECT_TRUE(f) << form << ": " << error.toStdString();
        return ReportPage(f ? *f : ReportForm{}, path);
    }
    // Texts drawn across a ruled line of the form (a horizontal line passing through the text's line height).
    static QStringList textsOverRules(const ReportPage &page) {
        QStringList out;
        for (const ReportPage::Placed &p : page.drawings()) {
            const PageDrawing &d = p.drawing;
            if (d.kind != PageDrawing::TextBox || d.text.isEmpty())
                continue;
            const int bottom = d.y + std::max(d.height, std::max(d.font.zenHeight, d.font.hanHeight));
            for (const ReportObject &o : page.objects())
                if (o.kind == ReportObjectKind::Line && o.startY == o.endY && o.startY > d.y && o.startY < bottom)
                    out << QStringLiteral("%1 at %2,%3 over the line at %4").arg(d.text).arg(d.x).arg(d.y).arg(o.startY);
        }
        return out;
    }
    // The drawing whose text is `text` (the first), none when nothing drew it.
    static const PageDrawing *drawn(const ReportPage &page, const QString &text) {
        for (const ReportPage::Placed &p : page.drawings())
            if (p.drawing.text == text)
                return &p.drawing;
        return nullptr;
    }
    // The drawing with its right edge (right-aligned) or its start (else) at x on line y; none when nothing.
    static const PageDrawing *drawnAt(const ReportPage &page, int x, int y) {
        for (const ReportPage::Placed &p : page.drawings()) {
            const PageDrawing &d = p.drawing;
            if (d.y == y &&
                ((d.alignment == kAlignRight && d.x + d.width == x) || (d.alignment != kAlignRight && d.x == x)))
                return &d;
        }
        return nullptr;
    }
    // Its text; "?" when nothing was drawn there.
    static QString at(const ReportPage &page, int x, int y) {
        const PageDrawing *d = drawnAt(page, x, y);
        return d ? d->text : U("?");
    }
    // A list of `keys` all ticked.
    static void tickAll(GridModel &list, const std::vector<CaseKey> &keys) {
        fillList(list, keys, std::vector<bool>(keys.size(), true));
    }
    static std::vector<CaseKey> keys(int n, const char *kanri1 = "A") {
        std::vector<CaseKey> out;
        for (int i = 1; i <= n; ++i)
            out.push_back({U(kanri1), double(i)});
        return out;
    }

    double previousPref = 0;
};

} // namespace doza::test
