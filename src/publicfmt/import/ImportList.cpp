/*
 * Turns a location the user picked into source files, stages one of them and reads the staged copy
 * record by record into list rows. The reading empties the staging folder, unpacks or copies the
 * source there, opens the result with the record class and looks up the evaluator of each listed
 * record in a master database that is swapped when the prefecture changes. All readings share the
 * one staging folder, so a new one wipes the file of the one before. Failures are told to the user
 * where they occur; the caller sees them in the flags of the returned listing.
 */
#include "publicfmt/import/ImportList.h"

#include <QFileInfo>

#include <array>
#include <optional>

#include "cases/renumber/PublicCaseFile.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/ShellOps.h"
#include "common/ZipCommands.h"
#include "exchange/PubFmt2027.h"
#include "platform/archive/ZipArchive.h"
#include "platform/cursor/Hourglass.h"
#include "platform/db/DbError.h"
#include "platform/fs/DirList.h"
#include "platform/fs/FileAttr.h"
#include "platform/fs/FsError.h"
#include "platform/fs/FsPath.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/TextLiterals.h"
#include "platform/text/VbLike.h"
#include "platform/text/VbText.h"
#include "publicfmt/PubRun.h"

namespace doza {

namespace {

// A rental text is staged under this one name whatever its source was called, so the staged path
// does not depend on the user's file name.
const QString kStagedRentalName = QStringLiteral("KOTEI_ZOKUSEI_2026.ptf");

QString copyTitle() {
    return U("複写エラー");
}

QString openTitle() {
    return U("オープンエラー");
}

// Deletes a file standing where the folder belongs, makes the folder or empties it. False when any of it failed.
bool readyFolder(const QString &folder, bool &madeFolder) {
    // True only when this call makes the folder; a folder that was there and got emptied leaves it
    // false.
    madeFolder = false;
    if (FolderExists(folder)) {
        const int r = ShellDelete(AddBackslash(folder) + QStringLiteral("*.*"), kShellDeleteFlags);
        // A folder that is already empty answers "file not found", which counts as emptied.
        return r == kShellOk || r == kShellFileNotFound;
    }
    if (FileExists(folder) && !KillIfExists(folder))
        return false;
    madeFolder = MakeFolderTree(folder);
    return madeFolder;
}

// Tells that the staging folder could not be made, or not emptied: nothing is staged then, since an old file left
// there could be read as the new one.
void tellFolderNotReady(const QString &folder) {
    MsgBox(folder + (FolderExists(folder) ? U("フォルダを空にできません。") : U("フォルダが作成できません。")),
           vbCritical | vbOKOnly);
}

// Val takes the leading number of the text, so an empty column gives 0, which the reading treats
// as "not given".
double numberOf(const ClsPubFmt2027 &rec, const char16_t *longName) {
    return Val(rec.COLDATA(QString::fromUtf16(longName)).toString());
}

QString textOf(const ClsPubFmt2027 &rec, const char16_t *longName) {
    return rec.COLDATA(QString::fromUtf16(longName)).toString();
}

// Runs the step until it succeeds; a failure of the database or file layer asks whether to try again
// (Cancel: false).
template <class Step> bool withRetry(Step &&step) {
    // Each retry runs the step again from its start, so a step must be repeatable: opening a
    // master closes the old one first, and a lookup only reads. Exceptions of other types pass
    // through to the caller.
    for (;;) {
        try {
            step();
            return true;
        } catch (const DbError &e) {
            NormalCursor normal;
            if (!AskFileErrorRetry(int(e.number), copyTitle()))
                return false;
        } catch (const FsError &e) {
            NormalCursor normal;
            if (!AskFileErrorRetry(e.number, copyTitle()))
                return false;
        }
    }
}

// The evaluator master of one prefecture, open while its records are read.
class EvaluatorMaster {
public:
    ~EvaluatorMaster() { close(); }
    void open(double prefecture) {
        // Closing first lets the same call serve a change of prefecture and a retry after an
        // opening that failed half-way.
        close();
        // Prefecture 1 gives MST_004_01.MDB, prefecture 13 gives MST_004_13.MDB.
        const QString path = AddBackslash(folders().gszCaseMasterPath) + QStringLiteral("MST_004_") +
                             VbFormat(prefecture, QStringLiteral("00")) + QStringLiteral(".MDB");
        // A missing master is not an error: find then answers nothing, and the records of that
        // prefecture with an evaluator number are listed as unregistered.
        if (!FileExists(path))
            return;
        if (!DB_Open(m_db, path))
            return;
        // Set before the table is opened, so that close still closes the database when one of the
        // next two calls throws.
        m_open = true;
        m_rs = m_db.OpenRecordset(U("マスタ"), RecordsetType::Table);
        m_rs.SetIndex(QStringLiteral("IDX1"));
    }
    // The name of the evaluator, or nothing when there is no master or no row of the number.
    std::optional<QString> find(double number) {
        if (!m_open || !m_rs.IsOpen())
            return std::nullopt;
        // The seek uses the index chosen in open. After a seek without a match there is no current
        // row to read, hence the test before the value is taken.
        m_rs.Seek(QStringLiteral("="), number);
        if (m_rs.NoMatch())
            return std::nullopt;
        return m_rs.Value(U("評価員")).toString();
    }
    void close() {
        // The recordset is let go before the database it belongs to is closed.
        m_rs = Recordset();
        if (m_open)
            DB_Close(m_db);
        m_open = false;
    }

private:
    Database m_db;
    Recordset m_rs;
    bool m_open = false;
};

// The matching files of the folder, then those of each subfolder with its own subfolders, however deep.
void collectMatching(const QString &folder, const QString &pattern, QStringList &files) {
    const QString base = AddPathSep(folder);
    // A folder whose own name fits the pattern is no source file and is left out. The files of a
    // folder come before those of its subfolders, which sets the order of the list.
    for (const QString &name : DirEntries(base + pattern, vbNormal))
        if (!IsDirectory(base + name))
            files << base + name;
    QStringList subfolders;
    CollectSubfolders(base, subfolders, false);
    for (const QString &sub : std::as_const(subfolders))
        if (!QFileInfo(ResolvePath(sub)).isSymLink()) // a link back up would never end
            collectMatching(sub, pattern, files);
}

} // namespace

QString SourcePattern(int kindOption) {
    switch (kindOption) {
    case kPubKindDownload:
        return QStringLiteral("*KOTEI_2026*.ptf");
    case kPubKindAttribute:
        // This pattern and the download pattern do not catch each other's usual names:
        // "KOTEI_ZOKUSEI_2026" does not contain "KOTEI_2026".
        return QStringLiteral("*KOTEI_ZOKUSEI_2026*.ptf");
    case kPubKindRental:
        return QStringLiteral("*PCF*.TXT");
    default:
        return QString();
    }
}

int ImportKindOf(int kindOption) {
    if (kindOption == kPubKindDownload || kindOption == kPubKindAttribute)
        return 1;
    return kindOption == kPubKindRental ? 5 : 0;
}

bool SourceNameMatches(const QString &path, const QString &pattern) {
    // Only the wildcards count: a bracket or "#" in a name is the character itself.
    return VbLike(PathNamePart(path).toUpper(), VbLikeEscape(pattern.toUpper(), true));
}

QStringList BuildSourceList(const QString &location, bool folderMode, const QString &pattern) {
    QStringList files;
    if (location.isEmpty())
        return files;
    if (folderMode) {
        if (!IsDirectory(location))
            return files;
        collectMatching(location, pattern, files);
    } else if (IsFilePath(location)) {
        // The pattern is not applied here: a file named by the user is taken whatever it is
        // called.
        files << location;
    }
    return files;
}

QString PubStagingFolder() {
    return AddBackslash(AppPath()) + QStringLiteral("TMP");
}

bool UnpackPublicArchive(const QString &archive, const QString &folder) {
    if (archive.isEmpty()) {
        MsgBox(U("『参照』ﾎﾞﾀﾝを押して復元元を指定してください。"), vbExclamation | vbOKOnly);
        return false;
    }
    if (!FileExists(archive)) {
        MsgBox(U("ファイルが存在しません。『参照』ﾎﾞﾀﾝを押して復元元を指定してください。"), vbExclamation | vbOKOnly);
        return false;
    }
    HourglassCursor hourglass;
    bool made = false;
    // The two checks above come before this step, because it deletes what the folder holds: a
    // wrong archive path removes nothing here.
    if (!readyFolder(folder, made)) {
        tellFolderNotReady(folder);
        return false;
    }
    // Only a lack of room or a read or write failure can lead to another turn, and only when the
    // user asks for it; the other outcomes leave the function.
    for (;;) {
        const ZipResult r = ExtractZipArchive(archive, folder, PubFmtArchivePassword());
        switch (r.kind) {
        case ZipErrorKind::None:
            return true;
        case ZipErrorKind::NoRoom:
        case ZipErrorKind::Io: {
            // The two kinds are shown under the classic Visual Basic error numbers, 61 for a full
            // disk and 57 for a device error.
            NormalCursor normal;
            // The unpacking's prompt joins the number to "エラー番号"; the copy steps' prompt puts a blank before it.
            if (AskFileErrorRetry(r.kind == ZipErrorKind::NoRoom ? 61 : 57, openTitle(), true, false))
                continue;
            return false;
        }
        case ZipErrorKind::NotFound:
            // Reached when the archive was still there at the check above but is gone by the time
            // it is opened.
            MsgBox(U("ファイルが存在しません。『参照』ﾎﾞﾀﾝを押して復元元を指定してください。"),
                   vbExclamation | vbOKOnly);
            return false;
        default: {
            // A wrong password, a damaged archive, one that would write outside the folder or unpack too much:
            // the fixed message, then the archive and the reader's reason.
            NormalCursor normal;
            MsgBox(RestoreFailedText(archive, r), vbCritical | vbOKOnly);
            return false;
        }
        }
    }
}

QString FirstUnpackedFile(const QString &folder) {
    return Zokusei_TextName(folder);
}

// The text form of the number is both what is compared and what is shown. With twelve different
// numbers the first ten become entries, the eleventh adds "他" and the twelfth only raises the
// count, so entries never grows past eleven.
void UnregisteredEvaluators::note(double number) {
    const QString text = CStr(number);
    if (seen.contains(text))
        return;
    seen << text;
    ++count;
    if (count <= 10)
        entries << text;
    else if (count == 11)
        entries << U("他");
}

QString UnregisteredEvaluators::message() const {
    QStringList lines{U("登録されていない評価員番号があります。"), QString()};
    lines << entries;
    // The total comes from count, not from the number of entries: with 25 different numbers the
    // box lists ten, then "他", and states 25.
    lines << QString() << U("全") + QString::number(count) + U("件") << QString()
          << U("鑑定評価システムメインメニューの") << U("県別マスタ－4.鑑定評価員画面にて")
          << U("評価員マスタの登録を行ってください｡") << QString()
          << U("詳細は、ＳＴＥＰ４の事例一覧画面にて「赤」で表示されます。");
    return lines.join(u'\n');
}

PubListing ReadPublicSource(const QString &kindCode, const QString &sourcePath,
                            const std::function<void(int count)> &counted) {
    PubListing listing;
    if (sourcePath.isEmpty() || !IsFilePath(sourcePath))
        return listing;
    const bool transactions = kindCode == u"T01";
    const QString staging = PubStagingFolder();
    bool made = false;
    // The folder is emptied before either way of staging, so that nothing of an earlier reading
    // can be taken for the new file. The unpacking empties it once more by itself.
    if (!readyFolder(staging, made)) {
        tellFolderNotReady(staging);
        return listing;
    }

    QString stagedName;
    if (transactions) {
        if (!UnpackPublicArchive(sourcePath, staging))
            return listing;
        // One file is read per archive: the first that the folder gives. An empty name is caught
        // by the test below.
        stagedName = FirstUnpackedFile(staging);
    } else {
        if (!CopyFileAsk(sourcePath, AddBackslash(staging) + kStagedRentalName, true))
            return listing;
        stagedName = kStagedRentalName;
    }

    listing.stagedFilePath = AddBackslash(staging) + stagedName;
    const QString kindName = transactions ? U("取引事例（宅地・見込地）") : U("賃貸事例");
    // With an empty name the path would be the staging folder itself, so the name is tested first.
    if (stagedName.isEmpty() || !FileExists(listing.stagedFilePath)) {
        MsgBox(kindName + U("のデータが存在しません！"), vbExclamation | vbOKOnly);
        return listing;
    }

    ClsPubFmt2027 rec;
    if (!rec.InitClass(transactions ? 0 : 1, 3)) {
        MsgBox(kindName + U("の形式が用意されていないため、読み込めません。"), vbExclamation | vbOKOnly);
        return listing;
    }
    // Set before the opening, so a user who gives up on the retry question leaves begun true,
    // complete false and no rows.
    listing.begun = true;
    while (!rec.FileReadOpenText(listing.stagedFilePath)) {
        if (!AskFileErrorRetry(75, copyTitle()))
            return listing;
    }

    HourglassCursor hourglass;
    EvaluatorMaster master;
    double currentPref = 0;
    bool otherLayout = false;
    // Taken as complete until a failure the user does not retry clears it. The end of the file and
    // a result of -2 both leave it true.
    listing.complete = true;
    while (!rec.FileEOFText()) {
        const int result = rec.FileReadExJIREI();
        if (result == -2)
            break;
        // Counted before the result is judged, so a line that gives no row still takes a number.
        // If the second of three lines cannot be used, the rows carry the record numbers 1 and 3.
        ++listing.lines;
        if (result != 0) {
            // Only remembered here. Whether the user hears of it depends on the rows found by the
            // end.
            otherLayout = otherLayout || result == -3;
            continue;
        }
        PubListRow row;
        row.recordNo = listing.lines;
        if (transactions) {
            row.collected = true;
            row.collect1 = textOf(rec, u"[収集用事例番号][収集用事例番号1]");
            row.collect2 = numberOf(rec, u"[収集用事例番号][収集用事例番号2]");
        } else if (textOf(rec, u"[区分][識別コード]") == u"VESTREL") {
            // The two spare columns hold a collection number only in a text with this
            // identification code. For other rental texts collected stays false and both parts
            // stay empty.
            row.collected = true;
            row.collect1 = textOf(rec, u"[文字フリー項目][文字予備1]");
            row.collect2 = numberOf(rec, u"[数値フリー項目][数値予備1]");
        }
        const double pref = numberOf(rec, u"[市区町村][都道府県コード]");
        // The master changes only when the prefecture differs from that of the record before, so a
        // file grouped by prefecture opens each master once. Records with prefecture 0 at the head
        // of the file open none.
        if (pref != currentPref) {
            currentPref = pref;
            if (!withRetry([&] { master.open(pref); })) {
                // The user gave up: the record at hand is not listed, though its line is already
                // counted, and the rows before it stay.
                master.close();
                listing.complete = false;
                break;
            }
        }
        row.key1 = textOf(rec, transactions ? u"[取引事例番号][取引事例番号1]" : u"[賃貸事例番号][賃貸事例番号1]");
        row.key2 = numberOf(rec, transactions ? u"[取引事例番号][取引事例番号2]" : u"[賃貸事例番号][賃貸事例番号2]");
        row.postcode = textOf(rec, u"[郵便番号]");
        row.location = textOf(rec, u"[所在及び地番][所在地]");
        if (transactions)
            row.location += textOf(rec, u"[所在及び地番][地番]");
        row.evaluatorNo = numberOf(rec, u"[収集者][評価員番号]");
        // 0 means that no evaluator was given; such a row is neither looked up nor marked as
        // unregistered.
        if (row.evaluatorNo != 0) {
            std::optional<QString> name;
            if (!withRetry([&] { name = master.find(row.evaluatorNo); })) {
                listing.complete = false;
                break; // the reading ends here, as at the end of the file
            }
            if (name) {
                row.evaluatorName = *name;
            } else {
                row.unregistered = true;
                listing.unregistered.note(row.evaluatorNo);
            }
        }
        row.area = textOf(rec, transactions ? u"[行政条件][区域区分]" : u"[行政的情報等][区域区分]");
        row.prefecture = pref;
        row.city = numberOf(rec, u"[市区町村][市区町村コード]");
        listing.rows.push_back(row);
        // Told after the row was added, so the first call gives 1.
        if (counted)
            counted(int(listing.rows.size()));
    }
    rec.FileCloseText();
    master.close();
    // Asked only when not a single row came out: a file with some usable records is listed without
    // this message, even if other lines did not fit the layout.
    if (listing.rows.empty() && otherLayout) {
        // Lines that are no records of this layout: a file of another layout or year.
        NormalCursor normal;
        MsgBox(U("公的評価フォーマット（2027年度形式）の") + kindName + U("のデータではないため、読み込めません。"),
               vbExclamation | vbOKOnly);
    }
    return listing;
}

QStringList CityCodesOfList(const std::vector<PubListRow> &rows) {
    QStringList codes;
    for (const PubListRow &r : rows) {
        if (r.prefecture == 0 || r.city == 0)
            continue;
        // Prefecture 1 with city 101 gives "01101". The fixed widths keep two different pairs from
        // giving the same code.
        const QString code = VbFormat(r.prefecture, QStringLiteral("00")) + VbFormat(r.city, QStringLiteral("000"));
        if (!codes.contains(code))
            codes << code;
    }
    return codes;
}

namespace {

struct DisplayOrder {
    const char16_t *name;
    // Places not named in the table below are filled with 0: {2, 3, 4} is held as 2, 3, 4, 0, 0, 0
    // and handed out as three columns.
    std::array<int, 6> columns; // 0 ends the keys
};

// A name is its own key: it is handed out for display and later found again by exact comparison,
// so no two orders may share one.
const DisplayOrder kDisplayOrders[] = {
    {u"読込順", {12}},
    {u"公示年順", {2, 3, 4}},
    {u"事例番号順", {3, 4}},
    {u"評価員番号順", {11, 3, 4}},
    {u"郵便番号順", {7, 3, 4}},
    {u"所在及び地番順", {13, 14, 8, 3, 4}},
    {u"区域区分順", {10, 13, 14, 8, 3, 4}},
};

} // namespace

QStringList DisplayOrderNames() {
    QStringList names;
    for (const DisplayOrder &o : kDisplayOrders)
        names << QString::fromUtf16(o.name);
    return names;
}

std::vector<int> DisplayOrderColumns(const QString &orderName) {
    for (const DisplayOrder &o : kDisplayOrders)
        if (orderName == QString::fromUtf16(o.name)) {
            std::vector<int> columns;
            for (int c : o.columns)
                if (c != 0)
                    columns.push_back(c);
            return columns;
        }
    // A name that is not in the table gives no sort columns at all.
    return {};
}

} // namespace doza
