/*
 * Holds what the two versions of page 1 have in common, from opening the page to writing each
 * field of the card at its fixed place. DrawS02Page1Items runs through the form from heading to
 * zoning, reading the card's text and number arrays by page and index. Each item runs under its
 * own error guard, so one that fails does not stop those after it. A flag selects the ring
 * version, where choice items go to DrawS02MaruItem and the rest is written as on the plain page.
 * Items expect the default font on entry, so one that narrows it must put it back.
 */
#include "reports/cards/s02/S02Page1Shared.h"

#include "cases/CardBuffer.h"
#include "common/IgnoringErrors.h"
#include "common/PrintFormat.h"
#include "common/TextBytes.h"
#include "reports/PrintTexts.h"
#include "reports/SiteTexts.h"
#include "reports/cards/CardPageTools.h"
#include "reports/cards/s02/S02CardOptions.h"
#include "reports/cards/s02/S02PageCall.h"
#include "reports/output/PageDrawing.h"
#include "reports/output/ReportForm.h"

namespace doza {

namespace {

// Height of the box behind S02Left, S02Right and S02RightBox. It equals the step between stacked
// lines, such as 25000, 25400 and 25800 in the zoning block, so neighbouring boxes touch without
// overlapping.
constexpr int kLineHeight = 400;

// The inputs of the indirect card by page, as the screen names them.
struct S02Inputs {
    // Held by reference, so the card must outlive this reader. in.t(2, 5) reads index 5 of
    // ImT_S02_2, and in.n(2, 5) the same index of ImN_S02_2.
    const CardBuffer &card;
    QString t(int page, int i) const { return card.text(QStringLiteral("ImT_S02_%1").arg(page), i); }
    double n(int page, int i) const { return card.number(QStringLiteral("ImN_S02_%1").arg(page), i); }
};

QString Num(double v, const char *format) {
    return FormatPrintNum(v, QString::fromLatin1(format));
}

// A text that narrows the page font past its byte limit, the default font again after it.
void ShrunkLeft(ReportPage &page, int x, int y, const QString &text, int limit, int width, int height) {
    const bool shrunk = S02ShrinkFor(page, text, limit, width, height);
    S02Left(page, x, y, text);
    // The font is reset only if it was changed, which relies on the page having the default font
    // when the item starts.
    if (shrunk)
        SetDefaultFont(page);
}

} // namespace

std::unique_ptr<ReportPage> OpenS02Page(const S02PageCall &call, const char *form, int offsetY) {
    CardPageArgs args;
    // A form named in the call takes precedence over the page's own one.
    args.form = call.crfrm.isEmpty() ? QString::fromUtf8(form) : call.crfrm;
    args.mode = call.mode;
    args.offsetX = 500;
    args.offsetY = offsetY;
    args.duplex = call.duplex;
    args.beginJob = true; // a request while the run's job is open continues that job
    args.printerKey = call.printerKey;
    args.fit = false;
    args.pdfQuality = 0;
    return OpenCardPage(args);
}

// The page 1 drawers call SetDefaultFont right after this, so the items start from the default
// font whether or not the ring was drawn.
void DrawS02SecretMark(ReportPage &page, const S02CardOptions &options) {
    ignoringErrors(QStringLiteral("秘"), [&] {
        if (options.SSCheck5)
            DrawSecretRing(page, {400, 500, true, 1800, 400, 1725, 350, 2325, 950});
        else
            SetDefaultFont(page);
    });
}

// No option is tested here; the caller decides whether the key prints and at what height.
void DrawS02Key(ReportPage &page, const CardBuffer &card, int y) {
    ignoringErrors(QStringLiteral("管理番号"), [&] {
        S02Right(
            page, 18800, y,
            ManagementKeyText(card.text(QStringLiteral("ImT_S02_1"), 0), card.number(QStringLiteral("ImN_S02_1"), 0)));
    });
}

void S02Left(ReportPage &page, int x, int y, const QString &text, int width) {
    DrawTextBox(page, x, y, width, kLineHeight, 1, text);
}

// The box starts at 0 and is as wide as edge, so the text ends at edge: 19200 means a right end of
// 19200.
void S02Right(ReportPage &page, int edge, int y, const QString &text) {
    DrawTextBox(page, 0, y, edge, kLineHeight, 2, text);
}

// Here the right end is x plus width: 6300 with width 1000 ends at 7300.
void S02RightBox(ReportPage &page, int x, int y, int width, const QString &text) {
    DrawTextBox(page, x, y, width, kLineHeight, 2, text);
}

// A text of exactly limit bytes keeps its font; with limit 60, the change begins at 61. On true
// the caller has to restore the default font itself, as ShrunkLeft does.
bool S02ShrinkFor(ReportPage &page, const QString &text, int limit, int width, int height) {
    if (AnsiByteLen(text) <= limit)
        return false;
    QString face;
    SetPrintFont(page, width, height, face);
    return true;
}

void DrawS02Page1Items(ReportPage &page, const S02PageCall &call, bool maru) {
    const CardBuffer &card = *call.card;
    const S02CardOptions &o = *call.options;
    const S02Inputs in{card};
    // The name identifies the item to ignoringErrors, and the lambda runs at once, so capturing
    // locals by reference is fine.
    auto step = [](const char *name, auto &&f) { ignoringErrors(QString::fromUtf8(name), f); };
    // An item the ○ page marks instead of writing.
    auto markOr = [&](S02MaruItem item, auto &&plain) {
        // The plain lambda is skipped on the ring page, so the field it reads is named a second
        // time in the ring drawer's table; change both together.
        if (maru)
            DrawS02MaruItem(page, card, item);
        else
            plain();
    };

    // Heading.
    step("事例番号", [&] { S02Left(page, 3000, 2100, in.t(1, 2)); });
    step("事例番号２", [&] { S02RightBox(page, 6300, 2100, 1000, Num(in.n(1, 4), "#")); });
    step("市区町村コード", [&] {
        // The two codes are padded to two and three digits and joined: 1 and 23 give "01023". If
        // both are zero nothing is written, where the padding would otherwise print "00000".
        if (in.n(1, 2) + in.n(1, 3) > 0)
            S02Left(page, 9600, 2100, Num(in.n(1, 2), "00") + Num(in.n(1, 3), "000"));
    });
    step("評価員", [&] { S02Left(page, 12600, 2100, in.t(1, 3)); });
    step("調査和暦", [&] { S02Left(page, 16900, 2100, in.t(1, 5)); });
    step("調査年月日", [&] {
        S02RightBox(page, 17500, 2100, 300, Num(in.n(1, 5), "#"));
        S02RightBox(page, 18200, 2100, 400, Num(in.n(1, 6), "#"));
        S02RightBox(page, 18900, 2100, 400, Num(in.n(1, 7), "#"));
    });

    // Location.
    step("所在地番", [&] {
        // SSCheck1 only selects the form of the address text. It can grow long, hence the narrower
        // font above 60 bytes.
        const QString text = CodePrintText(o.SSCheck1 ? 1 : 0, in.n(1, 2), in.n(1, 3), in.t(1, 6));
        ShrunkLeft(page, 3600, 3300, text, 60, 250, 300);
    });
    step("住居表示", [&] { S02Left(page, 3500, 4000, CornerBracketText(in.t(1, 7))); });
    step("仮換地", [&] { S02Left(page, 3500, 4500, ParenText(in.t(1, 8))); });
    step("所有者", [&] { S02Left(page, 14800, 3800, in.t(1, 9)); });
    step("土地の種別", [&] { markOr(S02MaruItem::LandKind, [&] { S02Left(page, 3500, 5100, in.t(1, 10)); }); });

    // Building.
    step("建築和暦", [&] { markOr(S02MaruItem::BuildEra, [&] { S02Left(page, 3500, 6200, in.t(1, 11)); }); });
    step("建築年月", [&] {
        // Year and month both sit 1400 further right on the ring form, where the era words are
        // preprinted in front of them.
        S02RightBox(page, maru ? 5800 : 4400, 6200, 400, Num(in.n(1, 8), "#"));
        S02RightBox(page, maru ? 6500 : 5100, 6200, 400, Num(in.n(1, 9), "#"));
    });
    step("階数", [&] {
        S02RightBox(page, 9000, 6200, 500, Num(in.n(1, 12), "#"));
        S02RightBox(page, 10500, 6200, 500, Num(in.n(1, 13), "#"));
    });
    step("建築面積", [&] { S02RightBox(page, 4500, 7000, 1700, Num(in.n(1, 10), "#,##0.00")); });
    step("延床面積", [&] { S02RightBox(page, 4500, 7800, 1700, Num(in.n(1, 11), "#,##0.00")); });
    step("構造", [&] {
        // markOr does not fit here, because the ring page draws two things: the ring and, beside
        // it, the free text of index 13. The plain page merges both fields into one text.
        if (maru) {
            DrawS02MaruItem(page, card, S02MaruItem::Structure);
            S02Left(page, 12400, 7000, in.t(1, 13));
        } else {
            S02Left(page, 8600, 7000, OtherOrText(in.t(1, 12), in.t(1, 13)));
        }
    });
    step("用途", [&] { S02Left(page, 8600, 7800, in.t(1, 14)); });
    step("入居状況", [&] { ShrunkLeft(page, 14400, 6200, in.t(1, 15), 34, 280, 300); });
    // This text goes into a named object of the form, so its place comes from the form and not
    // from coordinates here.
    step("敷地建物適応状態", [&] { SetObjTextInPageFont(page, QStringLiteral("敷地建物適応状態"), in.t(1, 16)); });

    // Contract.
    step("事情の有無", [&] { markOr(S02MaruItem::Circumstance, [&] { S02Left(page, 3500, 8600, in.t(1, 17)); }); });
    step("事情の内容", [&] { S02Left(page, 6000, 8600, in.t(1, 18)); });
    step("補正率", [&] { S02RightBox(page, 18300, 8600, 800, SignedRateText(in.n(1, 14), 1)); });
    step("契約当事者", [&] { markOr(S02MaruItem::Party, [&] { S02Left(page, 3500, 9400, in.t(1, 19)); }); });
    step("自己取扱", [&] { markOr(S02MaruItem::OwnHandling, [&] { S02Left(page, 8000, 9400, in.t(1, 20)); }); });
    step("その他収集源", [&] { S02Left(page, 12000, 9400, in.t(1, 21)); });

    // Nearby lots.
    step("付近標準地", [&] { S02Left(page, 3500, 10100, in.t(1, 22)); });
    step("付近標準地番号", [&] {
        S02Right(page, 9900, 10100, LotUseNoText(in.n(1, 17)));
        S02Right(page, 11300, 10100, Num(in.n(1, 18), "#"));
    });
    // Number 21 is used twice: here with the place name, and in the next step as the first part of
    // the lot number.
    step("付近基準地", [&] { S02Left(page, 13700, 10100, CityNameWithPrefKind(in.t(1, 23), in.n(1, 21))); });
    step("付近基準地番号", [&] {
        S02Right(page, 17700, 10100, LotUseNoText(in.n(1, 21)));
        S02Right(page, 19000, 10100, Num(in.n(1, 22), "#"));
    });

    // Materials and parties.
    step("資料の確認", [&] { markOr(S02MaruItem::Materials, [&] { S02Left(page, 3500, 10900, in.t(1, 24)); }); });
    step("付近の目標物", [&] { S02Left(page, 12000, 10900, in.t(1, 25)); });
    step("契約貸主", [&] { markOr(S02MaruItem::Lessor, [&] { S02Left(page, 3500, 11700, in.t(1, 26)); }); });
    step("契約借主", [&] { markOr(S02MaruItem::Lessee, [&] { S02Left(page, 12000, 11700, in.t(1, 27)); }); });

    // Street.
    step("地域の特性", [&] { S02Left(page, 3700, 12900, in.t(2, 0), 15000); });
    step("街路方位", [&] {
        // When the no-road check is set, it takes the place of the direction, and text 1 is not
        // printed even if the card holds one.
        if (card.number(QStringLiteral("SSCheck_S02_2"), 0) == 1) {
            if (maru)
                DrawS02MaruItem(page, card, S02MaruItem::FrontRoad);
            else
                S02Left(page, 4500, 13700, QStringLiteral("接面道路なし"));
        } else {
            S02Left(page, 4500, 13700, in.t(2, 1));
        }
    });
    step("幅員", [&] { S02RightBox(page, 6900, 13700, 1600, Num(in.n(2, 0), "#,##0.0")); });
    step("街路駅前区分", [&] { markOr(S02MaruItem::StationSquare, [&] { S02Left(page, 9000, 13700, in.t(2, 2)); }); });
    step("歩道の状態", [&] { markOr(S02MaruItem::Sidewalk, [&] { S02Left(page, 12000, 13700, in.t(2, 3)); }); });
    step("舗装の状態", [&] { markOr(S02MaruItem::Paving, [&] { S02Left(page, 15000, 13700, in.t(2, 4)); }); });
    // The limit is only 6 bytes, so this field changes to the narrower font much sooner than the
    // road name after it, which has 22.
    step("街路種類", [&] { ShrunkLeft(page, 3500, 14500, in.t(2, 5), 6, 290, 300); });
    step("道路名", [&] { ShrunkLeft(page, 6000, 14500, in.t(2, 6), 22, 280, 300); });
    step("系統連続性", [&] { markOr(S02MaruItem::Network, [&] { S02Left(page, 12000, 14500, in.t(2, 7)); }); });
    step("特定道路までの距離", [&] { S02Right(page, 19200, 14500, DistanceText_Case(in.n(2, 1))); });

    // Traffic.
    step("最寄り駅近接区分", [&] { markOr(S02MaruItem::Proximity, [&] { S02Left(page, 7600, 15200, in.t(2, 11)); }); });
    step("最寄り駅線", [&] { S02Left(page, 2400, 15600, in.t(2, 8)); });
    step("最寄り駅", [&] { S02Left(page, 2400, 16000, in.t(2, 9)); });
    step("最寄り駅方位", [&] { S02Left(page, 6000, 15600, in.t(2, 10)); });
    step("最寄り駅距離", [&] {
        S02Right(page, 10100, 15600, DistanceText_Case(in.n(2, 2)));
        S02Right(page, 10100, 16000, DistanceText_Case(in.n(2, 3)));
    });
    step("最寄りバス停", [&] { ShrunkLeft(page, 10400, 15600, in.t(2, 12), 18, 280, 300); });
    step("最寄りバス停方位", [&] { S02Left(page, 14500, 15600, in.t(2, 13)); });
    step("最寄りバス停距離", [&] {
        S02Right(page, 19600, 15600, DistanceText_Case(in.n(2, 4)));
        S02Right(page, 19600, 16000, DistanceText_Case(in.n(2, 5)));
    });

    // Facilities.
    step("最寄り施設", [&] {
        S02Left(page, 2400, 16700, in.t(2, 14));
        S02Left(page, 8600, 16700, in.t(2, 15));
        S02Left(page, 14400, 16700, in.t(2, 16));
    });
    step("最寄り施設距離", [&] {
        S02Right(page, 7000, 17100, DistanceText_Case(in.n(2, 6)));
        S02Right(page, 13200, 17100, DistanceText_Case(in.n(2, 7)));
        S02Right(page, 19000, 17100, DistanceText_Case(in.n(2, 8)));
    });

    // Environment.
    step("日照通風等", [&] { markOr(S02MaruItem::Sunshine, [&] { S02Left(page, 3700, 18100, in.t(2, 17)); }); });
    step("地質地盤地勢等", [&] { markOr(S02MaruItem::Geology, [&] { S02Left(page, 8600, 18100, in.t(2, 18)); }); });
    step("嫌悪施設", [&] { S02Left(page, 3700, 19100, in.t(2, 19)); });
    step("嫌悪施設距離", [&] { S02Right(page, 12000, 19500, DistanceText_Case(in.n(2, 9))); });
    step("隣接不動産", [&] { SetObjTextInPageFont(page, QStringLiteral("隣接不動産"), in.t(2, 20)); });
    step("水道", [&] { markOr(S02MaruItem::Water, [&] { S02Left(page, 14500, 18000, in.t(2, 21)); }); });
    step("ガス", [&] { markOr(S02MaruItem::Gas, [&] { S02Left(page, 14500, 18800, in.t(2, 22)); }); });
    step("下水道", [&] { markOr(S02MaruItem::Sewer, [&] { S02Left(page, 14500, 19600, in.t(2, 23)); }); });
    step("環境その他", [&] { S02Left(page, 3700, 20300, in.t(2, 24), 15000); });

    // Site.
    step("地積", [&] {
        S02Right(page, 6300, 21200, Num(in.n(3, 0), "#,###,##0.00"));
        S02Right(page, 10500, 21200, Num(in.n(3, 1), "#,###,##0.00"));
        S02Right(page, 14800, 21200, Num(in.n(3, 2), "#,###,##0.00"));
    });
    step("間口奥行", [&] {
        S02Right(page, 5500, 22000, Num(in.n(3, 3), "#.#"));
        S02Right(page, 7800, 22000, Num(in.n(3, 4), "#.#"));
    });
    // Both versions use text 0 with numbers 5 and 6. The plain page folds them into one text
    // through SlopeText, while the ring page shows marks and prints the numbers separately.
    step("高低差", [&] {
        markOr(S02MaruItem::HeightDiff,
               [&] { S02Left(page, 9500, 22000, SlopeText(in.t(3, 0), in.n(3, 5), in.n(3, 6), 0)); });
    });
    step("傾斜度", [&] { markOr(S02MaruItem::Slope, [&] { S02Left(page, 14900, 22000, in.t(3, 1)); }); });
    // The ring form needs the direction 1000 further right and the angle 900 further right than
    // the plain one.
    step("傾斜向", [&] { S02Left(page, maru ? 17000 : 16000, 22000, in.t(3, 2)); });
    step("傾斜角", [&] { S02Right(page, maru ? 18600 : 17700, 22000, Num(in.n(3, 7), "#")); });
    step("形状", [&] { markOr(S02MaruItem::Shape, [&] { S02Left(page, 3900, 22800, in.t(3, 3)); }); });
    step("接面状況", [&] { markOr(S02MaruItem::Frontage, [&] { S02Left(page, 3900, 23800, in.t(3, 4)); }); });
    constexpr int kSideY[] = {23500, 23900, 24300};
    constexpr S02MaruItem kSidePaving[] = {S02MaruItem::SidePaving1, S02MaruItem::SidePaving2,
                                           S02MaruItem::SidePaving3};
    // Direction and paving alternate in the text array while the widths are consecutive numbers.
    // For k = 0 these are texts 5 and 6 with number 8; for k = 2, texts 9 and 10 with number 10.
    for (int k = 0; k < 3; ++k) {
        const QString n = QString::number(k + 1);
        ignoringErrors(QStringLiteral("接面方位") + n, [&] { S02Left(page, 8600, kSideY[k], in.t(3, 5 + 2 * k)); });
        ignoringErrors(QStringLiteral("接面幅員") + n,
                       [&] { S02Right(page, 11000, kSideY[k], Num(in.n(3, 8 + k), "0.0")); });
        ignoringErrors(QStringLiteral("接面舗装") + n, [&] {
            // DropNoneText applies to the plain page only; the ring page looks up the card's word
            // without it.
            markOr(kSidePaving[k], [&] { S02Left(page, 11500, kSideY[k], DropNoneText(in.t(3, 6 + 2 * k))); });
        });
    }
    step("セットバック", [&] { markOr(S02MaruItem::SetBack, [&] { S02Left(page, 15700, 23500, in.t(3, 11)); }); });
    step("セットバック面積", [&] { S02Right(page, 19200, 23500, Num(in.n(3, 11), "#,###,##0.00")); });
    step("画地その他", [&] { S02Left(page, 14100, 24200, in.t(3, 12)); });

    // Zoning.
    step("区域区分", [&] { markOr(S02MaruItem::AreaDivision, [&] { S02Left(page, 3900, 24900, in.t(3, 13)); }); });
    step("主たる用途地域", [&] { markOr(S02MaruItem::UseDistrict, [&] { S02Left(page, 3900, 25700, in.t(3, 14)); }); });
    constexpr int kDistrictY[] = {25000, 25400, 25800};
    // Each row takes three texts and two numbers. k = 0 reads texts 15 to 17 and numbers 12 and
    // 13; k = 2 reads texts 21 to 23 and numbers 16 and 17. A fourth row would run into text 24,
    // the fire district, and number 18, the first building coverage value.
    for (int k = 0; k < 3; ++k) {
        const QString n = QString::number(k + 1);
        ignoringErrors(QStringLiteral("地域地区") + n, [&] {
            S02Left(page, 14600, kDistrictY[k], OtherOrText(in.t(3, 15 + 3 * k), in.t(3, 16 + 3 * k)));
        });
        ignoringErrors(QStringLiteral("地域地区種") + n, [&] {
            const double kind = in.n(3, 12 + 2 * k);
            // Zero means no kind was entered. The test keeps the unit from being printed without a
            // number; a kind of 2 prints "2 種".
            if (kind != 0)
                S02Right(page, 17800, kDistrictY[k], Num(kind, "#") + QStringLiteral(" 種"));
        });
        ignoringErrors(QStringLiteral("地域地区高度") + n, [&] {
            const QString height = DropNoneText(in.t(3, 17 + 3 * k));
            // Tested after DropNoneText, so a text it reduces to nothing draws no box.
            if (!height.isEmpty())
                S02Left(page, 18100, kDistrictY[k], height);
        });
        ignoringErrors(QStringLiteral("高さ制限") + n, [&] {
            S02Right(page, 19600, kDistrictY[k], AppendUnitText(in.n(3, 13 + 2 * k), QStringLiteral(" m")));
        });
    }
    // Coverage uses numbers 18 and 19 and floor area ratio 20 and 21, following straight on from
    // the district rows.
    step("建ぺい率", [&] {
        S02Right(page, 6000, 26700, Num(in.n(3, 18), "#"));
        S02Right(page, 8200, 26700, Num(in.n(3, 19), "#"));
    });
    step("容積率", [&] {
        S02Right(page, 12000, 26700, Num(in.n(3, 20), "#"));
        S02Right(page, 14200, 26700, Num(in.n(3, 21), "#"));
    });
    step("防火地域", [&] { markOr(S02MaruItem::FireDistrict, [&] { S02Left(page, 16500, 26700, in.t(3, 24)); }); });
}

} // namespace doza
