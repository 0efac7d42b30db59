#include "appraisal/tables/TableNameDialog.h"

#include "factors/ComparisonTable.h"
#include "common/DbOpener.h"
#include "common/RecordHelpers.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

QStringList ComparisonTableNames() {
    QStringList names;
    WithOpenDatabase(ComparisonTablePath(), [&](Database &db) {
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT DISTINCT 比準表名 FROM 主テーブル WHERE 比準表名 <> '' "
                                                       "ORDER BY 比準表名"),
                                        RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext())
            names << Nz_Str(rs.Value(0));
    });
    return names;
}

void TableNameChoice::Begin(const QString &szHijun) {
    result = false;
    listOpen = false;
    if (!szHijun.isEmpty())
        name = szHijun;
}

void TableNameChoice::OpenList(bool clearName) {
    if (clearName)
        name.clear();
    names = ComparisonTableNames();
    listOpen = true;
}

void TableNameChoice::Pick(const QString &listName) {
    name = RTrimBlanks(listName);
    listOpen = false;
}

bool TableNameChoice::Confirm() {
    listOpen = false;
    const bool yes = name.isEmpty() ? MsgBox(QStringLiteral("システム設定の採用比準表に戻します。\r\nよろしいですか？"),
                                             vbOKCancel | vbQuestion) == vbOK
                                    : MsgBox(QStringLiteral("現在の宅地の採用比準表を\r\n\r\n") + name +
                                                 QStringLiteral("\r\n\r\nに設定します。よろしいですか？"),
                                             vbYesNo | vbQuestion) == vbYes;
    if (yes)
        result = true;
    return yes;
}

void TableNameChoice::Cancel() {
    listOpen = false;
    result = false;
}

bool TableNameChoice::BackToSettings() {
    listOpen = false;
    name.clear();
    return Confirm();
}

} // namespace doza
