/*
 * Turns an archive of transaction cases into new keys in the renumbering grid. ReadPublicCaseFile
 * extracts the archive into the staging folder, Zokusei_TextName picks the text file there, and
 * ApplyPublicCaseRecords reads it record by record and fills the matching rows. The records come
 * through the PublicCaseRecords interface, so the matching does not depend on the class that
 * parses the text. Only grid cells change; no case database is written.
 */
#include "cases/renumber/PublicCaseFile.h"

#include <QDir>

#include "cases/renumber/KeyChangeCommands.h"
#include "cases/renumber/KeyChangeKinds.h"
#include "common/ArchiveVolumes.h"
#include "common/IniFiles.h"
#include "common/Paths.h"
#include "common/ZipCommands.h"
#include "exchange/PubFmt2027.h"
#include "grid/GridModel.h"
#include "platform/instance/ProgramFolder.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/text/VbText.h"

namespace doza {

namespace {

class PubFmtRecords : public PublicCaseRecords {
public:
    // The file is opened only when the layout was set up, because && stops at the first failure.
    bool Open(const QString &path) override { return m_rec.InitClass(0, 3) && m_rec.FileReadOpenText(path); }
    bool AtEnd() const override { return m_rec.FileEOFText(); }
    int Read() override { return m_rec.FileReadExJIREI(); }
    QVariant Column(const QString &key) const override { return m_rec.COLDATA(key); }

private:
    ClsPubFmt2027 m_rec;
};

// Val takes the leading number of a text and gives 0 when there is none, the same rule
// KeyCellNumber applies to a cell, so the two sides can be compared.
double number(const QVariant &v) {
    return Val(v.toString());
}

} // namespace

std::unique_ptr<PublicCaseRecords> NewPublicCaseRecords() {
    return std::make_unique<PubFmtRecords>();
}

QString Zokusei_TextName(const QString &folder) {
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return QString();
    // Sorting by name makes the choice repeatable when several files are there. Subfolders are not
    // searched.
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name))
        if (!name.endsWith(QStringLiteral(".zip"), Qt::CaseInsensitive))
            return name;
    return QString();
}

int ApplyPublicCaseRecords(GridModel &g, PublicCaseRecords &records, const QString &textPath) {
    int count = 0;
    // The previous redraw state is put back at the end, so a caller that had already switched
    // drawing off keeps it off.
    const bool redraw = g.ReDraw();
    g.SetReDraw(false);
    if (records.Open(textPath)) {
        while (!records.AtEnd()) {
            // An unreadable record is skipped and the loop goes on. Only AtEnd ends it, so Read
            // has to move forward even when it reports a failure.
            if (records.Read() != 0)
                continue;
            const QString caseText = records.Column(QStringLiteral("[収集用事例番号][収集用事例番号1]")).toString();
            const double caseNo = number(records.Column(QStringLiteral("[収集用事例番号][収集用事例番号2]")));
            const QString keyText = records.Column(QStringLiteral("[取引事例番号][取引事例番号1]")).toString();
            const double keyNo = number(records.Column(QStringLiteral("[取引事例番号][取引事例番号2]")));
            for (int r = 1; r <= g.MaxRows(); ++r) {
                if (g.GetText(KeyCol::CurCase, r) != caseText || KeyCellNumber(g, KeyCol::CurCaseNo, r) != caseNo)
                    continue;
                // A row at key A 5 is left alone by a record that says A 5 and is not counted; a
                // record that says A 6 fills it.
                if (keyText != g.GetText(KeyCol::CurKey1, r) || keyNo != KeyCellNumber(g, KeyCol::CurKey2, r)) {
                    g.SetText(KeyCol::NewKey1, r, keyText);
                    g.SetText(KeyCol::NewKey2, r, CStr(keyNo));
                    // The mark is worked out from the new cells, so it has to come after they are
                    // filled.
                    KeyChangeMarkRow(g, r);
                    ++count;
                }
                break; // only the first row of the case number
            }
        }
    }
    g.SetReDraw(redraw);
    return count;
}

int ReadPublicCaseFile(GridModel &g, const QString &archive, PublicCaseRecords &records) {
    const QString staging = AddBackslash(AppPath()) + QStringLiteral("TMP");
    if (!PrepareWorkFolder(staging))
        return -1;
    if (!Zip_Extract(staging, archive, PubFmtArchivePassword()))
        return -1;
    const QString text = Zokusei_TextName(staging);
    if (text.isEmpty()) {
        MsgBox(QStringLiteral("指定したフォルダには") + QStringLiteral("PTF.TXT") + QStringLiteral("が存在しません。"),
               vbExclamation);
        return -1;
    }
    const int count = ApplyPublicCaseRecords(g, records, AddBackslash(staging) + text);
    MsgBox(count == 0 ? QStringLiteral("管理番号が異なるデータはありませんでした。")
                      : QString::number(count) + QStringLiteral("件のデータを取得しました。"),
           vbInformation);
    return count;
}

} // namespace doza
