#pragma once
// Excel 97-2003 workbooks (BIFF8 inside an OLE2 compound file) holding plain values only: numbers and texts
// on named sheets, with the spreadsheet's default font and format. No spreadsheet program is driven.
#include <QString>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace doza {

class XlsSheet {
public:
    // Rows 0..65535 and columns 0..255 (zero-based); false and nothing set outside them. A text over 32767
    // characters is refused too. Setting a cell again replaces its value.
    bool SetNumber(int row, int col, double value);
    bool SetText(int row, int col, const QString &text);
    const QString &name() const { return m_name; }

private:
    friend class XlsBook;
    struct Value {
        bool isText = false;
        double number = 0;
        QString text;
    };
    explicit XlsSheet(QString name) : m_name(std::move(name)) {}
    bool set(int row, int col, Value value);
    QString m_name;
    std::map<std::pair<int, int>, Value> m_cells; // (row, col) in writing order
};

class XlsBook {
public:
    // A new sheet at the end; none when the name is empty, over 31 characters, holds one of : \ / ? * [ ],
    // or equals another sheet's name (compared without regard to case, as the spreadsheet does).
    XlsSheet *AddSheet(const QString &name);
    int sheetCount() const { return int(m_sheets.size()); }

    // Writes the workbook under a temporary name in the target's folder and puts it at the path when whole,
    // replacing an older file; false (with a message for the user) when it has no sheet or cannot be
    // written, and then any file at the path is left as it was.
    bool Save(const QString &path, QString *error = nullptr) const;

    // The Workbook stream alone (BIFF8 records).
    QByteArray workbookStream() const;

private:
    std::vector<std::unique_ptr<XlsSheet>> m_sheets;
};

// Writes a Workbook stream (BIFF8 records) as the one stream of a compound file at the path, as Save does.
bool SaveXlsStream(const QByteArray &stream, const QString &path, QString *error = nullptr);

} // namespace doza
