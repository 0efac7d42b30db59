// The position-map page of a rental case, current and old style: key, location, the two map pictures with
// their scales and credits, and the remarks or the summary of the rent's corrections. On a one-sheet page it is
// the right half, 209 mm from the left edge.
#include <QCoreApplication>
#include <QSet>
#include <functional>

#include "cases/CardBuffer.h"
#include "cases/CaseMapPictures.h"
#include "common/CaseDbLocation.h"
#include "common/IgnoringErrors.h"
#include "common/PrintFormat.h"
#include "platform/text/VbText.h"
#include "reports/PrintTexts.h"
#include "reports/cards/CardPageTools.h"
#include "reports/cards/s05/S05CardH28.h"
#include "reports/cards/s05/S05CardPrinter.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/ReportForm.h"

namespace doza {

namespace {

const QString kT1 = QStringLiteral("ImT_S05_1");
const QString kN1 = QStringLiteral("ImN_S05_1");
const QString kN3 = QStringLiteral("ImN_S05_3");

constexpr int kSheetOffset = 20900;

void Step(const char *name, const std::function<void()> &f) {
    ignoringErrors(QString::fromUtf8(name), f);
}

QString Plain(double value, const char *format) {
    return FormatPrintNum(value, QString::fromLatin1(format), 1);
}

// The rent, its corrections and the corrected price as one line of ten texts; `a` is the map half's offset.
void DrawCorrectionSummary(ReportPage &page, const CardBuffer &card, int a) {
    QString face = DefaultReportFont();
    SetPrintFont(page, 250, 250, face);
    const auto text = [&](int x, int y, int width, int alignment, const QString &t) {
        DrawTextBox(page, x, y, width, 0, alignment, t);
    };
    const double real = card.number(kN3, 0), paid = card.number(kN3, 1);
    text(a + 2000, 26000, 10000, 1, QStringLiteral("　実質賃料(支払賃料)円/㎡"));
    text(3000, 26300, a + 2000, 2,
         Plain(real, "###,###,##0") + QStringLiteral(" (") + Plain(paid, "###,###,##0") + QStringLiteral(")"));
    text(a + 6000, 26000, 10000, 1, QStringLiteral("　　事情補正"));
    text(a + 6000, 26300, 10000, 1, QStringLiteral("×　100/") + Plain(card.number(kN3, 2), "##0.0"));
    text(a + 8000, 26000, 10000, 1, QStringLiteral("　　時点修正(月率変動率)"));
    text(a + 8000, 26300, 10000, 1,
         QStringLiteral("×　") + Plain(card.number(kN3, 4), "##0.0") + QStringLiteral("/100 (") +
             Plain(card.number(kN3, 3), "#0.00") + QStringLiteral("%)"));
    text(a + 11000, 26000, 10000, 1, QStringLiteral("　　標準化補正"));
    text(a + 11000, 26300, 10000, 1, QStringLiteral("×　100/") + Plain(card.number(kN3, 5), "##0.0"));
    text(a + 13000, 26000, 10000, 1, QStringLiteral("　　補正後価格(支払賃料)円/㎡ "));
    const QString label = QStringLiteral("Label2_S05_3");
    text(a + 13000, 26300, 20000, 1,
         QStringLiteral("＝　") + card.text(label, 0) + QStringLiteral(" (") + card.text(label, 1) +
             QStringLiteral(")"));
}

// 事例区分 of the map page: "" for 協会公開, "Ｑ" for ネット公開, "秘" with its circle for 非公開; none set leaves
// both.
void ShowCaseClass(ReportPage &page, const CardBuffer &card) {
    const QString option = QStringLiteral("SSOption_S05_1");
    QString mark;
    if (card.number(option, 2) != 0)
        mark = QString();
    else if (card.number(option, 3) != 0)
        mark = QStringLiteral("Ｑ");
    else if (card.number(option, 4) != 0)
        mark = QStringLiteral("秘");
    else
        return;
    SetObjText(page, QStringLiteral("N_事例区分2"), mark);
    SetObjVisible(page, QStringLiteral("事例区分_秘2"), mark == u"秘");
}

void DrawMapPage(const S05DrawCall &call, bool oldStyle) {
    StepScope scope(oldStyle ? QStringLiteral("PRN_01_2") : QStringLiteral("PRN_01_5"));
    if (!call.card || !call.options)
        return;
    S05CardPage opened = OpenS05CardPage(call, oldStyle ? kS05MapOldForm : kS05MapForm, 500, 500);
    if (!opened.page)
        return;
    // The map half of a one-sheet page begins 209 mm to the right.
    const int a = opened.own ? 0 : kSheetOffset;
    ReportPage &p = *opened.page;
    const CardBuffer &card = *call.card;
    const S05CardOptions &o = *call.options;
    Step("事例区分", [&] { ShowCaseClass(p, card); });
    Step("整理番号", [&] {
        if (o.SSCheck13)
            return;
        SetObjText(p, QStringLiteral("T_整理番号2"), card.text(kT1, 0));
        SetObjText(p, QStringLiteral("N_整理番号2"), FormatPrintNum(card.number(kN1, 0), QStringLiteral("#")));
    });
    Step("事例番号", [&] {
        if (o.SSCheck8) {
            SetObjText(p, QStringLiteral("T_事例番号2"), card.text(kT1, 2));
            SetObjText(p, QStringLiteral("N_事例番号2"), FormatPrintNum(card.number(kN1, 4), QStringLiteral("#")));
            SetObjVisible(p, QStringLiteral("Line斜線事例番号2"), false);
        } else {
            SetObjVisible(p, QStringLiteral("Line斜線事例番号2"), true);
            SetObjVisible(p, QStringLiteral("Label事例番号ﾊｲﾌﾝ"), false);
        }
    });
    PutCardText(p, "N_市区町村コード2", [&] { return CityCodeText(card.number(kN1, 2), card.number(kN1, 3)); });
    Step("T_作成者2", [&] {
        if (!o.SSCheck17)
            SetObjText(p, QStringLiteral("T_作成者2"), card.text(kT1, 3));
    });
    Step("T_所在及び地番2", [&] { SetObjText(p, QStringLiteral("T_所在及び地番2"), s05::LocationText(card, o)); });
    if (!oldStyle && !o.SSCheck15)
        Step("縮尺", [&] {
            const QString n2 = QStringLiteral("ImN_S05_2");
            SetObjText(p, QStringLiteral("N2_位置図_縮尺"),
                       FormatPrintNum(card.number(n2, 23), QStringLiteral("#,###")));
            SetObjText(p, QStringLiteral("N2_地形図_縮尺"),
                       FormatPrintNum(card.number(n2, 24), QStringLiteral("#,###")));
        });
    QSet<QString> pictured;
    Step("Print_CaseMapPictures", [&] {
        Print_CaseMapPictures(
            [&](const QString &object, const QString &file) {
                if (ReportObject *pic = p.object(object)) {
                    pic->pictureFile = file;
                    pictured.insert(object);
                }
            },
            o.SSCheck3 ? 1 : 0, QStringLiteral("賃貸事例"), JireiDB_Folder(), card.text(kT1, 0), card.number(kN1, 0), 0,
            oldStyle ? 0 : 1);
    });
    Step("許諾番号", [&] {
        if (o.SSCheck11) {
            const bool beside = oldStyle && pictured.contains(QStringLiteral("位置図1"));
            SetObjText(p, beside ? QStringLiteral("許諾番号1") : QStringLiteral("許諾番号"), o.Cbo0);
        }
        if (o.SSCheck20 && (!oldStyle || pictured.contains(QStringLiteral("地形図1"))))
            SetObjText(p, QStringLiteral("許諾番号2"), o.Cbo1);
    });
    // The H23 card printed in the same run carries the remarks or the corrections.
    if (!o.PrintsH23()) {
        if (o.SSCheck4)
            Step("補正の内容", [&] { DrawCorrectionSummary(p, card, a); });
        else
            Step("備考", [&] { SetObjText(p, QStringLiteral("備考"), card.text(QStringLiteral("ImT_S05_2"), 20)); });
    }
    Step("ShiftLayerPos", [&] { ShiftLayerPos(p, kFirstLayer, 0, 0, 0); });
    const bool own = opened.own != nullptr;
    CloseS05CardPage(opened, call);
    if (!own)
        QCoreApplication::processEvents();
}

} // namespace

void S05_PRN_01_5(const S05DrawCall &call) {
    DrawMapPage(call, false);
}

void S05_PRN_01_2(const S05DrawCall &call) {
    DrawMapPage(call, true);
}

} // namespace doza
