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

    // Every item the four drawers read, both correction pages and seven conditions each.
    static CardBuffer transactionCase(const CaseKey &key) {
        CardBuffer c = card(transactionCardSession(), key);
        const QString t1 = U("ImT_T01_1"), n1 = U("ImN_T01_1");
        c.setText(t1, 2, U("宅"));
        c.setNumber(n1, 4, 31);
        c.setText(t1, 6, U("中央区一丁目"));
        c.setText(t1, 36, U("12番3"));
        c.setNumber(n1, 2, 13);
        c.setNumber(n1, 3, 101);
        c.setText(t1, 8, U("仮１")); // 住居表示 empty: the 仮換地 prints
        c.setText(t1, 41, U("令和"));
        c.setNumber(n1, 38, 5);
        c.setNumber(n1, 37, 4);
        c.setNumber(n1, 39, 0); // no day: the registration date
        c.setText(t1, 20, U("令和"));
        c.setNumber(n1, 24, 5);
        c.setNumber(n1, 25, 6);
        c.setNumber(n1, 26, 7);
        c.setText(t1, 11, U("宅地"));
        c.setNumber(U("SSOption_T01_1"), 0, 0);
        c.setNumber(U("SSOption_T01_1"), 1, 1);
        c.setNumber(n1, 8, 150);
        c.setNumber(n1, 9, 152.5);
        c.setNumber(n1, 10, 3.25);
        c.setText(t1, 3, U("山田"));
        c.setText(U("ImT_T01_2"), 1, U("南"));
        c.setText(t1, 12, U("更地"));
        c.setText(t1, 23, U("売り急ぎ"));
        for (const char *page : {"ImN_T01_4", "ImN_T01_5"}) {
            c.setNumber(U(page), 0, 200000);
            c.setNumber(U(page), 1, 190000);
            for (int i = 2; i <= 13; ++i)
                c.setNumber(U(page), i, 100 + i);
            c.setNumber(U(page), 3, 0.25);
            c.setNumber(U(page), 21, 180000);
            c.setNumber(U(page), 22, 1.06);
        }
        for (const char *grid : {"vaSpread_T01_4", "vaSpread_T01_5"})
            for (int r = 1; r <= 7; ++r) {
                c.setCell(U(grid), 1, r, r % 2 ? U("画地条件") : U("街路条件"));
                c.setCell(U(grid), 3, r, U("内容%1").arg(r));
                c.setCell(U(grid), 4, r, r == 2 ? U("その他%1").arg(r) : QString());
                c.setCell(U(grid), 5, r, r == 3 ? QString() : QString::number(-r));
            }
        return c;
    }
    // A complete case of each income kind, as the list rows read it.
    static CardBuffer directCase(const char *name, int kind, double use) {
        CardBuffer c = card(directCardSession(), {U("D"), 1});
        c.setText(U("ImT_S01_1"), 2, U(name));
        c.setNumber(U("ImN_S01_1"), 4, use);
        c.setNumber(U("ImN_S01_1"), 5, 2);
        for (int i = 0; i < 3; ++i)
            c.setNumber(U("SSOption_S01_1"), i, i == kind ? 1 : 0);
        for (int i = 0; i <= 10; ++i)
            c.setNumber(U("ImN_S01_6"), i, 1000 * (i + 1));
        c.setNumber(U("ImN_S01_6"), 0, 0);
        c.setNumber(U("ImN_S01_6"), 10, 0);
        c.setNumber(U("ImN_S01_4"), 0, 5);
        c.setNumber(U("ImN_S01_4"), 4, 1.5);
        return c;
    }
    static CardBuffer indirectCase() {
        CardBuffer c = card(indirectCardSession(), {U("I"), 1});
        c.setText(U("ImT_S02_1"), 2, U("間"));
        c.setNumber(U("ImN_S02_1"), 4, 8);
        c.setText(U("ImT_S02_1"), 6, U("西区二丁目"));
        c.setText(U("ImT_S02_1"), 7, U("住２"));
        c.setText(U("ImT_S02_1"), 8, U("仮２"));
        c.setText(U("ImT_S02_1"), 18, U("親族間"));
        c.setNumber(U("SSOption_S02_3"), 0, 0);
        c.setNumber(U("SSOption_S02_3"), 1, 1);
        c.setNumber(U("ImN_S02_3"), 0, 100);
        c.setNumber(U("ImN_S02_3"), 1, 99.5);
        c.setNumber(U("ImN_S02_3"), 2, 98);
        for (int i = 0; i <= 12; ++i)
            c.setNumber(U("ImN_S02_8"), i, 100 + i);
        c.setNumber(U("ImN_S02_8"), 4, 0.5);
        c.setNumber(U("ImN_S02_8"), 7, 0);
        for (int r = 1; r <= 3; ++r) {
            c.setCell(U("vaSpread_S02_8"), 1, r, U("環境条件"));
            c.setCell(U("vaSpread_S02_8"), 3, r, U("内容%1").arg(r));
            c.setCell(U("vaSpread_S02_8"), 5, r, r == 1 ? U("0") : U("2"));
        }
        return c;
    }
    static CardBuffer rentalCase() {
        CardBuffer c = card(rentalCardSession(), {U("A"), 12});
        c.setText(U("ImT_S05_1"), 2, U("賃"));
        c.setNumber(U("ImN_S05_1"), 4, 3);
        c.setText(U("ImT_S05_1"), 8, U("北区三丁目"));
        c.setText(U("ImT_S05_1"), 10, U("北ビル"));
        c.setText(U("ImT_S05_1"), 18, U("事務所"));
        c.setNumber(U("ImN_S05_1"), 10, 55.5);
        c.setNumber(U("ImN_S05_1"), 11, 5);
        c.setNumber(U("ImN_S05_1"), 12, 0);
        c.setNumber(U("ImN_S05_1"), 13, 1);
        c.setText(U("ImT_S05_2"), 2, U("ＲＣ"));
        c.setText(U("ImT_S05_2"), 3, U("一部Ｓ"));
        c.setText(U("ImT_S05_2"), 4, U("平成"));
        c.setNumber(U("ImN_S05_2"), 3, 10);
        c.setNumber(U("ImN_S05_2"), 4, 3);
        c.setNumber(U("ImN_S05_2"), 2, 800);
        c.setText(U("ImT_S05_2"), 15, U("市街化区域"));
        c.setText(U("ImT_S05_2"), 16, U("商業地域"));
        c.setNumber(U("ImN_S05_3"), 0, 100000);
        c.setNumber(U("ImN_S05_3"), 1, 0);
        c.setNumber(U("ImN_S05_3"), 2, 100);
        c.setNumber(U("ImN_S05_3"), 3, -0.2);
        c.setNumber(U("ImN_S05_3"), 4, 102);
        c.setNumber(U("ImN_S05_3"), 5, 0);
        return c;
    }

    double previousPref = 0;
};

} // namespace doza::test
