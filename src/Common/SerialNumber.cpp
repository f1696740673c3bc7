#include "Common/SerialNumber.h"

#include "Common/AppIdentity.h"
#include "Common/Numbers.h"
#include "Common/Texts.h"
#include "Common/UserPrompts.h"

namespace {

constexpr std::size_t kShortLength = 8;
constexpr std::size_t kLongLength = 12;
constexpr unsigned kLongFormOffset = 3;

bool isSerialLength(std::size_t length)
{
    return length == kShortLength || length == kLongLength;
}

} // namespace

void eSerialNumber::setText(const wxString& text, bool testCheckDigit)
{
    if (!isValidSerialNumber(text, testCheckDigit)) {
        clear();
        return;
    }
    isValid = true;
    is12Digits = text.length() == kLongLength;
    number = static_cast<std::uint64_t>(parseInt64(text).value_or(0));
    digits = text;
    displayText = is12Digits ? digits.Left(3) + "-" + digits.Mid(3, 4) + "-" + digits.Mid(7)
                             : digits.Left(4) + "-" + digits.Mid(4);
}

void eSerialNumber::clear()
{
    *this = {};
}

bool eSerialNumber::operator==(const eSerialNumber& other) const
{
    return is12Digits == other.is12Digits && isValid == other.isValid && number == other.number;
}

int serialCheckDigit(const wxString& text, std::size_t count, unsigned offset)
{
    constexpr unsigned kKeepsPositive = 1000;
    unsigned sum = 0;
    for (std::size_t i = 0; i < count && i < text.length(); ++i)
        sum += (i % 2 == 0 ? 3 : 1) * static_cast<std::uint8_t>(text[i].GetValue() - '0');
    return static_cast<int>((offset + kKeepsPositive - sum) % 10);
}

bool isValidSerialNumber(const wxString& text, bool testCheckDigit)
{
    if (!isSerialLength(text.length()) || !isDigitsText(text))
        return false;
    return !testCheckDigit || text == appendSerialCheckDigit(text.Left(text.length() - 1));
}

wxString appendSerialCheckDigit(const wxString& text)
{
    const std::size_t fullLength = text.length() + 1;
    if (!isSerialLength(fullLength) || !isDigitsText(text))
        return text;
    const int digit = serialCheckDigit(text, text.length(), fullLength == kLongLength ? kLongFormOffset : 0);
    return text + static_cast<char>('0' + digit);
}

wxString formatSerialNumber(const wxString& text)
{
    eSerialNumber serial;
    serial.setText(text, true);
    return serial.isValid ? serial.displayText : text;
}

eSerialNumber askSerialNumber(const wxString& defaultText, const wxString& prompt)
{
    wxString answer =
        userPrompts().askText({.prompt = prompt, .caption = g_appTitle, .initial = defaultText}).value_or(wxString());
    if (answer.empty())
        return {};
    for (const char* separator : {"-", "_", " "})
        answer.Replace(separator, "");
    answer = appendSerialCheckDigit(answer);

    eSerialNumber serial;
    serial.setText(answer, true);
    if (!serial.isValid) {
        userPrompts().showMessage(
            {.text = isValidSerialNumber(answer, false)
                         ? formatText(eText::SerialNumberCheckDigit, static_cast<int>(answer.length()) - 1)
                         : getText(eText::SerialNumberLength),
             .icon = eMessageIcon::Warning});
    }
    return serial;
}
