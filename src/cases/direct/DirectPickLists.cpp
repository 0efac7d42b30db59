#include "cases/direct/DirectPickLists.h"

#include "cases/DirectCard.h"
#include "cases/direct/DirectEntryRules.h"
#include "cases/direct/DirectInputs.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/EraMaster.h"
#include "common/SettingsRecord.h"
#include "common/TextBytes.h"
#include "lots/LotKey.h"
#include "lots/LotOrder.h"
#include "platform/db/DbError.h"
#include "platform/text/VbText.h"
#include "settings/DefaultInfo.h"

namespace doza {

namespace {

using namespace s01arrays;
const QString kT3 = QStringLiteral("ImT_S01_3");
const QString kN3 = QStringLiteral("ImN_S01_3");
const QString kT5 = QStringLiteral("ImT_S01_5");
const QString kN5 = QStringLiteral("ImN_S01_5");
const QString kLotClass = QStringLiteral("SSOption_S01_1");

constexpr int kLotListOwner = 200;

enum class Src { Case, Code };

QString masterPath(Src src, const QString &file) {
    const QString folder = src == Src::Case ? folders().gszCaseMasterPath : folders().gszUnifiedCodePath;
    return folder.isEmpty() ? file : folder + QLatin1Char('/') + file;
}

struct ListRow {
    const char *array;
    int index;
    const char *file;
    int type;
    int width;
    Src src;
};

// The lists whose master does not depend on the card.
constexpr ListRow kLists[] = {
    {"ImT_S01_1", 1, "MST_001.MDB", 2, 4, Src::Case},    {"ImT_S01_1", 5, "MST_008.MDB", 6, 24, Src::Case},
    {"ImT_S01_1", 6, "MST_008.MDB", 6, 24, Src::Case},   {"ImT_S01_1", 7, "CODE_042.MDB", 4, 6, Src::Code},
    {"ImT_S01_1", 8, "CODE_042.MDB", 4, 6, Src::Code},   {"ImT_S01_1", 9, "CODE_041.MDB", 4, 10, Src::Code},
    {"ImT_S01_1", 10, "CODE_017.MDB", 4, 6, Src::Code},  {"ImT_S01_1", 11, "CODE_107.MDB", 5, 12, Src::Code},
    {"ImT_S01_1", 17, "CODE_107.MDB", 5, 12, Src::Code}, {"ImT_S01_1", 13, "CODE_018.MDB", 4, 6, Src::Code},
    {"ImT_S01_1", 14, "CODE_010.MDB", 4, 10, Src::Code}, {"ImT_S01_2", 1, "MST_009.MDB", 6, 20, Src::Case},
    {"ImT_S01_2", 3, "MST_009.MDB", 6, 20, Src::Case},   {"ImT_S01_2", 5, "MST_009.MDB", 6, 20, Src::Case},
    {"ImT_S01_3", 0, "MST_010.MDB", 6, 60, Src::Case},   {"ImT_S01_3", 1, "MST_088.MDB", 6, 64, Src::Case},
    {"ImT_S01_3", 2, "MST_089.MDB", 6, 46, Src::Case},   {"ImT_S01_5", 0, "MST_011.MDB", 6, 40, Src::Case},
    {"ImT_S01_5", 1, "MST_012.MDB", 6, 40, Src::Case},   {"ImT_S01_5", 2, "MST_013.MDB", 6, 40, Src::Case},
};

CardListRequest request(Src src, const QString &file, int type, int width) {
    return CardListRequest{masterPath(src, file), type, width, type == 6};
}

QString pref2(const CardBuffer &card, const QString &array, int index) {
    return VbFormat(card.number(array, index), QStringLiteral("00"));
}

// 0 none, 1 標準地, 2 基準地, 3 一般(固定).
int lotClass(const CardBuffer &card) {
    for (int i = 0; i < 3; ++i)
        if (card.number(kLotClass, i) != 0)
            return i + 1;
    return 0;
}

CardListRequest prefectureList(const CardBuffer &card, const QString &array, int index) {
    CardListRequest r = request(Src::Case, QStringLiteral("MST_002.MDB"), 2, 8);
    const double setting = defaultInfo().gaSetteiPrefCode[0];
    if (card.number(array, index) == 0 && setting != 0)
        r.selectRow = static_cast<int>(setting) - 1;
    return r;
}

void lotNumberList(const CardBuffer &card, S01ListSetup &s) {
    const int cls = lotClass(card);
    if (cls == 0) {
        s.message = QStringLiteral("宅地区分（標準地,基準地,一般）を選択して下さい！");
        return;
    }
    if (cls != 3) {
        s.request = request(Src::Case, QStringLiteral("MST_003_") + pref2(card, kN1, 2) + QStringLiteral(".MDB"),
                            cls == 1 ? 8 : 9, 20);
        s.lotNumberReadOnly = true;
        return;
    }
    s.lotNumberReadOnly = false;
    if (auto lines = S01LotListLines()) {
        s.owner = kLotListOwner;
        s.lines = std::move(*lines);
        s.navy = true;
        return;
    }
    s.request = request(Src::Case, QStringLiteral("MST_009.MDB"), 6, 20);
}

std::optional<CardListRequest> tableList(const CardAddress &input) {
    for (const ListRow &r : kLists)
        if (input.array == QLatin1String(r.array) && input.index == r.index)
            return request(r.src, QString::fromUtf8(r.file), r.type, r.width);
    return std::nullopt;
}

QString padBytes(const QString &text, int bytes) {
    const int len = AnsiLen(text);
    return len >= bytes ? MidB_Ansi(text, 1, bytes) : text + QString(bytes - len, QLatin1Char(' '));
}

QString lotLine(const LotKey &k) {
    const QString no1 = VbFormat(k.lotNo1, QStringLiteral("#"));
    const QString no2 = VbFormat(k.lotNo2, QStringLiteral("#"));
    return padBytes(k.lotNo, 20) + QLatin1Char(' ') + QString(4 - qMin(4, int(no1.size())), QLatin1Char(' ')) + no1 +
           QStringLiteral("－") + QString(6 - qMin(6, int(no2.size())), QLatin1Char(' ')) + CStr(k.lotNo2);
}

bool listed(const LotKey &k) {
    return !k.lotNo.isEmpty() || k.lotNo1 != 0 || k.lotNo2 != 0;
}

} // namespace

int S01ListPage(const CardAddress &input) {
    if (input.row >= 0)
        return input.array == kGrid && (input.index == 2 || input.index == 5) ? 3 : 0;
    if (input.array == kT1 || input.array == kN1)
        return 1;
    if (input.array == kT2 || input.array == kN2)
        return 2;
    if (input.array == kT3)
        return 3;
    if (input.array == kT5)
        return 5;
    return 0;
}

int S01ListOwnerIndex(const CardAddress &input) {
    if (S01ListPage(input) == 0)
        return -1;
    if (input.row >= 0)
        return input.index == 2 ? 102 : 103;
    return input.array.startsWith(QLatin1String("ImN_")) ? 100 + input.index : input.index;
}

bool S01ListServes(const CardListOwner &owner, const CardAddress &input) {
    const int page = S01ListPage(input);
    if (page == 0)
        return false;
    const int current = owner.index[size_t(page)];
    if (current == S01ListOwnerIndex(input))
        return true;
    return page == 1 && current == kLotListOwner && input.array == kT1 && input.index == 2;
}

S01ListSetup S01ListFor(const CardBuffer &card, const CardAddress &input) {
    S01ListSetup s;
    s.page = S01ListPage(input);
    s.owner = S01ListOwnerIndex(input);
    if (s.page == 0)
        return s;
    const DefaultInfoContext &info = defaultInfo();
    if (input.row >= 0) {
        if (input.index == 2)
            s.lines = QStringList{QStringLiteral("地下"), QStringLiteral("塔屋"), QStringLiteral("一括")};
        else
            s.request = request(Src::Case, QStringLiteral("MST_087.MDB"), 6, 24);
        return s;
    }
    const int i = input.index;
    if (input.array == kT1) {
        if (i == 0) {
            s.request = CardListRequest{directCardSession().OwnPath(), 2010, 4, false};
        } else if (i == 2) {
            lotNumberList(card, s);
        } else if (i == 3) {
            s.request =
                request(Src::Case, QStringLiteral("MST_004_") + pref2(card, kN1, 2) + QStringLiteral(".MDB"), 0, 20);
            PresetListName(*s.request, info.gaSetteiAppraiserName[0], card.text(kT1, 3), 20);
        } else if (i == 4) {
            const QString stem = NameMasterStem();
            s.request = request(Src::Case, stem + pref2(card, kN1, 2) + QStringLiteral(".MDB"), 2, 16);
            PresetListName(*s.request, info.gaszSetteiName[0], card.text(kT1, 4), 16);
        } else {
            s.request = tableList(input);
        }
        return s;
    }
    if (input.array == kN1) {
        if (i == 2)
            s.request = prefectureList(card, kN1, 2);
        else if (i == 3)
            s.request =
                request(Src::Case, QStringLiteral("MST_003_") + pref2(card, kN1, 2) + QStringLiteral(".MDB"), 2, 20);
        else if (i == 4 && lotClass(card) != 3)
            s.request = request(Src::Code, QStringLiteral("CODE_003.MDB"), 3, 20);
        return s;
    }
    if (input.array == kN2) {
        if (i == 1 || i == 15 || i == 29)
            s.request = prefectureList(card, kN2, i);
        else if (i == 2 || i == 16 || i == 30)
            s.request = request(Src::Case,
                                QStringLiteral("MST_003_") + pref2(card, kN2, i - 1) + QStringLiteral(".MDB"), 2, 10);
        return s;
    }
    s.request = tableList(input);
    return s;
}

std::optional<QStringList> S01LotListLines() {
    const QString path = LotFilePath(QStringLiteral("SI_04.MDB"));
    if (!FileExists(path))
        return std::nullopt;
    QStringList lines;
    WithOpenDatabase(path, [&](Database &db) {
        if (gtSettings().GroupEvaluation == 1) {
            for (const LotTreeRow &r : InTreeOrder(ReadLotTree(db)))
                if (listed(r.key))
                    lines << lotLine(r.key);
        } else {
            for (const LotKey &k : TreeParents(db, false))
                if (listed(k))
                    lines << lotLine(k);
        }
    });
    return lines;
}

namespace {

// Writes a value and, when it changed, runs the input's change rules.
void put(CardBuffer &card, const QString &array, int index, const QVariant &v, const S01EntryHooks &hooks) {
    const QVariant before = card.value({array, index});
    card.set({array, index}, v);
    const bool number = !array.startsWith(QLatin1String("ImT_"));
    if (number ? before.toDouble() != v.toDouble() : before.toString() != v.toString())
        S01ValueChanged(card, {array, index}, hooks);
}

struct Coded {
    int index;
    int bytes;
    bool trimmed;
    int next; // ImT_S01_1(next), or ImN_S01_1(next - 100)
};
constexpr Coded kCoded1[] = {
    {1, 4, false, 101},  {3, 20, true, 4},    {4, 16, true, 5},     {7, 6, true, 108},
    {8, 6, true, 110},   {9, 10, false, 10},  {10, 6, false, 11},   {11, 12, false, 17},
    {17, 12, false, 17}, {13, 6, false, 114}, {14, 10, false, 120},
};

CardAddress page1Target(int next) {
    return next >= 100 ? CardAddress{kN1, next - 100} : CardAddress{kT1, next};
}

S01ListEnterResult page1(CardBuffer &card, int owner, const QString &line, const S01EntryHooks &hooks) {
    const QString trimmed = RTrimBlanks(line);
    if (owner == kLotListOwner) {
        put(card, kT1, 2, RTrimBlanks(MidB_Ansi(line, 1, 20)), hooks);
        put(card, kN1, 4, Val(Trim(MidB_Ansi(line, 22, 4))), hooks);
        put(card, kN1, 5, Val(Trim(line.right(6))), hooks);
        return {{kT1, 3}, false, true};
    }
    for (const Coded &c : kCoded1) {
        if (c.index != owner)
            continue;
        QString name = PickListName(line, c.bytes);
        if (c.trimmed)
            name = RTrimBlanks(name);
        put(card, kT1, c.index, name, hooks);
        card.setCode(c.index, 1, PickListCode(line));
        return {page1Target(c.next), false, true};
    }
    switch (owner) {
    case 0:
        put(card, kT1, 0, trimmed, hooks);
        return {{kN1, 0}, false, true};
    case 2:
        put(card, kT1, 2, trimmed, hooks);
        return {{kN1, 4}, false, true};
    case 5:
    case 6:
        put(card, kT1, owner, RTrimBlanks(PickListName(line, 24)), hooks);
        return {owner == 5 ? CardAddress{kT1, 6} : CardAddress{kN1, 6}, false, true};
    case 102:
        put(card, kN1, 2, PickListCode(line), hooks);
        return {{kN1, 3}, false, true};
    case 103: {
        const double code = PickListCode(line);
        put(card, kN1, 3, code, hooks);
        const int cls = lotClass(card);
        if (cls == 1 || cls == 2) {
            const QString number = Mst003_PointNumberTold(
                card.number(kN1, 2), code, cls == 1 ? QStringLiteral("標準地") : QStringLiteral("基準地"));
            put(card, kT1, 2, number, hooks);
            return {{kN1, 4}, false, true};
        }
        if (cls == 3)
            return {{kT1, 2}, false, true};
        return {{QString(), -1}, false, true};
    }
    case 104:
        put(card, kN1, 4, PickListCode(line), hooks);
        return {{kN1, 5}, false, true};
    default:
        return {};
    }
}

S01ListEnterResult page2(CardBuffer &card, int owner, const QString &line, const S01EntryHooks &hooks) {
    for (int slot = 0; slot < 3; ++slot) {
        const int b = 14 * slot;
        if (owner == 100 + b + 1) {
            put(card, kN2, b + 1, PickListCode(line), hooks);
            return {{kN2, b + 2}, false, true};
        }
        if (owner == 100 + b + 2) {
            put(card, kN2, b + 2, PickListCode(line), hooks);
            return {{kT2, 2 * slot + 1}, false, true};
        }
        if (owner == 2 * slot + 1) {
            put(card, kT2, owner, PickListName(line, 20), hooks);
            return {{kN2, b + 3}, false, true};
        }
    }
    return {};
}

S01ListEnterResult page3(CardBuffer &card, int owner, const QString &line, int row, const S01EntryHooks &hooks) {
    constexpr int kNext[] = {10, 16, 18};
    if (owner >= 0 && owner <= 2) {
        put(card, kT3, owner, RTrimBlanks(line), hooks);
        return {{kN3, kNext[owner]}, false, true};
    }
    if ((owner == 102 || owner == 103) && row >= 1) {
        if (owner == 102) {
            card.setCell(kGrid, 2, row, PickListName(line, 4));
            return {CardAddress::Cell(kGrid, 3, row), true, true};
        }
        card.setCell(kGrid, 5, row, PickListName(line, 16));
        if (row <= 5)
            S01_CheckHosokuRule(card);
        return {CardAddress::Cell(kGrid, 6, row), true, true};
    }
    return {};
}

S01ListEnterResult page5(CardBuffer &card, int owner, const QString &line, const S01EntryHooks &hooks) {
    if (owner < 0 || owner > 2)
        return {};
    put(card, kT5, owner, RTrimBlanks(line), hooks);
    const CardAddress next[] = {{kN5, 8}, {kN5, 16}, {kT5, 2}};
    return {next[owner], false, true};
}

} // namespace

S01ListEnterResult S01ListEnter(CardBuffer &card, CardListOwner &owner, const QString &line, int activeRow,
                                const S01EntryHooks &hooks) {
    const int page = owner.tab;
    const int idx = page >= 1 && page <= 5 ? owner.index[size_t(page)] : -1;
    S01ListEnterResult r;
    if (page == 1)
        r = page1(card, idx, line, hooks);
    else if (page == 2)
        r = page2(card, idx, line, hooks);
    else if (page == 3)
        r = page3(card, idx, line, activeRow, hooks);
    else if (page == 5)
        r = page5(card, idx, line, hooks);
    owner.tab = 0;
    return r;
}

void S01_CheckHosokuRule(CardBuffer &card) {
    const CardAddress rulePanel{QStringLiteral("SSPanel1_S01_3"), 3};
    const CardAddress ratioPanel{QStringLiteral("SSPanel1_S01_3"), 0};
    card.set(rulePanel, QString());
    card.setVisible(rulePanel, false);
    card.setVisible(ratioPanel, false);
    auto num = [&](int col, int row) { return Val(card.cell(kGrid, col, row)); };
    for (int row = 1; row <= 5; ++row) {
        if (num(7, row) > 100)
            card.setVisible(ratioPanel, true);
        bool breaks;
        if (card.cell(kGrid, 5, row).contains(QStringLiteral("駐車場"))) {
            bool empty = num(7, row) == 0;
            for (int col = 9; col <= 15; ++col)
                empty = empty && num(col, row) == 0;
            breaks = !(empty && num(8, row) != 0);
        } else {
            breaks = num(8, row) == 1;
        }
        if (breaks) {
            card.set(rulePanel, VbFormat(row, QStringLiteral("##")) +
                                    QStringLiteral("行目は画面右側にある補足説明の入力ﾙｰﾙと違います。"));
            card.setVisible(rulePanel, true);
            return;
        }
    }
}

} // namespace doza
