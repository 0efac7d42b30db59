/*
 * Draws page 3 of the card, the income price, and holds the closing routine that page 4 shares.
 * Most of the page is two tables of values, each naming an input array, an index, a format and a
 * position, which drawValues prints one by one. The second table depends on the sign of the land's
 * net income, and the correction summary on SSCheck4. S02_PRN_01_3 opens the page, draws these
 * parts, closes it through CloseS02Page34 and only then clears the flag for the first page of the
 * run.
 */
#include <QStringList>
#include <span>

#include "cases/CardBuffer.h"
#include "common/IgnoringErrors.h"
#include "common/PrintFormat.h"
#include "common/StepLog.h"
#include "platform/text/VbText.h"
#include "reports/cards/CardPageTools.h"
#include "reports/cards/s02/S02CardOptions.h"
#include "reports/cards/s02/S02Page1Shared.h"
#include "reports/cards/s02/S02PageCall.h"
#include "reports/cards/s02/S02Pages34.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/ReportForm.h"

namespace doza {

namespace {

const QString kLayer = QStringLiteral("レイヤ1");

// One value of the screen printed right-aligned: through FormatPrintNum unless `plain` (zeros print).
struct Page3Value {
    const char *array;
    int index;
    int y;
    const char *format;
    int edge;
    // Chooses VbFormat, so a 0 under "0.0" prints as "0.0".
    bool plain = false;
};

constexpr Page3Value kRates[] = {
    {"ImN_S02_5", 0, 1900, "0.0", 9800},        {"ImN_S02_5", 1, 2600, "#", 9800},
    {"ImN_S02_5", 2, 3300, "#", 9800},          {"ImN_S02_5", 3, 4000, "0.0", 9800},
    {"ImN_S02_5", 4, 1900, "0.0", 18700, true}, {"ImN_S02_5", 5, 2600, "#", 18700},
    {"ImN_S02_5", 6, 3300, "#", 18700},         {"ImN_S02_5", 7, 4000, "0.0000", 18700},
    {"ImN_S02_5", 11, 6600, "#,###", 9600},     {"ImN_S02_5", 8, 6600, "#,###", 12200},
    {"ImN_S02_5", 9, 6600, "#,##0.00", 15500},  {"ImN_S02_5", 10, 6600, "0.00", 18500},
    {"ImN_S02_5", 16, 7800, "0.0000", 9600},    {"ImN_S02_5", 12, 7800, "0.0000", 12200},
    {"ImN_S02_5", 13, 7800, "#", 13400},        {"ImN_S02_5", 14, 7800, "0.0000", 15500},
    {"ImN_S02_5", 15, 7800, "#", 16700},        {"ImN_S02_5", 17, 8500, "#,###", 9600},
    {"ImN_S02_5", 18, 9000, "#,###", 9100},     {"ImN_S02_7", 0, 10400, "#,###", 17800},
    {"ImN_S02_7", 1, 11100, "#,###", 17800},    {"ImN_S02_7", 2, 11800, "#,###", 17800},
    {"ImN_S02_7", 3, 12500, "#,###", 17800},    {"ImN_S02_7", 4, 13200, "#,###", 17800},
};
// Only while the land's net income (ImN_S02_7(4)) is 0 or more.
constexpr Page3Value kLandPrice[] = {
    {"ImN_S02_7", 5, 13900, "#,###", 17800},  {"ImN_S02_7", 7, 14500, "#,###", 17800},
    {"ImN_S02_7", 8, 15200, "0.00", 8900},    {"ImN_S02_7", 9, 15800, "#,##0", 8900, true},
    {"ImN_S02_7", 10, 15800, "#,###", 17800},
};

// The step name is built from the array and index, such as "ImN_S02_5(4)", so a failing value can
// be told from its neighbours, and the values after it are still printed.
void drawValues(ReportPage &page, const CardBuffer &card, std::span<const Page3Value> values) {
    for (const Page3Value &v : values) {
        const QString array = QString::fromLatin1(v.array);
        ignoringErrors(QStringLiteral("%1(%2)").arg(array).arg(v.index), [&] {
            const double x = card.number(array, v.index);
            const QString format = QString::fromLatin1(v.format);
            S02Right(page, v.edge, v.y, v.plain ? VbFormat(x, format) : FormatPrintNum(x, format));
        });
    }
}

// Reads one input of ImN_S02_8 for the summary. It uses VbFormat so that a 0 still leaves a figure
// in the formulas, as in "100/0.0", and not a gap.
QString plain(const CardBuffer &card, int index, const char *format) {
    return VbFormat(card.number(QStringLiteral("ImN_S02_8"), index), QString::fromLatin1(format));
}

// The corrections from the land's net income to the standardised value, and the standardisation breakdown.
void drawCorrectionSummary(ReportPage &page, const CardBuffer &card) {
    // The heading lines form one step, so a failure here drops the rest of them but not the
    // breakdown below. The 250 font is not set back afterwards, and drawing added after this
    // summary would have to set its own.
    ignoringErrors(QStringLiteral("補正の内容"), [&] {
        QString face;
        SetPrintFont(page, 250, 250, face);
        S02Left(page, 2000, 18300, QStringLiteral("土地に帰属する純収益(円/㎡)"));
        DrawTextBox(page, 3000, 18600, 2000, 0, 2, plain(card, 0, "###,###,##0"));
        S02Left(page, 6000, 18300, QStringLiteral("　未収入期間後の純収益(修正率)"));
        S02Left(page, 6000, 18600,
                QStringLiteral("×　") + plain(card, 2, "###,###,##0") + QStringLiteral("　(") +
                    plain(card, 1, "#0.0000") + QStringLiteral(")"));
        S02Left(page, 10000, 18300, QStringLiteral("　　事情補正"));
        // The direction of the fraction differs between the factors: 事情補正 and 標準化補正 divide 100 by
        // the input, while 時点修正 divides the input by 100. An input of 98.5 gives "100/98.5" here
        // and "98.5/100" there.
        S02Left(page, 10000, 18600, QStringLiteral("×　100/") + plain(card, 3, "##0.0"));
        S02Left(page, 12000, 18300, QStringLiteral("　　時点修正(月率変動率)"));
        S02Left(page, 12000, 18600,
                QStringLiteral("×　") + plain(card, 5, "##0.0") + QStringLiteral("/100 (") + plain(card, 4, "#0.00") +
                    QStringLiteral("%)"));
        S02Left(page, 15000, 18300, QStringLiteral("　　標準化補正"));
        S02Left(page, 15000, 18600, QStringLiteral("×　100/") + plain(card, 6, "##0.0"));
        S02Left(page, 1700, 18950, QStringLiteral("(相乗積)"));
        static const char *const factors[] = {"◆街路  ", "◆交通接近  ", "◆環境  ", "◆画地  ", "◆行政  ", "◆その他  "};
        // Six factors, 2500 apart from x 3400 to 15900, take inputs 7 to 12 in the order of the
        // names.
        for (int i = 0; i < 6; ++i)
            S02Left(page, 3400 + 2500 * i, 18950, QString::fromUtf8(factors[i]) + plain(card, 7 + i, "##0.0"));
        S02Left(page, 1700, 19300, QStringLiteral("(標準化補正)"));
    });
    const QString grid = QStringLiteral("vaSpread_S02_8");
    // Counts the entries placed so far, not the grid rows, so empty rows leave no holes in the
    // layout.
    int k = 0;
    for (int row = 1; row <= 12; ++row) {
        ignoringErrors(QStringLiteral("vaSpread_S02_8(%1)").arg(row), [&] {
            const QString condition = card.cell(grid, 1, row);
            if (condition.isEmpty())
                return;
            const int line = 1 + k / 3;
            const int b = 5400 * (1 + k % 3);
            // Advanced before the remaining cells are read and drawn, so an entry that fails there
            // keeps its slot and the next one does not land on top of it.
            ++k;
            const int y = 19050 + 250 * line;
            QString content = card.cell(grid, 3, row);
            const QString other = card.cell(grid, 4, row);
            // The entry その他 is replaced by the free text of column 4. When that is blank, the word
            // itself is printed.
            if (content.trimmed() == QStringLiteral("その他") && !other.trimmed().isEmpty())
                content = other;
            S02Left(page, b - 2000, y, QStringLiteral("･") + condition, 1500);
            S02Left(page, b - 800, y, content, 5000);
            S02Right(page, b + 3200, y, VbFormat(Val(card.cell(grid, 5, row)), QStringLiteral("0.0")));
        });
    }
}

} // namespace

// Needs an open page. The shift is a step of its own, so the page is closed even if the layer
// cannot be moved.
void CloseS02Page34(std::unique_ptr<ReportPage> &page, const S02PageCall &call) {
    ignoringErrors(QStringLiteral("ShiftLayerPos"), [&] { ShiftLayerPos(*page, kLayer, 0, 400, 0); });
    CloseCardPage(page, call.mode);
}

void S02_PRN_01_3(const S02PageCall &call) {
    StepScope scope(QStringLiteral("PRN_01_3"));
    // Leaving here, or when the page does not open, keeps bStartDoc as it was, so the next page
    // drawn can still be the first of the run.
    if (!call.card || !call.options)
        return;
    const CardBuffer &card = *call.card;
    const S02CardOptions &o = *call.options;
    std::unique_ptr<ReportPage> page = OpenS02Page(call, kS02Page3Form, 800);
    if (!page)
        return;
    DrawS02SecretMark(*page, o);
    if (o.SSCheck10)
        DrawS02Key(*page, card, 100);
    ignoringErrors(QStringLiteral("事例番号"), [&] {
        S02Left(*page, 14000, 500, card.text(QStringLiteral("ImT_S02_1"), 2));
        DrawTextBox(*page, 17300, 500, 1000, 0, 2,
                    FormatPrintNum(card.number(QStringLiteral("ImN_S02_1"), 4), QStringLiteral("#")));
    });
    drawValues(*page, card, kRates);
    // Input 4 itself is printed by kRates whatever its sign. An income of 0 passes the test; a
    // negative one leaves the price lines below it empty.
    if (card.number(QStringLiteral("ImN_S02_7"), 4) >= 0)
        drawValues(*page, card, kLandPrice);
    ignoringErrors(QStringLiteral("ImT_S02_7(0)"),
                   [&] { S02Left(*page, 4000, 16500, card.text(QStringLiteral("ImT_S02_7"), 0), 20000); });
    if (o.SSCheck4)
        drawCorrectionSummary(*page, card);
    CloseS02Page34(page, call);
    // The flag belongs to the caller and may be absent. It is cleared after the page is closed, so
    // it still has its old value while this page is opened and drawn.
    if (call.bStartDoc)
        *call.bStartDoc = false;
}

} // namespace doza
