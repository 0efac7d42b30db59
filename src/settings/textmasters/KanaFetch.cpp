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
    std::unique_ptr<ReadingDictionary> dictionary;
    int count = 0;
    int unread = 0;
    for (int row = 1; row <= grid.MaxRows(); ++row) {
        if (grid.GetText(kTextMarkCol, row) != QLatin1String("1"))
            continue;
        if (!dictionary) {
            if (MsgBox(QStringLiteral("選択した行のカナを取得します。\r\nよろしいですか？"), vbQuestion | vbOKCancel) !=
                vbOK)
                return 0;
            dictionary = OpenKanaReadings();
            if (!dictionary)
                return 0;
        }
        const QString text = grid.GetText(kTextEntryCol, row);
        const QString reading = GetKanaReading(text, dictionary.get());
        if (reading.isEmpty()) {
            ++unread;
            continue;
        }
        if (!SaveCaseTextEntry(no, text, reading))
            continue;
        grid.SetText(kTextKanaCol, row, reading);
        grid.SetText(kTextMarkCol, row, QStringLiteral("0"));
        ++count;
    }
    KanaFetchEndMessage(count, unread);
    return count;
}

void KanaFetchEndMessage(int read, int unread) {
    if (read == 0 && unread == 0) {
        MsgBox(QStringLiteral("取得したい行の印をつけて下さい！"), vbExclamation);
        return;
    }
    QString text = QString::number(read) + QStringLiteral("件のデータを取得しました！");
    if (unread == 0) {
        MsgBox(text, vbInformation);
        return;
    }
    text += QStringLiteral("\r\n") + QString::number(unread) +
            QStringLiteral("件は読みを取得できなかったため、カナを変えていません（印を残しています）。");
    MsgBox(text, vbExclamation);
}

} // namespace doza
