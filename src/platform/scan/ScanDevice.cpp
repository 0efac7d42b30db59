/*
 * Hands out scanner devices from one replaceable process-wide factory; while that factory is
 * empty, callers get the SANE device instead.
 */
#include "platform/scan/ScanDevice.h"

#include "platform/scan/SaneDevice.h"

namespace doza {

namespace {
ScanDeviceFactory g_factory;
} // namespace

std::unique_ptr<ScanDevice> NewScanDevice() {
    if (g_factory)
        return g_factory();
    return NewSaneDevice();
}

ScanDeviceFactory SetScanDeviceFactory(ScanDeviceFactory factory) {
    ScanDeviceFactory old = std::move(g_factory);
    g_factory = std::move(factory);
    return old;
}

} // namespace doza
