#include "reports/cards/t01/T01RecordSheet.h"

#include <functional>

#include "cases/CardBuffer.h"
#include "common/EraDate.h"
#include "common/IgnoringErrors.h"
#include "common/PrintFormat.h"
#include "common/TextBytes.h"
#include "platform/text/VbText.h"
#include "reports/PrintTexts.h"
#include "reports/SiteTexts.h"
#include "reports/cards/CardPageTools.h"
#include "reports/cards/t01/T01CardOptions.h"
#include "reports/cards/t01/T01Drawers.h"
#include "reports/cards/t01/T01MapPage.h"
#include "reports/output/PageDrawing.h"

namespace doza {

namespace {

// Where an item of the sheet is drawn: alignment 1 left in the box from x, 2 right-aligned to x + width.
struct SheetPos {
    int x, y, width, alignment;
};

constexpr SheetPos kSheetPos[] = {
    {0, 0, 0, 0},             // item numbers start at 1
    {2900, 1900, 10000, 1},   // 1
    {0, 1900, 7200, 2},       // 2
    {11800, 1900, 10000, 1},  // 3
    {14700, 1900, 10000, 1},  // 4
    {0, 1900, 17800, 2},      // 5
    {0, 1900, 18500, 2},      // 6
    {0, 1900, 19300, 2},      // 7
    {3600, 3000, 10000, 1},   // 8
    {3600, 3700, 10000, 1},   // 9
    {9300, 3700, 10000, 1},   // 10
    {15300, 3000, 10000, 1},  // 11
    {15300, 3700, 10000, 1},  // 12
    {3600, 4400, 10000, 1},   // 13
    {9300, 4400, 10000, 1},   // 14
    {0, 6500, 7100, 2},       // 15
    {0, 6500, 11200, 2},      // 16
    {0, 6500, 13500, 2},      // 17
    {0, 7200, 11200, 2},      // 18
    {0, 7200, 13500, 2},      // 19
    {0, 7200, 7100, 2},       // 20
    {0, 6500, 19300, 2},      // 21
    {0, 0, 0, 0},             // 22: a named field
    {3600, 8600, 10000, 1},   // 23
    {0, 8600, 5600, 2},       // 24
    {0, 8600, 6400, 2},       // 25
    {0, 8600, 10500, 2},      // 26
    {12200, 8600, 10000, 1},  // 27
    {0, 8600, 16200, 2},      // 28
    {0, 8600, 17200, 2},      // 29
    {0, 9300, 7000, 2},       // 30
    {8800, 9300, 10000, 1},   // 31
    {3600, 5800, 10000, 1},   // 32
    {0, 5800, 5600, 2},       // 33
    {0, 5800, 6400, 2},       // 34
    {0, 5800, 7200, 2},       // 35
    {9000, 5800, 10000, 1},   // 36
    {12600, 5800, 10000, 1},  // 37
    {14100, 5800, 10000, 1},  // 38
    {0, 5800, 19300, 2},      // 39: inside the frame, as the other right-hand figures
    {3600, 10000, 10000, 1},  // 40
    {8600, 10000, 10000, 1},  // 41
    {13600, 10000, 10000, 1}, // 42
    {3600, 5200, 10000, 1},   // 43
    {0, 5200, 8500, 2},       // 44
    {0, 5200, 9300, 2},       // 45
    {10800, 5200, 10000, 1},  // 46
    {0, 5200, 13600, 2},      // 47
    {0, 5200, 14200, 2},      // 48
    {15300, 4400, 10000, 1},  // 49
    {15300, 5200, 10000, 1},  // 50
    {0, 0, 0, 0},             // 51: a named field
    {3600, 11400, 15000, 1},  // 52
    {3600, 12100, 10000, 1},  // 53
    {0, 12100, 7000, 2},      // 54
    {7600, 12100, 10000, 1},  // 55
    {10300, 12100, 10000, 1}, // 56
    {12000, 12100, 10000, 1}, // 57
    {13700, 12100, 10000, 1}, // 58
    {3600, 12800, 10000, 1},  // 59
    {16000, 12100, 10000, 1}, // 60
    {0, 12800, 14000, 2},     // 61
    {3600, 13500, 10000, 1},  // 62
    {11000, 13500, 10000, 1}, // 63
    {7300, 13500, 10000, 1},  // 64
    {12400, 13500, 10000, 1}, // 65
    {0, 13500, 16800, 2},     // 66
    {0, 13500, 19300, 2},     // 67
    {3600, 14200, 10000, 1},  // 68
    {11000, 14200, 10000, 1}, // 69
    {0, 14200, 16800, 2},     // 70
    {0, 14200, 19300, 2},     // 71
    {3600, 14900, 10000, 1},  // 72
    {0, 14900, 8000, 2},      // 73
    {8600, 14900, 10000, 1},  // 74
    {0, 14900, 13000, 2},     // 75
    {13600, 14900, 10000, 1}, // 76
    {0, 14900, 19300, 2},     // 77
    {3600, 15600, 10000, 1},  // 78
    {8600, 15600, 10000, 1},  // 79
    {13600, 15600, 10000, 1}, // 80
    {3600, 16300, 10000, 1},  // 81
    {6600, 16300, 10000, 1},  // 82
    {9600, 16300, 10000, 1},  // 83
    {12600, 16300, 10000, 1}, // 84
    {0, 16300, 19300, 2},     // 85
    {3600, 17000, 15000, 1},  // 86
    {0, 17700, 6500, 2},      // 87
    {0, 17700, 10000, 2},     // 88
    {0, 17700, 13500, 2},     // 89
    {0, 17700, 16500, 2},     // 90
    {0, 17700, 19300, 2},     // 91
    {3600, 18400, 10000, 1},  // 92
    {8600, 18400, 10000, 1},  // 93
    {11000, 18400, 10000, 1}, // 94
    {0, 18400, 14000, 2},     // 95
    {14600, 18400, 10000, 1}, // 96
    {3600, 19100, 10000, 1},  // 97
    {3600, 19800, 10000, 1},  // 98
    {0, 19800, 7000, 2},      // 99
    {7600, 19800, 10000, 1},  // 100
    {10000, 19800, 10000, 1}, // 101
    {0, 19800, 13400, 2},     // 102
    {14000, 19800, 10000, 1}, // 103
    {3600, 20500, 10000, 1},  // 104
    {0, 20500, 7000, 2},      // 105
    {7600, 20500, 10000, 1},  // 106
    {8600, 19100, 10000, 1},  // 107
    {0, 19100, 13500, 2},     // 108
    {14000, 19100, 10000, 1}, // 109
    {3600, 21200, 10000, 1},  // 110
    {8600, 21200, 10000, 1},  // 111
    {3600, 21900, 10000, 1},  // 112
    {0, 21900, 10500, 2},     // 113
    {11600, 21900, 10000, 1}, // 114
    {0, 21900, 16500, 2},     // 115
    {3600, 22600, 10000, 1},  // 116
    {0, 22600, 10500, 2},     // 117
    {11600, 22600, 10000, 1}, // 118
    {0, 22600, 16500, 2},     // 119
    {3600, 23300, 10000, 1},  // 120
    {0, 23300, 10500, 2},     // 121
    {11600, 23300, 10000, 1}, // 122
    {0, 23300, 16500, 2},     // 123
    {3600, 24000, 10000, 1},  // 124
    {0, 27700, 6000, 2},      // 125
    {0, 27700, 8000, 2},      // 126
    {0, 27700, 12000, 2},     // 127
    {0, 27700, 14100, 2},     // 128
    {16500, 27700, 10000, 1}, // 129
};

const QString kT1 = QStringLiteral("ImT_T01_1");
const QString kN1 = QStringLiteral("ImN_T01_1");
const QString kT2 = QStringLiteral("ImT_T01_2");
const QString kN2 = QStringLiteral("ImN_T01_2");
const QString kT3 = QStringLiteral("ImT_T01_3");
const QString kN3 = QStringLiteral("ImN_T01_3");

class SheetWriter {
public:
    SheetWriter(ReportPage &page, const CardBuffer &card) : page(page), card(card) {}

    // Item `item` at its place; with a narrow width the font narrows when the text is longer than `limit` bytes.
    void put(int item, const std::function<QString()> &text, int narrow = 0, int limit = 0) const {
        ignoringErrors(QStringLiteral("項目%1").arg(item), [&] {
            const SheetPos &p = kSheetPos[item];
            const QString t = text();
            const bool narrowed = narrow && AnsiByteLen(t) > limit;
            if (narrowed) {
                QString face;
                SetPrintFont(page, narrow, 300, face);
            }
            DrawTextBox(page, p.x, p.y, p.width, 300, p.alignment, t);
            if (narrowed)
                SetDefaultFont(page);
        });
    }
    void text(int item, const QString &array, int index, int narrow = 0, int limit = 0) const {
        put(
            item, [&] { return card.text(array, index); }, narrow, limit);
    }
    void num(int item, const QString &array, int index, const char *format) const {
        put(item, [&] { return FormatPrintNum(card.number(array, index), QString::fromLatin1(format)); });
    }
    void distance(int item, const QString &array, int index) const {
        put(item, [&] { return DistanceText_Case(card.value({array, index})); });
    }
    void field(const char *name, int index) const {
        ignoringErrors(QString::fromUtf8(name),
                       [&] { SetObjText(page, QString::fromUtf8(name), card.text(kT1, index)); });
    }

    ReportPage &page;
    const CardBuffer &card;
};

constexpr const char *kPrice = "#,###,###,###";

void DrawSheet(ReportPage &page, const CardBuffer &card, const TransactionCardOptions &o, bool oldCard) {
    const SheetWriter w(page, card);
    ignoringErrors(QStringLiteral("フォント"), [&] { SetDefaultFont(page); });
    if (oldCard && o.SSCheck2 && IsConfidentialT01(card))
        ignoringErrors(QStringLiteral("秘"), [&] {
            DrawSecretRing(page, {400, 400, false, 1850, 750, 1725, 650, 2350, 1250});
        });
    if (oldCard ? o.SSCheck8 : o.SSCheck11)
        ignoringErrors(QStringLiteral("管理番号"), [&] {
            DrawTextBox(page, 0, 300, 19800, 300, 2, ManagementKeyText(card.text(kT1, 0), card.number(kN1, 0)));
        });
    w.text(1, kT1, 2);
    w.num(2, kN1, 4, "#");
    if (oldCard)
        ignoringErrors(QStringLiteral("市区町村コード"), [&] {
            const double pref = card.number(kN1, 2), city = card.number(kN1, 3);
            if (pref + city != 0)
                DrawTextBox(page, 9600, 1900, 10000, 300, 1,
                            VbFormat(pref, QStringLiteral("00")) + VbFormat(city, QStringLiteral("000")));
        });
    w.text(3, kT1, 3);
    w.text(4, kT1, 5);
    for (int i = 0; i < 3; ++i)
        w.num(5 + i, kN1, 5 + i, "#");
    w.put(
        8,
        [&] { return CodePrintText(o.SSCheck1 ? 1 : 0, card.number(kN1, 2), card.number(kN1, 3), card.text(kT1, 6)); },
        250, 60);
    if (!o.SSCheck22) {
        w.put(9, [&] { return CornerBracketText(card.text(kT1, 7)); });
        w.put(10, [&] { return ParenText(card.text(kT1, 8)); });
    }
    if (oldCard)
        ignoringErrors(QStringLiteral("土地の種別"),
                       [&] { DrawTextBox(page, 3500, 4800, 10000, 300, 1, card.text(kT1, 11)); });
    w.put(
        11, [&] { return PartyNameForPrint(card.text(kT1, 9), card.text(kT1, 32), o.Option1); }, 290, 14);
    w.put(
        12, [&] { return PartyNameForPrint(card.text(kT1, 10), card.text(kT1, 31), o.Option1); }, 290, 14);
    w.put(13, [&] { return OtherOrText(card.text(kT1, 12), card.text(kT1, 13)); });
    w.text(14, kT1, 14);
    w.num(15, kN1, 17, kPrice);
    w.num(16, kN1, 11, kPrice);
    w.num(17, kN1, 12, kPrice);
    // A built-on type prints its missing building price as "0".
    const QString type = RTrimBlanks(card.text(kT1, 12));
    const bool builtOn = type == QStringLiteral("建付地") || type == QStringLiteral("貸家建付地");
    for (int k = 0; k < 2; ++k)
        w.put(18 + k, [&] {
            const double v = card.number(kN1, 14 + k);
            return builtOn && v == 0 ? QStringLiteral("0") : FormatPrintNum(v, QString::fromLatin1(kPrice));
        });
    w.num(20, kN1, 16, kPrice);
    if (card.number(kN1, 13) != card.number(kN1, 12))
        w.num(21, kN1, 13, kPrice);
    w.field("特記事項", 15);
    w.text(23, kT1, 16);
    if (oldCard)
        w.put(24, [&] { return EraYearText(qint32(card.number(kN1, 18)), QString()); });
    else
        w.num(24, kN1, 18, "#");
    w.num(25, kN1, 19, "#");
    w.num(26, kN1, 20, "#,##0.00");
    w.put(27, [&] { return OtherOrText(card.text(kT1, 17), card.text(kT1, 18)); });
    w.num(28, kN1, 22, "#");
    w.num(29, kN1, 23, "#");
    w.num(30, kN1, 21, "#,##0.00");
    w.text(31, kT1, 19);
    w.text(32, kT1, 20);
    w.put(33, [&] { return EraYearText(qint32(card.number(kN1, 24)), QStringLiteral("#")); });
    w.num(34, kN1, 25, "#");
    w.num(35, kN1, 26, "#");
    w.text(36, kT1, 21);
    w.text(37, kT1, 22);
    w.put(38, [&] { return PriceKindText(card.text(kT1, 23), card.text(kT1, 24), card.text(kT1, 25)); });
    w.put(39, [&] { return SignedRateText(card.value({kN1, 27}), 1); });
    for (int k = 0; k < 3; ++k)
        w.text(40 + k, kT1, 26 + k);
    w.text(43, kT1, 29, 240, 16);
    w.put(44, [&] { return LotUseNoText(card.number(kN1, 30)); });
    w.num(45, kN1, 31, "#");
    w.put(
        46, [&] { return CityNameWithPrefKind(card.text(kT1, 30), card.number(kN1, 34)); }, 240, 16);
    w.put(47, [&] { return LotUseNoText(card.number(kN1, 34)); });
    w.num(48, kN1, 35, "#");
    w.text(49, kT1, 31);
    w.text(50, kT1, 32);
    w.field("付近の目標物", 33);
    w.text(52, kT2, 0);
    w.put(53, [&] {
        return card.number(QStringLiteral("SSCheck_T01_2"), 0) != 0 ? QStringLiteral("接面道路なし")
                                                                    : card.text(kT2, 1);
    });
    w.num(54, kN2, 0, "0.0");
    if (oldCard)
        w.text(55, kT2, 2);
    else
        w.put(55, [&] { return OtherOrText(card.text(kT2, 2), QString()); });
    w.text(56, kT2, 3);
    w.text(57, kT2, 4);
    w.text(58, kT2, 5);
    w.text(59, kT2, 6, 280, 22);
    w.text(60, kT2, 7);
    w.num(61, kN2, 1, "0.0");
    w.text(62, kT2, 8, 290, 18);
    w.text(63, kT2, 10);
    w.text(64, kT2, 9, 290, 18);
    w.text(65, kT2, 11);
    w.distance(66, kN2, 2);
    w.distance(67, kN2, 3);
    w.text(68, kT2, 12, 290, 18);
    w.text(69, kT2, 13);
    w.distance(70, kN2, 4);
    w.distance(71, kN2, 5);
    for (int k = 0; k < 3; ++k) {
        w.text(72 + 2 * k, kT2, 14 + k);
        w.distance(73 + 2 * k, kN2, 6 + k);
    }
    for (int k = 0; k < 7; ++k)
        w.text(78 + k, kT2, 17 + k);
    w.distance(85, kN2, 9);
    w.text(86, kT2, 24);
    for (int k = 0; k < 3; ++k)
        w.num(87 + k, kN3, k, "#,##0.00");
    w.num(90, kN3, 3, "0.0");
    w.num(91, kN3, 4, "0.0");
    w.put(92, [&] { return SlopeText(card.text(kT3, 0), card.number(kN3, 5), card.number(kN3, 6), 0); });
    w.text(93, kT3, 1);
    w.text(94, kT3, 2);
    w.num(95, kN3, 7, "#");
    w.text(96, kT3, 3);
    w.text(97, kT3, 4);
    for (int k = 0; k < 3; ++k) {
        w.text(98 + 3 * k, kT3, 5 + 2 * k);
        w.num(99 + 3 * k, kN3, 8 + k, "0.0");
        w.put(100 + 3 * k, [&] { return DropNoneText(card.text(kT3, 6 + 2 * k)); });
    }
    w.text(107, kT3, 11);
    w.num(108, kN3, 11, "#,##0.00");
    w.text(109, kT3, 12);
    w.text(110, kT3, 13);
    w.text(111, kT3, 14);
    for (int k = 0; k < 3; ++k) {
        const int item = 112 + 4 * k;
        w.put(item, [&] { return OtherOrText(card.text(kT3, 15 + 3 * k), card.text(kT3, 16 + 3 * k)); });
        if (const double kind = card.number(kN3, 12 + 2 * k); kind != 0)
            w.put(item + 1, [&] { return FormatPrintNum(kind, QStringLiteral("#")) + QStringLiteral(" 種"); });
        if (const QString height = DropNoneText(card.text(kT3, 17 + 3 * k)); !height.isEmpty())
            w.put(item + 2, [&] { return height; });
        w.put(item + 3, [&] { return AppendUnitText(card.value({kN3, 13 + 2 * k}), QStringLiteral(" m")); });
    }
    w.text(124, kT3, 27);
    for (int k = 0; k < 4; ++k)
        w.num(125 + k, kN3, 18 + k, "#");
    w.text(129, kT3, 24);
    ignoringErrors(QStringLiteral("レイヤ1"), [&] { ShiftLayerPos(page, kFirstLayer, 0, -100, 0); });
}

void PrintSheet(const T01CardCall &call, const char *drawer, const char *ownForm, bool oldCard) {
    StepScope scope(QString::fromLatin1(drawer));
    if (!call.card || !call.options)
        return;
    DrawerPage p = OpenT01DrawerPage(call, ownForm, 500, 400);
    if (!p.page)
        return;
    ReportPage *page = p.page;
    DrawSheet(*page, *call.card, *call.options, oldCard);
    CloseDrawerPage(p, call.mode);
}

} // namespace

void PRN_01_4(const T01CardCall &call) {
    PrintSheet(call, "PRN_01_4", kT01RecordSheetForm, false);
}

void PRN_01_1(const T01CardCall &call) {
    PrintSheet(call, "PRN_01_1", kT01OldCardForm, true);
}

} // namespace doza
