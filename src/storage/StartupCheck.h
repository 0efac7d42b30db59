#pragma once
// The storage check before the main window opens: the configured folders exist, the catalogue and the
// masters are in this edition's layout, and the templates shipped with the program have reached the
// configured folders.
namespace doza {

class StatusSink;

// `splash` shows the progress of the template installation (may be nullptr).
void CheckStorageAtStartup(StatusSink *splash = nullptr);

} // namespace doza
