/*
 * Ties one text box of a case card to the sentence master that serves it. Open makes the folder
 * and the master if they are missing, puts the box's text into the editor and loads the list, so
 * the request has to be set before it runs. Close goes the other way: it saves the order, asks the
 * user and passes the edited text to HandSentenceBack. That function picks the card from the
 * caller tag and writes into its record without needing a CaseSentences object.
 */
#include "cases/calc/CaseSentences.h"

#include <QDir>
#include <QPagedPaintDevice>

#include "cases/DevelopmentCard.h"
#include "cases/DirectCard.h"
#include "cases/IndirectCard.h"
#include "cases/RentalCard.h"
#include "cases/TransactionCard.h"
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

namespace {

// Above this length the sentences are memos.
constexpr int kLongestTextField = 199;

} // namespace

CaseSentences::CaseSentences(const CaseSentenceRequest &request)
    : SentenceLibrary(
          {QStringLiteral("文章"), QStringLiteral("事例文章メンテナンス"), QStringLiteral("事例文章"), true, false, 0}),
      m_request(request) {}

QString CaseSentences::masterPath() const {
    return QDir(folders().gszCaseSentencePath).filePath(m_request.gszBunMaster + QStringLiteral(".MDB"));
}

bool CaseSentences::Open() {
    const QString path = masterPath();
    try {
        if (!FolderExists(folders().gszCaseSentencePath))
            MakeFolderTree(folders().gszCaseSentencePath);
        if (!FileExists(path)) {
            Database db;
            // A limit of 199 still makes the first kind of master, 200 the memo kind. The choice
            // is made when the file is created; a master that already exists is used as it is,
            // whatever the request's limit.
            const bool memo = m_request.giBunMaxLen > kLongestTextField;
            Create_BunshoDB(memo ? 2 : 1, m_request.giBunMaxLen, path, db);
        }
    } catch (const DbError &e) {
        ShowErrorBox(e.number, e.description, path);
        return false;
    }
    setText(m_request.gszBunText);
    return Load();
}

void CaseSentences::setText(const QString &text) {
    // A limit of 0 or less means the text is taken uncut.
    m_text = m_request.giBunMaxLen > 0 ? text.left(m_request.giBunMaxLen) : text;
}

// The limit counts ANSI bytes here but characters in setText: with a limit of 10, ten kanji fit
// the editor while the list shows five.
QString CaseSentences::shownText(const QString &body) const {
    // Cut at whole characters, so a double-byte character is never shown in halves.
    return RTrimBlanks(MidByAnsiBytes(body, 1, std::max(m_request.giBunMaxLen, 0)));
}

void CaseSentences::adjustPrint(GridPrintOptions &options) const {
    options.header = QStringLiteral("/l%1/r/d /t").arg(m_request.gszBunMaster);
    options.marginTop = options.marginBottom = 1000;
    options.marginLeft = options.marginRight = 80;
    options.color = false;
    options.zoom = 0.85;
}

bool CaseSentences::Close() {
    // The order is saved before the question, so it stays saved when the user answers Cancel and
    // goes on editing.
    SaveOrder();
    if (m_text.trimmed().isEmpty())
        return true;
    Beep();
    switch (MsgBox(QStringLiteral("この文章を評価書に代入しますか？"), vbYesNoCancel | vbQuestion)) {
    case vbCancel:
        return false;
    case vbYes:
        HandSentenceBack(m_request.gszBunCaller, m_request.giBunIndex, RTrimBlanks(m_text));
        return true;
    default:
        return true;
    }
}

bool HandSentenceBack(const QString &callerTag, int index, const QString &text) {
    struct Receiver {
        const char *tag;
        CaseCardSession &(*session)();
    };
    // Tags must match in full. A further receiving screen needs its own row here, and its box has
    // to be named ImT_ plus the tag without "SI_".
    static const Receiver receivers[] = {
        {"SI_S02_1", indirectCardSession},    {"SI_S02_2", indirectCardSession},
        {"SI_S05_2", rentalCardSession},      {"SI_T01_1", transactionCardSession},
        {"SI_T01_2", transactionCardSession}, {"SI_T01_3", transactionCardSession},
        {"SI_Z01_2", developmentCardSession}, {"SI_S01_1", directCardSession},
    };
    for (const Receiver &r : receivers) {
        if (callerTag != QLatin1String(r.tag))
            continue;
        // "SI_T01_2" receives into ImT_T01_2.
        r.session().card.setText(QStringLiteral("ImT_") + callerTag.mid(3), index, text);
        return true;
    }
    return false;
}

} // namespace doza
