#pragma once
// What a map capture window reports to its opener when it closes: the case's position and which maps it
// captured, with the zoom of each.
namespace doza {

struct MapCaptureResult {
    double pu_lat = 0;
    double pu_lon = 0;
    int pu_zu1 = 0;
    int pu_zu2 = 0;
    int pu_zoom1 = 0;
    int pu_zoom2 = 0;
};

// Written by the capture window before it closes; read by the opener after the modal run.
inline MapCaptureResult &LastMapCapture() {
    static MapCaptureResult result;
    return result;
}

} // namespace doza
