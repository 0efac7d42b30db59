#pragma once
// Registers the bulk-conversion dialogs as forms and installs the asks of convertDialogs() that show them.
namespace doza {

void RegisterConvertDialogs();

} // namespace doza
