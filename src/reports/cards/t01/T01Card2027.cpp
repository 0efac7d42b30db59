/*
 * Fills one page of the transaction card from the stored texts and numbers of a case, either
 * circling preprinted words or writing the words out. The two entry functions at the end pick a
 * form and a flag and meet in DrawCard2027, which gets the page, runs Card2027::draw once and
 * closes the page only if this call owns it. draw goes section by section, and its writes to the
 * page run inside step, so they are guarded field by field. The page font is shared state: code
 * that changes it puts the default font back before the next field is written.
 */
#include "reports/cards/t01/T01Card2027.h"

#include <QCoreApplication>
#include <utility>

#include "cases/CardBuffer.h"
#include "common/EraDate.h"
#include "common/IgnoringErrors.h"
#include "common/PrintFormat.h"
#include "common/StepLog.h"
#include "common/TextBytes.h"
#include "platform/text/VbText.h"
#include "reports/PrintTexts.h"
#include "reports/cards/CardPageTools.h"
#include "reports/cards/t01/T01CardOptions.h"
#include "reports/cards/t01/T01Drawers.h"
#include "reports/cards/t01/T01MapPage.h"
#include "reports/output/PageDrawing.h"

namespace doza {

namespace {

const QString kMoney = QStringLiteral("#,###,###,###");
const QString kArea = QStringLiteral("#,##0.00");

// One drawing of the card: the ○-mark form circles the words of the choice groups, the plain form writes them.
class Card2027 {
public:
    // Dereferences both pointers at once, so the caller must have ruled out null; DrawCard2027
    // does that before it builds the object.
    Card2027(ReportPage &page, const T01CardCall &call, bool marks)
        : page(page), card(*call.card), o(*call.options), marks(marks) {}

    // The order matters at the start: marks are cleared and the default font is set before any
    // section writes, because the sections only add circles and text on top of that state.
    void draw() {
        // Must come before every choice call, since those switch single circles on and a later
        // reset would hide them again. The plain form has no circles to clear.
        if (marks)
            step(QStringLiteral("PRN_01_5_Cla"), [&] { HideT01Card2027Marks(page); });
        step(QStringLiteral("SetDefaultFont"), [&] { SetDefaultFont(page); });
        step(QStringLiteral("焼区分ラベル"), [&] { SetYakiLabelMark(page, o.SSOption5); });
        step(QStringLiteral("事例区分"), [&] { caseClass(); });
        header();
        prices();
        building();
        dates();
        circumstances();
        sources();
        region();
        lot();
        planning();
        step(QStringLiteral("価格水準の計算式"), [&] { formulaLine(); });
        step(QStringLiteral("レイヤ1"), [&] { ShiftLayerPos(page, kFirstLayer, 0, -100, 0); });
    }

private:
    // The page, card and options are only referenced, so they must outlive the object;
    // DrawCard2027 uses it as a temporary within one statement.
    ReportPage &page;
    const CardBuffer &card;
    const TransactionCardOptions &o;
    const bool marks;

    // Hands the work to ignoringErrors under the field's name, so that one field is guarded apart
    // from the next. Arguments computed by the caller are evaluated before this guard begins.
    template <class F> void step(const QString &name, F &&f) { ignoringErrors(name, f); }

    // The first argument picks the array and the second the entry: t(1, 12) reads entry 12 of
    // ImT_T01_1. Texts and numbers are counted separately, so t(1, 12) is the type while n(1, 12)
    // is the land's unit price.
    QString t(int p, int i) const { return card.text(QStringLiteral("ImT_T01_%1").arg(p), i); }
    double n(int p, int i) const { return card.number(QStringLiteral("ImN_T01_%1").arg(p), i); }

    void set(const QString &field, const QString &text) {
        step(field, [&] { SetObjText(page, field, text); });
    }
    void num(const QString &field, int p, int i, const QString &format) { set(field, FormatPrintNum(n(p, i), format)); }
    void show(const QString &name, bool visible) {
        step(name, [&] { SetObjVisible(page, name, visible); });
    }
    // ○ form: the group's word circled; plain form: the text written into the field.
    void choice(T01MarkGroup group, const QString &plainField, const QString &text) {
        // In the ○ form the field name serves only as the step's name, and the result of
        // ShowT01Mark is dropped: a word without a circle leaves the group unmarked. Groups that
        // need a substitute text call ShowT01Mark themselves, as sources and transport do.
        if (marks)
            step(plainField, [&] { ShowT01Mark(page, group, text); });
        else
            set(plainField, text);
    }
    // A text whose measured part is longer than the limit is written in the page font of that width, the
    // default font restored after.
    void shrinkable(const QString &field, const QString &text, int limit, int width, const QString &measured) {
        // The limit counts the bytes given by AnsiByteLen, not characters, and is inclusive: with
        // a limit of 14, 14 bytes keep the default font and 15 switch to the narrower one. The
        // measured text may differ from the printed one.
        step(field, [&] {
            if (AnsiByteLen(measured) > limit) {
                QString face;
                SetPrintFont(page, width, 300, face);
                SetObjTextInPageFont(page, field, text);
                // Without this the narrow font would stay on the page and carry over to later
                // texts that use the page font.
                SetDefaultFont(page);
            } else {
                SetObjText(page, field, text);
            }
        });
    }
    void shrinkable(const QString &field, const QString &text, int limit, int width) {
        shrinkable(field, text, limit, width, text);
    }
    // The stored year is a double; the cast drops any fraction before the year is turned into
    // text.
    static QString eraYear(double year) { return EraYearText(qint32(year), QStringLiteral("#")); }
    // The unit is added whatever the number formats to, so the field is never left empty.
    static QString distance(double metres) {
        return FormatPrintNum(metres, QStringLiteral("#,###")) + QStringLiteral(" m");
    }
    // Trailing blanks are dropped so that a padded entry still equals the words it is compared
    // with in prices.
    QString type() const { return RTrimBlanks(t(1, 12)); }

    void caseClass() {
        const QString opt = QStringLiteral("SSOption_T01_1");
        // Entry 2 is tested first and wins if both are set. With neither set, the field and its
        // mark stay as the form has them.
        if (card.number(opt, 2) != 0) {
            SetObjText(page, QStringLiteral("N_事例区分"), QString());
            SetObjVisible(page, QStringLiteral("事例区分_秘"), false);
        } else if (card.number(opt, 3) != 0) {
            SetObjText(page, QStringLiteral("N_事例区分"), QStringLiteral("秘"));
            SetObjVisible(page, QStringLiteral("事例区分_秘"), true);
        }
    }

    void location() {
        step(QStringLiteral("T_所在及び地番"), [&] {
            // With SSCheck22 only the first part of the location is printed; otherwise entries 36
            // and 47 are joined directly behind it, with no separator. header skips two more
            // fields under the same option.
            const QString base = o.SSCheck22 ? t(1, 6) : t(1, 6) + t(1, 36) + t(1, 47);
            const QString text = CodePrintText(o.SSCheck1 ? 1 : 0, n(1, 2), n(1, 3), base);
            ReportObject *field = page.object(QStringLiteral("T_所在及び地番"));
            // The whole printed text is measured, including whatever CodePrintText adds, so
            // ticking SSCheck1 can be what pushes a location past 60 bytes.
            if (AnsiByteLen(text) > 60) {
                QString face;
                SetPrintFont(page, 250, 300, face);
                // The smaller size is set on the field's own font as well as on the page font. The
                // object is looked up by name and may be null, hence the test here and again
                // below.
                if (field) {
                    field->font.zenWidth = 250;
                    field->font.zenHeight = 300;
                    field->font.hanWidth = 125;
                    field->font.hanHeight = 300;
                }
            }
            SetObjText(page, QStringLiteral("T_所在及び地番"), text);
            if (field)
                field->defaultPitch = false; // squeezed into its box rather than cut off
            // Runs for short and long locations alike, so the next field starts from the default
            // font either way.
            SetDefaultFont(page);
        });
    }

    // The length test looks at the name alone although the attribute is passed into the printed
    // text: a 14-byte name stays in the default font whatever its attribute adds.
    void party(const QString &field, int nameIndex, int attributeIndex) {
        const QString name = t(1, nameIndex);
        shrinkable(field, PartyNameForPrint(name, t(1, attributeIndex), o.Option1), 14, 290, name);
    }

    void header() {
        set(QStringLiteral("T_整理番号1"), t(1, 0));
        num(QStringLiteral("N_整理番号2"), 1, 0, QStringLiteral("#"));
        set(QStringLiteral("T_事例番号1"), t(1, 2));
        num(QStringLiteral("N_事例番号2"), 1, 4, QStringLiteral("#"));
        // The two numbers are padded to two and three digits, so 13 and 101 give 13101, and 1 and
        // 5 give 01005. When both are 0 the field is not touched, as the padding would otherwise
        // print 00000.
        if (n(1, 2) + n(1, 3) != 0)
            set(QStringLiteral("N_市区町村コード"),
                VbFormat(n(1, 2), QStringLiteral("00")) + VbFormat(n(1, 3), QStringLiteral("000")));
        set(QStringLiteral("T_作成者"), t(1, 3));
        set(QStringLiteral("T_調査年月日_年号"), t(1, 5));
        num(QStringLiteral("N_調査年月日_年"), 1, 5, QStringLiteral("#"));
        num(QStringLiteral("N_調査年月日_月"), 1, 6, QStringLiteral("#"));
        num(QStringLiteral("N_調査年月日_日"), 1, 7, QStringLiteral("#"));
        location();
        // The same option that shortens the location in location() also leaves these two fields
        // unwritten.
        if (!o.SSCheck22) {
            set(QStringLiteral("T_住居表示"), t(1, 7));
            set(QStringLiteral("T_仮換地番号"), t(1, 8));
        }
        party(QStringLiteral("T_所有者（前）"), 9, 32);
        party(QStringLiteral("T_所有者（後）"), 10, 31);
        choice(T01MarkGroup::LandKind, QStringLiteral("T_土地の種別"), t(1, 11));
        // The ○ form has a field of its own for the free text of the type, while the plain form
        // has one field, so there OtherOrText makes a single text of both entries.
        if (marks) {
            choice(T01MarkGroup::Type, QStringLiteral("類型"), t(1, 12));
            set(QStringLiteral("T_類型その他"), t(1, 13));
        } else {
            set(QStringLiteral("T_類型"), OtherOrText(t(1, 12), t(1, 13)));
        }
        set(QStringLiteral("T_現況地目"), t(1, 14));
    }

    void prices() {
        num(QStringLiteral("N_取引価格総額"), 1, 17, kMoney);
        set(QStringLiteral("T_配分法の適用"), OtherKindText(t(1, 37), t(1, 38)));
        num(QStringLiteral("N_取引価格土地総額"), 1, 11, kMoney);
        num(QStringLiteral("N_取引価格土地単価1"), 1, 12, kMoney);
        // A building on the lot has its price printed even when it is 0.
        const bool built = type() == u"建付地" || type() == u"貸家建付地";
        // Entry 14 is the total and 15 the unit price. Each is tested on its own value, so a total
        // of 0 prints as "0" even beside a unit price that is not 0.
        for (auto [field, index] : {std::pair{QStringLiteral("N_取引価格建物総額"), 14},
                                    std::pair{QStringLiteral("N_取引価格建物単価1"), 15}})
            set(field, built && n(1, index) == 0 ? QStringLiteral("0") : FormatPrintNum(n(1, index), kMoney));
        num(QStringLiteral("N_取引価格その他"), 1, 16, kMoney);
        const bool leased = type() == u"底地" || type() == u"借地権";
        // The corrected price appears only when it tells something new: with 150,000 in both
        // entries 12 and 13 the field stays unwritten, with 150,000 and 142,500 it shows 142,500.
        // For 底地 and 借地権, SSCheck18 prints it even when the two are equal.
        if (n(1, 13) != n(1, 12) || (leased && o.SSCheck18))
            num(QStringLiteral("N_更地価格等補正"), 1, 13, kMoney);
        set(QStringLiteral("T_地代区分"), Trim(t(1, 39)));
        num(QStringLiteral("N_地代"), 1, 40, kMoney);
        set(QStringLiteral("T_借地開始時期"),
            t(1, 40) + (n(1, 36) != 0 ? eraYear(n(1, 36)) + QStringLiteral("年") : QString()));
        set(QStringLiteral("T_相続税路線価年度"), t(1, 42) + FormatPrintNum(n(1, 41), QStringLiteral("#")));
        num(QStringLiteral("N_相続税路線価"), 1, 42, kMoney);
    }

    void building() {
        // Built up from era, year and month, where a 0 drops its part together with its unit: a
        // year without a month ends at 年, and a month without a year follows the era text
        // directly.
        QString time = t(1, 16);
        if (n(1, 18) != 0)
            time += eraYear(n(1, 18)) + QStringLiteral("年");
        if (n(1, 19) != 0)
            time += FormatPrintNum(n(1, 19), QStringLiteral("#")) + QStringLiteral("月");
        set(QStringLiteral("T_建築時期"), time);
        num(QStringLiteral("N_建築面積"), 1, 20, kArea);
        // As with the type, the ○ form keeps the free text in a separate field and the plain form
        // merges it into one.
        if (marks) {
            choice(T01MarkGroup::Structure, QStringLiteral("構造"), t(1, 17));
            set(QStringLiteral("T_構造その他"), t(1, 18));
        } else {
            set(QStringLiteral("T_構造"), OtherOrText(t(1, 17), t(1, 18)));
        }
        num(QStringLiteral("N_階数_地上"), 1, 22, QStringLiteral("#"));
        num(QStringLiteral("N_階数_地下"), 1, 23, QStringLiteral("#"));
        num(QStringLiteral("N_延床面積"), 1, 21, kArea);
        set(QStringLiteral("T_用途"), t(1, 19));
    }

    void dates() {
        set(QStringLiteral("T_契約日_年号"), t(1, 41));
        set(QStringLiteral("N_契約日_年"), eraYear(n(1, 38)));
        // The contract date is not stored in running order: its year is entry 38, its month 37 and
        // its day 39. The registration date below does run in order, as 24, 25 and 26.
        num(QStringLiteral("N_契約日_月"), 1, 37, QStringLiteral("#"));
        num(QStringLiteral("N_契約日_日"), 1, 39, QStringLiteral("#"));
        set(QStringLiteral("T_登記原因日_年号"), t(1, 20));
        set(QStringLiteral("N_登記原因日_年"), eraYear(n(1, 24)));
        num(QStringLiteral("N_登記原因日_月"), 1, 25, QStringLiteral("#"));
        num(QStringLiteral("N_登記原因日_日"), 1, 26, QStringLiteral("#"));
    }

    void circumstances() {
        choice(T01MarkGroup::Circumstance, QStringLiteral("T_取引事情_事情の有無"), t(1, 22));
        if (marks) {
            step(QStringLiteral("事情の内容"), [&] {
                // ShowT01Mark has to stand first, because calling it is what draws the circle;
                // with the comparison in front, kinds other than 限定価格 would never be circled. The
                // detail text is written only for 限定価格.
                if (ShowT01Mark(page, T01MarkGroup::CircumstanceKind, t(1, 23)) && RTrimBlanks(t(1, 23)) == u"限定価格")
                    SetObjText(page, QStringLiteral("T_取引事情_限定価格"), t(1, 24));
            });
            set(QStringLiteral("T_取引事情その他"), t(1, 25));
        } else {
            set(QStringLiteral("T_取引事情_限定価格"), PriceKindText(t(1, 23), t(1, 24), t(1, 25)));
        }
        set(QStringLiteral("N_補正率"), SignedRateText(n(1, 27), 1));
    }

    void sources() {
        if (marks) {
            step(QStringLiteral("契約当事者"), [&] {
                const QString party = t(1, 26);
                // A party with no circle of its own is written out, and the preprinted label is
                // hidden to make way for it. A blank entry leaves the label standing with nothing
                // circled.
                if (!ShowT01Mark(page, T01MarkGroup::Contractor, party) && !RTrimBlanks(party).isEmpty()) {
                    SetObjVisible(page, QStringLiteral("Label_契約当事者"), false);
                    SetObjText(page, QStringLiteral("T_契約当事者"), party);
                }
            });
        } else {
            set(QStringLiteral("T_事例収集源_契約当事者"), t(1, 26));
        }
        choice(T01MarkGroup::SelfHandled, QStringLiteral("T_事例収集源_自己取扱"), t(1, 27));
        set(QStringLiteral("T_事例収集源その他"), t(1, 28));
        // Entry 32 belongs to the seller and 31 to the buyer, the same pairing header uses for the
        // former and the new owner.
        choice(T01MarkGroup::Seller, QStringLiteral("T_取引当事者_売主"), t(1, 32));
        choice(T01MarkGroup::Buyer, QStringLiteral("T_取引当事者_買主"), t(1, 31));
    }

    void road() {
        // A number other than 0 means the lot has no road in front. The plain form then prints
        // 接面道路なし in place of the direction, while the ○ form shows label and circle and still
        // writes the direction.
        const bool noRoad = card.number(QStringLiteral("SSCheck_T01_2"), 0) != 0;
        if (marks) {
            show(QStringLiteral("Label_接面道路"), noRoad);
            if (noRoad)
                show(QStringLiteral("前面道路_接面道路なし"), true);
            set(QStringLiteral("T_前面道路_方位"), t(2, 1));
        } else {
            set(QStringLiteral("T_前面道路_方位"), noRoad ? QStringLiteral("接面道路なし") : t(2, 1));
        }
        num(QStringLiteral("N_幅員"), 2, 0, QStringLiteral("0.0"));
        if (marks) {
            // Hidden first and shown again only for 駅前広場, so the label and its circle appear
            // together or not at all.
            show(QStringLiteral("Label_駅前広場"), false);
            if (t(2, 2) == u"駅前広場") {
                show(QStringLiteral("Label_駅前広場"), true);
                show(QStringLiteral("前面道路_駅前広場"), true);
            }
        } else {
            set(QStringLiteral("T_前面道路_駅前広場"), OtherOrText(t(2, 2), QString()));
        }
        choice(T01MarkGroup::Sidewalk, QStringLiteral("T_歩道の有無"), t(2, 3));
        choice(T01MarkGroup::Paving, QStringLiteral("T_舗装の状態"), t(2, 4));
        set(QStringLiteral("T_前面道路_種類"), t(2, 5));
        shrinkable(QStringLiteral("T_前面道路_名称"), t(2, 6), 22, 280);
        choice(T01MarkGroup::Continuity, QStringLiteral("T_系統連続性"), t(2, 7));
        num(QStringLiteral("N_特定道路までの距離"), 2, 1, QStringLiteral("0.0"));
    }

    void transport() {
        shrinkable(QStringLiteral("T_最寄駅"), t(2, 8), 18, 290);
        set(QStringLiteral("T_最寄駅_方位"), t(2, 10));
        shrinkable(QStringLiteral("T_最寄駅_駅名"), t(2, 9), 18, 290);
        if (marks) {
            step(QStringLiteral("近接区分"), [&] {
                // 接面 has no preprinted word to circle when the lookup fails, so it is written out
                // in place of the label. Any other unmatched word leaves the label as it is.
                if (!ShowT01Mark(page, T01MarkGroup::Proximity, t(2, 11)) && RTrimBlanks(t(2, 11)) == u"接面") {
                    SetObjVisible(page, QStringLiteral("Label_近接区分"), false);
                    SetObjText(page, QStringLiteral("T_最寄り駅_近接区分"), t(2, 11));
                }
            });
        } else {
            set(QStringLiteral("T_最寄り駅_近接区分"), t(2, 11));
        }
        set(QStringLiteral("N_最寄駅_道路距離"), distance(n(2, 2)));
        set(QStringLiteral("N_最寄駅_直線距離"), distance(n(2, 3)));
        shrinkable(QStringLiteral("T_最寄バス停"), t(2, 12), 18, 290);
        set(QStringLiteral("T_最寄バス停_方位"), t(2, 13));
        set(QStringLiteral("N_最寄バス停_道路距離"), distance(n(2, 4)));
        set(QStringLiteral("N_最寄バス停_直線距離"), distance(n(2, 5)));
        set(QStringLiteral("T_最寄公共施設"), t(2, 14));
        set(QStringLiteral("N_最寄公共施設_道路距離"), distance(n(2, 6)));
        set(QStringLiteral("T_最寄商業施設"), t(2, 15));
        set(QStringLiteral("N_最寄商業施設_道路距離"), distance(n(2, 7)));
        set(QStringLiteral("T_交通_その他"), t(2, 16));
        set(QStringLiteral("N_その他_道路距離"), distance(n(2, 8)));
    }

    void region() {
        set(QStringLiteral("T_地域の特性"), t(2, 0));
        road();
        transport();
        choice(T01MarkGroup::Sunlight, QStringLiteral("T_日照通風等"), t(2, 17));
        choice(T01MarkGroup::Soil, QStringLiteral("T_地質地盤"), t(2, 18));
        set(QStringLiteral("T_隣接不動産等周囲の状態"), t(2, 19));
        choice(T01MarkGroup::Water, QStringLiteral("T_水道"), t(2, 20));
        choice(T01MarkGroup::Gas, QStringLiteral("T_ガス"), t(2, 21));
        choice(T01MarkGroup::Sewer, QStringLiteral("T_下水道"), t(2, 22));
        set(QStringLiteral("T_危険・嫌悪施設の状態"), t(2, 23));
        set(QStringLiteral("N_危険･嫌悪施設道路距離"), DistanceText_Case(n(2, 9)));
    }

    void lot() {
        num(QStringLiteral("N_公簿"), 3, 0, kArea);
        num(QStringLiteral("N_実測"), 3, 1, kArea);
        num(QStringLiteral("N_私道"), 3, 2, kArea);
        num(QStringLiteral("N_間口"), 3, 3, QStringLiteral("0.0"));
        num(QStringLiteral("N_奥行"), 3, 4, QStringLiteral("0.0"));
        if (marks) {
            choice(T01MarkGroup::HeightDiff, QStringLiteral("高低差"), t(3, 0));
            const QString diff = RTrimBlanks(t(3, 0));
            // The two amounts belong to a difference up or down, so for 等高 or a blank entry their
            // fields are not written. The plain form leaves that decision to SlopeText, which gets
            // the word and both amounts.
            if (diff == u"高" || diff == u"低") {
                set(QStringLiteral("N_高低差1"), VbFormat(n(3, 5), QStringLiteral("0.0")));
                set(QStringLiteral("N_高低差2"), VbFormat(n(3, 6), QStringLiteral("0.0")));
            }
        } else {
            set(QStringLiteral("T_高低差"), SlopeText(t(3, 0), n(3, 5), n(3, 6), 0));
        }
        choice(T01MarkGroup::Slope, QStringLiteral("T_傾斜度"), t(3, 1));
        set(QStringLiteral("N_傾斜度"), t(3, 2));
        num(QStringLiteral("N_傾斜度_角度"), 3, 7, QStringLiteral("#"));
        choice(T01MarkGroup::Shape, QStringLiteral("T_形状"), t(3, 3));
        choice(T01MarkGroup::Setback, QStringLiteral("T_セットバックの有無"), t(3, 11));
        num(QStringLiteral("N_セットバック"), 3, 11, kArea);
        choice(T01MarkGroup::Frontage, QStringLiteral("T_接面状況"), t(3, 4));
        // Indexed by the row below, so the order must follow the numbering of the 舗装 fields.
        constexpr T01MarkGroup pavings[] = {T01MarkGroup::Paving1, T01MarkGroup::Paving2, T01MarkGroup::Paving3};
        // Each row takes its entries from three runs: direction and paving alternate in texts 5 to
        // 10, distances are numbers 8 to 10 and kinds are texts 31 to 33. The second row (r = 1)
        // reads texts 7, 8 and 32 and number 9, and fills the fields ending in 2.
        for (int r = 0; r < 3; ++r) {
            const QString k = QString::number(r + 1);
            set(QStringLiteral("T_接面状況_方位") + k, t(3, 5 + 2 * r));
            num(QStringLiteral("N_接面状況_距離") + k, 3, 8 + r, QStringLiteral("0.0"));
            if (marks)
                choice(pavings[r], QStringLiteral("舗装") + k, t(3, 6 + 2 * r));
            else
                set(QStringLiteral("T_接面状況_舗装") + k, DropNoneText(t(3, 6 + 2 * r)));
            set(QStringLiteral("T_接面状況_種類") + k, t(3, 31 + r));
        }
        set(QStringLiteral("T_接面状況_その他"), t(3, 12));
    }

    void planning() {
        choice(T01MarkGroup::AreaDivision, QStringLiteral("T_区域区分"), t(3, 13));
        choice(T01MarkGroup::Zoning, QStringLiteral("T_主たる用途区分"), t(3, 14));
        // Each row uses three texts and two numbers: r = 2 reads texts 21 to 23 and numbers 16 and
        // 17. The next entries are already taken, number 18 by the building coverage and text 24
        // by the fire zone, so the rows can't simply be extended.
        for (int r = 0; r < 3; ++r) {
            const QString k = QString::number(r + 1);
            set(QStringLiteral("T_その他の地域・地区等_地域") + k, OtherOrText(t(3, 15 + 3 * r), t(3, 16 + 3 * r)));
            // Skipped at 0, since the unit 種 is joined on here and would otherwise be printed
            // without a number.
            if (n(3, 12 + 2 * r) != 0)
                set(QStringLiteral("N_その他の地域・地区等_種") + k,
                    FormatPrintNum(n(3, 12 + 2 * r), QStringLiteral("#")) + QStringLiteral(" 種"));
            // DropNoneText serves only as the test here; what gets written is the stored text
            // itself.
            if (!DropNoneText(t(3, 17 + 3 * r)).isEmpty())
                set(QStringLiteral("T_その他の地域・地区等_高低") + k, t(3, 17 + 3 * r));
            set(QStringLiteral("N_その他の地域・地区等_高低差") + k,
                AppendUnitText(n(3, 13 + 2 * r), QStringLiteral(" m")));
        }
        num(QStringLiteral("N_建蔽率_指定"), 3, 18, QStringLiteral("#"));
        num(QStringLiteral("N_建蔽率_基準"), 3, 19, QStringLiteral("#"));
        num(QStringLiteral("N_容積率_指定"), 3, 20, QStringLiteral("#"));
        num(QStringLiteral("N_容積率_基準"), 3, 21, QStringLiteral("#"));
        choice(T01MarkGroup::FireZone, QStringLiteral("T_防火地域"), t(3, 24));
        set(QStringLiteral("T_その他特記事項"), t(1, 15));
    }

    // The price level as the case's correction page holds it; the drawer computes nothing.
    void formulaLine() {
        // The dialog enables 価格水準の計算式 only while 特記事項に補正の内容を印字する is ticked.
        if (!o.SSCheck3 || !o.SSCheck21)
            return;
        // The land kind decides which correction page is read: 5 for the two 宅地見込地 kinds, 4 for
        // all others. The entries have the same numbers on both pages except the estimated price,
        // which is 6 on page 5 and 7 on page 4.
        const QString kind = t(1, 11);
        const bool prospective = kind == u"宅地見込地" || kind == u"宅地見込地（森林）";
        const int p = prospective ? 5 : 4;
        // Without a road price there is no formula to show, so nothing is drawn.
        const double roadPrice = n(p, 17);
        if (roadPrice == 0)
            return;
        const double year = n(p, 14), month = n(p, 15);
        const QString era = t(p, 5);
        // The price date is named only if era, year and month are all there, as in "路線価 価格年令和5年1月
        // "; if one is missing the line opens with 相続税路線価 instead.
        QString text;
        if (year != 0 && month != 0 && !era.isEmpty())
            text = QStringLiteral("路線価 価格年") + era + VbFormat(year, QStringLiteral("0")) + QStringLiteral("年") +
                   VbFormat(month, QStringLiteral("0")) + QStringLiteral("月 ");
        else
            text = QStringLiteral("相続税路線価");
        const QString money = QStringLiteral("###,###,##0");
        const QString level = VbFormat(n(p, 21), money);
        text += VbFormat(roadPrice, money) + QStringLiteral("×補正率") + VbFormat(n(p, 18), QStringLiteral("##0.00")) +
                QStringLiteral("×時点修正率(") + VbFormat(n(p, 20), QStringLiteral("##0.0")) +
                QStringLiteral("/100)＝比準価格水準") + level + QStringLiteral("　推定価格") +
                VbFormat(n(p, prospective ? 6 : 7), money) + QStringLiteral("÷比準価格水準") + level +
                QStringLiteral("＝価格比") + VbFormat(n(p, 22), QStringLiteral("##0.00"));
        // The line is drawn straight onto the page, not into a form field, so its size comes from
        // the page font, which is set just before and put back right after.
        QString face;
        SetPrintFont(page, 250, 250, face);
        DrawTextBox(page, 1700, 28050, 20000, 0, 1, text);
        SetDefaultFont(page);
    }
};

void DrawCard2027(const T01CardCall &call, const char *form, const char *drawer, bool marks) {
    // Both are needed because Card2027 binds references to them; a call lacking either draws
    // nothing.
    if (!call.card || !call.options)
        return;
    StepScope scope(QString::fromLatin1(drawer));
    DrawerPage p = OpenT01DrawerPage(call, form, 500, 400);
    if (!p.page)
        return;
    Card2027(*p.page, call, marks).draw();
    // A page owned by this call is finished here. Otherwise it belongs to the caller and must stay
    // open: the dispatcher's sheet() still draws the map on it and closes it afterwards.
    if (p.own)
        CloseDrawerPage(p, call.mode);
    else
        QCoreApplication::processEvents();
}

} // namespace

// The form and the flag go together: true makes the filling address circle objects and fields that
// belong to the ○ form, so neither may be changed alone.
void PRN_01_5_M(const T01CardCall &call) {
    DrawCard2027(call, kT01Card2027MarksForm, "PRN_01_5_M", true);
}

void PRN_01_5(const T01CardCall &call) {
    DrawCard2027(call, kT01Card2027PlainForm, "PRN_01_5", false);
}

} // namespace doza
