// The text-file half of the appraisal-report record: "|"-separated lines in Shift-JIS, and the comma
// twins of the case-file formats.
#include <algorithm>

#include "exchange/FieldText.h"
#include "exchange/report/ReportTextRecord.h"
#include "exchange/report/ReportTextState.h"

namespace doza {

namespace {

// Joins the fields of every column; nothing when a value cannot be written.
template <typename F>
std::optional<QString> joinedLine(const std::vector<ColumnDef> &columns, QChar separator, F field) {
    QString line;
    line.reserve(qsizetype(columns.size()) * 4);
    for (size_t i = 0; i < columns.size(); ++i) {
        const std::optional<QString> f = field(columns[i]);
        if (!f)
            return std::nullopt;
        if (i > 0)
            line += separator;
        line += *f;
    }
    return line;
}

} // namespace

qint16 ClsTVovovFmt2024::TextFileNo() const {
    return d->file.FileNo();
}

bool ClsTVovovFmt2024::FileReadOpenText(const QString &szFullPath) {
    return d->file.OpenRead(szFullPath);
}

bool ClsTVovovFmt2024::FileWriteOpenText(const QString &szFullPath, bool bOpenOutPut) {
    return d->file.OpenWrite(szFullPath, bOpenOutPut);
}

bool ClsTVovovFmt2024::FileCloseText() {
    return d->file.Close();
}

void ClsTVovovFmt2024::FileCancelText() {
    d->file.Cancel();
}

bool ClsTVovovFmt2024::FileEOFText() const {
    return d->file.AtEnd();
}

qint32 ClsTVovovFmt2024::FileReadLine(QStringList &szArray) {
    QStringList fields;
    const int r = d->file.ReadFields(u'|', fields, FieldMarkers::Restored);
    if (r != 0)
        return r == 1 ? -1 : r;
    for (QString &f : fields)
        f = UnescapeControls(f);
    szArray = std::move(fields);
    return qint32(szArray.size() - 1);
}

qint16 ClsTVovovFmt2024::FileReadEx(qint16) {
    QStringList fields;
    if (const int r = d->file.ReadFields(u'|', fields, FieldMarkers::Restored); r < 0)
        return qint16(r);
    d->formatVer = FORMAT_VER_H23KO();
    d->oldFormat = false;
    const qsizetype n = std::min<qsizetype>(fields.size(), qsizetype(d->columns.size()));
    for (qsizetype i = 0; i < n; ++i) {
        ColumnDef &c = d->columns[size_t(i)];
        const QString f = UnescapeControls(fields.at(i));
        c.Value = c.isText() ? QVariant(f) : QVariant(FieldNumberRead(f));
    }
    return fields.size() == qsizetype(d->columns.size()) ? 0 : -3;
}

qint16 ClsTVovovFmt2024::FileReadExJIREI(qint16) {
    QStringList fields;
    if (const int r = d->file.ReadFields(u',', fields, FieldMarkers::Restored); r < 0)
        return qint16(r);
    const qsizetype n = std::min<qsizetype>(fields.size(), qsizetype(d->columns.size()));
    for (qsizetype i = 0; i < n; ++i) {
        ColumnDef &c = d->columns[size_t(i)];
        c.Value = c.isText() ? QVariant(fields.at(i)) : QVariant(FieldNumberRead(fields.at(i)));
    }
    return fields.size() == qsizetype(d->columns.size()) ? 0 : -3;
}

qint16 ClsTVovovFmt2024::FileWrite(bool bNomalEnd) {
    if (!d->file.Writing())
        return -1;
    // Quotes inside a text are written once, as the other installations read them.
    const auto line = joinedLine(d->columns, u'|', [](const ColumnDef &c) {
        return ColumnField(c, FieldControls::Escape, FieldQuotes::AsIs);
    });
    if (!line)
        return -1;
    d->file.Put(*line, bNomalEnd, u'|');
    return d->file.Failed() ? -1 : 0;
}

std::vector<ClsTVovovFmt2024::UncarriedColumn> ClsTVovovFmt2024::UncarriedTextColumns() const {
    std::vector<UncarriedColumn> columns;
    for (const ColumnDef &c : d->columns) {
        const std::optional<QString> text = ColumnFieldText(c, FieldControls::Escape);
        if (!text)
            continue;
        if (const UncarriedText why = UncarriedQuotedText(*text, CsvLineBreaks::Keep, {u"|"});
            why != UncarriedText::None)
            columns.push_back({c.ColName, why, *text});
        else if (const QString meant = c.ZeroFill ? *text : JireiH27Text(c);
                 UnescapeControls(RestoredFieldMarkers(*text, u"|")) != meant)
            // The reader puts every marker and escape back as the character it stands for.
            columns.push_back({c.ColName, UncarriedText::Marker, meant});
    }
    return columns;
}

qint16 ClsTVovovFmt2024::FileWriteRsName(bool bNomalEnd) {
    if (!d->file.Writing())
        return -1;
    const auto line = joinedLine(d->columns, u'|', [](const ColumnDef &c) {
        return std::optional<QString>(
            TextField(c.ColName, int(c.ColName.size()), FieldControls::Escape, FieldQuotes::AsIs));
    });
    d->file.Put(*line, bNomalEnd, u'|');
    return d->file.Failed() ? -1 : 0;
}

qint16 ClsTVovovFmt2024::FileWrite_JireiH23(bool bNomalEnd) {
    if (!d->file.Writing())
        return -1;
    const auto line = joinedLine(d->columns, u',', [](const ColumnDef &c) {
        return ColumnField(c, FieldControls::Remove, FieldQuotes::AsIs);
    });
    if (!line)
        return -1;
    d->file.Put(*line, bNomalEnd, u',');
    return d->file.Failed() ? -1 : 0;
}

qint16 ClsTVovovFmt2024::FileWrite_JireiH27(bool bNomalEnd) {
    if (!d->file.Writing())
        return -1;
    const auto line = JireiH27Line(d->columns);
    if (!line)
        return -1;
    d->file.Put(*line, bNomalEnd, u',');
    return d->file.Failed() ? -1 : 0;
}

void ClsTVovovFmt2024::Write9(double dValue, qint32 e9TypeSign, bool bEndFlg) {
    d->file.Put(NumberField(dValue, e9TypeSign), bEndFlg, u'|');
}

void ClsTVovovFmt2024::WriteN(const QString &szValue, qint16 nWideLength, bool bEndFlg) {
    d->file.Put(TextField(szValue, nWideLength, FieldControls::Escape, FieldQuotes::AsIs), bEndFlg, u'|');
}

void ClsTVovovFmt2024::WriteHeader(const ReportTextHeader &h) {
    WriteN(QString::fromLatin1(kFormatTag), 3, false);
    Write9(h.count, 0, false);
    Write9(h.headings ? 1 : 0, 0, false);
    Write9(h.style, 0, false);
    // As wide as the name itself: a long table name is not cut.
    WriteN(h.tableName, qint16(std::min<qsizetype>(h.tableName.size(), 16000)), false);
    Write9(h.setting617, 0, false);
    Write9(h.photoLayout, 0, true);
}

bool ClsTVovovFmt2024::ReadHeader(ReportTextHeader &header) {
    QStringList f;
    if (FileReadLine(f) < 1 || f.at(0) != QLatin1String(kFormatTag))
        return false;
    const auto num = [&f](int i, double none) { return i < f.size() ? FieldNumberRead(f.at(i)) : none; };
    ReportTextHeader h;
    h.count = int(num(1, 0));
    h.headings = num(2, 0) == 1;
    h.style = int(num(3, h.style));
    h.tableName = f.size() > 4 ? f.at(4) : QString();
    h.setting617 = num(5, 0);
    h.photoLayout = int(num(6, h.photoLayout));
    if (h.headings) {
        QStringList names;
        if (FileReadLine(names) < 0)
            return false;
    }
    header = h;
    return true;
}

} // namespace doza
