#pragma once
// The record of the appraisal-report text file: one standard lot's whole report as 3,757 named columns,
// with the column settings, access by position or name, and the Shift-JIS "|"-separated text file read and
// written one line at a time. Writes go to a temporary file that replaces the target when the file is closed.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

#include "exchange/report/ColumnDef.h"
#include "exchange/report/ReportColumns.h"
#include "platform/text/CsvQuote.h"

namespace doza {

class Recordset;
struct ReportTextState;

// The header line of the file: tag, record count, heading flag, report style, comparison table, setting 617,
// photo layout.
struct ReportTextHeader {
    int count = 0;
    bool headings = false;
    int style = 6;
    QString tableName;
    double setting617 = 0;
    int photoLayout = 1;
};

class ClsTVovovFmt2024 {
public:
    static constexpr const char *kFormatTag = "SI2024";

    // Builds the column table of the format; throws std::invalid_argument when two names collide.
    ClsTVovovFmt2024();
    explicit ClsTVovovFmt2024(const ReportColumnList &table);
    ~ClsTVovovFmt2024();
    ClsTVovovFmt2024(const ClsTVovovFmt2024 &) = delete;
    ClsTVovovFmt2024 &operator=(const ClsTVovovFmt2024 &) = delete;

    static QString FORMAT_VER_H23KO(); // "固定2024"
    int DataCnt() const;
    int StartColNo() const;
    void SetStartColNo(int col);
    QString TextFileName() const;
    QString WorkTableName() const;
    QString WorkDbName() const;
    int LayoutNo() const;
    bool OldFormat() const;
    QString FormatVer() const;

    // Keys: a number or numeric text is a position (1 … DataCnt), any other text a column name, compared
    // without regard to letter case or full/half width. A key that finds no column reads empty and writes
    // nothing.
    int PositionOf(const QVariant &key) const; // 0 for none
    QVariant COLDATA(const QVariant &key) const;
    void SetCOLDATA(const QVariant &key, const QVariant &value);
    QString LongName(const QVariant &key) const;
    QString FieldName(const QVariant &key) const;
    QString ColName(const QVariant &key) const;
    qint32 NaviNo(const QVariant &key) const;
    QString FieldType(const QVariant &key) const; // "0" for none
    qint32 Length(const QVariant &key) const;
    QString MaxValue(const QVariant &key) const;
    QString MinValue(const QVariant &key) const;
    qint32 SmallNum(const QVariant &key) const;
    bool NullPut(const QVariant &key) const;
    // Position 1 … DataCnt.
    const ColumnDef &Column(int position) const;
    ColumnDef &Column(int position);

    bool InitClass(const QString &szFullPath, int nStartColNo);
    // Texts empty, numbers 0.
    bool ClearData();

    static QString GetExistSimbolNameFromFileName(const QString &szFileName);
    static QString GetFileName(const QString &szFullPath);
    static QString GetDirName(const QString &szFullPath);

    // The text file. Results of the readers: 0 read, -3 the field count differs from DataCnt, -2 at the end,
    // -1 a failure (no file, unreadable, a broken double-byte character).
    qint16 TextFileNo() const;
    bool FileReadOpenText(const QString &szFullPath);
    bool FileWriteOpenText(const QString &szFullPath, bool bOpenOutPut);
    // Closes; a file being written replaces its target now (false when that failed).
    bool FileCloseText();
    // Closes without keeping anything written since the open: the target stays as it was.
    void FileCancelText();
    bool FileEOFText() const;
    // The fields of the next line from index 0; their last index, -2 at the end, -1 on failure or an empty line.
    qint32 FileReadLine(QStringList &szArray);
    qint16 FileReadEx(qint16 bSkipFlg = 0);
    qint16 FileReadExJIREI(qint16 bSkipFlg = 0);
    // 0 written, -1 a value that cannot be written (nothing of the line is written then) or no file.
    qint16 FileWrite(bool bNomalEnd = true);
    // The text columns whose value FileWrite could not write so that the reader reads it back (a double quote
    // directly before "|", a character CP932 cannot hold, a marker text or control escape the reader turns into
    // its character), so that the run can name them before it writes anything.
    struct UncarriedColumn {
        QString name;
        UncarriedText why;
        QString text; // as written between the quotes
    };
    std::vector<UncarriedColumn> UncarriedTextColumns() const;
    qint16 FileWriteRsName(bool bNomalEnd = true);
    qint16 FileWrite_JireiH23(bool bNomalEnd = true);
    qint16 FileWrite_JireiH27(bool bNomalEnd = true);
    void Write9(double dValue, qint32 e9TypeSign, bool bEndFlg);
    void WriteN(const QString &szValue, qint16 nWideLength, bool bEndFlg);

    // The header line; ReadHeader is false (and leaves `header` alone) unless the line has at least two
    // fields and starts with the tag.
    void WriteHeader(const ReportTextHeader &header);
    bool ReadHeader(ReportTextHeader &header);

    // The current row of an open recordset of the work table, fields named by FieldName.
    bool RsToObj(const Recordset &obRs);
    bool ObjToRs(Recordset &obRs) const;

private:
    std::unique_ptr<ReportTextState> d;
};

} // namespace doza
