#pragma once
// The transaction-case record of the case text file "T01.TXT" in its five layouts ("H10", "H11", "H16" and the
// two Kawasaki layouts). The layout follows the text version, which the file's header line names; records move
// between the file and the columns through the table-record text-file members. Bound to no table: the
// record has none of the database members.
#include <QString>
#include <QVariant>

#include "exchange/TableRecord.h"

namespace doza {

class ClsTJirei10 : private TableRecord {
public:
    ClsTJirei10();
    ~ClsTJirei10() override;
    ClsTJirei10(const ClsTJirei10 &) = delete;
    ClsTJirei10 &operator=(const ClsTJirei10 &) = delete;

    // Reads the header line of the file: stores the text version (without building its layout) and the record
    // count; true when the version is recognised. A file that cannot be opened changes nothing.
    bool CheckVer(const QString &szPath, const QString &szFileName);
    // Builds the layout of the current text version, opens the file and skips its header line.
    bool ReadOpenText(const QString &szPath, const QString &szFileName);
    // Sets the text version, builds its layout, opens the file (new, or appending) and writes the header line
    // with the record count lnCnt.
    bool WriteOpenText(const QString &szPath, qint32 eVer, qint32 lnCnt, const QString &szFileName, bool bOpenOutPut);
    void CloseText();
    // The number of the open text file; 0 when none is open.
    qint16 fileNo() const { return m_fileNo; }

    using TableRecord::ChangeData;
    using TableRecord::CheckClass;
    using TableRecord::CheckIndex;
    using TableRecord::Clear;
    using TableRecord::COLDATA;
    using TableRecord::ColIndex;
    using TableRecord::ColName;
    using TableRecord::ColTitle;
    using TableRecord::ColType;
    using TableRecord::ColTypeDB;
    using TableRecord::DitryEvent;
    using TableRecord::EOFText;
    using TableRecord::FieldDBLength;
    using TableRecord::FieldLength;
    using TableRecord::FileRead;
    using TableRecord::FileReadEx;
    using TableRecord::FileWrite;
    using TableRecord::ItemCount;
    using TableRecord::SetCOLDATA;
    using TableRecord::SetDitryEvent;

    static QString TxtFileName() { return QStringLiteral("T01.TXT"); }
    // The record count of the last header CheckVer read.
    qint32 MaxRows() const { return m_maxRows; }
    qint32 TxtVersion() const { return m_txtVersion; }
    // Stores the version and builds its layout, even for the version already set: every value goes.
    void SetTxtVersion(qint32 eVer);
    // Columns 1 to ItemCount by index, without ChangeData.
    void CopyData(const ClsTJirei10 &obTFmt);
    void CopyData(const TableRecord &obTFmt);

    // The folder and the file name joined by the class's own rule: a separator unless the folder (trailing
    // blanks ignored) already ends with one; an empty folder gives the separator and the name.
    static QString JoinFolderFile(const QString &szPath, const QString &szFileName);

private:
    void buildLayout();
    // Replaces the column table, keeping the event switch and its handler.
    void setColumns(std::span<const TableColumnDef> defs);
    bool writeHeader(qint32 lnCnt);
    void releaseFileNo();

    qint32 m_txtVersion = 0;
    qint32 m_maxRows = 0;
    qint16 m_fileNo = 0;
};

} // namespace doza
