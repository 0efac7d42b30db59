#pragma once
// Every page drawer and block of the current form set, installed once at start with the screens.
namespace doza {

void InstallReportPages();

} // namespace doza
