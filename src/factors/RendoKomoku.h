#pragma once
// The linked factor items: for each kind of subject a correction grid compares, the items whose value can be
// taken straight from the subject's stored record, and where that value lies. The lists are fixed.
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <span>

namespace doza {

struct RendoKomokuItem {
    const char16_t *name;  // the key stored in the link columns of a factor-item set
    const char16_t *joken; // condition group
    const char16_t *field; // where the value lies
    qint16 formPage;       // 頁番号 of a case card's value table
    qint16 ctlIndex;       // 値番号 on that page, or the item number of a point
};

class clsRendoKomoku {
public:
    static QString Joken_GAIRO();
    static QString Joken_KOTSU();
    static QString Joken_KANKYO();
    static QString Joken_KAKUTI();
    static QString Joken_GYOSEI();
    static QString Joken_SONOTA();

    // 0 standard lot, 1 transaction, 2 indirect method, 3 development, 4 published or benchmark point. Any other
    // value is kept but leaves the current list in place.
    clsRendoKomoku();

    qint32 KomokuType() const { return m_type; }
    void setKomokuType(qint32 nKomokuType);

    // Item names of the current list in the group (all of them for an empty group), joined by Tab.
    QString GetKomokuList(const QString &szJoken) const;

    // A value that reads as a number is a 1-based position, anything else an item name compared exactly.
    QString FieldName(const QVariant &vIndexOrString) const;
    qint16 FormPage(const QVariant &vIndexOrString) const;
    qint16 CtlIndex(const QVariant &vIndexOrString) const;

    int Count() const { return static_cast<int>(m_list.size()); }

private:
    // The position of the argument in the current list; 0 when there is none.
    int positionOf(const QVariant &vIndexOrString) const;
    const RendoKomokuItem *entry(const QVariant &vIndexOrString) const;

    qint32 m_type = 0;
    std::span<const RendoKomokuItem> m_list;
};

// The fixed list of a kind 0 to 4 (empty for any other kind).
std::span<const RendoKomokuItem> RendoKomokuList(int kind);

} // namespace doza
