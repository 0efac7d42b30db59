#pragma once
// The one table of a code or master file ("コード表", "マスタ") as rows read once, read-only. While a
// CodeTableCacheScope lives, a file and table are read at their first use and answered from memory afterwards
// (until the file changes on disk), so a run that makes several code-list objects opens each file once, and a
// file that is missing or refused is found so once, with one error box. Without a scope every read opens the file.
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace doza {

// The columns the code lists and the master look-ups read; a column the table lacks reads as Null.
struct CodeTableRow {
    QVariant code;      // コード
    QVariant name;      // 内容
    QVariant hyoka;     // 評価書
    QVariant kanpo;     // 官報公示
    QVariant rowNo;     // 行番号
    QVariant appraiser; // 評価員
};

enum class CodeTableState {
    Read,       // the rows are there (possibly none)
    Missing,    // no such file
    Unopenable, // the opener refused the file (and has shown its error box)
    NoTable,    // the file holds no such table, or it could not be read
};

struct CodeTable {
    CodeTableState state = CodeTableState::Missing;
    std::vector<CodeTableRow> rows;      // in the table's stored order, no index chosen
    std::vector<CodeTableRow> indexRows; // in the order of its index IDX1 (none without one)
};

class CodeTableCacheScope {
public:
    CodeTableCacheScope();
    ~CodeTableCacheScope();
    CodeTableCacheScope(const CodeTableCacheScope &) = delete;
    CodeTableCacheScope &operator=(const CodeTableCacheScope &) = delete;

    // True while a scope lives (scopes nest; the outermost one drops the rows when it ends).
    static bool Active();
};

// The table of the file, read now or taken from the scope's rows (the file unchanged since: same resolved path,
// size and times). Never null.
std::shared_ptr<const CodeTable> ReadCodeTable(const QString &path, const QString &table);

// Tests: how many times a file was opened for ReadCodeTable in this process.
long CodeTableFileOpens();

} // namespace doza
