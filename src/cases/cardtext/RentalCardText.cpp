/*
 * Carries a rental case between the card and one line of card text through the table kS05, whose
 * rows switch on and off by predicates on the file's tag. The publication class and the option
 * states go through hooks: the table reader calls ReadHook, while writing cuts the table at each
 * present hook and lets WriteHook fill the gap. CardText_Read_S05 clears the card before
 * ReadRecord; listing runs the same ReadRecord on a buffer of its own. Hooks must take and give
 * their items in the same order.
 */
#include "cases/cardtext/RentalCardText.h"

#include "cases/CardBuffer.h"
#include "cases/CaseCardSession.h"
#include "cases/RentalCard.h"
#include "cases/cardtext/CardTextFrame.h"
#include "cases/cardtext/CardTextLayout.h"
#include "common/TextFile.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

using S = CardTextSource;

// The sibling layouts of their own: the base block, the remark, the contract block and (not "H23KO") the
// page-2 tail, with 水道, ガス and 下水道 set aside.
bool OwnLayout(const CardTextContext &c) {
    // Matched whole, not by order. The predicates below settle these three tags before an order
    // comparison can decide for them.
    return CardTextTagIs(c, u"H23KO") || CardTextTagIs(c, u"H22CO") || CardTextTagIs(c, u"H23CO");
}
bool NotOwnLayout(const CardTextContext &c) {
    return !OwnLayout(c);
}
// The upper end is tested with the arguments swapped. A tag from "H10" to "H19", such as "H16",
// has no item 52, and reading one there would shift the items after it.
bool HasRemark(const CardTextContext &c) {
    const bool heisei10To19 = CardTextTagAtLeast(c.tag, u"H10") && CardTextTagAtLeast(QStringLiteral("H19"), c.tag);
    return OwnLayout(c) || !heisei10To19;
}
bool HasContract(const CardTextContext &c) {
    return OwnLayout(c) || CardTextTagAtLeast(c.tag, u"H24固定") || CardTextTagAtLeast(c.tag, u"H30KO");
}
// Numbers 26-30 of page 1 are Value rows here and a Number row for OwnLayout. The two conditions
// exclude each other, so the five items are not taken twice.
bool ContractValues(const CardTextContext &c) {
    return HasContract(c) && !OwnLayout(c);
}
// These layouts carry contract items a second time, for the same card fields but in another order:
// number 29, then 28, and 30 only after a text.
bool HasRepeat(const CardTextContext &c) {
    return !OwnLayout(c) && (CardTextTagAtLeast(c.tag, u"固定2021") || CardTextTagIs(c, u"H27固定") || CardTextTagIs(c, u"H24固定"));
}
bool HasPage2Tail(const CardTextContext &c) {
    if (OwnLayout(c))
        return !CardTextTagIs(c, u"H23KO");
    return CardTextTagAtLeast(c.tag, u"H27固定") || CardTextTagAtLeast(c.tag, u"H30KO");
}
bool HasKana(const CardTextContext &c) {
    if (OwnLayout(c))
        return false;
    const QString family = CardTextFamily(c.tag);
    return family == u"KO" || (family == u"固定" && CardTextTagAtLeast(c.tag, u"固定2021"));
}
// "CO2022" on sorts before "H10": such a record is the base block, the remark and this tail.
bool HasPage1Tail(const CardTextContext &c) {
    if (OwnLayout(c))
        return false;
    // Each year limit applies within its own family, so a "CO" tag is not measured against the
    // "KO" or "固定" limit.
    const QString family = CardTextFamily(c.tag);
    return (family == u"KO" && CardTextTagAtLeast(c.tag, u"KO2022")) ||
           (family == u"CO" && CardTextTagAtLeast(c.tag, u"CO2022")) ||
           (family == u"固定" && CardTextTagAtLeast(c.tag, u"固定2024"));
}

constexpr const char *T1 = "ImT_S05_1";
constexpr const char *T2 = "ImT_S05_2";
constexpr const char *N1 = "ImN_S05_1";
constexpr const char *N2 = "ImN_S05_2";
constexpr const char *N3 = "ImN_S05_3";
constexpr const char *kClass = "SSOption_S05_1";

constexpr int kClassHook = 1;  // the publication class as 0, 1 or 9
constexpr int kStatesHook = 2; // the three options as yes/no items

// Rows in file order; the comments give the items of the current layout ("固定2024", 194 items).
constexpr CardTextField kS05[] = {
    {S::KeyText, T1, 0, 0},                                  // 1 管理１
    {S::KeyNumber, N1, 0, 0},                                // 2 管理２
    {S::Text, T1, 1, 29, NotOwnLayout},                      // 3-31
    {S::Text, T1, 1, 23, OwnLayout},                         //
    {S::Skip, nullptr, 1, 3, OwnLayout},                     // 水道, ガス, 下水道
    {S::Text, T1, 27, 29, OwnLayout},                        //
    {S::Text, T2, 0, 19},                                    // 32-51
    {S::Text, T2, 20, 20, HasRemark},                        // 52 備考
    {S::Number, N1, 1, 25},                                  // 53-77
    {S::Number, N2, 0, 22},                                  // 78-100
    {S::Number, N3, 0, 5},                                   // 101-106
    {S::Code, nullptr, 1, 29, NotOwnLayout, false, 0, 1},    // 107-135
    {S::Code, nullptr, 1, 23, OwnLayout, false, 0, 1},       //
    {S::Skip, nullptr, 1, 3, OwnLayout},                     // their codes
    {S::Code, nullptr, 27, 29, OwnLayout, false, 0, 1},      //
    {S::Code, nullptr, 0, 19, nullptr, false, 0, 2},         // 136-155
    {S::Hook, nullptr, kClassHook, kClassHook, HasContract}, // 156 事例区分公開
    {S::Text, T1, 30, 36, HasContract},                      // 157-163
    {S::Code, nullptr, 30, 36, HasContract, false, 0, 1},    // 164-170
    {S::Value, N1, 26, 30, ContractValues},                  // 171-175
    {S::Number, N1, 26, 30, OwnLayout},                      //
    {S::Hook, nullptr, kStatesHook, kStatesHook, HasRepeat}, // 176-178
    {S::Text, T1, 30, 30, HasRepeat},                        // 179 共益費との関係
    {S::Value, N1, 29, 29, HasRepeat},                       // 180
    {S::Value, N1, 28, 28, HasRepeat},                       // 181
    {S::Text, T1, 31, 31, HasRepeat},                        // 182 駐車場料金との関係
    {S::Value, N1, 30, 30, HasRepeat},                       // 183
    {S::Text, T1, 32, 36, HasRepeat},                        // 184-188
    {S::Text, T2, 20, 20, HasRepeat},                        // 189 備考
    {S::Number, N2, 23, 24, HasPage2Tail},                   // 190-191
    {S::Text, T1, 37, 37, HasKana},                          // 192 所在地番カナ
    {S::Number, N1, 31, 32, HasPage1Tail},                   // 193-194
};

// Parallel to kClassValues: option 2 stands for 0, option 3 for 1, option 4 for 9. The states hook
// walks this list too, so its order is also the file order of the three yes/no items.
constexpr int kClassOptions[] = {2, 3, 4};
constexpr int kClassValues[] = {0, 1, 9};

bool On(const CardBuffer &card, int option) {
    return card.number(kClass, option) != 0;
}

void WriteHook(int hook, const CardBuffer &card, CardTextWriter &out) {
    if (hook == kClassHook) {
        // Option 4 wins if several are on. With none on the item is 0, which reads back as option
        // 2.
        out.integer(On(card, 4) ? 9 : On(card, 3) ? 1 : 0);
        return;
    }
    for (int option : kClassOptions)
        out.truth(On(card, option));
}

// A yes/no item as the reader gives it ("True"), or a number other than 0.
bool TruthItem(const QString &item) {
    // The text test is needed because Val yields 0 for "True"; an empty item also yields 0 and
    // counts as no.
    return item.compare(u"True", Qt::CaseInsensitive) == 0 || Val(item) != 0;
}

void ReadHook(int hook, CardBuffer &card, const CardTextContext &context, CardTextReader &in) {
    if (hook == kClassHook) {
        const int v = int(in.number());
        // A value other than 0, 1 or 9 thus leaves all three options off in these layouts; in the
        // others it leaves them as they were.
        if (OwnLayout(context))
            for (int option : kClassOptions)
                card.setNumber(kClass, option, 0);
        for (int i = 0; i < 3; ++i)
            if (v == kClassValues[i]) {
                for (int j = 0; j < 3; ++j)
                    card.setNumber(kClass, kClassOptions[j], i == j ? 1 : 0);
                break;
            }
        return;
    }
    // This row comes after the class row, so where a layout has both, these states replace the
    // choice made from the class.
    for (int option : kClassOptions)
        card.setNumber(kClass, option, TruthItem(in.next()) ? 1 : 0);
}

// Reads one record with the layout's rules into the card.
void ReadRecord(CardBuffer &card, const CardTextContext &context, CardTextReader &in) {
    // The hook reads from the same `in`, so its items are taken between those of the rows around
    // it.
    ReadCardTextRecord(kS05, card, context, in, [&](int hook) { ReadHook(hook, card, context, in); });
    // Numbers 23 and 24 come only from the page-2 tail; without it they become 0, whatever the
    // card held.
    if (!HasPage2Tail(context)) {
        card.setNumber(N2, 23, 0);
        card.setNumber(N2, 24, 0);
    }
}

QString NumberCell(double v) {
    return QString::number(v, 'g', 15);
}

// Writes the rows between the hooks with the table writer and the items of each hook through `hook`.
void WriteCardTextRecordWithHooks(CardTextLayout layout, const CardBuffer &card, const CaseKey &key,
                                  const CardTextContext &context, CardTextWriter &out,
                                  const std::function<void(int)> &hook) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const CardTextField &f = layout[i];
        // An absent hook is no cut and stays in the stretch handed to the table writer. With both
        // hooks present, at rows 16 and 21 counted from 0, the stretches are rows 0-15, 17-20 and
        // 22-31.
        if (f.source != CardTextSource::Hook || (f.present && !f.present(context)))
            continue;
        WriteCardTextRecord(layout.subspan(start, i - start), card, key, context, out);
        hook(f.first);
        start = i + 1;
    }
    WriteCardTextRecord(layout.subspan(start), card, key, context, out);
}

CaseCardListRow ReadS05ListRow(ClsTextFile &mainFile, const QString &tag, const CaseCardTextOptions &options) {
    CardBuffer card;
    CardTextReader in(mainFile);
    ReadRecord(card, {tag, options.siblingNaming}, in);
    QString use = card.text(T1, 18);
    if (options.zipScreen && use.isEmpty())
        use = card.text(T1, 19);
    return {card.text(T1, 0),
            card.number(N1, 0),
            {use, card.text(T1, 2), NumberCell(card.number(N1, 4)), card.text(T1, 7), card.text(T1, 3),
             NumberCell(card.code(3, 1))}};
}

} // namespace

// The hooks' items are added by hand: 1 for the class, 3 for the states. For "固定2024" the other
// rows give 190, so the count is 190 + 1 + 3 = 194.
int RentalCardTextItemCount(const QString &tag) {
    const CardTextContext context{tag, false};
    return CardTextItemCount(kS05, context) + (HasContract(context) ? 1 : 0) + (HasRepeat(context) ? 3 : 0);
}

void CardText_Write_S05(const CardBuffer &card, const CaseKey &key, const QString &tag, ClsTextFile &mainFile) {
    CardTextWriter out(mainFile);
    // The given tag picks the layout, so fields that an older layout lacks are not written.
    const CardTextContext context{tag, false};
    WriteCardTextRecordWithHooks(kS05, card, key, context, out, [&](int hook) { WriteHook(hook, card, out); });
    out.endLine();
}

void CardText_Read_S05(CardBuffer &card, const QString &tag, ClsTextFile &mainFile,
                       const CaseCardTextOptions &options) {
    // Opened before the clear, so clearing and reading both run under the loading flag. The clear
    // must precede the reading, since a layout need not fill every field.
    CardLoadingScope loading(rentalCardSession());
    ClearRentalCard(card);
    CardTextReader in(mainFile);
    ReadRecord(card, {tag, options.siblingNaming}, in);
}

std::vector<CaseCardListRow> ListS05File(const QString &path, const CaseCardTextOptions &options,
                                         CardTextHeader *header) {
    return ListCardTextRows(path, header,
                            [&](ClsTextFile &f, const QString &tag) { return ReadS05ListRow(f, tag, options); });
}

} // namespace doza
