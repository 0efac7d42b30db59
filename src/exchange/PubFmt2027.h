#pragma once
// The record of the national public-evaluation case files: a column table for one layout (0 transaction
// cases, 292 columns; 1 rental cases; 2 viewing log), the values of the current record and at most one open
// Shift-JIS text file, read and written one comma-separated line at a time.
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace doza {

struct PubFmtColumn {
    QString fieldName; // "COLDATA01" …
    QString colName;
    QString fieldType; // "String"/"Memo" text, otherwise numeric
    int length = 0;
    int signRule = 1; // numeric: 0 negative written as 0, 1 unchanged, 2 zero written empty
    QString longName; // "[group][item]" or "[item]"
    int padRule = 0;  // text code column: 1 empty as "", 2 as zeros, 3 as blanks
    int naviNo = 0;
    int smallNum = 0;
    QString maxValue;
    QString minValue; // "0" in a number column, empty in a text column
    QVariant value;
    bool isText() const;
};

class ClsPubFmt2027 {
public:
    static constexpr const char *FORMAT_VER_H26 = "H26";

    ClsPubFmt2027();
    ~ClsPubFmt2027();
    ClsPubFmt2027(const ClsPubFmt2027 &) = delete;
    ClsPubFmt2027 &operator=(const ClsPubFmt2027 &) = delete;

    int DataCnt() const;
    QString FormatVer() const;
    // By column number, by "[group][item]" (compared in full width) or by field name; empty when none.
    QVariant COLDATA(const QString &key) const;
    void SetCOLDATA(const QString &key, const QVariant &value);
    int TextFileNo() const;
    const std::vector<PubFmtColumn> &Columns() const;
    // The column-record fields of the column found as COLDATA finds it; texts empty and numbers 0 when no
    // column matches (FieldType then "0").
    QString FieldName(const QString &key) const;
    QString ColName(const QString &key) const;
    QString LongName(const QString &key) const;
    QString FieldType(const QString &key) const;
    int Length(const QString &key) const;
    QString MaxValue(const QString &key) const;
    QString MinValue(const QString &key) const;
    int SmallNum(const QString &key) const;
    int NaviNo(const QString &key) const;

    // True after building the layout (0, 1 or 2); false for any other number (the object is then unchanged).
    bool InitClass(int fmtType, int startColNo);
    bool FileReadOpenText(const QString &path);
    bool FileWriteOpenText(const QString &path, bool openOutput);
    // False when a file open for writing could not be closed whole (lines not on disc, or the close itself
    // failed); true otherwise, also when nothing was open.
    bool FileCloseText();
    // 0 read, -2 at the end, -3 field count differs from the layout, -1 any other failure.
    int FileReadExJIREI();
    bool FileEOFText() const;
    // The number of lines FileReadExJIREI would read from the file (its lines end at CR LF or a lone CR); 0 for a
    // file that cannot be opened.
    static int CountLines(const QString &path);
    // 0 written, -1 a numeric column holds a non-number or the write failed.
    int FileWrite_JireiH23(bool normalEnd);
    // Numbers 0, texts empty; always true.
    bool ClearData();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace doza
