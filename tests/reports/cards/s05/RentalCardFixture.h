#pragma once
// The plain rental cards drawn from a complete case: every item the cards read holds a value.
#include <QHash>
#include <span>

#include "reports/cards/CardPrintFixture.h"
#include "reports/cards/s05/S05CardCall.h"
#include "reports/cards/s05/S05CardOptions.h"
#include "reports/output/PrintJob.h"
#include "support/ReportFormFiles.h"

namespace doza::test {

// The form with "＊" in every named text, so a field a card leaves alone can be told from one it empties.
inline void MarkUntouchedFields(const char *formFile) {
    std::optional<ReportForm> form = LoadReportForm(ReportFormPath(U(formFile)));
    ASSERT_TRUE(form);
    for (ReportObject &o : form->objects)
        if (!o.name.isEmpty() && o.kind == ReportObjectKind::Field)
            o.text = U("＊");
    WriteReportForm(U(formFile), ReportFormText(*form).toUtf8());
}

// Every named text of the page: the expected ones as listed, every other one left as "＊".
struct RentalFieldText {
    const char *field;
    const char *text;
};
inline void ExpectEveryField(const ReportPage &p, std::span<const RentalFieldText> expected) {
    QHash<QString, QString> want;
    for (const RentalFieldText &f : expected)
        want.insert(U(f.field), U(f.text));
    int found = 0;
    for (const ReportObject &o : p.objects()) {
        if (o.name.isEmpty() || o.kind != ReportObjectKind::Field)
            continue;
        found += want.contains(o.name);
        EXPECT_EQ(o.text, want.value(o.name, U("＊"))) << o.name.toStdString();
    }
    EXPECT_EQ(found, want.size());
}

class RentalCardFixture : public CardPrintFixture {
protected:
    // Texts "t<page>-<index>", numbers index + 1; 管理 "A"-5, codes 13 and 101, case class 9.非公開.
    static CardBuffer completeCase() {
        CardBuffer c;
        for (const char *a : {"ImT_S05_1", "ImT_S05_2"})
            for (int i = 0; i <= 37; ++i)
                c.setText(U(a), i, U("t") + U(a).right(1) + U("-") + QString::number(i));
        for (const char *a : {"ImN_S05_1", "ImN_S05_2", "ImN_S05_3"})
            for (int i = 0; i <= 30; ++i)
                c.setNumber(U(a), i, i + 1);
        c.setText(U("ImT_S05_1"), 0, U("A"));
        c.setNumber(U("ImN_S05_1"), 0, 5);
        c.setNumber(U("ImN_S05_1"), 2, 13);
        c.setNumber(U("ImN_S05_1"), 3, 101);
        c.setText(U("Label2_S05_3"), 0, U("1,200"));
        c.setText(U("Label2_S05_3"), 1, U("1,000"));
        c.setNumber(U("SSOption_S05_1"), 2, 0);
        c.setNumber(U("SSOption_S05_1"), 3, 0);
        c.setNumber(U("SSOption_S05_1"), 4, 1);
        return c;
    }
    static void markUntouchedFields(const char *formFile) { MarkUntouchedFields(formFile); }
    // One change to the complete case and the text a field then shows ("＊": left as the form has it).
    struct ValueRule {
        const char *what;
        void (*change)(CardBuffer &);
        const char *field;
        const char *expected;
    };
    void expectValueRules(void (*drawer)(const S05DrawCall &), std::span<const ValueRule> rules) {
        const S05CardOptions o;
        for (const ValueRule &k : rules) {
            CardBuffer c = completeCase();
            k.change(c);
            ReportPage p = draw(drawer, c, o);
            EXPECT_EQ(text(p, k.field), U(k.expected)) << k.what;
        }
    }
    ReportPage draw(void (*drawer)(const S05DrawCall &), const CardBuffer &c, const S05CardOptions &o) {
        S05DrawCall call;
        call.options = &o;
        call.card = &c;
        call.mode = kPrintPreview;
        drawer(call);
        std::vector<ReportPage> pages = TakeRecordedPages();
        EXPECT_EQ(pages.size(), 1u);
        return pages.empty() ? ReportPage(ReportForm{}) : pages.front();
    }
    // Drawn on the caller's page: nothing is opened or closed and only the form's names are written.
    void expectDrawsOnCallersPage(void (*drawer)(const S05DrawCall &), const char *formFile, const char *field,
                                  const QString &expected) {
        std::optional<ReportForm> form = LoadReportForm(ReportFormPath(U(formFile)));
        ASSERT_TRUE(form);
        ReportPage page(*form);
        const CardBuffer c = completeCase();
        const S05CardOptions o;
        S05DrawCall call;
        call.options = &o;
        call.card = &c;
        call.crfrm = &page;
        drawer(call);
        EXPECT_TRUE(recordedJobs().empty());
        EXPECT_FALSE(printJob().jobOpen);
        EXPECT_EQ(FieldText(page, U(field)), expected);
        EXPECT_TRUE(page.unknownNames().isEmpty()) << page.unknownNames().join(u',').toStdString();
    }
    static QString text(const ReportPage &p, const char *name) { return FieldText(p, U(name)); }
    static bool shown(const ReportPage &p, const char *name) { return FieldVisible(p, U(name)); }
};

} // namespace doza::test
