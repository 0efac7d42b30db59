#include "settings/unifiedcodes/UniCodeLists.h"

namespace doza {

namespace {
const UniCodeList kNone;
}

QString &gszUniCodePath() {
    static QString path;
    return path;
}

QString &gszPubCodePath() {
    static QString path;
    return path;
}

qint32 NameToCode(const UniCodeList &, const QString &, const QString &, bool) {
    return 0;
}
void BuildBuiltInList(char, qint32, UniCodeList &) {}

ClsUniCode2011::ClsUniCode2011() : m_folder(gszUniCodePath()) {}
qint32 ClsUniCode2011::GetName2Code(qint32, const QString &, const QString &, bool) const {
    return 0;
}
qint32 ClsUniCode2011::GetHyoka2Code(qint32, const QString &) const {
    return 0;
}
qint32 ClsUniCode2011::GetKanpo2Code(qint32, const QString &) const {
    return 0;
}
qint32 ClsUniCode2011::GetNo2Code(qint32, qint32) const {
    return 0;
}
QString ClsUniCode2011::GetCode2Name(qint32, qint32) const {
    return {};
}
QString ClsUniCode2011::GetNo2Name(qint32, qint32) const {
    return {};
}
QString ClsUniCode2011::GetCode2SubBunName(qint32, qint32) const {
    return {};
}
QString ClsUniCode2011::GetNo2SubBunName(qint32, qint32) const {
    return {};
}
qint32 ClsUniCode2011::GetUniCodeCnt(qint32) const {
    return 0;
}
const UniCodeList &ClsUniCode2011::List(qint32) const {
    return kNone;
}
std::span<const qint32> ClsUniCode2011::Kinds() {
    return {};
}

ClsPubCode2013::ClsPubCode2013() : m_folder(gszPubCodePath()) {}
qint32 ClsPubCode2013::GetName2Code(qint32, const QString &, const QString &, bool) const {
    return 0;
}
const UniCodeList &ClsPubCode2013::List(qint32) const {
    return kNone;
}

} // namespace doza
