/*
 * Ties the shared list form to the factor-item editor that opened it. Prepare takes the editor
 * from goDialogCaller, turns its form name into a kind and loads the list with the key inputs of
 * that kind's record. A double click or a delete in the base form comes back through OpenEntry and
 * ClearEditor, which work on that record and then ask the editor to show it again. Prepare has to
 * run first, because these steps find their record through the editor it stores.
 */
#include "appraisal/tables/ui/SI_YOU_0.h"

#include <QComboBox>
#include <QLabel>
#include <QWidget>

#include "shell/LotCallUp.h"
#include "appraisal/tables/FactorItemPrint.h"
#include "factors/FactorItemSet.h"
#include "appraisal/tables/ui/SI_YOU_P01.h"
#include "controls/FormHelpers.h"

namespace doza {

SI_YOU_0::SI_YOU_0(QWidget *parent) : TableListForm(1, QStringLiteral("SI_YOU_0"), parent) {
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->hide();
}

// The kind is worked out anew on each call, so once the editor is destroyed and the QPointer turns
// null, callers get null and do nothing.
YouinItemSet *SI_YOU_0::record() const {
    const int kind = m_editor ? FactorKindOfForm(m_editor->objectName()) : 0;
    return kind > 0 ? &youinItemSet(kind) : nullptr;
}

void SI_YOU_0::Prepare() {
    m_editor = goDialogCaller().data();
    const int kind = m_editor ? FactorKindOfForm(m_editor->objectName()) : 0;
    if (kind == 0)
        return; // no editor of a known kind: nothing to list
    list().SetKind(kind);
    Label2->setText(list().EditorName());
    FillCombo();
    const YouinItemSet &set = youinItemSet(kind);
    list().TakeEditorKey(set.youtoKuikiInput, set.shoshikiNameInput);
    // FillCombo puts the combo's previous text back, so the list's name is written only after it.
    Combo1->setEditText(list().name);
    DATA_LOAD();
}

void SI_YOU_0::Disp() {
    Prepare();
    CenterFormOnScreen(this);
    exec();
}

void SI_YOU_0::refreshEditor() {
    // An editor that can show its record again does so now; the others do it when the list has closed.
    if (m_editor && m_editor->metaObject()->indexOfMethod("refresh()") >= 0)
        QMetaObject::invokeMethod(m_editor, "refresh", Qt::DirectConnection);
}

void SI_YOU_0::OpenEntry(int row) {
    if (YouinItemSet *set = record()) {
        OpenYouEntry(list(), row, *set);
        refreshEditor();
    }
}

void SI_YOU_0::ClearEditor() {
    if (YouinItemSet *set = record()) {
        ClearYouEditorAfterDelete(*set);
        refreshEditor();
    }
}

void SI_YOU_0::Print() {
    SI_YOU_P01 dialog(&list().grid(), record() ? list().Kind() : 0, this);
    dialog.Disp();
}

QWidget *SI_YOU_0::BulkCopyEditor() const {
    return qobject_cast<QWidget *>(m_editor.data());
}

void RegisterSI_YOU_0() {
    RegisterFormFactory(QStringLiteral("SI_YOU_0"), [] { return new SI_YOU_0; });
}

} // namespace doza
