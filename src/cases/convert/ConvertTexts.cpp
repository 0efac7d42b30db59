/*
 * Builds the check messages and confirmation texts from the collected choices, without showing
 * anything itself. A check returns the first complaint that applies, or an empty text when the
 * input passes. The question functions do no checking of their own, so the matching check belongs
 * before them. Year choices go through isEraDate, which combines the span of a built-in era with
 * the calendar.
 */
#include "cases/convert/ConvertTexts.h"

#include <QDate>

#include "common/EraDate.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// An era of the calendar is checked against its span and the day against the calendar; for an era only the
// master knows, its code gives the year, a leap year standing in when it has none.
bool isEraDate(const YearChoice &choice, bool fullDate) {
    const QString era = RTrimBlanks(choice.era);
    const int known = BuiltInEraCode(era);
    if (known != 0 && !(fullDate ? IsValidWarekiDate(era, choice.year, choice.month, choice.day, 0)
                                 : IsValidWarekiDate(era, choice.year, 0, 0, 2)))
        return false;
    // For an era that is not built in, this range is the sole test of the year in the year-only
    // mode.
    if (choice.year < 1 || choice.year > 99)
        return false;
    // The era span alone passes 2月30日: the day is checked on the calendar.
    const int start = known != 0 ? known : choice.eraCode;
    // The start is added to the era year: with a start of 2018, year 6 becomes 2024, where 2月29日
    // exists, and year 5 becomes 2023, where it does not. Without a start the year is 2000, so
    // 2月29日 passes and 2月30日 still fails.
    return !fullDate || QDate(start > 0 ? start + choice.year : 2000, choice.month, choice.day).isValid();
}

QString eraYear(const QString &era, int year) {
    return QStringLiteral(" ＝") + era + CStr(year) + QStringLiteral("年");
}

} // namespace

QString TimeRateQuestion(const TimeRateChoice &choice) {
    // monthlyRate is ignored while keepRates is set, so a leftover value does not reach the text.
    const QString rate = choice.keepRates ? QStringLiteral("既存のままで再計算します。")
                                          : QStringLiteral("『") + CStr(choice.monthlyRate) + QStringLiteral("』");
    return QStringLiteral("価格時点を") + eraYear(choice.era, choice.year) + kCrLf + kCrLf +
           QStringLiteral("月率変動率を") + QStringLiteral(" ＝") + rate + kCrLf + kCrLf +
           QStringLiteral("の設定で再計算します。") + kCrLf + QStringLiteral("よろしいですか？");
}

QString PricePointQuestion(const PricePointChoice &choice) {
    return QStringLiteral("価格時点を") + eraYear(choice.era, choice.year) + kCrLf + kCrLf + kCrLf +
           QStringLiteral("の設定で再計算します。") + kCrLf + QStringLiteral("よろしいですか？");
}

QString YearCheckMessage(const QString &title, int mode, const YearChoice &choice) {
    // Zero means not entered: in the full-date mode month 0 is reported as omitted, while month 13
    // goes on to the date check and is reported as incorrect.
    bool missing = choice.era.isEmpty() || choice.year == 0;
    if (IsFullDateMode(mode))
        missing = missing || choice.month == 0 || choice.day == 0;
    if (missing)
        return title + QStringLiteral("は省略できません。");
    if (!isEraDate(choice, IsFullDateMode(mode)))
        return title + QStringLiteral("が正しくありません。");
    return QString();
}

QString YearQuestion(const QString &title, int mode, const YearChoice &choice) {
    // In the full-date mode the month and day, such as 4月1日, fill the line after this break; in
    // the year mode that line stays blank.
    QString text = QStringLiteral("選択した情報を") + kCrLf + kCrLf + title + eraYear(choice.era, choice.year) + kCrLf;
    if (IsFullDateMode(mode))
        text += CStr(choice.month) + QStringLiteral("月") + CStr(choice.day) + QStringLiteral("日");
    return text + kCrLf + QStringLiteral("に変換します。よろしいですか？");
}

QString PointYearQuestion() {
    return QStringLiteral("年度更新処理を行います。") + kCrLf + kCrLf + QStringLiteral("よろしいですか？");
}

QString CommitteeItemText() {
    return QStringLiteral("分科会・評価員");
}

// One of the two names is enough, and a prefecture code of 0 counts as not chosen. With no name
// entered, that is reported before the prefecture is looked at.
QString CommitteeCheckMessage(const CommitteeChoice &choice) {
    if (choice.bunkakai.isEmpty() && choice.hyokain.isEmpty())
        return CommitteeItemText() + QStringLiteral("がいずれも入力されていません！");
    if (choice.kenCode == 0)
        return QStringLiteral("県コードを指定して下さい！");
    return QString();
}

// The names, not the codes, decide which lines appear. Code and name are joined without a
// separator: code 3 and name 東 give 3東.
QString CommitteeQuestion(const CommitteeChoice &choice) {
    QString text = CommitteeItemText() + QStringLiteral("を変換します。");
    if (!choice.bunkakai.isEmpty())
        text += kCrLf + QStringLiteral("　分科会：") + CStr(choice.bunkakaiCode) + choice.bunkakai;
    if (!choice.hyokain.isEmpty())
        text += kCrLf + QStringLiteral("　評価員：") + CStr(choice.hyokainCode) + choice.hyokain;
    return text + kCrLf + QStringLiteral("よろしいですか？");
}

QString TatetukeQuestion() {
    return QStringLiteral("選択した情報を、入力した内容に変換します。") + QStringLiteral("よろしいですか？");
}

QString ScaleQuestion() {
    return QStringLiteral("選択した事例の縮尺を") + kCrLf + QStringLiteral("入力した値に一括変換します。") + kCrLf +
           QStringLiteral("よろしいですか？");
}

QString ValueConversionQuestion() {
    return QStringLiteral("チェックの入っている値を一括変更します。") + kCrLf + QStringLiteral("よろしいですか？");
}

QString LandTypeClearQuestion() {
    return QStringLiteral("新コードが指定されていない場合はクリアされます。") + kCrLf +
           QStringLiteral("よろしいですか？");
}

QString LandTypeQuestion() {
    return QStringLiteral("選択した内容に変換します。") + kCrLf + QStringLiteral("よろしいですか？");
}

} // namespace doza
