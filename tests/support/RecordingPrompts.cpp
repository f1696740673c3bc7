/*
 * Replaces the installed user prompts for the lifetime of the object. A prompt is first recorded,
 * then answered from the front of its queue, and the previous prompts come back at the end.
 */
#include "support/RecordingPrompts.h"

#include "support/TakeFirst.h"

namespace {

class eRecordedProgress : public eProgress {
public:
    explicit eRecordedProgress(eRecordingPrompts& prompts) : m_prompts(prompts) {}

    bool update(double fraction) override
    {
        m_prompts.progress.push_back(fraction);
        // False asks the task to stop: with `cancelAt` at 0.5, an update of 0.4 goes on and one of
        // 0.5 cancels. Without a value nothing is cancelled.
        return !m_prompts.cancelAt || fraction < *m_prompts.cancelAt;
    }

private:
    // Held by reference, so the progress object must not outlive the prompts.
    eRecordingPrompts& m_prompts;
};

} // namespace

eRecordingPrompts::eRecordingPrompts() : m_previous(installUserPrompts(this)) {}

eRecordingPrompts::~eRecordingPrompts()
{
    installUserPrompts(m_previous);
}

eAnswer eRecordingPrompts::showMessage(const eMessage& message)
{
    messages.push_back(message);
    // A message with just an OK button leaves the queue alone, so tests queue answers for real
    // questions only.
    if (message.buttons == eButtons::Ok)
        return eAnswer::Ok;
    return takeFirst(answers).value_or(message.dismissal());
}

void eRecordingPrompts::showErrorWindow(const wxString& text, const wxString& title)
{
    messages.push_back({.text = text, .caption = title, .icon = eMessageIcon::Error});
}

std::optional<wxString> eRecordingPrompts::askText(const eTextRequest& request)
{
    textRequests.push_back(request);
    return takeFirst(texts);
}

std::optional<wxString> eRecordingPrompts::askFile(const eFileRequest& request)
{
    fileRequests.push_back(request);
    return takeFirst(files);
}

std::unique_ptr<eProgress> eRecordingPrompts::startProgress(const wxString&, const wxString&, bool)
{
    return std::make_unique<eRecordedProgress>(*this);
}

void eRecordingPrompts::exitProgram(int exitCode)
{
    // The exception keeps the promise not to return while the test process lives on to catch it.
    throw eProgramExit{exitCode};
}

std::string eRecordingPrompts::shown() const
{
    std::string lines;
    for (const eMessage& message : messages)
        lines += message.text.utf8_string() + '\n';
    return lines;
}
