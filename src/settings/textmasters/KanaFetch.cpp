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
    return FetchMarkedKanaRows(grid, grid.MaxRows(), {kCaseTextKanaChars, 0},
                               [no](const QString &text, const QString &reading) {
                                   return SaveCaseTextEntry(no, text, reading);
                               });
}

int FetchMarkedKanaRows(GridModel &grid, int lastRow, TextLimit field,
                        const std::function<bool(const QString &, const QString &)> &store) {
    std::unique_ptr<ReadingDictionary> dictionary;
    int count = 0;
    int unread = 0;
    int tooLong = 0;
    TextLimit refusedAt;
    for (int row = 1; row <= lastRow; ++row) {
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
        // A reading the column could not be given by typing is never put in cut, nor stored past its field.
        const TextLimit limit = field.within(grid.EditCellLimit(kTextKanaCol, row));
        if (!limit.fits(reading)) {
            ++tooLong;
            refusedAt = limit;
            continue;
        }
        if (store && !store(text, reading))
            continue;
        grid.SetText(kTextKanaCol, row, reading);
        grid.SetText(kTextMarkCol, row, QStringLiteral("0"));
        ++count;
    }
    KanaFetchEndMessage(count, unread, tooLong, refusedAt);
    return count;
}

namespace {

QString kanaLength(TextLimit limit) {
    return QStringLiteral("読みがカナの長さ（") + limit.size() + QStringLiteral("まで）を超えるため、");
}

} // namespace

QString KanaTooLongNote(TextLimit limit) {
    return kanaLength(limit) + QStringLiteral("カナを入れていません。");
}

void KanaFetchEndMessage(int read, int unread, int tooLong, TextLimit limit) {
    if (read == 0 && unread == 0 && tooLong == 0) {
        MsgBox(QStringLiteral("取得したい行の印をつけて下さい！"), vbExclamation);
        return;
    }
    QString text = QString::number(read) + QStringLiteral("件のデータを取得しました！");
    if (unread > 0)
        text += QStringLiteral("\r\n") + QString::number(unread) +
                QStringLiteral("件は読みを取得できなかったため、カナを変えていません（印を残しています）。");
    if (tooLong > 0)
        text += QStringLiteral("\r\n") + QString::number(tooLong) + QStringLiteral("件は") + kanaLength(limit) +
                QStringLiteral("カナを変えていません（印を残しています）。");
    MsgBox(text, unread > 0 || tooLong > 0 ? vbExclamation : vbInformation);
}

} // namespace doza
