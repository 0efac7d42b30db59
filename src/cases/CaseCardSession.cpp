/*
 * Moves one kind of case card between a card buffer and its case database. Load saves the shown
 * case first, takes the new key from the card, opens the file, optionally steps to a neighbour,
 * then reads the case or asks what to do without one. Save recalculates, settles the overwrite
 * question and writes only the rows that differ. Both work on `current` and `mdbPath`: a batch run
 * sets them before it calls, any other call works them out here. Sessions are kept per CardKind
 * address, so state such as the overwrite answer lasts from one call to the next.
 */
#include "cases/CaseCardSession.h"

#include <QDir>
#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "cases/CardHelpers.h"
#include "common/CaseDbLocation.h"
#include "common/Context.h"
#include "common/DbOpener.h"
#include "common/ErrorBox.h"
#include "common/IniFiles.h"
#include "common/MissingDataQuestion.h"
#include "common/Paths.h"
#include "common/RecordHelpers.h"
#include "lots/LotTransaction.h"
#include "platform/msgbox/MsgBox.h"
#include "settings/ChoiceMasters.h"
#include "storage/CaseTableMigrations.h"

namespace doza {

// Key "A" with number 12 is shown as "A－12"; number 0 gives no digits, so the text ends at the
// dash.
QString CaseNotFoundQuestion(const CaseKey &key, bool explained) {
    const QString crlf = QStringLiteral("\r\n");
    const QString line = MissingDataQuestion(key.kanri1 + QStringLiteral("－") + CaseKeyNumberText(key.kanri2));
    if (!explained)
        return line;
    return line + crlf + crlf + QStringLiteral("［はい］現在の内容はクリアせず、新規に独自事例を作成する。") + crlf +
           QStringLiteral("［いいえ］全項目をクリアし、新規に独自事例を作成する。") + crlf + crlf +
           QStringLiteral(
               "※管理番号のみ変更したい場合は、[キャンセル]ボタンを押下して［管理番号置換］にて変換してください。");
}

namespace {

// Keyed by the address of the kind, so a copy of a CardKind would get a session of its own.
std::map<const CardKind *, std::unique_ptr<CaseCardSession>> &Sessions() {
    static std::map<const CardKind *, std::unique_ptr<CaseCardSession>> sessions;
    return sessions;
}

// The sessions whose hooks are in: a caller that only wants the kind's path may reach a session first.
std::set<const CardKind *> &SetUpSessions() {
    static std::set<const CardKind *> kinds;
    return kinds;
}

} // namespace

CaseCardSession &CardSessionOf(const CardKind &kind, void (*setup)(CaseCardSession &)) {
    auto &slot = Sessions()[&kind];
    if (!slot)
        slot = std::make_unique<CaseCardSession>(kind);
    // The insert succeeds once per kind, so a later `setup` is ignored until a reset. The kind is
    // marked before `setup` runs, so a nested call from there gets this same session and does not
    // set it up again.
    if (setup && SetUpSessions().insert(&kind).second)
        setup(*slot);
    return *slot;
}

// Both are cleared together: a new session whose kind was still marked would never get its hooks.
// References handed out earlier are dangling after this.
void ResetCardSessions() {
    Sessions().clear();
    SetUpSessions().clear();
}

QString CaseCardSession::OwnPath() const {
    return kind_.folder == CardFolder::WorkFolder ? JireiDB_Path(QString::fromUtf8(kind_.fileName), 3)
                                                  : JireiDB_Path(QString::fromUtf8(kind_.fileName));
}

bool CaseCardSession::LoadsOwnFile() {
    return caseStore().giCaseFileFormat != 1;
}

QString CaseCardSession::LoadPath(const CaseLoadOptions &options) const {
    if (LoadsOwnFile())
        return OwnPath();
    if (!kind_.siblingFile)
        return options.siblingPath;
    // No separator is added after the root, so the root has to end with one.
    return SiblingSystemRoot() + QStringLiteral("PELMAR_V1/CRD/") + QString::fromUtf8(kind_.siblingFile);
}

int CaseCardSession::AskNotFound() const {
    const bool explained = kind_.question == CardQuestion::Explained;
    // A one-line kind offers no Cancel, so the way back to the previous key in Load is for the
    // other kinds.
    const int buttons = kind_.question == CardQuestion::OneLineYesNo ? vbYesNo : vbYesNoCancel;
    return MsgBox(CaseNotFoundQuestion(current, explained), buttons | vbQuestion);
}

QString CaseCardSession::KindCode() const {
    // Takes the name up to the first dot: "AB.mdb" gives "AB".
    return QString::fromUtf8(kind_.fileName).section(QLatin1Char('.'), 0, 0);
}

CaseKey CaseCardSession::KeyOnCard(const CardBuffer &card) const {
    return {card.text(QString::fromUtf8(kind_.keyTextArray), 0),
            card.number(QString::fromUtf8(kind_.keyNumberArray), 0)};
}

void CaseCardSession::PutKeyOnCard(CardBuffer &card, const CaseKey &key) const {
    card.setText(QString::fromUtf8(kind_.keyTextArray), 0, key.kanri1);
    card.setNumber(QString::fromUtf8(kind_.keyNumberArray), 0, key.kanri2);
}

void CaseCardSession::Clear(CardBuffer &card) const {
    if (kind_.clear) {
        kind_.clear(card);
    } else {
        // The generic clear empties the key elements as well, so the key is read first and put
        // back; a kind with its own clear decides that itself.
        const CaseKey key = KeyOnCard(card);
        card.clear();
        PutKeyOnCard(card, key);
    }
}

void CaseCardSession::Load(CardBuffer &card, const CaseLoadOptions &options) {
    const bool batch = workFile().gvBatchMode == 1;
    const bool storedOnly = options.storedCase.has_value();
    // A batch edit's case that is not loaded leaves the session as it was.
    const CaseKey before = current;
    const QString beforePath = mdbPath;
    const int loadingBefore = loading;
    // Puts back the key, path and loading flag as they were on entry. A save already made by this
    // load is not undone.
    auto leave = [&](StoredCaseLoad outcome) {
        current = before;
        mdbPath = beforePath;
        loading = loadingBefore;
        if (options.storedOutcome)
            *options.storedOutcome = outcome;
    };
    CaseKey previous;
    keptForNewKey = false;
    lastLoadFound = false;
    lastLoadCleared = false;
    if (!batch) {
        // The card may already show the newly typed key, but Save writes under `current`, so this
        // has to come before `current` is replaced below.
        if (cardState == 0) {
            try {
                Save(card);
            } catch (...) {
                // A failed save is one failed step of the load.
            }
        }
        previous = current;
        current = storedOnly ? *options.storedCase : KeyOnCard(card);
        // An empty key is let through with a direction, because a step can start without a case:
        // forward from an empty key goes to the first one.
        if (!options.direction && current.IsEmpty())
            return storedOnly ? leave(StoredCaseLoad::NotStored) : void();
        mdbPath = LoadPath(options);
        if (!FileExists(mdbPath))
            return storedOnly ? leave(StoredCaseLoad::NotStored) : void();
    }
    // From here each way out has to reset the flag, the rethrows below included.
    loading = 1;
    const bool ownLayout = caseStore().giCaseFileFormat != 1;

    Database own;
    Database *db = &own;
    // The count is taken before the fields are added, so a higher count afterwards means that this
    // open was refused.
    const long refused = DB_RefusedOpens();
    try {
        if (!options.rateWizard && kind_.addPostcodeFields)
            AddPostcodeFields(mdbPath, KindCode());
    } catch (...) {
    }
    // A file the opener refused (it has told the user) is not tried a second time for a batch edit.
    if (storedOnly && DB_RefusedOpens() != refused)
        return leave(StoredCaseLoad::NotStored);
    bool open = false;
    if (options.rateWizard) {
        // The wizard's database stays in its own hands: `own` is never opened on this path and the
        // close below is passed over.
        db = &dbArrays().gaWizHendoCaseDb[1];
        open = db->IsOpen();
    } else {
        try {
            open = DB_Open(own, mdbPath);
        } catch (const DbError &e) {
            if (storedOnly)
                return leave(StoredCaseLoad::Unreadable);
            // A batch run shows no box here; its caller gets the exception.
            if (batch) {
                loading = 0;
                throw;
            }
            // A file still unreadable after the opener's second try is told like every file it refuses; the load
            // then ends as for a file it could not open, the card as it was.
            ShowErrorBox(e.number, e.description, mdbPath);
        } catch (...) {
            if (!storedOnly) {
                loading = 0;
                throw;
            }
            return leave(StoredCaseLoad::Unreadable);
        }
    }
    if (storedOnly && !open)
        return leave(StoredCaseLoad::NotStored);

    // True skips the step result and the read, but the closing steps, recalculation, label and
    // finish still run.
    bool reachEnd = !open;
    if (open && options.direction) {
        try {
            // At the last case a step forward returns the same key with a message, so that case is
            // read again after the box. A step that throws leaves the key alone and the load goes
            // on with it.
            const CaseStep step = StepCaseKey(*db, kind_, current, *options.direction);
            if (step.empty) {
                if (!options.noQuestion)
                    MsgBox(step.message, vbInformation);
                reachEnd = true;
            } else {
                if (!step.message.isEmpty())
                    MsgBox(step.message, vbInformation);
                if (!(step.key == current)) {
                    current = step.key;
                    PutKeyOnCard(card, current);
                }
            }
        } catch (...) {
        }
    }

    if (!reachEnd) {
        bool found = false;
        bool unreadable = false;
        try {
            // A plain load treats a failed lookup like a missing case and goes on to the question;
            // only a stored-case load reports the two apart.
            found = CaseExists(*db, kind_, current);
        } catch (...) {
            unreadable = true;
        }
        if (storedOnly && !found) {
            DB_Close(own);
            return leave(unreadable ? StoredCaseLoad::Unreadable : StoredCaseLoad::NotStored);
        }
        bool shown = true;
        lastLoadFound = found;
        if (found) {
            if (storedOnly) {
                PutKeyOnCard(card, current);
                if (options.storedOutcome)
                    *options.storedOutcome = StoredCaseLoad::Loaded;
            }
            lastLoadCleared = true;
            ReadCaseCard(*db, kind_, current, card, ownLayout);
        } else {
            Beep();
            const int answer = options.noQuestion ? vbNo : AskNotFound();
            // With A－12 shown and A－99 typed but not stored, Cancel puts A－12 back on the card and
            // in `current`. The content was not touched, so the hooks for a shown case are
            // skipped.
            if (answer == vbCancel) {
                current = previous;
                PutKeyOnCard(card, previous);
                shown = false;
            } else if (answer == vbYes) {
                keptForNewKey = true;
                if (newCase)
                    newCase(card);
            } else {
                lastLoadCleared = true;
                Clear(card);
            }
        }
        if (shown && pictures && options.showPictures && !batch)
            pictures(card, current, found);
        // Runs after Yes and No too, so the hook must cope with a key that has no stored case;
        // `lastLoadFound` tells it which.
        if (shown && afterFound)
            afterFound(card, current);
    }

    if (!options.rateWizard)
        own.Close();
    if (closing)
        closing(card);
    loading = 0;
    if (recalc && recalcAfterLoad)
        recalc(card, false);
    Card_SetTopLabel(card, QStringLiteral("SI_") + KindCode(), current);
    if (finish)
        finish(card);
    if (recalc && recalcAfterLoad) {
        // Noted last, after the label and `finish`, so that changes they make to the card do not
        // count as edits and force another recalculation at the save.
        recalcedCard_ = &card;
        recalcedAt_ = card.generation();
    }
}

CaseSaveResult CaseCardSession::Save(CardBuffer &card, bool rateWizard) {
    const bool batch = workFile().gvBatchMode == 1;
    if (!batch) {
        if (current.IsEmpty())
            return CaseSaveResult::NoKey;
        // A card unchanged since its load was recalculated then.
        const bool recalced = recalcSameBeforeSave && recalcedCard_ == &card && recalcedAt_ == card.generation();
        if (recalc && !recalced)
            recalc(card, true);
        // Outside batch runs a save goes to the kind's own file, even when the load read the
        // sibling system's.
        mdbPath = OwnPath();
    }
    const bool ownLayout = caseStore().giCaseFileFormat != 1;
    if (!rateWizard && kind_.addPostcodeFields) {
        const long refused = DB_RefusedOpens();
        AddPostcodeFields(mdbPath, KindCode());
        // A file the opener refused (it has told the user) is not tried a second time.
        if (DB_RefusedOpens() != refused)
            return CaseSaveResult::NoFile;
    }

    // Only a batch run over a stored case can be refused. Answers 2 and 3 stay in the session and
    // settle the following cases unasked, while 0 and 1 hold for this case and the next one asks
    // again. Without an `askOverwrite` hook the answer is 1, so the stored case is kept.
    auto decide = [&](Database &db) {
        if (!batch || !CaseExists(db, kind_, current))
            return true;
        if (overwriteAnswer == 2)
            return true;
        if (overwriteAnswer == 3)
            return false;
        overwriteAnswer = askOverwrite
                              ? askOverwrite(current.kanri1 + QStringLiteral("－") + CaseKeyNumberText(current.kanri2) +
                                             QStringLiteral("の事例は既に存在しています。上書きしても良いですか？"))
                              : 1;
        return overwriteAnswer == 0 || overwriteAnswer == 2;
    };
    auto mayWrite = [&](Database &db) {
        if (!decide(db))
            return false;
        // Called once the write is allowed and before the card is compared with the stored rows,
        // so changes the hook makes to the card are saved too.
        if (beforeWrite)
            beforeWrite(card);
        return true;
    };

    // The rows may go to another kind's tables, while the overwrite check above looks in those of
    // `kind_`.
    const CardKind &saved = kind_.savedAs ? *kind_.savedAs : kind_;
    // The card and the sheets saved beside it (afterSave) are one unit: both files commit together or neither.
    LotTransaction unit;
    CaseSaveResult result = CaseSaveResult::Saved;
    if (rateWizard) {
        Database &db = dbArrays().gaWizHendoCaseDb[1];
        // Leaving before the commit means that nothing of the unit is written.
        if (!db.IsOpen())
            return CaseSaveResult::NoFile;
        if (mayWrite(db)) {
            // The wizard's open file commits with the sheets too (the unit rolls it back on a failure); an
            // unchanged card leaves it out.
            const CaseCardWrites writes = PlanCaseCard(db, saved, current, card, ownLayout);
            if (!writes.empty())
                ApplyCaseCard(*unit.Adopt(db), current, writes);
        } else {
            result = CaseSaveResult::Skipped;
        }
    } else {
        result = SaveCaseCard(mdbPath, saved, current, card, ownLayout, mayWrite);
        if (result == CaseSaveResult::NoFile)
            return result;
    }
    if (afterSave)
        afterSave(card);
    // A failed commit overrides the result so far, so Saved is returned only once the whole unit
    // is committed.
    if (!unit.Commit())
        return CaseSaveResult::NoFile;
    return result;
}

} // namespace doza
