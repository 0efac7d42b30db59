#pragma once
// The unified code lists (92 kinds, six of them factor lists) and the public-evaluation code lists: read
// once when an object is made, from the code databases of the object's folder or, for a list whose
// database is missing, from the lists built into the program; afterwards only looked up.
#include <QString>

#include <array>
#include <span>
#include <vector>

#include "settings/unifiedcodes/UniCodeItem.h"

namespace doza {

// The code of the first entry whose Name, HyokaName or KanpoName equals the name (leading and trailing
// half-width blanks of the name ignored, an empty name matches nothing); with a sub-division ("街路",
// "交通接近", ... "宅地造成") only entries of that condition group, any other sub-division text meaning none;
// reverse searches from the last entry. 0 when none matches.
qint32 NameToCode(const UniCodeList &list, const QString &name, const QString &subBunName, bool reverse);
// The condition group a sub-division text stands for; empty (no filter) for any other text.
QString SubBunFilter(const QString &subBunName);
// Replaces `out` by the built-in list of a kind ('U' unified, 'P' public-evaluation set); leaves it as it is
// for a kind the set has none of.
void BuildBuiltInList(char set, qint32 kind, UniCodeList &out);

// Files are read read-only through ReadCodeTable (storage/CodeTableCache.h): under a CodeTableCacheScope a run
// that makes several objects reads each code database once.
class ClsUniCode2011 {
public:
    // Copies gszUniCodePath and reads all lists: with a folder from its code databases ("CODE_nnn.MDB",
    // "CODE_026_nnnnnn.MDB"), a kind whose database is missing or unreadable getting its built-in list;
    // without one every built-in list.
    ClsUniCode2011();

    qint32 GetName2Code(qint32 CodeKbn, const QString &szName, const QString &SubBunName = {},
                        bool bReverse = false) const;
    qint32 GetHyoka2Code(qint32 CodeKbn, const QString &szName) const;
    qint32 GetKanpo2Code(qint32 CodeKbn, const QString &szName) const;
    qint32 GetNo2Code(qint32 CodeKbn, qint32 lnNo) const;
    QString GetCode2Name(qint32 CodeKbn, qint32 lnCode) const;
    QString GetNo2Name(qint32 CodeKbn, qint32 lnNo) const;
    QString GetCode2SubBunName(qint32 CodeKbn, qint32 lnCode) const;
    // The code given as text, read as a number (a text that is no number finds nothing).
    QString GetCode2SubBunName(qint32 CodeKbn, const QString &lnCode) const;
    QString GetNo2SubBunName(qint32 CodeKbn, qint32 lnNo) const;
    qint32 GetUniCodeCnt(qint32 CodeKbn) const;
    // The list of a kind; an empty list for a number that names none.
    const UniCodeList &List(qint32 CodeKbn) const;
    QString Folder() const { return m_folder; }

    // The 92 kind numbers in the order they are read.
    static std::span<const qint32> Kinds();

private:
    void loadCodeList(qint32 kind, UniCodeList &list) const;
    void loadFactorList(qint32 kind, UniCodeList &list) const;

    std::array<UniCodeList, 92> m_lists;
    QString m_folder;
};

class ClsPubCode2013 {
public:
    // Copies gszPubCodePath and reads its list of kind 9: from "MST_009_00.MDB" of the folder, or the built-in
    // list without a folder or a readable master.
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
