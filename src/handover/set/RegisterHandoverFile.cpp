/*
 * Turns one lot's database rows into an ordered list of values, writes that list as a separated
 * text line, and takes a read line back into the rows. A single table of field name, kind and
 * source drives both directions, so a value's position is its only identity in the file. On the
 * way out, RegisterLineValues builds the list, CheckHandoverItems reports texts the layout would
 * spoil, and WriteHandoverItems writes it. On the way in, ReadHandoverLine splits a line and
 * StoreRegisterItems puts the pieces into the two recordsets. Both paths tell numbers from texts
 * by type or table kind, so the order and the kinds must stay in step.
 */
#include "handover/set/RegisterHandoverFile.h"

#include <algorithm>

#include "common/TextBytes.h"
#include "common/TextFile.h"
#include "exchange/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbText.h"
#include "platform/text/VbVariant.h"

namespace doza {

namespace {

using N = HandoverItemKind;
using T = HandoverItemTable;

// The position in this array is the item's place in the file, so inserting or moving an entry
// shifts every later item for files already written. The shorter layout is simply the first 160
// entries, which is why additions belong at the end. Items 140 to 145 repeat the field names of
// items 1 to 6 with another table value. The array has a fixed size: too many entries do not
// compile, while too few leave null field names at the end.
constexpr RegisterHandoverItems kRegisterHandoverItems = {{
    {u"市区町村№", N::Number, T::Main},            // 1
    {u"市区町村", N::Text, T::Main},               // 2
    {u"標準宅地番号№", N::Number, T::Main},        // 3
    {u"標準宅地番号", N::Text, T::Main},           // 4
    {u"標準宅地番号１", N::Number, T::Main},       // 5
    {u"標準宅地番号２", N::Number, T::Main},       // 6
    {u"略称", N::Text, T::Main},                   // 7
    {u"整理番号", N::Number, T::Main},             // 8
    {u"用途区分№", N::Number, T::Main},            // 9
    {u"用途区分", N::Text, T::Main},               // 10
    {u"分科会№", N::Number, T::Main},              // 11
    {u"分科会", N::Text, T::Main},                 // 12
    {u"担当鑑定士№", N::Number, T::Main},          // 13
    {u"担当鑑定士", N::Text, T::Main},             // 14
    {u"所在地番№", N::Number, T::Main},            // 15
    {u"所在地番", N::Text, T::Main},               // 16
    {u"住居表示", N::Text, T::Main},               // 17
    {u"所有者名", N::Text, T::Main},               // 18
    {u"地積", N::Number, T::Main},                 // 19
    {u"近隣地域", N::Memo, T::Main},               // 20
    {u"道路方位№", N::Number, T::Main},            // 21
    {u"道路方位", N::Text, T::Main},               // 22
    {u"道路幅員", N::Number, T::Main},             // 23
    {u"道路舗装№", N::Number, T::Main},            // 24
    {u"道路舗装", N::Text, T::Main},               // 25
    {u"道路種別№", N::Number, T::Main},            // 26
    {u"道路種別", N::Text, T::Main},               // 27
    {u"路線名№", N::Number, T::Main},              // 28
    {u"路線名", N::Text, T::Main},                 // 29
    {u"道路系統№", N::Number, T::Main},            // 30
    {u"道路系統", N::Text, T::Main},               // 31
    {u"側道方位№", N::Number, T::Main},            // 32
    {u"側道方位", N::Text, T::Main},               // 33
    {u"側道状況№", N::Number, T::Main},            // 34
    {u"側道状況", N::Text, T::Main},               // 35
    {u"街路その他", N::Memo, T::Sub},              // 36
    {u"街路その他１№", N::Number, T::Main},        // 37
    {u"街路その他１", N::Text, T::Main},           // 38
    {u"最寄駅№", N::Number, T::Main},              // 39
    {u"最寄駅", N::Text, T::Main},                 // 40
    {u"最寄駅ｍ", N::Number, T::Main},             // 41
    {u"最寄バス停№", N::Number, T::Main},          // 42
    {u"最寄バス停", N::Text, T::Main},             // 43
    {u"最寄バス停ｍ", N::Number, T::Main},         // 44
    {u"圏域中心№", N::Number, T::Main},            // 45
    {u"圏域中心", N::Text, T::Main},               // 46
    {u"圏域中心ｍ", N::Number, T::Main},           // 47
    {u"商業中心№", N::Number, T::Main},            // 48
    {u"商業中心", N::Text, T::Main},               // 49
    {u"商業中心ｍ", N::Number, T::Main},           // 50
    {u"幹線道路№", N::Number, T::Main},            // 51
    {u"幹線道路", N::Text, T::Main},               // 52
    {u"幹線道路ｍ", N::Number, T::Main},           // 53
    {u"交通その他", N::Memo, T::Sub},              // 54
    {u"交通その他１№", N::Number, T::Main},        // 55
    {u"交通その他１", N::Text, T::Main},           // 56
    {u"交通その他１ｍ", N::Number, T::Main},       // 57
    {u"上水道№", N::Number, T::Main},              // 58
    {u"上水道", N::Text, T::Main},                 // 59
    {u"下水道№", N::Number, T::Main},              // 60
    {u"下水道", N::Text, T::Main},                 // 61
    {u"都市ガス№", N::Number, T::Main},            // 62
    {u"都市ガス", N::Text, T::Main},               // 63
    {u"公害嫌悪№", N::Number, T::Main},            // 64
    {u"公害嫌悪", N::Text, T::Main},               // 65
    {u"施設名№", N::Number, T::Main},              // 66
    {u"施設名", N::Text, T::Main},                 // 67
    {u"自然的状態№", N::Number, T::Main},          // 68
    {u"自然的状態", N::Text, T::Main},             // 69
    {u"営業種別№", N::Number, T::Main},            // 70
    {u"営業種別", N::Text, T::Main},               // 71
    {u"土地区画№", N::Number, T::Main},            // 72
    {u"土地区画", N::Text, T::Main},               // 73
    {u"環境その他", N::Memo, T::Sub},              // 74
    {u"環境その他１№", N::Number, T::Main},        // 75
    {u"環境その他１", N::Text, T::Main},           // 76
    {u"区域№", N::Number, T::Main},                // 77
    {u"区域", N::Text, T::Main},                   // 78
    {u"用途地域№", N::Number, T::Main},            // 79
    {u"用途地域", N::Text, T::Main},               // 80
    {u"指定建ぺい率", N::Number, T::Main},         // 81
    {u"指定容積率", N::Number, T::Main},           // 82
    {u"基準容積率", N::Number, T::Main},           // 83
    {u"防火規制№", N::Number, T::Main},            // 84
    {u"防火規制", N::Text, T::Main},               // 85
    {u"行政その他", N::Memo, T::Sub},              // 86
    {u"行政その他１№", N::Number, T::Main},        // 87
    {u"行政その他１", N::Text, T::Main},           // 88
    {u"標準規模", N::Number, T::Main},             // 89
    {u"標準形状№", N::Number, T::Main},            // 90
    {u"標準形状", N::Text, T::Main},               // 91
    {u"標準間口", N::Number, T::Main},             // 92
    {u"標準奥行", N::Number, T::Main},             // 93
    {u"標準高低差区分№", N::Number, T::Main},      // 94
    {u"標準高低差区分", N::Text, T::Main},         // 95
    {u"標準高低差１", N::Number, T::Main},         // 96
    {u"標準高低差２", N::Number, T::Main},         // 97
    {u"標準高低差№", N::Number, T::Main},          // 98
    {u"標準高低差", N::Text, T::Main},             // 99
    {u"標準接面関係№", N::Number, T::Main},        // 100
    {u"標準接面関係", N::Text, T::Main},           // 101
    {u"標準その他", N::Memo, T::Sub},              // 102
    {u"標準その他１№", N::Number, T::Main},        // 103
    {u"標準その他１", N::Text, T::Main},           // 104
    {u"標準標準的使用№", N::Number, T::Main},      // 105
    {u"標準標準的使用", N::Text, T::Main},         // 106
    {u"対象規模", N::Number, T::Main},             // 107
    {u"対象間口", N::Number, T::Main},             // 108
    {u"対象奥行", N::Number, T::Main},             // 109
    {u"対象高低差区分№", N::Number, T::Main},      // 110
    {u"対象高低差区分", N::Text, T::Main},         // 111
    {u"対象高低差１", N::Number, T::Main},         // 112
    {u"対象高低差２", N::Number, T::Main},         // 113
    {u"対象高低差№", N::Number, T::Main},          // 114
    {u"対象高低差", N::Text, T::Main},             // 115
    {u"対象形状№", N::Number, T::Main},            // 116
    {u"対象形状", N::Text, T::Main},               // 117
    {u"対象形状比１", N::Number, T::Main},         // 118
    {u"対象形状比２", N::Number, T::Main},         // 119
    {u"対象接面関係№", N::Number, T::Main},        // 120
    {u"対象接面関係", N::Text, T::Main},           // 121
    {u"対象その他", N::Memo, T::Sub},              // 122
    {u"対象その他１№", N::Number, T::Main},        // 123
    {u"対象その他１", N::Text, T::Main},           // 124
    {u"対象その他特記", N::Memo, T::Sub},          // 125
    {u"対象利用現況№", N::Number, T::Main},        // 126
    {u"対象利用現況", N::Text, T::Main},           // 127
    {u"対象構造№", N::Number, T::Main},            // 128
    {u"対象構造", N::Text, T::Main},               // 129
    {u"対象階層Ｆ", N::Number, T::Main},           // 130
    {u"対象階層Ｂ", N::Number, T::Main},           // 131
    {u"対象最有効使用№", N::Number, T::Main},      // 132
    {u"対象最有効使用", N::Text, T::Main},         // 133
    {u"標準比準高低差№", N::Number, T::Main},      // 134
    {u"標準比準高低差", N::Text, T::Main},         // 135
    {u"対象比準高低差№", N::Number, T::Main},      // 136
    {u"対象比準高低差", N::Text, T::Main},         // 137
    {u"予備文字", N::Memo, T::Main},               // 138
    {u"予備数字", N::Number, T::Main},             // 139
    {u"市区町村№", N::Number, T::SubKey},          // 140
    {u"市区町村", N::Text, T::SubKey},             // 141
    {u"標準宅地番号№", N::Number, T::Written},     // 142
    {u"標準宅地番号", N::Text, T::SubKey},         // 143
    {u"標準宅地番号１", N::Number, T::SubKey},     // 144
    {u"標準宅地番号２", N::Number, T::SubKey},     // 145
    {u"最寄駅直線距離ｍ", N::Number, T::Main},     // 146
    {u"最寄バス停直線距離ｍ", N::Number, T::Main}, // 147
    {u"圏域中心直線距離ｍ", N::Number, T::Main},   // 148
    {u"商業中心直線距離ｍ", N::Number, T::Main},   // 149
    {u"幹線道路直線距離ｍ", N::Number, T::Main},   // 150
    {u"特例的容積率", N::Number, T::Main},         // 151
    {u"最寄幹線№", N::Number, T::Main},            // 152
    {u"最寄幹線", N::Text, T::Main},               // 153
    {u"地域の種別№", N::Number, T::Main},          // 154
    {u"地域の種別", N::Text, T::Main},             // 155
    {u"最寄駅直線印刷", N::Number, T::Main},       // 156
    {u"最寄バス停直線印刷", N::Number, T::Main},   // 157
    {u"圏域中心直線印刷", N::Number, T::Main},     // 158
    {u"商業中心直線印刷", N::Number, T::Main},     // 159
    {u"幹線道路直線印刷", N::Number, T::Main},     // 160
    {u"緯度", N::Number, T::Main},                 // 161
    {u"経度", N::Number, T::Main},                 // 162
    {u"確定フラグ", N::Number, T::Main},           // 163
}};

} // namespace

const RegisterHandoverItems &RegisterHandoverLayout() {
    return kRegisterHandoverItems;
}

// The count decides how much of the item table a line uses. A result of 0 marks a tag that is not
// recognised, and the loops that take the count then do nothing.
int RegisterItemCount(const QString &tag) {
    if (tag == QLatin1String("H24"))
        return kRegisterItemsH24;
    // The comparison goes by character code, not by year. "SI2028" sorts after "SI2027" and gets
    // the full count, while "H30" sorts before it because H comes before S, and so falls through
    // to 0.
    if (tag == QLatin1String("H27") || QString::compare(tag, QStringLiteral("SI2027"), Qt::CaseSensitive) >= 0)
        return kRegisterItemsFull;
    return 0;
}

QuotedTextReader HandoverTextReader(HandoverLayout layout) {
    if (layout == HandoverLayout::Bar)
        return {u"|"};
    return {u",", false, true};
}

// Takes the same values and layout that WriteHandoverItems gets, so that what is checked is what
// will be written. The positions in breaksRemoved count from 0 and index this same list; they lose
// their meaning if values are inserted or dropped in between.
void CheckHandoverItems(const QVariantList &values, HandoverLayout layout, const QString &where,
                        const std::function<QString(int)> &itemName, UncarriedTexts &uncarried,
                        const std::vector<int> &breaksRemoved) {
    const QuotedTextReader reader = HandoverTextReader(layout);
    for (qsizetype i = 0; i < values.size(); ++i) {
        // Number items are held as double and have no quote, separator or line break to lose. The
        // stored type alone makes this choice, so a text must arrive as a QString to be checked.
        if (values[i].typeId() != QMetaType::QString)
            continue;
        const QString text = values[i].toString();
        // A text that lost its CR LF pairs before is named here unless the check below names it anyway.
        const bool removedBefore = std::find(breaksRemoved.begin(), breaksRemoved.end(), int(i)) != breaksRemoved.end();
        // A memo "a", CR LF, "b" arrives here as "ab", and nothing in it shows that a break was
        // lost. If the text still holds a lone CR, LF or TAB, it is left to the check below, which
        // keeps one text from being named twice.
        if (removedBefore && !text.contains(u'\r') && !text.contains(u'\n') && !text.contains(u'\t'))
            uncarried.noteRemoved(where, itemName(int(i)));
        // The 2027 writer trims the text and drops CR, LF and TAB; the old one writes it as it stands.
        if (layout == HandoverLayout::Bar)
            uncarried.check(where, itemName(int(i)), RTrimBlanks(text), CsvLineBreaks::Remove, reader);
        else
            uncarried.check(where, itemName(int(i)), text, CsvLineBreaks::Keep, reader);
    }
}

// An empty line and the end of the file both leave the list empty, and the return value tells them
// apart: an empty line gives true, the end gives false. Clearing first also keeps the items of the
// previous line from surviving either case.
bool ReadHandoverLine(ClsTextFile &file, const QString &separator, QStringList &items) {
    items.clear();
    if (file.EOFText())
        return false;
    const QString line = file.FileReadGetLine();
    // Only the first character of the separator counts, and an empty one falls back to the comma.
    // A separator of "||" therefore splits at each single bar.
    if (!line.isEmpty())
        items = SplitQuotedFields(line, separator.isEmpty() ? QStringView(u",") : QStringView(separator).left(1),
                                  QuoteRule::Undoubled);
    return true;
}

// The flag for the last value goes along with that value, as the line is written item by item. An
// empty list makes no write call, so it does not produce an empty line either.
void WriteHandoverItems(ClsTextFile &file, const QVariantList &values, HandoverLayout layout) {
    const QString bar = QStringLiteral("|");
    for (qsizetype i = 0; i < values.size(); ++i) {
        const bool last = i + 1 == values.size();
        const QVariant &v = values[i];
        if (layout == HandoverLayout::Bar)
            file.FileWriteNonObjEx(v, last, bar);
        else
            file.FileWriteNonObj(v, last);
    }
}

// Value i of the result is item i + 1 of the table, and each pass appends exactly one value even
// where a row or field has nothing to give. That keeps the later items in place. A count above 163
// is cut off at the table's end.
QVariantList RegisterLineValues(const Recordset &main, const Recordset *sub, int count,
                                std::vector<int> *breaksRemoved) {
    QVariantList values;
    values.reserve(count);
    for (int i = 0; i < count && i < kRegisterItemsFull; ++i) {
        const RegisterHandoverItem &item = kRegisterHandoverItems[size_t(i)];
        const QString field = QString::fromUtf16(item.field);
        QVariant raw;
        // Only Sub items come from the second row. SubKey and Written items fall to the main row,
        // so item 140 repeats the value of item 1. Without a second row the value stays unset and
        // passes through the same null handling as a database Null, giving an empty text.
        if (item.table == T::Sub) {
            if (sub)
                raw = sub->Value(field);
        } else {
            raw = main.Value(field);
        }
        // The choice of double or QString here is what CheckHandoverItems, WriteHandoverItems and
        // RegisterLineLabel later test, so the two must not be mixed for convenience.
        if (item.kind == N::Number) {
            values << QVariant(Nz_Num(raw));
        } else {
            QString text = Nz_Str(raw);
            // Only whole CR LF pairs in memo items go; a lone CR or LF stays, and so does a pair
            // in an ordinary text item. For 近隣地域, item 20, a removed pair records position 19,
            // which is its index in the returned list.
            if (item.kind == N::Memo && text.contains(QStringLiteral("\r\n"))) {
                text.remove(QStringLiteral("\r\n"));
                if (breaksRemoved)
                    breaksRemoved->push_back(i);
            }
            values << QVariant(text);
        }
    }
    return values;
}

// Stops at the shortest of the count, the table and the line. A line with 100 items therefore sets
// items 1 to 100 and leaves the remaining fields of both rows as they were.
void StoreRegisterItems(Recordset &main, Recordset &sub, const QStringList &items, int count) {
    for (int i = 0; i < count && i < kRegisterItemsFull && i < items.size(); ++i) {
        const RegisterHandoverItem &item = kRegisterHandoverItems[size_t(i)];
        // Item 142 still takes up its place in the line, so it is skipped rather than dropped from
        // the table. Its value is not lost, as item 3 stores the same field in the main row.
        if (item.table == T::Written)
            continue;
        const QString field = QString::fromUtf16(item.field);
        // Sub and SubKey both go to the second row here, unlike in writing, where SubKey comes
        // from the main row. Item 144 is thus written from 標準宅地番号１ of the main row and read into
        // the same field of the second one.
        Recordset &rs = item.table == T::Main ? main : sub;
        if (item.kind == N::Number) {
            const double value = Val(items[i]);
            // 確定フラグ is a 16-bit integer.
            const int index = rs.FieldIndex(field);
            // The test goes by the column's type, so any other number item in an Integer column is
            // converted too. A negative index means the field was not found; testing it first
            // keeps Field from being called with it. The conversion to int drops the fraction, so
            // 1.9 becomes 1.
            const bool integer = index >= 0 && rs.Field(index).type == DbType::Integer;
            rs.SetValue(field, integer ? QVariant(int(value)) : QVariant(value));
        } else {
            rs.SetValue(field, items[i]);
        }
    }
}

// Brings the values into the text form of a read line, so that written and read lots are labelled
// by one rule. Six values are enough, because the label uses nothing after item 6.
QString RegisterLineLabel(const QVariantList &values) {
    QStringList items;
    for (int n = 1; n <= 6 && n <= values.size(); ++n)
        items << (values[n - 1].typeId() == QMetaType::QString ? values[n - 1].toString() : CStr(values[n - 1].toDouble()));
    return RegisterLineLabel(items);
}

// Item numbers count from 1 here, hence the n - 1. A missing item counts as an empty text, so a
// broken, short line can still be named in a message instead of reading past its end.
QString RegisterLineLabel(const QStringList &items) {
    const auto at = [&](int n) { return n <= items.size() ? items[n - 1] : QString(); };
    return RegisterLotLabel(at(4), Val(at(5)), Val(at(6)));
}

// Lot number "A" with sub-numbers 12 and 3 gives "A12－3". The first sub-number follows the lot
// number directly, and the full-width dash stands between the two sub-numbers.
QString RegisterLotLabel(const QString &lotNo, double lotNo1, double lotNo2) {
    return lotNo + CStr(lotNo1) + U("－") + VbFormat(lotNo2, QStringLiteral("######"));
}

} // namespace doza
