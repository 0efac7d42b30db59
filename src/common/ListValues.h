#pragma once
// Array bounds, keyed collections, case-blind text comparison and the option lists of the find dialog:
// the widget-free half of the list helpers.
#include <QList>
#include <QString>
#include <QVariant>
#include <vector>

namespace doza {

// Upper bound of an array (its last index); 0 when it has no elements, so a one-element array and an
// empty one read alike.
template <class Container> int UBoundOrZero(const Container &array) {
    return array.empty() ? 0 : static_cast<int>(array.size()) - 1;
}
// The same for an array held in a variant (a list); 0 when the variant holds no list.
int UBoundOrZero(const QVariant &array);
// Upper bound, -1 when there are no elements.
template <class Container> int UBoundOrMinus1(const Container &array) {
    return static_cast<int>(array.size()) - 1;
}
int UBoundOrMinus1(const QVariant &array);

// A collection of items in insertion order, reachable by key; keys match without regard to letter case.
class KeyedCollection {
public:
    // False when the key is already present.
    bool add(const QVariant &item, const QString &key);
    // Null when there is no item under the key.
    QVariant item(const QString &key) const;
    bool contains(const QString &key) const;
    int count() const { return static_cast<int>(m_items.size()); }
    void clear() { m_items.clear(); }

private:
    struct Entry {
        QString foldedKey;
        QVariant item;
    };
    std::vector<Entry> m_items;
};

// Adds the item under "k" + key, so that any text (digits too) serves as key. False when already present.
bool CollectionAddKey(KeyedCollection &collection, qint32 item, const QString &key);
// The item stored under "k" + key as text; empty when there is none.
QString CollectionGetKey(const KeyedCollection &collection, const QString &key);

// Equal after conversion to upper case (half- and full-width Latin letters alike; width still counts).
bool EqualsIgnoreCase(const QString &a, const QString &b);

// Texts of the find dialog's option lists by code (0, 1); any other code gives the empty text.
QString SearchAreaText(int code);
QString SearchDirectText(int code);

} // namespace doza
