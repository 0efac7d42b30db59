#pragma once
// The record of the appraisers' association unified files HYOUTAKU_10 to HYOUTAKU_40: the column table of
// one layout chosen by file name, the values of the current lot and at most one open file, written one
// comma-separated Shift-JIS line at a time (texts quoted without doubling a quote, codes zero-padded).
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

#include "exchange/report/ColumnDef.h"

namespace doza {

class Recordset;

class ClsKyokaiFmt {
public:
    static constexpr const char *UNIFMT_HYOUTAKU_10 = "HYOUTAKU_10.TXT";
    static constexpr const char *UNIFMT_HYOUTAKU_20 = "HYOUTAKU_20.TXT";
    static constexpr const char *UNIFMT_HYOUTAKU_30 = "HYOUTAKU_30.TXT";
    static constexpr const char *UNIFMT_HYOUTAKU_40 = "HYOUTAKU_40.TXT";
    static constexpr const char *FORMAT_VER_H21 = "H21";

    ClsKyokaiFmt();
    ~ClsKyokaiFmt();
    ClsKyokaiFmt(const ClsKyokaiFmt &) = delete;
    ClsKyokaiFmt &operator=(const ClsKyokaiFmt &) = delete;

    // The layout of the file named by the path's last part (any case, any folder); false for another name,
    // the previous layout then stays.
    bool InitClass(const QString &szFullPath, int nStartColNo);
    int DataCnt() const;
    int StartColNo() const;
    void SetStartColNo(int n);
    QString TextFileName() const;
    // Always false: the association files have one layout each.
    bool OldFormat() const { return false; }
    // Empty until FileReadEx has stored a field, then FORMAT_VER_H21.
    QString FormatVer() const;

    // By column number, by "[name]" (compared in half width) or by field name, then column name; the empty
    // text when no column matches.
    QVariant COLDATA(const QVariant &key) const;
    // Number columns take the leading number of the value (Null 0); a key that matches no column is ignored.
    void SetCOLDATA(const QVariant &key, const QVariant &value);
    // The column found as COLDATA finds it; nullptr when none.
    const ColumnDef *Column(const QVariant &key) const;
    const std::vector<ColumnDef> &Columns() const;
    // The column's settings found as COLDATA finds it; the empty text, "0" (FieldType) or 0 when none.
    QString FieldName(const QVariant &key) const;
    QString ColName(const QVariant &key) const;
    QString LongName(const QVariant &key) const;
    QString FieldType(const QVariant &key) const;
    QString MaxValue(const QVariant &key) const;
    QString MinValue(const QVariant &key) const;
    qint32 Length(const QVariant &key) const;
    qint32 SmallNum(const QVariant &key) const;
    qint32 NaviNo(const QVariant &key) const;
    // The value of the column at the position as given, without the conversions of SetCOLDATA (the grid view's
    // copy back); a position outside the columns is ignored.
    void SetValueAsIs(int position, const QVariant &value);
    // Numbers 0, texts empty; always true.
    bool ClearData();

    // A new file (bOpenOutPut) or lines added to the old one; the file takes its place when closed.
    bool FileWriteOpenText(const QString &szPath, bool bOpenOutPut);
    // The line of column names: false when written, true when an error interrupted it.
    bool FileWriteRsName();
    void FileWrite();
    // A line made before (RecordLine, RsNameLine) and its CR LF.
    void FileWriteLine(const QString &line);
    // False when the written file could not take its place (nothing is reported to the writers).
    bool FileCloseText();
    // Closes the open file keeping nothing written since it was opened.
    void FileCancelText();
    // The line FileWrite writes, without its CR LF.
    QString RecordLine() const;
    // The line FileWriteRsName writes, without its CR LF.
    QString RsNameLine() const;
    // The text a column writes between its quotes (cut, trailing spaces off, line breaks and tabs still in);
    // nothing for a column written without quotes (a number, a code, an empty text under sign rule 2).
    std::optional<QString> QuotedText(const ColumnDef &c) const;

    // Reading: a quote inside a quoted field is a character of it unless the comma or the line end follows it.
    bool FileReadOpenText(const QString &szPath);
    // True at the end of the file and when none is open.
    bool FileEOFText() const;
    // The next line into the columns: 0 one field a column, -3 another number of fields (the columns that had a
    // field are filled), -2 at the end, -1 an error. bSkipFlg has no effect.
    qint32 FileReadEx(bool bSkipFlg = false);

    // Every column from the recordset field named by its FieldName (numbers: Null 0, else the leading number;
    // texts: Null empty) and back; a missing or unreadable field is passed over. Always true.
    bool RsToObj(const Recordset &obRs);
    bool ObjToRs(Recordset &obRs) const;

    static QString GetFileName(const QString &szFullPath);
    static QString GetDirName(const QString &szFullPath);
    static QString GetExistSimbolNameFromFileName(const QString &szFileName);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace doza
