#include "cases/cardtext/CardTextFrame.h"

#include <QFileDevice>
#include <QIODevice>

#include "common/TextFile.h"
#include "common/UncarriedTexts.h"
#include "platform/text/CsvQuote.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/Cp932.h"
#include "platform/text/VbText.h"
#include "platform/text/TextLiterals.h"

namespace doza {

namespace {

constexpr const char *kCaseMasters[] = {"S01", "S02", "S05", "T01", "Z01"};

// "SI_T01_1" (the transaction card's caller name) names the same master as "SI_T01".
QString MasterOf(const QString &callerName) {
    for (const char *code : kCaseMasters)
        if (callerName == U("SI_") + U(code) + U("_1"))
            return U("SI_") + U(code);
    return callerName;
}

// The newest tag the folder dialog accepts: this system's naming, the sibling naming; nullptr refuses all.
struct FolderLimit {
    const char *caller;
    const char *own;
    const char *sibling;
};
constexpr FolderLimit kFolderLimits[] = {
    {"SI_S01", "固定2021", "H31KO"},  {"SI_S02", "H24固定", "H11"},     {"SI_S05", "固定2021", "KO2022"},
    {"SI_T01", "固定2021", "H31KO1"}, {"SI_Z01", "H24固定", "H23KO"},   {"SI_HJN_1", "H11", "H11"},
    {"SI_KOUJI", "H27固定", nullptr}, {"SI_KIJUN", "H27固定", nullptr}, {"SI_YOU_1", "H11", "H31"},
    {"SI_YOU_2", "H11", "H31"},       {"SI_YOU_3", "H21", "H31"},       {"SI_YOU_4", "H30", "H31"},
};

} // namespace

QString CardTextCurrentTag() {
    return U("固定2024");
}

QString CardTextUntaggedTag() {
    return QStringLiteral("H10");
}

bool CardTextTagAtLeast(const QString &tag, QStringView bound) {
    return QStringView(tag).compare(bound, Qt::CaseSensitive) >= 0;
}

QString CardTextFamily(const QString &tag) {
    return tag.left(2);
}

CardTextError::CardTextError(const QString &m) : std::runtime_error(m.toStdString()), message(m) {}

bool IsCardTextCaseMaster(const QString &callerName) {
    const QString master = MasterOf(callerName);
    for (const char *code : kCaseMasters)
        if (master == U("SI_") + U(code))
            return true;
    return false;
}

QString CardTextFileName(const QString &callerName, CardTextFile file, bool siblingNaming) {
    const QString master = MasterOf(callerName);
    if (IsCardTextCaseMaster(master)) {
        const QString prefix = siblingNaming ? QString() : U("SI_");
        const QString code = master.mid(3);
        switch (file) {
        case CardTextFile::Main:
            return prefix + code + U(".TXT");
        case CardTextFile::Allocation:
            return code == U("T01") ? prefix + U("T01_DENTAKU.TXT") : QString();
        case CardTextFile::RoadWidth:
            return code == U("T01") && !siblingNaming ? U("SI_T01_9.TXT") : QString();
        case CardTextFile::Companion:
            return QString();
        }
    }
    if (master == U("SI_KOUJI") || master == U("SI_KIJUN")) {
        if (file == CardTextFile::Main)
            return master + U(".TXT");
        return file == CardTextFile::Companion ? master + U("2.TXT") : QString();
    }
    if (file != CardTextFile::Main)
        return QString();
    if (master == U("SI_HJN_0") || master == U("SI_HJN_1"))
        return U("SI_HJN.TXT");
    for (int n = 1; n <= 4; ++n)
        if (master == U("SI_YOU_%1").arg(n))
            return master + U(".TXT");
    return master == U("SI_OPT_008") ? U("SI_HOSEI05.TXT") : QString();
}

bool CardTextTagAccepted(const QString &tag, CardTextRestore dialog, bool siblingNaming, const QString &callerName) {
    if (dialog == CardTextRestore::Zip)
        return QString::compare(tag, CardTextCurrentTag(), Qt::CaseSensitive) <= 0;
    const QString master = MasterOf(callerName);
    for (const FolderLimit &l : kFolderLimits) {
        if (master != U(l.caller))
            continue;
        const char *newest = siblingNaming ? l.sibling : l.own;
        return newest && QString::compare(tag, U(newest), Qt::CaseSensitive) <= 0;
    }
    return true;
}

bool CheckCardTextVersion(const QString &tag, CardTextRestore dialog, bool siblingNaming, const QString &callerName) {
    if (CardTextTagAccepted(tag, dialog, siblingNaming, callerName))
        return true;
    MsgBox(U("このシステムでは対応していないバージョンです。"), vbExclamation);
    return false;
}

CardTextHeader ReadCardTextHeader(ClsTextFile &file) {
    CardTextReader in(file);
    const QString first = in.next();
    if (file.LastItemQuoted())
        return {first, int(Val(in.next()))};
    return {CardTextUntaggedTag(), int(Val(first))};
}

void ReadCardTextRecords(const QString &path, CardTextHeader *header,
                         const std::function<void(ClsTextFile &file, const QString &tag)> &readRecord) {
    ClsTextFile f;
    if (!f.ReadOpenText(path))
        throw CardTextError(path + QStringLiteral(" が開けません。"));
    const CardTextHeader h = ReadCardTextHeader(f);
    if (header)
        *header = h;
    for (int i = 0; i < h.count; ++i)
        readRecord(f, h.tag);
}

QString ReadCardTextTagLine(ClsTextFile &file) {
    return CardTextReader(file).next();
}

// --- items ---

QString CardTextNumber(double v) {
    QString t = CStr(v);
    if (t.startsWith(U("0.")))
        t.remove(0, 1);
    else if (t.startsWith(U("-0.")))
        t.remove(1, 1);
    return t;
}

namespace {
thread_local CardTextCheck *tCheck = nullptr;
} // namespace

CardTextCheck::CardTextCheck(UncarriedTexts &uncarried, bool alsoWrite)
    : uncarried_(uncarried), alsoWrite_(alsoWrite), outer_(tCheck) {
    tCheck = this;
}

CardTextCheck::~CardTextCheck() {
    tCheck = outer_;
}

void CardTextCheck::begin(const QString &where) {
    where_ = where;
    counts_.clear();
}

void CardTextCheck::nameFile(const ClsTextFile &file, const QString &name) {
    names_.emplace_back(&file, name);
}

void CardTextCheck::item(const ClsTextFile *file) {
    for (auto &c : counts_)
        if (c.first == file) {
            ++c.second;
            return;
        }
    counts_.emplace_back(file, 1);
}

void CardTextCheck::text(const ClsTextFile *file, const QString &t) {
    item(file);
    int n = 0;
    for (const auto &c : counts_)
        if (c.first == file)
            n = c.second;
    QString label = U("項目%1").arg(n);
    for (const auto &f : names_)
        if (f.first == file)
            label = f.second + u' ' + label;
    uncarried_.checkTextFileItem(where_, label, t);
}

CardTextWriter::CardTextWriter(ClsTextFile &file) : file_(&file), device_(TextFileDevice(file.fileNo())) {}

void CardTextWriter::text(const QString &t) {
    // Written as held: the item reader ends a text only at a quote before a comma or a line end, and a copy
    // names such texts before it writes.
    if (tCheck)
        tCheck->text(file_, t);
    put(QuotedAsIs(t));
}

void CardTextWriter::number(double v) {
    put(CardTextNumber(v));
}

void CardTextWriter::integer(qint64 v) {
    put(QString::number(v));
}

void CardTextWriter::truth(bool v) {
    put(v ? U("#TRUE#") : U("#FALSE#"));
}

void CardTextWriter::empty() {
    put(QString());
}

void CardTextWriter::put(const QString &item) {
    if (tCheck) {
        if (!item.startsWith(u'"'))
            tCheck->item(file_);
        if (!tCheck->alsoWrite_)
            return;
    }
    items_ << item;
}

void CardTextWriter::endLine(End end) {
    if (tCheck && !tCheck->alsoWrite_)
        return;
    QString line = items_.join(QLatin1Char(','));
    items_.clear();
    if (end != End::AfterItem)
        line += QLatin1Char(',');
    if (end != End::None)
        line += U("\r\n");
    const QByteArray bytes = ToCp932(line);
    if (!device_)
        throw CardTextError(U("ファイル名または番号が不正です。"));
    if (device_->write(bytes) != bytes.size()) {
        const auto *f = qobject_cast<QFileDevice *>(device_);
        throw CardTextError(f && f->error() == QFileDevice::ResourceError ? U("ディスクの空き容量が不足しています。")
                                                                          : U("デバイス I/O エラーです。"));
    }
}

void CardTextWriter::header(const QString &tag, long count) {
    // The count is a 16-bit integer in the file.
    if (count > 32767 || count < -32768)
        throw CardTextError(U("オーバーフローしました。"));
    items_.clear();
    text(tag);
    integer(count);
    endLine();
}

CardTextReader::CardTextReader(ClsTextFile &file) : file_(file) {}

QString CardTextReader::next() {
    QString item;
    if (!file_.FileReadItem(item))
        throw CardTextError(file_.FullPath() + U(" は記録の途中で終わっています。"));
    return item;
}

double CardTextReader::number() {
    return Val(next());
}

void CardTextReader::skip(int count) {
    for (int i = 0; i < count; ++i)
        next();
}

} // namespace doza
