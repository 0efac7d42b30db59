/*
 * Scans pages through the SANE library and hands them over as QImage. NewScanDevice() gives the
 * device of an installed factory, or else the SANE one, which is used in the order open,
 * selectSource, acquire, close. Acquiring applies the settings, collects the bytes of a page,
 * converts them with SaneFrameImage() and passes the image to the caller's function. The SANE
 * devices share one table of library functions, while each keeps its own handle and last error. A
 * build without SANE gets a device that opens but offers no source.
 */
#include "platform/scan/SaneDevice.h"

#include <QByteArray>
#include <QLibrary>
#include <QStringList>
#include <cstring>
#include <type_traits>

#ifdef DOZA_HAVE_SANE
#include <sane/sane.h>
#include <sane/saneopts.h>
#endif

namespace doza {

namespace {
// Empty means that NewScanDevice() creates the built-in device.
ScanDeviceFactory g_factory;
} // namespace

std::unique_ptr<ScanDevice> NewScanDevice() {
    if (g_factory)
        return g_factory();
    return NewSaneDevice();
}

// Returns the previous factory so that the caller can put it back later; passing an empty one
// restores the built-in device.
ScanDeviceFactory SetScanDeviceFactory(ScanDeviceFactory factory) {
    ScanDeviceFactory old = std::move(g_factory);
    g_factory = std::move(factory);
    return old;
}

// Converts the scan frame to millimetres. On false the four outputs are left untouched, so they
// must not be used.
bool SaneFrameMm(const ScanParams &params, double &left, double &top, double &right, double &bottom) {
    double perUnit = 0;
    switch (params.units) {
    case 0:
        perUnit = 25.4;
        break;
    case 1:
        perUnit = 10.0;
        break;
    case 5:
        // Here the frame is counted in pixels, so both resolutions are divisors and must be
        // positive. At 300 dpi a right edge of 600 gives 600 * 25.4 / 300 = 50.8 mm.
        if (params.xResolution <= 0 || params.yResolution <= 0)
            return false;
        left = params.left * 25.4 / params.xResolution;
        right = params.right * 25.4 / params.xResolution;
        top = params.top * 25.4 / params.yResolution;
        bottom = params.bottom * 25.4 / params.yResolution;
        return true;
    default:
        return false;
    }
    left = params.left * perUnit;
    top = params.top * perUnit;
    right = params.right * perUnit;
    bottom = params.bottom * perUnit;
    return true;
}

// Builds an image from the raw bytes of one frame. Returns a null image for an unsupported format,
// too little data or a failed allocation.
QImage SaneFrameImage(int format, int depth, int pixelsPerLine, int bytesPerLine, const QByteArray &data) {
    if (pixelsPerLine <= 0 || bytesPerLine <= 0)
        return {};
    // The height comes from the bytes received, not from an announced line count. An incomplete
    // last line is dropped: 1050 bytes at 100 per line give 10 lines.
    const int lines = int(data.size() / bytesPerLine);
    if (lines <= 0)
        return {};
    QImage::Format qf = QImage::Format_Invalid;
    int need = 0;
    if (format == 0 && depth == 1) {
        qf = QImage::Format_Mono;
        // Eight pixels share a byte, rounded up: 10 pixels need 2 bytes.
        need = (pixelsPerLine + 7) / 8;
    } else if (format == 0 && depth == 8) {
        qf = QImage::Format_Grayscale8;
        need = pixelsPerLine;
    } else if (format == 0 && depth == 16) {
        qf = QImage::Format_Grayscale16;
        need = pixelsPerLine * 2;
    } else if (format == 1 && depth == 8) {
        qf = QImage::Format_RGB888;
        need = pixelsPerLine * 3;
    } else if (format == 1 && depth == 16) {
        // The source has three 16-bit samples per pixel (6 bytes) but the image has four (8
        // bytes), so this format is expanded pixel by pixel below.
        qf = QImage::Format_RGBX64;
        need = pixelsPerLine * 6;
    }
    // Lines may be longer than needed, and the padding is skipped. Shorter ones are refused, since
    // copying `need` bytes would run past the data on the last line.
    if (qf == QImage::Format_Invalid || bytesPerLine < need)
        return {};
    QImage image(pixelsPerLine, lines, qf);
    if (image.isNull())
        return {};
    if (qf == QImage::Format_Mono)
        image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)}); // SANE's 1 is black
    for (int y = 0; y < lines; ++y) {
        // Widened before multiplying, so that the offset into a large scan does not overflow int.
        const auto *src = reinterpret_cast<const uchar *>(data.constData()) + qsizetype(y) * bytesPerLine;
        uchar *dst = image.scanLine(y);
        if (qf == QImage::Format_RGBX64) {
            auto *px = reinterpret_cast<quint16 *>(dst);
            for (int x = 0; x < pixelsPerLine; ++x) {
                // Copied as bytes because the source need not be aligned for 16-bit reads. Pixel 2
                // starts at source byte 12 and at destination sample 8.
                for (int c = 0; c < 3; ++c)
                    std::memcpy(&px[x * 4 + c], src + x * 6 + c * 2, 2);
                // This format expects its unused fourth sample to be fully opaque.
                px[x * 4 + 3] = 0xFFFF;
            }
        } else {
            // Copied line by line because QImage pads its lines to 4 bytes: 5 grey pixels occupy 8
            // bytes there, whatever the scanner's line length.
            std::memcpy(dst, src, size_t(need));
        }
    }
    return image;
}

#ifdef DOZA_HAVE_SANE

namespace {

// The SANE library is opened by the first scan, not at start-up: its backends pull in many libraries that a
// start without a scanner never needs.
struct SaneApi {
    // The types are taken from SANE's own declarations, so the pointers match the header without
    // linking to the library.
    decltype(&::sane_init) init = nullptr;
    decltype(&::sane_exit) exit = nullptr;
    decltype(&::sane_get_devices) getDevices = nullptr;
    decltype(&::sane_open) open = nullptr;
    decltype(&::sane_close) close = nullptr;
    decltype(&::sane_get_option_descriptor) getOptionDescriptor = nullptr;
    decltype(&::sane_control_option) controlOption = nullptr;
    decltype(&::sane_start) start = nullptr;
    decltype(&::sane_read) read = nullptr;
    decltype(&::sane_cancel) cancel = nullptr;
    decltype(&::sane_get_parameters) getParameters = nullptr;
};

// Loads the library on the first call and returns the same table afterwards. A failure is
// remembered too, and gives null each time.
const SaneApi *saneApi() {
    static const SaneApi api = [] {
        SaneApi a;
        // QLibrary's destructor does not unload, so the resolved pointers outlive this local
        // object.
        QLibrary library(QStringLiteral("sane"), 1); // left loaded
        bool all = library.load();
        // A symbol that cannot be resolved leaves a null pointer and clears `all` for good.
        const auto bind = [&](auto &fn, const char *name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(library.resolve(name));
            all = all && fn;
        };
        bind(a.init, "sane_init");
        bind(a.exit, "sane_exit");
        bind(a.getDevices, "sane_get_devices");
        bind(a.open, "sane_open");
        bind(a.close, "sane_close");
        bind(a.getOptionDescriptor, "sane_get_option_descriptor");
        bind(a.controlOption, "sane_control_option");
        bind(a.start, "sane_start");
        bind(a.read, "sane_read");
        bind(a.cancel, "sane_cancel");
        bind(a.getParameters, "sane_get_parameters");
        // `init` doubles as the mark of a usable table; clearing it keeps a partly filled one from
        // being handed out.
        if (!all)
            a.init = nullptr;
        return a;
    }();
    return api.init ? &api : nullptr;
}

// Wraps one SANE session with at most one open scanner. The library table is used only after
// open() has succeeded, which the m_started and m_handle checks ensure.
class SaneDevice final : public ScanDevice {
public:
    ~SaneDevice() override { close(); }

    bool open() override {
        // A repeated open() must not initialise SANE again, because close() calls exit only once.
        if (m_started)
            return true;
        if (!m_api) {
            m_error = errorOf(SANE_STATUS_UNSUPPORTED);
            return false;
        }
        SANE_Int version = 0;
        const SANE_Status status = m_api->init(&version, nullptr);
        if (status != SANE_STATUS_GOOD) {
            m_error = errorOf(status);
            return false;
        }
        m_started = true;
        return true;
    }

    QString sourcesText() override {
        if (!m_started)
            return {};
        const SANE_Device **list = nullptr;
        // SANE_TRUE asks for local devices only, so scanners reached over the network are not
        // listed.
        if (m_api->getDevices(&list, SANE_TRUE) != SANE_STATUS_GOOD || !list || !list[0])
            return {};
        QStringList names;
        for (int i = 0; list[i]; ++i)
            names << QString::fromLocal8Bit(list[i]->name);
        // The first name is repeated in front of the full list, and the text ends in a comma:
        // devices a and b give "a,a,b,".
        return names.first() + u',' + names.join(u',') + u',';
    }

    bool selectSource(const QString &name) override {
        if (!m_started)
            return false;
        // The old scanner is released before the new one is opened, so the same one can be
        // selected again. If opening fails, no scanner is selected.
        closeHandle();
        const SANE_Status status = m_api->open(name.toLocal8Bit().constData(), &m_handle);
        if (status != SANE_STATUS_GOOD) {
            m_handle = nullptr;
            m_error = errorOf(status);
            return false;
        }
        return true;
    }

    // Scans one page, or with a feeder page after page until it is empty or `deliver` returns
    // false. Stopping that way still counts as success. On a later failure the pages already
    // delivered stay with the caller.
    bool acquire(const ScanParams &params, const std::function<bool(const QImage &)> &deliver) override {
        if (!m_handle) {
            m_error = errorOf(SANE_STATUS_INVAL);
            return false;
        }
        applySettings(params);
        const bool feeder = params.feeder == 1 || params.feeder == 2;
        for (int page = 0;; ++page) {
            SANE_Status status = m_api->start(m_handle);
            // Running out of sheets is the normal end after at least one page. With three sheets,
            // pages 0 to 2 are read and the fourth start ends the loop; an empty feeder at page 0
            // is an error.
            if (status == SANE_STATUS_NO_DOCS && page > 0)
                break;
            if (status != SANE_STATUS_GOOD)
                return fail(status);
            // Asked after the start, because before it SANE gives only estimates.
            SANE_Parameters p{};
            status = m_api->getParameters(m_handle, &p);
            if (status != SANE_STATUS_GOOD)
                return fail(status);
            QByteArray data;
            // SANE reports -1 lines when the height is not known in advance; the array then simply
            // grows while reading.
            if (p.lines > 0) {
                data.reserve(qsizetype(p.lines) * p.bytes_per_line);
                if (data.capacity() < qsizetype(p.lines) * p.bytes_per_line) {
                    m_api->cancel(m_handle);
                    m_error = kScanErrorNoMemory;
                    return false;
                }
            }
            SANE_Byte buffer[32768];
            // A read may return any number of bytes, unrelated to line ends, so the whole frame is
            // collected before it is converted.
            for (;;) {
                SANE_Int got = 0;
                status = m_api->read(m_handle, buffer, SANE_Int(sizeof buffer), &got);
                if (status == SANE_STATUS_EOF)
                    break;
                if (status != SANE_STATUS_GOOD)
                    return fail(status);
                data.append(reinterpret_cast<const char *>(buffer), got);
            }
            // Three-pass frames and odd depths are not read here.
            const bool readable = (p.format == SANE_FRAME_GRAY && (p.depth == 1 || p.depth == 8 || p.depth == 16)) ||
                                  (p.format == SANE_FRAME_RGB && (p.depth == 8 || p.depth == 16));
            // Checked before the conversion so that the format gets its own error; a null image
            // below would be reported as lack of memory.
            if (!readable)
                return fail(SANE_STATUS_UNSUPPORTED);
            QImage image = SaneFrameImage(int(p.format), p.depth, p.pixels_per_line, p.bytes_per_line, data);
            if (image.isNull())
                return fail(data.isEmpty() ? SANE_STATUS_IO_ERROR : SANE_STATUS_NO_MEM);
            // This type is scanned in colour, like type 2, and reduced to a palette of at most 256
            // colours here.
            if (params.pixelType == 3)
                image = image.convertToFormat(QImage::Format_Indexed8);
            if (params.xResolution > 0) {
                // QImage wants dots per metre and an inch is 0.0254 m: 300 dpi gives 11811. A
                // missing vertical resolution takes the horizontal one.
                image.setDotsPerMeterX(qRound(params.xResolution / 0.0254));
                image.setDotsPerMeterY(
                    qRound((params.yResolution > 0 ? params.yResolution : params.xResolution) / 0.0254));
            }
            if (!deliver(image) || !feeder)
                break;
        }
        // SANE needs the cancel after a normal end too, to finish the batch before settings or a
        // new scan follow.
        m_api->cancel(m_handle);
        return true;
    }

    int lastError() const override { return m_error; }

    void close() override {
        // The handle goes first, since it is no longer valid after exit. A second close() does
        // nothing.
        closeHandle();
        if (m_started) {
            m_api->exit();
            m_started = false;
        }
    }

private:
    // Ends the running scan and records the error; it returns false so that acquire() can leave in
    // one statement. Needs an open handle.
    bool fail(SANE_Status status) {
        m_api->cancel(m_handle);
        m_error = errorOf(status);
        return false;
    }

    // SANE's statuses shifted clear of the no-memory number (SANE's own 7 means "no documents").
    static int errorOf(SANE_Status status) {
        return status == SANE_STATUS_NO_MEM ? kScanErrorNoMemory : kScanErrorSaneBase + int(status);
    }

    void closeHandle() {
        if (m_handle) {
            m_api->close(m_handle);
            m_handle = nullptr;
        }
    }

    int findOption(const char *name, const SANE_Option_Descriptor **found) const {
        // Option 0 holds the number of options, so the search starts at 1 and ends at the first
        // null descriptor. Inactive or read-only options are passed over as if absent, and `found`
        // is then left unset.
        for (SANE_Int i = 1;; ++i) {
            const SANE_Option_Descriptor *d = m_api->getOptionDescriptor(m_handle, i);
            if (!d)
                return -1;
            if (d->name && std::strcmp(d->name, name) == 0 && SANE_OPTION_IS_ACTIVE(d->cap) &&
                SANE_OPTION_IS_SETTABLE(d->cap)) {
                *found = d;
                return i;
            }
        }
    }

    // Sets a number option by name where the device has it (whole or fixed-point), mm options as given.
    void setNumber(const char *name, double value) {
        const SANE_Option_Descriptor *d = nullptr;
        const int index = findOption(name, &d);
        if (index < 0 || d->size < SANE_Int(sizeof(SANE_Word)))
            return;
        // A fixed-point option holds the value times 65536, so 25.4 is sent as 1664614; a
        // whole-number option gets 25.
        SANE_Word word = 0;
        if (d->type == SANE_TYPE_INT)
            word = SANE_Int(qRound(value));
        else if (d->type == SANE_TYPE_FIXED)
            word = SANE_FIX(value);
        else
            return;
        // The result is not checked: a refused setting does not stop the scan.
        m_api->controlOption(m_handle, index, SANE_ACTION_SET_VALUE, &word, nullptr);
    }

    // Sets a text option to the first of the candidates its list offers.
    void setText(const char *name, std::initializer_list<const char *> candidates) {
        const SANE_Option_Descriptor *d = nullptr;
        const int index = findOption(name, &d);
        if (index < 0 || d->type != SANE_TYPE_STRING || d->constraint_type != SANE_CONSTRAINT_STRING_LIST)
            return;
        // The candidates' order decides, not the device's: with "Duplex" listed before "ADF
        // Duplex", the wanted "ADF Duplex" still wins. Without a match the option is left alone.
        for (const char *want : candidates) {
            for (const SANE_String_Const *s = d->constraint.string_list; s && *s; ++s) {
                if (qstricmp(*s, want) == 0) {
                    // Sends the device's own spelling, since the match ignores case. The buffer is
                    // zero-filled to the option's full size, which SANE may access: "Gray" with
                    // size 10 is sent as 10 bytes.
                    QByteArray value(*s);
                    value.resize(qMax(qsizetype(d->size), value.size() + 1), '\0');
                    m_api->controlOption(m_handle, index, SANE_ACTION_SET_VALUE, value.data(), nullptr);
                    return;
                }
            }
        }
    }

    void applySettings(const ScanParams &params) {
        // The mode is set first because it can change which other options are active, and
        // findOption() sees only active ones.
        switch (params.pixelType) {
        case 0:
            setText(SANE_NAME_SCAN_MODE, {SANE_VALUE_SCAN_MODE_LINEART, "Binary", "Halftone"});
            break;
        case 1:
            setText(SANE_NAME_SCAN_MODE, {SANE_VALUE_SCAN_MODE_GRAY, "Grey"});
            break;
        case 2:
        case 3:
            setText(SANE_NAME_SCAN_MODE, {SANE_VALUE_SCAN_MODE_COLOR});
            break;
        default:
            break;
        }
        // Colour depth is per channel in SANE: 24 bits per pixel are 8 per channel.
        if (params.bitDepth > 0)
            setNumber(SANE_NAME_BIT_DEPTH, params.bitDepth >= 24 ? params.bitDepth / 3 : params.bitDepth);
        if (params.xResolution > 0)
            setNumber(SANE_NAME_SCAN_RESOLUTION, params.xResolution);
        // Values other than 1 and 2 choose the glass, matching the feeder test in acquire().
        switch (params.feeder) {
        case 1:
            setText(SANE_NAME_SCAN_SOURCE, {"ADF", "ADF Front", "Automatic Document Feeder"});
            break;
        case 2:
            setText(SANE_NAME_SCAN_SOURCE, {"ADF Duplex", "Duplex"});
            break;
        default:
            setText(SANE_NAME_SCAN_SOURCE, {"Flatbed", "Normal"});
            break;
        }
        double l = 0, t = 0, r = 0, b = 0;
        // A frame that cannot be converted leaves the scan area as the device has it.
        if (SaneFrameMm(params, l, t, r, b)) {
            setNumber(SANE_NAME_SCAN_TL_X, l);
            setNumber(SANE_NAME_SCAN_TL_Y, t);
            setNumber(SANE_NAME_SCAN_BR_X, r);
            setNumber(SANE_NAME_SCAN_BR_Y, b);
        }
        // These five are sent even when 0, unlike gamma, depth and resolution, which are sent only
        // when positive.
        setNumber(SANE_NAME_BRIGHTNESS, params.brightness);
        setNumber(SANE_NAME_CONTRAST, params.contrast);
        setNumber(SANE_NAME_THRESHOLD, params.threshold);
        setNumber(SANE_NAME_HIGHLIGHT, params.highlight);
        setNumber(SANE_NAME_SHADOW, params.shadow);
        if (params.gamma > 0)
            setNumber(SANE_NAME_ANALOG_GAMMA, params.gamma);
    }

    const SaneApi *m_api = saneApi();
    bool m_started = false;
    SANE_Handle m_handle = nullptr;
    // Holds the latest failure; a later success does not reset it.
    int m_error = 0;
};

} // namespace

std::unique_ptr<ScanDevice> NewSaneDevice() {
    return std::make_unique<SaneDevice>();
}

#else

namespace {

// The build without SANE: the layer starts, but there is never a source.
class NoScanner final : public ScanDevice {
public:
    bool open() override { return true; }
    QString sourcesText() override { return {}; }
    bool selectSource(const QString &) override { return false; }
    bool acquire(const ScanParams &, const std::function<bool(const QImage &)> &) override { return false; }
    // Stays 0 even after a failed call, so the false result is the only sign of failure here.
    int lastError() const override { return 0; }
    void close() override {}
};

} // namespace

std::unique_ptr<ScanDevice> NewSaneDevice() {
    return std::make_unique<NoScanner>();
}

#endif

} // namespace doza
