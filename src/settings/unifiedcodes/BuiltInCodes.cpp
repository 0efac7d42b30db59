#include "settings/unifiedcodes/BuiltInCodes.h"

#include <QtGlobal>
#include <set>

namespace doza {

extern const unsigned char kBuiltInCodesTsv[];
extern const std::size_t kBuiltInCodesTsvSize;

namespace {

bool readNumber(const QString &text, qint32 &value) {
    bool ok = false;
    value = text.toInt(&ok);
    return ok && !text.isEmpty() && text.trimmed() == text;
}

} // namespace

bool ParseBuiltInCodes(QByteArrayView text, std::vector<BuiltInCodeList> &out, QString &error) {
    out.clear();
    std::set<std::pair<char, qint32>> seen;
    int lineNo = 0;
    bool ended = false;
    auto fail = [&](const QString &why) {
        error = QStringLiteral("line %1: %2").arg(lineNo).arg(why);
        out.clear();
        return false;
    };
    std::vector<qint32> expected; // entry count of each list, checked at its end
    auto closeList = [&]() -> bool {
        if (!out.empty() && qint32(out.back().entries.size()) != expected.back())
            return fail(QStringLiteral("kind %1 has %2 entries, its head says %3")
                            .arg(out.back().kind)
                            .arg(out.back().entries.size())
                            .arg(expected.back()));
        return true;
    };
    const QString all = QString::fromUtf8(text.data(), text.size());
    const QStringList lines = all.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        ++lineNo;
        if (ended) {
            if (!line.isEmpty())
                return fail(QStringLiteral("text after the end mark"));
            continue;
        }
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line == QLatin1String(".")) {
            if (!closeList())
                return false;
            ended = true;
            continue;
        }
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.constLast() != QLatin1String("."))
            return fail(QStringLiteral("no end mark"));
        if (f[0] == QLatin1String("K")) {
            if (f.size() != 8)
                return fail(QStringLiteral("a list line has %1 fields, not 8").arg(f.size()));
            if (!closeList())
                return false;
            BuiltInCodeList list;
            qint32 count = 0;
            if (f[1] != QLatin1String("U") && f[1] != QLatin1String("P"))
                return fail(QStringLiteral("unknown set"));
            list.set = f[1] == QLatin1String("U") ? 'U' : 'P';
            if (!readNumber(f[2], list.kind) || !readNumber(f[3], list.bunNo) || !readNumber(f[6], count))
                return fail(QStringLiteral("not a number"));
            if (!seen.insert({list.set, list.kind}).second)
                return fail(QStringLiteral("kind %1 given twice").arg(list.kind));
            list.bunName = f[4];
            list.listName = f[5];
            out.push_back(std::move(list));
            expected.push_back(count);
        } else if (f[0] == QLatin1String("E")) {
            if (f.size() != 7)
                return fail(QStringLiteral("an entry line has %1 fields, not 7").arg(f.size()));
            if (out.empty())
                return fail(QStringLiteral("an entry before any list"));
            BuiltInCodeList &list = out.back();
            UniCodeItem e;
            e.CodeKind = list.kind;
            e.BunNo = list.bunNo;
            e.BunName = list.bunName;
            e.SubBunName = f[1];
            if (!readNumber(f[2], e.Code))
                return fail(QStringLiteral("not a number"));
            e.Name = f[3];
            e.HyokaName = f[4];
            e.KanpoName = f[5];
            list.entries.push_back(std::move(e));
        } else {
            return fail(QStringLiteral("unknown line"));
        }
    }
    if (!ended) {
        lineNo = 0;
        return fail(QStringLiteral("no end mark line"));
    }
    return true;
}

const std::vector<BuiltInCodeList> &BuiltInCodeLists() {
    static const std::vector<BuiltInCodeList> lists = [] {
        std::vector<BuiltInCodeList> out;
        QString error;
        if (!ParseBuiltInCodes(
                QByteArrayView(reinterpret_cast<const char *>(kBuiltInCodesTsv), qsizetype(kBuiltInCodesTsvSize)), out,
                error))
            qFatal("built-in code lists: %s", qPrintable(error));
        return out;
    }();
    return lists;
}

const BuiltInCodeList *FindBuiltInCodeList(char set, qint32 kind) {
    for (const BuiltInCodeList &list : BuiltInCodeLists())
        if (list.set == set && list.kind == kind)
            return &list;
    return nullptr;
}

} // namespace doza
