#include "common/AddressText.h"

#include <QStringList>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/SettingsRecord.h"
#include "common/TextBytes.h"
#include "platform/db/DbError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbLike.h"
#include "platform/text/VbText.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

const QString &chomeMark() {
    static const QString s = U("丁目");
    return s;
}

bool isDigit(QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QChar(0xFF10) && c <= QChar(0xFF19));
}

bool isSpace(QChar c) {
    return c == QLatin1Char(' ') || c == QChar(0x3000);
}

bool isLongVowel(QChar c) {
    return c == QChar(0x30FC) || c == QChar(0xFF70);
}

// The long vowel mark stands for a dash only where a number goes on (１２ー３); elsewhere it belongs to a
// katakana word (ニュータウン).
bool longVowelIsDash(const QString &text, qsizetype at) {
    return at > 0 && isDigit(text[at - 1]);
}

// Full-width minus, half-width hyphen, and the long vowel mark in its two widths where it stands for one.
bool isDashAt(const QString &text, qsizetype at) {
    const QChar c = text[at];
    if (c == QChar(0xFF0D) || c == QLatin1Char('-'))
        return true;
    return isLongVowel(c) && longVowelIsDash(text, at);
}

// Leftmost position where a list marker, a dash or a comma begins; -1 when none.
qsizetype firstListMark(const QString &text) {
    static const QStringList marks = {U("外"), U("他"), U("ほか"), U("のうち"), U("－"), U("-"), U("、"), U("，")};
    qsizetype first = -1;
    for (const QString &m : marks) {
        const qsizetype at = text.indexOf(m);
        if (at >= 0 && (first < 0 || at < first))
            first = at;
    }
    for (qsizetype at = text.indexOf(QChar(0x30FC)); at >= 0 && (first < 0 || at < first);
         at = text.indexOf(QChar(0x30FC), at + 1)) {
        if (longVowelIsDash(text, at)) {
            first = at;
            break;
        }
    }
    return first;
}

// "######": no leading zeros, the empty text for 0.
QString plainNumber(double value) {
    return VbFormat(value, QStringLiteral("######"));
}

} // namespace

QString Chome_DigitsToKanji(const QString &location) {
    const qsizetype chome = location.indexOf(chomeMark());
    if (chome < 0)
        return location;
    static const QString kanji = U("〇一二三四五六七八九");
    qsizetype begin = chome;
    while (begin > 0 && isDigit(location[begin - 1]))
        --begin;
    QString out = location;
    for (qsizetype i = begin; i < chome; ++i) {
        const char16_t u = out[i].unicode();
        if (u >= 0xFF10 && u <= 0xFF19)
            out[i] = kanji[u - 0xFF10];
    }
    return out;
}

QString Chome_KanjiToDigits(const QString &location) {
    const qsizetype chome = location.indexOf(chomeMark());
    if (chome < 0)
        return location;
    static const QString numerals = U("一二三四五六七八九");
    qsizetype begin = chome;
    while (begin > 0 && IsKanjiNumeral(location.mid(begin - 1, 1)))
        --begin;
    QString digits;
    for (qsizetype i = begin; i < chome; ++i) {
        const QChar c = location[i];
        if (const qsizetype n = numerals.indexOf(c); n >= 0) {
            digits += QChar(char16_t(0xFF11 + n));
            continue;
        }
        // 十: its digits depend on the numerals around it.
        const bool before = i > begin;
        const bool after = i + 1 < chome;
        if (!after)
            digits += before ? U("０") : U("１０");
        else if (!before)
            digits += U("１");
    }
    return location.left(begin) + digits + location.mid(chome);
}

QString AddressTownPart(const QString &location) {
    if (const qsizetype at = location.indexOf(chomeMark()); at >= 0)
        return location.left(at + chomeMark().size());

    if (const qsizetype ban = location.indexOf(U("番")); ban >= 0) {
        qsizetype end = ban;
        while (end > 0 && isDigit(location[end - 1]))
            --end;
        return location.left(end);
    }

    const QString choda = U("丁田");
    if (const qsizetype at = location.indexOf(choda); at >= 0)
        return location.left(at + choda.size());

    const QString text = RTrimBlanks(location);
    const qsizetype mark = firstListMark(text);
    if (mark >= 0 && mark < text.size() - 1) {
        qsizetype end = mark;
        while (end > 0 && (isSpace(text[end - 1]) || isDigit(text[end - 1])))
            --end;
        return text.left(end);
    }

    qsizetype end = text.size();
    while (end > 0 && (isDigit(text[end - 1]) || isDashAt(text, end - 1)))
        --end;
    return text.left(end);
}

QString TownBeforeChome(const QString &location) {
    const qsizetype chome = location.indexOf(chomeMark());
    if (chome < 0)
        return location;
    qsizetype end = chome;
    while (end > 0 && IsNumberOrKanjiNumeral(location.mid(end - 1, 1)))
        --end;
    return location.left(end);
}

QString Shozai_FirstLot(const QString &location) {
    if (location.isEmpty())
        return location;
    static const QStringList separators = {U("　"), U(" "),  U("，"), U(","),  U("、"),
                                           U("､"),  U("・"), U("･"),  U("．"), U(".")};
    qsizetype cut = location.size();
    for (const QString &s : separators)
        if (const qsizetype at = location.indexOf(s); at >= 0 && at < cut)
            cut = at;
    QString lot = location.left(cut);
    for (const char *marker : {"ほか", "他", "のうち", "外"})
        lot = CutBeforeLastMarker(lot, U(marker));
    return lot;
}

QString CutBeforeLastMarker(const QString &location, const QString &marker) {
    if (marker.isEmpty())
        return location;
    const qsizetype at = location.lastIndexOf(marker);
    if (at < 0)
        return location;
    const QString tail = location.mid(at);
    if (tail == marker || tail.endsWith(U("筆")))
        return location.left(at);
    return location;
}

bool IsDigitChar(const QString &ch) {
    return ch.size() == 1 && isDigit(ch[0]);
}

QString LotNumberDisplay(const QString &name, double number1, double number2) {
    const SettingsRecord &s = gtSettings();
    if (s.SummaryStyleNo == 3 && s.TokyoNoUseNumber == 0)
        return QLatin1Char(' ') + VbFormat(number1, QStringLiteral("00")) + U(" － ") +
               VbFormat(number2, QStringLiteral("000"));
    if (s.LotNumberAutoAlign == 1)
        return (QString(10, QLatin1Char(' ')) + name).right(10);
    if (!RTrimBlanks(name).isEmpty() && number1 != 0 && number2 != 0)
        return name + QLatin1Char(' ') + plainNumber(number1) + U(" － ") + plainNumber(number2);
    if (!name.isEmpty() || number1 != 0 || number2 == 0) {
        QString out = name;
        if (number1 != 0)
            out += QLatin1Char(' ') + plainNumber(number1);
        if (number2 != 0 || s.LotNumberZeroFill == 1)
            out += QLatin1Char(' ') + U("－ ") + VbFormat(number2, QStringLiteral("#####0"));
        return out;
    }
    return ToWide(plainNumber(number2));
}

QString StationNameOf(const QString &text) {
    QString result = text;
    const QString terminal = U("ターミナル");
    if (const qsizetype at = text.indexOf(terminal); at >= 0)
        result = Trim(text.mid(at + terminal.size()));
    const QString line = U("線");
    if (text.count(line) == 1)
        result = Trim(text.mid(text.indexOf(line) + line.size()));
    return result;
}

QString StationText(const QVariant &line, const QVariant &station) {
    const SettingsRecord &s = gtSettings();
    const QString lineName = RTrimBlanks(Nz_Str(line));
    const QString stationName = RTrimBlanks(Nz_Str(station));
    QString out;
    // A missing line name gives no lone "線" in front of the station.
    if (s.NoTrunkLineCases != 1 && !lineName.isEmpty())
        out = lineName + U("線");
    out += stationName;
    if (s.AddEkiCases == 1 && !stationName.isEmpty())
        out += U("駅");
    return out;
}

QString KenpeiNormalize(const QString &text) {
    return QString(text).replace(U("建ぺい率"), U("建蔽率"));
}

QString GasSupplyCode(const QString &code) {
    return code == QLatin1String("2") ? QStringLiteral("1") : code;
}

QString GasSupplyText(const QString &text) {
    const QString head = text.left(4);
    if (head == U("都市ガス") || head == U("簡易ガス"))
        return U("有");
    return text;
}

bool IsTokyo23Wards(double prefectureCode, double municipalityCode) {
    return prefectureCode == 13 && municipalityCode >= 101 && municipalityCode <= 123;
}

void Postcode_Search(PickListTarget &form, const QString &formName, double prefectureCode, double municipalityCode,
                     const QString &kana, QObject *window) {
    const QString path = AddBackslash(folders().gszCaseMasterPath) + U("YUU_") +
                         VbFormat(prefectureCode, QStringLiteral("00")) + U(".MDB");
    if (!FileExists(path)) {
        MsgBox(U("対象の郵便番号ファイルが見つかりません！"), vbExclamation);
        return;
    }

    form.ScreenTop(window, 2000);
    form.ScreenLeft(window, 8000);
    form.ScreenHeight(window, 5000);
    form.ScreenWidth(window, 3200);
    if (formName == QLatin1String("frmListBox"))
        form.Clear(U("郵便番号マスタ"));
    else
        form.ClearList();
    form.SetListColors(qRgb(0, 128, 128), qRgb(0, 0, 0));
    form.Show();

    const QString municipality =
        VbFormat(prefectureCode, QStringLiteral("00")) + VbFormat(municipalityCode, QStringLiteral("000"));
    const QString unlisted = U("ｲｶﾆｹｲｻｲｶﾞﾅｲﾊﾞｱｲ");
    int added = 0;
    auto addRows = [&](Recordset rs) {
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const QString item = Nz_Str(rs.Value(U("フィールド3"))) + Nz_Str(rs.Value(U("フィールド9")));
            if (!item.isEmpty()) {
                form.AddItem(item);
                ++added;
            }
        }
        rs.Close();
    };

    Database db;
    try {
        if (DB_Open(db, path)) {
            addRows(db.OpenRecordset(U("SELECT フィールド3, フィールド9 FROM KEN_ALL WHERE フィールド1 = ? AND "
                                       "フィールド6 = ?"),
                                     RecordsetType::Default, {municipality, unlisted}));
            // The kana is a prefix: bound as data, its pattern characters matched as written.
            addRows(db.OpenRecordset(U("SELECT フィールド3, フィールド9 FROM KEN_ALL WHERE フィールド1 = ? AND "
                                       "フィールド6 Like ? AND フィールド6 <> ? ORDER BY フィールド6"),
                                     RecordsetType::Default,
                                     {municipality, VbLikeEscape(RTrimBlanks(kana)) + QLatin1Char('*'), unlisted}));
        }
    } catch (const DbError &e) {
        ShowErrorBox(e, path);
    }
    DB_Close(db);

    if (added == 0)
        form.Hide();
}

} // namespace doza
