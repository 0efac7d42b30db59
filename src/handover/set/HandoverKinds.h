#pragma once
// The writers and readers of the kinds of a hand-over set, as the create and restore runs call them with the
// screen's municipality. On the 2027 screen "_rest" reads the layout of the restore option; "_txt" writers
// write the old layout (tag "H27" on the 2027 screen, the old screen's tag there) and "_rest_txt" readers are
// the old screen's. The register writers and readers carry the drawings themselves when 現況図 is ticked.
#include <QString>
#include <functional>

namespace doza {

struct HandoverContext;

// A kind's part of a create run, in two steps, so that no kind of a run is written before every ticked kind's
// texts have been checked: the plan reads the kind's lines and checks them (a text the layout cannot carry is
// named there), `write` then writes what was read.
struct HandoverKindPlan {
    enum class State {
        Ready,   // `write` makes the kind's file
        Skipped, // nothing to write for the kind (its message shown); the run goes on
        Refused, // a text was named: the run writes nothing
    };
    State state = State::Skipped;
    // Writes the kind into the destination; the name of the set's file it made there, empty when none.
    std::function<QString()> write;
};

// Register records (with the current-state drawings). The plans read with the layout `zip` chooses; the
// "_copy" writers plan and write at once.
HandoverKindPlan SI_02h_plan(HandoverContext &ctx, double shikuNo, const QString &shiku, bool zip);
void SI_02h_copy(HandoverContext &ctx, double shikuNo, const QString &shiku);
void SI_02h_copy_txt(HandoverContext &ctx, double shikuNo, const QString &shiku);
bool SI_02h_rest(HandoverContext &ctx, double &shikuNo, QString &shiku);
bool SI_02h_rest_txt(HandoverContext &ctx, double &shikuNo, QString &shiku);
// The version tag of a hand-over file: its first item without quotes; empty when it cannot be read.
QString Ger_FileVer(const HandoverContext &ctx, const QString &path);

// Memo prices with time-correction rates, reference prices, item contents (kind 1, 2 or 3).
HandoverKindPlan SI_03_plan(int kind, HandoverContext &ctx, double shikuNo, const QString &shiku, bool zip);
void SI_03_copy(HandoverContext &ctx, double shikuNo, const QString &shiku);
void SI_03_copy_txt(HandoverContext &ctx, double shikuNo, const QString &shiku);
bool SI_03_rest(HandoverContext &ctx, double shikuNo, const QString &shiku);
bool SI_03_rest_txt(HandoverContext &ctx, double shikuNo, const QString &shiku);
void SI_03s_copy(HandoverContext &ctx, double shikuNo, const QString &shiku);
void SI_03s_copy_txt(HandoverContext &ctx, double shikuNo, const QString &shiku);
bool SI_03s_rest(HandoverContext &ctx, double shikuNo, const QString &shiku);
bool SI_03s_rest_txt(HandoverContext &ctx, double shikuNo, const QString &shiku);
void SI_03k_copy(HandoverContext &ctx, double shikuNo, const QString &shiku);
void SI_03k_copy_txt(HandoverContext &ctx, double shikuNo, const QString &shiku);
bool SI_03k_rest(HandoverContext &ctx, double shikuNo, const QString &shiku);
bool SI_03k_rest_txt(HandoverContext &ctx, double shikuNo, const QString &shiku);

// The memo-price collection program's data sets (folder and number in Pnote()). What a step could not write (a
// lot of a kind whose rows the database refused, or every lot of a kind whose file could not be opened or
// made) is added to `unwritten`; the end message names it.
struct PnoteUnwritten {
    int lots = 0;   // lot-and-kind units not written
    QString reason; // the first error's description
    void add(int n, const QString &why);
    // The end message ("転送終了しました。", "取込終了しました。") with the units not written and why.
    QString message(const QString &done, const QString &verb) const;
};
void PN_02_OUT(HandoverContext &ctx, PnoteUnwritten *unwritten = nullptr);
void PN_03_OUT(HandoverContext &ctx, PnoteUnwritten *unwritten = nullptr);
void PN_02_IN(HandoverContext &ctx, PnoteUnwritten *unwritten = nullptr);
void PN_03_IN(HandoverContext &ctx, PnoteUnwritten *unwritten = nullptr);
// After the memo-program dialog in the mode "転送開始": when it was confirmed (Pnote().gbPnoteOk -1) and the user
// answers yes to "メモ価格集計システムに転送しても良いですか?", the ticked lots of ctx.createList go to the data set
// (PN_02_OUT, PN_03_OUT) and "転送終了しました。" says so, naming what could not be written.
void SendConfirmedToPnote(HandoverContext &ctx);

} // namespace doza
