/*
 * Keeps the sentence being edited for a lot screen's text box and the master file its list comes
 * from. The request names the master, the starting text and the byte limit, so it must be set
 * before Open. Open makes a missing master, takes over the text and loads the list; Close stores
 * the order and may hand the text back to the caller.
 */
#include "appraisal/sentences/LotSentences.h"

#include <QDir>
#include <QRegularExpression>

#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/TextBytes.h"
#include "grid/GridPrint.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"
#include "settings/ChoiceMasters.h"
#include "storage/SentenceDbs.h"

namespace doza {

// With maxLen 5, a text of three double-byte characters is 6 bytes long, so only the first two are
// shown.
QString ShownLotSentence(const QString &text, int maxLen) {
    if (maxLen <= 0)
        return RTrimBlanks(text);
    // Cut at whole characters, so a double-byte character is never shown in halves.
    return RTrimBlanks(MidByAnsiBytes(text, 1, maxLen));
}

LotSentences::LotSentences(const SentencePickRequest &request)
    : SentenceLibrary({QStringLiteral("主テーブル"), QStringLiteral("固定文章メンテナンス"), QStringLiteral("固定文章"),
                       false, true, kLotSentenceRowHeight}),
      m_request(request) {}

QString LotSentences::masterPath() const {
    // The name comes from the calling screen; it must stay a plain file name inside the folder.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_\\-]+$"));
    // An empty name fails too, as does one with a dot, a slash or a Japanese character. Open takes
    // the empty path as the sign of a bad name.
    if (!plainName.match(m_request.gvBun2Master).hasMatch())
        return QString();
    return QDir(folders().gszLotSentencePath).filePath(m_request.gvBun2Master + QStringLiteral(".MDB"));
}

bool LotSentences::Open() {
    const QString path = masterPath();
    if (path.isEmpty()) {
        MsgBox(QStringLiteral("文章マスタのファイル名が正しくありません！"), vbExclamation);
        return false;
    }
    try {
        if (!FolderExists(folders().gszLotSentencePath))
            MakeFolderTree(folders().gszLotSentencePath);
        if (!FileExists(path)) {
            Database db;
            CreateDb_Bun(2, 0, path, db);
        }
    } catch (const DbError &e) {
        ShowErrorBox(e.number, e.description, path);
        return false;
    }
    // The editor is filled only once the master is known to exist, so a failed Open leaves the
    // former text in place.
    setText(m_request.gszBun2Text);
    return Load();
}

void LotSentences::setText(const QString &input) {
    // The screens keep line breaks as CR LF, and the byte limit counts them so.
    QString text = input;
    // Going through LF first keeps an existing CR LF from becoming CR CR LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    m_text = m_request.giBun2MaxLen > 0 && AnsiByteLength(text) > m_request.giBun2MaxLen
                 ? MidByAnsiBytes(text, 1, m_request.giBun2MaxLen)
                 : text;
    // The cut can fall between CR and LF: "ab", CR LF, "cd" with a limit of 3 leaves "ab" and a
    // CR. The half break is removed.
    if (m_text.endsWith(QLatin1Char('\r')))
        m_text.chop(1);
}

QString LotSentences::shownText(const QString &body) const {
    return ShownLotSentence(body, m_request.giBun2MaxLen);
}

bool LotSentences::Close(bool handBackAtOnce) {
    // The order is stored first, so it is kept even when no sentence is handed back.
    SaveOrder();
    if (m_text.trimmed().isEmpty())
        return false;
    Beep();
    // The second button, No, is the default, so pressing Enter at once does not change the
    // caller's text.
    if (!handBackAtOnce &&
        MsgBox(QStringLiteral("この文章を評価書に代入しますか？"), vbYesNo | vbQuestion | vbDefaultButton2) != vbYes)
        return false;
    return HandSentenceToCaller(m_request, RTrimBlanks(m_text));
}

} // namespace doza
