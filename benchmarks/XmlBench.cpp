#include "Common/Bytes.h"
#include "Common/Xml.h"
#include "Platform/Files.h"
#include "support/Ratio.h"

#include <wx/utils.h>

#include <cstdlib>
#include <string>

namespace {

constexpr std::size_t kValueBytes = std::size_t{16} << 20;

/// A settings file of one attribute of 16 MB, as a damaged or hostile one may be.
struct eLongAttribute {
    eLongAttribute()
    {
        if (!safeReplace(path, "<config><item value='" + std::string(kValueBytes, 'v') + "'/></config>"))
            std::abort();
    }

    wxString path = wxGetHomeDir() + "/long.xml";
};

const eLongAttribute& sample()
{
    static const eLongAttribute instance;
    return instance;
}

/// A plain project of 16 MB, the most that is read, of small elements.
const wxString& manyElements()
{
    static const wxString path = [] {
        std::string text = "<project>";
        while (text.size() < kValueBytes)
            text += "<cell row='12' column='7' value='101.5'/>\n";
        const wxString written = wxGetHomeDir() + "/many.xml";
        if (!safeReplace(written, text + "</project>"))
            std::abort();
        return written;
    }();
    return path;
}

void loadLongAttribute(benchmark::State& state)
{
    for (auto _ : state) {
        wxXmlDocument document;
        if (!loadXmlFile(document, sample().path))
            state.SkipWithError("not read");
    }
}

void loadManyElements(benchmark::State& state)
{
    for (auto _ : state) {
        wxXmlDocument document;
        if (!loadXmlFile(document, manyElements()))
            state.SkipWithError("not read");
    }
}

/// What any reader of the file must do: read it, and turn the value into a text.
void readAndConvert(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<std::uint8_t> bytes;
        if (!readFile(sample().path, bytes))
            state.SkipWithError("not read");
        const std::string_view text = asChars(bytes);
        benchmark::DoNotOptimize(wxString::FromUTF8(text.data() + text.find('\'') + 1, kValueBytes));
    }
}

/// Its floor is the long attribute's, a file of the same size.
const eRatioBenchmark kManyElements("xml-many-elements", 20, loadManyElements, readAndConvert);
const eRatioBenchmark kLongAttribute("xml-long-attribute", 3, loadLongAttribute, readAndConvert);

} // namespace
