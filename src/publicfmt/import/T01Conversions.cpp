/*
 * Turns raw record columns into the texts, numbers, era parts and codes that the case fillers
 * store. Column values pass through Text or Number first; dates then become digit texts, from
 * which EraOfDateText derives era, year, month and day. Names come from two folders of code
 * databases, and a failed read there yields an empty text instead of ending the import. EraCodes
 * goes the other way, from era name to code, and is the one part that keeps state: the codes it
 * has already found.
 */
#include "publicfmt/import/T01Conversions.h"

#include <cmath>

#include "common/EraDate.h"
#include "common/EraMaster.h"
#include "common/Paths.h"
#include "exchange/PubFmt2027.h"
#include "platform/db/DbError.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbText.h"
#include "publicfmt/import/ImportServices.h"
#include "publicfmt/import/T01ImportRows.h"
#include "storage/MasterLookups.h"

namespace doza::t01 {

QString WideNumber(int n) {
    return ToWide(QString::number(n));
}

QVariant Column(const ClsPubFmt2027 &record, const QString &key) {
    return record.COLDATA(key);
}

QString Text(const ClsPubFmt2027 &record, const QString &key) {
    const QVariant v = Column(record, key);
    return v.isNull() ? QString() : v.toString();
}

double Number(const ClsPubFmt2027 &record, const QString &key) {
    const QVariant v = Column(record, key);
    // Numeric types are converted directly and the rest goes through Val, so a text "12a" counts
    // as 12 here although IsNumberText rejects it.
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        return v.toDouble();
    default:
        return v.isNull() ? 0 : Val(v.toString());
    }
}

bool IsNumberText(const QString &text, double *value) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    ok = ok && std::isfinite(v); // "inf" and "nan" are no numbers of a code column
    // On failure the caller's variable keeps its old value, so it should be initialised before the
    // call.
    if (ok && value)
        *value = v;
    return ok;
}

QString DateText(double yyyymmdd) {
    return yyyymmdd == 0 ? QString() : PadZeroRight(CStr(yyyymmdd), 8);
}

QString YearDateText(double year) {
    return year == 0 ? QString() : PadZeroRight(CStr(year), 4) + QStringLiteral("0101");
}

EraParts EraOfDateText(const QString &dateText) {
    EraParts p;
    if (dateText.isEmpty())
        return p;
    ClsDate date;
    // The order is fixed: the date goes in, GetWareki converts it, and then the era and the
    // Japanese date are read.
    date.SetSeirekiDate(dateText);
    date.GetWareki();
    p.era = date.Era();
    if (!p.era.isEmpty())
        p.year = std::max(0.0, Val(date.WarekiDate().left(2)));
    // Month and day are cut from the text itself, not from the era object: "20270215" gives 2 and
    // 15.
    p.month = std::max(0.0, Val(dateText.mid(4, 2)));
    p.day = std::max(0.0, Val(dateText.mid(6, 2)));
    return p;
}

EraParts DateColumnEra(const ClsPubFmt2027 &record, const char16_t *key) {
    return EraOfDateText(DateText(Number(record, key)));
}

EraParts YearColumnEra(const ClsPubFmt2027 &record, const char16_t *key) {
    return EraOfDateText(YearDateText(Number(record, key)));
}

QString CodeText(const T01ImportOptions &options, int mode, const QString &file, const QString &codeText) {
    // A blank code ends here, before a database is opened.
    if (Trim(codeText).isEmpty())
        return QString();
    const QString &folder =
        file.startsWith(u"MST_", Qt::CaseInsensitive) ? options.masterFolder : options.uniCodeFolder;
    try {
        return Mst_LookupByMode(AddBackslash(folder) + file, mode, 0, codeText);
    } catch (const DbError &) {
        // A code database that cannot be read names nothing; the import goes on.
        return QString();
    }
}

QString PrefectureMasterSuffix(const ClsPubFmt2027 &record) {
    return VbFormat(Number(record, u"[市区町村][都道府県コード]"), QStringLiteral("00"));
}

EraCodes::EraCodes(const T01ImportOptions &options)
    : m_master(AddBackslash(options.masterFolder) + QStringLiteral("MST_001.MDB")) {}

long EraCodes::ofName(const QString &eraName) {
    if (eraName.isEmpty())
        return 0;
    const auto it = m_known.find(eraName);
    if (it != m_known.end())
        return it->second;
    const long code = static_cast<long>(Mst_CodeByContent(m_master, eraName));
    // A code of 0 is remembered too, so a name the master lacks is not searched for again.
    m_known.emplace(eraName, code);
    return code;
}

long EraCodes::ofDate(const QString &slashedDate) {
    return ofName(Format_Wareki(slashedDate, QStringLiteral("GGG")));
}

QString BuildingEraName(const QString &text) {
    double v = 0;
    // The text is tested rather than read with Number, which would turn a blank column into 0 and
    // so into 不詳.
    if (!IsNumberText(text, &v))
        return QString();
    if (v == 0)
        return QStringLiteral("不詳");
    if (v == 1)
        return QStringLiteral("昭和");
    if (v == 2)
        return QStringLiteral("平成");
    if (v == 3)
        return QStringLiteral("令和");
    return QString();
}

} // namespace doza::t01
