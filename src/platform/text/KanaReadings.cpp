/*
 * Turns Japanese text into its katakana reading with MeCab. A ReadingDictionary loads the tagger
 * in its constructor, from the folder set at that moment, so SetReadingDictionaryFolder has no
 * effect on dictionaries already loaded. Reading then walks the morphemes, takes the dictionary's
 * reading for those with kanji and the text itself for the rest, and converts the joined result to
 * katakana.
 */
#include "platform/text/KanaReadings.h"

#include <QByteArray>
#include <QDir>
#include <QMutex>
#include <mecab.h>

#include "platform/modules/LazyLibrary.h"
#include "platform/text/StrConv.h"

namespace {
constexpr const char *kLibMecab = "libmecab.so.2";
}
// These macros send the plain MeCab names below through the lazy library. They must follow the
// include of mecab.h, whose declarations they would otherwise rewrite.
#define mecab_destroy DOZA_LAZY_FUNCTION(kLibMecab, mecab_destroy)
#define mecab_new2 DOZA_LAZY_FUNCTION(kLibMecab, mecab_new2)
#define mecab_sparse_tonode2 DOZA_LAZY_FUNCTION(kLibMecab, mecab_sparse_tonode2)
#define mecab_strerror DOZA_LAZY_FUNCTION(kLibMecab, mecab_strerror)

namespace doza {

namespace {

// Guards dictionaryFolder(), which is shared by all threads; hold it for each read or write of the
// folder.
QMutex &folderMutex() {
    static QMutex m;
    return m;
}

QString &dictionaryFolder() {
    static QString folder;
    return folder;
}

bool HoldsKanji(const char *utf8, int length) {
    const QString s = QString::fromUtf8(utf8, length);
    for (int i = 0; i < s.size(); ++i) {
        char32_t u = s.at(i).unicode();
        if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate())
            u = QChar::surrogateToUcs4(s.at(i), s.at(++i));
        if (QChar::script(u) == QChar::Script_Han)
            return true;
    }
    return false;
}

// The reading is the eighth field of an IPA dictionary entry ("名詞,固有名詞,地域,一般,*,*,東京,トウキョウ,…");
// unknown words carry seven fields and no reading.
QByteArray ReadingField(const char *feature) {
    // Counted from 0, so the eighth field is number 7. A "*" there means no value and is given
    // back as empty, like a missing field.
    int field = 0;
    const char *start = feature;
    for (const char *p = feature;; ++p) {
        if (*p == ',' || *p == '\0') {
            if (field == 7) {
                const QByteArray value(start, int(p - start));
                return value == "*" ? QByteArray() : value;
            }
            if (*p == '\0')
                return QByteArray();
            ++field;
            start = p + 1;
        }
    }
}

} // namespace

struct ReadingDictionary::Tagger {
    mecab_t *mecab = nullptr;
    // The pointer is still null when a failed load throws out of the constructor, and this
    // destructor runs then too.
    ~Tagger() {
        if (mecab)
            mecab_destroy(mecab);
    }
};

ReadingDictionary::ReadingDictionary() : m_tagger(std::make_unique<Tagger>()) {
    QString folder;
    {
        // Held just for the copy, so the slow load below does not block a thread that sets the
        // folder.
        QMutexLocker lock(&folderMutex());
        folder = dictionaryFolder();
    }
    QByteArray args;
    if (!folder.isEmpty())
        args = "-d " + QDir::toNativeSeparators(folder).toLocal8Bit();
    // Turns a runtime_error from the load into the one error type callers are told to expect.
    try {
        m_tagger->mecab = mecab_new2(args.constData());
    } catch (const std::runtime_error &e) {
        throw ReadingSourceError(e.what());
    }
    if (!m_tagger->mecab) {
        // MeCab keeps the reason of a failed load only now and then; name the dictionary it looked for.
        QString why = QString::fromLocal8Bit(mecab_strerror(nullptr));
        if (why.trimmed().isEmpty())
            why = folder.isEmpty() ? QStringLiteral("MeCab の設定（mecabrc）が指す IPA 辞書が見つかりません。")
                                   : QStringLiteral("辞書フォルダ %1 を開けません。").arg(folder);
        throw ReadingSourceError(
            QStringLiteral("読みの辞書（MeCab・IPA辞書）を読み込めません。インストールを確かめてください。\n%1")
                .arg(why)
                .toStdString());
    }
}

// Defined here because unique_ptr needs the complete Tagger to delete it.
ReadingDictionary::~ReadingDictionary() = default;

std::optional<QString> ReadingDictionary::Reading(const QString &text) {
    if (text.isEmpty())
        return QString();
    const QByteArray utf8 = text.toUtf8();
    // The nodes point into utf8, so it must outlive the walk. Their surfaces are not
    // null-terminated, hence the explicit lengths below.
    const mecab_node_t *node = mecab_sparse_tonode2(m_tagger->mecab, utf8.constData(), size_t(utf8.size()));
    if (!node)
        return std::nullopt;
    QByteArray reading;
    reading.reserve(utf8.size() * 2);
    for (; node; node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE)
            continue;
        if (HoldsKanji(node->surface, int(node->length))) {
            const QByteArray own = node->feature ? ReadingField(node->feature) : QByteArray();
            // One unreadable kanji morpheme gives up the whole text, so a partly read result is
            // never returned.
            if (own.isEmpty())
                return std::nullopt;
            reading += own;
        } else {
            reading.append(node->surface, int(node->length));
        }
    }
    // Hiragana copied from the text is converted here: 東京へ is collected as トウキョウへ and returned as
    // トウキョウヘ.
    return ToKatakana(QString::fromUtf8(reading));
}

void SetReadingDictionaryFolder(const QString &folder) {
    QMutexLocker lock(&folderMutex());
    dictionaryFolder() = folder;
}

} // namespace doza
