/*
 * Collects texts that cannot be written to a file unchanged and turns them into messages for the
 * user. The check functions sort each text into one of two lists: refused texts with a reason, and
 * texts that are written without their line breaks and tabs. A caller runs the checks over
 * everything first, asks isEmpty, and uses message or removedNotice accordingly.
 */
#include "common/UncarriedTexts.h"

#include "exchange/FieldText.h"
#include "platform/text/Cp932.h"

namespace doza {

namespace {
// Limits each message to a length a user can still read; the rest is given as a number.
constexpr qsizetype kListed = 30;
}

QString UncarriedTextReason(UncarriedText why, QStringView separator, QStringView text) {
    switch (why) {
    case UncarriedText::NotCp932:
        return QStringLiteral("Shift-JISで書けない文字") + NotInCp932Named(text) + QStringLiteral("があります");
    case UncarriedText::QuoteBeforeSeparator:
        return QStringLiteral("「\"」の直後に「") + separator.toString() + QStringLiteral("」か改行があります");
    case UncarriedText::Quote:
        return QStringLiteral("「\"」があります");
    case UncarriedText::LineBreak:
        return QStringLiteral("改行があります");
    case UncarriedText::Marker:
        // The marker found is named when there is one; a call that passes no text falls through to
        // the general wording.
        if (const QString marker = FieldMarkerIn(text); !marker.isEmpty())
            return QStringLiteral("読み込むと別の文字になる「") + marker + QStringLiteral("」があります");
        return QStringLiteral("読み込むと別の文字になる「@」の並びがあります");
    default:
        return QString();
    }
}

bool UncarriedTexts::check(const QString &where, const QString &item, QStringView text, CsvLineBreaks breaks,
                           const QuotedTextReader &reader) {
    const UncarriedText why = UncarriedQuotedText(text, breaks, reader);
    if (why == UncarriedText::None) {
        // Such a text still counts as writable and the result stays true; the entry only feeds the
        // later notice.
        if (breaks == CsvLineBreaks::Remove && (text.contains(u'\r') || text.contains(u'\n') || text.contains(u'\t')))
            noteRemoved(where, item);
        return true;
    }
    note(where, item, why, reader.separator, text);
    return false;
}

bool UncarriedTexts::checkCharacters(const QString &where, const QString &item, QStringView text) {
    if (NotInCp932At(text) < 0)
        return true;
    // The separator is a mere placeholder, as the wording for this reason does not use it.
    note(where, item, UncarriedText::NotCp932, u",", text);
    return false;
}

bool UncarriedTexts::checkTextFileItem(const QString &where, const QString &item, QStringView text) {
    // The item reader ends a line of the CR LF files it reads at CR: a lone LF is part of the text.
    static constexpr QuotedTextReader kItemReader{u",", true, false, true, false};
    return check(where, item, text, CsvLineBreaks::Keep, kItemReader);
}

void UncarriedTexts::note(const QString &where, const QString &item, UncarriedText why, QStringView separator,
                          QStringView text) {
    // The wording is built at once and stored as a string, so the views passed in need not outlive
    // the call.
    m_entries.push_back({where, item, UncarriedTextReason(why, separator, text)});
}

void UncarriedTexts::noteRemoved(const QString &where, const QString &item) {
    // The empty reason makes appendListed leave out the colon and what follows it.
    m_removed.push_back({where, item, QString()});
}

namespace {

void appendListed(QString &text, const std::vector<UncarriedTexts::Entry> &entries) {
    qsizetype n = 0;
    for (const UncarriedTexts::Entry &e : entries) {
        // The comparison uses the count before the increment, so exactly 30 entries are listed;
        // with 32 entries the closing line reports the other 2.
        if (n++ == kListed)
            break;
        text += QStringLiteral("\n・") + e.where + QStringLiteral("　") + e.item;
        if (!e.reason.isEmpty())
            text += QStringLiteral("：") + e.reason;
    }
    if (qsizetype(entries.size()) > kListed)
        text +=
            QStringLiteral("\n・ほか") + QString::number(qsizetype(entries.size()) - kListed) + QStringLiteral("件");
}

} // namespace

QString UncarriedTexts::message(const QString &fileName) const {
    // The heading is written even when nothing was noted, so this is meant to be called only after
    // isEmpty has returned false.
    QString text = QStringLiteral("次の文字列は「") + fileName +
                   QStringLiteral("」の書式ではそのまま書き出せないため、ファイルを書き出しませんでした。\n"
                                  "文字列を直してから、もう一度実行してください。\n");
    appendListed(text, m_entries);
    return text;
}

QString UncarriedTexts::removedNotice(const QString &fileName) const {
    if (m_removed.empty())
        return QString();
    QString text =
        QStringLiteral("「") + fileName +
        QStringLiteral("」の書式では改行・タブを書けないため、次の文字列は改行・タブを除いて書き出しました。");
    appendListed(text, m_removed);
    return text;
}

} // namespace doza
