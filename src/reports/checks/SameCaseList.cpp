/*
 * Finds cases that several lots use with different correction values and prints every use of them,
 * so the differences can be compared. Data moves through three work tables: used slots go to
 * T_WORK2, their distinct value sets to T_WORK, and all uses of a case with more than one set to
 * T_ERR, which is then printed in order. Each stage reads what the one before it wrote, so their
 * order is fixed. A database error while collecting skips just the step it hits, whereas an error
 * while printing ends the list with the pages built so far.
 */
#include "reports/checks/SameCaseList.h"

#include "common/DbOpener.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "common/TextBytes.h"
#include "lots/LotKey.h"
#include "platform/text/VbText.h"
#include "reports/SiteTexts.h"
#include "storage/SchemaText.h"

namespace doza {

namespace {

const QString kForm = QStringLiteral("SI_Chk_1.crf");

// The three work tables share one layout: every used slot (T_WORK2), every distinct set of values of a case
// (T_WORK) and the rows to print (T_ERR).
QString SameCaseWorkLayout(const QString &table) {
    // F_CODE is filled by AddWorkRow. The KEN, SHIKUCHO, BUNKA and HYOKAIN codes get no value of
    // their own here, so in practice the grouping and sorting below rest on the case and lot
    // numbers.
    return QStringLiteral("table %1\n"
                          "F_CODE | Long | 0 |\n"
                          "F_KEN_CODE | Text(255) | | allowed\n"
                          "F_SHIKUCHO_CODE | Text(255) | | allowed\n"
                          "F_BUNKA_CODE | Text(255) | | allowed\n"
                          "F_HYOKAIN_CODE | Text(255) | | allowed\n"
                          "F_JNUMBER1 | Text(255) | | allowed\n"
                          "F_JNUMBER2 | Long | 0 |\n"
                          "F_NUMBER1 | Text(255) | | allowed\n"
                          "F_NUMBER2 | Long | 0 |\n"
                          "F_NUMBER3 | Long | 0 |\n"
                          "F_JIJYOHOSEI | Currency | 0 |\n"
                          "F_JITENSHUSEI | Currency | 0 |\n"
                          "F_TATEHOSEI | Currency | 0 |\n"
                          "F_SLASH | Text(255) | | allowed\n"
                          "F_HYOJUNHOSEI | Currency | 0 |\n"
                          "index PrimaryKey | primary | F_CODE\n")
        .arg(table);
}

// The five corrections of one slot as the work tables keep them.
struct SlotValues {
    double jijyo = 0, jiten = 0, tate = 0, hyojun = 0;
    QString slash;
};

// Each record holds up to three cases side by side, with the slot number at the end of the field
// names: slot 2 reads 事情補正2, 時点修正2 and so on.
SlotValues ReadSlot(const Recordset &rs, int n) {
    const QString s = QString::number(n);
    SlotValues v;
    v.jijyo = Nz_Num(rs.Value(QStringLiteral("事情補正") + s));
    v.jiten = Nz_Num(rs.Value(QStringLiteral("時点修正") + s));
    v.tate = Nz_Num(rs.Value(QStringLiteral("建付減価") + s));
    // The mark is a number in the record; the list keeps it as text, "1" when set.
    v.slash = QString::number(qint64(Nz_Num(rs.Value(QStringLiteral("建付印") + s))));
    v.hyojun = Nz_Num(rs.Value(QStringLiteral("標準補正") + s));
    return v;
}

// `lot` is borrowed, so the LotKey must outlive the call to AddWorkRow. When it is null the lot
// number fields are left as cleared.
struct WorkRow {
    QString kanri;
    long bango = 0;
    SlotValues values;
    const LotKey *lot = nullptr; // T_ERR only
};

void AddWorkRow(Database &work, const QString &table, const WorkRow &row) {
    // The key is fetched before the table is opened for adding, and anew for every row.
    const long code = Dbc_NextFreeKey(work, table);
    Recordset rs = work.OpenRecordset(table, RecordsetType::Table);
    rs.AddNew();
    // Must come before the values are set, or it would wipe them.
    Dbc_ClearFields(rs);
    rs.SetValue(QStringLiteral("F_CODE"), qint64(code));
    rs.SetValue(QStringLiteral("F_JNUMBER1"), row.kanri);
    rs.SetValue(QStringLiteral("F_JNUMBER2"), qint64(row.bango));
    if (row.lot) {
        rs.SetValue(QStringLiteral("F_NUMBER1"), row.lot->lotNo);
        rs.SetValue(QStringLiteral("F_NUMBER2"), qint64(row.lot->lotNo1));
        rs.SetValue(QStringLiteral("F_NUMBER3"), qint64(row.lot->lotNo2));
    }
    rs.SetValue(QStringLiteral("F_JIJYOHOSEI"), row.values.jijyo);
    rs.SetValue(QStringLiteral("F_JITENSHUSEI"), row.values.jiten);
    rs.SetValue(QStringLiteral("F_TATEHOSEI"), row.values.tate);
    rs.SetValue(QStringLiteral("F_SLASH"), row.values.slash);
    rs.SetValue(QStringLiteral("F_HYOJUNHOSEI"), row.values.hyojun);
    rs.Update();
    rs.Close();
}

// Runs one step of the collection; a step that fails is left out and the next one runs.
template <class Step> void Quietly(Step &&step) {
    // Only DbError is swallowed. Any other exception passes through and ends the whole list in
    // MakeList_SameCaseStandardization.
    try {
        step();
    } catch (const DbError &) {
    }
}

// A case is identified by both parts together; the same kanri with another bango is another case.
struct CaseId {
    QString kanri;
    long bango = 0;
};

void CollectSameCaseDifferences(Database &work) {
    // Both files are needed: SI_05 holds the slots and SI_04 decides which lots take part. Without
    // either, T_ERR stays empty and no page is made.
    if (!FileExists(LotFilePath(QStringLiteral("SI_05.MDB"))) || !FileExists(LotFilePath(QStringLiteral("SI_04.MDB"))))
        return;
    Database si05, si04;
    // Declared after the two databases, so it is destroyed before them and closes both on each way
    // out, including when only the first could be opened.
    struct Closer {
        Database &a, &b;
        ~Closer() {
            Dbc_CloseAndRelease(a);
            Dbc_CloseAndRelease(b);
        }
    } closer{si05, si04};
    if (!DB_Open(si05, LotFilePath(QStringLiteral("SI_05.MDB"))) ||
        !DB_Open(si04, LotFilePath(QStringLiteral("SI_04.MDB"))))
        return;

    // Every used slot of a lot that takes part.
    Quietly([&] {
        // The nested Quietly calls limit what an error costs: one slot, one lot, or the rest of
        // the table when moving on fails.
        Recordset rs = si05.OpenRecordset(QStringLiteral("主テーブル"), RecordsetType::Table);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            Quietly([&] {
                const LotKey lot = LotKeyOfRow(rs);
                if (!OyaKo_Check(si04, lot))
                    return;
                for (int n = 1; n <= 3; ++n) {
                    Quietly([&] {
                        WorkRow row;
                        row.kanri = Nz_Str(rs.Value(QStringLiteral("管理%1").arg(n)));
                        row.bango = long(Nz_Num(rs.Value(QStringLiteral("番号%1").arg(n))));
                        // A slot counts as unused only when both parts are blank; a bango without
                        // a kanri is still a case.
                        if (row.kanri.isEmpty() && row.bango == 0)
                            return;
                        row.values = ReadSlot(rs, n);
                        AddWorkRow(work, QStringLiteral("T_WORK2"), row);
                    });
                }
            });
        }
    });

    // One row per distinct set of a case's values.
    const QString values = QStringLiteral("F_JIJYOHOSEI, F_JITENSHUSEI, F_TATEHOSEI, F_SLASH, F_HYOJUNHOSEI");
    Quietly([&] {
        // Grouping by every selected column leaves one row per combination. F_SLASH is among them,
        // so two uses with equal numbers but different marks are two sets.
        Recordset rs = work.OpenRecordset(
            QStringLiteral("SELECT F_KEN_CODE, F_BUNKA_CODE, F_HYOKAIN_CODE, F_JNUMBER1, F_JNUMBER2, %1 FROM T_WORK2 "
                           "GROUP BY F_KEN_CODE, F_BUNKA_CODE, F_HYOKAIN_CODE, F_JNUMBER1, F_JNUMBER2, %1")
                .arg(values),
            RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            Quietly([&] {
                WorkRow row;
                row.kanri = Nz_Str(rs.Value(QStringLiteral("F_JNUMBER1")));
                row.bango = long(Nz_Num(rs.Value(QStringLiteral("F_JNUMBER2"))));
                row.values.jijyo = Nz_Num(rs.Value(QStringLiteral("F_JIJYOHOSEI")));
                row.values.jiten = Nz_Num(rs.Value(QStringLiteral("F_JITENSHUSEI")));
                row.values.tate = Nz_Num(rs.Value(QStringLiteral("F_TATEHOSEI")));
                row.values.slash = Nz_Str(rs.Value(QStringLiteral("F_SLASH")));
                row.values.hyojun = Nz_Num(rs.Value(QStringLiteral("F_HYOJUNHOSEI")));
                AddWorkRow(work, QStringLiteral("T_WORK"), row);
            });
        }
    });

    // The cases used with more than one set of values.
    std::vector<CaseId> differing;
    // T_WORK rows are already distinct, so the count is the number of value sets. A case used
    // three times with 事情補正 100, 100 and 110, and otherwise equal values, has two rows here and is
    // taken; with 100 all three times it has one and is left out.
    Quietly([&] {
        Recordset rs = work.OpenRecordset(
            QStringLiteral("SELECT F_KEN_CODE, F_BUNKA_CODE, F_HYOKAIN_CODE, F_JNUMBER1, F_JNUMBER2 FROM T_WORK "
                           "GROUP BY F_KEN_CODE, F_BUNKA_CODE, F_HYOKAIN_CODE, F_JNUMBER1, F_JNUMBER2 "
                           "HAVING Count(*) > 1"),
            RecordsetType::Snapshot);
        for (; !rs.IsEOF(); rs.MoveNext())
            differing.push_back(
                {Nz_Str(rs.Value(QStringLiteral("F_JNUMBER1"))), long(Nz_Num(rs.Value(QStringLiteral("F_JNUMBER2"))))});
    });

    // Every use of such a case, child lots included.
    for (const CaseId &c : differing) {
        // Reads the lots again without OyaKo_Check. The six parameters are the same pair given
        // once for each slot.
        Quietly([&] {
            Recordset rs =
                si05.OpenRecordset(QStringLiteral("SELECT * FROM 主テーブル WHERE (管理1 = ? AND 番号1 = ?) "
                                                  "OR (管理2 = ? AND 番号2 = ?) OR (管理3 = ? AND 番号3 = ?)"),
                                   RecordsetType::Snapshot,
                                   {c.kanri, double(c.bango), c.kanri, double(c.bango), c.kanri, double(c.bango)});
            for (; !rs.IsEOF(); rs.MoveNext()) {
                // Lives until all three slots are done, because the work rows point to it.
                const LotKey lot = LotKeyOfRow(rs);
                for (int n = 1; n <= 3; ++n) {
                    Quietly([&] {
                        // The query matches whole records, so each slot is tested again to find
                        // the one holding the case. A lot using the case in two slots gives two
                        // rows.
                        if (Nz_Str(rs.Value(QStringLiteral("管理%1").arg(n))) != c.kanri ||
                            long(Nz_Num(rs.Value(QStringLiteral("番号%1").arg(n)))) != c.bango)
                            return;
                        WorkRow row{c.kanri, c.bango, ReadSlot(rs, n), &lot};
                        AddWorkRow(work, QStringLiteral("T_ERR"), row);
                    });
                }
            }
        });
    }
}

// Rounds to one decimal for print only: 1234.56 becomes "1,234.6". Uses were compared by their
// stored values, so 100.01 and 100.02 count as different although both print as 100.0.
QString Corr(double value) {
    return VbFormat(value, QStringLiteral("###,##0.0"));
}

// A missing page or a field the form does not have is passed over.
void SetText(ReportPage *page, const QString &name, const QString &text) {
    if (ReportObject *o = page ? page->object(name) : nullptr)
        o->text = text;
}

// Throws when the form cannot be opened, so callers need not test for null and the list ends
// there. The separator lines start hidden, and PrintSameCaseRows shows those it needs.
ReportPage *NewSameCasePage(CheckPages &pages, const CheckPageHeader &head) {
    ReportPage *page = pages.NewCheckPage(kForm, head);
    if (!page)
        throw DbError(3011, QStringLiteral("帳票定義ファイルが開けません: %1").arg(kForm));
    for (int i = 1; i <= kSameCaseLinesPerPage; ++i)
        if (ReportObject *line = page->object(QStringLiteral("YokoLine%1").arg(i, 2, 10, QChar(u'0'))))
            line->visible = false;
    return page;
}

void PrintSameCaseRows(CheckListRun &run, Database &work) {
    // Sorting by case number brings the uses of one case together, which the comparison with the
    // previous row relies on.
    Recordset rs = work.OpenRecordset(
        QStringLiteral("SELECT * FROM T_ERR ORDER BY F_KEN_CODE, F_BUNKA_CODE, F_HYOKAIN_CODE, F_SHIKUCHO_CODE, "
                       "F_JNUMBER1, F_JNUMBER2, F_NUMBER1, F_NUMBER2, F_NUMBER3"),
        RecordsetType::Snapshot);
    // Leaves before a page is opened, so a list without differences adds none.
    if (rs.IsEOF())
        return;
    CheckPageHeader head;
    LoadCheckTitleHeader(head);
    ReportPage *page = NewSameCasePage(run.pages, head);
    int i = 1;
    CaseId previous;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const CaseId c{Nz_Str(rs.Value(QStringLiteral("F_JNUMBER1"))),
                       long(Nz_Num(rs.Value(QStringLiteral("F_JNUMBER2"))))};
        const QString nn = QStringLiteral("%1").arg(i, 2, 10, QChar(u'0'));
        const QString key = QStringLiteral("JNumber1_") + nn;
        if (ReportObject *o = page->object(key)) {
            // Measured in bytes, not characters: a kanri of 16 bytes keeps the form's font width,
            // one of 17 gets the other setting.
            if (AnsiByteLen(c.kanri) > 16)
                o->font.zenWidth = 260;
            o->text = c.kanri;
        }
        SetText(page, QStringLiteral("JHyphen") + nn, QStringLiteral("－"));
        SetText(page, QStringLiteral("JNumber2_") + nn, QString::number(c.bango));
        // The first row of a page always shows its case, even when it continues from the page
        // before. For rows A, A, B, the second has its case blanked and the third shows B with a
        // line above it.
        if (i > 1) {
            if (c.kanri == previous.kanri && c.bango == previous.bango) {
                // A case is shown once per run of its rows.
                for (const QString &name : {key, QStringLiteral("JHyphen") + nn, QStringLiteral("JNumber2_") + nn})
                    SetText(page, name, QString());
            } else if (ReportObject *line = page->object(QStringLiteral("YokoLine") + nn)) {
                // The line takes its height from the top of this row's case field and its left and
                // right ends from LineTop. If one of these is missing, the form's own coordinates
                // stay.
                const ReportObject *top = page->object(QStringLiteral("LineTop"));
                const ReportObject *cell = page->object(key);
                line->visible = true;
                if (cell)
                    line->startY = line->endY = cell->startY;
                if (top)
                    line->startX = top->startX, line->endX = top->endX;
            }
        }
        SetText(page, QStringLiteral("Number1_") + nn,
                LotNumberText(Nz_Str(rs.Value(QStringLiteral("F_NUMBER1"))),
                              Nz_Num(rs.Value(QStringLiteral("F_NUMBER2"))),
                              Nz_Num(rs.Value(QStringLiteral("F_NUMBER3")))));
        SetText(page, QStringLiteral("Jijyo") + nn, Corr(Nz_Num(rs.Value(QStringLiteral("F_JIJYOHOSEI")))));
        SetText(page, QStringLiteral("Jiten") + nn, Corr(Nz_Num(rs.Value(QStringLiteral("F_JITENSHUSEI")))));
        SetText(page, QStringLiteral("Hyojun") + nn, Corr(Nz_Num(rs.Value(QStringLiteral("F_HYOJUNHOSEI")))));
        // A set mark prints as a slash in place of the 建付減価 value.
        SetText(page, QStringLiteral("Tatetsuke") + nn,
                Nz_Str(rs.Value(QStringLiteral("F_SLASH"))) == QLatin1String("1")
                    ? QStringLiteral("/")
                    : Corr(Nz_Num(rs.Value(QStringLiteral("F_TATEHOSEI")))));
        // The next page is opened as soon as the last row is filled, before it is known whether
        // another row follows. `page` has to be assigned anew because adding to the page vector
        // can move the earlier pages.
        if (++i > kSameCaseLinesPerPage) {
            page = NewSameCasePage(run.pages, head);
            i = 1;
        }
        previous = c;
    }
    // The page opened after a full page that no row followed.
    if (i == 1)
        run.pages.DropLastPage();
}

} // namespace

bool MakeList_SameCaseStandardization(CheckListRun &run) {
    try {
        // Declared inside the try block, so the database is closed and its folder emptied before
        // the handler runs.
        CheckWorkDb work;
        if (!work.prepare())
            return true;
        // All three tables must exist before collecting starts, since Quietly would hide the
        // errors of writing to a missing one.
        for (const QString &table : {QStringLiteral("T_ERR"), QStringLiteral("T_WORK"), QStringLiteral("T_WORK2")})
            CreateTablesFromSchema(work.db(), SameCaseWorkLayout(table));
        CollectSameCaseDifferences(work.db());
        PrintSameCaseRows(run, work.db());
    } catch (const std::exception &) {
        // The pages built so far stay; CheckWorkDb closes and removes the work database.
    }
    // True in every case, even after an error, so CreateCrForm keeps the pages and goes on with
    // the next list.
    return true;
}

} // namespace doza
