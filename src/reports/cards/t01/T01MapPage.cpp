#include "reports/cards/t01/T01MapPage.h"

#include "cases/CardBuffer.h"
#include "cases/CaseMapPictures.h"
#include "cases/TransactionCard.h"
#include "common/CaseDbLocation.h"
#include "common/IgnoringErrors.h"
#include "common/PrintFormat.h"
#include "common/TextBytes.h"
#include "platform/text/VbText.h"
#include "reports/PrintTexts.h"
#include "reports/cards/CardPageTools.h"
#include "reports/cards/t01/T01CardOptions.h"
#include "reports/cards/t01/T01Drawers.h"
#include "reports/output/PageDrawing.h"

namespace doza {

DrawerPage OpenT01DrawerPage(const T01CardCall &call, const char *form, int offsetX, int offsetY) {
    CardPageArgs args;
    args.form = QString::fromUtf8(form);
    args.mode = call.mode;
    args.offsetX = offsetX;
    args.offsetY = offsetY;
    args.duplex = call.duplex;
    args.beginJob = true;
    args.printerKey = call.printerKey;
    args.pdfQuality = call.pdfQuality;
    return OpenDrawerPage(call.crfrm, args);
}

bool IsConfidentialT01(const CardBuffer &card) {
    return card.number(QStringLiteral("SSOption_T01_1"), 3) != 0;
}

namespace {

const QString kT1 = QStringLiteral("ImT_T01_1");
const QString kN1 = QStringLiteral("ImN_T01_1");
const QString kT3 = QStringLiteral("ImT_T01_3");
const QString kN3 = QStringLiteral("ImN_T01_3");

QString Plain(double v, const char *format) {
    return VbFormat(v, QString::fromLatin1(format));
}

// One step of the page: a failure is recorded and the next step runs.
template <class F> void Step(const char *name, F &&f) {
    ignoringErrors(QString::fromUtf8(name), std::forward<F>(f));
}

void FillNamedFields(ReportPage &page, const CardBuffer &card, const TransactionCardOptions &o,
                     const QString &cardForm) {
    Step("N2_事例区分", [&] {
        if (card.number(QStringLiteral("SSOption_T01_1"), 2) != 0) {
            SetObjText(page, QStringLiteral("N2_事例区分"), QString());
            SetObjVisible(page, QStringLiteral("事例区分_秘2"), false);
        }
        if (IsConfidentialT01(card)) {
            SetObjText(page, QStringLiteral("N2_事例区分"), QStringLiteral("秘"));
            SetObjVisible(page, QStringLiteral("事例区分_秘2"), true);
        }
    });
    if (!o.SSCheck16) {
        Step("T2_整理番号1", [&] { SetObjText(page, QStringLiteral("T2_整理番号1"), card.text(kT1, 0)); });
        Step("N2_整理番号2", [&] {
            SetObjText(page, QStringLiteral("N2_整理番号2"), FormatPrintNum(card.number(kN1, 0), QStringLiteral("#")));
        });
        Step("T2_事例番号1", [&] { SetObjText(page, QStringLiteral("T2_事例番号1"), card.text(kT1, 2)); });
        Step("N2_事例番号2", [&] {
            SetObjText(page, QStringLiteral("N2_事例番号2"), FormatPrintNum(card.number(kN1, 4), QStringLiteral("#")));
        });
    }
    Step("N2_市区町村コード", [&] {
        const double pref = card.number(kN1, 2), city = card.number(kN1, 3);
        if (pref + city != 0)
            SetObjText(page, QStringLiteral("N2_市区町村コード"), Plain(pref, "00") + Plain(city, "000"));
    });
    Step("T2_作成者", [&] { SetObjText(page, QStringLiteral("T2_作成者"), card.text(kT1, 3)); });
    Step("T2_所在及び地番", [&] {
        QString location = card.text(kT1, 6);
        if (!o.SSCheck22)
            location += card.text(kT1, 36) + card.text(kT1, 47);
        const QString text = CodePrintText(o.SSCheck1 ? 1 : 0, card.number(kN1, 2), card.number(kN1, 3), location);
        const QString name = QStringLiteral("T2_所在及び地番");
        if (AnsiByteLen(text) > 60) {
            if (ReportObject *field = page.object(name)) {
                field->font.zenWidth = 250;
                field->font.hanWidth = 125;
                field->font.zenHeight = field->font.hanHeight = 300;
                field->defaultPitch = false; // squeezed to fit
            }
        }
        SetObjText(page, name, text);
    });
    if (!o.SSCheck19) {
        Step("N2_位置図_縮尺", [&] {
            SetObjText(page, QStringLiteral("N2_位置図_縮尺"),
                       FormatPrintNum(card.number(kN3, 22), QStringLiteral("#,###")));
        });
        Step("N2_地形図_縮尺", [&] {
            SetObjText(page, QStringLiteral("N2_地形図_縮尺"),
                       FormatPrintNum(card.number(kN3, 23), QStringLiteral("#,###")));
        });
    }
    Step("N2_緯度", [&] {
        const double latitude = card.number(kN3, 25);
        if (latitude == 0)
            return; // a stored longitude alone is no position
        SetObjText(page, QStringLiteral("N2_緯度"), Plain(latitude, "##0.0000000"));
        SetObjText(page, QStringLiteral("N2_経度"), Plain(card.number(kN3, 24), "##0.0000000"));
    });
    Step("T2_その他特記事項1", [&] { SetObjText(page, QStringLiteral("T2_その他特記事項1"), card.text(kT3, 26)); });
    Step("T2_その他特記事項2", [&] { SetObjText(page, QStringLiteral("T2_その他特記事項2"), card.text(kT3, 29)); });
    Step("T2_その他特記事項3", [&] { SetObjText(page, QStringLiteral("T2_その他特記事項3"), card.text(kT3, 30)); });
    if (o.SSCheck12)
        Step("T2_許諾番号", [&] { SetObjText(page, QStringLiteral("T2_許諾番号"), o.Cbo0); });
    if (o.SSCheck20)
        Step("T2_許諾番号2", [&] { SetObjText(page, QStringLiteral("T2_許諾番号2"), o.Cbo1); });
    if (!o.SSCheck3) {
        Step("T2_備考", [&] { SetObjText(page, QStringLiteral("T2_備考"), card.text(kT3, 25)); });
        if (cardForm.toUpper() == QLatin1String(kT01RemarksLineForm))
            Step("T2_備考1", [&] { SetObjText(page, QStringLiteral("T2_備考1"), card.text(kT3, 25)); });
    }
}

struct StripItem {
    const char *label;
    QString value;
};

// The standardized price as calculated on tab 4 (宅地) or 5 (宅地見込地), drawn over the remarks.
void DrawCalculationStrip(ReportPage &page, const CardBuffer &card, const TransactionCardOptions &o, int c) {
    QString face;
    SetPrintFont(page, 250, 250, face);
    const bool prospective = IsProspectiveLandType(card.text(kT1, 11));
    const QString n = prospective ? QStringLiteral("ImN_T01_5") : QStringLiteral("ImN_T01_4");
    const QString grid = prospective ? QStringLiteral("vaSpread_T01_5") : QStringLiteral("vaSpread_T01_4");
    const auto v = [&](int i, const char *format) { return Plain(card.number(n, i), format); };
    if (!o.SSCheck14) {
        Step("計算式", [&] {
            std::vector<StripItem> items;
            items.push_back({"　　取引価格", v(1, "###,###,##0")});
            items.push_back({"　　事情補正", QStringLiteral("×　100/") + v(2, "##0.0")});
            items.push_back({"　　時点修正(月率変動率)", QStringLiteral("×　") + v(4, "##0.0") +
                                                             QStringLiteral("/100 (") + v(3, "#0.00") +
                                                             QStringLiteral("%)")});
            if (!prospective)
                items.push_back({"　　建付減価", card.number(QStringLiteral("SSCheck_T01_4"), 0) != 0
                                                     ? QStringLiteral("×　100/ －")
                                                     : QStringLiteral("×　100/") + v(5, "##0.0")});
            items.push_back({"　　標準化補正", QStringLiteral("×　100/") + v(prospective ? 5 : 6, "##0.0")});
            items.push_back({"　　推定価格(円/㎡) ", QStringLiteral("＝　") + v(prospective ? 6 : 7, "###,###,##0")});
            const int xs[] = {2400, 4400, 6400, 9400, 11400, 13400};
            for (size_t i = 0; i < items.size(); ++i) {
                const int x = c + xs[i];
                DrawTextBox(page, x, 26300, 10000, 250, 1, QString::fromUtf8(items[i].label));
                if (i == 0)
                    DrawTextBox(page, 0, 26600, c + 3900, 250, 2, items[i].value);
                else
                    DrawTextBox(page, x, 26600, 10000, 250, 1, items[i].value);
            }
        });
    }
    Step("相乗積", [&] {
        DrawTextBox(page, c + 2200, 26950, 10000, 250, 1, QStringLiteral("(相乗積)"));
        static const char *const kResidential[] = {"◆街路  ", "◆交通接近  ", "◆環境  ",
                                                   "◆画地  ", "◆行政  ",     "◆その他  "};
        static const char *const kProspective[] = {"◆画地  ", "◆行政  ", "◆その他  "};
        const int count = prospective ? 3 : 6, first = prospective ? 7 : 8;
        for (int k = 0; k < count; ++k) {
            const char *label = prospective ? kProspective[k] : kResidential[k];
            DrawTextBox(page, c + 3200 + 2500 * k, 26950, 10000, 250, 1,
                        QString::fromUtf8(label) + v(first + k, "##0.0"));
        }
    });
    Step("標準化補正", [&] {
        DrawTextBox(page, c + 2200, 27300, 10000, 250, 1, QStringLiteral("(標準化補正)"));
        int printed = 0;
        for (int r = 1; r <= 12; ++r) {
            const QString condition = card.cell(grid, 1, r);
            if (condition.isEmpty())
                continue;
            const int k = printed % 3 + 1, line = printed / 3 + 1;
            ++printed;
            const int t = 5400 * k, y = 27350 + 250 * line;
            QString content = card.cell(grid, 3, r);
            if (content.trimmed() == QStringLiteral("その他") && !card.cell(grid, 4, r).trimmed().isEmpty())
                content = card.cell(grid, 4, r);
            DrawTextBox(page, c + t - 2900, y, 1500, 250, 1, QStringLiteral("･") + condition);
            DrawTextBox(page, c + t - 1700, y, 5000, 250, 1, content);
            DrawTextBox(page, 0, y, c + t + 2300, 250, 2, Plain(card.cell(grid, 5, r).toDouble(), "0.0"));
        }
    });
}

} // namespace

void PRN_01_2(const T01CardCall &call) {
    StepScope scope(QStringLiteral("PRN_01_2"));
    if (!call.card || !call.options)
        return;
    const CardBuffer &card = *call.card;
    const TransactionCardOptions &o = *call.options;
    DrawerPage p = OpenT01DrawerPage(call, kT01MapForm, 500, 400);
    if (!p.page)
        return;
    ReportPage *page = p.page;
    const int c = p.own ? 0 : kT01MapSheetShift;
    Step("フォント", [&] {
        QString face;
        SetPrintFont(*page, 300, 300, face);
    });
    FillNamedFields(*page, card, o, call.text);
    if (o.SSCheck3)
        DrawCalculationStrip(*page, card, o, c);
    Step("位置図", [&] {
        ReportPage &target = *page;
        Print_CaseMapPictures(
            [&target](const QString &object, const QString &file) {
                if (ReportObject *pic = target.object(object))
                    pic->pictureFile = file;
            },
            o.SSCheck5 ? 1 : 0, QStringLiteral("取引(宅地・見込地)"), JireiDB_Folder(), card.text(kT1, 0),
            card.number(kN1, 0), 0, 0);
    });
    CloseDrawerPage(p, call.mode);
}

} // namespace doza
