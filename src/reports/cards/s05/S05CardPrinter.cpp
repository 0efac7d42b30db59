#include "reports/cards/s05/S05CardPrinter.h"

#include <array>
#include <utility>

#include "common/PrinterSettings.h"
#include "common/StepLog.h"
#include "reports/cards/CardPageTools.h"
#include "reports/cards/s05/S05CardH23.h"
#include "reports/cards/s05/S05CardH28.h"
#include "reports/output/ReportForm.h"

namespace doza {

namespace {

std::array<S05Drawer, 5> &drawers() {
    static std::array<S05Drawer, 5> table{S05Drawer(&S05_PRN_01_1), S05Drawer(&S05_PRN_01_3), S05Drawer(&S05_PRN_01_4),
                                          S05Drawer(&S05_PRN_01_5), S05Drawer(&S05_PRN_01_2)};
    return table;
}

void Draw(S05Layout layout, const S05DrawCall &call) {
    if (const S05Drawer &d = drawers()[size_t(layout)])
        d(call);
}

const char *const kPaperOfSheet[] = {"", "B4", "A3", "A4"};

} // namespace

S05Drawer SetS05CardDrawer(S05Layout layout, S05Drawer drawer) {
    return std::exchange(drawers()[size_t(layout)], std::move(drawer));
}

void S05CardPrinter::SetHyokaPrn(bool on) {
    if (on == m_hyoka)
        return;
    m_hyoka = on;
    LoadPrintOptions();
}

int S05CardPrinter::PrepareRun(int mode) {
    state.mode = mode;
    state.copies = options.imNumber1;
    state.pdfQuality = options.imNumber2;
    if (mode == 2)
        options.SSCheck2 = false;
    return options.SSCheck2 ? 1 : 0;
}

bool S05CardPrinter::CreatePDF(const QString &fileName, CardBuffer &card) {
    state.copies = options.imNumber1;
    state.pdfQuality = options.imNumber2;
    return CardPrintRun::CreatePDF(fileName, card, options.SSCheck2 ? 1 : 0);
}

S05DrawCall S05CardPrinter::call(const CardBuffer &card, int duplex, bool bStartDoc, ReportPage *page) const {
    S05DrawCall c;
    c.options = &options;
    c.card = &card;
    c.duplex = duplex;
    c.bStartDoc = bStartDoc;
    c.crfrm = page;
    c.mode = state.mode;
    c.pdfQuality = options.imNumber2;
    c.printerKey = QString::fromLatin1(traits().formName);
    return c;
}

void S05CardPrinter::PrintLayouts(CardBuffer &card, int duplex, bool &bStartDoc) {
    StepScope scope(QString::fromLatin1(traits().formName));
    // The pages print with the settings kept under the dialog's name ("印刷設定"), loaded as each run or copy begins.
    if (bStartDoc) {
        QString paper;
        int size = 0;
        PaperScaleFont(QString::fromLatin1(traits().formName), paper, size);
    }
    if (options.SSOptPaperSize >= 1 && options.SSOptPaperSize <= 3)
        printOneSheet(card, duplex, bStartDoc);
    else
        printA4(card, duplex, bStartDoc);
}

void S05CardPrinter::printA4(const CardBuffer &card, int duplex, bool &bStartDoc) {
    if (options.PrintsH28()) {
        Draw(options.SSCheck12 ? S05Layout::H28Maru : S05Layout::H28, call(card, duplex, bStartDoc, nullptr));
        bStartDoc = false;
    }
    if (options.PrintsH23()) {
        Draw(S05Layout::H23, call(card, duplex, bStartDoc, nullptr));
        bStartDoc = false;
    }
    if (options.PrintsMap()) {
        Draw(options.SSCheck6 ? S05Layout::MapOld : S05Layout::MapCurrent, call(card, duplex, bStartDoc, nullptr));
        bStartDoc = false;
    }
}

void S05CardPrinter::printOneSheet(const CardBuffer &card, int duplex, bool &bStartDoc) {
    // On one sheet the map half is drawn whatever the map option says.
    const S05Layout map = options.SSCheck6 ? S05Layout::MapOld : S05Layout::MapCurrent;
    const auto sheet = [&](const char *form, S05Layout cardLayout) {
        CardPageArgs args;
        args.form = QString::fromLatin1(form);
        args.mode = state.mode;
        args.offsetX = 500;
        args.offsetY = 400;
        args.duplex = duplex;
        args.beginJob = bStartDoc;
        args.paper = QString::fromLatin1(kPaperOfSheet[options.SSOptPaperSize]);
        args.printerKey = QString::fromLatin1(traits().formName);
        args.fit = false;
        args.pdfQuality = options.imNumber2;
        std::unique_ptr<ReportPage> page = OpenCardPage(args);
        if (page) {
            Draw(cardLayout, call(card, duplex, bStartDoc, page.get()));
            Draw(map, call(card, duplex, bStartDoc, page.get()));
            CloseCardPage(page, state.mode);
        }
        bStartDoc = false;
    };
    if (options.PrintsH28()) {
        const char *form = !options.SSCheck12 ? kS05H28SheetForm
                           : options.SSCheck6 ? kS05SheetH28MaruOldForm
                                              : kS05SheetH28MaruForm;
        sheet(form, options.SSCheck12 ? S05Layout::H28Maru : S05Layout::H28);
    }
    if (options.PrintsH23())
        sheet(kS05H23SheetForm, S05Layout::H23);
}

} // namespace doza
