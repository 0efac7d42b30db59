#include "settings/textmasters/KanaFetch.h"

#include "grid/GridModel.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/textmasters/CaseTextMasters.h"
#include "storage/MasterLookups.h"

namespace doza {

int FetchMarkedKana(int no, GridModel &grid) {
    if (!CaseTextMasterHasKana(no) || no == kKanaReplaceMaster) {
        MsgBox(QStringLiteral("このマスタでは処理できません！"), vbExclamation);
        return 0;
    }
    int count = 0;
    bool asked = false;
    for (int row = 1; row <= grid.MaxRows(); ++row) {
        if (grid.GetText(kTextMarkCol, row) != QLatin1String("1"))
            continue;
        if (!asked) {
            if (MsgBox(QStringLiteral("選択した行のカナを取得します。\r\nよろしいですか？"), vbQuestion | vbOKCancel) !=
                vbOK)
                return 0;
            asked = true;
        }
        const QString text = grid.GetText(kTextEntryCol, row);
        QString reading = GetKanaReading(text);
        // Texts no reading source here knows (kanji) keep the reading they have rather than lose it.
        if (reading.isEmpty())
            reading = grid.GetText(kTextKanaCol, row);
        grid.SetText(kTextKanaCol, row, reading);
        SaveCaseTextEntry(no, text, reading);
        grid.SetText(kTextMarkCol, row, QStringLiteral("0"));
        ++count;
    }
    if (count > 0)
        MsgBox(QString::number(count) + QStringLiteral("件のデータを取得しました！"), vbInformation);
    else
        MsgBox(QStringLiteral("取得したい行の印をつけて下さい！"), vbExclamation);
    return count;
}

} // namespace doza
