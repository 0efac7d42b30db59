// libFuzzer target of the text-file class: the input is a file's bytes behind one byte that picks the
// delimiter. Every reader runs over the whole file and the lines must be those of the file decoded at once;
// the fields read are written back out.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "common/TextFile.h"
#include "exchange/TableRecord.h"
#include "platform/text/Cp932.h"

using namespace doza;

namespace {

constexpr std::array<TableColumnDef, 10> kColumns{{
    {"F_LONG", "番号", "Long", 0},
    {"F_TEXT", "名称", "String", 20},
    {"F_BOOL", "有無", "Boolean", 0},
    {"F_DBL", "価格", "Double", 0},
    {"F_DATE", "日付", "Date", 0},
    {"F_BYTE", "b", "Byte", 0},
    {"F_INT", "i", "Integer", 0},
    {"F_SINGLE", "s", "Single", 0},
    {"F_CUR", "c", "Currency", 0},
    {"F_MEMO", "m", "Memo", 0},
}};

class Row : public TableRecord {
public:
    Row() : TableRecord("T_FUZZ", kColumns, false, false) {}
};

// A folder of the process's own, removed when the fuzzer ends.
QString scratchPath(const char *what) {
    static QTemporaryDir dir(QDir::temp().filePath(QStringLiteral("doza-fuzz-XXXXXX")));
    return dir.filePath(QLatin1String(what));
}

const QString kDelimiters[] = {QString(),
                               QStringLiteral(","),
                               QStringLiteral("|"),
                               QStringLiteral("\t"),
                               QStringLiteral("<>"),
                               QStringLiteral("\""),
                               QStringLiteral("@"),
                               QString(QChar(0xFF0C))};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 1)
        return 0;
    const QString delimiter = kDelimiters[data[0] % std::size(kDelimiters)];
    ++data;
    --size;
    const QString in = scratchPath("in.txt");
    {
        QFile f(in);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            f.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
            return 0;
    }
    // Every read consumes at least one character, so no loop runs longer than the file.
    const size_t limit = size + 2;

    // The lines are those of the whole file decoded at once, cut at CR LF or a lone CR.
    const QString text = FromCp932(reinterpret_cast<const char *>(data), qsizetype(size));
    ClsTextFile lines;
    if (!lines.ReadOpenText(in))
        std::abort();
    size_t lineCount = 0;
    qsizetype pos = 0;
    while (!lines.EOFText()) {
        const qsizetype cr = text.indexOf(u'\r', pos);
        const qsizetype stop = cr < 0 ? text.size() : cr;
        if (lines.FileReadGetLine() != text.mid(pos, stop - pos))
            std::abort();
        pos = cr < 0 ? text.size() : (cr + 1 < text.size() && text[cr + 1] == u'\n' ? cr + 2 : cr + 1);
        if (++lineCount > limit)
            std::abort();
    }
    if (pos != text.size())
        std::abort();

    ClsTextFile out;
    if (!out.WriteOpenText(scratchPath("out.txt"), true))
        std::abort();
    ClsTextFile split;
    if (!split.ReadOpenText(in))
        std::abort();
    size_t splitCount = 0;
    for (;;) {
        const qint16 rc = split.FileReadExNonObj(false, delimiter);
        if (rc == -2)
            break;
        if ((rc == 0) != (split.ColCnt() > 0) || ++splitCount > limit)
            std::abort();
        for (qint32 i = 0; i <= split.ColCnt() + 1; ++i) {
            out.FileWriteNonObjEx(split.COLDATA(i), i > split.ColCnt(), delimiter);
            out.FileWriteNonObj(split.COLDATA(i), false);
        }
    }
    if (splitCount != lineCount)
        std::abort();

    Row row;
    ClsTextFile records;
    if (!records.ReadOpenText(in))
        std::abort();
    for (size_t n = 0;; ++n) {
        const qint16 rc = (n % 2) ? records.FileReadEx(row, n % 3 == 0) : records.FileRead(row);
        if (rc != 0 || n > limit)
            break;
        if (!out.FileWrite(row) || !out.FileTitleWrite(row))
            std::abort();
    }
    return 0;
}
