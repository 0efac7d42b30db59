#pragma once
// The copy of a written public-format file from the work folder to the chosen drive or folder, once per
// copy asked for, with the questions between copies.
#include <QString>

#include <functional>

namespace doza {

// Kinds of file: 1 the transaction archive, 5 "PCF.TXT", 20 "KOTEI_RIREKI.txt"; 0 none chosen.
struct MediaCopyRequest {
    int kind = 0;
    QString workFolder;
    QString destination; // the wizard's ImTxtDrive
    int copies = 1;      // below 1 counts as 1
};

// The copies the start button asks for: the copies box's number when it lies from 1 to 99, else 1.
int MediaCopyCount(double boxValue);
// The file name of a kind; empty for none.
QString MediaCopyFileName(int kind);
// Copies as the request says; status shows the status line (empty clears it). Sets abortRequested when the
// user cancels a disc prompt.
void FD_COPY(const MediaCopyRequest &request, const std::function<void(const QString &)> &status, bool &abortRequested);

} // namespace doza
