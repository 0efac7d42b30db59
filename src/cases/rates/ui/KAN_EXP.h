#pragma once
// The folder browser moved to the backup floor; kept until the registry includes it from there.
#include "backup/browser/ui/KAN_EXP.h"
