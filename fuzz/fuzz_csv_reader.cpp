// libFuzzer target of the CSV reader: the input is a file's bytes behind one byte of options. Only the
// reader's own errors may come out of it; whole-file reading must agree with reading record by record.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "common/CsvReader.h"

using namespace doza;

namespace {

// A folder of the process's own, removed when the fuzzer ends.
QString scratchPath() {
    static QTemporaryDir dir(QDir::temp().filePath(QStringLiteral("doza-fuzz-XXXXXX")));
    static const QString p = dir.filePath(QStringLiteral("in.csv"));
    return p;
}

bool writeScratch(const uint8_t *data, size_t size) {
    QFile f(scratchPath());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 1)
        return 0;
    const uint8_t options = data[0];
    ++data;
    --size;
    if (!writeScratch(data, size))
        return 0;
    const bool ignoreErrors = options & 1;
    const bool header = options & 2;

    // Record by record.
    std::vector<QStringList> byLine;
    bool lineError = false;
    {
        ClsCsvReader r;
        if (!r.OpenStream(scratchPath()))
            std::abort();
        r.SetIgnoreError(ignoreErrors);
        try {
            if (header && !r.EndOfStream())
                byLine.push_back(r.ReadHeader().Fields());
            while (!r.EndOfStream()) {
                const CsvRecord rec = r.ReadLine();
                for (qint32 i = 1; i <= rec.Count(); ++i)
                    (void)rec.Item(i);
                if (header && rec.Count() > 0)
                    (void)rec.Item(byLine.front().front());
                byLine.push_back(rec.Fields());
            }
        } catch (const CsvReaderError &) {
            lineError = true;
        }
    }

    // Whole file.
    ClsCsvReader r;
    if (!r.OpenStream(scratchPath()))
        std::abort();
    r.SetIgnoreError(ignoreErrors);
    std::vector<CsvRecord> whole;
    bool wholeError = false;
    try {
        whole = r.ReadToEnd();
    } catch (const CsvReaderError &) {
        wholeError = true;
    }
    if (!r.EndOfStream())
        std::abort();

    if (!header && !lineError) {
        // Every record read one by one comes back the same from the whole text, which adds one empty record
        // when it ends with CR LF.
        if (wholeError)
            std::abort();
        const bool endsWithCrLf = size >= 2 && data[size - 2] == '\r' && data[size - 1] == '\n';
        if (whole.size() != byLine.size() + (endsWithCrLf ? 1 : 0))
            std::abort();
        for (size_t i = 0; i < byLine.size(); ++i)
            if (whole[i].Fields() != byLine[i])
                std::abort();
    }
    return 0;
}
