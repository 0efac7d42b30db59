#include "common/ListValues.h"

namespace doza {

namespace {

int listSize(const QVariant &array) {
    if (!array.isValid() || array.isNull())
        return -1;
    if (array.canConvert<QVariantList>() && array.metaType().id() != QMetaType::QString &&
        array.metaType().id() != QMetaType::QByteArray)
        return static_cast<int>(array.toList().size());
    return -1;
}

} // namespace

int UBoundOrZero(const QVariant &array) {
    const int n = listSize(array);
    return n <= 0 ? 0 : n - 1;
}

int UBoundOrMinus1(const QVariant &array) {
    const int n = listSize(array);
    return n <= 0 ? -1 : n - 1;
}

bool KeyedCollection::add(const QVariant &item, const QString &key) {
    if (contains(key))
        return false;
    m_items.push_back({key.toUpper(), item});
    return true;
}

QVariant KeyedCollection::item(const QString &key) const {
    const QString folded = key.toUpper();
    for (const Entry &e : m_items)
        if (e.foldedKey == folded)
            return e.item;
    return {};
}

bool KeyedCollection::contains(const QString &key) const {
    const QString folded = key.toUpper();
    for (const Entry &e : m_items)
        if (e.foldedKey == folded)
            return true;
    return false;
}

bool CollectionAddKey(KeyedCollection &collection, qint32 item, const QString &key) {
    return collection.add(QVariant(item), QLatin1Char('k') + key);
}

QString CollectionGetKey(const KeyedCollection &collection, const QString &key) {
    const QVariant v = collection.item(QLatin1Char('k') + key);
    return v.isValid() ? v.toString() : QString();
}

bool EqualsIgnoreCase(const QString &a, const QString &b) {
    return a.toUpper() == b.toUpper();
}

QString SearchAreaText(int code) {
    switch (code) {
    case 0:
        return QStringLiteral("現在の列");
    case 1:
        return QStringLiteral("全体");
    default:
        return {};
    }
}

QString SearchDirectText(int code) {
    switch (code) {
    case 0:
        return QStringLiteral("上へ");
    case 1:
        return QStringLiteral("下へ");
    default:
        return {};
    }
}

} // namespace doza
