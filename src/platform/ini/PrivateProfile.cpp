#include "platform/ini/PrivateProfile.h"

#include <QFile>
#include <QMutex>
#include <QSaveFile>
#include <algorithm>
#include <ctime>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <vector>

#include "platform/fs/FsPath.h"
#include "platform/fs/UnsyncedTree.h"
#include "platform/text/Cp932.h"

namespace doza {

namespace {

// The file is handled as CP932 bytes so that lines we do not touch (and bytes that do not decode) are
// written back exactly as they were read.

bool isLeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
bool isTrailByte(unsigned char b) {
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

// Length of the character starting at i: 2 for a complete double-byte character, else 1.
qsizetype charLength(const QByteArray &s, qsizetype i) {
    if (isLeadByte(static_cast<unsigned char>(s.at(i))) && i + 1 < s.size() &&
        isTrailByte(static_cast<unsigned char>(s.at(i + 1))))
        return 2;
    return 1;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

QByteArray trimBlanks(const QByteArray &s) {
    // Blanks are never trail bytes, so trimming bytes cannot split a character.
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s.at(b)))
        ++b;
    while (e > b && isBlank(s.at(e - 1)))
        --e;
    return s.mid(b, e - b);
}

// ASCII letters folded to lower case; the bytes of double-byte characters are left alone.
QByteArray foldName(const QByteArray &s) {
    QByteArray out = s;
    for (qsizetype i = 0; i < out.size();) {
        const qsizetype n = charLength(out, i);
        if (n == 1 && out.at(i) >= 'A' && out.at(i) <= 'Z')
            out[i] = static_cast<char>(out.at(i) + ('a' - 'A'));
        i += n;
    }
    return out;
}

// The longest prefix of at most maxBytes bytes that does not end inside a double-byte character.
QByteArray cutBytes(const QByteArray &s, qsizetype maxBytes) {
    if (maxBytes <= 0)
        return {};
    if (s.size() <= maxBytes)
        return s;
    qsizetype i = 0;
    while (i < s.size()) {
        const qsizetype n = charLength(s, i);
        if (i + n > maxBytes)
            break;
        i += n;
    }
    return s.left(i);
}

enum class Kind { Blank, Comment, Section, Entry };

struct Line {
    QByteArray raw;
    Kind kind = Kind::Blank;
    QByteArray name;   // section name or key, blanks trimmed, original spelling
    QByteArray folded; // name as compared
    QByteArray value;  // entry value, blanks trimmed
    bool hasValue = false;
};

Line parseLine(const QByteArray &raw) {
    Line line;
    line.raw = raw;
    const QByteArray t = trimBlanks(raw);
    if (t.isEmpty())
        return line;
    if (t.at(0) == ';') {
        line.kind = Kind::Comment;
        return line;
    }
    if (t.at(0) == '[') {
        qsizetype close = -1;
        for (qsizetype i = 1; i < t.size(); i += charLength(t, i))
            if (t.at(i) == ']')
                close = i;
        if (close > 0) {
            line.kind = Kind::Section;
            line.name = trimBlanks(t.mid(1, close - 1));
            line.folded = foldName(line.name);
            return line;
        }
    }
    // "=" is never a trail byte, so the first one found is a real one.
    line.kind = Kind::Entry;
    const qsizetype eq = t.indexOf('=');
    if (eq < 0) {
        line.name = t;
    } else {
        line.name = trimBlanks(t.left(eq));
        line.value = trimBlanks(t.mid(eq + 1));
        line.hasValue = true;
    }
    line.folded = foldName(line.name);
    return line;
}

using Lines = std::vector<Line>;

// The lines of a file, shared with the cache until a writer asks to change them.
struct Document {
    QString path; // resolved path on disk (or the path the file gets)
    bool exists = false;
    std::shared_ptr<const Lines> shared = std::make_shared<const Lines>();
    std::optional<Lines> own;

    const Lines &lines() const { return own ? *own : *shared; }
    Lines &edit() {
        if (!own)
            own = *shared;
        return *own;
    }
};

// Parsed files, reused while the file's size, times and inode are unchanged. A file changed within a
// couple of seconds of its stamp is not kept: a second change in the same clock tick could leave the stamp
// as it was.
struct CacheEntry {
    FileStamp stamp;
    std::shared_ptr<const Lines> lines;
};

constexpr size_t kMaxCachedFiles = 32;
constexpr qint64 kRacyNs = 2'000'000'000;

QMutex g_cacheMutex;
std::map<QString, CacheEntry> g_cache;

qint64 nowNs() {
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return qint64(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

void forget(const QString &path) {
    QMutexLocker lock(&g_cacheMutex);
    g_cache.erase(path);
}

// False when an existing file cannot be read.
bool load(const QString &file, Document &doc) {
    EntryKind kind;
    struct stat st;
    bool statKnown = false;
    doc.path = ResolvePath(file, kind, st, statKnown);
    doc.exists = kind != EntryKind::Missing &&
                 (statKnown || ::stat(QFile::encodeName(doc.path).constData(), &st) == 0);
    if (!doc.exists)
        return true;
    if (!S_ISREG(st.st_mode))
        return false;
    const FileStamp stamp = StampOf(st);
    {
        QMutexLocker lock(&g_cacheMutex);
        const auto it = g_cache.find(doc.path);
        if (it != g_cache.end() && it->second.stamp == stamp) {
            doc.shared = it->second.lines;
            return true;
        }
    }
    // Read after taking the stamp: a change in between gives a new stamp next time, never stale lines.
    QFile f(doc.path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = f.readAll();
    auto lines = std::make_shared<Lines>();
    qsizetype start = 0;
    const qsizetype n = data.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = data.at(i);
        if (c != '\r' && c != '\n')
            continue;
        lines->push_back(parseLine(data.mid(start, i - start)));
        if (c == '\r' && i + 1 < n && data.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines->push_back(parseLine(data.mid(start)));
    doc.shared = lines;

    const qint64 newest = std::max(stamp.mtimeNs, stamp.ctimeNs);
    if (nowNs() - newest > kRacyNs) {
        QMutexLocker lock(&g_cacheMutex);
        if (g_cache.size() >= kMaxCachedFiles)
            g_cache.clear();
        g_cache[doc.path] = CacheEntry{stamp, doc.shared};
    }
    return true;
}

bool save(const Document &doc) {
    if (doc.path.isEmpty())
        return false;
    QByteArray data;
    for (const Line &l : doc.lines()) {
        data += l.raw;
        data += "\r\n";
    }
    bool ok = false;
    if (WritesUnsynced(doc.path)) {
        QFile f(doc.path);
        ok = f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
    } else {
        QSaveFile f(doc.path);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        if (f.write(data) != data.size()) {
            f.cancelWriting();
            return false;
        }
        ok = f.commit();
    }
    forget(doc.path);
    NoteEntryChanged(doc.path);
    return ok;
}

// Index of the section's header line, or -1. The asked name is trimmed as the names of the file are.
qsizetype findSection(const Document &doc, const QByteArray &foldedName) {
    const QByteArray wanted = trimBlanks(foldedName);
    for (size_t i = 0; i < doc.lines().size(); ++i)
        if (doc.lines()[i].kind == Kind::Section && doc.lines()[i].folded == wanted)
            return static_cast<qsizetype>(i);
    return -1;
}

// One past the last line of the section whose header is at index header.
qsizetype sectionEnd(const Document &doc, qsizetype header) {
    qsizetype i = header + 1;
    while (i < static_cast<qsizetype>(doc.lines().size()) && doc.lines()[i].kind != Kind::Section)
        ++i;
    return i;
}

qsizetype findKey(const Document &doc, qsizetype header, const QByteArray &foldedKey) {
    const qsizetype end = sectionEnd(doc, header);
    const QByteArray wanted = trimBlanks(foldedKey);
    for (qsizetype i = header + 1; i < end; ++i)
        if (doc.lines()[i].kind == Kind::Entry && doc.lines()[i].folded == wanted)
            return i;
    return -1;
}

// Where a new entry of the section goes: after its last entry, or right after the header.
qsizetype insertPosition(const Document &doc, qsizetype header) {
    const qsizetype end = sectionEnd(doc, header);
    qsizetype pos = header + 1;
    for (qsizetype i = header + 1; i < end; ++i)
        if (doc.lines()[i].kind == Kind::Entry)
            pos = i + 1;
    return pos;
}

QByteArray stripQuotes(const QByteArray &v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.mid(1, v.size() - 2);
    return v;
}

// Puts key=value into the section (header and at as found: -1 when missing).
void setValue(Document &doc, const QByteArray &sec, qsizetype header, const QByteArray &k, qsizetype at,
              const QByteArray &v) {
    const qsizetype pos = header >= 0 && at < 0 ? insertPosition(doc, header) : -1;
    Lines &lines = doc.edit();
    if (at >= 0) {
        lines[at] = parseLine(lines[at].name + '=' + v);
    } else if (header >= 0) {
        lines.insert(lines.begin() + pos, parseLine(k + '=' + v));
    } else {
        lines.push_back(parseLine('[' + sec + ']'));
        lines.push_back(parseLine(k + '=' + v));
    }
}

// One value of a loaded file (`loaded` false: the file could not be read), as GetPrivateProfileString gives it.
QString valueOf(const Document &doc, bool loaded, const QString &section, const QString &key,
                const QString &defaultValue, qsizetype bufferBytes) {
    if (bufferBytes <= 0)
        return {};
    QByteArray result;
    bool found = false;
    if (loaded) {
        const qsizetype header = findSection(doc, foldName(ToCp932(section)));
        if (header >= 0) {
            const qsizetype at = findKey(doc, header, foldName(ToCp932(key)));
            if (at >= 0) {
                result = stripQuotes(doc.lines()[at].value);
                found = true;
            }
        }
    }
    if (!found) {
        result = ToCp932(defaultValue);
        while (!result.isEmpty() && isBlank(result.back()))
            result.chop(1);
    }
    return FromCp932(cutBytes(result, bufferBytes - 1));
}

} // namespace

QString GetPrivateProfileString(const QString &section, const QString &key, const QString &defaultValue,
                                qsizetype bufferBytes, const QString &file) {
    if (bufferBytes <= 0)
        return {};
    Document doc;
    const bool loaded = !file.isEmpty() && load(file, doc);
    return valueOf(doc, loaded, section, key, defaultValue, bufferBytes);
}

QStringList GetPrivateProfileStrings(const QString &file, const std::vector<ProfileValue> &keys,
                                     qsizetype bufferBytes) {
    QStringList values;
    Document doc;
    const bool loaded = bufferBytes > 0 && !keys.empty() && !file.isEmpty() && load(file, doc);
    for (const ProfileValue &k : keys)
        values << valueOf(doc, loaded, k.section, k.key, k.value, bufferBytes);
    return values;
}

bool WritePrivateProfileString(const QString &section, const std::optional<QString> &key,
                               const std::optional<QString> &value, const QString &file) {
    if (file.isEmpty())
        return false;
    Document doc;
    if (!load(file, doc))
        return false;
    const QByteArray sec = ToCp932(section);
    const qsizetype header = findSection(doc, foldName(sec));

    if (!key) {
        if (header < 0)
            return true;
        const qsizetype end = sectionEnd(doc, header);
        Lines &lines = doc.edit();
        lines.erase(lines.begin() + header, lines.begin() + end);
        return save(doc);
    }

    const QByteArray k = ToCp932(*key);
    const qsizetype at = header >= 0 ? findKey(doc, header, foldName(k)) : -1;
    if (!value) {
        if (at < 0)
            return true;
        Lines &lines = doc.edit();
        lines.erase(lines.begin() + at);
        return save(doc);
    }

    setValue(doc, sec, header, k, at, ToCp932(*value));
    return save(doc);
}

bool WritePrivateProfileStrings(const QString &file, const std::vector<ProfileValue> &values) {
    if (file.isEmpty())
        return false;
    Document doc;
    if (!load(file, doc))
        return false;
    for (const ProfileValue &pv : values) {
        const QByteArray sec = ToCp932(pv.section);
        const qsizetype header = findSection(doc, foldName(sec));
        const QByteArray k = ToCp932(pv.key);
        const qsizetype at = header >= 0 ? findKey(doc, header, foldName(k)) : -1;
        setValue(doc, sec, header, k, at, ToCp932(pv.value));
    }
    return save(doc);
}

QString GetPrivateProfileSection(const QString &section, qsizetype bufferBytes, const QString &file) {
    if (file.isEmpty() || bufferBytes <= 2)
        return {};
    Document doc;
    if (!load(file, doc))
        return {};
    const qsizetype header = findSection(doc, foldName(ToCp932(section)));
    if (header < 0)
        return {};
    QByteArray list; // each entry followed by its NUL
    const qsizetype end = sectionEnd(doc, header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const Line &l = doc.lines()[i];
        if (l.kind != Kind::Entry)
            continue;
        list += l.name;
        if (l.hasValue)
            list += '=' + l.value;
        list += '\0';
    }
    // The list and its closing NUL must fit; what does not is cut, as the platform does.
    if (list.size() + 1 > bufferBytes)
        list = cutBytes(list, bufferBytes - 2);
    if (list.endsWith('\0'))
        list.chop(1);
    QStringList parts;
    for (const QByteArray &p : list.split('\0'))
        parts << FromCp932(p);
    return parts.join(QChar(0));
}

bool WritePrivateProfileSection(const QString &section, const QString &entries, const QString &file) {
    if (file.isEmpty())
        return false;
    Document doc;
    if (!load(file, doc))
        return false;
    std::vector<Line> fresh;
    for (const QString &e : entries.split(QChar(0))) {
        if (e.isEmpty())
            break;
        fresh.push_back(parseLine(ToCp932(e)));
    }
    const QByteArray sec = ToCp932(section);
    qsizetype header = findSection(doc, foldName(sec));
    Lines &lines = doc.edit();
    if (header < 0) {
        lines.push_back(parseLine('[' + sec + ']'));
        header = static_cast<qsizetype>(lines.size()) - 1;
    } else {
        // Blank lines stay so the spacing between sections is kept.
        const qsizetype end = sectionEnd(doc, header);
        std::vector<Line> blanks;
        for (qsizetype i = header + 1; i < end; ++i)
            if (lines[i].kind == Kind::Blank)
                blanks.push_back(lines[i]);
        lines.erase(lines.begin() + header + 1, lines.begin() + end);
        lines.insert(lines.begin() + header + 1, blanks.begin(), blanks.end());
    }
    lines.insert(lines.begin() + header + 1, fresh.begin(), fresh.end());
    return save(doc);
}

} // namespace doza
