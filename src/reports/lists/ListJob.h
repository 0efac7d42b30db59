#pragma once
// What the list screens of the work folder share: one print job over the pages a list draws, and the option
// groups they keep in the work folder's "Vovov.ini" under a section named after the screen.
#include <QString>
#include <functional>

namespace doza {

// BeginPrintJob(mode), drawPages (which opens and closes its own pages), then EndPrintJob with the offer to
// open the PDF. A drawPages that gives false or throws DbError drops the job, so no document and no PDF file
// is left; the DbError is shown. `told` runs once the document is complete (before the PDF is offered). False
// when the job was dropped or its document failed.
bool RunListJob(int mode, const std::function<bool()> &drawPages, bool askOpenPdf = true,
                const std::function<void()> &told = {});

// "Vovov.ini" of the work folder.
QString WorkFolderVovovIni();
// The index of the chosen button of an option group; fallback when unset or not a number.
int ReadListOption(const QString &screen, const QString &key, int fallback);
void WriteListOption(const QString &screen, const QString &key, int index);

} // namespace doza
