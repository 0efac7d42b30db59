/*
 * Turns a land register record into inputs of the direct-method card and locks those inputs.
 * S01_FillFromRegister drives it: it locks everything, translates the four coded texts through
 * fixed tables, then copies the numbers. A text without a table row gets its input unlocked again,
 * so the user can enter it by hand. The index lists, the tables and the fill step describe the
 * same inputs and have to be changed together.
 */
#include "cases/direct/LinkedRegister.h"

#include <span>

#include "common/RecordHelpers.h"
#include "common/SettingsRecord.h"
#include "platform/db/Recordset.h"

namespace doza {

namespace {

const QString kTexts = QStringLiteral("ImT_S01_1");
const QString kNumbers = QStringLiteral("ImN_S01_1");

// The same four indexes stand in kRegisterCoded. An index added only here would be locked but
// never filled.
constexpr int kLinkedTexts[] = {9, 10, 13, 14};
// 17, 18 and 19 are filled directly in S01_FillFromRegister because their source field depends on
// a setting; the other five come from kRegisterNumbers.
constexpr int kLinkedNumbers[] = {15, 16, 17, 18, 19, 20, 23, 24};

const QColor kLocked(0xFF, 0xFF, 0xC0); // &HC0FFFF
const QColor kFree(0xFF, 0xFF, 0xFF);

// A register text and the card's short text and code for it.
struct RegisterShort {
    const char16_t *shown;
    int code;
    // Further spellings that lead to the same row, three at most. Unused places are null and are
    // skipped in the search; the short text itself is also accepted.
    const char16_t *others[3];
};

constexpr RegisterShort kAreaDivision[] = {
    {u"市街化区域", 1, {}},
    {u"(都)", 2, {u"非線引都市計画区域", u"未線引都市計画区域"}},
    {u"「調区」", 3, {u"市街化調整区域"}},
    {u"準都計", 8, {u"準都市計画区域"}},
    {u"都計外", 9, {u"都市計画区域外"}},
};
// Numbered districts are listed with a full-width digit and with a kanji numeral, because the
// comparison is exact. "第一種住居地域" and "第１種住居地域" both give "１住居" and 15.
constexpr RegisterShort kUseDistrict[] = {
    {u"近商", 4, {u"近隣商業地域"}},
    {u"商業", 5, {u"商業地域"}},
    {u"工専", 6, {u"工業専用地域"}},
    {u"工業", 7, {u"工業地域"}},
    {u"準工", 8, {u"準工業地域"}},
    {u"１低専", 11, {u"第１種低層住居専用地域", u"第一種低層住居専用地域", u"一低専"}},
    {u"２低専", 12, {u"第２種低層住居専用地域", u"第二種低層住居専用地域", u"二低専"}},
    {u"１中専", 13, {u"第１種中高層住居専用地域", u"第一種中高層住居専用地域", u"一中専"}},
    {u"２中専", 14, {u"第２種中高層住居専用地域", u"第二種中高層住居専用地域", u"二中専"}},
    {u"１住居", 15, {u"第１種住居地域", u"第一種住居地域", u"一住居"}},
    {u"２住居", 16, {u"第２種住居地域", u"第二種住居地域", u"二住居"}},
    {u"準住居", 17, {u"準住居地域"}},
    {u"田園住", 18, {u"田園住宅地域"}},
    {u"無", 0, {u"記載無し"}},
};
constexpr RegisterShort kFireDistrict[] = {
    {u"防火", 1, {u"防火地域"}},
    {u"準防", 2, {u"準防火地域"}},
    {u"無", 0, {u"無指定"}},
};
// No other spellings here: the register text must already be the short text.
constexpr RegisterShort kRoadKind[] = {
    {u"国道", 10, {}}, {u"都道", 21, {}}, {u"道道", 22, {}},     {u"府道", 23, {}}, {u"県道", 24, {}},
    {u"市道", 31, {}}, {u"区道", 32, {}}, {u"町道", 33, {}},     {u"村道", 34, {}}, {u"私道", 40, {}},
    {u"農道", 51, {}}, {u"林道", 52, {}}, {u"区画街路", 60, {}}, {u"道路", 0, {}},
};

struct RegisterCoded {
    const char *field;
    int input; // ImT_S01_1(input), its code at (input, 1)
    std::span<const RegisterShort> table;
};
constexpr RegisterCoded kRegisterCoded[] = {
    {"区域", 9, kAreaDivision},
    {"用途地域", 10, kUseDistrict},
    {"防火規制", 13, kFireDistrict},
    {"道路種別", 14, kRoadKind},
};

struct RegisterNumber {
    const char *field;
    const char *array;
    int index;
};
// Latitude and longitude go to ImNumber1, which is not among the linked inputs, so they are filled
// but not locked by this code.
constexpr RegisterNumber kRegisterNumbers[] = {
    {"指定建ぺい率", "ImN_S01_1", 23}, {"指定容積率", "ImN_S01_1", 15}, {"基準容積率", "ImN_S01_1", 16},
    {"特例的容積率", "ImN_S01_1", 24}, {"道路幅員", "ImN_S01_1", 20},   {"緯度", "ImNumber1", 0},
    {"経度", "ImNumber1", 1},
};

// Compared exactly: full-width digits as written, "(都)" with ASCII parentheses.
const RegisterShort *FindShort(std::span<const RegisterShort> table, const QString &text) {
    for (const RegisterShort &r : table) {
        if (text == QString::fromUtf16(r.shown))
            return &r;
        for (const char16_t *o : r.others)
            if (o && text == QString::fromUtf16(o))
                return &r;
    }
    return nullptr;
}

void SetLock(CardBuffer &card, const CardAddress &a, bool lock) {
    card.setEnabled(a, !lock);
    card.setColour(a, lock ? kLocked : kFree);
}

} // namespace

bool S01_IsRegisterInput(const CardAddress &input) {
    // An address with a row number is refused before the lists are searched. Below, array and
    // index must both fit: index 9 is linked for the texts but not for the numbers.
    if (input.row >= 0)
        return false;
    const auto has = [&](std::span<const int> list) { return std::ranges::find(list, input.index) != list.end(); };
    return (input.array == kTexts && has(kLinkedTexts)) || (input.array == kNumbers && has(kLinkedNumbers));
}

void S01_RegisterLock(CardBuffer &card, bool lock) {
    for (int i : kLinkedTexts)
        SetLock(card, {kTexts, i}, lock);
    for (int i : kLinkedNumbers)
        SetLock(card, {kNumbers, i}, lock);
}

// shown and code are written only on success, so after false the caller still has its own values.
// An input outside the four coded ones also gives false.
bool S01_RegisterShort(int input, const QString &registerText, QString &shown, int &code) {
    for (const RegisterCoded &c : kRegisterCoded) {
        if (c.input != input)
            continue;
        const RegisterShort *r = FindShort(c.table, registerText);
        if (!r)
            return false;
        shown = QString::fromUtf16(r->shown);
        code = r->code;
        return true;
    }
    return false;
}

void S01_FillFromRegister(Recordset &rs, CardBuffer &card) {
    auto field = [&](const char *name) { return rs.Value(QString::fromUtf8(name)); };
    // Locking comes first, because the loop below frees single inputs again; in the other order
    // the lock would close them.
    S01_RegisterLock(card, true);
    for (const RegisterCoded &c : kRegisterCoded) {
        QString shown;
        int code = 0;
        // An empty text matches no table row, so a blank field also takes the unlocking branch.
        if (S01_RegisterShort(c.input, Nz_Str(field(c.field)), shown, code)) {
            card.setText(kTexts, c.input, shown);
            card.setCode(c.input, 1, code);
        } else {
            SetLock(card, {kTexts, c.input}, false);
        }
    }
    // 計算に用いる地積: 0 地積, 1 標準規模 (with the standard frontage and depth), 2 対象規模.
    const qint16 areaChoice = gtSettings().CalcAreaChoice;
    const bool subject = areaChoice == 2;
    card.setNumber(kNumbers, 17, Nz_Num(field(subject ? "対象規模" : areaChoice == 1 ? "標準規模" : "地積")));
    // Only choice 2 takes the 対象 pair. Choice 0 combines the lot's own 地積 with the standard
    // frontage and depth, just as choice 1 does with 標準規模.
    card.setNumber(kNumbers, 18, Nz_Num(field(subject ? "対象間口" : "標準間口")));
    card.setNumber(kNumbers, 19, Nz_Num(field(subject ? "対象奥行" : "標準奥行")));
    // Numbers have no unmatched case: each one overwrites its input, and the linked ones stay
    // locked.
    for (const RegisterNumber &n : kRegisterNumbers)
        card.setNumber(QString::fromUtf8(n.array), n.index, Nz_Num(field(n.field)));
}

} // namespace doza
