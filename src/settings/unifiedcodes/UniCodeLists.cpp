#include "settings/unifiedcodes/UniCodeLists.h"

#include <cmath>
#include <iterator>
#include <limits>

#include "common/Paths.h"
#include "platform/text/VbVariant.h"
#include "settings/unifiedcodes/BuiltInCodes.h"
#include "storage/CodeTableCache.h"

namespace doza {

namespace {

const UniCodeList kNone;

constexpr qint32 kKindOrder[] = {
    1,    2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,  14,  15,  16,  17,  18,  19,   20,   21,   22,   23,
    24,   25, 27, 28, 40, 42, 41, 51, 52, 53, 54, 55, 56,  57,  58,  59,  60,  61,  62,   63,   64,   65,   66,
    67,   68, 69, 70, 74, 75, 76, 77, 78, 79, 80, 81, 100, 101, 102, 103, 104, 105, 1000, 1100, 1200, 1300, 1400,
    1500, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93,  94,  95,  96,  97,  98,  106,  107,  108,  109,  110};
static_assert(std::size(kKindOrder) == 92);

// The slot of a kind in the object's lists; -1 for a number that names no list.
int slotOf(qint32 kind) {
    static const auto slots = [] {
        std::array<qint8, 1501> t{};
        t.fill(-1);
        for (size_t i = 0; i < std::size(kKindOrder); ++i)
            t[size_t(kKindOrder[i])] = qint8(i);
        return t;
    }();
    return kind < 0 || kind >= qint32(slots.size()) ? -1 : slots[size_t(kind)];
}

struct SubBunFilterRow {
    const char16_t *given;
    const char16_t *group;
};
constexpr SubBunFilterRow kSubBunFilters[] = {
    {u"街路", u"街路条件"},     {u"交通接近", u"交通・接近条件"}, {u"環境", u"環境条件"},
    {u"画地", u"画地条件"},     {u"行政", u"行政的条件"},         {u"自然", u"自然的条件"},
    {u"宅地化", u"宅地化条件"}, {u"その他", u"その他"},           {u"宅地造成", u"宅地造成条件"},
};

struct FactorFile {
    const char *digits;
    const char16_t *group;
};
struct FactorKind {
    qint32 kind;
    FactorFile files[6]; // up to the first with no digits
};
// The databases of each factor list in the order they are read, with the condition group of their entries
// ("CODE_026_010105.MDB" belongs to none).
const FactorKind kFactorKinds[] = {
    {1000,
     {{"010101", u"街路条件"},
      {"010102", u"交通・接近条件"},
      {"010103", u"環境条件"},
      {"010104", u"画地条件"},
      {"010107", u"行政的条件"},
      {"010106", u"その他"}}},
    {1100,
     {{"010201", u"街路条件"},
      {"010202", u"交通・接近条件"},
      {"010203", u"環境条件"},
      {"010206", u"行政的条件"},
      {"010205", u"その他"}}},
    {1200, {{"020101", u"画地条件"}, {"020102", u"行政的条件"}, {"020103", u"その他"}}},
    {1300,
     {{"020201", u"交通・接近条件"},
      {"020202", u"環境条件"},
      {"020203", u"宅地造成条件"},
      {"020204", u"行政的条件"},
      {"020205", u"その他"}}},
    {1400,
     {{"030101", u"交通・接近条件"},
      {"030102", u"自然的条件"},
      {"030103", u"宅地化条件"},
      {"030104", u"行政的条件"},
      {"030105", u"その他"}}},
    {1500,
     {{"030201", u"交通・接近条件"},
      {"030202", u"自然的条件"},
      {"030203", u"宅地化条件"},
      {"030204", u"行政的条件"},
      {"030205", u"その他"}}},
};

// Kinds whose database entries carry BunNo 2; every other kind read from a database carries 1.
bool bunNoTwo(qint32 kind) {
    for (qint32 k : {3, 17, 19, 24, 25, 51, 106, 107, 109})
        if (k == kind)
            return true;
    return false;
}

QString halfWidthTrimmed(const QString &text) {
    qsizetype from = 0, to = text.size();
    while (from < to && text[from] == QLatin1Char(' '))
        ++from;
    while (to > from && text[to - 1] == QLatin1Char(' '))
        --to;
    return text.mid(from, to - from);
}

// A code as the list keeps it: Null and anything beyond 32 bits read 0, a fraction the nearest whole number.
qint32 codeOf(const QVariant &value) {
    const double v = std::round(Nz_Num(value));
    if (!std::isfinite(v) || v < double(std::numeric_limits<qint32>::min()) ||
        v > double(std::numeric_limits<qint32>::max()))
        return 0;
    return qint32(v);
}

bool endsList(const QVariant &name) {
    return name.isNull() || Nz_Str(name).isEmpty();
}

QString codeFile(const QString &folder, const QString &name) {
    return AddBackslash(folder) + name;
}

const UniCodeItem *entryAt(const UniCodeList &list, qint32 lnNo) {
    if (lnNo < 1 || lnNo > qint32(list.size()))
        return nullptr;
    return &list[size_t(lnNo - 1)];
}

} // namespace

QString &gszUniCodePath() {
    static QString path;
    return path;
}

QString &gszPubCodePath() {
    static QString path;
    return path;
}

QString SubBunFilter(const QString &subBunName) {
    for (const SubBunFilterRow &row : kSubBunFilters)
        if (subBunName == QStringView(row.given))
            return QString::fromUtf16(row.group);
    return QString();
}

qint32 NameToCode(const UniCodeList &list, const QString &name, const QString &subBunName, bool reverse) {
    const QString wanted = halfWidthTrimmed(name);
    if (wanted.isEmpty())
        return 0;
    const QString filter = SubBunFilter(subBunName);
    auto matches = [&](const UniCodeItem &e) {
        if (!filter.isEmpty() && e.SubBunName != filter)
            return false;
        return e.Name == wanted || e.HyokaName == wanted || e.KanpoName == wanted;
    };
    if (reverse) {
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if (matches(*it))
                return it->Code;
    } else {
        for (const UniCodeItem &e : list)
            if (matches(e))
                return e.Code;
    }
    return 0;
}

void BuildBuiltInList(char set, qint32 kind, UniCodeList &out) {
    if (const BuiltInCodeList *list = FindBuiltInCodeList(set, kind))
        out = list->entries;
}

// --- ClsUniCode2011 ---

ClsUniCode2011::ClsUniCode2011() : m_folder(gszUniCodePath()) {
    for (size_t i = 0; i < std::size(kKindOrder); ++i) {
        const qint32 kind = kKindOrder[i];
        if (m_folder.isEmpty())
            BuildBuiltInList('U', kind, m_lists[i]);
        else if (kind >= 1000)
            loadFactorList(kind, m_lists[i]);
        else
            loadCodeList(kind, m_lists[i]);
    }
}

void ClsUniCode2011::loadCodeList(qint32 kind, UniCodeList &list) const {
    const QString path = codeFile(m_folder, QStringLiteral("CODE_%1.MDB").arg(kind, 3, 10, QLatin1Char('0')));
    const std::shared_ptr<const CodeTable> table = ReadCodeTable(path, QStringLiteral("コード表"));
    if (table->state != CodeTableState::Read) {
        BuildBuiltInList('U', kind, list);
        return;
    }
    const BuiltInCodeList *builtIn = FindBuiltInCodeList('U', kind);
    const QString bunName = builtIn ? builtIn->listName : QString();
    const qint32 bunNo = bunNoTwo(kind) ? 2 : 1;
    // The three 区域区分 lists pair the two wordings of the unlined planning area whatever the table says.
    const bool zoning = kind == 16 || kind == 40 || kind == 41;
    const QString unlined = QStringLiteral("非線引都市計画区域");
    const QString notLined = QStringLiteral("未線引都市計画区域");
    list.clear();
    for (const CodeTableRow &row : table->rows) {
        if (endsList(row.name))
            break;
        UniCodeItem e;
        e.CodeKind = kind;
        e.BunNo = bunNo;
        e.BunName = bunName;
        e.Code = codeOf(row.code);
        e.Name = Nz_Str(row.name);
        e.HyokaName = Nz_Str(row.hyoka);
        e.KanpoName = Nz_Str(row.kanpo);
        if (zoning && e.Name == unlined)
            e.HyokaName = notLined;
        else if (zoning && e.Name == notLined)
            e.HyokaName = unlined;
        list.push_back(std::move(e));
    }
}

void ClsUniCode2011::loadFactorList(qint32 kind, UniCodeList &list) const {
    const FactorKind *factor = nullptr;
    for (const FactorKind &f : kFactorKinds)
        if (f.kind == kind)
            factor = &f;
    const BuiltInCodeList *builtIn = FindBuiltInCodeList('U', kind);
    const QString title = builtIn ? builtIn->listName : QString();
    list.clear();
    for (const FactorFile &file : factor->files) {
        if (!file.digits)
            break;
        const QString path = codeFile(m_folder, QStringLiteral("CODE_026_%1.MDB").arg(QLatin1String(file.digits)));
        const std::shared_ptr<const CodeTable> table = ReadCodeTable(path, QStringLiteral("コード表"));
        if (table->state != CodeTableState::Read) {
            // One file missing or unreadable: exactly the built-in list, the later files not opened.
            BuildBuiltInList('U', kind, list);
            return;
        }
        for (const CodeTableRow &row : table->rows) {
            if (endsList(row.name))
                break;
            UniCodeItem e;
            e.CodeKind = kind;
            e.BunNo = 4;
            e.BunName = title;
            e.SubBunName = QString::fromUtf16(file.group);
            e.Code = codeOf(row.code);
            e.Name = Nz_Str(row.name);
            e.HyokaName = Nz_Str(row.hyoka);
            e.KanpoName = Nz_Str(row.kanpo);
            list.push_back(std::move(e));
        }
    }
}

const UniCodeList &ClsUniCode2011::List(qint32 CodeKbn) const {
    const int slot = slotOf(CodeKbn);
    return slot < 0 ? kNone : m_lists[size_t(slot)];
}

qint32 ClsUniCode2011::GetName2Code(qint32 CodeKbn, const QString &szName, const QString &SubBunName,
                                    bool bReverse) const {
    return NameToCode(List(CodeKbn), szName, SubBunName, bReverse);
}

qint32 ClsUniCode2011::GetHyoka2Code(qint32 CodeKbn, const QString &szName) const {
    for (const UniCodeItem &e : List(CodeKbn))
        if (e.HyokaName == szName)
            return e.Code;
    return 0;
}

qint32 ClsUniCode2011::GetKanpo2Code(qint32 CodeKbn, const QString &szName) const {
    for (const UniCodeItem &e : List(CodeKbn))
        if (e.KanpoName == szName)
            return e.Code;
    return 0;
}

qint32 ClsUniCode2011::GetNo2Code(qint32 CodeKbn, qint32 lnNo) const {
    const UniCodeItem *e = entryAt(List(CodeKbn), lnNo);
    return e ? e->Code : 0;
}

QString ClsUniCode2011::GetCode2Name(qint32 CodeKbn, qint32 lnCode) const {
    for (const UniCodeItem &e : List(CodeKbn))
        if (e.Code == lnCode)
            return e.Name;
    return QString();
}

QString ClsUniCode2011::GetNo2Name(qint32 CodeKbn, qint32 lnNo) const {
    const UniCodeItem *e = entryAt(List(CodeKbn), lnNo);
    return e ? e->Name : QString();
}

QString ClsUniCode2011::GetCode2SubBunName(qint32 CodeKbn, qint32 lnCode) const {
    for (const UniCodeItem &e : List(CodeKbn))
        if (e.Code == lnCode)
            return e.SubBunName;
    return QString();
}

QString ClsUniCode2011::GetCode2SubBunName(qint32 CodeKbn, const QString &lnCode) const {
    bool ok = false;
    const double code = lnCode.trimmed().toDouble(&ok);
    if (!ok)
        return QString();
    for (const UniCodeItem &e : List(CodeKbn))
        if (double(e.Code) == code)
            return e.SubBunName;
    return QString();
}

QString ClsUniCode2011::GetNo2SubBunName(qint32 CodeKbn, qint32 lnNo) const {
    const UniCodeItem *e = entryAt(List(CodeKbn), lnNo);
    return e ? e->SubBunName : QString();
}

qint32 ClsUniCode2011::GetUniCodeCnt(qint32 CodeKbn) const {
    return qint32(List(CodeKbn).size());
}

std::span<const qint32> ClsUniCode2011::Kinds() {
    return kKindOrder;
}

// --- ClsPubCode2013 ---

ClsPubCode2013::ClsPubCode2013() : m_folder(gszPubCodePath()) {
    UniCodeList list;
    BuildBuiltInList('P', 9, list);
    if (!m_folder.isEmpty()) {
        const std::shared_ptr<const CodeTable> table =
            ReadCodeTable(codeFile(m_folder, QStringLiteral("MST_009_00.MDB")), QStringLiteral("マスタ"));
        if (table->state == CodeTableState::Read) {
            const BuiltInCodeList *builtIn = FindBuiltInCodeList('P', 9);
            list.clear();
            for (const CodeTableRow &row : table->rows) {
                if (endsList(row.name))
                    break;
                UniCodeItem e;
                e.CodeKind = 9;
                e.BunNo = builtIn->bunNo;
                e.BunName = builtIn->bunName;
                e.Code = codeOf(row.code);
                e.Name = Nz_Str(row.name);
                list.push_back(std::move(e));
            }
        }
    }
    m_lists.emplace_back(9, std::move(list));
}

qint32 ClsPubCode2013::GetName2Code(qint32 CodeKbn, const QString &szName, const QString &SubBunName,
                                    bool bReverse) const {
    return NameToCode(List(CodeKbn), szName, SubBunName, bReverse);
}

const UniCodeList &ClsPubCode2013::List(qint32 CodeKbn) const {
    for (const auto &[kind, list] : m_lists)
        if (kind == CodeKbn)
            return list;
    return kNone;
}

} // namespace doza
