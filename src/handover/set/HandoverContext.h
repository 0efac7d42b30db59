#pragma once
// What the hand-over writers and readers take of the screen that runs them (the 2027 screen or the old one):
// the municipality, the folders, the options, the two lot lists and the status line and meter. The screens
// fill it; the runs, writers and readers work on it without a window.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <stdexcept>

namespace doza {

class GridModel;

struct HandoverContext {
    bool oldScreen = false; // SI_FD_H27 rather than SI_FD_2027
    double shikuNo = 0;     // ImNumber1(0)
    QString shiku;          // ImText1(0)
    QString workFolder;     // the open work file's folder
    QString programFolder;  // the staging folders lie under it
    QString sourceFolder;   // FD_Path(0)
    QString destFolder;     // FD_Path(1)
    bool zipCreate = true;  // Opt2(0) "Zip（2027形式）" of the 2027 screen
    bool zipRestore = true; // Opt(0) "Zip（2027形式～）" of the 2027 screen; the old screen reads text only
    QString oldTag = "H27"; // the old screen's Opt: "H27" (H27形式) or "H24" (H24形式)
    std::array<bool, 5> kinds{true, true, false, false, false}; // Check1(0 … 4); 4 = 現況図
    GridModel *createList = nullptr;                   // Spd: column 1 the tick ("1"), then the columns of the screen
    GridModel *restoreList = nullptr;                  // vaSpread1
    std::function<void(const QString &)> status;       // Text1
    std::function<void(int value, int maximum)> meter; // CSMeter1
    std::function<void()> focusMunicipality;           // to ImNumber1(0) when the reading lacks its municipality
    QStringList notices; // for the run's completion: the texts its files hold without their line breaks

    QString StagingFolder() const;     // program folder + "ZIP"
    QString DrawingWorkFolder() const; // program folder + "TMP"
    void Status(const QString &text) const;
    void Meter(int value, int maximum) const;
};

// The municipality number with at least three digits ("000"): 7 gives "007", 1234 "1234".
QString SetFileBase(double shikuNo);

// Empties the staging folder to the trash, or makes it; false after "作業フォルダが作成できないので作業を続行できま
// せん。" when it cannot be made.
bool PrepareStagingFolder(const HandoverContext &ctx);
// Cancel at a retry prompt inside a step: the run (or the listing) ends where it stands, with no further
// message about the step.
class HandoverGivenUp : public std::runtime_error {
public:
    HandoverGivenUp() : std::runtime_error("given up") {}
};

// Extracts source folder + base + ".zip" into the staging folder with the configured archive password; false
// after its message when the archive is missing, or when no retry can mend the refusal (damage, another
// password, a method the reader lacks): the archive is named once. A refusal a retry may mend (the archive gone,
// a failed read or write, no room) asks the retry prompt: OK extracts again, Cancel throws HandoverGivenUp.
bool UnpackSetArchive(const HandoverContext &ctx, const QString &baseName, bool emptyFirst);
// The file the user picked for a text staged from it: the set's archive and the entry ("…007_h.zip」の「007_h.txt")
// with the Zip option, else the source folder's text.
QString StagedTextName(const HandoverContext &ctx, const QString &stagedPath);
// A reader's fault message about a staged text, naming what StagedTextName names instead.
QString SourceNamedFault(const HandoverContext &ctx, QString fault, const QString &stagedPath);
// "|" for the 2027 layout of the restore option, "," for the text layout.
QString RestoreDelimiter(const HandoverContext &ctx);

// The memo-program link: whether its dialog was confirmed (-1) or closed (0), the program's folder and the
// chosen data set.
struct PnoteLink {
    int gbPnoteOk = 0;
    QString gszPnotePath;
    long glPnoteFileNo = 0;
};
PnoteLink &Pnote();

} // namespace doza
