#include "reports/pages/H21CaseCards.h"

#include "cases/CaseCardSession.h"
#include "cases/DirectCard.h"
#include "cases/IndirectCard.h"
#include "cases/TransactionCard.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "common/SettingsRecord.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "reports/cards/CardCaseLoad.h"
#include "reports/cards/s01/S01CardPrinter.h"
#include "reports/cards/s02/S02CardOptions.h"
#include "reports/cards/s02/S02CardPrinter.h"
#include "reports/cards/s02/S02PageCall.h"
#include "reports/cards/t01/T01CardOptions.h"
#include "reports/cards/t01/T01CardDispatch.h"
#include "reports/pages/H21Frame.h"
#include "reports/pages/PageFrame.h"

#include <optional>

namespace doza {

namespace {

// The adopted case a link row of the lot names (key text with trailing blanks removed); nothing when the link
// database, its lot row or the slot is missing, or the case database does not hold the case; a file of the two
// that opens but cannot be read is told with its path.
struct CaseLink {
    QString linkFile, kanriField, numberField, caseFile, caseTable;
};
std::optional<CaseKey> AdoptedCase(const PageDrawCall &call, const CaseLink &link) {
    const QString linkPath = LotFilePath(link.linkFile);
    const QString casePath = LotFilePath(link.caseFile);
    if (!FileExists(linkPath) || !FileExists(casePath))
        return std::nullopt;
    std::optional<CaseKey> key;
    const QString *reading = &linkPath; // the file an unreadable table is told by
    try {
        WithOpenDatabase(linkPath, [&](Database &db) {
            Recordset rs = db.OpenRecordset(U(u"主テーブル"), RecordsetType::Table);
            if (SeekLot(rs, call.key))
                key = CaseKey{RTrimBlanks(Nz_Str(rs.Value(link.kanriField))), Nz_Num(rs.Value(link.numberField))};
            rs.Close();
        });
        if (!key || key->IsEmpty())
            return std::nullopt;
        bool stored = false;
        reading = &casePath;
        WithOpenDatabase(casePath, [&](Database &db) {
            Recordset rs = db.OpenRecordset(link.caseTable, RecordsetType::Table);
            rs.SetIndex(QStringLiteral("IDX1"));
            rs.Seek(QStringLiteral("="), key->kanri1, key->kanri2);
            stored = !rs.NoMatch();
            rs.Close();
        });
        if (!stored)
            return std::nullopt;
    } catch (const DbError &e) {
        DB_ReportReadError(e, *reading);
        return std::nullopt;
    }
    return key;
}

// Brings the case onto the kind's card; pending edits of a shown card are kept by the load's own rule (state 0
// stores the card first). Afterwards the card reloads its own case when its screen is shown.
CardBuffer &Loaded(CaseCardSession &session, const CaseKey &key) {
    CardBuffer &card = LoadCaseForPrint(session, key, {.askWhenMissing = false});
    session.cardState = 1;
    return card;
}

// "①" .. "③" at the end of the page name; 0 for any other.
int CaseSlotOf(const QString &pageName) {
    const QString name = pageName.trimmed();
    if (name.isEmpty())
        return 0;
    const int slot = name.back().unicode() - u'①' + 1;
    return slot >= 1 && slot <= 3 ? slot : 0;
}

} // namespace

void H21_TransCases(const PageDrawCall &call) {
    giPageKind() = kH21TransCases;
    const int n = CaseSlotOf(call.title);
    if (n == 0)
        return;
    const std::optional<CaseKey> key =
        AdoptedCase(call, {U(u"SI_05.MDB"), U(u"管理") + QString::number(n), U(u"番号") + QString::number(n),
                           U(u"SI_T01.MDB"), U(u"取引宅地１")});
    if (!key)
        return;
    TransactionCardOptions options = OpenTransactionCardOptions(true, gtSettings().SummaryStyleNo);
    options.SSCheck1 = call.locationFlag == 1;
    options.SSCheck2 = false;
    options.SSCheck3 = false;
    T01CardCall c;
    c.options = &options;
    c.card = &Loaded(transactionCardSession(), *key);
    c.duplex = call.duplex;
    c.bStartDoc = true;
    c.mode = call.mode;
    if (gtSettings().SalesCardStyle == 1) { // "rivuvi様式"
        DrawT01Layout(QStringLiteral("PRN_01_3"), c);
    } else {
        DrawT01Layout(QStringLiteral("PRN_01_1"), c);
        DrawT01Layout(QStringLiteral("PRN_01_2"), c);
    }
}

void H21_IndirectCards(const PageDrawCall &call) {
    giPageKind() = kH21IndirectCards;
    const std::optional<CaseKey> key =
        AdoptedCase(call, {U(u"SI_06.MDB"), U(u"間管理"), U(u"間番号"), U(u"SI_S02.MDB"), U(u"間接法１")});
    if (!key)
        return;
    S02CardOptions options;
    LoadS02CardOptions(options);
    options.SSCheck1 = call.locationFlag == 1;
    CardBuffer &card = Loaded(indirectCardSession(), *key);
    if (gtSettings().IncomeCardStyle == 1) // the Tokyo layout prints none of these pages
        return;
    bool startDoc = true;
    S02PageCall c;
    c.options = &options;
    c.card = &card;
    c.duplex = call.duplex;
    c.bStartDoc = &startDoc;
    c.mode = call.mode;
    if (call.title.trimmed() == u"H21間接法内訳表") {
        DrawS02Page(3, c);
        DrawS02Page(4, c);
    } else {
        DrawS02Page(1, c);
        DrawS02Page(2, c);
    }
}

void H21_DirectSheet(const PageDrawCall &call) {
    giPageKind() = kH21DirectSheet;
    const std::optional<CaseKey> key =
        AdoptedCase(call, {U(u"SI_06.MDB"), U(u"直管理"), U(u"直番号"), U(u"SI_S01.MDB"), U(u"直接法１")});
    if (!key)
        return;
    S01CardPrinter printer;
    LoadS01CardOptions(printer.options);
    printer.options.Check1 = false;
    printer.options.SSOption1 = printer.options.SSOption2 = true;
    printer.state.mode = call.mode;
    CardBuffer &card = Loaded(directCardSession(), *key);
    // Both sheets in either card layout: the direct method has no sheet of its own for the Tokyo layout.
    bool startDoc = true;
    printer.PrintLayouts(card, call.duplex, startDoc);
}

void InstallH21CaseCards() {
    for (const auto &[name, drawer] : {std::pair<const char *, PageDrawer>{"H21_TransCases", H21_TransCases},
                                       {"H21_DirectSheet", H21_DirectSheet},
                                       {"H21_IndirectCards", H21_IndirectCards}})
        if (!PageDrawerOf(QString::fromLatin1(name)))
            SetPageDrawer(QString::fromLatin1(name), drawer);
}

} // namespace doza
