/*
 * Reads a QVariant by its stored type, once as text and once as a number. Null and invalid values
 * are dealt with before the type is looked at. Fractions and types without a direct numeric
 * reading go through the text form and Val, so the number agrees with the text a user sees. The
 * kind tests look at the type alone, so a null value of an integer type still counts as an
 * integer.
 */
#include "platform/text/VbVariant.h"

#include <QDateTime>
#include <cmath>

#include "platform/text/VbText.h"

namespace doza {

namespace {

// VB writes a date as the short date, with the time only when there is one; the zero date alone is a time.
QString dateText(const QDateTime &dt) {
    const QTime t = dt.time();
    const bool hasTime = t.isValid() && t != QTime(0, 0);
    const QString time = t.toString(QStringLiteral("H:mm:ss"));
    // 8:05 on the zero date gives "8:05:00" alone; on 2024/01/05 it gives "2024/01/05 8:05:00".
    if (dt.date() == QDate(1899, 12, 30) && hasTime)
        return time;
    const QString date = dt.date().toString(QStringLiteral("yyyy/MM/dd"));
    return hasTime ? date + QLatin1Char(' ') + time : date;
}

} // namespace

QString Nz_Str(const QVariant &value) {
    if (!value.isValid() || value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
        return CStr(value.toDouble());
    case QMetaType::QDateTime:
        return dateText(value.toDateTime());
    case QMetaType::QDate:
        return dateText(QDateTime(value.toDate(), QTime(0, 0)));
    case QMetaType::QTime:
        return dateText(QDateTime(QDate(1899, 12, 30), value.toTime()));
    default:
        return value.toString();
    }
}

double Nz_Num(const QVariant &value) {
    if (!value.isValid() || value.isNull())
        return 0;
    double result = 0;
    switch (value.typeId()) {
    case QMetaType::Bool:
        // Read as the engine stores it: yes is -1.
        return value.toBool() ? -1 : 0;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return value.toDouble();
    case QMetaType::Double: {
        // A whole number reads back unchanged from its text; only fractions need the text's 15 digits.
        const double d = value.toDouble();
        if (std::abs(d) < 1e15 && d == std::trunc(d))
            return d;
        // Going through the text cuts the value to 15 digits: the sum 0.1 + 0.2 comes back as
        // exactly the double 0.3.
        result = Val(Nz_Str(value));
        break;
    }
    default: {
        // Commas are removed because Val would stop at the first one. A date reads as its year,
        // since Val stops at the "/".
        QString text = Nz_Str(value);
        text.remove(QLatin1Char(','));
        result = Val(text);
    }
    }
    // Val can return infinity, for example for "1E999"; callers get 0 instead, so sums stay
    // finite.
    return std::isfinite(result) ? result : 0;
}

bool IsIntegerVariant(const QVariant &value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::SChar:
    case QMetaType::Char:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

bool IsFloatVariant(const QVariant &value) {
    return value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float;
}

bool IsNumberVariant(const QVariant &value) {
    return IsIntegerVariant(value) || IsFloatVariant(value) || value.typeId() == QMetaType::Bool;
}

} // namespace doza
