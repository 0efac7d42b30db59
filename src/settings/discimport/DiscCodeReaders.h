#pragma once
// The three code lists of the checking-system disc read into the rows of a code master grid (rows from 1,
// column 1 the code), and the import run that the disc import dialog and the CD wizard share: find the
// archive, unpack it, ask, check the prefecture, read.
//   municipalities (kind 3): ｺｰﾄﾞ, 項目, 印刷内容, 標準地番号, 基準地番号, and a closing prefecture row 900;
//   appraisers (kind 4): ｺｰﾄﾞ, 鑑定評価員, ＴＥＬ, 住所, 自宅住所, 鑑定士名ｶﾅ, 都道府県コード, 分科会コード, ＦＡＸ;
//   sections (kind 5): ｺｰﾄﾞ, 項目.
#include <QByteArray>
#include <QString>
#include <functional>

#include "settings/CodeMasterEditor.h"

namespace doza {

enum class DiscReadOutcome {
    Read,            // rows holds the file's rows
    Empty,           // the file has no bytes
    OtherPrefecture, // the file's prefecture is not the one asked for; rows is empty
    Broken           // a record ran past the end of the file: rows holds those read before it
};

struct DiscReadResult {
    DiscReadOutcome outcome = DiscReadOutcome::Read;
    CodeGridRows rows;
    QString error; // Broken: what went wrong
};

// Reads one disc text (CP932) of the kind for the prefecture (its code and name, the latter for the
// prefecture row). Every record the file holds makes a row: there is no cap.
DiscReadResult ReadDiscCodes(int kind, const QByteArray &text, double prefCode, const QString &prefName);

// The run's inputs: where the archives are and how they are packed, the prefecture they must be of, and
// what differs between the dialog and the wizard.
struct DiscImportRequest {
    int kind = 0;
    QString folder; // the folder field's text
    bool zip = true;
    QString password;
    double prefCode = 0;
    QString prefName;
    bool bulk = false;   // no question before reading (the wizard asks once for its whole run)
    bool wizard = false; // the wizard's messages: the text's path before a missing-text message, a plain
                         // error box
    std::function<void(const QString &)> status; // the dialog's status line; may be empty
};

enum class DiscImportOutcome {
    Stopped, // nothing to put in the grid (a message was shown, or the question was cancelled)
    Filled,  // rows holds the whole file
    Partial  // rows holds what was read before an error (already shown)
};

// The reader of the kind: every step's message is shown here. With Filled or Partial the caller clears
// its grid and puts the rows in from row 1.
DiscImportOutcome RunDiscImport(const DiscImportRequest &request, CodeGridRows &rows);

// The dialog's box for an unexpected error: "原因不明ｴﾗｰ"; nothing for error number 0.
void ErrMsg_Disp(long number, const QString &description);

} // namespace doza
