#include "exchange/report/ReportTextRecord.h"

#include <QMetaType>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "exchange/FieldText.h"
#include "exchange/report/ReportTextState.h"
#include "platform/db/Recordset.h"
#include "platform/text/StrConv.h"
#include "platform/text/VbNumeric.h"

namespace doza {

bool ColumnDef::isText() const {
    return FieldType == QLatin1String("String") || FieldType == QLatin1String("Memo");
}

QString ReportTextState::fold(const QString &name) {
    return ToWide(name).toUpper();
}

ClsTVovovFmt2024::ClsTVovovFmt2024() : ClsTVovovFmt2024(ReportColumnTable()) {}

ClsTVovovFmt2024::ClsTVovovFmt2024(const ReportColumnList &table) : d(std::make_unique<ReportTextState>()) {
    d->columns.reserve(table.size());
    for (const ReportColumnSpec &s : table) {
        ColumnDef c;
        c.FieldName = QStringLiteral("COLDATA%1").arg(d->columns.size() + 1, 4, 10, QChar(u'0'));
        c.ColName = s.name;
        c.FieldType = s.fieldType;
        c.Length = s.length;
        c.Length2 = s.length;
        c.TypeSign = s.typeSign;
        c.ColTitle = s.name;
        c.LongName = u'[' + s.name + u']';
        c.MaxValue = s.maxValue;
        c.MinValue = s.minValue;
        c.NaviNo = s.naviNo;
        c.ZeroFill = s.zeroFill;
        d->columns.push_back(std::move(c));
    }
    d->byName.reserve(qsizetype(table.size()));
    d->byFolded.reserve(qsizetype(table.size()));
    for (size_t i = 0; i < d->columns.size(); ++i) {
        const QString &name = d->columns[i].ColName;
        const QString folded = ReportTextState::fold(name);
        if (d->byFolded.contains(folded))
            throw std::invalid_argument("duplicate column name: " + name.toStdString());
        d->byFolded.insert(folded, int(i) + 1);
        d->byName.insert(name, int(i) + 1);
    }
}

ClsTVovovFmt2024::~ClsTVovovFmt2024() {
    FileCloseText();
}

QString ClsTVovovFmt2024::FORMAT_VER_H23KO() {
    return QStringLiteral(u"固定2024");
}

int ClsTVovovFmt2024::DataCnt() const {
    return int(d->columns.size());
}
int ClsTVovovFmt2024::StartColNo() const {
    return d->startColNo;
}
void ClsTVovovFmt2024::SetStartColNo(int col) {
    d->startColNo = col;
}
QString ClsTVovovFmt2024::TextFileName() const {
    return d->textFileName;
}
QString ClsTVovovFmt2024::WorkTableName() const {
    return d->workTableName;
}
QString ClsTVovovFmt2024::WorkDbName() const {
    return d->workDbName;
}
int ClsTVovovFmt2024::LayoutNo() const {
    return 0;
}
bool ClsTVovovFmt2024::OldFormat() const {
    return d->oldFormat;
}
QString ClsTVovovFmt2024::FormatVer() const {
    return d->formatVer;
}

int ClsTVovovFmt2024::PositionOf(const QVariant &key) const {
    std::optional<double> pos;
    if (key.typeId() == QMetaType::QString) {
        const QString text = key.toString();
        if (const auto it = d->byName.constFind(text); it != d->byName.constEnd())
            return it.value();
        pos = CDblText(text);
        if (!pos) {
            const auto f = d->byFolded.constFind(ReportTextState::fold(text));
            return f == d->byFolded.constEnd() ? 0 : f.value();
        }
    } else if (key.isValid() && !key.isNull()) {
        bool ok = false;
        const double v = key.toDouble(&ok);
        if (ok)
            pos = v;
    }
    if (!pos || !std::isfinite(*pos))
        return 0;
    const double n = std::nearbyint(*pos); // to even, as a conversion to a whole number rounds
    return (n >= 1 && n <= double(d->columns.size())) ? int(n) : 0;
}

namespace {
template <typename T, typename F> T fieldOf(const std::vector<ColumnDef> &cols, int pos, T none, F get) {
    return pos == 0 ? none : get(cols[size_t(pos - 1)]);
}
} // namespace

QVariant ClsTVovovFmt2024::COLDATA(const QVariant &key) const {
    return fieldOf(d->columns, PositionOf(key), QVariant(QString()), [](const ColumnDef &c) { return c.Value; });
}
void ClsTVovovFmt2024::SetCOLDATA(const QVariant &key, const QVariant &value) {
    if (const int pos = PositionOf(key))
        d->columns[size_t(pos - 1)].Value = value;
}
QString ClsTVovovFmt2024::LongName(const QVariant &key) const {
    return fieldOf(d->columns, PositionOf(key), QString(), [](const ColumnDef &c) { return c.LongName; });
}
QString ClsTVovovFmt2024::FieldName(const QVariant &key) const {
    return fieldOf(d->columns, PositionOf(key), QString(), [](const ColumnDef &c) { return c.FieldName; });
}
QString ClsTVovovFmt2024::ColName(const QVariant &key) const {
    return fieldOf(d->columns, PositionOf(key), QString(), [](const ColumnDef &c) { return c.ColName; });
}
qint32 ClsTVovovFmt2024::NaviNo(const QVariant &key) const {
    return fieldOf(d->columns, PositionOf(key), 0, [](const ColumnDef &c) { return c.NaviNo; });
}
QString ClsTVovovFmt2024::FieldType(const QVariant &key) const {
    return fieldOf(d->columns, PositionOf(key), QStringLiteral("0"), [](const ColumnDef &c) { return c.FieldType; });
}
qint32 ClsTVovovFmt2024::Length(const QVariant &key) const {
    return fieldOf(d->columns, PositionOf(key), 0, [](const ColumnDef &c) { return c.Length; });
}
QString ClsTVovovFmt2024::MaxValue(const QVariant &key) const {
    return fieldOf(d->columns, PositionOf(key), QString(), [](const ColumnDef &c) { return c.MaxValue; });
}
QString ClsTVovovFmt2024::MinValue(const QVariant &key) const {
    return fieldOf(d->columns, PositionOf(key), QString(), [](const ColumnDef &c) { return c.MinValue; });
}
qint32 ClsTVovovFmt2024::SmallNum(const QVariant &key) const {
    return fieldOf(d->columns, PositionOf(key), 0, [](const ColumnDef &c) { return c.SmallNum; });
}
bool ClsTVovovFmt2024::NullPut(const QVariant &key) const {
    return fieldOf(d->columns, PositionOf(key), false, [](const ColumnDef &c) { return c.NullPut; });
}

const ColumnDef &ClsTVovovFmt2024::Column(int position) const {
    return d->columns.at(size_t(position - 1));
}
ColumnDef &ClsTVovovFmt2024::Column(int position) {
    return d->columns.at(size_t(position - 1));
}

bool ClsTVovovFmt2024::InitClass(const QString &szFullPath, int nStartColNo) {
    d->oldFormat = false;
    const QString name = szFullPath.isEmpty() ? QString() : GetFileName(szFullPath);
    d->startColNo = nStartColNo;
    d->textFileName = name;
    d->workDbName = GetExistSimbolNameFromFileName(name) + QStringLiteral(".MDB");
    d->workTableName = QStringLiteral("T_DATA");
    return true;
}

bool ClsTVovovFmt2024::ClearData() {
    for (ColumnDef &c : d->columns) {
        c.Value = c.isText() ? QVariant(QString()) : QVariant(0.0);
        c.Dirty = false;
    }
    return true;
}

QString ClsTVovovFmt2024::GetExistSimbolNameFromFileName(const QString &szFileName) {
    const qsizetype dot = szFileName.lastIndexOf(u'.');
    return dot < 0 ? szFileName : szFileName.left(dot);
}

namespace {
// Callers hand over paths with "\\" or "/".
qsizetype lastSeparator(const QString &path) {
    return std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
}
} // namespace

QString ClsTVovovFmt2024::GetFileName(const QString &szFullPath) {
    return szFullPath.mid(lastSeparator(szFullPath) + 1);
}

QString ClsTVovovFmt2024::GetDirName(const QString &szFullPath) {
    const qsizetype slash = lastSeparator(szFullPath);
    return slash < 0 ? QString() : szFullPath.left(slash);
}

namespace {
// Null and the empty text read as 0, other texts as Val reads them.
double numberForTable(const QVariant &v) {
    if (IsEmptyFieldValue(v))
        return 0.0;
    if (v.typeId() == QMetaType::QString)
        return FieldNumberRead(v.toString());
    return v.toDouble();
}
} // namespace

bool ClsTVovovFmt2024::RsToObj(const Recordset &obRs) {
    for (ColumnDef &c : d->columns) {
        const int field = obRs.FieldIndex(c.FieldName);
        if (field < 0)
            continue;
        const QVariant v = obRs.Value(field);
        if (c.isText())
            c.Value = v.isNull() ? QString() : FieldTextOf(v);
        else
            c.Value = numberForTable(v);
    }
    return true;
}

bool ClsTVovovFmt2024::ObjToRs(Recordset &obRs) const {
    for (const ColumnDef &c : d->columns) {
        const int field = obRs.FieldIndex(c.FieldName);
        if (field < 0)
            continue;
        const QVariant &v = c.Value;
        if (c.isText())
            obRs.SetValue(field, (!v.isValid() || v.isNull()) ? QString() : FieldTextOf(v));
        else
            obRs.SetValue(field, numberForTable(v));
    }
    return true;
}

} // namespace doza
