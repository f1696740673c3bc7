/*
 * Decodes the input as a scope file, then takes it as a raw capture, which must survive encoding
 * and decoding. The capture is laid out twice, before and after scrolling, selecting and zooming,
 * and each box must stay within the panel.
 */
#include "Application/Scope/ScopeDocument.h"
#include "Application/Scope/ScopeFile.h"
#include "Application/Scope/ScopeScene.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr eSize kPanel{320, 450};

void paint(const eScopeTrace& trace, const eScopeView& view)
{
    // Stands in for real text measuring: three characters at 10 points are 30 wide and 20 high.
    const auto measure = [](const wxString& text, const eScopeFont& font) {
        return eSize{font.points * static_cast<int>(text.size()), 2 * font.points};
    };
    for (const eScopeBox& box : layOutScope(trace, {view, kPanel.height}, measure).boxes) {
        if (box.rect.x < 0 || box.rect.y < 0 || box.rect.right() > kPanel.width || box.rect.bottom() > kPanel.height)
            std::abort();
    }
    scopeReadouts(trace, view, kPanel.width / 2);
}

} // namespace

/// The bytes are taken both as a file and as a capture.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    decodeScopeFile({data, size});

    eScopeData::Bytes bytes{};
    // A short input leaves the remaining bytes zero; a long one is cut.
    std::copy_n(data, std::min(size, bytes.size()), bytes.begin());
    eScopeDocument scope;
    scope.setCapture(eScopeData::fromBytes(bytes));
    const eScopeTrace& trace = scope.trace();
    if (scope.title().empty() || decodeScopeFile(encodeScopeFile(trace.data)) != trace.data)
        std::abort();

    eScopeView view;
    view.setWidth(kPanel.width);
    view.setTraceLength(trace.length);
    paint(trace, view);
    // A byte of 0 scrolls to the start of the trace and 255 to its full length.
    view.scrollTo(trace.length * bytes[0] / 255);
    view.startSelection(bytes[1]);
    view.extendSelection(bytes[2]);
    view.zoomExtent();
    paint(trace, view);
    return 0;
}
