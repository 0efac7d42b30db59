/*
 * Runs the card print for one case or for the ticked rows of a list and keeps its options in the
 * ini file. PRN_MAIN loads each ticked case through LoadDevCardCase and passes the record to
 * PrintPages, while PRN_MAIN2 prints the record it is given without loading. Both set up the
 * progress and the shared printJob() page count before the first page and finish with EndPrintRun.
 * CreatePDF wraps PRN_MAIN2 with a file path. The loader is replaceable, and the list print uses
 * the same one.
 */
#include "reports/development/DevCardPrint.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <utility>

#include "cases/CardBuffer.h"
#include "cases/CaseCardSession.h"
#include "cases/CaseMasterCommon.h"
#include "cases/DevelopmentCard.h"
#include "common/IniFiles.h"
#include "common/PrinterSettings.h"
#include "grid/GridModel.h"
#include "reports/cards/CardCaseLoad.h"
#include "reports/development/DevCardPage1.h"
#include "reports/development/DevCardPage1Maru.h"
#include "reports/development/DevCardPage2.h"
#include "reports/development/DevCardPage2Maru.h"
#include "reports/development/DevCardPage3.h"
#include "reports/output/PrintJob.h"

namespace doza {

namespace {

const QString kSection = QString::fromLatin1(kDevCardPrintForm);
const QString kLocationCredit = QStringLiteral("Z01_位_MAP_SINSEI_NO");
const QString kTerrainCredit = QStringLiteral("Z01_地_MAP_SINSEI_NO");

// The thirteen saved checks by their control names.
struct SavedCheck {
    const char *key;
    bool DevCardPrintOptions::*member;
};
// Loading and saving both walk this table, so a check entered here is covered by both; one left
// out would be neither read nor written.
constexpr SavedCheck kChecks[] = {
    {"SSCheck1", &DevCardPrintOptions::SSCheck1},   {"SSCheck2", &DevCardPrintOptions::SSCheck2},
    {"SSCheck3", &DevCardPrintOptions::SSCheck3},   {"SSCheck5", &DevCardPrintOptions::SSCheck5},
    {"SSCheck8", &DevCardPrintOptions::SSCheck8},   {"SSCheck9", &DevCardPrintOptions::SSCheck9},
    {"SSCheck10", &DevCardPrintOptions::SSCheck10}, {"SSCheck11", &DevCardPrintOptions::SSCheck11},
    {"SSCheck12", &DevCardPrintOptions::SSCheck12}, {"SSCheck13", &DevCardPrintOptions::SSCheck13},
    {"SSCheck17", &DevCardPrintOptions::SSCheck17}, {"SSCheck4", &DevCardPrintOptions::SSCheck4},
    {"SSCheck20", &DevCardPrintOptions::SSCheck20},
};

// An empty function in this slot stands for the default loader, which LoadDevCardCase then calls
// itself.
DevCardLoader &loaderSlot() {
    static DevCardLoader loader;
    return loader;
}

// The case goes onto the development card's own record without saving what the card showed: the print dialogs
// set the card state to 1 for their whole life.
CardBuffer &loadOntoDevelopmentCard(const CaseKey &key) {
    return LoadCaseForPrint(developmentCardSession(), key,
                            {.askWhenMissing = false, .showPictures = false, .unsaved = true});
}

// Checks are written as -1 or 0; reading tests for nonzero, so "-1" comes back as true.
int Flag(bool on) {
    return on ? -1 : 0;
}

} // namespace

QString DevCardHyokaKey(bool hyokaPrn) {
    return hyokaPrn ? QStringLiteral("HYOKA_") : QString();
}

void LoadDevCardPrintOptions(DevCardPrintOptions &o, bool hyokaPrn, const QString &iniFile) {
    // The SSCheck1 key marks whether checks were saved. Without it the passed-in values stay; with
    // it, a key that reads as empty becomes false, since an empty text converts to 0.
    if (!ReadIni(kSection, QStringLiteral("SSCheck1"), iniFile).isEmpty())
        for (const SavedCheck &c : kChecks)
            o.*c.member = ReadIni(kSection, QString::fromLatin1(c.key), iniFile).trimmed().toDouble() != 0;
    // Only the two credit texts depend on the prefix. Checks, label and PDF level are shared by
    // both modes.
    const QString prefix = DevCardHyokaKey(hyokaPrn);
    o.Cbo0 = ReadIni(kLocationCredit, prefix + QStringLiteral("Cbo(0)"), iniFile);
    o.Cbo1 = ReadIni(kTerrainCredit, prefix + QStringLiteral("Cbo(1)"), iniFile);
    // Text that is no number converts to 0, so it ends up as label 0 just like an index such as 3.
    const int label = ReadIni(kSection, QStringLiteral("SSOption5"), iniFile).trimmed().toInt();
    o.SSOption5 = label >= 0 && label <= 2 ? label : 0;
    // The copy count is not among the saved values, so each load sets it back to 1.
    o.ImNumber1 = 1;
    // An absent level gives 2, but text that is no number gives 0. The range is not checked here;
    // the dialog limits it when showing the value.
    const QString level = ReadIni(kSection, QStringLiteral("imNumber2(0)"), iniFile).trimmed();
    o.imNumber2 = level.isEmpty() ? 2 : level.toInt();
}

void SaveDevCardPrintOptions(const DevCardPrintOptions &o, bool hyokaPrn, const QString &iniFile) {
    for (const SavedCheck &c : kChecks)
        WriteIni(kSection, QString::fromLatin1(c.key), iniFile, QString::number(Flag(o.*c.member)));
    WriteIni(kSection, QStringLiteral("SSOption5"), iniFile, QString::number(o.SSOption5));
    WriteIni(kSection, QStringLiteral("imNumber2(0)"), iniFile, QString::number(o.imNumber2));
    const QString prefix = DevCardHyokaKey(hyokaPrn);
    WriteIni(kLocationCredit, prefix + QStringLiteral("Cbo(0)"), iniFile, o.Cbo0);
    WriteIni(kTerrainCredit, prefix + QStringLiteral("Cbo(1)"), iniFile, o.Cbo1);
}

QStringList DevCardCreditChoices() {
    QStringList choices{QStringLiteral("(C)OpenStreetMap contributors"), QStringLiteral("地理院タイル")};
    // The credit of the commercial map data carries its permission number: a configured text, never built in.
    const QString configured = ReadIni(QStringLiteral("Maker"), QStringLiteral("MapPermission")).trimmed();
    if (!configured.isEmpty())
        choices << configured;
    return choices;
}

// An SSOption of 0 means the page prints. With SSOption2 at 1 and SSCheck2 ticked, the check is
// cleared in the caller's options and 0 is returned.
int DevCardRunDuplex(DevCardPrintOptions &o) {
    if (o.SSOption1 != 0 || o.SSOption2 != 0 || o.SSOption3 != 0)
        o.SSCheck2 = false;
    return o.SSCheck2 ? 1 : 0;
}

// The previous loader is handed back so that a caller can restore it; setting an empty function
// returns to the default.
DevCardLoader SetDevCardLoader(DevCardLoader loader) {
    return std::exchange(loaderSlot(), std::move(loader));
}

CardBuffer &LoadDevCardCase(const CaseKey &key) {
    return loaderSlot() ? loaderSlot()(key) : loadOntoDevelopmentCard(key);
}

bool DevCaseDbExists() {
    const QString path = developmentCardSession().OwnPath();
    return !path.isEmpty() && QFileInfo::exists(path);
}

QString DevPrintingStatus(const CaseKey &key) {
    return QStringLiteral("ただ今、「") + key.kanri1 + QStringLiteral("－") + CaseKeyNumberText(key.kanri2) +
           QStringLiteral("」印刷中・・・");
}

// Only the exact text "1" counts as a tick; an empty cell or "0" does not.
bool IsDevListRowTicked(const GridModel &list, int row) {
    return list.GetText(1, row) == u"1";
}

int CountDevListTicks(const GridModel &list) {
    int n = 0;
    for (int row = 1; row <= list.MaxRows(); ++row)
        n += IsDevListRowTicked(list, row) ? 1 : 0;
    return n;
}

// --- the runs ---

void DevCardPrinter::SetHyokaPrn(bool on) {
    // The comparison comes before the assignment, and the assignment before the reload, because
    // LoadPrintOptions takes its prefix from m_hyoka.
    const bool changed = on != m_hyoka;
    m_hyoka = on;
    if (changed)
        LoadPrintOptions();
}

void DevCardPrinter::setStatus(const QString &text) {
    SetSitePrintStatus(progress, text);
}

void DevCardPrinter::PrintPages(const CardBuffer &card, int duplex) const {
    // The call only points at the options and the card, so both must stay alive until the last
    // page function returns.
    DevCardPageCall call{&options, &card, duplex};
    if (options.SSOption1 == 0) {
        if (options.SSCheck12)
            PRN_01_4(call);
        else
            PRN_01_1(call);
    }
    if (options.SSOption2 == 0) {
        if (options.SSCheck13)
            PRN_01_5(call);
        else
            PRN_01_2(call);
    }
    if (options.SSOption3 == 0)
        PRN_01_3(call);
}

void DevCardPrinter::PRN_MAIN(GridModel &list, int duplex) {
    // Counting first means that a list without ticks starts no run and leaves the progress
    // untouched.
    const int ticked = CountDevListTicks(list);
    if (ticked == 0)
        return;
    SitePrintRunning running(progress);
    const int mode = options.mode;
    const int copies = options.ImNumber1;
    // A preview shows one copy whatever count is set. Three ticked rows with two copies give a
    // meter maximum of 6 on the printer, but 3 in the preview.
    const int loops = mode == kPrintPreview ? 1 : copies;
    progress.meterMax = ticked * loops;
    progress.meterValue = 0;
    // Reset once for the whole run here, whereas PRN_MAIN2 resets it for each copy.
    printJob().giPageCount = 0;
    QString paper;
    int scale = 100;
    PaperScaleFont(kSection, paper, scale);
    for (int copy = 0; copy < loops; ++copy) {
        for (int row = 1; row <= list.MaxRows(); ++row) {
            if (!IsDevListRowTicked(list, row))
                continue;
            // Tested again for each row. A row without the database prints nothing but still
            // advances the meter, so the meter reaches its maximum.
            if (DevCaseDbExists()) {
                const CaseKey key = CaseListRowKey(list, row);
                setStatus(DevPrintingStatus(key));
                PrintPages(LoadDevCardCase(key), duplex);
            }
            ++progress.meterValue;
            if (progress.repaint)
                progress.repaint();
        }
    }
    // The end is told, and a printer run's rows unticked, only once the document is complete.
    if (EndPrintRun(mode, askOpenPdf, copies, [&] { setStatus(PrintEndStatus()); }) && mode == kPrintPrinter)
        for (int row = 1; row <= list.MaxRows(); ++row)
            if (IsDevListRowTicked(list, row))
                list.SetText(1, row, QStringLiteral("0"));
}

void DevCardPrinter::PRN_MAIN2(const CardBuffer &card, int duplex) {
    SitePrintRunning running(progress);
    const int mode = options.mode;
    const int copies = options.ImNumber1;
    const int loops = mode == kPrintPreview ? 1 : copies;
    progress.meterMax = loops;
    progress.meterValue = 0;
    QString paper;
    int scale = 100;
    PaperScaleFont(kSection, paper, scale);
    if (DevCaseDbExists()) {
        // The key serves only the status text; the pages read the card itself.
        const CaseKey key{card.text(QStringLiteral("ImT_Z01_1"), 0), card.number(QStringLiteral("ImN_Z01_1"), 0)};
        for (int copy = 0; copy < loops; ++copy) {
            setStatus(DevPrintingStatus(key));
            // Every copy begins on a front page.
            printJob().giPageCount = 0;
            PrintPages(card, duplex);
            ++progress.meterValue;
        }
    }
    // Without the case database nothing was begun, and the end is told at once.
    EndPrintRun(mode, askOpenPdf, copies, [&] { setStatus(PrintEndStatus()); });
}

bool DevCardPrinter::CreatePDF(const QString &fileName, const CardBuffer &card) {
    // The question is switched off for this run, and both ways out switch it on again.
    askOpenPdf = false;
    // The mode stays at PDF after the call, so a later run has to set its own.
    options.mode = kPrintPdf;
    printJob().gszPdfPath = fileName;
    if (fileName.isEmpty()) {
        askOpenPdf = true;
        return false;
    }
    PRN_MAIN2(card, options.SSCheck2 ? 1 : 0);
    askOpenPdf = true;
    return true;
}

} // namespace doza
