#pragma once
// Puts the dialogs of the connection question, the update offer and the case-data login behind the hooks
// through which the logic reaches them. Called once when the user interface starts.

namespace doza {

void InstallNetDialogs();

} // namespace doza
