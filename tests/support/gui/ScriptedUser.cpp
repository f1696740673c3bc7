/*
 * Plays the user for modal dialogs, from queues that a test fills beforehand. The toolkit calls
 * `Enter` before it shows a dialog; an ID returned there becomes the dialog's result without
 * showing it, while wxID_NONE lets it open. Dialogs that do open are driven by steps polled from
 * the event loop, because the caller is then held up in the dialog's own loop. File choosers come
 * through a replaced function instead of the hook. Whatever is left in a queue at the end fails
 * the test.
 */
#include "support/gui/ScriptedUser.h"

#include "UI/Widgets/FileChooser.h"
#include "support/gui/Input.h"
#include "support/gui/Waiting.h"

#include <wx/msgdlg.h>
#include <wx/textdlg.h>
#include <wx/weakref.h>

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <chrono>
#include <optional>
#include <utility>

namespace {

/// How long a box left to the program may stay before the test gives up on it.
constexpr std::chrono::seconds kShownMessageGrace{10};

// The queue must not be empty; callers check that first.
template <class Item>
Item takeFirst(std::deque<Item>& queue)
{
    Item first = std::move(queue.front());
    queue.pop_front();
    return first;
}

// Cancel leaves the switch and shares the final return, which also gives the compiler a value for
// every path.
int buttonId(eAnswer answer)
{
    switch (answer) {
    case eAnswer::Ok:
        return wxID_OK;
    case eAnswer::Yes:
        return wxID_YES;
    case eAnswer::No:
        return wxID_NO;
    case eAnswer::Cancel:
        break;
    }
    return wxID_CANCEL;
}

} // namespace

// The installed function captures `this`, so it must not outlive the object; the destructor
// replaces it.
eScriptedUser::eScriptedUser()
{
    Register();
    replaceFileDialog([this](const eFileRequest& request) -> std::optional<eChosenFile> {
        // Recorded before the check, so even an unexpected request can be examined.
        fileRequests.push_back(request);
        if (m_paths.empty()) {
            ADD_FAILURE() << "unexpected file chooser: " << request.title.utf8_string();
            return {};
        }
        // An entry without a value is a planned cancel, unlike an empty queue, which is a failure.
        const std::optional<wxString> path = takeFirst(m_paths);
        return path ? std::optional(eChosenFile{*path}) : std::nullopt;
    });
}

eScriptedUser::~eScriptedUser()
{
    replaceFileDialog({});
    EXPECT_EQ(m_unexpectedMessages, "") << "the test did not expect these messages";
    EXPECT_TRUE(isDone()) << "a dialog that the test expected never appeared";
}

// Pushes an empty condition as well: `m_answers` and `m_readings` are taken from in step, so they
// must stay equally long.
void eScriptedUser::willAnswer(eAnswer answer)
{
    m_answers.push_back(answer);
    m_readings.emplace_back();
}

void eScriptedUser::willReadUntil(eAnswer answer, std::function<bool()> condition)
{
    m_answers.push_back(answer);
    m_readings.push_back(std::move(condition));
}

void eScriptedUser::willEnter(const std::optional<wxString>& text)
{
    m_texts.push_back(text);
}

void eScriptedUser::willChoose(const std::optional<wxString>& path)
{
    m_paths.push_back(path);
}

void eScriptedUser::willLeaveShown(std::function<void()> meanwhile)
{
    m_shownMessages.push_back(std::move(meanwhile));
}

void eScriptedUser::willHandle(std::function<void(wxDialog&)> script)
{
    m_scripts.push_back(std::move(script));
}

// Taking the messages counts as having expected them, so the destructor no longer complains about
// those that had no answer.
std::string eScriptedUser::takeMessages()
{
    m_unexpectedMessages.clear();
    return std::exchange(m_messages, {});
}

bool eScriptedUser::isDone() const
{
    return m_answers.empty() && m_texts.empty() && m_paths.empty() && m_scripts.empty() && m_shownMessages.empty();
}

// The order of the checks matters. A message box goes to `m_shownMessages` first, even when an
// answer was queued earlier, and never reaches the scripts. A text question without a queued text
// does fall through to them.
int eScriptedUser::Enter(wxDialog* dialog)
{
    if (auto* box = dynamic_cast<wxMessageDialog*>(dialog); box && !m_shownMessages.empty()) {
        m_messages += box->GetMessage().utf8_string() + '\n';
        leaveShown(*box, takeFirst(m_shownMessages));
        return wxID_NONE;
    }
    if (const auto* box = dynamic_cast<wxMessageDialog*>(dialog))
        return answerMessage(box->GetMessage(), box->GetMessageDialogStyle());

    if (auto* question = dynamic_cast<wxTextEntryDialog*>(dialog); question && !m_texts.empty()) {
        const std::optional<wxString> text = takeFirst(m_texts);
        question->SetValue(text.value_or(wxString()));
        return text ? wxID_OK : wxID_CANCEL;
    }
    if (m_scripts.empty()) {
        ADD_FAILURE() << "unexpected dialog: " << dialog->GetTitle().utf8_string();
        return wxID_CANCEL;
    }
    runWhenShown(*dialog, takeFirst(m_scripts));
    return wxID_NONE;
}

// Notes the message, then gives the queued answer. Without one it picks the most cautious button
// the box has: Cancel, else No, else OK. Such a message fails the test at the end unless
// `takeMessages` is called.
int eScriptedUser::answerMessage(const wxString& text, long style)
{
    const std::string line = text.utf8_string() + '\n';
    m_messages += line;
    if (!m_answers.empty()) {
        // Taken first: messages that open meanwhile get the answers after it.
        const eAnswer answer = takeFirst(m_answers);
        // The reading is taken even when it is empty, to keep both queues in step. `waitUntil`
        // handles events, so the program goes on while the message is being read.
        if (const std::function<bool()> condition = takeFirst(m_readings); condition && !waitUntil(condition))
            ADD_FAILURE() << "what the user waited for behind this message never happened: " << line;
        return buttonId(answer);
    }
    m_unexpectedMessages += line;
    if (style & wxCANCEL)
        return wxID_CANCEL;
    return style & wxYES_NO ? wxID_NO : wxID_OK;
}

// The script cannot run straight away, because the dialog becomes modal only after `Enter` has
// returned. The weak reference notices when the dialog is destroyed before that.
void eScriptedUser::runWhenShown(wxDialog& shown, std::function<void(wxDialog&)> script)
{
    pollFromEventLoop([dialog = wxWeakRef<wxDialog>(&shown), script = std::move(script)] {
        // Asks again while the dialog exists but is not modal yet, and stops polling once it is
        // gone.
        if (!dialog || !dialog->IsModal())
            return !dialog;
        activate(*dialog);
        // The step is called from GLib's C code, which an exception must not cross.
        try {
            script(*dialog);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        // A test that has already failed gets no waiting time, since its script may well have
        // stopped before closing the dialog. Ending the modal loop by force keeps the test from
        // hanging.
        if (!waitUntil([&] { return !dialog->IsModal(); }, std::chrono::seconds(testing::Test::HasFailure() ? 0 : 5))) {
            ADD_FAILURE() << "the dialog stayed open: " << dialog->GetTitle().utf8_string();
            dialog->EndModal(wxID_CANCEL);
        }
        return true;
    });
}

// Polls through three stages: the box is not visible yet, it has just appeared, and it is waiting
// to be closed by the program. Destroying or hiding the box keeps `meanwhile` from running again.
void eScriptedUser::leaveShown(wxMessageDialog& box, std::function<void()> meanwhile)
{
    // The toolkit runs the box in a loop of its own, which can end only once this step has returned. The box has a
    // widget only while it is on the screen.
    using eTime = std::chrono::steady_clock::time_point;
    pollFromEventLoop([box = wxWeakRef<wxMessageDialog>(&box), meanwhile = std::move(meanwhile),
                       giveUpAt = std::optional<eTime>()]() mutable {
        if (!box)
            return true;
        GtkWidget* widget = box->GetHandle();
        if (widget == nullptr || !gtk_widget_get_visible(widget))
            return false;
        if (!giveUpAt) {
            // The deadline doubles as the mark that the box has been seen. It is set before
            // `meanwhile` runs, so that the action happens once, and its running time counts
            // towards the grace.
            giveUpAt = std::chrono::steady_clock::now() + kShownMessageGrace;
            meanwhile();
        } else if (std::chrono::steady_clock::now() > *giveUpAt) {
            ADD_FAILURE() << "the program left the message open: " << box->GetMessage().utf8_string();
            // Answers as if the box had been closed from its frame, which ends its loop and lets
            // the test go on to report.
            gtk_dialog_response(GTK_DIALOG(widget), GTK_RESPONSE_DELETE_EVENT);
            return true;
        }
        return false;
    });
}
