// A transaction case from the work folder's case database into a slot of the sales-comparison screen, and
// which of a case's two dates is its transaction date.
#include <QFile>
#include <cmath>

#include "approach/ApproachScreen.h"
#include "approach/SalesComparison.h"
#include "approach/SalesSlots.h"
#include "common/ErrorBox.h"
#include "common/RecordHelpers.h"
#include "common/Rounding.h"
#include "common/TitleInfo.h"
#include "lots/LotKey.h"
#include "lots/LotTransaction.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

// The date kind is passed around as one of these two words, and ReadCase compares it with the
// first to choose its columns.
const QString kContract = QStringLiteral("契約日");
const QString kCause = QStringLiteral("登記原因日");

// The price-year warning label MsgWareki(n) as PriceYearWarnLabel wants it.
struct WarnLabel {
    // Held by reference, so the adapter must not outlive the screen it writes to.
    CardBuffer &controls;
    int index;
    void setText(const QString &t) { controls.setText(QStringLiteral("MsgWareki"), index, t); }
    void setVisible(bool on) { controls.setVisible({QStringLiteral("MsgWareki"), index}, on); }
};

// Reads the found case into the slot; returns the case's price year.
int ReadCase(ApproachScreen &screen, Database &db, Recordset &header, const QString &kanri1, double kanri2, int slot) {
    // Slots count from 1 here but kSlot and LabelChiban from 0, hence the slot - 1; MsgWareki
    // takes the slot number itself.
    const SalesSlotIndex &ix = kSlot[slot - 1];
    // Settled before anything is copied, because era, year, month and era number must all come
    // from the same one of the two dates.
    const QString kind = GetTorihikiDateKind(QStringLiteral("取引宅地"), db, kanri1, kanri2);
    const bool contract = kind == kContract;
    Recordset v2 = db.OpenRecordset(QStringLiteral("取引宅地２"), RecordsetType::Table);
    Recordset v3 = db.OpenRecordset(QStringLiteral("取引宅地３"), RecordsetType::Table);
    // Both helpers are tied to this case's key and read through the open recordsets, so they may
    // be used only until v2 and v3 are closed below.
    auto value2 = [&](int page, int no) { return Jirei_SeekValue(v2, kanri1, kanri2, page, no); };
    auto value3 = [&](int page, int no) { return Jirei_SeekValue(v3, kanri1, kanri2, page, no); };

    screen.setText(ix.kanri, Nz_Str(header.Value(QStringLiteral("管理１"))));
    screen.setNumber(ix.number, Nz_Num(header.Value(QStringLiteral("管理２"))));
    screen.setText(ix.location, Nz_Str(header.Value(QStringLiteral("所在地番"))));
    screen.controls.setText(QStringLiteral("LabelChiban"), slot - 1, Nz_Str(header.Value(QStringLiteral("地番"))));
    screen.setText(ix.era, Nz_Str(header.Value(contract ? QStringLiteral("契約日和暦") : QStringLiteral("取引和暦"))));

    const int scale = static_cast<int>(Nz_Num(header.Value(QStringLiteral("規模区分"))));
    // The size class chooses between items 8 and 9, and item 10 is taken off either: 200 less 20
    // gives 180.
    if (scale == 1)
        screen.setNumber(ix.area, value2(1, 8) - value2(1, 10));
    else if (scale == 2)
        screen.setNumber(ix.area, value2(1, 9) - value2(1, 10));

    // For the contract date, items 38 and 37 are the same year and month that the first row of
    // kDateKinds tests, so a contract date chosen there has both filled in.
    screen.setNumber(ix.year, contract ? value2(1, 38) : value2(1, 24));
    screen.setNumber(ix.month, contract ? value2(1, 37) : value2(1, 25));
    screen.setNumber(ix.price, value2(4, 1));
    screen.setNumber(ix.circumstance, value2(4, 2));
    screen.setNumber(ix.time, value2(4, 4));
    const double building = value2(4, 5);
    screen.setNumber(ix.building, building);
    // Without the mark, MarkedFactor would take the 0 for a blank box and replace it with 100 at
    // the next calculation.
    if (building == 0)
        screen.setChecked(QStringLiteral("Check1"), ix.buildingMark, true);
    const SettingsRecord &s = gtSettings();
    // The one figure rounded on its way in; the method and digits come from the SalesRules
    // settings.
    screen.setNumber(ix.standard, RoundByNames(value2(4, 6), s.SalesRules(2, 2), s.SalesRules(2, 3)));
    screen.setNumber(ix.estimated, value2(4, 7));
    // Not shown in the slot but handed back, as the caller needs it for the price-year warning.
    const int priceYear = static_cast<int>(std::lround(value2(1, 1)) + value3(1, 1));
    screen.setNumber(ix.eraNo, contract ? value3(1, 41) : value3(1, 20));
    v2.Close();
    v3.Close();
    return priceYear;
}

// Locks or frees the figures that come from a case. The area difference, its mark and the
// corrected price are left out, since they are not read from the case.
void SetSlotLocked(ApproachScreen &screen, int slot, bool locked) {
    const SalesSlotIndex &ix = kSlot[slot - 1];
    CardBuffer &c = screen.controls;
    // The boxes are read-only (Enter still walks through the case's figures); only the mark is disabled.
    for (int t : {ix.location, ix.era})
        c.setReadOnly({QStringLiteral("ImText1"), t}, locked);
    for (int n : {ix.area, ix.eraNo, ix.year, ix.month, ix.price, ix.circumstance, ix.time, ix.building, ix.standard,
                  ix.estimated})
        c.setReadOnly({QStringLiteral("ImNumber1"), n}, locked);
    c.setEnabled({QStringLiteral("Check1"), ix.buildingMark}, !locked);
}

} // namespace

// Fills a slot (1 to kSalesSlots) from the case with this key and then locks it; an empty key only
// unlocks the slot. On the way it makes the key the current one in the approach context, which
// other code reading that context will see.
void GetCase_SI_05(ApproachScreen &screen, const QString &kanri1, double kanri2, int slot) {
    if (slot < 1 || slot > kSalesSlots)
        return;
    ApproachContext &ctx = approachContext();
    // A caller that hands in the card's current key sees it cleared when the case is gone.
    const bool cardKey = &kanri1 == &ctx.gszT01Kanri1;
    // Copies are needed because kanri1 may refer to the context's key, which is cleared further
    // down; the parameter would then turn empty as well.
    QString key1 = kanri1;
    double key2 = kanri2;
    if (!key1.isEmpty() || key2 != 0) {
        const QString path = LotFilePath(QStringLiteral("SI_T01.MDB"));
        // This return comes before the context key and the locks are changed, so a missing file
        // leaves everything as it was.
        if (!QFile::exists(path))
            return;
        LotTransaction scope;
        Database *db = nullptr;
        try {
            db = scope.Open(path);
        } catch (const DbError &e) {
            if (!scope.IsOutermost())
                throw; // the outer operation tells it and keeps nothing
            // Told like a file the opener refuses: the slot stays as it was.
            ShowErrorBox(e, path);
        }
        // Reached with null when the opener refused the file or the error was told above. The
        // scope then ends without a commit.
        if (!db)
            return;
        ctx.gszT01Kanri1 = key1;
        ctx.gdT01Kanri2 = key2;
        Recordset header = db->OpenRecordset(QStringLiteral("取引宅地１"), RecordsetType::Table);
        // Seek works on the current index, so the index has to be chosen first; the values follow
        // its order, 管理１ and then 管理２.
        header.SetIndex(QStringLiteral("IDX1"));
        header.Seek(QStringLiteral("="), QVariantList{key1, key2});
        int priceYear = 0;
        if (header.NoMatch()) {
            const SalesSlotIndex &ix = kSlot[slot - 1];
            // Only the two key boxes are emptied; the slot's other figures stay on the screen.
            screen.setText(ix.kanri, QString());
            screen.setNumber(ix.number, 0);
            ctx.gszT01Kanri1.clear();
            ctx.gdT01Kanri2 = 0;
            // With the local key emptied too, the last line unlocks the slot. For a key from
            // elsewhere key1 stays set, and the slot is locked even though no case was found.
            if (cardKey) {
                key1.clear();
                key2 = 0;
            }
        } else {
            priceYear = ReadCase(screen, *db, header, key1, key2, slot);
        }
        header.Close();
        WarnLabel label{screen.controls, slot};
        // Uses the context key, not key1: after a failed search it is empty and the year is 0, so
        // the label is updated for no case.
        PriceYearWarnLabel(ctx.gszT01Kanri1, ctx.gdT01Kanri2, priceYear, label);
        scope.Commit();
    }
    // An empty key skips the whole block above and lands here, which frees the slot for entry by
    // hand.
    SetSlotLocked(screen, slot, !key1.isEmpty() || key2 != 0);
}

// Only looks the key up and leaves the screen and context alone. It has no handler of its own, so
// a DbError thrown here reaches the caller; a file that is missing or does not open gives false.
bool SalesCaseOnFile(const QString &kanri1, double kanri2) {
    const QString path = LotFilePath(QStringLiteral("SI_T01.MDB"));
    if (!QFile::exists(path))
        return false;
    bool found = false;
    LotTransaction scope;
    if (Database *db = scope.Open(path)) {
        Recordset header = db->OpenRecordset(QStringLiteral("取引宅地１"), RecordsetType::Table);
        header.SetIndex(QStringLiteral("IDX1"));
        header.Seek(QStringLiteral("="), QVariantList{kanri1, kanri2});
        found = !header.NoMatch();
        header.Close();
        scope.Commit();
    }
    return found;
}

namespace {

struct DateKind {
    // One row per case type: the two tables to read and the item numbers of the contract date,
    // which differ between them.
    const char *name, *header, *values;
    int year, month, day;
};
constexpr DateKind kDateKinds[] = {{"取引宅地", "取引宅地１", "取引宅地２", 38, 37, 39},
                                   {"取引林地", "取引林地１", "取引林地２", 29, 30, 31}};

// The contract date counts when its era and its year, month and day (page 1) are all entered.
QString DateKindOf(const QString &contractEra, Recordset &values, const QString &kanri1, double kanri2,
                   const DateKind &k) {
    // Without an era the values table is not searched at all.
    if (contractEra.isEmpty())
        return kCause;
    // One item that is 0 is enough: a contract date with year and month but no day still yields
    // the registration cause date.
    for (int no : {k.year, k.month, k.day})
        if (Nz_Num(SeekValueRow(values, kanri1, kanri2, 1, no)) == 0)
            return kCause;
    return kContract;
}

} // namespace

// Looks up the row for the case type, reads the contract era from the header table and lets
// DateKindOf decide. It opens and closes recordsets of its own, so callers need only an open
// database.
QString GetTorihikiDateKind(const QString &kind, Database &caseDb, const QString &kanri1, double kanri2) {
    const DateKind *k = nullptr;
    for (const DateKind &candidate : kDateKinds)
        if (kind == QString::fromUtf8(candidate.name))
            k = &candidate;
    // An unknown type is answered with the contract date before any table is opened.
    if (!k)
        return kContract;
    QString result = kContract;
    Recordset header = caseDb.OpenRecordset(QString::fromUtf8(k->header), RecordsetType::Table);
    Recordset values = caseDb.OpenRecordset(QString::fromUtf8(k->values), RecordsetType::Table);
    header.SetIndex(QStringLiteral("IDX1"));
    header.Seek(QStringLiteral("="), QVariantList{kanri1, kanri2});
    // A case that is not found keeps the contract date set above, whereas a case found without an
    // era gives the registration cause date.
    if (!header.NoMatch())
        result = DateKindOf(Nz_Str(header.Value(QStringLiteral("契約日和暦"))), values, kanri1, kanri2, *k);
    header.Close();
    values.Close();
    return result;
}

// For callers that already hold the era and an open recordset. The recordset must be 取引宅地２,
// because the first row's item numbers are applied to it.
QString TorihikiDateKindOf(const QString &contractEra, Recordset &values, const QString &kanri1, double kanri2) {
    return DateKindOf(contractEra, values, kanri1, kanri2, kDateKinds[0]);
}

} // namespace doza
