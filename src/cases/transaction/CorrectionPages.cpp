/*
 * Applies user actions on correction pages 4 and 5 to the card record and then has the card
 * recalculated. Page numbers are turned into array, grid and caller names, so both pages share the
 * same code. Handlers write cells and inputs directly, without change rules, and therefore call
 * the recalculation themselves once the data is complete. Where a time-adjustment candidate is
 * wanted too, it is worked out before that recalculation. The group tables supply both the pick
 * list of condition groups and the code master that belongs to a chosen group.
 */
#include "cases/transaction/CorrectionPages.h"

#include "cases/TransactionCard.h"
#include "cases/calc/TimeAdjustment.h"
#include "cases/transaction/EntryRules.h"
#include "common/Context.h"
#include "common/EraMaster.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "common/SettingsRecord.h"

namespace doza {

namespace {

struct GroupMaster {
    const char *group;
    const char *master;
};
// The order of the entries is the order in which the pick list offers the groups. The group text
// must equal what grid column 1 holds, as HoseiGroupMaster looks it up by exact comparison.
constexpr GroupMaster kPage4Groups[] = {
    {"街路", "CODE_026_010101.MDB"}, {"交通接近", "CODE_026_010102.MDB"}, {"環境", "CODE_026_010103.MDB"},
    {"画地", "CODE_026_010104.MDB"}, {"行政", "CODE_026_010107.MDB"},     {"その他", "CODE_026_010106.MDB"},
};
constexpr GroupMaster kPage5Groups[] = {
    {"画地", "CODE_026_020101.MDB"},
    {"行政", "CODE_026_020102.MDB"},
    {"その他", "CODE_026_020103.MDB"},
};

// The spans point at constant tables and stay valid. Any page other than 4 or 5 gets an empty
// span, so the loops over it yield no groups and no master.
std::span<const GroupMaster> GroupsOf(int page) {
    if (page == 4)
        return kPage4Groups;
    if (page == 5)
        return kPage5Groups;
    return {};
}

QString NumberArray(int page) {
    return QStringLiteral("ImN_T01_%1").arg(page);
}

// A number cell as a moved row shows it: 0 is the empty cell.
QString MovedNumber(const QString &cell) {
    // The number decides only whether the cell is empty; a nonzero cell is handed on as its
    // original text, without reformatting.
    const double v = Nz_Num(cell);
    return v == 0 ? QString() : cell;
}

} // namespace

QString HoseiGridName(int page) {
    return QStringLiteral("vaSpread_T01_%1").arg(page);
}

QString CorrectionPageTag(int page) {
    return QStringLiteral("SI_T01_%1").arg(page);
}

int CorrectionPageOfCard(const CardBuffer &card) {
    return IsProspectiveLandType(card.text(QStringLiteral("ImT_T01_1"), 11)) ? 5 : 4;
}

void RecalcCorrectionPage(CardBuffer &card, int page) {
    Keisan_Card_T01(card, CorrectionPageTag(page));
}

void JitenSyuuseiOfPage(CardBuffer &card, int page) {
    if (transactionCardSession().loading != 0)
        return;
    Keisan_JitenSyuusei(card, QStringLiteral("SI_T01"), gtSettings().SalesTimeRateAuto, page);
}

// An input is tried against page 4, then page 5, and only a number or the era text 5 of that page
// gets past the filter. Grid cells leave at once.
void CorrectionInputChanged(CardBuffer &card, const CardAddress &input, bool cardActive) {
    if (input.row >= 0)
        return;
    for (int page : {4, 5}) {
        const bool number = input.array == NumberArray(page);
        if (!number && !(input.array == QStringLiteral("ImT_T01_%1").arg(page) && input.index == 5))
            continue;
        const int i = input.index;
        if (!number) // the typed era's own code, as on page 1
            card.setCode(5, page, double(Mst001_CodeTold(Trim(card.text(input.array, 5))).value_or(0)));
        // 14 and 15 are the year and month that CopySoroKakaku fills. An era change alone sets the
        // code and rechecks the warnings but starts no new candidate here.
        if (number && cardActive && (i == 3 || i == 14 || i == 15 || i == 19))
            JitenSyuuseiOfPage(card, page);
        DispWarekiErrMsg(card);
        return;
    }
}

// With formNo 0 the land type decides: land in transition writes page 5, other land page 4. The
// values bypass the change rules, so the era code is copied by hand and the time adjustment is
// started explicitly, ahead of the final calculation.
int CopySoroKakaku(CardBuffer &card, int formNo, bool cardActive) {
    const int page = formNo == 0 ? CorrectionPageOfCard(card) : formNo;
    if (page != 4 && page != 5)
        return 0;
    const QString t1 = QStringLiteral("ImT_T01_1");
    const QString n1 = QStringLiteral("ImN_T01_1");
    const QString numbers = NumberArray(page);
    card.setText(QStringLiteral("ImT_T01_%1").arg(page), 5, card.text(t1, 42));
    card.setCode(5, page, card.code(42, 1));
    card.setNumber(numbers, 14, card.number(n1, 41));
    card.setNumber(numbers, 15, 1);
    card.setNumber(numbers, 17, card.number(n1, 42));
    card.setNumber(numbers, 18, 1.25);
    if (cardActive)
        JitenSyuuseiOfPage(card, page);
    RecalcCorrectionPage(card, page);
    return page;
}

QString CopySoroKakakuQuestion(const CardBuffer &card) {
    const QString n1 = QStringLiteral("ImN_T01_1");
    return card.text(QStringLiteral("ImT_T01_1"), 42) + CStr(card.number(n1, 41)) + QStringLiteral("年 1月 ") +
           VbFormat(card.number(n1, 42), QStringLiteral("###,###,##0")) +
           QStringLiteral("円/㎡を複写しても良いですか？");
}

// The tick is stored as 1 or 0, and number 5 of page 4 takes the opposite end: ticked gives 0,
// unticked 100. Both are set before the recalculation reads them.
void TatetsukeCheckChanged(CardBuffer &card, bool ticked) {
    card.setNumber(QStringLiteral("SSCheck_T01_4"), 0, ticked ? 1 : 0);
    card.setNumber(NumberArray(4), 5, ticked ? 0 : 100);
    RecalcCorrectionPage(card, 4);
}

bool HoseiGridDeleteRow(CardBuffer &card, int page, int row, bool ask) {
    if ((page != 4 && page != 5) || row < 1 || row > kHoseiGridRows)
        return false;
    if (ask && MsgBox(VbFormat(row, QStringLiteral("###")) + QStringLiteral("行目を削除しても良いですか？"),
                      vbOKCancel | vbQuestion) != vbOK)
        return false;
    const QString grid = HoseiGridName(page);
    // Runs downwards so that each row is read before it is overwritten. Deleting row 10 copies 11
    // to 10 and 12 to 11, after which row 12 is emptied. Deleting row 12 skips the loop.
    for (int r = row; r < kHoseiGridRows; ++r) {
        for (int col = 1; col <= kHoseiGridCols; ++col) {
            const QString below = card.cell(grid, col, r + 1);
            card.setCell(grid, col, r, col == 2 || col == 5 ? MovedNumber(below) : below);
        }
    }
    for (int col = 1; col <= kHoseiGridCols; ++col)
        card.setCell(grid, col, kHoseiGridRows, QString());
    RecalcCorrectionPage(card, page);
    return true;
}

bool HoseiGridInsertRow(CardBuffer &card, int page, int row) {
    if ((page != 4 && page != 5) || row < 1 || row > kHoseiGridRows)
        return false;
    if (MsgBox(VbFormat(row, QStringLiteral("###")) + QStringLiteral("行目に行を挿入しても良いですか？"),
               vbOKCancel | vbQuestion) != vbOK)
        return false;
    const QString grid = HoseiGridName(page);
    // Runs upwards for the same reason. Inserting at row 10 copies 11 to 12 and 10 to 11, then
    // empties row 10. The other direction would spread row 10 over the rows below it.
    for (int r = kHoseiGridRows - 1; r >= row; --r) {
        for (int col = 1; col <= kHoseiGridCols; ++col) {
            const QString above = card.cell(grid, col, r);
            card.setCell(grid, col, r + 1, col == 2 || col == 5 ? MovedNumber(above) : above);
        }
    }
    for (int col = 1; col <= kHoseiGridCols; ++col)
        card.setCell(grid, col, row, QString());
    RecalcCorrectionPage(card, page);
    return true;
}

// The last filled row is the limit, so a batch call for an empty row below it changes nothing and
// returns false.
bool DeleteHoseiRow(CardBuffer &card, int row) {
    if (row < 1 || row > card.lastDataRow(HoseiGridName(4)))
        return false;
    return HoseiGridDeleteRow(card, 4, row, false);
}

QStringList HoseiGroupsOf(int page) {
    QStringList groups;
    for (const GroupMaster &g : GroupsOf(page))
        groups << QString::fromUtf8(g.group);
    return groups;
}

QString HoseiGroupMaster(int page, const QString &group) {
    for (const GroupMaster &g : GroupsOf(page))
        if (group == QString::fromUtf8(g.group))
            return AddBackslash(folders().gszUnifiedCodePath) + QString::fromUtf8(g.master);
    return QString();
}

HoseiGridList HoseiGridListFor(const CardBuffer &card, int page, int col, int row) {
    HoseiGridList list;
    if (col == 1) {
        list.kind = HoseiGridList::Groups;
        list.listIndex = 101;
        list.groups = HoseiGroupsOf(page);
    } else if (col == 2) {
        list.listIndex = 102;
        // The contents on offer depend on the group in column 1 of the same row. With an empty or
        // unknown group the master stays empty and the kind None, although listIndex is already
        // 102.
        list.master = HoseiGroupMaster(page, card.cell(HoseiGridName(page), 1, row).trimmed());
        if (!list.master.isEmpty())
            list.kind = HoseiGridList::Contents;
    }
    return list;
}

QString CorrectionEraMaster() {
    return ResolvePath(AddBackslash(folders().gszCaseMasterPath) + QStringLiteral("MST_001.MDB"));
}

void ClearCorrectionEra(CardBuffer &card, int page) {
    card.setText(QStringLiteral("ImT_T01_%1").arg(page), 5, QString());
    card.setCode(5, page, 0);
}

// Returns -1 where a page's input sequence ends. After 15 the order jumps to 17, leaving out 16;
// otherwise the next index follows, so 7 leads to 8.
int CorrectionPageNextInput(int page, int index) {
    if ((page == 4 && (index == 6 || index == 13)) || (page == 5 && (index == 5 || index == 9)))
        return -1;
    if (index == 15)
        return 17;
    return index + 1;
}

} // namespace doza
