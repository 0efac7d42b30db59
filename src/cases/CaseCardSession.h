#pragma once
// The load and save protocol of a case card: the current key, the save before a load, stepping to the case
// before or after, the question for a key that is not stored, and the overwrite question of batch runs.
// One session per card kind; the card screen, the lists and the wizards drive it.
#include <QString>
#include <functional>
#include <optional>

#include "cases/CaseCardStore.h"

namespace doza {

// What the load of a batch edit's case did (CaseLoadOptions::storedCase).
enum class StoredCaseLoad { Loaded, NotStored, Unreadable };

struct CaseLoadOptions {
    std::optional<int> direction; // 1 = previous case, 2 = next case; none = the key the card shows
    QString siblingPath;          // the database while the sibling system's layout is in use, for a kind that
                                  // does not name it itself
    bool showPictures = false;
    bool noQuestion = false; // a key that is not stored is cleared and kept without asking
    bool rateWizard = false; // work on the rate wizard's open database and leave it open
    // Outside batch runs, without a direction: a case loaded only when it is stored in the file the load reads,
    // its key put on the card then. A case not stored there, a file that is missing, refused or unreadable leave
    // the card and the session as they were; `storedOutcome` (when given) tells which.
    std::optional<CaseKey> storedCase;
    StoredCaseLoad *storedOutcome = nullptr;
};

class CaseCardSession {
public:
    explicit CaseCardSession(const CardKind &kind) : kind_(kind) {}

    CaseKey current;         // the case the card shows or is about to show
    int cardState = 0;       // 0: a load saves the card first; 1: what the card shows is not to be saved
    int loading = 0;         // 1 while a load fills the card
    QString mdbPath;         // the database of the last open; set by batch callers before they call
    int overwriteAnswer = 0; // of the batch overwrite question: 0 はい, 1 いいえ, 2 すべて上書き, 3 中止
    // The last load kept the card's content for a key without a case (はい to the question): nothing of it is
    // stored under that key yet.
    bool keptForNewKey = false;
    // The last load found its case stored.
    bool lastLoadFound = false;
    // The last load cleared the card (a found case or いいえ to the question for a key without one).
    bool lastLoadCleared = false;

    // Hooks the screens and wizards fill in.
    std::function<int(const QString &text)> askOverwrite;          // the four-button box; returns its answer
    std::function<void(CardBuffer &, bool beforeSave)> recalc;     // the card's calculation
    std::function<void(CardBuffer &, const CaseKey &)> afterFound; // sheets and links of a shown case
    // The drawings of a shown case, when the load asks for them outside batch runs; `found` false after the
    // Yes or No answer for a key without a case.
    std::function<void(CardBuffer &, const CaseKey &, bool found)> pictures;
    std::function<void(CardBuffer &)> newCase;     // keep the shown case for a new key
    std::function<void(CardBuffer &)> closing;     // closing steps of every load, while the loading flag is still 1
    std::function<void(CardBuffer &)> finish;      // labels and colours after every load
    std::function<void(CardBuffer &)> beforeWrite; // every save, batch included, right before it writes
    std::function<void(CardBuffer &)> afterSave;   // sheets saved beside the case

    // false: a load leaves the card's derived values as stored (recalc runs only before saves)
    bool recalcAfterLoad = true;
    // true: `recalc` does the same before a save as after a load, so a save of a card unchanged since the
    // recalculation of its load does not run it again.
    bool recalcSameBeforeSave = false;
    // The kind's card: the record the card screen binds to, and the holder of one case for callers that
    // work on the card without showing it.
    CardBuffer card;

    void Load(CardBuffer &card, const CaseLoadOptions &options = {});
    CaseSaveResult Save(CardBuffer &card, bool rateWizard = false);

    // The kind's database in the work folder (JireiDB_Path by the kind's folder rule).
    QString OwnPath() const;
    // True when a load reads that database (not the sibling system's file).
    static bool LoadsOwnFile();
    const CardKind &kind() const { return kind_; }

private:
    QString KindCode() const;
    QString LoadPath(const CaseLoadOptions &options) const;
    int AskNotFound() const;
    CaseKey KeyOnCard(const CardBuffer &card) const;
    void PutKeyOnCard(CardBuffer &card, const CaseKey &key) const;
    void Clear(CardBuffer &card) const;
    const CardKind &kind_;
    // The card and its change count right after the last load's recalculation.
    const CardBuffer *recalcedCard_ = nullptr;
    quint64 recalcedAt_ = 0;
};

// The card's loading flag for the time of one fill, whatever ends it.
class CardLoadingScope {
public:
    explicit CardLoadingScope(CaseCardSession &session) : session_(session) { session_.loading = 1; }
    ~CardLoadingScope() { session_.loading = 0; }
    CardLoadingScope(const CardLoadingScope &) = delete;
    CardLoadingScope &operator=(const CardLoadingScope &) = delete;

private:
    CaseCardSession &session_;
};

// The session of a card kind, made and set up by `setup` on first use; ResetCardSessions drops every session
// (tests, work-file change).
CaseCardSession &CardSessionOf(const CardKind &kind, void (*setup)(CaseCardSession &) = nullptr);
void ResetCardSessions();

// The not-found question of a load ("…のデータは存在しません！…"); `explained` adds the transaction card's lines.
QString CaseNotFoundQuestion(const CaseKey &key, bool explained = true);

} // namespace doza
