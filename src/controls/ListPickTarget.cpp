/*
 * Lets the master fillers write into a plain list widget that the form supplies.
 */
#include "controls/ListPickTarget.h"

#include <QColor>
#include <QListWidget>

#include "controls/ListHelpers.h"

namespace doza {

void ListPickTarget::Clear(const QString &) {
    m_list->clear();
}

void ListPickTarget::AddItem(const QString &text) {
    // Empty texts add no row, so ListCount may be lower than the number of calls.
    if (!text.isEmpty())
        m_list->addItem(text);
}

void ListPickTarget::AddKeyedItem(const QString &text, qint32 rowNo) {
    // Stored through ListControl so that ListRecordNo finds the number again; rows from AddItem
    // read as 0.
    if (!text.isEmpty())
        ListControl(m_list).addItem(text, rowNo);
}

void ListPickTarget::SetListColors(QRgb background, QRgb text) {
    // Replaces any style sheet set on the list before; name() gives #rrggbb, so alpha is dropped.
    m_list->setStyleSheet(QStringLiteral("QListWidget { background-color: %1; color: %2; }")
                              .arg(QColor(background).name(), QColor(text).name()));
}

int ListPickTarget::ListCount() const {
    return m_list->count();
}

QString ListPickTarget::ListItem(int index) const {
    return m_list->item(index) ? m_list->item(index)->text() : QString();
}

void ListPickTarget::Hide() {
    m_list->hide();
}

void ListPickTarget::Show() {
    m_list->show();
}

} // namespace doza
