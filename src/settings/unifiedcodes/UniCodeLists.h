#pragma once
// The unified code lists (92 kinds, six of them factor lists) and the public-evaluation code lists: read
// once when an object is made, from the code databases of the object's folder or, for a list whose
// database is missing, from the lists built into the program; afterwards only looked up.
#include <QString>

#include <array>
#include <span>
#include <vector>

namespace doza {

struct UniCodeItem {
    qint32 CodeKind = 0;
    qint32 BunNo = 0;
    QString BunName;
    QString SubBunName; // condition group of a factor entry; empty elsewhere
    qint32 Code = 0;
    QString Name;
    QString HyokaName;
    QString KanpoName;
};
// Entry number n is index n - 1.
using UniCodeList = std::vector<UniCodeItem>;

// The code of the first entry whose name matches (trailing half-width blanks ignored on both sides, an
// empty name matches nothing); with a sub-division only entries of that condition group; reverse searches
// from the last entry. 0 when none matches.
qint32 NameToCode(const UniCodeList &list, const QString &name, const QString &subBunName, bool reverse);
// The built-in list of a kind ("U" unified, "P" public-evaluation set); empty for a kind it has none of.
void BuildBuiltInList(char set, qint32 kind, UniCodeList &out);

class ClsUniCode2011 {
public:
    // Copies gszUniCodePath and reads all lists.
    ClsUniCode2011();

    qint32 GetName2Code(qint32 CodeKbn, const QString &szName, const QString &SubBunName = {},
                        bool bReverse = false) const;
    qint32 GetHyoka2Code(qint32 CodeKbn, const QString &szName) const;
    qint32 GetKanpo2Code(qint32 CodeKbn, const QString &szName) const;
    qint32 GetNo2Code(qint32 CodeKbn, qint32 lnNo) const;
    QString GetCode2Name(qint32 CodeKbn, qint32 lnCode) const;
    QString GetNo2Name(qint32 CodeKbn, qint32 lnNo) const;
    QString GetCode2SubBunName(qint32 CodeKbn, qint32 lnCode) const;
    QString GetNo2SubBunName(qint32 CodeKbn, qint32 lnNo) const;
    qint32 GetUniCodeCnt(qint32 CodeKbn) const;
    // The list of a kind; an empty list for a number that names none.
    const UniCodeList &List(qint32 CodeKbn) const;
    QString Folder() const { return m_folder; }

    // The 92 kind numbers in the order they are read.
    static std::span<const qint32> Kinds();

private:
    std::array<UniCodeList, 92> m_lists;
    QString m_folder;
};

class ClsPubCode2013 {
public:
    // Copies gszPubCodePath and reads its lists.
    ClsPubCode2013();
    qint32 GetName2Code(qint32 CodeKbn, const QString &szName, const QString &SubBunName = {},
                        bool bReverse = false) const;
    const UniCodeList &List(qint32 CodeKbn) const;

private:
    std::vector<std::pair<qint32, UniCodeList>> m_lists;
    QString m_folder;
};

// The folder globals the objects copy when made (empty = no folder: built-in lists only).
QString &gszUniCodePath();
QString &gszPubCodePath();

} // namespace doza
