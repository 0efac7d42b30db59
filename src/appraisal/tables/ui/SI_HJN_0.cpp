/*
 * Lists the stored comparison tables for the editor SI_HJN_1 and opens, clears or prints from that
 * list. Prepare finds the editor and hands its key to the list before the data is loaded;
 * OpenEntry and ClearEditor then change the editor's own table and refresh its inputs.
 */
#include "appraisal/tables/ui/SI_HJN_0.h"

#include <QComboBox>

#include "shell/LotCallUp.h"
#include "appraisal/tables/ComparisonTableStore.h"
#include "appraisal/tables/ui/SI_HJN_1.h"
#include "appraisal/tables/ui/SI_HJN_P01.h"
#include "controls/FormHelpers.h"

namespace doza {

SI_HJN_0::SI_HJN_0(QWidget *parent) : TableListForm(0, QStringLiteral("SI_HJN_0"), parent) {}

void SI_HJN_0::Prepare() {
    m_editor = qobject_cast<SI_HJN_1 *>(goDialogCaller().data());
    if (!m_editor)
        m_editor = qobject_cast<SI_HJN_1 *>(FindLoadedForm(QStringLiteral("SI_HJN_1")));
    FillCombo();
    hjnStore().giHjnNoAutoSave = 0;
    if (m_editor) {
        const HijunTable &t = m_editor->editor().table;
        // The editor holds its key as 用途区域, 条件, 項目名, 比準表名, while the list is given the table name
        // second, so index 3 follows 0.
        list().TakeEditorKey(t.ImText1[0], t.ImText1[3], t.ImText1[1], t.ImText1[2]);
    } else {
        list().TakeEditorKey({}, {});
    }
    Combo1->setEditText(list().name);
    DATA_LOAD();
}

void SI_HJN_0::Disp() {
    Prepare();
    CenterFormOnScreen(this);
    exec();
}

void SI_HJN_0::OpenEntry(int row) {
    // Without an editor there is no table to take the row, so the call does nothing.
    if (!m_editor)
        return;
    OpenHjnEntry(list(), row, m_editor->editor().table);
    m_editor->refresh();
}

void SI_HJN_0::ClearEditor() {
    ClearHjnEditorAfterDelete(m_editor ? &m_editor->editor().table : nullptr);
    if (m_editor)
        m_editor->refresh();
}

void SI_HJN_0::Print() {
    SI_HJN_P01 dialog(list().grid(), this);
    dialog.Disp();
}

void RegisterSI_HJN_0() {
    RegisterFormFactory(QStringLiteral("SI_HJN_0"), [] { return new SI_HJN_0; });
}

} // namespace doza
