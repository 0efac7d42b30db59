/*
 * Decides which card layouts are printed for one case, and whether each gets its own page or
 * shares a sheet with the position map. PrintT01Layouts reads the options and drives a Dispatch,
 * which packs a call for each drawer and sends it through DrawT01Layout by name. The caller's
 * start flag runs through all layouts and is cleared once the print job is open.
 */
#include "reports/cards/t01/T01CardDispatch.h"

#include <map>
#include <utility>

#include "common/IgnoringErrors.h"
#include "reports/appraisal/NamedDrawers.h"
#include "reports/cards/CardPageTools.h"
#include "reports/cards/t01/T01CardOptions.h"
#include "reports/output/PrintJob.h"

namespace doza {

namespace {

// Created on first use, so a drawer can be registered at any time, even during static
// initialisation.
std::map<QString, T01CardDrawer> &replaced() {
    static std::map<QString, T01CardDrawer> d;
    return d;
}

void (*RealDrawer(const QString &name))(const T01CardCall &) {
    static const std::pair<const char *, void (*)(const T01CardCall &)> kDrawers[] = {
        {"PRN_01_1", &PRN_01_1}, {"PRN_01_2", &PRN_01_2},     {"PRN_01_3", &PRN_01_3}, {"PRN_01_4", &PRN_01_4},
        {"PRN_01_5", &PRN_01_5}, {"PRN_01_5_M", &PRN_01_5_M}, {"PRN_01_6", &PRN_01_6}};
    for (const auto &[n, f] : kDrawers)
        if (name == QLatin1String(n))
            return f;
    return nullptr;
}

// Lives for one PrintT01Layouts call and only refers to its arguments. m_start is the caller's own
// flag, so clearing it is seen there too.
class Dispatch {
public:
    Dispatch(const TransactionCardOptions &o, const CardBuffer &card, int duplex, bool &bStartDoc,
             const T01LayoutContext &c)
        : m_o(o), m_card(card), m_duplex(duplex), m_start(bStartDoc), m_c(c) {}

    // A drawer on its own page(s).
    void own(const char *drawer, const QString &text = QString()) {
        draw(drawer, nullptr, text);
        layoutDone();
    }
    // A card and the position map on one sheet.
    void sheet(const char *form, const char *drawer, const QString &mapText) {
        CardPageArgs a;
        a.form = QString::fromUtf8(form);
        a.mode = m_c.mode;
        a.offsetX = 500;
        a.offsetY = 400;
        a.duplex = m_duplex;
        a.beginJob = m_start;
        a.paper = T01SheetPaper(m_o.SSOptPaperSize);
        a.printerKey = m_c.printerKey;
        a.pdfQuality = m_o.imNumber2;
        std::unique_ptr<ReportPage> page = OpenCardPage(a);
        // If no page could be opened both drawings are skipped, but closing and the flag check
        // still run.
        if (page) {
            // Card and map receive the same page, which neither may close; it is closed once,
            // after both.
            draw(drawer, page.get(), QString());
            draw("PRN_01_2", page.get(), mapText);
        }
        CloseCardPage(page, m_c.mode);
        layoutDone();
    }

private:
    void draw(const char *name, ReportPage *page, const QString &text) {
        T01CardCall call;
        call.options = &m_o;
        call.card = &m_card;
        call.duplex = m_duplex;
        call.bStartDoc = m_start;
        call.crfrm = page;
        call.text = text;
        call.mode = m_c.mode;
        call.pdfQuality = m_o.imNumber2;
        call.printerKey = m_c.printerKey;
        DrawT01Layout(QString::fromLatin1(name), call);
    }
    // Only a page that was really output has begun the job.
    void layoutDone() {
        // If a layout put nothing out, the flag stays true and the next layout is still the one to
        // begin the job.
        if (printJob().jobOpen)
            m_start = false;
    }

    const TransactionCardOptions &m_o;
    const CardBuffer &m_card;
    int m_duplex;
    bool &m_start;
    const T01LayoutContext &m_c;
};

} // namespace

void DrawT01Layout(const QString &name, const T01CardCall &call) {
    ignoringErrors(name, [&] {
        // A registered replacement goes before the built-in drawer of that name; a name known to
        // neither draws nothing.
        auto it = replaced().find(name);
        if (it != replaced().end())
            it->second(call);
        else if (auto f = RealDrawer(name))
            f(call);
    });
}

T01CardDrawer SetT01CardDrawer(const QString &name, T01CardDrawer drawer) {
    return ReplaceNamedDrawer(replaced(), name, std::move(drawer));
}

void PrintT01Layouts(const TransactionCardOptions &o, const CardBuffer &card, int duplex, bool &bStartDoc,
                     const T01LayoutContext &c) {
    Dispatch d(o, card, duplex, bStartDoc, c);
    // This style prints at most its own layout, with the site number as text, and ignores the
    // other choices.
    if (c.styleVariant == 3) {
        if (o.Prints(QStringLiteral("SSOption6")))
            d.own("PRN_01_6", c.siteNumber);
        return;
    }
    const char *card2027 = o.SSCheck13 ? "PRN_01_5_M" : "PRN_01_5";
    // No sheet paper means separate pages, with the map last and only if chosen itself.
    if (T01SheetPaper(o.SSOptPaperSize).isEmpty()) {
        if (o.Prints(QStringLiteral("SSOption1")))
            d.own(card2027);
        if (o.Prints(QStringLiteral("SSOption3")))
            d.own("PRN_01_3");
        if (o.Prints(QStringLiteral("SSOption4")))
            d.own("PRN_01_4");
        if (o.Prints(QStringLiteral("SSOption2")))
            d.own("PRN_01_2");
        return;
    }
    // On sheet paper every chosen card brings the map along, so SSOption2 is not asked: two cards
    // give two sheets, each with the map.
    if (o.Prints(QStringLiteral("SSOption1")))
        d.sheet(o.SSCheck13 ? "QvCrd_T1_1_A3M_2027REA.crf" : "QvCrd_T1_1_A3T_2027COREA.crf", card2027, QString());
    if (o.Prints(QStringLiteral("SSOption3")))
        d.sheet("QvCrd_T1_3_A3T_H30CO.crf", "PRN_01_3", QStringLiteral("QvCrd_T1_3_A3T_H30CO.crf"));
    if (o.Prints(QStringLiteral("SSOption4")))
        d.sheet("QvCrd_T1_4_A3T_H23KO.crf", "PRN_01_4", QString());
}

} // namespace doza
